/* What a click costs, measured under Wine by hand (bench/click_bench.sh).
 *
 *   click_bench latency ROUNDS
 *       A window of a class with CS_DBLCLKS under the pointer.  Alternately:
 *       with PIVHOOK.DLL's hook installed (fast clicks), a middle press and
 *       release are injected and the time runs until the last primary
 *       release the hook synthesised reaches the window; without any hook
 *       the same six events (middle press and release, primary press,
 *       release, press, release) are injected directly and the time runs
 *       until the last release arrives.  Prints one line a round:
 *       "hook USEC FIRST GAP1 GAP2 GAP3" / "floor ..." (usec: in all, to
 *       the first primary press, then between the four primary events).
 *       Then, in slow mode, the spacing of the four synthesised events:
 *       "slow GAP1 GAP2 GAP3 DELAY SENT1 SENT2 SENT3" (usec as they reached
 *       the window, the hook library's click delay in ms, and the gaps
 *       between the events' message times, which the system stamps as they
 *       are injected, in ms).
 *   click_bench moves COUNT [hook] GO DONE
 *       Prints "ready", waits for the file GO, injects COUNT pointer moves
 *       into its window and writes DONE once all have arrived, then stays
 *       until GO is removed, so that the CPU time every process spent on
 *       them can be read around it.  With "hook",
 *       PIVHOOK.DLL's hook is installed for the run.
 *   click_bench llhook STOP
 *       A do-nothing low-level mouse hook (WH_MOUSE_LL), as most mouse
 *       utilities install, kept until the file STOP exists. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "pivara/pivhook.h"

static HWND Win;
static LARGE_INTEGER Freq;
static volatile LONG Ups, Moves, Downs;
static LARGE_INTEGER UpTimes[8];
/* The time each of those events was injected (its message time, in ms). */
static LONG SentTimes[8];

static LONGLONG Now(void)
{
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t.QuadPart;
}

static double Usec(LONGLONG ticks)
{
    return (double)ticks * 1e6 / (double)Freq.QuadPart;
}

static LRESULT CALLBACK WinProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_LBUTTONUP:
        if (Ups < 8) {
            UpTimes[Ups].QuadPart = Now();
            SentTimes[Ups] = GetMessageTime();
        }
        Ups++;
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (Downs < 8) {
            UpTimes[4 + (Downs & 3)].QuadPart = Now();
            SentTimes[4 + (Downs & 3)] = GetMessageTime();
        }
        Downs++;
        return 0;
    case WM_MOUSEMOVE:
        Moves++;
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

static void MakeWindow(void)
{
    WNDCLASSA wc;
    RECT r;
    ZeroMemory(&wc, sizeof wc);
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = WinProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hCursor = LoadCursorA(NULL, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = "PvClickBench";
    RegisterClassA(&wc);
    Win = CreateWindowExA(WS_EX_TOPMOST, "PvClickBench", "click bench", WS_POPUP | WS_VISIBLE,
                          100, 100, 300, 200, NULL, NULL, wc.hInstance, NULL);
    SetForegroundWindow(Win);
    GetWindowRect(Win, &r);
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

static void Pump(DWORD ms)
{
    DWORD end = GetTickCount() + ms;
    MSG m;
    for (;;) {
        while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE))
            DispatchMessageA(&m);
        if ((LONG)(GetTickCount() - end) >= 0)
            return;
        MsgWaitForMultipleObjects(0, NULL, FALSE, 1, QS_ALLINPUT);
    }
}

/* Pumps until cond() holds or ms pass; 1 when it held. */
static int PumpUntil(int (*cond)(void), DWORD ms)
{
    DWORD end = GetTickCount() + ms;
    MSG m;
    while (!cond()) {
        if ((LONG)(GetTickCount() - end) >= 0)
            return 0;
        MsgWaitForMultipleObjects(0, NULL, FALSE, 5, QS_ALLINPUT);
        while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE))
            DispatchMessageA(&m);
    }
    return 1;
}

static int TwoUps(void) { return Ups >= 2; }

static void Inject(DWORD flags)
{
    INPUT in;
    ZeroMemory(&in, sizeof in);
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    SendInput(1, &in, sizeof in);
}

