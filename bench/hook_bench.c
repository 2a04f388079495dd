/* Hook decision cost: drives the portable state machine through a long,
 * fixed mix of moves, clicks, chords and drag locks, with the synthesised
 * events delivered back.  Run under callgrind by hook_bench.sh, which reads
 * the inclusive cost of the three decision wrappers:
 *   BenchDecideMove     mouse moves with no drag lock on (pass-through)
 *   BenchDecideLockMove mouse moves while a drag lock is on (lock upkeep)
 *   BenchDecide         button messages that complete no gesture
 *   BenchDecideGesture  button messages that complete one (start its action)
 *   hook_bench none|all [ROUNDS] */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "hook_bench.h"
#include "pivara/hook_defs.h"

static HookState State = HOOK_STATE_INITIAL;
static HookProcess Proc = { &State, { 0 }, READY_NONE, { 0 }, READY_NONE, READY_NONE };
static long Count, GestureCount, MoveCount, LockMoveCount, Swallowed;
static int Locked;     /* the next moves are made under a drag lock */

__attribute__((noinline)) int BenchDecideMove(unsigned msg, uintptr_t tag)
{
    return HookDecide(&Proc, HOOK_HC_ACTION, msg, tag);
}

__attribute__((noinline)) int BenchDecideLockMove(unsigned msg, uintptr_t tag)
{
    return HookDecide(&Proc, HOOK_HC_ACTION, msg, tag);
}

__attribute__((noinline)) int BenchDecide(unsigned msg, uintptr_t tag)
{
    return HookDecide(&Proc, HOOK_HC_ACTION, msg, tag);
}

__attribute__((noinline)) int BenchDecideGesture(unsigned msg, uintptr_t tag)
{
    return HookDecide(&Proc, HOOK_HC_ACTION, msg, tag);
}

static void Key(int vk, int down) { Bench.keys[vk] = down ? 0x8000 : 0; }

/* One message; gesture marks the one that completes a gesture in "all". */
static void Msg(unsigned msg, uintptr_t tag, int gesture)
{
    int r;
    Count++;
    if (msg == HOOK_WM_MOUSEMOVE && Locked) {
        LockMoveCount++;
        r = BenchDecideLockMove(msg, tag);
    } else if (msg == HOOK_WM_MOUSEMOVE) {
        MoveCount++;
        r = BenchDecideMove(msg, tag);
    } else if (gesture) {
        GestureCount++;
        r = BenchDecideGesture(msg, tag);
    } else {
        r = BenchDecide(msg, tag);
    }
    Swallowed += r;
}

/* The worker's events and the tagged releases, delivered as the system would. */
static void Deliver(void)
{
    int i, n;
    if (Bench.worker) {
        int w = Bench.worker - 1;
        Bench.worker = 0;
        RunClickWorker(&Proc, w, 1);
    }
    n = Bench.npending;
    Bench.npending = 0;
    for (i = 0; i < n; i++) {
        unsigned f = Bench.pending[i].flags;
        unsigned msg = f == HOOK_ME_LEFTDOWN ? HOOK_WM_LBUTTONDOWN
                     : f == HOOK_ME_LEFTUP ? HOOK_WM_LBUTTONUP
                     : f == HOOK_ME_RIGHTDOWN ? HOOK_WM_RBUTTONDOWN : HOOK_WM_RBUTTONUP;
        Msg(msg, Bench.pending[i].tag, 0);
    }
}

static void Moves(int n)
{
    while (n-- > 0)
        Msg(HOOK_WM_MOUSEMOVE, 0, 0);
}

static void Press(unsigned msg, int vk, int gesture)
{
    if (vk)
        Key(vk, 1);
    Msg(msg, 0, gesture);
    Deliver();
}

static void Release(unsigned msg, int vk, int gesture)
{
    if (vk)
        Key(vk, 0);
    Msg(msg, 0, gesture);
    Deliver();
}

/* One round of the mix: 100 messages of the user and the events they cause. */
static void Round(int all)
{
    Moves(30);
    Press(HOOK_WM_LBUTTONDOWN, HOOK_VK_LBUTTON, 0);          /* a plain click */
    Release(HOOK_WM_LBUTTONUP, HOOK_VK_LBUTTON, 0);
    Moves(10);
    Press(HOOK_WM_MBUTTONDOWN, 0, 0);                        /* middle click */
    Release(HOOK_WM_MBUTTONUP, 0, all);
    Moves(10);
    Press(HOOK_WM_LBUTTONDOWN, HOOK_VK_LBUTTON, 0);          /* Left then Right */
    Press(HOOK_WM_RBUTTONDOWN, HOOK_VK_RBUTTON, all);
    Release(HOOK_WM_RBUTTONUP, HOOK_VK_RBUTTON, 0);
    Release(HOOK_WM_LBUTTONUP, HOOK_VK_LBUTTON, 0);
    Moves(10);
    Press(HOOK_WM_MBUTTONDOWN, 0, 0);                        /* Middle then Left */
    Press(HOOK_WM_LBUTTONDOWN, HOOK_VK_LBUTTON, all);
    Release(HOOK_WM_LBUTTONUP, HOOK_VK_LBUTTON, 0);
    Release(HOOK_WM_MBUTTONUP, 0, 0);
    Press(HOOK_WM_MBUTTONDOWN, 0, 0);                        /* Middle then Right */
    Press(HOOK_WM_RBUTTONDOWN, HOOK_VK_RBUTTON, all);
    Release(HOOK_WM_RBUTTONUP, HOOK_VK_RBUTTON, 0);
    Release(HOOK_WM_MBUTTONUP, 0, 0);
    Moves(5);
    Press(HOOK_WM_LBUTTONDOWN, HOOK_VK_LBUTTON, 0);          /* a locked drag */
    Moves(5);
    Press(HOOK_WM_MBUTTONDOWN, 0, all);
    Release(HOOK_WM_MBUTTONUP, 0, 0);
    Release(HOOK_WM_LBUTTONUP, HOOK_VK_LBUTTON, 0);
    Locked = all;
    Moves(10);
    Locked = 0;
    Press(HOOK_WM_LBUTTONDOWN, HOOK_VK_LBUTTON, 0);          /* ends it */
    Release(HOOK_WM_LBUTTONUP, HOOK_VK_LBUTTON, 0);
    Moves(3);
}

int main(int argc, char **argv)
{
    int all = argc > 1 && strcmp(argv[1], "all") == 0;
    long rounds = argc > 2 ? atol(argv[2]) : 10000, i;
    if (all) {
        State.Chord1Mode = ACT_DOUBLE_CLICK;
        State.Chord2Mode = ACT_COPY;
        State.Button3Mode = ACT_DOUBLE_CLICK;
        State.Chord4Mode = ACT_PASTE;
        State.Drag2Mode = 1;
        State.Drag4Mode = 1;
    }
    for (i = 0; i < rounds; i++)
        Round(all);
    printf("mode %s messages %ld moves %ld gestures %ld swallowed %ld actions %ld lockmoves %ld\n",
           all ? "all" : "none", Count, MoveCount, GestureCount, Swallowed, Bench.actions,
           LockMoveCount);
    return 0;
}
