/* The builder of a popup entry: template 207 for a top-level entry (with
 * the Popup Command Window choice), template 210 for an entry of a nested
 * window.  OK saves the entry, Cancel leaves the registry as it was. */
#include <string.h>

#include "commands/command_form.h"
#include "commands/commands.h"
#include "commands/popup_rules.h"
#include "info/info.h"
#include "resources/resource.h"
#include "shell/dialogs.h"
#include "shell/settings.h"

static unsigned builder_item(int nested)
{
    return PopupEntryItem(nested ? CurrentPopupNumber : 0, EditingEntryNumber);
}

static void builder_init(HWND hwnd, int nested)
{
    CommandSpec *c = &CurrentPopupEntry.Cmd;
    char title[PV_NAME_LEN];
    int radio;

    /* "Build Command" and the entry number. */
    LoadStringById(IDS_BUILD_COMMAND, title, sizeof(title));
    size_t len = strlen(title);
    PopupCopyText(title + len, sizeof(title) - len, EditingEntrySuffix, sizeof(EditingEntrySuffix));
    PopupCopyText(TitleOverride, sizeof(TitleOverride), title, sizeof(title));
    PopupCopyText(DefaultEntryLabel, sizeof(DefaultEntryLabel), title, sizeof(title));
    CenterWindow(hwnd);
    SetForegroundWindow(hwnd);

    if (PopupLoadEntry(builder_item(nested))) {
        CommandFormShow(hwnd, c);
        switch (PopupBuilderChoice(nested, &CurrentPopupEntry)) {
        case POPUP_CHOICE_POPUP:
            radio = IDC_BLD_POPUP;
            break;
        case POPUP_CHOICE_HIDE:
            radio = IDC_BLD_HIDE;
            break;
        case POPUP_CHOICE_MINIMIZE:
            radio = IDC_BLD_MINIMIZE;
            break;
        default:
            radio = IDC_BLD_SHOW;
            break;
        }
    } else {
        /* An empty form: what a partial load read is not shown. */
        c->Name[0] = c->Command[0] = c->Params[0] = c->Dir[0] = 0;
        c->ShowMode = PV_SHOW_NORMAL;
        radio = IDC_BLD_SHOW;
    }
    SendDlgItemMessageA(hwnd, radio, BM_SETCHECK, BST_CHECKED, 0);
}

static void builder_ok(HWND hwnd, int nested)
{
    CommandSpec *c = &CurrentPopupEntry.Cmd;

    CommandFormRead(hwnd, c, 1);
    /* Popup Command Window keeps the show mode the entry had. */
    c->ShowMode = PopupRadioShowMode(ButtonChecked(hwnd, IDC_BLD_SHOW),
                                     ButtonChecked(hwnd, IDC_BLD_HIDE),
                                     ButtonChecked(hwnd, IDC_BLD_MINIMIZE), c->ShowMode);
    if (!nested)
        CurrentPopupEntry.Nested = ButtonChecked(hwnd, IDC_BLD_POPUP) ? 1 : 0;
    unsigned item = builder_item(nested);
    if (item)
        SaveSettings(item);
    EndDialog(hwnd, 1);
}

static void builder_help(HWND hwnd, int nested)
{
    InfoShowHelp(hwnd, IDD_HELP_BUILDER, nested ? HELP_SWAP_NONE : HELP_SWAP_POPUP_BUILDER);
}

static INT_PTR builder_proc(HWND hwnd, UINT msg, WPARAM wParam, int nested)
{
    switch (msg) {
    case WM_INITDIALOG:
        builder_init(hwnd, nested);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            builder_ok(hwnd, nested);
            return TRUE;
        case IDCANCEL:
            EndDialog(hwnd, 1);
            return TRUE;
        case IDC_BLD_BROWSE:
            if (CommandFormBrowse(hwnd, &CurrentPopupEntry.Cmd))
                FocusControl(hwnd, IDC_BLD_COMMAND);
            return TRUE;
        case IDC_BLD_TEST:
            CommandFormTest(hwnd, &CurrentPopupEntry.Cmd);
            return TRUE;
        case IDC_BLD_HELP:
            builder_help(hwnd, nested);
            return TRUE;
        default:
            return FALSE;
        }
    case WM_HELP:
        builder_help(hwnd, nested);
        return TRUE;
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK BuilderTopProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM)
{
    return builder_proc(hwnd, msg, wParam, 0);
}

INT_PTR CALLBACK BuilderNestedProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM)
{
    return builder_proc(hwnd, msg, wParam, 1);
}
