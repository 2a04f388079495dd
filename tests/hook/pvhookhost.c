/* Test host for PIVHOOK.DLL: links the library the way the main program does,
 * installs the hook and shows a window that logs the mouse button messages it
 * receives (class with CS_DBLCLKS), so a test can click into it.
 *
 *   pvhookhost LOGFILE [--app]
 *       host: SetMouseHook, then run until told to quit.  --app also creates
 *       a window of class "PivaraApp" that logs the WM_SYSCOMMANDs it gets.
 *       Log lines: "ready X Y W H" (client area on the screen), "hook R",
 *       "msg 0201 extra dc01 time T keys 0011" (keys: the buttons held, as
 *       wParam gives them), "syscmd 360 0", "unhook-while-worker R",
 *       "unhook-after-worker R", "press-in-low-level-hook" (the worker's
 *       press was seen while the worker waited for the low-level hook).
 *   pvhookhost --send COMMAND [ARG]
 *       client: has the running host do something in its own process and
 *       prints the result.  COMMAND: cm OP (ClickMode), set, unhook, remove,
 *       swap 0|1 (SwapMouseButton), watch-unhook (on the next synthesised
 *       press call UnhookMouseHook, then again until it succeeds), quit.
 *   pvhookhost --string N...
 *       prints strings N... of PIVHOOK.DLL's string table, a line each.
 *   pvhookhost LOGFILE --nohook
 *       the logging window alone, for a hook some other process installs.
 *   pvhookhost --call COMMAND
 *       does it in this process, which then ends, and prints the result:
 *       set, remove, unhook (the library's calls); unhook-direct
 *       (UnhookWindowsHookEx on the handle in the library's shared record);
 *       record (the record's handle, owner process and double-click stage);
 *       terminate-app (TerminateProcess on the process of the "PivaraApp"
 *       window, as a task list ends a program). */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "pivara/pivhook.h"
#include "hook_state.h"

#define HOST_CLASS "PvHookHostWnd"
enum { HOST_CM = 1, HOST_SET, HOST_UNHOOK, HOST_REMOVE, HOST_SWAP, HOST_WATCH, HOST_QUIT };
enum { HOST_TIMER = 7 };

static struct {
    HANDLE log;
    HWND wnd;
    int watch;          /* 1: waiting for a synthesised press; 2: polling */
    int polls;
    DWORD watch_start;
    HHOOK lowLevel;     /* sees the worker's press while the worker waits */
} Host;

static void HostLog(const char *fmt, ...)
{
    char line[256];
    DWORD n;
    va_list ap;
    va_start(ap, fmt);
    n = (DWORD)vsnprintf(line, sizeof line - 2, fmt, ap);
    va_end(ap);
    if (n > sizeof line - 3)
        n = sizeof line - 3;
    line[n++] = '\n';
    WriteFile(Host.log, line, n, &n, NULL);
    FlushFileBuffers(Host.log);
}

static int HostIsButton(UINT msg)
{
    return (msg >= WM_LBUTTONDOWN && msg <= WM_MBUTTONDBLCLK) ||
           (msg >= WM_NCLBUTTONDOWN && msg <= WM_NCMBUTTONDBLCLK);
}

/* The worker's first synthesised press: UnhookMouseHook tried while the
 * worker runs, then again until it succeeds. */
static void HostWorkerPressed(void)
{
    HostLog("unhook-while-worker %d", UnhookMouseHook());
    Host.watch = 2;
    Host.polls = 0;
    Host.watch_start = GetTickCount();
    SetTimer(Host.wnd, HOST_TIMER, 10, NULL);
}

/* A low-level hook of this thread is called while the thread that sent the
 * input waits for it: the worker is still in its first press then, however
 * late this thread would have got the press as a message. */
static LRESULT CALLBACK HostLowLevelProc(int code, WPARAM wp, LPARAM lp)
{
    const MSLLHOOKSTRUCT *m = (const MSLLHOOKSTRUCT *)lp;
    if (code == HC_ACTION && Host.watch == 1 && m->dwExtraInfo == 0xDC01) {
        HostLog("press-in-low-level-hook");
        HostWorkerPressed();
    }
    return CallNextHookEx(NULL, code, wp, lp);
}

