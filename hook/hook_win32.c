/* The system side of the portable hook code (hook_os.h) in Win32. */
#include <windows.h>
#include "hook_os.h"
#include "hook_core.h"
#include "hook_res.h"
#include "pivhook_win32.h"
#include "pivara/syscmd.h"
#include "pivara/registry_layout.h"

/* Thread identifiers of the worker threads, as CreateThread reports them
 * (the last for a thread started with no job yet). */
static DWORD WorkerThreadId[HOOK_WORKERS + 1];
/* What the ready worker thread waits on (auto-reset); made by the first
 * thread of this process to hold the ready role, closed when the library is
 * unloaded. */
static HANDLE WorkerWake;
/* SwitchToThread where the system has it (not Windows 95 or NT 3.51),
 * looked up by the first pause that yields; until then 0. */
static BOOL (WINAPI *YieldProc)(void);
/* The most a Sleep has overslept in this process, in counter ticks. */
static LONG SleepSlack;
/* PauseTicks' answer once asked (the counter's frequency is fixed while the
 * system runs): 0 not yet asked, -1 no usable counter. */
static LONG PauseTickCache;

int HookOsSwapped(void) { return GetSystemMetrics(SM_SWAPBUTTON) != 0; }
unsigned HookOsAsyncKey(int vk) { return (unsigned short)GetAsyncKeyState(vk); }
unsigned HookOsKeyState(int vk) { return (unsigned short)GetKeyState(vk); }
void HookOsMouseEvent(unsigned flags, uintptr_t tag) { mouse_event(flags, 0, 0, 0, tag); }
void HookOsKeyEvent(unsigned vk, unsigned flags) { keybd_event((BYTE)vk, 0, flags, 0); }
unsigned HookOsDoubleClickTime(void) { return GetDoubleClickTime(); }
uint32_t HookOsTickCount(void) { return GetTickCount(); }

/* Counter ticks in a millisecond where the counter can time pauses: there
 * is one, and a second of it fits in 32 bits (the library has no 64-bit
 * division); else 0.  Asked once, as the hook call stamps its first event
 * with it; two threads asking at once store the same answer. */
static LONG PauseTicks(void)
{
    LARGE_INTEGER freq;
    if (PauseTickCache == 0)
        PauseTickCache = !QueryPerformanceFrequency(&freq) || freq.HighPart != 0 ||
                                 freq.LowPart < 1000 || freq.LowPart > 0x7FFFFFFF
                             ? -1 : (LONG)(freq.LowPart / 1000);
    return PauseTickCache > 0 ? PauseTickCache : 0;
}

uint64_t HookOsMark(void)
{
    LARGE_INTEGER now;
    if (PauseTicks() == 0 || !QueryPerformanceCounter(&now))
        return 0;
    return (uint64_t)now.QuadPart;
}

unsigned HookOsSince(uint64_t from)
{
    LARGE_INTEGER now;
    LONG tick = PauseTicks();
    LONGLONG gone;
    if (from == 0 || tick == 0 || !QueryPerformanceCounter(&now))
        return 0;
    gone = now.QuadPart - (LONGLONG)from;
    if (gone <= 0)
        return 0;
    if (gone >= (LONGLONG)tick * 1000)
        return 1000;
    return (unsigned)((DWORD)gone / (DWORD)tick);
}

static BOOL WINAPI YieldBySleep(void)
{
    Sleep(0);
    return TRUE;
}

/* Gives up the rest of the time slice.  Two threads may look the function
 * up at once: both store the same address. */
static void PauseYield(void)
{
    if (YieldProc == NULL) {
        HMODULE kernel = GetModuleHandleA("KERNEL32.DLL");
        FARPROC found = kernel ? GetProcAddress(kernel, "SwitchToThread") : NULL;
        YieldProc = found ? (BOOL (WINAPI *)(void))(void *)found : YieldBySleep;
    }
    YieldProc();
}

/* Sleep alone oversleeps by up to a timer tick (a quarter of the 1 ms pause
 * under Wine, up to 15 ms on Windows): sleep what is sure to end in time,
 * judged by the most a Sleep here has overslept, and yield for the rest.
 * Counts stay in 32 bits (the library has no 64-bit division): without a
 * counter, with one faster than that allows, or for a pause over a second,
 * this just sleeps. */
