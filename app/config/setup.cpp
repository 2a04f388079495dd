/* The button setup dialog: the general options and the assignment of the
 * gesture that stands in for a double click, the middle button in the
 * three-button form (template 124) and the Left then Right chord in the
 * two-button form (template 126). */
#include <windows.h>
#include <shellapi.h>

#include "info/info.h"
#include "config/setup.h"
#include "pivara/pivhook.h"
#include "pivara/syscmd.h"
#include "resources/resource.h"
#include "shell/dialogs.h"
#include "shell/settings.h"
#include "shell/shell_state.h"

static const SetupGroup *SetupGroupOf(SetupForm form)
{
    return form == SETUP_FORM_THREE ? &SETUP_GROUP_BUTTON3 : &SETUP_GROUP_2B_CHORD1;
}

static void SetupInit(HWND dlg, SetupForm form)
{
    const SetupGroup *group = SetupGroupOf(form);
    GestureSettingsRecord *g = &GestureSettings[group->item];
    int shell = SetupShellTest();
    uint32_t check3, check2;

    SetupPlace(dlg);
    if (shell)
        SetupRelabelTaskList(dlg, group);

    if (!LoadSettings(SI_GENERAL))
        LoadStringById(IDS_SETUP_MOUSE, GeneralOptions.MouseName, sizeof GeneralOptions.MouseName);
    SetDlgItemTextA(dlg, IDC_SETUP_MOUSE_NAME, GeneralOptions.MouseName);
    CheckDlgButton(dlg, IDC_SETUP_HIDDEN, GeneralOptions.HiddenMode);
    CheckDlgButton(dlg, IDC_SETUP_SLOW, GeneralOptions.SlowClick);
    CheckDlgButton(dlg, IDC_SETUP_KEEPHOOK, GeneralOptions.KeepHook);
    CheckDlgButton(dlg, IDC_SETUP_QUIET, GeneralOptions.QuietLaunch);
    CheckDlgButton(dlg, IDC_SETUP_OPEN_LINKS, shell ? GeneralOptions.OpenLinks : BST_INDETERMINATE);

    SetupButtonBoxes(form, GetSystemMetrics(SM_CMOUSEBUTTONS), GeneralOptions.TwoButtonMode,
                     &check3, &check2);
    CheckDlgButton(dlg, IDC_SETUP_3BUTTON, check3);
    CheckDlgButton(dlg, IDC_SETUP_2BUTTON, check2);

    if (LoadSettings(group->item)) {
        SetupShowLabel(dlg, group, 0);
        SetupCheckAction(dlg, group, g->Action);
    } else {
        SetupGestureDefaults(form, g);
        SetupCheckAction(dlg, group, ACT_DOUBLE_CLICK);
    }
}

/* The control panel name as typed, at most 127 characters. */
static void SetupReadMouseName(HWND dlg)
{
    GetDlgItemTextA(dlg, IDC_SETUP_MOUSE_NAME, GeneralOptions.MouseName,
                    sizeof GeneralOptions.MouseName);
}

static uint32_t SetupReadButtonMode(HWND dlg)
{
    return SetupButtonModeReadBack(ButtonChecked(dlg, IDC_SETUP_3BUTTON),
                                   ButtonChecked(dlg, IDC_SETUP_2BUTTON));
}

/* OK, and the save of Assign Chords and of the Command button's posted OK. */
static void SetupSave(HWND dlg, SetupForm form)
{
    const SetupGroup *group = SetupGroupOf(form);
    GestureSettingsRecord *g = &GestureSettings[group->item];

    SetupReadMouseName(dlg);
    GeneralOptions.HiddenMode = ButtonChecked(dlg, IDC_SETUP_HIDDEN);
    GeneralOptions.SlowClick = ButtonChecked(dlg, IDC_SETUP_SLOW);
    GeneralOptions.KeepHook = ButtonChecked(dlg, IDC_SETUP_KEEPHOOK);
    GeneralOptions.QuietLaunch = ButtonChecked(dlg, IDC_SETUP_QUIET);
    if (SetupShellTest())
        GeneralOptions.OpenLinks = IsDlgButtonChecked(dlg, IDC_SETUP_OPEN_LINKS);
    GeneralOptions.TwoButtonMode = SetupReadButtonMode(dlg);
    SaveSettings(SI_GENERAL);

    g->Action = SetupReadAction(dlg, group, g->Action);
    SaveSettings(group->item);
    ClickMode(form == SETUP_FORM_THREE ? CM_LOAD_BUTTON3 : CM_LOAD_CHORD1);
    EndDialog(dlg, 1);
}

