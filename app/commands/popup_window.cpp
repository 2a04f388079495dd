/* The popup command window, template 204, in its two forms: the top-level
 * window (the Command Panel) and the nested window a top-level entry opens.
 * Sixteen entry buttons with their Edit buttons, the Enter Command box and
 * the predefined buttons. */
#include "commands/commands.h"
#include "commands/popup_rules.h"
#include "info/info.h"
#include "pivara/syscmd.h"
#include "resources/resource.h"
#include "shell/dialogs.h"
#include "shell/settings.h"
#include "shell/shell_state.h"

unsigned CurrentPopupNumber;
unsigned EditingEntryNumber;
char EditingEntrySuffix[16];
char DefaultEntryLabel[PV_NAME_LEN];

/* The settings item of entry k of this form's window. */
static unsigned popup_item(int nested, unsigned entry)
{
    return PopupEntryItem(nested ? CurrentPopupNumber : 0, entry);
}

static void popup_post(UINT code)
{
    PostMessageA((HWND)ShellState.mainWindow, WM_SYSCOMMAND, code, 0);
}

static void popup_label_entries(HWND hwnd, int nested)
{
    char untitled[PV_NAME_LEN];
    char label[PV_NAME_LEN];

    LoadStringById(IDS_UNTITLED, untitled, sizeof(untitled));
    for (unsigned k = 1; k <= POPUP_ENTRIES; k++) {
        /* Labelled from what was read, whether or not the load succeeded. */
        PopupLoadEntry(popup_item(nested, k));
        if (PopupOpeningLabel(nested, &CurrentPopupEntry, untitled, label, sizeof(label)))
            SetDlgItemTextA(hwnd, PopupCommandId(k), label);
    }
}

static void popup_show_enter_command(HWND hwnd)
{
    EnterCommandRecord *ec = &EnterCommandState;
    int radio;

    if (ec->Command[0])
        SetDlgItemTextA(hwnd, IDC_POP_COMMAND, ec->Command);
    if (ec->Params[0])
        SetDlgItemTextA(hwnd, IDC_POP_PARAMS, ec->Params);
    if (ec->Dir[0])
        SetDlgItemTextA(hwnd, IDC_POP_DIR, ec->Dir);
    switch (PopupWindowChoice(ec->ShowMode)) {
    case POPUP_CHOICE_HIDE:
        radio = IDC_POP_HIDE;
        break;
    case POPUP_CHOICE_MINIMIZE:
        radio = IDC_POP_MINIMIZE;
        break;
    default:
        ec->ShowMode = PV_SHOW_NORMAL;
        radio = IDC_POP_SHOW;
        break;
    }
    SendDlgItemMessageA(hwnd, radio, BM_SETCHECK, BST_CHECKED, 0);
}

static void popup_init(HWND hwnd, int nested)
{
    /* A nested window needs the top-level entry it belongs to; IDM_POPUP2
     * may come from another process before any entry was pressed.  Then it
     * closes at once, having loaded nothing. */
    if (nested && (CurrentPopupNumber < 1 || CurrentPopupNumber > POPUP_ENTRIES)) {
        EndDialog(hwnd, 1);
        return;
    }
    if (nested)
        PopupCopyText(TitleOverride, sizeof(TitleOverride), CurrentPopupEntry.Cmd.Name,
                      sizeof(CurrentPopupEntry.Cmd.Name));
    else
        LoadStringById(IDS_COMMAND_PANEL, TitleOverride, sizeof(TitleOverride));
    CenterWindow(hwnd);
    SetForegroundWindow(hwnd);

    if (IsWindows95Family() || IsWindowsNT4OrLater()) {
        char text[PV_NAME_LEN];
        LoadStringById(IDS_START_MENU, text, sizeof(text));
        SetDlgItemTextA(hwnd, IDC_POP_TASKLIST, text);
    }
    popup_label_entries(hwnd, nested);
    popup_show_enter_command(hwnd);
}

static int popup_checked(HWND hwnd, int id)
{
    return IsDlgButtonChecked(hwnd, id) == BST_CHECKED;
}

static void popup_run_entered(HWND hwnd)
{
    EnterCommandRecord *ec = &EnterCommandState;

    GetDlgItemTextA(hwnd, IDC_POP_COMMAND, ec->Command, sizeof(ec->Command));
    GetDlgItemTextA(hwnd, IDC_POP_PARAMS, ec->Params, sizeof(ec->Params));
    GetDlgItemTextA(hwnd, IDC_POP_DIR, ec->Dir, sizeof(ec->Dir));
    ec->ShowMode = PopupRadioShowMode(popup_checked(hwnd, IDC_POP_SHOW),
                                      popup_checked(hwnd, IDC_POP_HIDE),
                                      popup_checked(hwnd, IDC_POP_MINIMIZE), ec->ShowMode);
    if (!ec->Command[0])
        return;
    PopupRun(ec->Command, ec->Params, ec->Dir, ec->ShowMode);
    EndDialog(hwnd, 1);
}

