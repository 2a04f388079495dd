/* The system as the hook benchmark sees it: every call as cheap as it can
 * be, synthesised mouse events kept for the benchmark to deliver back, click
 * workers recorded to be run between messages (their own thread's work is
 * not part of a hook decision). */
#include "hook_bench.h"

BenchOs Bench;

int HookOsSwapped(void) { return 0; }
unsigned HookOsAsyncKey(int vk) { return Bench.keys[vk & 0xFF]; }
unsigned HookOsKeyState(int vk) { return Bench.keys[vk & 0xFF]; }

void HookOsMouseEvent(unsigned flags, uintptr_t tag)
{
    if (Bench.npending < BENCH_PENDING) {
        Bench.pending[Bench.npending].flags = flags;
        Bench.pending[Bench.npending].tag = tag;
        Bench.npending++;
    }
}

void HookOsKeyEvent(unsigned vk, unsigned flags) { Bench.keys[vk & 0xFF] = flags ? 0 : 0x8000; Bench.actions++; }
uint64_t HookOsMark(void) { return 0; }
void HookOsPause(uint64_t from, unsigned ms) { (void)from; (void)ms; }
unsigned HookOsSince(uint64_t from) { (void)from; return 0; }
unsigned HookOsDoubleClickTime(void) { return 500; }
uint32_t HookOsTickCount(void) { return 0; }

int HookOsStartWorker(HookProcess *p, int w)
{
    (void)p;
    if (w == HOOK_PARK)
        return 1;
    Bench.worker = w + 1;
    Bench.actions++;
    return 1;
}

int32_t HookOsExchange(volatile int32_t *word, int32_t value)
{
    int32_t was = *word;
    *word = value;
    return was;
}

int HookOsPrepareWait(void) { return 1; }
int HookOsWaitWorker(unsigned ms) { (void)ms; return 0; }
void HookOsWakeWorker(void) {}

void HookOsShellExecute(const char *file, const char *params, const char *dir, int show)
{
    (void)file; (void)params; (void)dir; (void)show;
    Bench.actions++;
}

void RequestPopupWindow(void) { Bench.actions++; }
void HookOsEndMenus(void) {}
/* An action's thread is not counted: the action runs where it is measured. */
int HookOsStartAction(int gesture, uint32_t action)
{
    HookRunAction(gesture, action);
    return 1;
}
void *HookOsRegOpen(void) { return 0; }
int HookOsRegRead(void *key, const char *name, void *buf, uint32_t *size)
{
    (void)key; (void)name; (void)buf; (void)size;
    return 0;
}
void HookOsRegClose(void *key) { (void)key; }
