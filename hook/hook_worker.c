/* Click workers: the timed double-click sequences, each on a thread of the
 * process whose hook call started it, one per kind and process at a time.
 *
 * Starting a thread costs more than the whole sequence on some systems, so a
 * process keeps one worker thread ready: started by the middle press ahead
 * of the click, and kept after each sequence until HOOK_LINGER_MS pass
 * without one.  The hook call hands it the job and wakes it; it never waits
 * for it.
 *
 * The hand-off uses nothing but exchange and plain stores (the oldest
 * systems and processors have no compare-exchange):
 * - ReadyWorker, the ready role: taken by exchanging READY_HELD in, by
 *   whoever gets READY_NONE back; given up by its holder with a plain store.
 * - ReadyOffer: the ready thread sets it before it waits.  A hook call takes
 *   it by exchanging READY_NONE in; getting READY_OFFERED back, it writes
 *   the job and wakes the thread.  After a wait in vain the thread takes it
 *   back the same way; getting READY_NONE, it knows a click has taken it
 *   and waits on for the job that click is handing over.
 * - ReadyJob: written by the hook call that took the offer, cleared by the
 *   thread when it takes the job.
 *
 * Nothing of this may stay stuck, whatever another process wrote into the
 * shared record meanwhile: a slot left busy with no worker behind it frees
 * itself (HookSlotFree), a ready thread whose offer was taken waits one more
 * wait for the job and then ends, a job word holding no job is dropped, and
 * a new hook owner in the record frees the process's slots.  The hand-off
 * words are left to the ready thread: taken from it, they would send every
 * click to a new thread while it waits on. */
#include "hook_core.h"
#include "hook_os.h"
#include "pivara/hook_defs.h"

/* Takes the ready role when no thread holds it; 1 when the caller has it. */
static int TakeReadyRole(HookProcess *p)
{
    return p->ReadyWorker == READY_NONE &&
           HookOsExchange(&p->ReadyWorker, READY_HELD) == READY_NONE;
}

/* A busy slot's value now: the tick count, never 0. */
static uintptr_t WorkerStamp(void)
{
    return (uintptr_t)HookOsTickCount() | HOOK_SLOT_BUSY;
}

int HookSlotFree(HookProcess *p, int w)
{
    uintptr_t v = p->WorkerSlot[w];
    if (v == 0)
        return 1;
    if ((uint32_t)WorkerStamp() - (uint32_t)v < HOOK_SLOT_STALE_MS)
        return 0;
    p->WorkerSlot[w] = 0;
    return 1;
}

void HookStartOverOnNewOwner(HookProcess *p)
{
    uint32_t owner = p->State->HookOwnerId;
    int w;
    if (owner == p->SeenOwner)
        return;
    p->SeenOwner = owner;
    for (w = 0; w < HOOK_WORKERS; w++)
        p->WorkerSlot[w] = 0;
}

void HookPrepareWorker(HookProcess *p)
{
    /* Seen to first, so that the thread made ready now belongs to the owner
     * the click that follows finds. */
    HookStartOverOnNewOwner(p);
    if (TakeReadyRole(p) && !HookOsStartWorker(p, HOOK_PARK))
        p->ReadyWorker = READY_NONE;
}

/* Each pause runs from the moment the event before it has been sent: the
 * system stamps an event while it is being sent, and the sending may stall,
 * so only this keeps every gap at least the click delay.  The delay is read
 * anew at each pause. */
static void WorkerEvent(uint64_t *mark, unsigned flags, uintptr_t tag)
{
    HookOsMouseEvent(flags, tag);
    *mark = HookOsMark();
}

/* An event of a worker on its own thread, which shows in its slot that it
 * still runs (a worker run inline keeps its slot 0). */
static void WorkerLiveEvent(HookProcess *p, int w, uint64_t *mark, unsigned flags, uintptr_t tag)
{
    WorkerEvent(mark, flags, tag);
    if (p->WorkerSlot[w] != 0)
        p->WorkerSlot[w] = WorkerStamp();
}

/* The events of worker w before its first pause, sent in the hook call
 * itself: the application gets the first of them without waiting for the
 * worker's thread, and the thread's first pause runs from them. */
