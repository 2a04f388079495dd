/* The command form shared by the gesture builder and the popup entry
 * builders. */
#include "commands/command_form.h"
#include "commands/commands.h"
#include "commands/popup_rules.h"
#include "resources/resource.h"
#include "shell/dialogs.h"

void CommandFormShow(HWND dlg, const CommandSpec *c)
{
    SetDlgItemTextA(dlg, IDC_BLD_NAME, c->Name);
    SetDlgItemTextA(dlg, IDC_BLD_COMMAND, c->Command);
    SetDlgItemTextA(dlg, IDC_BLD_PARAMS, c->Params);
    SetDlgItemTextA(dlg, IDC_BLD_DIR, c->Dir);
}

void CommandFormRead(HWND dlg, CommandSpec *c, int withName)
{
    if (withName)
        GetDlgItemTextA(dlg, IDC_BLD_NAME, c->Name, sizeof c->Name);
    GetDlgItemTextA(dlg, IDC_BLD_COMMAND, c->Command, sizeof c->Command);
    GetDlgItemTextA(dlg, IDC_BLD_PARAMS, c->Params, sizeof c->Params);
    GetDlgItemTextA(dlg, IDC_BLD_DIR, c->Dir, sizeof c->Dir);
}

int CommandFormBrowse(HWND dlg, CommandSpec *c)
{
    GetDlgItemTextA(dlg, IDC_BLD_DIR, c->Dir, sizeof c->Dir);
    if (!BrowseForCommand(dlg, c->Dir, GeneralOptions.OpenLinks))
        return 0;
    SetDlgItemTextA(dlg, IDC_BLD_COMMAND, BrowsePath);
    PopupCopyText(c->Command, sizeof c->Command, BrowsePath, sizeof BrowsePath);
    GetDlgItemTextA(dlg, IDC_BLD_NAME, c->Name, sizeof c->Name);
    if (!c->Name[0]) {
        PopupCopyText(c->Name, sizeof c->Name, BrowseTitle, sizeof BrowseTitle);
        SetDlgItemTextA(dlg, IDC_BLD_NAME, c->Name);
    }
    return 1;
}

void CommandFormTest(HWND dlg, CommandSpec *c)
{
    CommandFormRead(dlg, c, 0);
    if (c->Command[0])
        PopupRun(c->Command, c->Params, c->Dir, SW_SHOW);
}
