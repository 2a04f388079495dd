/* ClickMode's operations: the mode flags, the click delay and the loads. */
#include "hook_core.h"
#include "hook_os.h"
#include "pivara/hook_defs.h"

/* 1 ms in fast mode; in slow mode a quarter of the double-click time, 1 to
 * 100 ms.  Returns what it computed, not what the shared word holds by then. */
static uint32_t ControlClickDelay(HookState *s)
{
    uint32_t t, d = 1;
    if (s->SlowFlag != 0) {
        t = HookOsDoubleClickTime();
        if (t > 32)
            d = t / 4 > 100 ? 100 : t / 4;
    }
    s->ClickDelay = d;
    return d;
}

unsigned HookClickDelay(const HookState *s)
{
    /* One read: the word may change under the test. */
    uint32_t d = *(const volatile uint32_t *)&s->ClickDelay;
    return d == 0 ? 1 : d > 100 ? 100 : d;
}

/* The failure defaults of a gesture: unassigned (the middle button: double
 * click), shown normally, no command or folder.  The parameters stay. */
static void ControlGestureDefaults(HookState *s, int gesture)
{
    switch (gesture) {
    case GESTURE_CHORD_LR:
        s->Cmd1Mode = PV_SHOW_NORMAL; s->Chord1Cmd[0] = 0; s->Cmd1Dir[0] = 0;
        s->Chord1Mode = ACT_NONE;
        break;
    case GESTURE_CHORD_ML:
        s->Cmd2Mode = PV_SHOW_NORMAL; s->Chord2Cmd[0] = 0; s->Cmd2Dir[0] = 0;
        s->Chord2Mode = ACT_NONE;
        break;
    case GESTURE_MIDDLE:
        s->Cmd3Mode = PV_SHOW_NORMAL; s->Button3Cmd[0] = 0; s->Cmd3Dir[0] = 0;
        s->Button3Mode = ACT_DOUBLE_CLICK;
        break;
    case GESTURE_CHORD_MR:
        s->Cmd4Mode = PV_SHOW_NORMAL; s->Chord4Cmd[0] = 0; s->Cmd4Dir[0] = 0;
        s->Chord4Mode = ACT_NONE;
        break;
    }
}

static int32_t ControlLoadGesture(HookState *s, int gesture, const uint32_t *mode)
{
    if (LoadHookSettings(s, (unsigned)gesture))
        return (int32_t)*mode;
    ControlGestureDefaults(s, gesture);
    return 0;
}

static int32_t ControlLoadDrag(HookState *s, unsigned group, int32_t *mode)
{
    if (LoadHookSettings(s, group))
        return *mode;
    *mode = 0;
    return 0;
}

int32_t HookClickMode(HookState *s, uint32_t op)
{
    switch (op) {
    case CM_SLOW_ON: s->SlowFlag = 1; return 1;
    case CM_SLOW_OFF: s->SlowFlag = 0; return 1;
    case CM_ENABLE: s->DisabledFlag = 0; return 1;
    case CM_DISABLE: s->DisabledFlag = 1; return 1;
    case CM_KEEPHOOK_ON: s->KeepHookFlag = 1; return 1;
    case CM_KEEPHOOK_OFF: s->KeepHookFlag = 0; return 1;
    case CM_QUERY_SLOW: return s->SlowFlag;
    case CM_QUERY_DISABLED: return s->DisabledFlag;
    case CM_CLICK_DELAY: return (int32_t)ControlClickDelay(s);
    case CM_LOAD_CHORD1: return ControlLoadGesture(s, GESTURE_CHORD_LR, &s->Chord1Mode);
    case CM_LOAD_CHORD2: return ControlLoadGesture(s, GESTURE_CHORD_ML, &s->Chord2Mode);
    case CM_LOAD_DRAG2: return ControlLoadDrag(s, SI_DRAG2, &s->Drag2Mode);
    case CM_LOAD_BUTTON3: return ControlLoadGesture(s, GESTURE_MIDDLE, &s->Button3Mode);
    case CM_LOAD_CHORD4: return ControlLoadGesture(s, GESTURE_CHORD_MR, &s->Chord4Mode);
    case CM_LOAD_DRAG4: return ControlLoadDrag(s, SI_DRAG4, &s->Drag4Mode);
    default: return 0;
    }
}
