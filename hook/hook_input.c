/* Synthesised input: tagged button releases, the key events that hold a drag
 * lock, keystroke macros and a gesture's command.  The releases and key
 * events of a drag lock are sent inside the hook call; a gesture's action
 * runs on a thread of its own just after it. */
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

/* Starts gesture g's command as its user stored it.  The shared record's copy
 * is never run: any process that maps the library can write it, and the
 * command would run in whichever process gets the click.  The settings key is
 * read here, in that process, under its own user; a gesture whose stored
 * values are missing, or that the user did not assign a command, runs
 * nothing. */
void RunGestureCommand(int gesture)
{
    HookCommand c;
    if (!LoadGestureCommand((unsigned)gesture, &c) || c.Mode != ACT_RUN_COMMAND)
        return;
    if (c.Cmd[0] == 0) {
        RequestPopupWindow();
        return;
    }
    HookOsShellExecute(c.Cmd, c.Params, c.Dir[0] ? c.Dir : 0, c.Show);
}

void HookRunAction(int gesture, uint32_t action)
{
    switch (action) {
    case ACT_RUN_COMMAND: RunGestureCommand(gesture); break;
    case ACT_CUT: SendCutKeys(); break;
    case ACT_PASTE: SendPasteKeys(); break;
    case ACT_COPY: SendCopyKeys(); break;
    case ACT_UNDO: SendUndoKeys(); break;
    case ACT_TASK_LIST: SendTaskListKeys(); break;
    default: break;
    }
}

/* The hook call is made from inside whatever the program is doing with the
 * mouse, a menu's own loop among it.  Starting a program there (which may
 * create windows and dispatch messages on that very thread) or waiting there
 * for other processes' keyboard hooks can leave the program stuck: the action
 * runs just after the call instead, on a thread of this process, so that a
 * command is still started by the process that got the click. */
void HookStartAction(int gesture, uint32_t action)
{
    HookOsEndMenus();
    if (!HookOsStartAction(gesture, action))
        HookRunAction(gesture, action);
}
