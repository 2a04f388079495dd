/* The hook's portable logic: the mouse state machine, the synthesised input
 * and click workers built on hook_os.h, ClickMode's operations and the
 * settings loads. */
#ifndef PIVHOOK_HOOK_CORE_H
#define PIVHOOK_HOOK_CORE_H

#include <stdint.h>
#include "hook_state.h"

#ifdef __cplusplus
extern "C" {
#endif

/* What the hook procedure does with one message; HOOK_UNDECIDED: a rule
 * that does not apply, the ordinary ones decide. */
enum { HOOK_UNDECIDED = -1, HOOK_PASS = 0, HOOK_SWALLOW = 1 };

/* The decision for one mouse message: hook code, message identifier and the
 * dwExtraInfo tag of its MOUSEHOOKSTRUCT (read only for HC_ACTION). */
int HookDecide(HookProcess *p, int code, unsigned msg, uintptr_t tag);

/* A button message while a synthesised double click is under way
 * (DoubleClickStage not DBL_IDLE): pass, swallow or undecided. */
int HookDoubleClickMessage(HookState *s, unsigned msg, uintptr_t tag);

/* ClickMode's operations on the shared record. */
int32_t HookClickMode(HookState *s, uint32_t op);

/* The click delay a worker pauses for: ClickDelay held to 1 to 100 ms,
 * whatever another process wrote there. */
unsigned HookClickDelay(const HookState *s);

/* Reads one settings group (1-4, 12, 14) into the record; 1 when complete. */
int LoadHookSettings(HookState *s, unsigned group);

/* A gesture's command as the user stored it, read from the settings key by
 * the process that runs it; never from the shared record. */
typedef struct HookCommand {
    uint32_t Mode;
    char Cmd[PV_PATH_LEN];
    char Params[PV_PATH_LEN];
    char Dir[PV_PATH_LEN];
    int32_t Show;
} HookCommand;
/* Reads gesture 1-4's values with the same reads and rules as its load;
 * 1 when complete. */
int LoadGestureCommand(unsigned gesture, HookCommand *c);

/* Synthesised input (hook_input.c).  button: 0 primary, 1 secondary. */
enum { HOOK_PRIMARY = 0, HOOK_SECONDARY = 1 };
/* The physical key of a logical button, after the swap setting read now. */
int HookButtonKey(int button);
void ReleasePrimary(void);
void ReleaseSecondary(void);
void HoldKey(int button);
void ForceKeyDown(int button);
void DropKey(int button);
void SendCopyKeys(void);
void SendCutKeys(void);
void SendPasteKeys(void);
void SendUndoKeys(void);
void SendTaskListKeys(void);
/* Starts the command the user stored for gesture 1-4, or asks for the popup
 * window when that command is empty; nothing when the gesture has no stored
 * command assignment. */
void RunGestureCommand(int gesture);
/* Gesture g's action a (a command, a keystroke macro or the task list), run
 * off the hook call: a menu the program has open is ended, and the action
 * runs on a thread of its own (inline only when none can be created). */
void HookStartAction(int gesture, uint32_t action);
/* The action itself, on whatever thread runs it. */
void HookRunAction(int gesture, uint32_t action);

/* Click workers (hook_worker.c).  kind: DoubleClickWorker,
 * ChordDoubleClickWorker or CompleteDoubleClickWorker; the swapped variant is
 * chosen here. */
void StartClickWorker(HookProcess *p, int kind);
/* The worker's sequence after the events StartClickWorker sent; threaded is
 * 1 on its own thread (it then frees its slot at the end), 0 when it runs
 * inline in the hook call. */
void RunClickWorker(HookProcess *p, int w, int threaded);
/* Whether worker w's slot is free; a slot its worker has not touched for
 * HOOK_SLOT_STALE_MS is freed here. */
int HookSlotFree(HookProcess *p, int w);
/* Where the record names another hook owner than the one this process's
 * worker state belongs to (a new start of the main program, or another
 * process's writes), that state starts over from idle: its slots are free.
 * Workers still running end on their own; a ready thread keeps its offer. */
void HookStartOverOnNewOwner(HookProcess *p);
/* Gets a thread ready for a click that may follow (a middle press with a
 * double click assigned), unless one is ready or on its way. */
void HookPrepareWorker(HookProcess *p);
/* A worker thread's life: worker w (or HOOK_PARK), then, when it is the one
 * kept ready, each job it is handed until HOOK_LINGER_MS pass without one. */
void HookWorkerMain(HookProcess *p, int w);

#ifdef __cplusplus
}
#endif

#endif
