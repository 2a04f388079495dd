/* Synthesised input: tagged button releases, the key events that hold a drag
 * lock, keystroke macros and a gesture's command.  Runs inside the hook call. */
#include "hook_core.h"
#include "hook_os.h"
#include "pivara/hook_defs.h"

int HookButtonKey(int button)
{
    int swapped = HookOsSwapped() != 0;
    return (button == HOOK_PRIMARY) != swapped ? HOOK_VK_LBUTTON : HOOK_VK_RBUTTON;
}

void ReleasePrimary(void)
{
    HookOsMouseEvent(HookOsSwapped() ? HOOK_ME_RIGHTUP : HOOK_ME_LEFTUP, TAG_PRIMARY_UP);
}

void ReleaseSecondary(void)
{
    HookOsMouseEvent(HookOsSwapped() ? HOOK_ME_LEFTUP : HOOK_ME_RIGHTUP, TAG_SECONDARY_UP);
}

/* Drag lock start: press the button's key unless both key states read it down. */
void HoldKey(int button)
{
    int key = HookButtonKey(button);
    if (HookOsAsyncKey(key) == 0 || HookOsKeyState(key) == 0)
        HookOsKeyEvent(key, 0);
}

/* Drag lock upkeep: the physical button is up, hold its key down. */
void ForceKeyDown(int button)
{
    HookOsKeyEvent(HookButtonKey(button), 0);
}

/* Drag lock cancel: let go of the key if either key state reads it down. */
void DropKey(int button)
{
    int key = HookButtonKey(button);
    if (HookOsAsyncKey(key) != 0 || HookOsKeyState(key) != 0)
        HookOsKeyEvent(key, HOOK_KEY_UP);
}

/* Ctrl plus one key, pressed and released. */
static void InputCtrlKey(unsigned vk)
{
    HookOsKeyEvent(HOOK_VK_CONTROL, 0);
    HookOsKeyEvent(vk, 0);
    HookOsKeyEvent(vk, HOOK_KEY_UP);
    HookOsKeyEvent(HOOK_VK_CONTROL, HOOK_KEY_UP);
}

void SendCopyKeys(void) { InputCtrlKey('C'); }
void SendCutKeys(void) { InputCtrlKey('X'); }
void SendPasteKeys(void) { InputCtrlKey('V'); }
void SendUndoKeys(void) { InputCtrlKey('Z'); }
void SendTaskListKeys(void) { InputCtrlKey(HOOK_VK_ESCAPE); }

/* Starts gesture g's command, or asks for the popup window when it has none. */
void RunGestureCommand(HookState *s, int gesture)
{
    const char *cmd, *params, *dir;
    int show;
    switch (gesture) {
    case GESTURE_CHORD_LR: cmd = s->Chord1Cmd; params = s->Cmd1Param; dir = s->Cmd1Dir; show = s->Cmd1Mode; break;
    case GESTURE_CHORD_ML: cmd = s->Chord2Cmd; params = s->Cmd2Param; dir = s->Cmd2Dir; show = s->Cmd2Mode; break;
    case GESTURE_MIDDLE: cmd = s->Button3Cmd; params = s->Cmd3Param; dir = s->Cmd3Dir; show = s->Cmd3Mode; break;
    case GESTURE_CHORD_MR: cmd = s->Chord4Cmd; params = s->Cmd4Param; dir = s->Cmd4Dir; show = s->Cmd4Mode; break;
    default: return;
    }
    if (cmd[0] == 0) {
        RequestPopupWindow();
        return;
    }
    HookOsShellExecute(cmd, params, dir[0] ? dir : 0, show);
}
