/* Drives and observes a running Pivara from outside, the way another
 * process can: finds its "PivaraApp" window and
 *   menu             prints its system menu ("id<TAB>text" lines, read inside
 *                    its process through pvt_menuhook.dll)
 *   post CODE        posts WM_SYSCOMMAND CODE (lParam 0)
 *   close            posts WM_CLOSE (1, 0)
 *   endsession       posts WM_ENDSESSION (FALSE, 0): a log-off that was cancelled
 *   state            prints "iconic=N visible=N"
 *   pid              prints the system's number of its process (for taskkill)
 *   restore          ShowWindow(SW_RESTORE), as a task bar would
 *   rect             prints the window's screen rectangle "left top right bottom"
 *   count            prints how many top-level windows have the class
 *   dialogs          prints how many other visible windows its thread has
 *                    (splash, About, dialogs)
 *   wait-window LIMIT exit 0 once the window exists (LIMIT: a named limit,
 *                    soon, start..., or seconds; "soon" when left out)
 *   wait-gone LIMIT  exit 0 once no window of the class is left
 *   flags            prints the hook library's "slow=N disabled=N"
 *   hold SECS        keeps the hook library mapped for SECS seconds
 *   watchdog LIMIT   waits for the watchdog timer (id HOOK_OK) to fire in the
 *                    main window; exit 0 once it has
 *   msgbox CAPTION [ok|yes|no|cancel]  prints the text of a message box
 *                    with that caption (exit 1 when none), and presses the button
 * Exit code 1 when the window is not there. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "pvt_find.h"

static HWND AppWindow(void)
{
    return FindWindowA("PivaraApp", NULL);
}

static int CountProc(HWND hwnd, LPARAM lParam)
{
    char cls[64];
    if (GetClassNameA(hwnd, cls, sizeof cls) && strcmp(cls, "PivaraApp") == 0)
        ++*(int *)lParam;
    return TRUE;
}

static BOOL CALLBACK OtherVisibleProc(HWND hwnd, LPARAM lParam)
{
    HWND *app = (HWND *)lParam;
    if (hwnd != app[0] && IsWindowVisible(hwnd))
        app[1] = (HWND)((INT_PTR)app[1] + 1);
    return TRUE;
}

typedef const char *(*MenuResultFn)(void);
static MenuResultFn MenuResult;

static int Answered(void *unused)
{
    (void)unused;
    return MenuResult() != NULL;
}

static int ReadMenu(HWND app)
{
    typedef LONG (*ResetFn)(void);
    HMODULE dll = LoadLibraryA("pvt_menuhook.dll");
    HOOKPROC proc;
    ResetFn reset;
    HHOOK hook;
    const char *text = NULL;

    if (!dll) {
        fprintf(stderr, "pvt_menuhook.dll not loaded\n");
        return 2;
    }
    proc = (HOOKPROC)(void *)GetProcAddress(dll, "MenuHookProc");
    reset = (ResetFn)(void *)GetProcAddress(dll, "MenuHookReset");
    MenuResult = (MenuResultFn)(void *)GetProcAddress(dll, "MenuHookResult");
    if (!proc || !reset || !MenuResult)
        return 2;
    reset();
    hook = SetWindowsHookExA(WH_GETMESSAGE, proc, dll, 0);
    if (!hook)
        return 2;
    PostMessageA(app, RegisterWindowMessageA("PivaraTestReadSysMenu"), 0, 0);
    PvtWait(Answered, NULL, PvtLimit("soon"));
    text = MenuResult();
    UnhookWindowsHookEx(hook);
    if (!text) {
        fprintf(stderr, "no answer from the window's process\n");
        return 2;
    }
    fputs(text, stdout);
    return 0;
}

static int WaitWatchdog(int secs)
{
    typedef LONG (*WatchFn)(LONG);
    typedef LONG (*CountFn)(void);
    HMODULE dll = LoadLibraryA("pvt_menuhook.dll");
    HOOKPROC proc = dll ? (HOOKPROC)(void *)GetProcAddress(dll, "MenuHookProc") : NULL;
    WatchFn watch = dll ? (WatchFn)(void *)GetProcAddress(dll, "MenuHookWatchTimer") : NULL;
    CountFn count = dll ? (CountFn)(void *)GetProcAddress(dll, "MenuHookTimerCount") : NULL;
    DWORD end = GetTickCount() + (DWORD)secs * 1000;
    HHOOK hook;
    LONG n = 0;

    if (!proc || !watch || !count)
        return 2;
    watch(0xDC191C);
    hook = SetWindowsHookExA(WH_GETMESSAGE, proc, dll, 0);
    if (!hook)
        return 2;
    while ((n = count()) == 0 && (LONG)(GetTickCount() - end) < 0)
        Sleep(50);
    UnhookWindowsHookEx(hook);
    watch(0);
    printf("%ld\n", (long)n);
    return n ? 0 : 1;
}

static int WindowIs(void *want)
{
    return (AppWindow() != NULL) == (want != NULL);
}

static int WaitFor(int wantWindow, const char *limit)
{
    return PvtWait(WindowIs, wantWindow ? (void *)1 : NULL, PvtLimit(limit)) ? 0 : 1;
}

static int HookFlags(void)
{
    typedef LONG (WINAPI *ClickModeFn)(UINT);
    HMODULE dll = LoadLibraryA("PIVHOOK.DLL");
    ClickModeFn clickMode = dll ? (ClickModeFn)(void *)GetProcAddress(dll, "ClickMode") : NULL;
    if (!clickMode)
        return 2;
    printf("slow=%ld disabled=%ld\n", (long)clickMode(6), (long)clickMode(7));
    return 0;
}

static int MessageBoxText(const char *caption, const char *press)
{
    HWND box = FindWindowA("#32770", caption);
    char text[1100] = "";
    if (!box)
        return 1;
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    printf("%s\n", text);
    if (press) {
        int id = !strcmp(press, "yes") ? IDYES : !strcmp(press, "no") ? IDNO
               : !strcmp(press, "cancel") ? IDCANCEL : IDOK;
        PostMessageA(box, WM_COMMAND, id, 0);
    }
    return 0;
}

int main(int argc, char **argv)
{
    const char *cmd = argc > 1 ? argv[1] : "";
    HWND app;

    if (!strcmp(cmd, "wait-window"))
        return WaitFor(1, argc > 2 ? argv[2] : "soon");
    if (!strcmp(cmd, "wait-gone"))
        return WaitFor(0, argc > 2 ? argv[2] : "soon");
    if (!strcmp(cmd, "flags"))
        return HookFlags();
    if (!strcmp(cmd, "watchdog"))
        return WaitWatchdog(PvtLimit(argc > 2 ? argv[2] : "soon"));
    if (!strcmp(cmd, "hold")) {
        if (!LoadLibraryA("PIVHOOK.DLL"))
            return 2;
        printf("HELD\n");
        fflush(stdout);
        Sleep((DWORD)(argc > 2 ? atoi(argv[2]) : 10) * 1000);
        return 0;
    }
    if (!strcmp(cmd, "msgbox"))
        return argc > 2 ? MessageBoxText(argv[2], argc > 3 ? argv[3] : NULL) : 2;
    if (!strcmp(cmd, "count")) {
        int n = 0;
        EnumWindows((WNDENUMPROC)CountProc, (LPARAM)&n);
        printf("%d\n", n);
        return 0;
    }

    app = AppWindow();
    if (!app) {
        fprintf(stderr, "no PivaraApp window\n");
        return 1;
    }
    if (!strcmp(cmd, "menu"))
        return ReadMenu(app);
    if (!strcmp(cmd, "post") && argc > 2)
        return PostMessageA(app, WM_SYSCOMMAND, (WPARAM)strtoul(argv[2], NULL, 0), 0) ? 0 : 2;
    if (!strcmp(cmd, "close"))
        return PostMessageA(app, WM_CLOSE, 1, 0) ? 0 : 2;
    if (!strcmp(cmd, "endsession"))
        return PostMessageA(app, WM_ENDSESSION, FALSE, 0) ? 0 : 2;
    if (!strcmp(cmd, "state")) {
        printf("iconic=%d visible=%d\n", IsIconic(app) ? 1 : 0, IsWindowVisible(app) ? 1 : 0);
        return 0;
    }
    if (!strcmp(cmd, "pid")) {
        DWORD pid = 0;
        GetWindowThreadProcessId(app, &pid);
        printf("%lu\n", (unsigned long)pid);
        return 0;
    }
    if (!strcmp(cmd, "restore")) {
        ShowWindow(app, SW_RESTORE);
        return 0;
    }
    if (!strcmp(cmd, "dialogs")) {
        HWND pair[2] = {app, NULL};
        EnumThreadWindows(GetWindowThreadProcessId(app, NULL), OtherVisibleProc, (LPARAM)pair);
        printf("%d\n", (int)(INT_PTR)pair[1]);
        return 0;
    }
    if (!strcmp(cmd, "rect")) {
        RECT r;
        GetWindowRect(app, &r);
        printf("%ld %ld %ld %ld\n", (long)r.left, (long)r.top, (long)r.right, (long)r.bottom);
        return 0;
    }
    fprintf(stderr, "unknown command\n");
    return 2;
}