static int Latency(int rounds)
{
    int i;
    MakeWindow();
    Pump(300);
    for (i = 0; i < rounds * 2; i++) {
        int hooked = !(i & 1);
        LONGLONG t0;
        if (hooked) {
            SetMouseHook();
            ClickMode(CM_LOAD_BUTTON3); /* nothing stored: a double click */
            ClickMode(CM_SLOW_OFF);
        }
        Pump(30);
        Ups = Downs = 0;
        t0 = Now();
        Inject(MOUSEEVENTF_MIDDLEDOWN);
        Inject(MOUSEEVENTF_MIDDLEUP);
        if (!hooked) {
            Inject(MOUSEEVENTF_LEFTDOWN);
            Inject(MOUSEEVENTF_LEFTUP);
            Inject(MOUSEEVENTF_LEFTDOWN);
            Inject(MOUSEEVENTF_LEFTUP);
        }
        if (!PumpUntil(TwoUps, 2000)) {
            printf("%s lost\n", hooked ? "hook" : "floor");
        } else {
            /* and where the time goes: to the first press, then the gaps */
            printf("%s %.0f %.0f %.0f %.0f %.0f\n", hooked ? "hook" : "floor",
                   Usec(UpTimes[1].QuadPart - t0), Usec(UpTimes[4].QuadPart - t0),
                   Usec(UpTimes[0].QuadPart - UpTimes[4].QuadPart),
                   Usec(UpTimes[5].QuadPart - UpTimes[0].QuadPart),
                   Usec(UpTimes[1].QuadPart - UpTimes[5].QuadPart));
        }
        fflush(stdout);
        /* the next press must not make a double click with this one */
        Pump(GetDoubleClickTime() / 4 + 20);
        if (hooked) {
            Pump(20);
            RemoveMouseHook();
        }
        Pump(GetDoubleClickTime() + 20);
    }

    /* Slow mode: the spacing of the four events the worker injects. */
    SetMouseHook();
    ClickMode(CM_LOAD_BUTTON3);
    ClickMode(CM_SLOW_ON);
    for (i = 0; i < rounds / 5 + 1; i++) {
        Ups = Downs = 0;
        Inject(MOUSEEVENTF_MIDDLEDOWN);
        Inject(MOUSEEVENTF_MIDDLEUP);
        if (PumpUntil(TwoUps, 3000)) {
            /* press, release, press, release: downs at 4,5; ups at 0,1 */
            printf("slow %.0f %.0f %.0f %ld %ld %ld %ld\n", Usec(UpTimes[0].QuadPart - UpTimes[4].QuadPart),
                   Usec(UpTimes[5].QuadPart - UpTimes[0].QuadPart),
                   Usec(UpTimes[1].QuadPart - UpTimes[5].QuadPart), (long)ClickMode(CM_CLICK_DELAY),
                   (long)(SentTimes[0] - SentTimes[4]), (long)(SentTimes[5] - SentTimes[0]),
                   (long)(SentTimes[1] - SentTimes[5]));
        } else {
            printf("slow lost\n");
        }
        fflush(stdout);
        Pump(GetDoubleClickTime() + 50);
    }
    ClickMode(CM_SLOW_OFF);
    RemoveMouseHook();
    return 0;
}

static int FileExists(const char *path)
{
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

static int Target;
static int AllMoves(void) { return Moves >= Target; }

static int MovesRun(int count, int hooked, const char *go, const char *done)
{
    int i;
    FILE *f;
    if (hooked && SetMouseHook() != (int)HOOK_OK) {
        fprintf(stderr, "no hook\n");
        return 2;
    }
    MakeWindow();
    Pump(300);
    printf("ready\n");
    fflush(stdout);
    while (!FileExists(go))
        Pump(20);
    Moves = 0;
    Target = count;
    for (i = 0; i < count; i++) {
        INPUT in;
        ZeroMemory(&in, sizeof in);
        in.type = INPUT_MOUSE;
        in.mi.dx = (i & 1) ? 1 : -1;
        in.mi.dwFlags = MOUSEEVENTF_MOVE;
        SendInput(1, &in, sizeof in);
        /* keep the queue short: take what has arrived */
        if ((i & 63) == 63) {
            MSG m;
            while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE))
                DispatchMessageA(&m);
        }
    }
    if (!PumpUntil(AllMoves, 60000))
        fprintf(stderr, "only %ld of %d moves arrived\n", (long)Moves, count);
    f = fopen(done, "w");
    if (f) {
        fprintf(f, "%ld\n", (long)Moves);
        fclose(f);
    }
    /* Stay until GO is taken away, so that this process's time is still
     * counted when the caller reads it. */
    while (FileExists(go))
        Pump(20);
    if (hooked)
        RemoveMouseHook();
    return 0;
}

static LRESULT CALLBACK NothingLL(int code, WPARAM wParam, LPARAM lParam)
{
    return CallNextHookEx(NULL, code, wParam, lParam);
}

static int LowLevel(const char *stop)
{
    HHOOK h = SetWindowsHookExA(WH_MOUSE_LL, NothingLL, GetModuleHandleA(NULL), 0);
    if (!h)
        return 2;
    printf("llhook ready\n");
    fflush(stdout);
    while (!FileExists(stop))
        Pump(20);
    UnhookWindowsHookEx(h);
    return 0;
}

int main(int argc, char **argv)
{
    const char *cmd = argc > 1 ? argv[1] : "";
    QueryPerformanceFrequency(&Freq);
    if (!strcmp(cmd, "latency"))
        return Latency(argc > 2 ? atoi(argv[2]) : 100);
    if (!strcmp(cmd, "moves") && argc > 4) {
        int hooked = argc > 5 && !strcmp(argv[3], "hook");
        return MovesRun(atoi(argv[2]), hooked, argv[argc - 2], argv[argc - 1]);
    }
    if (!strcmp(cmd, "llhook") && argc > 2)
        return LowLevel(argv[2]);
    fprintf(stderr, "usage: see the head of click_bench.c\n");
    return 2;
}
