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
HookProcess HookThisProcess = { &HookShared, { 0 }, READY_NONE, { 0 }, READY_NONE, READY_NONE, 0, { 0 } };
/* The hook this process installed, or 0.  The shared record names it for the
 * other processes, but any of them can write that record: this process
 * removes its hook by its own copy of the handle. */
static HHOOK OwnHook;

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    if (reason == DLL_PROCESS_ATTACH) {
        ProcessInstance = instance;
        if (HookShared.HookHandle == 0)
            HookShared.HookInstance = instance;
    } else if (reason == DLL_PROCESS_DETACH && reserved == NULL) {
        HookCloseWorkerWake();
    }
    return TRUE;
}

LRESULT CALLBACK MouseHookCallback(int code, WPARAM wParam, LPARAM lParam)
{
    uintptr_t tag = 0;
    if (code == HC_ACTION) {
        tag = ((const MOUSEHOOKSTRUCT *)lParam)->dwExtraInfo;
        HookMessageWindow = ((const MOUSEHOOKSTRUCT *)lParam)->hwnd;
    }
    if (HookDecide(&HookThisProcess, code, (unsigned)wParam, tag) == HOOK_SWALLOW)
        return 1;
    return CallNextHookEx((HHOOK)HookShared.HookHandle, code, wParam, lParam);
}

/* The creation time of a process (FILETIME halves); 0, 0 where the system
 * cannot tell.  Looked up by name: older systems have no such call. */
typedef BOOL (WINAPI *ProcessTimesFn)(HANDLE, LPFILETIME, LPFILETIME, LPFILETIME, LPFILETIME);

static void HookProcessStart(HANDLE process, uint32_t *low, uint32_t *high)
{
    ProcessTimesFn times = (ProcessTimesFn)(void *)GetProcAddress(
        GetModuleHandleA("KERNEL32.DLL"), "GetProcessTimes");
    FILETIME created, exited, kernel, user;
    *low = *high = 0;
    if (times && times(process, &created, &exited, &kernel, &user)) {
        *low = created.dwLowDateTime;
        *high = created.dwHighDateTime;
    }
}

/* This process as the hook's owner, in the shared record. */
static void HookRecordOwner(void)
{
    HookProcessStart(GetCurrentProcess(), &HookShared.HookOwnerTimeLow,
                     &HookShared.HookOwnerTimeHigh);
    HookShared.HookOwnerId = GetCurrentProcessId();
}

/* Whether the process that installed the hook still runs.  A hook ends with
 * the thread that installed it, but the record outlives a process that ended
 * without removing it (a crash, a kill) in every process that still maps the
 * library.  A process number used again by a later process is told apart by
 * its creation time. */
static int HookOwnerRuns(void)
{
    HANDLE process;
    uint32_t low, high;
    int runs;
    if (HookShared.HookOwnerId == 0)
        return 1;
    process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, HookShared.HookOwnerId);
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    runs = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    if (runs && (HookShared.HookOwnerTimeLow | HookShared.HookOwnerTimeHigh) != 0) {
        HookProcessStart(process, &low, &high);
        if ((low | high) != 0 &&
            (low != HookShared.HookOwnerTimeLow || high != HookShared.HookOwnerTimeHigh))
            runs = 0;
    }
    CloseHandle(process);
    return runs;
}

/* A hook whose process has ended counts as not installed, and the next
 * install uses this process's module handle.  Some systems (Wine) keep such a
 * hook running in every process that gets mouse input: it is taken out.
 * Where the system ended it with its thread the call just fails; a handle
 * carries a reuse count, so it cannot name another hook by now.
 * In the process that installed the hook, its own handle decides: the hook
 * is installed while the record names any (what another process wrote over
 * it is put back), and was removed by another process once the record names
 * none. */
static int HookInstalled(void)
{
    if (OwnHook) {
        if (HookShared.HookHandle != 0) {
            HookRecordOwner();
            HookShared.HookHandle = OwnHook;
            return 1;
        }
        UnhookWindowsHookEx(OwnHook);
        OwnHook = NULL;
        return 0;
    }
    if (HookShared.HookHandle == 0)
        return 0;
    if (HookOwnerRuns())
        return 1;
    UnhookWindowsHookEx((HHOOK)HookShared.HookHandle);
    HookShared.HookHandle = 0;
    HookShared.HookOwnerId = 0;
    return 0;
}

/* The hook is installed with this process's own module handle: a handle
 * another process recorded in the shared record names nothing here. */
int __cdecl SetMouseHook(void)
{
    HOOKPROC proc;
    HHOOK hook;
    if (HookInstalled())
        return 0;
    HookShared.HookInstance = ProcessInstance;
    proc = (HOOKPROC)(void *)GetProcAddress(ProcessInstance, "MouseHookCallback");
    hook = SetWindowsHookExA(WH_MOUSE, proc, ProcessInstance, 0);
    if (hook)
        HookRecordOwner();
    OwnHook = hook;
    HookShared.HookHandle = hook;
    return hook != 0 ? (int)HOOK_OK : 0;
}

int __cdecl RemoveMouseHook(void)
{
    if (!HookInstalled())
        return 0;
    if (!UnhookWindowsHookEx(OwnHook ? OwnHook : (HHOOK)HookShared.HookHandle)) {
        /* Unhooked from outside already: nothing is left to remove. */
        if (GetLastError() != ERROR_INVALID_HOOK_HANDLE)
            return 0;
    }
    OwnHook = NULL;
    HookShared.HookHandle = 0;
    HookShared.HookOwnerId = 0;
    return 1;
}

int __cdecl UnhookMouseHook(void)
{
    int w;
    if (HookShared.HookHandle == 0)
        return 0;
    for (w = 0; w < HOOK_WORKERS; w++)
        if (!HookSlotFree(&HookThisProcess, w))
            return 0;
    return RemoveMouseHook();
}

LONG WINAPI ClickMode(UINT op)
{
    return HookClickMode(&HookShared, op);
}