static void popup_browse(HWND hwnd)
{
    EnterCommandRecord *ec = &EnterCommandState;

    GetDlgItemTextA(hwnd, IDC_POP_DIR, ec->Dir, sizeof(ec->Dir));
    if (!BrowseForCommand(hwnd, ec->Dir, GeneralOptions.OpenLinks))
        return;
    SetDlgItemTextA(hwnd, IDC_POP_COMMAND, BrowsePath);
    PopupCopyText(ec->Command, sizeof(ec->Command), BrowsePath, sizeof(BrowsePath));
}

static void popup_control_panel(HWND hwnd)
{
    char program[PV_NAME_LEN];
    UINT n;

    LoadStringById(IDS_CONTROL_EXE, program, sizeof(program));
    if (IsWindows95Family())
        n = GetWindowsDirectoryA(BrowseFolder, sizeof(BrowseFolder));
    else
        n = GetSystemDirectoryA(BrowseFolder, sizeof(BrowseFolder));
    if (n == 0 || n >= sizeof(BrowseFolder))
        BrowseFolder[0] = 0;
    PopupRun(program, "", BrowseFolder, SW_SHOW);
    EndDialog(hwnd, 1);
}

/* Edit button of entry k: its builder, then its label from what was saved. */
static void popup_edit(HWND hwnd, int nested, unsigned entry)
{
    char untitled[PV_NAME_LEN];
    char label[PV_NAME_LEN];
    unsigned item = popup_item(nested, entry);

    EditingEntryNumber = entry;
    PopupEntrySuffix(entry, EditingEntrySuffix, sizeof(EditingEntrySuffix));
    if (nested)
        DialogBoxParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_BUILDER), hwnd,
                        BuilderNestedProc, 0);
    else
        DialogBoxParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_POPUP_BUILDER), hwnd,
                        BuilderTopProc, 0);

    LoadStringById(IDS_UNTITLED, untitled, sizeof(untitled));
    int loaded = PopupLoadEntry(item);
    if (PopupAfterBuilderLabel(nested, loaded, &CurrentPopupEntry, untitled, DefaultEntryLabel,
                               label, sizeof(label)))
        SetDlgItemTextA(hwnd, PopupCommandId(entry), label);
}

/* Command button of entry k. */
static void popup_press(HWND hwnd, int nested, unsigned entry)
{
    int loaded = PopupLoadEntry(popup_item(nested, entry));
    const CommandSpec *c = &CurrentPopupEntry.Cmd;

    switch (PopupPressAction(nested, loaded, &CurrentPopupEntry)) {
    case POPUP_PRESS_NESTED:
        /* Handled by the main window once this window has gone. */
        CurrentPopupNumber = entry;
        popup_post(IDM_POPUP2);
        EndDialog(hwnd, 1);
        break;
    case POPUP_PRESS_RUN:
        PopupRun(c->Command, c->Params, c->Dir, c->ShowMode);
        EndDialog(hwnd, 1);
        break;
    default:
        /* The builder opens once this command has returned. */
        PostMessageA(hwnd, WM_COMMAND, MAKEWPARAM(PopupEditId(entry), BN_CLICKED), 0);
        break;
    }
}

static void popup_help(HWND hwnd, int nested)
{
    InfoShowHelp(hwnd, IDD_HELP_POPUP, nested ? HELP_SWAP_NESTED_POPUP : HELP_SWAP_POPUP);
}

/* A command of the window; FALSE for ids it leaves alone. */
static INT_PTR popup_command(HWND hwnd, int nested, unsigned id)
{
    unsigned entry;

    switch (id) {
    case IDOK:      /* Exit */
    case IDCANCEL:  /* Escape */
        EndDialog(hwnd, 1);
        return TRUE;
    case IDC_POP_HELP:
        popup_help(hwnd, nested);
        return TRUE;
    case IDC_POP_ABOUT:
        popup_post(IDM_ABOUT);
        EndDialog(hwnd, 1);
        return TRUE;
    case IDC_POP_SETUP:
        popup_post(IDM_SETUP);
        EndDialog(hwnd, 1);
        return TRUE;
    case IDC_POP_CONTROL:
        popup_control_panel(hwnd);
        return TRUE;
    case IDC_POP_TASKLIST:
        popup_post(SC_TASKLIST);
        EndDialog(hwnd, 1);
        return TRUE;
    case IDC_POP_RUN:
        popup_run_entered(hwnd);
        return TRUE;
    case IDC_POP_BROWSE:
        popup_browse(hwnd);
        return TRUE;
    default:
        break;
    }
    if ((entry = PopupEntryOfCommand(id)) != 0) {
        popup_press(hwnd, nested, entry);
        return TRUE;
    }
    if ((entry = PopupEntryOfEdit(id)) != 0) {
        popup_edit(hwnd, nested, entry);
        return TRUE;
    }
    return FALSE;
}

static INT_PTR popup_proc(HWND hwnd, UINT msg, WPARAM wParam, int nested)
{
    switch (msg) {
    case WM_INITDIALOG:
        popup_init(hwnd, nested);
        return TRUE;
    case WM_COMMAND:
        return popup_command(hwnd, nested, LOWORD(wParam));
    case WM_HELP:
        popup_help(hwnd, nested);
        return TRUE;
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK PopupTopProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM)
{
    return popup_proc(hwnd, msg, wParam, 0);
}

INT_PTR CALLBACK PopupNestedProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM)
{
    return popup_proc(hwnd, msg, wParam, 1);
}