/* Set: the Default Modes take effect now, without being saved. */
static void SetupApplyModes(HWND dlg)
{
    HWND main = (HWND)ShellState.mainWindow;

    GeneralOptions.HiddenMode = ButtonChecked(dlg, IDC_SETUP_HIDDEN);
    GeneralOptions.QuietLaunch = ButtonChecked(dlg, IDC_SETUP_QUIET);
    if (SetupShellTest())
        GeneralOptions.OpenLinks = IsDlgButtonChecked(dlg, IDC_SETUP_OPEN_LINKS);
    GeneralOptions.SlowClick = ButtonChecked(dlg, IDC_SETUP_SLOW);

    GeneralOptions.TwoButtonMode = SetupReadButtonMode(dlg);
    ShellState.ButtonMode = GeneralOptions.TwoButtonMode;

    GeneralOptions.KeepHook = ButtonChecked(dlg, IDC_SETUP_KEEPHOOK);
    ShellState.keepHook = (int)GeneralOptions.KeepHook;
    ClickMode(GeneralOptions.KeepHook ? CM_KEEPHOOK_ON : CM_KEEPHOOK_OFF);

    /* Sent, not posted: the switch is complete before the window is shown
     * or hidden below. */
    SendMessageA(main, WM_SYSCOMMAND, GeneralOptions.SlowClick ? IDM_SLOW : IDM_FAST, 0);

    if (GeneralOptions.HiddenMode == 1) {
        ShellState.hidden = 1;
        ShowWindow(main, SW_HIDE);
    } else {
        ShellState.hidden = 0;
        ShowWindow(main, SW_SHOWMINNOACTIVE);
    }
    UpdateWindow(main);
}

static void SetupControlPanel(HWND dlg)
{
    char program[PV_NAME_LEN];

    SetupReadMouseName(dlg);
    LoadStringById(IDS_SETUP_CONTROL_EXE, program, sizeof program);
    if (IsWindows95Family())
        GetWindowsDirectoryA(BrowseFolder, sizeof BrowseFolder);
    else
        GetSystemDirectoryA(BrowseFolder, sizeof BrowseFolder);
    ShellExecuteA(NULL, NULL, program, GeneralOptions.MouseName, BrowseFolder, SW_SHOW);
}

static void SetupHelp(HWND dlg, SetupForm form)
{
    InfoShowHelp(dlg, form == SETUP_FORM_THREE ? IDD_HELP_SETUP3 : IDD_HELP_SETUP2,
                 HELP_SWAP_SETUP);
}

static INT_PTR SetupDialog(HWND dlg, UINT msg, WPARAM wParam, SetupForm form)
{
    const SetupGroup *group = SetupGroupOf(form);

    switch (msg) {
    case WM_INITDIALOG:
        SetupInit(dlg, form);
        return TRUE;
    case WM_HELP:
        SetupHelp(dlg, form);
        return TRUE;
    case WM_COMMAND:
        break;
    default:
        return FALSE;
    }

    int id = LOWORD(wParam);
    if (id == IDOK) {
        SetupSave(dlg, form);
    } else if (id == IDCANCEL) {
        EndDialog(dlg, 1);
    } else if (id == IDC_SETUP_HELP) {
        SetupHelp(dlg, form);
    } else if (id == IDC_SETUP_CHORDS && form == SETUP_FORM_THREE) {
        PostMessageA((HWND)ShellState.mainWindow, WM_SYSCOMMAND, IDM_CHORDS, 0);
        SetupSave(dlg, form);
    } else if (id == IDC_SETUP_PANEL) {
        SetupControlPanel(dlg);
    } else if (id == IDC_SETUP_SET) {
        SetupApplyModes(dlg);
    } else if (id == group->editId) {
        SetupEditCommand(dlg, group);
    } else if (id == group->commandId) {
        SetupRunCommand(dlg, group);
    } else if (id == IDC_SETUP_2BUTTON || id == IDC_SETUP_3BUTTON) {
        /* On a mouse with three buttons the three-button form keeps the pair. */
        if (SetupButtonBoxesLocked(form, GetSystemMetrics(SM_CMOUSEBUTTONS))) {
            CheckDlgButton(dlg, IDC_SETUP_3BUTTON, BST_CHECKED);
            CheckDlgButton(dlg, IDC_SETUP_2BUTTON, BST_UNCHECKED);
        }
    } else {
        return FALSE;
    }
    return TRUE;
}

INT_PTR CALLBACK SetupThreeButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM)
{
    return SetupDialog(hwnd, msg, wParam, SETUP_FORM_THREE);
}

INT_PTR CALLBACK SetupTwoButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM)
{
    return SetupDialog(hwnd, msg, wParam, SETUP_FORM_TWO);
}