static void WorkerOpen(HookProcess *p, int w)
{
    HookState *s = p->State;
    int swapped = w & 1;
    HookClickMode(s, CM_CLICK_DELAY);
    if ((w & ~1) == DoubleClickWorker) {
        s->DoubleClickStage = DBL_FIRST;
        WorkerEvent(&p->WorkerMark[w], swapped ? HOOK_ME_RIGHTDOWN : HOOK_ME_LEFTDOWN,
                    TAG_PRIMARY_DOWN);
        return;
    }
    /* The user's primary press already reached the application: end that
     * click, after the secondary's for the Left then Right chord.  The hook
     * that started the worker has set the stage (DBL_CHORD, or DBL_FIRST
     * when the user's press is too old to pair with). */
    p->WorkerCompletes[w] = s->DoubleClickStage == DBL_CHORD;
    if ((w & ~1) == ChordDoubleClickWorker) {
        s->SecondaryState = BTN_SWALLOW_TWO;
        HookOsMouseEvent(swapped ? HOOK_ME_LEFTUP : HOOK_ME_RIGHTUP, TAG_SECONDARY_UP);
    }
    s->PrimaryState = BTN_SWALLOW_ONE;
    WorkerEvent(&p->WorkerMark[w], swapped ? HOOK_ME_RIGHTUP : HOOK_ME_LEFTUP, TAG_PRIMARY_UP);
}

void StartClickWorker(HookProcess *p, int kind)
{
    int w = kind + (HookOsSwapped() ? 1 : 0);
    /* Busy before the thread runs it, so a worker that ends at once cannot
     * find its slot still empty and leave it marked for ever. */
    p->WorkerSlot[w] = WorkerStamp();
    WorkerOpen(p, w);
    if (p->ReadyOffer == READY_OFFERED &&
        HookOsExchange(&p->ReadyOffer, READY_NONE) == READY_OFFERED) {
        p->ReadyJob = READY_JOB + w;
        HookOsWakeWorker();
        return;
    }
    if (!HookOsStartWorker(p, w)) {
        p->WorkerSlot[w] = 0;
        RunClickWorker(p, w, 0);
    }
}

/* The ready thread offers itself and waits: the job it is handed, or -1
 * when a wait has passed with none and it has taken its offer back, or a
 * click took the offer and a whole wait more brought no job. */
static int WorkerWait(HookProcess *p)
{
    int taken = 0;
    /* A job no thread took (its click was too slow to hand it over) is
     * dropped: no offer is out, so none is on its way now. */
    p->ReadyJob = READY_NONE;
    HookOsExchange(&p->ReadyOffer, READY_OFFERED);
    for (;;) {
        int woken = HookOsWaitWorker(HOOK_LINGER_MS);
        int32_t job = p->ReadyJob;
        if (job != READY_NONE) {
            p->ReadyJob = READY_NONE;
            if (job >= READY_JOB && job < READY_JOB + HOOK_WORKERS)
                return job - READY_JOB;
        }
        /* A wake with no job is one left over from a job taken at the end
         * of a wait.  A wait in vain ends the thread, unless a click took
         * the offer first: then its job is on its way, and a wake with it,
         * for one more wait at the most. */
        if (woken)
            continue;
        if (taken || HookOsExchange(&p->ReadyOffer, READY_NONE) == READY_OFFERED)
            return -1;
        taken = 1;
    }
}

void HookWorkerMain(HookProcess *p, int w)
{
    /* A thread started ahead of a click holds the ready role already; one
     * started for a job takes it after the job, where no thread holds it. */
    if (w != HOOK_PARK) {
        if (w >= 0 && w < HOOK_WORKERS)
            RunClickWorker(p, w, 1);
        if (!TakeReadyRole(p))
            return;
    }
    if (HookOsPrepareWait())
        while ((w = WorkerWait(p)) >= 0)
            RunClickWorker(p, w, 1);
    p->ReadyWorker = READY_NONE;
}

/* Whether the press still to come can matter: not once the hook has seen
 * the double click arrive.  Where the application is slower than the pause
 * the press goes anyway, and the hook swallows it. */
static int WorkerPressDue(HookState *s)
{
    uint32_t stage = s->DoubleClickStage;
    if (stage != DBL_DONE && stage <= DBL_SURPLUS_UP)
        return 1;
    /* Done, or a stage no rule knows (another process wrote it): the job
     * ends here, after a whole click. */
    s->DoubleClickStage = DBL_IDLE;
    return 0;
}

