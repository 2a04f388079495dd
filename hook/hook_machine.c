/* The mouse state machine: for each mouse message, pass or swallow, and start
 * the action of a gesture it completes.  All state is in the shared record. */
#include "hook_core.h"
#include "hook_os.h"
#include "pivara/hook_defs.h"

enum {
    MSG_OTHER, MSG_PRIMARY_DOWN, MSG_PRIMARY_UP, MSG_SECONDARY_DOWN,
    MSG_SECONDARY_UP, MSG_MIDDLE_DOWN, MSG_MIDDLE_UP
};

/* The rarer paths stay out of line, so that the common one needs no frame. */
#if defined(__GNUC__)
#define HOOK_NOINLINE __attribute__((noinline))
#define HOOK_INLINE inline __attribute__((always_inline))
#else
#define HOOK_NOINLINE
#define HOOK_INLINE inline
#endif

/* A client or non-client message of the three buttons (presses, releases
 * and double clicks): the ones the chord stage looks at. */
static int HookIsButtonMessage(unsigned msg)
{
    return msg - HOOK_WM_LBUTTONDOWN <= 7u || msg - HOOK_WM_NCLBUTTONDOWN <= 7u;
}

static int HookClassify(unsigned msg)
{
    switch (msg) {
    case HOOK_WM_LBUTTONDOWN: case HOOK_WM_NCLBUTTONDOWN: return MSG_PRIMARY_DOWN;
    case HOOK_WM_LBUTTONUP: case HOOK_WM_NCLBUTTONUP: return MSG_PRIMARY_UP;
    case HOOK_WM_RBUTTONDOWN: case HOOK_WM_NCRBUTTONDOWN: return MSG_SECONDARY_DOWN;
    case HOOK_WM_RBUTTONUP: case HOOK_WM_NCRBUTTONUP: return MSG_SECONDARY_UP;
    case HOOK_WM_MBUTTONDOWN: case HOOK_WM_NCMBUTTONDOWN: return MSG_MIDDLE_DOWN;
    case HOOK_WM_MBUTTONUP: case HOOK_WM_NCMBUTTONUP: return MSG_MIDDLE_UP;
    default: return MSG_OTHER;
    }
}

static int HookIsAction(uint32_t a)
{
    return a == ACT_RUN_COMMAND || a == ACT_CUT || a == ACT_PASTE ||
           a == ACT_COPY || a == ACT_UNDO || a == ACT_TASK_LIST;
}

/* One double click of the primary button at a time in a process; asked
 * only where a gesture would start one. */
static int HookSlotsFree(HookProcess *p)
{
    HookStartOverOnNewOwner(p);
    return HookSlotFree(p, DoubleClickWorker) && HookSlotFree(p, SwappedDoubleClickWorker) &&
           HookSlotFree(p, CompleteDoubleClickWorker) &&
           HookSlotFree(p, SwappedCompleteDoubleClickWorker);
}

static int HookChordSlotsFree(HookProcess *p)
{
    HookStartOverOnNewOwner(p);
    return HookSlotFree(p, ChordDoubleClickWorker) &&
           HookSlotFree(p, SwappedChordDoubleClickWorker);
}

/* A release of one button: the release table, or swallowed under a drag lock. */
static int HookRelease(HookState *s, uint32_t *state, uintptr_t tag, uintptr_t own)
{
    uint32_t was = *state;
    if (s->DragLockPrimary != LOCK_OFF || s->DragLockSecondary != LOCK_OFF)
        return HOOK_SWALLOW;
    /* A chord's ActionCode, or the last of two releases to swallow. */
    if (was >= ACT_RUN_COMMAND || was == BTN_SWALLOW_ANY) {
        *state = BTN_IDLE;
        return HOOK_SWALLOW;
    }
    if (was >= BTN_SWALLOW_TWO) {
        /* The hook's own release and the user's, in either order: an
         * application slow to take the press that set this finds the
         * user's queued first, and the own one must not pass after it. */
        *state = was == BTN_SWALLOW_TWO && tag != own ? BTN_SWALLOW_ANY : was - 1;
        return HOOK_SWALLOW;
    }
    if (tag == own)
        return HOOK_PASS;
    *state = BTN_IDLE;
    return was == BTN_SWALLOW_ONE ? HOOK_SWALLOW : HOOK_PASS;
}

