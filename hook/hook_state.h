/* HookState: the hook library's one record, shared by every process that
 * maps the library (the DLL places it in its shared section ".pvdata").
 * Portable: no windows.h, so the state machine can be tested natively. */
#ifndef PIVHOOK_HOOK_STATE_H
#define PIVHOOK_HOOK_STATE_H

#include <stddef.h>
#include <stdint.h>
#include "pivara/registry_layout.h"

#ifdef __cplusplus
extern "C" {
#endif

/* PrimaryState / SecondaryState; ActionCodes of 10 and above also occur.
 * BTN_SWALLOW_ANY: the last of BTN_SWALLOW_TWO's releases, which is the
 * hook's own when the user's came first. */
enum { BTN_IDLE = 0, BTN_HELD = 1, BTN_SWALLOW_ONE = 2, BTN_SWALLOW_TWO = 3, BTN_SWALLOW_ANY = 4 };
/* DragLockPrimary / DragLockSecondary. */
enum { LOCK_OFF = 0, LOCK_HELD = 1, LOCK_RELEASED = 2 };
/* DoubleClickStage: where a synthesised double click is (hook_double.c). */
enum {
    DBL_IDLE = 0,       /* none under way: tagged events get the ordinary rules */
    DBL_FIRST = 1,      /* its first press is due; the application has seen none */
    DBL_LAST = 2,       /* the press due passes whatever it arrives as, and ends it */
    DBL_CHORD = 3,      /* a chord's added press is due; the application has seen
                           the user's own press */
    DBL_CHORD_UP = 4,   /* that press was swallowed; so is its release */
    DBL_DONE = 5,       /* the double click has arrived; a press still due is surplus */
    DBL_SURPLUS_UP = 6  /* a surplus press was swallowed; so is its release */
};

typedef struct HookState {
    void *HookInstance;             /* module handle that installs the hook */
    void *HookHandle;               /* installed WH_MOUSE hook, or 0 */
    char Chord1Cmd[PV_PATH_LEN];    /* gesture 1, Left then Right chord */
    char Cmd1Param[PV_PATH_LEN];
    char Cmd1Dir[PV_PATH_LEN];
    char Chord2Cmd[PV_PATH_LEN];    /* gesture 2, Middle then Left chord */
    char Cmd2Param[PV_PATH_LEN];
    char Cmd2Dir[PV_PATH_LEN];
    char Button3Cmd[PV_PATH_LEN];   /* gesture 3, middle button */
    char Cmd3Param[PV_PATH_LEN];
    char Cmd3Dir[PV_PATH_LEN];
    char Chord4Cmd[PV_PATH_LEN];    /* gesture 4, Middle then Right chord */
    char Cmd4Param[PV_PATH_LEN];
    char Cmd4Dir[PV_PATH_LEN];
    uint32_t Chord1Mode;            /* ActionCodes of the four gestures */
    uint32_t Chord2Mode;
    uint32_t Button3Mode;
    uint32_t Chord4Mode;
    int32_t Drag2Mode;              /* 1: primary-button drag lock enabled */
    int32_t DragLockPrimary;        /* LOCK_* */
    int32_t Drag4Mode;              /* 1: secondary-button drag lock enabled */
    int32_t DragLockSecondary;      /* LOCK_* */
    int32_t Cmd1Mode;               /* show modes of the gesture commands */
    int32_t Cmd2Mode;
    int32_t Cmd3Mode;
    int32_t Cmd4Mode;
    int32_t KeepHookFlag;           /* recorded only; the main program acts on it */
    uint32_t PrimaryState;          /* BTN_* or an ActionCode */
    int32_t MiddlePressed;          /* 1 from a middle press to what consumes it */
    uint32_t SecondaryState;        /* BTN_* or an ActionCode */
    int32_t SlowFlag;               /* 1: slow double clicks */
    int32_t DisabledFlag;           /* 1: every event passes untouched */
    uint32_t ClickDelay;            /* ms between synthesised button events */
    /* Added later, after all of the above, which keeps its order. */
    uint32_t HookOwnerId;           /* process that installed HookHandle */
    uint32_t HookOwnerTimeLow;      /* its creation time (FILETIME), 0 unknown */
    uint32_t HookOwnerTimeHigh;
    uint32_t DoubleClickStage;      /* DBL_*: what a synthesised double click still needs */
    uint32_t PrimaryPressTime;      /* tick count when the user's last primary press passed */
} HookState;

/* The record's layout is fixed: every process that maps the library, and
 * any older copy of it, reads the same bytes.  Pointers first, then twelve
 * 260-byte texts, then 32-bit words only. */
#define HOOK_TEXTS_END (2 * sizeof(void *) + 12 * PV_PATH_LEN)
#define HOOK_WORD_AT(n) (HOOK_TEXTS_END + 4 * (n))
#ifdef __cplusplus
#define HOOK_STATIC_ASSERT static_assert
#else
#define HOOK_STATIC_ASSERT _Static_assert
#endif
HOOK_STATIC_ASSERT(offsetof(HookState, HookHandle) == sizeof(void *), "HookHandle");
HOOK_STATIC_ASSERT(offsetof(HookState, Chord1Cmd) == 2 * sizeof(void *), "Chord1Cmd");
HOOK_STATIC_ASSERT(offsetof(HookState, Cmd4Dir) == HOOK_TEXTS_END - PV_PATH_LEN, "Cmd4Dir");
HOOK_STATIC_ASSERT(offsetof(HookState, Chord1Mode) == HOOK_WORD_AT(0), "Chord1Mode");
HOOK_STATIC_ASSERT(offsetof(HookState, Drag2Mode) == HOOK_WORD_AT(4), "Drag2Mode");
HOOK_STATIC_ASSERT(offsetof(HookState, Cmd1Mode) == HOOK_WORD_AT(8), "Cmd1Mode");
HOOK_STATIC_ASSERT(offsetof(HookState, KeepHookFlag) == HOOK_WORD_AT(12), "KeepHookFlag");
HOOK_STATIC_ASSERT(offsetof(HookState, PrimaryState) == HOOK_WORD_AT(13), "PrimaryState");
HOOK_STATIC_ASSERT(offsetof(HookState, DisabledFlag) == HOOK_WORD_AT(17), "DisabledFlag");
HOOK_STATIC_ASSERT(offsetof(HookState, ClickDelay) == HOOK_WORD_AT(18), "ClickDelay");
HOOK_STATIC_ASSERT(offsetof(HookState, HookOwnerId) == HOOK_WORD_AT(19), "HookOwnerId");
HOOK_STATIC_ASSERT(offsetof(HookState, DoubleClickStage) == HOOK_WORD_AT(22), "DoubleClickStage");
HOOK_STATIC_ASSERT(offsetof(HookState, PrimaryPressTime) == HOOK_WORD_AT(23), "PrimaryPressTime");
HOOK_STATIC_ASSERT(sizeof(HookState) ==
                   (HOOK_WORD_AT(24) + sizeof(void *) - 1) / sizeof(void *) * sizeof(void *),
                   "nothing after PrimaryPressTime but the record's alignment");

/* Every field's initial value, for the shared section's initialiser (C only). */
#define HOOK_STATE_INITIAL { \
    .HookInstance = 0, .HookHandle = 0, \
    .Chord1Cmd = "", .Cmd1Param = "", .Cmd1Dir = "", \
    .Chord2Cmd = "", .Cmd2Param = "", .Cmd2Dir = "", \
    .Button3Cmd = "", .Cmd3Param = "", .Cmd3Dir = "", \
    .Chord4Cmd = "", .Cmd4Param = "", .Cmd4Dir = "", \
    .Chord1Mode = 0, .Chord2Mode = 0, .Button3Mode = 0, .Chord4Mode = 0, \
    .Drag2Mode = 0, .DragLockPrimary = LOCK_OFF, \
    .Drag4Mode = 0, .DragLockSecondary = LOCK_OFF, \
    .Cmd1Mode = PV_SHOW_NORMAL, .Cmd2Mode = PV_SHOW_NORMAL, \
    .Cmd3Mode = PV_SHOW_NORMAL, .Cmd4Mode = PV_SHOW_NORMAL, \
    .KeepHookFlag = 0, .PrimaryState = BTN_IDLE, .MiddlePressed = 0, \
    .SecondaryState = BTN_IDLE, .SlowFlag = 0, .DisabledFlag = 0, \
    .ClickDelay = 1, .HookOwnerId = 0, .HookOwnerTimeLow = 0, \
    .HookOwnerTimeHigh = 0, .DoubleClickStage = DBL_IDLE, .PrimaryPressTime = 0 }

