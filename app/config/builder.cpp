/* The command builder of one gesture (template 210): the command, its
 * parameters, starting folder and show mode, saved with the gesture's
 * settings on OK.  One procedure serves all four gestures; the gesture's
 * settings item travels in the dialog's user data. */
#include <windows.h>
#include <shellapi.h>

#include "commands/popup_rules.h"
#include "info/info.h"
#include "config/setup.h"
#include "resources/resource.h"
#include "shell/dialogs.h"
#include "shell/settings.h"

/* The gesture's command as it was when the builder opened: Cancel puts it
 * back, so that nothing typed, tested or browsed is saved later by the
 * setup dialog's OK.  One builder is open at a time. */
static CommandSpec BuilderOpened;

static unsigned BuilderItem(HWND dlg)
{
    return (unsigned)GetWindowLongPtrA(dlg, DWLP_USER);
}

static CommandSpec *BuilderCommand(HWND dlg)
{
    return &GestureSettings[BuilderItem(dlg)].Cmd;
}

static void BuilderInit(HWND dlg, unsigned item)
{
    CommandSpec *cmd = &GestureSettings[item].Cmd;

    SetWindowLongPtrA(dlg, DWLP_USER, (LONG_PTR)item);
    SetupLoadString(IDS_SETUP_BUILDER_TITLE, TitleOverride, sizeof TitleOverride);
    CenterWindow(dlg);
    SetForegroundWindow(dlg);

    BuilderOpened = *cmd;
    cmd->Name[0] = 0;
    cmd->Command[0] = 0;
    cmd->Params[0] = 0;
    cmd->Dir[0] = 0;
    if (LoadSettings(item)) {
        SetDlgItemTextA(dlg, IDC_BLD_NAME, cmd->Name);
        SetDlgItemTextA(dlg, IDC_BLD_COMMAND, cmd->Command);
        SetDlgItemTextA(dlg, IDC_BLD_PARAMS, cmd->Params);
        SetDlgItemTextA(dlg, IDC_BLD_DIR, cmd->Dir);
        CheckDlgButton(dlg, BuilderRadioForShowMode(cmd->ShowMode), BST_CHECKED);
    } else {
        CheckDlgButton(dlg, IDC_BLD_SHOW, BST_CHECKED);
    }
}

/* The command line, parameters and folder as typed, each cut to its buffer. */
static void BuilderReadCommand(HWND dlg, CommandSpec *cmd)
{
    GetDlgItemTextA(dlg, IDC_BLD_COMMAND, cmd->Command, sizeof cmd->Command);
    GetDlgItemTextA(dlg, IDC_BLD_PARAMS, cmd->Params, sizeof cmd->Params);
    GetDlgItemTextA(dlg, IDC_BLD_DIR, cmd->Dir, sizeof cmd->Dir);
}

static void BuilderSave(HWND dlg)
{
    CommandSpec *cmd = BuilderCommand(dlg);
    GetDlgItemTextA(dlg, IDC_BLD_NAME, cmd->Name, sizeof cmd->Name);
    BuilderReadCommand(dlg, cmd);
    cmd->ShowMode = BuilderShowModeFromChecks(SetupChecked(dlg, IDC_BLD_SHOW),
                                              SetupChecked(dlg, IDC_BLD_HIDE),
                                              SetupChecked(dlg, IDC_BLD_MINIMIZE), cmd->ShowMode);
    SaveSettings(BuilderItem(dlg));
    EndDialog(dlg, 1);
}

static void BuilderBrowse(HWND dlg)
{
    CommandSpec *cmd = BuilderCommand(dlg);
    GetDlgItemTextA(dlg, IDC_BLD_DIR, cmd->Dir, sizeof cmd->Dir);
    if (!BrowseForCommand(dlg, cmd->Dir, GeneralOptions.OpenLinks))
        return;
    SetDlgItemTextA(dlg, IDC_BLD_COMMAND, BrowsePath);
    PopupCopyText(cmd->Command, sizeof cmd->Command, BrowsePath, sizeof BrowsePath);
    GetDlgItemTextA(dlg, IDC_BLD_NAME, cmd->Name, sizeof cmd->Name);
    if (!cmd->Name[0]) {
        PopupCopyText(cmd->Name, sizeof cmd->Name, BrowseTitle, sizeof BrowseTitle);
        SetDlgItemTextA(dlg, IDC_BLD_NAME, cmd->Name);
    }
    SetFocus(GetDlgItem(dlg, IDC_BLD_COMMAND));
}

/* Test: starts the command as typed, always shown; the dialog stays. */
static void BuilderTest(HWND dlg)
{
    CommandSpec *cmd = BuilderCommand(dlg);
    BuilderReadCommand(dlg, cmd);
    if (cmd->Command[0])
        ShellExecuteA(NULL, NULL, cmd->Command, cmd->Params, cmd->Dir[0] ? cmd->Dir : NULL,
                      SW_SHOW);
}

static INT_PTR CALLBACK BuilderProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_INITDIALOG:
        BuilderInit(dlg, (unsigned)lParam);
        return TRUE;
    case WM_HELP:
        InfoShowHelp(dlg, IDD_HELP_BUILDER, HELP_SWAP_NONE);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            BuilderSave(dlg);
            return TRUE;
        case IDCANCEL:
            *BuilderCommand(dlg) = BuilderOpened;
            EndDialog(dlg, 1);
            return TRUE;
        case IDC_BLD_BROWSE:
            BuilderBrowse(dlg);
            return TRUE;
        case IDC_BLD_TEST:
            BuilderTest(dlg);
            return TRUE;
        case IDC_BLD_HELP:
            InfoShowHelp(dlg, IDD_HELP_BUILDER, HELP_SWAP_NONE);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

void BuilderRun(HWND owner, unsigned item)
{
    if (item < 1 || item > 4)
        return;
    DialogBoxParamA(SetupInstance(), MAKEINTRESOURCEA(IDD_BUILDER), owner, BuilderProc,
                    (LPARAM)item);
}