static LRESULT CALLBACK HostWndProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (HostIsButton(msg)) {
        ULONG_PTR extra = (ULONG_PTR)GetMessageExtraInfo();
        HostLog("msg %04x extra %04lx time %lu keys %04x", msg, (unsigned long)extra,
                (unsigned long)GetMessageTime(), (unsigned)(wp & 0xffff));
        if (Host.watch == 1 && extra == 0xDC01)
            HostWorkerPressed();
    }
    switch (msg) {
    case WM_TIMER:
        if (wp == HOST_TIMER && Host.watch == 2) {
            int r = UnhookMouseHook();
            if (r || ++Host.polls > 300) {
                HostLog("unhook-after-worker %d after %lu ms", r,
                        (unsigned long)(GetTickCount() - Host.watch_start));
                Host.watch = 0;
                KillTimer(wnd, HOST_TIMER);
                if (Host.lowLevel)
                    UnhookWindowsHookEx(Host.lowLevel);
                Host.lowLevel = NULL;
            }
        }
        return 0;
    case WM_APP:
        switch (wp) {
        case HOST_CM: return ClickMode((UINT)lp);
        case HOST_SET: return SetMouseHook();
        case HOST_UNHOOK: return UnhookMouseHook();
        case HOST_REMOVE: return RemoveMouseHook();
        case HOST_SWAP: return SwapMouseButton((BOOL)lp) ? 1 : 0;
        case HOST_WATCH:
            Host.watch = 1;
            if (!Host.lowLevel)
                Host.lowLevel = SetWindowsHookExA(WH_MOUSE_LL, HostLowLevelProc, GetModuleHandleA(NULL), 0);
            return 1;
        case HOST_QUIT: PostQuitMessage(0); return 1;
        }
        return -1;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(wnd, msg, wp, lp);
}

static LRESULT CALLBACK HostAppWndProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_SYSCOMMAND && wp >= 100 && wp < 1000) {
        HostLog("syscmd %u %ld", (unsigned)wp, (long)lp);
        return 0;
    }
    return DefWindowProcA(wnd, msg, wp, lp);
}

static int HostSend(int argc, char **argv)
{
    static const struct { const char *name; WPARAM cmd; } cmds[] = {
        {"cm", HOST_CM}, {"set", HOST_SET}, {"unhook", HOST_UNHOOK}, {"remove", HOST_REMOVE},
        {"swap", HOST_SWAP}, {"watch-unhook", HOST_WATCH}, {"quit", HOST_QUIT},
    };
    HWND wnd = FindWindowA(HOST_CLASS, NULL);
    DWORD_PTR result = 0;
    size_t i;
    if (!wnd) {
        fprintf(stderr, "no host window\n");
        return 2;
    }
    for (i = 0; i < sizeof cmds / sizeof cmds[0]; i++) {
        if (strcmp(argv[2], cmds[i].name) == 0) {
            LPARAM arg = argc > 3 ? (LPARAM)strtoul(argv[3], NULL, 0) : 0;
            if (!SendMessageTimeoutA(wnd, WM_APP, cmds[i].cmd, arg, SMTO_NORMAL, 10000, &result)) {
                fprintf(stderr, "host did not answer\n");
                return 2;
            }
            printf("%ld\n", (long)(LRESULT)result);
            return 0;
        }
    }
    fprintf(stderr, "unknown command %s\n", argv[2]);
    return 2;
}

/* The library's shared record, found through the section headers of the
 * library as this process maps it. */
static HookState *HostRecord(void)
{
    BYTE *base = (BYTE *)GetModuleHandleA("PIVHOOK.DLL");
    IMAGE_NT_HEADERS *nt;
    IMAGE_SECTION_HEADER *sec;
    WORD i;
    if (!base)
        return NULL;
    nt = (IMAGE_NT_HEADERS *)(base + ((IMAGE_DOS_HEADER *)base)->e_lfanew);
    sec = IMAGE_FIRST_SECTION(nt);
    for (i = 0; i < nt->FileHeader.NumberOfSections; i++, sec++)
        if (memcmp(sec->Name, ".pvdata", 8) == 0)
            return (HookState *)(base + sec->VirtualAddress);
    return NULL;
}

