/* Test program started as a gesture's command: records how it was started.
 *   pvrecord OUTFILE [--window] [ARGS...]
 * Writes to OUTFILE the lines "cmdline=<its command line>",
 * "cwd=<current directory>" and "show=<STARTUPINFO show mode, or -1>".
 * With --window it then shows a window of its own, as most programs a user
 * starts do: the window takes the foreground and the keyboard, at the bottom
 * right of the screen, for five seconds. */
#include <windows.h>
#include <stdio.h>
#include <string.h>

static void ShowForAWhile(HINSTANCE inst)
{
    WNDCLASSA wc;
    HWND wnd;
    MSG msg;
    DWORD start = GetTickCount();
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = inst;
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = "pvrecord";
    RegisterClassA(&wc);
    wnd = CreateWindowA("pvrecord", "pvrecord", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 700, 500, 250,
                        150, NULL, NULL, inst, NULL);
    SetForegroundWindow(wnd);
    while (GetTickCount() - start < 5000) {
        while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        MsgWaitForMultipleObjects(0, NULL, FALSE, 100, QS_ALLINPUT);
    }
}

int WINAPI WinMain(HINSTANCE inst, HINSTANCE prev, LPSTR cmdline, int show)
{
    STARTUPINFOA si;
    char cwd[MAX_PATH], out[MAX_PATH], text[1024];
    const char *p = cmdline;
    size_t n = 0;
    HANDLE f;
    DWORD written;
    (void)inst; (void)prev; (void)show;

    /* The first argument is the output file. */
    while (*p == ' ')
        p++;
    while (*p && *p != ' ' && n < sizeof out - 1)
        out[n++] = *p++;
    out[n] = 0;
    if (!out[0])
        return 2;
    memset(&si, 0, sizeof si);
    si.cb = sizeof si;
    GetStartupInfoA(&si);
    if (!GetCurrentDirectoryA(sizeof cwd, cwd))
        cwd[0] = 0;
    snprintf(text, sizeof text, "cmdline=%s\r\ncwd=%s\r\nshow=%d\r\n", cmdline, cwd,
             (si.dwFlags & STARTF_USESHOWWINDOW) ? (int)si.wShowWindow : -1);
    f = CreateFileA(out, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (f == INVALID_HANDLE_VALUE)
        return 2;
    WriteFile(f, text, (DWORD)strlen(text), &written, NULL);
    CloseHandle(f);
    if (strncmp(p, " --window", 9) == 0)
        ShowForAWhile(inst);
    return 0;
}