static int HookPrimaryDown(HookProcess *p, uintptr_t tag)
{
    HookState *s = p->State;
    if (s->DragLockSecondary != LOCK_OFF) {
        s->DragLockSecondary = LOCK_OFF;
        s->SecondaryState = BTN_IDLE;
        ReleaseSecondary();
        return HOOK_SWALLOW;
    }
    if (tag == TAG_PRIMARY_DOWN)
        return HOOK_PASS;
    if (s->DragLockPrimary != LOCK_OFF) {
        s->PrimaryState = BTN_IDLE;
        s->DragLockPrimary = LOCK_OFF;
        ReleasePrimary();
        return HOOK_SWALLOW;
    }
    if (s->MiddlePressed == 1) {
        uint32_t a = s->Chord2Mode;
        if (HookIsAction(a)) {
            s->MiddlePressed = 0;
            s->PrimaryState = a;
            HookStartAction(GESTURE_CHORD_ML, a);
            return HOOK_SWALLOW;
        }
        if (a == ACT_DOUBLE_CLICK && HookSlotsFree(p)) {
            /* The press itself starts the double click: where the system
             * counts a swallowed press it would pair the first synthesised
             * one with it, and the application would get a double click
             * with no press before it to place it. */
            s->MiddlePressed = 0;
            s->PrimaryState = BTN_SWALLOW_ONE;
            s->DoubleClickStage = DBL_CHORD;
            StartClickWorker(p, CompleteDoubleClickWorker);
            return HOOK_PASS;
        }
    }
    s->PrimaryState = BTN_HELD;
    s->PrimaryPressTime = HookOsTickCount();
    return HOOK_PASS;
}

static int HookSecondaryDown(HookProcess *p, uintptr_t tag)
{
    HookState *s = p->State;
    if (s->DragLockPrimary != LOCK_OFF) {
        s->DragLockPrimary = LOCK_OFF;
        s->PrimaryState = BTN_IDLE;
        ReleasePrimary();
        return HOOK_SWALLOW;
    }
    if (tag == TAG_SECONDARY_DOWN)
        return HOOK_PASS;
    if (s->DragLockSecondary != LOCK_OFF) {
        s->SecondaryState = BTN_IDLE;
        s->DragLockSecondary = LOCK_OFF;
        ReleaseSecondary();
        return HOOK_SWALLOW;
    }
    if (s->MiddlePressed == 1) {
        uint32_t a = s->Chord4Mode;
        if (HookIsAction(a)) {
            s->MiddlePressed = 0;
            s->SecondaryState = a;
            HookStartAction(GESTURE_CHORD_MR, a);
            return HOOK_SWALLOW;
        }
        if (a == ACT_DOUBLE_CLICK && HookSlotsFree(p)) {
            s->MiddlePressed = 0;
            s->SecondaryState = BTN_SWALLOW_TWO;
            ReleaseSecondary();
            StartClickWorker(p, DoubleClickWorker);
            return HOOK_SWALLOW;
        }
    }
    s->SecondaryState = BTN_HELD;
    if (s->PrimaryState == BTN_HELD) {
        switch (s->Chord1Mode) {
        case ACT_RUN_COMMAND:
            s->SecondaryState = BTN_SWALLOW_TWO;
            s->PrimaryState = BTN_SWALLOW_ONE;
            ReleasePrimary();
            ReleaseSecondary();
            HookStartAction(GESTURE_CHORD_LR, ACT_RUN_COMMAND);
            return HOOK_SWALLOW;
        case ACT_DOUBLE_CLICK:
            if (!HookChordSlotsFree(p))
                return HOOK_PASS;
            /* A press older than the double-click time cannot pair with the
             * one the worker adds: it then makes a whole double click. */
            s->DoubleClickStage =
                HookOsTickCount() - s->PrimaryPressTime < HookOsDoubleClickTime()
                    ? DBL_CHORD : DBL_FIRST;
            /* The worker sets both button states itself. */
            StartClickWorker(p, ChordDoubleClickWorker);
            return HOOK_SWALLOW;
        case ACT_TASK_LIST:
            s->SecondaryState = ACT_TASK_LIST;
            s->PrimaryState = BTN_SWALLOW_ONE;
            ReleasePrimary();
            HookStartAction(GESTURE_CHORD_LR, ACT_TASK_LIST);
            return HOOK_SWALLOW;
        default:
            return HOOK_PASS;
        }
    }
    return HOOK_PASS;
}

static HOOK_NOINLINE int HookMiddleDown(HookProcess *p);
static HOOK_NOINLINE int HookMiddleUp(HookProcess *p);

/* A drag-lock word holding no state of the machine's (another process wrote
 * it) is off: no lock ever started, so no key is held for it. */
