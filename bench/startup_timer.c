/* Times program starts from inside Wine:
 *   startup_timer N   N rounds, each starting both, in turn:
 *     startup_bare.exe         until its window is shown minimised, as it
 *                              asks: its start-up is then through (the time
 *                              its window first exists is printed too)
 *     "PIVARA.EXE /Slow"       until its hook is installed and loaded (the hook
 *                              library's shared slow flag turns on right after
 *                              SetMouseHook and the six gesture loads)
 * Each start is ended with WM_CLOSE before the next.  Prints "bare MS",
 * "barewindow MS" and "pivara MS" lines; taking turns keeps the machine's
 * load the same for both. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef LONG (WINAPI *ClickModeFn)(UINT);

static double Now(void)
{
    static LARGE_INTEGER freq;
    LARGE_INTEGER t;
    if (!freq.QuadPart)
        QueryPerformanceFrequency(&freq);
    QueryPerformanceCounter(&t);
    return (double)t.QuadPart * 1000.0 / (double)freq.QuadPart;
}

static int Start(char *cmdLine, PROCESS_INFORMATION *pi)
{
    STARTUPINFOA si;
    ZeroMemory(&si, sizeof si);
    si.cb = sizeof si;
    return CreateProcessA(NULL, cmdLine, NULL, NULL, FALSE, 0, NULL, NULL, &si, pi);
}

static HWND WaitWindow(const char *cls)
{
    HWND hwnd;
    DWORD end = GetTickCount() + 30000;
    while (!(hwnd = FindWindowA(cls, NULL)) && (LONG)(GetTickCount() - end) < 0)
        Sleep(0);
    return hwnd;
}

/* One timed start; -1 on failure. */
static double TimeStart(int pivara, ClickModeFn clickMode)
{
    char cmd[64];
    PROCESS_INFORMATION pi;
    double t0, t1;
    HWND hwnd;

    if (pivara)
        clickMode(1); /* CM_SLOW_OFF: start from a clear flag */
    strcpy(cmd, pivara ? "PIVARA.EXE /Slow" : "startup_bare.exe");
    t0 = Now();
    if (!Start(cmd, &pi)) {
        fprintf(stderr, "could not start %s\n", cmd);
        return -1;
    }
    hwnd = WaitWindow(pivara ? "PivaraApp" : "PivaraBenchBare");
    if (hwnd && !pivara) {
        DWORD end = GetTickCount() + 30000;
        printf("barewindow %.1f\n", Now() - t0);
        while (!IsIconic(hwnd) && (LONG)(GetTickCount() - end) < 0)
            Sleep(0);
    }
    if (hwnd && pivara) {
        DWORD end = GetTickCount() + 30000;
        while (clickMode(6) != 1 && (LONG)(GetTickCount() - end) < 0) /* CM_QUERY_SLOW */
            Sleep(0);
    }
    t1 = Now();
    if (!hwnd) {
        fprintf(stderr, "no window from %s\n", cmd);
        TerminateProcess(pi.hProcess, 1);
    } else {
        PostMessageA(hwnd, WM_CLOSE, 1, 0);
    }
    WaitForSingleObject(pi.hProcess, 30000);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    return hwnd ? t1 - t0 : -1;
}

int main(int argc, char **argv)
{
    int runs = argc > 1 ? atoi(argv[1]) : 10;
    HMODULE dll = LoadLibraryA("PIVHOOK.DLL");
    ClickModeFn clickMode = dll ? (ClickModeFn)(void *)GetProcAddress(dll, "ClickMode") : NULL;
    int i;

    if (!clickMode) {
        fprintf(stderr, "PIVHOOK.DLL not found\n");
        return 2;
    }
    for (i = 0; i < runs; i++) {
        double bare = TimeStart(0, clickMode);
        double pivara = TimeStart(1, clickMode);
        if (bare < 0 || pivara < 0)
            return 2;
        printf("bare %.1f\npivara %.1f\n", bare, pivara);
        fflush(stdout);
    }
    return 0;
}
