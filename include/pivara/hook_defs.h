/* Numbers shared by the hook library and the main program: ClickMode
 * operations, gesture actions and the tags of synthesised events.
 * Plain C, no windows.h, so portable code and tests can use them. */
#ifndef PIVARA_HOOK_DEFS_H
#define PIVARA_HOOK_DEFS_H

/* SetMouseHook's success value; also the main window's watchdog timer id. */
#define HOOK_OK 0xDC191Cu

/* ClickMode operations. */
enum {
    CM_SLOW_ON = 0,
    CM_SLOW_OFF = 1,
    CM_ENABLE = 2,
    CM_DISABLE = 3,
    CM_KEEPHOOK_ON = 4,
    CM_KEEPHOOK_OFF = 5,
    CM_QUERY_SLOW = 6,
    CM_QUERY_DISABLED = 7,
    CM_CLICK_DELAY = 9,
    CM_LOAD_CHORD1 = 10,
    CM_LOAD_CHORD2 = 11,
    CM_LOAD_DRAG2 = 12,
    CM_LOAD_BUTTON3 = 13,
    CM_LOAD_CHORD4 = 14,
    CM_LOAD_DRAG4 = 15
};

/* Gesture actions, stored as Chord1Mode, Chord2Mode, Button3Mode, Chord4Mode. */
enum {
    ACT_NONE = 0,
    ACT_DOUBLE_CLICK = 3,
    ACT_RUN_COMMAND = 10,
    ACT_UNDO = 100,
    ACT_COPY = 101,
    ACT_PASTE = 102,
    ACT_CUT = 103,
    ACT_TASK_LIST = 110
};

/* Gesture numbers, part of the registry value names. */
enum {
    GESTURE_CHORD_LR = 1, /* Left then Right chord */
    GESTURE_CHORD_ML = 2, /* Middle then Left chord */
    GESTURE_MIDDLE = 3,   /* middle button click */
    GESTURE_CHORD_MR = 4  /* Middle then Right chord */
};

/* dwExtraInfo of the events the hook library synthesises. */
#define TAG_PRIMARY_DOWN 0xDC01u
#define TAG_SECONDARY_DOWN 0xDC02u
#define TAG_PRIMARY_UP 0xDC04u
#define TAG_SECONDARY_UP 0xDC08u

#endif
