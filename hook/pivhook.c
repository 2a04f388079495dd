/* PIVHOOK.DLL: the shared record, process attach, the exported control
 * functions and the hook procedure.  No C runtime: the DLL is mapped into
 * every process that receives mouse input. */
#include <windows.h>
#include "pivara/pivhook.h"
#include "hook_core.h"
#include "pivhook_win32.h"

/* Shared by every process that maps the library; nothing else lives here. */
static HookState HookShared __attribute__((section(".pvdata"), shared)) = HOOK_STATE_INITIAL;

HINSTANCE ProcessInstance;
HookProcess HookThisProcess = { &HookShared, { 0, 0, 0, 0 } };

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH) {
        ProcessInstance = instance;
        if (HookShared.HookHandle == 0)
            HookShared.HookInstance = instance;
    }
    return TRUE;
}

LRESULT CALLBACK MouseHookCallback(int code, WPARAM wParam, LPARAM lParam)
{
    uintptr_t tag = code == HC_ACTION ? ((const MOUSEHOOKSTRUCT *)lParam)->dwExtraInfo : 0;
    if (HookDecide(&HookThisProcess, code, (unsigned)wParam, tag) == HOOK_SWALLOW)
        return 1;
    return CallNextHookEx((HHOOK)HookShared.HookHandle, code, wParam, lParam);
}

int __cdecl SetMouseHook(void)
{
    HOOKPROC proc;
    if (HookShared.HookHandle != 0)
        return 0;
    proc = (HOOKPROC)(void *)GetProcAddress((HINSTANCE)HookShared.HookInstance, "MouseHookCallback");
    HookShared.HookHandle = SetWindowsHookExA(WH_MOUSE, proc, (HINSTANCE)HookShared.HookInstance, 0);
    return HookShared.HookHandle != 0 ? (int)HOOK_OK : 0;
}

int __cdecl RemoveMouseHook(void)
{
    if (HookShared.HookHandle == 0)
        return 0;
    if (!UnhookWindowsHookEx((HHOOK)HookShared.HookHandle))
        return 0;
    HookShared.HookHandle = 0;
    return 1;
}

int __cdecl UnhookMouseHook(void)
{
    int w;
    if (HookShared.HookHandle == 0)
        return 0;
    for (w = 0; w < HOOK_WORKERS; w++)
        if (HookThisProcess.WorkerSlot[w] != 0)
            return 0;
    return RemoveMouseHook();
}

LONG WINAPI ClickMode(UINT op)
{
    return HookClickMode(&HookShared, op);
}
