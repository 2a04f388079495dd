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

/* Whether the press still to come can matter: not once the hook has seen
 * the double click arrive.  Where the application is slower than the pause
 * the press goes anyway, and the hook swallows it. */
static int WorkerPressDue(HookState *s)
{
    if (s->DoubleClickStage != DBL_DONE)
        return 1;
    s->DoubleClickStage = DBL_IDLE;
    return 0;
}

/* One more click of the primary button after a pause; chord sets the
 * primary's state before each event, as the user's releases may reset it. */
static void WorkerClick(HookState *s, unsigned down, unsigned up, int chord)
{
    WorkerPause(s);
    if (chord)
        s->PrimaryState = BTN_SWALLOW_ONE;
    HookOsMouseEvent(down, TAG_PRIMARY_DOWN);
    WorkerPause(s);
    if (chord)
        s->PrimaryState = BTN_SWALLOW_ONE;
    HookOsMouseEvent(up, TAG_PRIMARY_UP);
}

/* The system may pair a synthesised press with a press the hook swallowed,
 * or not pair it where it should: so each sequence holds one press more
 * than a double click needs where the system's pairing decides, and the hook
 * (hook_double.c) passes what the application needs of them. */
void RunClickWorker(HookProcess *p, int w, int threaded)
{
    HookState *s = p->State;
    int swapped = w & 1;
    int kind = w & ~1;
    unsigned down = swapped ? HOOK_ME_RIGHTDOWN : HOOK_ME_LEFTDOWN;
    unsigned up = swapped ? HOOK_ME_RIGHTUP : HOOK_ME_LEFTUP;
    unsigned secondary_up = swapped ? HOOK_ME_LEFTUP : HOOK_ME_RIGHTUP;

    HookClickMode(s, CM_CLICK_DELAY);
    if (kind == DoubleClickWorker) {
        /* Press, release, press, release; the second press is surplus when
         * the first arrived as a double click already. */
        s->DoubleClickStage = DBL_FIRST;
        HookOsMouseEvent(down, TAG_PRIMARY_DOWN);
        WorkerPause(s);
        HookOsMouseEvent(up, TAG_PRIMARY_UP);
        if (WorkerPressDue(s))
            WorkerClick(s, down, up, 0);
    } else {
        /* The user's primary press already reached the application: end that
         * click (after the secondary's, for the Left then Right chord), then
         * add one that should arrive as its double click, and a second for a
         * system that did not pair the first.  The hook that started the
         * worker has set the stage (DBL_CHORD, or DBL_FIRST when the user's
         * press is too old to pair with). */
        if (kind == ChordDoubleClickWorker) {
            s->SecondaryState = BTN_SWALLOW_TWO;
            HookOsMouseEvent(secondary_up, TAG_SECONDARY_UP);
        }
        s->PrimaryState = BTN_SWALLOW_ONE;
        HookOsMouseEvent(up, TAG_PRIMARY_UP);
        WorkerClick(s, down, up, 1);
        if (WorkerPressDue(s))
            WorkerClick(s, down, up, 1);
    }
    if (threaded)
        p->WorkerSlot[w] = 0;
}
