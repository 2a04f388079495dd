/* The chord setup dialog (template 202): the actions of the Left then
 * Right, Middle then Left and Middle then Right chords, and the two drag
 * locks. */
#include <windows.h>

#include "info/info.h"
#include "config/setup.h"
#include "pivara/pivhook.h"
#include "pivara/syscmd.h"
#include "resources/resource.h"
#include "shell/dialogs.h"
#include "shell/settings.h"
#include "shell/shell_state.h"

/* The chords in the order they are loaded and saved, with the hook
 * library's load of each. */
static const struct {
    const SetupGroup *group;
    UINT load;
} CHORDS[] = {
    {&CHORDS_GROUP_CHORD1, CM_LOAD_CHORD1},
    {&CHORDS_GROUP_CHORD2, CM_LOAD_CHORD2},
    {&CHORDS_GROUP_CHORD4, CM_LOAD_CHORD4},
};
enum { CHORD_COUNT = sizeof CHORDS / sizeof CHORDS[0] };

/* The drag locks: check box, settings item, value in memory, hook load. */
struct ChordsLock {
    int controlId;
    unsigned item;
    uint32_t *value;
    UINT load;
};
static const ChordsLock LOCKS[] = {
    {IDC_CHORDS_DRAG2, SI_DRAG2, &DragLockSettings.Drag2Mode, CM_LOAD_DRAG2},
    {IDC_CHORDS_DRAG4, SI_DRAG4, &DragLockSettings.Drag4Mode, CM_LOAD_DRAG4},
};
enum { LOCK_COUNT = sizeof LOCKS / sizeof LOCKS[0] };

static void ChordsInit(HWND dlg)
{
    SetupPlace(dlg);
    if (SetupShellTest())
        for (int i = 0; i < CHORD_COUNT; i++)
            SetupRelabelTaskList(dlg, CHORDS[i].group);

    for (int i = 0; i < CHORD_COUNT; i++) {
        const SetupGroup *group = CHORDS[i].group;
        GestureSettingsRecord *g = &GestureSettings[group->item];
        if (LoadSettings(group->item)) {
            SetupShowLabel(dlg, group, 0);
            SetupCheckAction(dlg, group, g->Action);
        } else {
            ChordsGestureDefaults(g);
            SetupCheckAction(dlg, group, ACT_NONE);
        }
    }
    for (int i = 0; i < LOCK_COUNT; i++)
        CheckDlgButton(dlg, LOCKS[i].controlId,
                       LoadSettings(LOCKS[i].item) ? *LOCKS[i].value : BST_UNCHECKED);
}

/* OK: each chord, then each lock, saved and taken up by the hook library. */
static void ChordsSave(HWND dlg)
{
    for (int i = 0; i < CHORD_COUNT; i++) {
        const SetupGroup *group = CHORDS[i].group;
        GestureSettingsRecord *g = &GestureSettings[group->item];
        g->Action = SetupReadAction(dlg, group, g->Action);
        SaveSettings(group->item);
        ClickMode(CHORDS[i].load);
    }
    for (int i = 0; i < LOCK_COUNT; i++) {
        *LOCKS[i].value = ButtonChecked(dlg, LOCKS[i].controlId) ? 1 : 0;
        SaveSettings(LOCKS[i].item);
        ClickMode(LOCKS[i].load);
    }
    EndDialog(dlg, 1);
}

INT_PTR CALLBACK ChordsProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM)
{
    switch (msg) {
    case WM_INITDIALOG:
        ChordsInit(dlg);
        return TRUE;
    case WM_HELP:
        InfoShowHelp(dlg, IDD_HELP_CHORDS, HELP_SWAP_SETUP);
        return TRUE;
    case WM_COMMAND:
        break;
    default:
        return FALSE;
    }

    int id = LOWORD(wParam);
    switch (id) {
    case IDOK:
        ChordsSave(dlg);
        return TRUE;
    case IDCANCEL:
        EndDialog(dlg, 1);
        return TRUE;
    case IDC_SETUP_HELP:
        InfoShowHelp(dlg, IDD_HELP_CHORDS, HELP_SWAP_SETUP);
        return TRUE;
    case IDC_CHORDS_SETUP:
        PostMessageA((HWND)ShellState.mainWindow, WM_SYSCOMMAND, IDM_SETUP, 0);
        ChordsSave(dlg);
        return TRUE;
    default:
        break;
    }
    for (int i = 0; i < CHORD_COUNT; i++) {
        const SetupGroup *group = CHORDS[i].group;
        if (id == group->editId) {
            SetupEditCommand(dlg, group);
            return TRUE;
        }
        if (id == group->commandId) {
            SetupRunCommand(dlg, group);
            return TRUE;
        }
    }
    return FALSE;
}