static int HostCall(const char *cmd)
{
    HookState *rec = HostRecord();
    if (!rec) {
        fprintf(stderr, "no shared record\n");
        return 2;
    }
    if (strcmp(cmd, "set") == 0) {
        printf("%d\n", SetMouseHook());
    } else if (strcmp(cmd, "remove") == 0) {
        printf("%d\n", RemoveMouseHook());
    } else if (strcmp(cmd, "unhook") == 0) {
        printf("%d\n", UnhookMouseHook());
    } else if (strcmp(cmd, "unhook-direct") == 0) {
        printf("%d\n", rec->HookHandle && UnhookWindowsHookEx((HHOOK)rec->HookHandle) ? 1 : 0);
    } else if (strcmp(cmd, "record") == 0) {
        printf("handle %d owner %lu stage %lu\n", rec->HookHandle != NULL,
               (unsigned long)rec->HookOwnerId, (unsigned long)rec->DoubleClickStage);
    } else if (strcmp(cmd, "terminate-app") == 0) {
        HWND app = FindWindowA("PivaraApp", NULL);
        DWORD pid = 0;
        HANDLE process;
        if (app)
            GetWindowThreadProcessId(app, &pid);
        process = pid ? OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid) : NULL;
        printf("%d\n", process && TerminateProcess(process, 1) &&
                       WaitForSingleObject(process, 10000) == WAIT_OBJECT_0 ? 1 : 0);
        if (process)
            CloseHandle(process);
    } else {
        fprintf(stderr, "unknown call %s\n", cmd);
        return 2;
    }
    return 0;
}

int main(int argc, char **argv)
{
    int hook = 1;
    WNDCLASSA wc;
    HWND wnd;
    MSG m;
    POINT origin = {0, 0};
    RECT rc;
    int i;

    if (argc >= 3 && strcmp(argv[1], "--send") == 0)
        return HostSend(argc, argv);
    if (argc >= 3 && strcmp(argv[1], "--call") == 0)
        return HostCall(argv[2]);
    if (argc >= 3 && strcmp(argv[1], "--string") == 0) {
        int i;
        for (i = 2; i < argc; i++) {
            char text[64];
            if (!LoadStringA(GetModuleHandleA("PIVHOOK.DLL"), (UINT)atoi(argv[i]), text, sizeof text))
                return 1;
            printf("%s\n", text);
        }
        return 0;
    }
    if (argc < 2) {
        fprintf(stderr, "usage: pvhookhost LOGFILE [--app] [--nohook] | --send COMMAND [ARG] | --call COMMAND\n");
        return 2;
    }
    Host.log = CreateFileA(argv[1], GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                           CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (Host.log == INVALID_HANDLE_VALUE)
        return 2;

    memset(&wc, 0, sizeof wc);
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = HostWndProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hCursor = LoadCursorA(NULL, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = HOST_CLASS;
    RegisterClassA(&wc);
    for (i = 2; i < argc; i++) {
        if (strcmp(argv[i], "--nohook") == 0)
            hook = 0;
        if (strcmp(argv[i], "--app") == 0) {
            wc.style = 0;
            wc.lpfnWndProc = HostAppWndProc;
            wc.lpszClassName = "PivaraApp";
            RegisterClassA(&wc);
            CreateWindowA("PivaraApp", "Pivara", WS_OVERLAPPEDWINDOW, 600, 500, 200, 100,
                          NULL, NULL, wc.hInstance, NULL);
        }
    }
    /* Bottom right, clear of a Notepad the test also clicks into. */
    wnd = CreateWindowExA(WS_EX_TOPMOST, HOST_CLASS, "Pivara hook host",
                          WS_OVERLAPPEDWINDOW | WS_VISIBLE, 740, 440, 280, 300,
                          NULL, NULL, wc.hInstance, NULL);
    if (!wnd)
        return 2;
    Host.wnd = wnd;
    SetForegroundWindow(wnd);
    if (hook)
        HostLog("hook %d", SetMouseHook());
    ClientToScreen(wnd, &origin);
    GetClientRect(wnd, &rc);
    HostLog("ready %ld %ld %ld %ld", origin.x, origin.y, rc.right, rc.bottom);

    while (GetMessageA(&m, NULL, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    if (hook)
        RemoveMouseHook();
    HostLog("bye");
    CloseHandle(Host.log);
    return 0;
}
