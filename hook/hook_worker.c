/* Click workers: the timed double-click sequences, each on a thread of the
 * process whose hook call started it, one per kind and process at a time. */
#include "hook_core.h"
#include "hook_os.h"
#include "pivara/hook_defs.h"

void StartClickWorker(HookProcess *p, int kind)
{
    int w = kind + (HookOsSwapped() ? 1 : 0);
    /* Busy before the thread exists, so a worker that ends at once cannot
     * find its slot still empty and leave it marked for ever. */
    p->WorkerSlot[w] = HOOK_SLOT_BUSY;
    if (!HookOsStartWorker(p, w)) {
        p->WorkerSlot[w] = 0;
        RunClickWorker(p, w, 0);
    }
}

static void WorkerPause(HookState *s)
{
    HookOsSleep(s->ClickDelay);
}

void RunClickWorker(HookProcess *p, int w, int threaded)
{
    HookState *s = p->State;
    int swapped = w == SwappedDoubleClickWorker || w == SwappedChordDoubleClickWorker;
    unsigned down = swapped ? HOOK_ME_RIGHTDOWN : HOOK_ME_LEFTDOWN;
    unsigned up = swapped ? HOOK_ME_RIGHTUP : HOOK_ME_LEFTUP;
    unsigned secondary_up = swapped ? HOOK_ME_LEFTUP : HOOK_ME_RIGHTUP;

    HookClickMode(s, CM_CLICK_DELAY);
    if (w == DoubleClickWorker || w == SwappedDoubleClickWorker) {
        HookOsMouseEvent(down, TAG_PRIMARY_DOWN);
        WorkerPause(s);
        HookOsMouseEvent(up, TAG_PRIMARY_UP);
        WorkerPause(s);
        HookOsMouseEvent(down, TAG_PRIMARY_DOWN);
        WorkerPause(s);
        HookOsMouseEvent(up, TAG_PRIMARY_UP);
    } else {
        /* The user's primary press already reached the application: end that
         * click, then add one more. */
        s->SecondaryState = BTN_SWALLOW_TWO;
        HookOsMouseEvent(secondary_up, TAG_SECONDARY_UP);
        s->PrimaryState = BTN_SWALLOW_ONE;
        HookOsMouseEvent(up, TAG_PRIMARY_UP);
        WorkerPause(s);
        s->PrimaryState = BTN_SWALLOW_ONE;
        HookOsMouseEvent(down, TAG_PRIMARY_DOWN);
        WorkerPause(s);
        s->PrimaryState = BTN_SWALLOW_ONE;
        HookOsMouseEvent(up, TAG_PRIMARY_UP);
    }
    if (threaded)
        p->WorkerSlot[w] = 0;
}
