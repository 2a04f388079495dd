/* The command builder of one gesture (template 210): the command, its
 * parameters, starting folder and show mode, saved with the gesture's
 * settings on OK.  One procedure serves all four gestures; the gesture's
 * settings item travels in the dialog's user data. */
#include <windows.h>

#include "commands/command_form.h"
#include "config/builder.h"
#include "config/setup_rules.h"
#include "info/info.h"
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
    LoadStringById(IDS_SETUP_BUILDER_TITLE, TitleOverride, sizeof TitleOverride);
    CenterWindow(dlg);
    SetForegroundWindow(dlg);

    BuilderOpened = *cmd;
    cmd->Name[0] = 0;
    cmd->Command[0] = 0;
    cmd->Params[0] = 0;
    cmd->Dir[0] = 0;
    if (LoadSettings(item)) {
        CommandFormShow(dlg, cmd);
        CheckDlgButton(dlg, BuilderRadioForShowMode(cmd->ShowMode), BST_CHECKED);
    } else {
        CheckDlgButton(dlg, IDC_BLD_SHOW, BST_CHECKED);
    }
}

static void BuilderSave(HWND dlg)
{
    CommandSpec *cmd = BuilderCommand(dlg);
    CommandFormRead(dlg, cmd, 1);
    cmd->ShowMode = BuilderShowModeFromChecks(ButtonChecked(dlg, IDC_BLD_SHOW),
                                              ButtonChecked(dlg, IDC_BLD_HIDE),
                                              ButtonChecked(dlg, IDC_BLD_MINIMIZE), cmd->ShowMode);
    SaveSettings(BuilderItem(dlg));
    EndDialog(dlg, 1);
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
            if (CommandFormBrowse(dlg, BuilderCommand(dlg)))
                FocusControl(dlg, IDC_BLD_COMMAND);
            return TRUE;
        case IDC_BLD_TEST:
            CommandFormTest(dlg, BuilderCommand(dlg));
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
    DialogBoxParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_BUILDER), owner, BuilderProc,
                    (LPARAM)item);
}