/* The pause after a chord's added press that completes the user's click.
 * The release is spaced from the press only for an application that saw the
 * press: once the hook has swallowed it (it came single), the pause ends, so
 * that the double click comes as soon after the user's click as slow mode
 * allows.  The stage is looked at every WATCH_STEP_MS, in plain sleeps (the
 * exact pause yields rather than sleeps near its end, and would keep the
 * application from the press); the last step is the exact pause.  An
 * application slow to take the press gets the whole pause, and so does any
 * where the system has no counter to tell how much of it has gone. */
enum { WATCH_STEP_MS = 5 };

static int ChordPressSwallowed(HookState *s)
{
    return *(volatile uint32_t *)&s->DoubleClickStage == DBL_CHORD_UP;
}

static void WorkerWatchPause(HookState *s, uint64_t mark)
{
    unsigned ms = HookClickDelay(s), step;
    for (step = 0; mark != 0 && step < ms / WATCH_STEP_MS; step++) {
        if (ChordPressSwallowed(s))
            return;
        if (HookOsSince(mark) + WATCH_STEP_MS >= ms)
            break;
        HookOsPause(0, WATCH_STEP_MS);
    }
    if (!ChordPressSwallowed(s))
        HookOsPause(mark, ms);
}

/* One more click of the primary button after a pause of first ms; chord
 * sets the primary's state before each event, as the user's releases may
 * reset it; watch cuts the pause after the press short where the hook
 * swallows that press (WorkerWatchPause). */
static void WorkerClick(HookProcess *p, int w, uint64_t *mark, unsigned down, unsigned up,
                        int chord, unsigned first, int watch)
{
    HookState *s = p->State;
    HookOsPause(*mark, first);
    if (chord)
        s->PrimaryState = BTN_SWALLOW_ONE;
    WorkerLiveEvent(p, w, mark, down, TAG_PRIMARY_DOWN);
    if (watch)
        WorkerWatchPause(s, *mark);
    else
        HookOsPause(*mark, HookClickDelay(s));
    if (chord)
        s->PrimaryState = BTN_SWALLOW_ONE;
    WorkerLiveEvent(p, w, mark, up, TAG_PRIMARY_UP);
}

/* The rest of worker w after the events WorkerOpen sent.  The system may
 * pair a synthesised press with a press the hook swallowed, or not pair it
 * where it should: so each sequence holds one press more than a double click
 * needs where the system's pairing decides, and the hook (hook_double.c)
 * passes what the application needs of them. */
void RunClickWorker(HookProcess *p, int w, int threaded)
{
    HookState *s = p->State;
    int swapped = w & 1;
    unsigned down = swapped ? HOOK_ME_RIGHTDOWN : HOOK_ME_LEFTDOWN;
    unsigned up = swapped ? HOOK_ME_RIGHTUP : HOOK_ME_LEFTUP;
    uint64_t mark = p->WorkerMark[w];

    if ((w & ~1) == DoubleClickWorker) {
        /* Press (sent), release, press, release; the second press is
         * surplus when the first arrived as a double click already. */
        HookOsPause(mark, HookClickDelay(s));
        WorkerLiveEvent(p, w, &mark, up, TAG_PRIMARY_UP);
        if (WorkerPressDue(s))
            WorkerClick(p, w, &mark, down, up, 0, HookClickDelay(s), 0);
    } else {
        /* The click the user's press started is ended (sent); add one that
         * should arrive as its double click, and a second for a system that
         * did not pair the first.  Where the added press completes the
         * user's click, its release and the second press follow at once
         * when the hook swallowed it: the second is needed only then, the
         * application saw neither, and its last event is a pause back
         * already.  An application that times double clicks itself
         * (RichEdit) counts from the user's press, which more pauses could
         * take past the double-click time in slow mode. */
        int completes = p->WorkerCompletes[w];
        WorkerClick(p, w, &mark, down, up, 1, HookClickDelay(s), completes);
        if (WorkerPressDue(s))
            WorkerClick(p, w, &mark, down, up, 1, completes ? 1 : HookClickDelay(s), 0);
    }
    if (threaded)
        p->WorkerSlot[w] = 0;
}
