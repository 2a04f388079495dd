// Test program for the information windows under Wine.
//
//   pvinfotest help TEMPLATE SWAP   open a help window through InfoShowHelp,
//                                   owned by a window that counts the WM_HELP
//                                   it receives; exit code 0 when it got none
//                                   and 10 + n when it got n
//   pvinfotest bare TEMPLATE        the same template with a procedure that
//                                   leaves WM_HELP alone (shows that F1 does
//                                   reach the owner when nothing stops it)
//   pvinfotest splash-keys          open the splash through InfoShowSplash with
//                                   its timer messages held back, so only a key
//                                   can close it; exit code 0 when it left no
//                                   timer value behind, 1 when it did
//   pvinfotest texts TITLE ID...    print "ID=text" of controls of the dialog
//                                   titled TITLE (newlines printed as \n)
//   pvinfotest splash ID...         the same for the caption-less splash window
//   pvinfotest click TITLE ID       post BM_CLICK to a control of that dialog
//   pvinfotest count TITLE          print how many such dialogs are visible
//   pvinfotest place TITLE          print "x y w h" of that dialog
//   pvinfotest app                  exit code 0 when the "PivaraApp" window exists
//   pvinfotest syscmd CODE          post WM_SYSCOMMAND CODE to "PivaraApp"
//   pvinfotest syscmd CODE splash   the same, then wait up to 20 s for a splash
//                                   window; exit code 3 when none came.  Waited
//                                   for here, not by a later program, as the
//                                   splash may be gone before one has started
//   pvinfotest close-app            post WM_CLOSE to "PivaraApp"
//   pvinfotest watch-splash LIMIT ID...  print "waiting", then wait up to LIMIT
//                                   for a splash window and print its texts as
//                                   "splash" does; exit code 3 when none came.
//                                   Started before Pivara, so that a splash
//                                   shown at its start is seen however short
//                                   its life and however slow programs start
// Exit code 2 when the window looked for is not there.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "pvt_find.h"
#include "info/info.h"
#include "shell/dialogs.h"
#include "shell/shell_state.h"
#include "pivara/syscmd.h"

static int OwnerHelpCount;

static LRESULT CALLBACK OwnerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_HELP) {
        OwnerHelpCount++;
        return TRUE;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

static HWND MakeOwner(void)
{
    WNDCLASSA wc;
    ZeroMemory(&wc, sizeof(wc));
    wc.lpfnWndProc = OwnerProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "PvInfoTestOwner";
    RegisterClassA(&wc);
    return CreateWindowExA(0, "PvInfoTestOwner", "pvinfotest owner", WS_OVERLAPPED, 0, 0, 10, 10,
                           NULL, NULL, wc.hInstance, NULL);
}

static INT_PTR CALLBACK BareProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM)
{
    if (msg == WM_INITDIALOG)
        return TRUE;
    if (msg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(hwnd, 1);
        return TRUE;
    }
    return FALSE;
}

// Holds back the timer messages of the dialog loop.
static LRESULT CALLBACK NoTimerFilter(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == MSGF_DIALOGBOX && ((MSG *)lParam)->message == WM_TIMER)
        return TRUE;
    return CallNextHookEx(NULL, code, wParam, lParam);
}

static HWND FindDialog(const char *title)
{
    HWND h = FindWindowA("#32770", title);
    return (h && IsWindowVisible(h)) ? h : NULL;
}

struct SplashSearch {
    HWND found;
};

static BOOL CALLBACK FindSplashProc(HWND h, LPARAM lp)
{
    char cls[32];
    SplashSearch *s = (SplashSearch *)lp;
    if (GetClassNameA(h, cls, sizeof(cls)) && strcmp(cls, "#32770") == 0 && IsWindowVisible(h) &&
        GetWindowTextLengthA(h) == 0 && GetDlgItem(h, 1224) && !GetDlgItem(h, 1025)) {
        s->found = h;
        return FALSE;
    }
    return TRUE;
}

static HWND FindSplash(void)
{
    SplashSearch s = {NULL};
    EnumWindows(FindSplashProc, (LPARAM)&s);
    return s.found;
}

// Waits up to MS milliseconds for a splash window.
static HWND WaitSplash(DWORD ms)
{
    DWORD end = GetTickCount() + ms;
    for (;;) {
        HWND splash = FindSplash();
        if (splash || (LONG)(GetTickCount() - end) >= 0)
            return splash;
        Sleep(10);
    }
}