/* A copy of the initial record, for code that starts a state afresh (tests). */
extern const HookState HookStateInitial;

/* The click workers; each process has one WorkerSlot word per worker.  Each
 * swapped variant follows its plain one. */
enum {
    DoubleClickWorker = 0,              /* a whole double click */
    SwappedDoubleClickWorker = 1,
    ChordDoubleClickWorker = 2,         /* Left then Right: release the
                                           secondary, complete the click */
    SwappedChordDoubleClickWorker = 3,
    CompleteDoubleClickWorker = 4,      /* Middle then Left: complete the
                                           click the user's press started */
    SwappedCompleteDoubleClickWorker = 5,
    HOOK_WORKERS = 6
};

/* The thread kept ready in a process for its next click.  ReadyWorker:
 * READY_NONE, or READY_HELD while a thread holds the ready role (being
 * started ahead of a click, waiting, or running a job it was handed).
 * ReadyOffer: READY_OFFERED while that thread waits and may be handed a job;
 * whoever turns it back to READY_NONE by exchange has it.  ReadyJob:
 * READY_JOB + w, worker w handed over and not yet taken. */
enum { READY_NONE = 0, READY_HELD = 1, READY_OFFERED = 1, READY_JOB = 16 };

/* What a worker thread is started with when it has no job yet: it only
 * waits, ready for the click the press just begun may end in. */
#define HOOK_PARK HOOK_WORKERS

/* How long a ready thread waits for a job before it ends, in ms. */
#define HOOK_LINGER_MS 5000

/* What one process that maps the library keeps for itself. */
typedef struct HookProcess {
    HookState *State;                    /* the shared record */
    uintptr_t WorkerSlot[HOOK_WORKERS];  /* non-zero while that worker runs here */
    volatile int32_t ReadyWorker;        /* READY_NONE or READY_HELD, taken by exchange */
    uint64_t WorkerMark[HOOK_WORKERS];   /* when each worker's last event went */
    volatile int32_t ReadyOffer;         /* READY_NONE or READY_OFFERED, taken by exchange */
    volatile int32_t ReadyJob;           /* READY_NONE or READY_JOB + w */
    uint32_t SeenOwner;                  /* the record's HookOwnerId this state belongs to */
    uint8_t WorkerCompletes[HOOK_WORKERS]; /* 1: its added press completes the
                                              user's click (DBL_CHORD at its start) */
} HookProcess;

/* A busy slot holds the tick count when its worker last showed life (its
 * start or an event), with this bit set so that it is never 0. */
#define HOOK_SLOT_BUSY ((uintptr_t)1)

/* A slot busy this long with no sign of life from its worker is held by
 * none (a worker runs a few hundred ms at the most): it is free again. */
#define HOOK_SLOT_STALE_MS 2000u

#ifdef __cplusplus
}
#endif

#endif