static void HookSaneLocks(HookState *s)
{
    if ((uint32_t)s->DragLockPrimary > LOCK_RELEASED)
        s->DragLockPrimary = LOCK_OFF;
    if ((uint32_t)s->DragLockSecondary > LOCK_RELEASED)
        s->DragLockSecondary = LOCK_OFF;
}

/* The middle stage: only the middle button's messages are looked at. */
static int HookMiddleStage(HookProcess *p, unsigned msg)
{
    if (msg == HOOK_WM_MBUTTONDOWN || msg == HOOK_WM_NCMBUTTONDOWN)
        return HookMiddleDown(p);
    if (msg == HOOK_WM_MBUTTONUP || msg == HOOK_WM_NCMBUTTONUP)
        return HookMiddleUp(p);
    return HOOK_PASS;
}

/* Escape read pressed with a drag lock on: the lock ends and the message is
 * swallowed, whatever it is. */
static HOOK_NOINLINE int HookEscape(HookState *s)
{
    if (s->DragLockPrimary != LOCK_OFF) {
        s->PrimaryState = BTN_IDLE;
        s->MiddlePressed = 0;
        s->DragLockPrimary = LOCK_OFF;
        DropKey(HOOK_PRIMARY);
    } else {
        s->SecondaryState = BTN_IDLE;
        s->MiddlePressed = 0;
        s->DragLockSecondary = LOCK_OFF;
        DropKey(HOOK_SECONDARY);
    }
    return HOOK_SWALLOW;
}

/* Drag-lock upkeep for a message that is no primary or secondary press or
 * release, then the middle stage. */
static HOOK_NOINLINE int HookUpkeep(HookProcess *p, unsigned msg)
{
    HookState *s = p->State;
    if (s->DragLockPrimary != LOCK_OFF && HookOsAsyncKey(HookButtonKey(HOOK_PRIMARY)) == 0) {
        s->DragLockPrimary = LOCK_RELEASED;
        ForceKeyDown(HOOK_PRIMARY);
        return HOOK_SWALLOW;
    }
    if (s->DragLockSecondary != LOCK_OFF && HookOsAsyncKey(HookButtonKey(HOOK_SECONDARY)) == 0) {
        s->DragLockSecondary = LOCK_RELEASED;
        ForceKeyDown(HOOK_SECONDARY);
        return HOOK_SWALLOW;
    }
    return HookMiddleStage(p, msg);
}

/* A button message while chords are active (Escape already seen to). */
static HOOK_NOINLINE int HookButton(HookProcess *p, unsigned msg, uintptr_t tag)
{
    HookState *s = p->State;
    switch (HookClassify(msg)) {
    case MSG_PRIMARY_DOWN: return HookPrimaryDown(p, tag);
    case MSG_SECONDARY_DOWN: return HookSecondaryDown(p, tag);
    case MSG_PRIMARY_UP: return HookRelease(s, &s->PrimaryState, tag, TAG_PRIMARY_UP);
    case MSG_SECONDARY_UP: return HookRelease(s, &s->SecondaryState, tag, TAG_SECONDARY_UP);
    default: break;
    }
    if ((s->DragLockPrimary | s->DragLockSecondary) != LOCK_OFF)
        return HookUpkeep(p, msg);
    return HookMiddleStage(p, msg);
}

/* With a drag lock on: Escape first, then the buttons or the upkeep. */
static HOOK_NOINLINE int HookLocked(HookProcess *p, unsigned msg, uintptr_t tag, unsigned escape)
{
    if (escape != 0)
        return HookEscape(p->State);
    if (HookIsButtonMessage(msg))
        return HookButton(p, msg, tag);
    return HookUpkeep(p, msg);
}

/* The chord stage, for a button message or any message with a drag lock on.
 * Escape is read for every chord-stage message, lock or not: the read also
 * takes up a press made since the last one, so an Escape hit before a lock
 * started cannot end it. */
static HOOK_NOINLINE int HookChordStage(HookProcess *p, unsigned msg, uintptr_t tag)
{
    HookState *s = p->State;
    unsigned escape = HookOsAsyncKey(HOOK_VK_ESCAPE);
    HookSaneLocks(s);
    if ((s->DragLockPrimary | s->DragLockSecondary) != LOCK_OFF)
        return HookLocked(p, msg, tag, escape);
    return HookButton(p, msg, tag);
}

/* The chord stage's common case, a move with no lock on: read Escape, pass. */
static HOOK_NOINLINE int HookChordPass(void)
{
    HookOsAsyncKey(HOOK_VK_ESCAPE);
    return HOOK_PASS;
}