static int PrintTexts(HWND dlg, int argc, char **argv, int first)
{
    if (!dlg)
        return 2;
    for (int i = first; i < argc; i++) {
        char text[1024];
        int id = atoi(argv[i]);
        HWND c = GetDlgItem(dlg, id);
        if (!c) {
            printf("%d=<missing>\n", id);
            continue;
        }
        text[0] = 0;
        SendMessageA(c, WM_GETTEXT, sizeof(text), (LPARAM)text);
        printf("%d=", id);
        for (const char *p = text; *p; p++) {
            if (*p == '\n')
                fputs("\\n", stdout);
            else if (*p != '\r')
                putchar(*p);
        }
        putchar('\n');
    }
    return 0;
}

static int Usage(void)
{
    fputs("usage: pvinfotest help|bare|texts|splash|click|count|place|syscmd|close-app|watch-splash ...\n", stderr);
    return 3;
}

int main(int argc, char **argv)
{
    if (argc < 2)
        return Usage();
    const char *cmd = argv[1];

    if (strcmp(cmd, "help") == 0 && argc == 4) {
        HWND owner = MakeOwner();
        // A title left over from another dialog must not reach a help window.
        lstrcpynA(TitleOverride, "Leftover title", sizeof(TitleOverride));
        InfoShowHelp(owner, atoi(argv[2]), atoi(argv[3]));
        return OwnerHelpCount ? 10 + OwnerHelpCount : 0;
    }
    if (strcmp(cmd, "bare") == 0 && argc == 3) {
        HWND owner = MakeOwner();
        DialogBoxParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(atoi(argv[2])), owner, BareProc, 0);
        return OwnerHelpCount ? 10 + OwnerHelpCount : 0;
    }
    if (strcmp(cmd, "splash-keys") == 0) {
        HHOOK filter = SetWindowsHookExA(WH_MSGFILTER, NoTimerFilter, NULL, GetCurrentThreadId());
        if (!filter)
            return 4;
        InfoShowSplash(NULL);
        UnhookWindowsHookEx(filter);
        return ShellState.splashTimer != 0;
    }
    if (strcmp(cmd, "app") == 0)
        return FindWindowA(PIVARA_APP_CLASS, NULL) ? 0 : 2;
    if (strcmp(cmd, "texts") == 0 && argc >= 3)
        return PrintTexts(FindDialog(argv[2]), argc, argv, 3);
    if (strcmp(cmd, "splash") == 0)
        return PrintTexts(FindSplash(), argc, argv, 2);
    if (strcmp(cmd, "click") == 0 && argc == 4) {
        HWND dlg = FindDialog(argv[2]);
        HWND c = dlg ? GetDlgItem(dlg, atoi(argv[3])) : NULL;
        if (!c)
            return 2;
        PostMessageA(c, BM_CLICK, 0, 0);
        return 0;
    }
    if (strcmp(cmd, "count") == 0 && argc == 3) {
        int n = 0;
        for (HWND h = FindWindowExA(NULL, NULL, "#32770", argv[2]); h;
             h = FindWindowExA(NULL, h, "#32770", argv[2]))
            n += IsWindowVisible(h) != 0;
        printf("%d\n", n);
        return 0;
    }
    if (strcmp(cmd, "place") == 0 && argc == 3) {
        HWND dlg = FindDialog(argv[2]);
        RECT r;
        if (!dlg || !GetWindowRect(dlg, &r))
            return 2;
        printf("%ld %ld %ld %ld\n", (long)r.left, (long)r.top, (long)(r.right - r.left),
               (long)(r.bottom - r.top));
        return 0;
    }
    if (strcmp(cmd, "syscmd") == 0 && (argc == 3 || (argc == 4 && strcmp(argv[3], "splash") == 0))) {
        HWND app = FindWindowA(PIVARA_APP_CLASS, NULL);
        if (!app)
            return 2;
        PostMessageA(app, WM_SYSCOMMAND, (WPARAM)atoi(argv[2]), 0);
        if (argc == 3)
            return 0;
        return WaitSplash(20000) ? 0 : 3;
    }
    if (strcmp(cmd, "watch-splash") == 0 && argc >= 3) {
        fputs("waiting\n", stdout);
        fflush(stdout);
        HWND splash = WaitSplash((DWORD)PvtLimit(argv[2]) * 1000);
        return splash ? PrintTexts(splash, argc, argv, 3) : 3;
    }
    if (strcmp(cmd, "close-app") == 0) {
        HWND app = FindWindowA(PIVARA_APP_CLASS, NULL);
        if (!app)
            return 2;
        PostMessageA(app, WM_CLOSE, 0, 0);
        return 0;
    }
    return Usage();
}