void HookOsPause(uint64_t from, unsigned ms)
{
    LARGE_INTEGER now;
    LONG tick = 0, left;
    if (from == 0 || ms == 0 || ms > 1000 || (tick = PauseTicks()) == 0 ||
        !QueryPerformanceCounter(&now)) {
        Sleep(ms);
        return;
    }
    for (;;) {
        LONGLONG gone = now.QuadPart - (LONGLONG)from;
        if (gone >= (LONGLONG)tick * (LONG)ms)
            return;
        left = tick * (LONG)ms - (LONG)gone;
        if (left > SleepSlack + tick) {
            LONGLONG start = now.QuadPart;
            DWORD n = (DWORD)(left - SleepSlack) / (DWORD)tick;
            LONG over;
            Sleep(n);
            QueryPerformanceCounter(&now);
            over = (LONG)(now.QuadPart - start) - tick * (LONG)n;
            if (over > SleepSlack)
                SleepSlack = over < 20 * tick ? over : 20 * tick;
        } else {
            PauseYield();
            QueryPerformanceCounter(&now);
        }
    }
}

int32_t HookOsExchange(volatile int32_t *word, int32_t value)
{
    return (int32_t)InterlockedExchange((volatile LONG *)word, value);
}

int HookOsPrepareWait(void)
{
    if (WorkerWake == NULL)
        WorkerWake = CreateEventA(NULL, FALSE, FALSE, NULL);
    return WorkerWake != NULL;
}

int HookOsWaitWorker(unsigned ms)
{
    return WorkerWake != NULL && WaitForSingleObject(WorkerWake, ms) == WAIT_OBJECT_0;
}

void HookOsWakeWorker(void)
{
    SetEvent(WorkerWake);
}

void HookCloseWorkerWake(void)
{
    if (WorkerWake)
        CloseHandle(WorkerWake);
    WorkerWake = NULL;
}

/* A thread of the library's holds a reference to it while it runs, so that
 * removing the hook cannot unmap the code under it in this process.  It takes
 * the reference itself: the hook call that starts it waits for nothing. */
static HMODULE HookHoldLibrary(void)
{
    char path[MAX_PATH];
    if (!GetModuleFileNameA(ProcessInstance, path, sizeof path))
        return NULL;
    return LoadLibraryA(path);
}

static DWORD WINAPI HookWorkerThread(LPVOID param)
{
    HMODULE self = HookHoldLibrary();
    HookWorkerMain(&HookThisProcess, (int)(INT_PTR)param);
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

/* A gesture's action, at normal priority: a program it starts inherits it. */
static DWORD WINAPI HookActionThread(LPVOID param)
{
    HMODULE self = HookHoldLibrary();
    DWORD job = (DWORD)(UINT_PTR)param;
    HookRunAction((int)(job >> 16), job & 0xFFFF);
    if (self)
        FreeLibraryAndExitThread(self, 0);
    return 0;
}

int HookOsStartAction(int gesture, uint32_t action)
{
    DWORD id;   /* Windows 95 creates no thread without somewhere to put its id */
    DWORD job = ((DWORD)gesture << 16) | (action & 0xFFFF);
    HANDLE thread = CreateThread(NULL, 0, HookActionThread, (LPVOID)(UINT_PTR)job, 0, &id);
    if (thread == NULL)
        return 0;
    CloseHandle(thread);
    return 1;
}

HWND HookMessageWindow;

/* The open popup menu is the top window of the system's menu class.  It is
 * ended only when it belongs to the thread the click went to: that thread is
 * in the menu's loop, which a message posted to the menu's owner reaches. */
void HookOsEndMenus(void)
{
    char cls[32];
    HWND menu, owner;
    DWORD thread;
    if (!LoadStringA(ProcessInstance, IDS_HOOK_MENU_CLASS, cls, sizeof cls))
        return;
    menu = FindWindowA(cls, NULL);
    if (menu == NULL || HookMessageWindow == NULL ||
        !(GetWindowLongA(menu, GWL_STYLE) & WS_VISIBLE))
        return;
    thread = GetWindowThreadProcessId(HookMessageWindow, NULL);
    if (thread == 0 || GetWindowThreadProcessId(menu, NULL) != thread)
        return;
    owner = (HWND)GetWindowLongPtrA(menu, GWLP_HWNDPARENT);
    PostMessageA(owner ? owner : menu, WM_CANCELMODE, 0, 0);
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

/* The key's path is formatted on the caller's stack: a command gesture may
 * open the key on two threads of one process at once. */
void *HookOsRegOpen(void)
{
    char path[PV_PATH_LEN];
    HKEY key;
    wsprintfA(path, PV_REG_KEY_FORMAT, PV_REG_MAKER, PV_REG_PRODUCT, PV_REG_PARAMETERS);
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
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