static HOOK_NOINLINE int HookMiddleDown(HookProcess *p)
{
    HookState *s = p->State;
    HookSaneLocks(s);
    if (s->DragLockPrimary != LOCK_OFF) {
        s->PrimaryState = BTN_IDLE;
        s->MiddlePressed = 0;
        s->DragLockPrimary = LOCK_OFF;
        ReleasePrimary();
        return HOOK_SWALLOW;
    }
    if (s->DragLockSecondary != LOCK_OFF) {
        s->SecondaryState = BTN_IDLE;
        s->MiddlePressed = 0;
        s->DragLockSecondary = LOCK_OFF;
        ReleaseSecondary();
        return HOOK_SWALLOW;
    }
    if (s->PrimaryState == BTN_HELD && s->Drag2Mode == 1) {
        s->DragLockPrimary = LOCK_HELD;
        HoldKey(HOOK_PRIMARY);
        return HOOK_SWALLOW;
    }
    if (s->SecondaryState == BTN_HELD && s->Drag4Mode == 1) {
        s->DragLockSecondary = LOCK_HELD;
        HoldKey(HOOK_SECONDARY);
        return HOOK_SWALLOW;
    }
    s->MiddlePressed = 1;
    /* The release, or the press of a chord, may start a worker: its thread
     * gets going now rather than after the click. */
    if (s->Button3Mode == ACT_DOUBLE_CLICK || s->Chord2Mode == ACT_DOUBLE_CLICK ||
        s->Chord4Mode == ACT_DOUBLE_CLICK)
        HookPrepareWorker(p);
    return s->Button3Mode == ACT_NONE ? HOOK_PASS : HOOK_SWALLOW;
}

static HOOK_NOINLINE int HookMiddleUp(HookProcess *p)
{
    HookState *s = p->State;
    HookSaneLocks(s);
    if (s->DragLockPrimary != LOCK_OFF || s->DragLockSecondary != LOCK_OFF) {
        s->MiddlePressed = 0;
        return HOOK_SWALLOW;
    }
    if (s->MiddlePressed == 1) {
        uint32_t a = s->Button3Mode;
        if (HookIsAction(a)) {
            s->MiddlePressed = 0;
            HookStartAction(GESTURE_MIDDLE, a);
            return HOOK_SWALLOW;
        }
        if (a == ACT_DOUBLE_CLICK && HookSlotsFree(p)) {
            s->MiddlePressed = 0;
            StartClickWorker(p, DoubleClickWorker);
            return HOOK_SWALLOW;
        }
    }
    s->MiddlePressed = 0;
    return s->Button3Mode == ACT_NONE ? HOOK_PASS : HOOK_SWALLOW;
}

/* The decision once the synthesised double click's rules have passed the
 * message on. */
static HOOK_INLINE int HookDecideOrdinary(HookProcess *p, unsigned msg, uintptr_t tag)
{
    const HookState *s = p->State;
    if ((s->Chord1Mode | s->Chord2Mode | s->Chord4Mode) != 0 ||
        s->Drag2Mode == 1 || s->Drag4Mode == 1) {
        if ((s->DragLockPrimary | s->DragLockSecondary) == LOCK_OFF &&
            !HookIsButtonMessage(msg))
            return HookChordPass();
        return HookChordStage(p, msg, tag);
    }
    /* Chords inactive: only the middle button's messages are looked at. */
    if (msg - HOOK_WM_MBUTTONDOWN <= 1u || msg - HOOK_WM_NCMBUTTONDOWN <= 1u)
        return HookMiddleStage(p, msg);
    return HOOK_PASS;
}

/* A button message while a synthesised double click is under way; out of
 * line, so that the common path keeps no frame. */
static HOOK_NOINLINE int HookDecideDouble(HookProcess *p, unsigned msg, uintptr_t tag)
{
    int r = HookDoubleClickMessage(p->State, msg, tag);
    if (r != HOOK_UNDECIDED)
        return r;
    return HookDecideOrdinary(p, msg, tag);
}

/* Kept lean: it runs for every mouse message of the desktop, and most pass
 * untouched. */
int HookDecide(HookProcess *p, int code, unsigned msg, uintptr_t tag)
{
    const HookState *s = p->State;
    if (code != HOOK_HC_ACTION || s->DisabledFlag == 1)
        return HOOK_PASS;
    if (s->DoubleClickStage != DBL_IDLE && HookIsButtonMessage(msg))
        return HookDecideDouble(p, msg, tag);
    return HookDecideOrdinary(p, msg, tag);
}
