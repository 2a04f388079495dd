/* HookState: the hook library's one record, shared by every process that
 * maps the library (the DLL places it in its shared section ".pvdata").
 * Portable: no windows.h, so the state machine can be tested natively. */
#ifndef PIVHOOK_HOOK_STATE_H
#define PIVHOOK_HOOK_STATE_H

#include <stdint.h>
#include "pivara/registry_layout.h"

#ifdef __cplusplus
extern "C" {
#endif

/* PrimaryState / SecondaryState; ActionCodes of 10 and above also occur. */
enum { BTN_IDLE = 0, BTN_HELD = 1, BTN_SWALLOW_ONE = 2, BTN_SWALLOW_TWO = 3 };
/* DragLockPrimary / DragLockSecondary. */
enum { LOCK_OFF = 0, LOCK_HELD = 1, LOCK_RELEASED = 2 };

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
} HookState;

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
    .ClickDelay = 1 }

/* A copy of the initial record, for code that starts a state afresh (tests). */
extern const HookState HookStateInitial;

/* The click workers; each process has one WorkerSlot word per worker. */
enum {
    DoubleClickWorker = 0,
    SwappedDoubleClickWorker = 1,
    ChordDoubleClickWorker = 2,
    SwappedChordDoubleClickWorker = 3,
    HOOK_WORKERS = 4
};

/* What one process that maps the library keeps for itself. */
typedef struct HookProcess {
    HookState *State;                    /* the shared record */
    uintptr_t WorkerSlot[HOOK_WORKERS];  /* non-zero while that worker runs here */
} HookProcess;

/* Marker a slot holds from before its worker's thread is created until the
 * worker ends. */
#define HOOK_SLOT_BUSY ((uintptr_t)1)

#ifdef __cplusplus
}
#endif

#endif
