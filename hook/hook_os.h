/* What the portable hook code needs from the system.  The DLL implements
 * these with Win32 (hook_win32.c); native tests and benchmarks supply fakes.
 * Only numbers and plain texts cross: no windows.h here. */
#ifndef PIVHOOK_HOOK_OS_H
#define PIVHOOK_HOOK_OS_H

#include <stdint.h>
#include "hook_state.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Mouse messages the state machine tells apart. */
enum {
    HOOK_WM_NCLBUTTONDOWN = 0x00A1, HOOK_WM_NCLBUTTONUP = 0x00A2,
    HOOK_WM_NCLBUTTONDBLCLK = 0x00A3,
    HOOK_WM_NCRBUTTONDOWN = 0x00A4, HOOK_WM_NCRBUTTONUP = 0x00A5,
    HOOK_WM_NCMBUTTONDOWN = 0x00A7, HOOK_WM_NCMBUTTONUP = 0x00A8,
    HOOK_WM_MOUSEMOVE = 0x0200,
    HOOK_WM_LBUTTONDOWN = 0x0201, HOOK_WM_LBUTTONUP = 0x0202,
    HOOK_WM_LBUTTONDBLCLK = 0x0203,
    HOOK_WM_RBUTTONDOWN = 0x0204, HOOK_WM_RBUTTONUP = 0x0205,
    HOOK_WM_RBUTTONDBLCLK = 0x0206,
    HOOK_WM_MBUTTONDOWN = 0x0207, HOOK_WM_MBUTTONUP = 0x0208
};

/* Hook codes. */
enum { HOOK_HC_ACTION = 0, HOOK_HC_NOREMOVE = 3 };

/* mouse_event flags (physical buttons). */
enum {
    HOOK_ME_LEFTDOWN = 0x0002, HOOK_ME_LEFTUP = 0x0004,
    HOOK_ME_RIGHTDOWN = 0x0008, HOOK_ME_RIGHTUP = 0x0010
};

/* Virtual keys and keybd_event flags. */
enum {
    HOOK_VK_LBUTTON = 0x01, HOOK_VK_RBUTTON = 0x02,
    HOOK_VK_CONTROL = 0x11, HOOK_VK_ESCAPE = 0x1B,
    HOOK_KEY_UP = 0x0002
};

/* Non-zero when the system swaps the mouse buttons. */
int HookOsSwapped(void);
/* GetAsyncKeyState / GetKeyState, the whole 16-bit result. */
unsigned HookOsAsyncKey(int vk);
unsigned HookOsKeyState(int vk);
/* mouse_event(flags, 0, 0, 0, tag). */
void HookOsMouseEvent(unsigned flags, uintptr_t tag);
/* keybd_event(vk, 0, flags, 0). */
void HookOsKeyEvent(unsigned vk, unsigned flags);
/* A stamp of the time now, for HookOsPause; 0 where the system has no
 * counter that pauses can run from. */
uint64_t HookOsMark(void);
/* A click worker's pause: until at least ms after the stamp from, and as
 * little more as the system allows; with no stamp (0), a plain sleep. */
void HookOsPause(uint64_t from, unsigned ms);
/* Milliseconds since the stamp from, at most 1000; 0 for no stamp. */
unsigned HookOsSince(uint64_t from);
/* The system double-click time in ms. */
unsigned HookOsDoubleClickTime(void);
/* Milliseconds since the system started (GetTickCount); wraps. */
uint32_t HookOsTickCount(void);
/* Start a thread of process p at time-critical priority that runs
 * HookWorkerMain(p, w): worker w, or with HOOK_PARK only waiting for one.
 * For a worker the caller has already marked the slot busy.  Returns 0 when
 * no thread could be created. */
int HookOsStartWorker(HookProcess *p, int w);
/* InterlockedExchange: stores value in *word and returns what it held, in
 * one step no other thread can come between. */
int32_t HookOsExchange(volatile int32_t *word, int32_t value);
/* Makes what the ready thread waits on, where there is nothing yet; called
 * only by the thread that holds the ready role, before it first offers
 * itself.  Returns 0 when it cannot be made: that thread cannot wait. */
int HookOsPrepareWait(void);
/* The ready thread's wait for a job: 1 when woken, 0 after ms without. */
int HookOsWaitWorker(unsigned ms);
/* Wakes the ready thread (one wake is kept until it waits). */
void HookOsWakeWorker(void);
/* Ends a menu the program under the pointer has open, as a click beside it
 * would: a gesture's click never reaches the menu, and the program the
 * action starts takes the keyboard from it. */
void HookOsEndMenus(void);
/* Start a thread of this process that runs HookRunAction(gesture, action),
 * not inside the hook call that starts it.  Returns 0 when no thread could be
 * created. */
int HookOsStartAction(int gesture, uint32_t action);
/* ShellExecuteA(NULL, NULL, file, params, dir, show); dir may be 0. */
void HookOsShellExecute(const char *file, const char *params, const char *dir, int show);
/* Post IDM_POPUP to the main program's window, when there is one. */
void RequestPopupWindow(void);

/* The settings key, opened for reading; 0 when it cannot be opened. */
void *HookOsRegOpen(void);
/* Reads a value into buf, whatever its type; *size is the buffer size on entry
 * and the number of bytes stored on return.  Returns 0 when the value is
 * missing or larger than the buffer. */
int HookOsRegRead(void *key, const char *name, void *buf, uint32_t *size);
void HookOsRegClose(void *key);

#ifdef __cplusplus
}
#endif

#endif
