/* What the button setup and chord setup dialogs share: the assignment
 * group's radio buttons, its Command button and its Edit button. */
#include <windows.h>

#include "commands/commands.h"
#include "config/builder.h"
#include "config/setup.h"
#include "pivara/syscmd.h"
#include "resources/resource.h"
#include "shell/dialogs.h"
#include "shell/settings.h"
#include "shell/shell_state.h"

int SetupShellTest(void)
{
    return IsWindows95Family() || IsWindowsNT4OrLater();
}

void SetupPlace(HWND dlg)
{
    TitleOverride[0] = 0;
    CenterWindow(dlg);
    SetForegroundWindow(dlg);
}

void SetupRelabelTaskList(HWND dlg, const SetupGroup *group)
{
    char text[PV_NAME_LEN];
    LoadStringById(IDS_SETUP_START_MENU, text, sizeof text);
    SetDlgItemTextA(dlg, group->taskListId, text);
}

void SetupShowLabel(HWND dlg, const SetupGroup *group, int afterEdit)
{
    const CommandSpec *cmd = &GestureSettings[group->item].Cmd;
    char text[PV_NAME_LEN];
    switch (SetupCommandLabel(cmd, afterEdit)) {
    case SETUP_LABEL_NAME:
        SetDlgItemTextA(dlg, group->commandId, cmd->Name);
        break;
    case SETUP_LABEL_UNTITLED:
        LoadStringById(IDS_SETUP_UNTITLED, text, sizeof text);
        SetDlgItemTextA(dlg, group->commandId, text);
        break;
    case SETUP_LABEL_COMMAND:
        LoadStringById(IDS_SETUP_COMMAND, text, sizeof text);
        SetDlgItemTextA(dlg, group->commandId, text);
        break;
    case SETUP_LABEL_KEEP:
        break;
    }
}

void SetupCheckAction(HWND dlg, const SetupGroup *group, uint32_t action)
{
    int id = SetupRadioForAction(group, action);
    if (id)
        CheckDlgButton(dlg, id, BST_CHECKED);
}

static int SetupRadioChecked(void *ctx, int id)
{
    return ButtonChecked((HWND)ctx, id);
}

uint32_t SetupReadAction(HWND dlg, const SetupGroup *group, uint32_t current)
{
    return SetupActionFromChecks(group, current, SetupRadioChecked, dlg);
}

void SetupEditCommand(HWND dlg, const SetupGroup *group)
{
    BuilderRun(dlg, group->item);
    if (LoadSettings(group->item))
        SetupShowLabel(dlg, group, 1);
}

void SetupRunCommand(HWND dlg, const SetupGroup *group)
{
    int loaded = LoadSettings(group->item);
    const CommandSpec *cmd = &GestureSettings[group->item].Cmd;
    switch (SetupCommandDecide(loaded, cmd)) {
    case SETUP_COMMAND_RUN:
        PopupRun(cmd->Command, cmd->Params, cmd->Dir, cmd->ShowMode);
        EndDialog(dlg, 1);
        break;
    case SETUP_COMMAND_POPUP_OK:
        PostMessageA((HWND)ShellState.mainWindow, WM_SYSCOMMAND, IDM_POPUP, 0);
        break;
    case SETUP_COMMAND_OK:
        break;
    }
    /* After a run the dialog is gone and this is dropped; otherwise the
     * dialog saves and closes once the main window has taken IDM_POPUP. */
    PostMessageA(dlg, WM_COMMAND, IDOK, 0);
}
