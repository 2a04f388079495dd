/* Calls GROUPLINK.DLL's exports in the order given on the command line and
 * prints each result, one line each ("connectA 1").  Every step runs on
 * one of two worker threads, each with its own message loop, so that the
 * two keep separate link records; a step may name its thread:
 *   pvlinkcall [T:]STEP ...
 *   STEP: connect | connectA | connectW | disconnect | execA=TEXT | execW=TEXT
 *         | exec=TEXT (the plain name, ANSI)
 *   T: 1 (the default) or 2
 * A first argument "noserver" first closes the DDE server windows of every
 * other process in this desktop (Wine's desktop process serves "Progman"),
 * so that no server is left; run it in a desktop of its own. */
#include <windows.h>
#include <stdio.h>
#include <string.h>
#include "grouplink.h"

#define WM_STEP (WM_APP + 1)

typedef struct Worker {
    HANDLE Thread;
    DWORD Id;
    HANDLE Ready;
    HANDLE Done;
    const char *Step;
    int Result;
} Worker;

static int RunStep(const char *step)
{
    if (strcmp(step, "connect") == 0)
        return ConnectToProgman();
    if (strcmp(step, "connectA") == 0)
        return ConnectToProgmanA();
    if (strcmp(step, "connectW") == 0)
        return ConnectToProgmanW();
    if (strcmp(step, "disconnect") == 0)
        return DisconnectFromProgman();
    if (strncmp(step, "execA=", 6) == 0)
        return ProgmanExecuteStringA(step + 6);
    if (strncmp(step, "exec=", 5) == 0)
        return ProgmanExecuteString(step + 5);
    if (strncmp(step, "execW=", 6) == 0) {
        WCHAR wide[1024];
        if (!MultiByteToWideChar(CP_ACP, 0, step + 6, -1, wide, 1024))
            return -1;
        return ProgmanExecuteStringW(wide);
    }
    return -1;
}

static DWORD WINAPI WorkerMain(LPVOID param)
{
    Worker *w = (Worker *)param;
    MSG msg;
    PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE); /* make the queue */
    SetEvent(w->Ready);
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        if (msg.hwnd == NULL && msg.message == WM_STEP) {
            w->Result = RunStep(w->Step);
            SetEvent(w->Done);
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}

static BOOL CALLBACK CloseServerWindow(HWND window, LPARAM unused)
{
    char name[64];
    DWORD process = 0;
    (void)unused;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId() && GetClassNameA(window, name, sizeof name) &&
        strcmp(name, "WineDdeServerName") == 0)
        SendMessageA(window, WM_CLOSE, 0, 0);
    return TRUE;
}

int main(int argc, char **argv)
{
    Worker workers[2];
    int i, first = 1;
    setvbuf(stdout, NULL, _IONBF, 0);
    if (argc > 1 && strcmp(argv[1], "noserver") == 0) {
        EnumWindows(CloseServerWindow, 0);
        first = 2;
    }
    for (i = 0; i < 2; i++) {
        workers[i].Ready = CreateEventA(NULL, FALSE, FALSE, NULL);
        workers[i].Done = CreateEventA(NULL, FALSE, FALSE, NULL);
        workers[i].Thread = CreateThread(NULL, 0, WorkerMain, &workers[i], 0, &workers[i].Id);
        WaitForSingleObject(workers[i].Ready, INFINITE);
    }
    for (i = first; i < argc; i++) {
        Worker *w = &workers[0];
        const char *step = argv[i];
        if ((step[0] == '1' || step[0] == '2') && step[1] == ':') {
            w = &workers[step[0] - '1'];
            step += 2;
        }
        w->Step = step;
        PostThreadMessageA(w->Id, WM_STEP, 0, 0);
        WaitForSingleObject(w->Done, INFINITE);
        printf("%s %d\n", argv[i], w->Result);
    }
    /* Each thread ends through its own loop, so its record is freed by
     * the library's thread detach. */
    for (i = 0; i < 2; i++) {
        PostThreadMessageA(workers[i].Id, WM_QUIT, 0, 0);
        WaitForSingleObject(workers[i].Thread, INFINITE);
    }
    return 0;
}
