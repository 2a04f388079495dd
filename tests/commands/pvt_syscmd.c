/* Watches the system commands the running Pivara's main window takes from
 * its queue, through pvt_syscmdhook.dll:
 *   pvt_syscmd watch LIMIT CODE  prints "ready", then waits until the main
 *                                window has taken CODE (exit 0) or the limit
 *                                (soon, start... or seconds) has passed (exit
 *                                1); prints the codes seen
 * Exit code 2 when the hook cannot be set. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "pvt_find.h"

typedef LONG (*CountFn)(void);
typedef LONG (*AtFn)(LONG);

int main(int argc, char **argv)
{
    HMODULE dll = LoadLibraryA("pvt_syscmdhook.dll");
    HOOKPROC proc = dll ? (HOOKPROC)(void *)GetProcAddress(dll, "SysCmdHookProc") : NULL;
    CountFn count = dll ? (CountFn)(void *)GetProcAddress(dll, "SysCmdHookCount") : NULL;
    AtFn at = dll ? (AtFn)(void *)GetProcAddress(dll, "SysCmdHookAt") : NULL;
    HHOOK hook;
    DWORD end;
    LONG want, seen = 0;
    int found = 0;

    if (argc != 4 || strcmp(argv[1], "watch") != 0)
        return 3;
    if (!proc || !count || !at)
        return 2;
    hook = SetWindowsHookExA(WH_GETMESSAGE, proc, dll, 0);
    if (!hook)
        return 2;
    want = strtol(argv[3], NULL, 0);
    seen = count();  /* what an earlier watch saw is not news */
    end = GetTickCount() + (DWORD)PvtLimit(argv[2]) * 1000;
    printf("ready\n");
    fflush(stdout);
    while (!found && (LONG)(GetTickCount() - end) < 0) {
        for (; seen < count(); seen++) {
            printf("code %ld\n", (long)at(seen));
            if (at(seen) == want)
                found = 1;
        }
        fflush(stdout);
        Sleep(20);
    }
    UnhookWindowsHookEx(hook);
    return found ? 0 : 1;
}
