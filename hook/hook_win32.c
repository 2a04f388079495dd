/* The system side of the portable hook code (hook_os.h) in Win32. */
#include <windows.h>
#include "hook_os.h"
#include "hook_core.h"
#include "hook_res.h"
#include "pivhook_win32.h"
#include "pivara/syscmd.h"
#include "pivara/registry_layout.h"

/* Thread identifiers of the workers, as CreateThread reports them. */
static DWORD WorkerThreadId[HOOK_WORKERS];
/* The settings key's path, formatted before every load. */
static char RegistryPath[PV_PATH_LEN];

int HookOsSwapped(void) { return GetSystemMetrics(SM_SWAPBUTTON) != 0; }
unsigned HookOsAsyncKey(int vk) { return (unsigned short)GetAsyncKeyState(vk); }
unsigned HookOsKeyState(int vk) { return (unsigned short)GetKeyState(vk); }
void HookOsMouseEvent(unsigned flags, uintptr_t tag) { mouse_event(flags, 0, 0, 0, tag); }
void HookOsKeyEvent(unsigned vk, unsigned flags) { keybd_event((BYTE)vk, 0, flags, 0); }
void HookOsSleep(unsigned ms) { Sleep(ms); }
unsigned HookOsDoubleClickTime(void) { return GetDoubleClickTime(); }
uint32_t HookOsTickCount(void) { return GetTickCount(); }

/* A worker holds a reference to the library while it runs, so that removing
 * the hook cannot unmap the code under it in this process.  It takes the
 * reference itself: the hook call that starts it waits for nothing. */
static DWORD WINAPI HookWorkerThread(LPVOID param)
{
    char path[MAX_PATH];
    HMODULE self = NULL;
    if (GetModuleFileNameA(ProcessInstance, path, sizeof path))
        self = LoadLibraryA(path);
    RunClickWorker(&HookThisProcess, (int)(INT_PTR)param, 1);
    if (self)
        FreeLibraryAndExitThread(self, 0);
    return 0;
}

int HookOsStartWorker(HookProcess *p, int w)
{
    HANDLE thread = CreateThread(NULL, 0, HookWorkerThread, (LPVOID)(INT_PTR)w, 0,
                                 &WorkerThreadId[w]);
    (void)p;
    if (thread == NULL)
        return 0;
    SetThreadPriority(thread, THREAD_PRIORITY_TIME_CRITICAL);
    CloseHandle(thread);
    return 1;
}

/* SHELL32 is loaded by the first command this process starts, not imported:
 * the library is mapped into every process that gets mouse input, and most
 * of them never start a command. */
typedef HINSTANCE (WINAPI *ShellExecuteFn)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);
static ShellExecuteFn ShellExecuteProc;

void HookOsShellExecute(const char *file, const char *params, const char *dir, int show)
{
    if (!ShellExecuteProc) {
        HMODULE shell = LoadLibraryA("SHELL32.DLL");
        if (shell)
            ShellExecuteProc = (ShellExecuteFn)(void *)GetProcAddress(shell, "ShellExecuteA");
    }
    if (ShellExecuteProc)
        ShellExecuteProc(NULL, NULL, file, params, dir, show);
}

void RequestPopupWindow(void)
{
    char cls[32];
    HWND wnd;
    if (!LoadStringA(ProcessInstance, IDS_HOOK_APP_CLASS, cls, sizeof cls))
        return;
    wnd = FindWindowA(cls, NULL);
    if (wnd)
        PostMessageA(wnd, WM_SYSCOMMAND, IDM_POPUP, 0);
}

void *HookOsRegOpen(void)
{
    HKEY key;
    wsprintfA(RegistryPath, PV_REG_KEY_FORMAT, PV_REG_MAKER, PV_REG_PRODUCT, PV_REG_PARAMETERS);
    if (RegOpenKeyExA(HKEY_CURRENT_USER, RegistryPath, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return 0;
    return key;
}

int HookOsRegRead(void *key, const char *name, void *buf, uint32_t *size)
{
    DWORD got = *size;
    if (RegQueryValueExA((HKEY)key, name, NULL, NULL, (BYTE *)buf, &got) != ERROR_SUCCESS)
        return 0;
    *size = got;
    return 1;
}

void HookOsRegClose(void *key)
{
    RegCloseKey((HKEY)key);
}
