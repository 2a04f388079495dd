/* Test-only hook library: records the system commands the main window of
 * class "PivaraApp" takes from its queue (a global WH_GETMESSAGE hook, so it
 * runs inside the window's own process), in its shared section.
 *   SysCmdHookProc      the hook procedure
 *   SysCmdHookCount     how many were recorded
 *   SysCmdHookAt(i)     the i-th one's code */
#include <windows.h>

#define SYSCMD_MAX 64

__attribute__((section(".pvtsys"), shared)) volatile LONG SysCmdCount = 0;
__attribute__((section(".pvtsys"), shared)) volatile LONG SysCmdCodes[SYSCMD_MAX] = {0};

__declspec(dllexport) LRESULT CALLBACK SysCmdHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG *msg = (const MSG *)lParam;
    char cls[32];

    if (code == HC_ACTION && wParam == PM_REMOVE && msg->message == WM_SYSCOMMAND &&
        GetClassNameA(msg->hwnd, cls, sizeof(cls)) && lstrcmpA(cls, "PivaraApp") == 0) {
        LONG i = InterlockedIncrement(&SysCmdCount) - 1;
        if (i < SYSCMD_MAX)
            SysCmdCodes[i] = (LONG)msg->wParam;
    }
    return CallNextHookEx(NULL, code, wParam, lParam);
}

__declspec(dllexport) LONG SysCmdHookCount(void)
{
    return SysCmdCount;
}

__declspec(dllexport) LONG SysCmdHookAt(LONG i)
{
    return (i >= 0 && i < SYSCMD_MAX) ? SysCmdCodes[i] : -1;
}
