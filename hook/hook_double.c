/* A synthesised double click as the application receives it.
 *
 * The system pairs presses into double clicks before the hook is called,
 * and it may count a press the hook swallowed as the last click.  So a
 * synthesised press can arrive single where the application needed the
 * double click (a Left then Right chord, whose swallowed secondary press
 * broke the pairing with the user's primary one), or as a double click
 * already where it was meant as the first click (paired with an earlier
 * click the system kept).  The click workers send enough presses for either
 * system; these rules pass the ones the application needs and swallow the
 * rest, so that every gesture gives it exactly one double click and no press
 * after it.  Nothing here waits: each message is decided as it comes. */
#include "hook_core.h"
#include "hook_os.h"
#include "pivara/hook_defs.h"

enum { KIND_PRESS = 0, KIND_RELEASE = 1, KIND_DOUBLE = 2 };

/* For a button message (client or non-client): press, release or double
 * click.  Both ranges run left down, up, double, right down, up, double,
 * middle down, up. */
static int DoubleKind(unsigned msg, int *middle)
{
    unsigned k = msg >= HOOK_WM_LBUTTONDOWN ? msg - HOOK_WM_LBUTTONDOWN
                                            : msg - HOOK_WM_NCLBUTTONDOWN;
    *middle = k >= 6;
    return (int)(k % 3);
}

/* A press of the library's own, of either button: its tag says so whatever
 * button the system delivers it as. */
static int DoublePress(HookState *s, int kind)
{
    int dbl = kind == KIND_DOUBLE;
    switch (s->DoubleClickStage) {
    case DBL_FIRST:
        s->DoubleClickStage = dbl ? DBL_DONE : DBL_LAST;
        return HOOK_PASS;
    case DBL_LAST:
        s->DoubleClickStage = DBL_IDLE;
        return HOOK_PASS;
    case DBL_CHORD:
        /* Single: the system will not pair it with the user's press; swallowed,
         * it still is the click the next press pairs with where the system
         * counts swallowed presses, and else that one passes as it comes. */
        s->DoubleClickStage = dbl ? DBL_DONE : DBL_CHORD_UP;
        return dbl ? HOOK_PASS : HOOK_SWALLOW;
    case DBL_DONE:
        s->DoubleClickStage = DBL_SURPLUS_UP;
        return HOOK_SWALLOW;
    default:
        /* A release went missing: the ordinary rules again. */
        s->DoubleClickStage = DBL_IDLE;
        return HOOK_UNDECIDED;
    }
}

int HookDoubleClickMessage(HookState *s, unsigned msg, uintptr_t tag)
{
    int middle;
    int kind = DoubleKind(msg, &middle);
    /* No stage of these rules (another process wrote it): none under way. */
    if (s->DoubleClickStage > DBL_SURPLUS_UP) {
        s->DoubleClickStage = DBL_IDLE;
        return HOOK_UNDECIDED;
    }
    if (kind == KIND_RELEASE) {
        if (tag != TAG_PRIMARY_UP || middle)
            return HOOK_UNDECIDED;
        if (s->DoubleClickStage == DBL_CHORD_UP) {
            s->DoubleClickStage = DBL_LAST;
            return HOOK_SWALLOW;
        }
        if (s->DoubleClickStage == DBL_SURPLUS_UP) {
            s->DoubleClickStage = DBL_IDLE;
            return HOOK_SWALLOW;
        }
        return HOOK_UNDECIDED;
    }
    if (tag == TAG_PRIMARY_DOWN && !middle)
        return DoublePress(s, kind);
    /* The user's own press: whatever was under way is over. */
    s->DoubleClickStage = DBL_IDLE;
    return HOOK_UNDECIDED;
}
