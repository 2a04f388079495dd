/* The Program Manager step: group dialog 124 walks the script's groups and
 * icon entries one posted command at a time, asks each group's name with
 * dialog 127 (dialog 128 for the Startup group), and carries the DDE
 * commands to Program Manager through GROUPLINK.DLL. */
#include "group_step.h"

#include "copy_step.h"
#include "gauge.h"
#include "group_walk.h"
#include "grouplink.h"
#include "install.h"

/* The step's one record. */
struct GroupState {
    GroupWalk walk;
    HWND gauge;
    int left;       /* the step has ended or been left: nothing more is sent */
    DWORD askedAt;  /* when the name dialog opened */
    WalkPause pause; /* the exit question is open */
    GroupHost host;
    char systemDir[MAX_PATH];
    char windowsDir[MAX_PATH];
};

static GroupState Group;

namespace {

void SetGauge(WPARAM command, int value)
{
    if (!Script.silent)
        PostMessageA(Group.gauge, WM_COMMAND, command, value);
}

/* How long after a name dialog opens it takes the front back from another
 * program's window, and how often it looks.  The group window Program
 * Manager opens for the group made just before can take many seconds to
 * come on a busy machine, and may take the front more than once. */
const DWORD NAME_FRONT_MS = 15000;
const UINT NAME_FRONT_TIMER = 1;
const UINT NAME_FRONT_EVERY_MS = 250;

void NameToFront(HWND dialog)
{
    SetForegroundWindow(dialog);
    BringWindowToTop(dialog);
}

int FromThisProcess(HWND window)
{
    DWORD process = 0;
    if (!window)
        return 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId();
}

/* Name dialogs 127 and 128; lParam is the group being asked about. */
INT_PTR CALLBACK GroupNameProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam)
{
    GroupEntry *group = (GroupEntry *)GetWindowLongPtrA(dialog, DWLP_USER);
    switch (msg) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        InitEditDialog(dialog, ((GroupEntry *)lParam)->name);
        Group.askedAt = GetTickCount();
        NameToFront(dialog);
        SetTimer(dialog, NAME_FRONT_TIMER, NAME_FRONT_EVERY_MS, NULL);
        return FALSE;
    case WM_TIMER:
        /* Program Manager opens the window of the group created before
         * while this question comes up: in its first seconds the question
         * takes the front back whenever another program's window has it.
         * Looked at on a timer, not on deactivation: a dialog shown while
         * that window already had the front is never deactivated. */
        if (wParam != NAME_FRONT_TIMER)
            return FALSE;
        if (GetTickCount() - Group.askedAt >= NAME_FRONT_MS)
            KillTimer(dialog, NAME_FRONT_TIMER);
        else if (!FromThisProcess(GetForegroundWindow()))
            NameToFront(dialog);
        else
            /* The front is ours, but a window shown without taking it (the
             * group's folder window) can still lie above the question.
             * Not activated: our own message box may be the active one. */
            SetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            GetDlgItemTextA(dialog, IDC_EDIT, group->name, sizeof group->name);
            /* An emptied name declines an ordinary group; the Startup
             * entry is created under whatever name was given. */
            EndDialog(dialog, group->kind == 'S' || group->name[0] ? 1 : 0);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

int HostAskName(void *, GroupEntry *group)
{
    if (Script.silent)
        return 1;
    UINT id = group->kind == 'S' ? IDD_STARTUP_NAME : IDD_GROUP_NAME;
    int accepted = DialogBoxParamA(Install.instance, MAKEINTRESOURCEA(id), Install.mainWindow,
                                   GroupNameProc, (LPARAM)group) == 1;
    /* The group dialog stays usable while a name is asked: it may have
     * been left meanwhile. */
    return accepted && !Group.left;
}

void HostConnect(void *)
{
    if (!Group.left)
        ConnectToProgmanA();
}

void HostSend(void *, const char *command)
{
    if (!Group.left)
        ProgmanExecuteStringA(command);
}

void HostProgress(void *, int processed)
{
    SetGauge(GGM_SETPOS, processed);
}

int HostTargetFolder(void *, const FileEntry *entry, char *folder, int *blank)
{
    int r = TargetFolder(entry, folder);
    *blank = Copy.blank;
    return r;
}

/* Sends the close command, then ends the conversation. */
void CloseProgramManagerLink(void)
{
    ProgmanExecuteStringA(GroupCloseCommand);
    while (!DisconnectFromProgman())
        Sleep(1000);
}

void Next(HWND dialog)
{
    PostMessageA(dialog, WM_COMMAND, ID_ITEM_NEXT, 0);
}

/* Ends the step, closing the link once: result 1 when every item was
 * handled, 0 when the user left. */
void Leave(HWND dialog, int result)
{
    CloseProgramManagerLink();
    Group.left = 1;
    EndDialog(dialog, result);
}

void ItemNext(HWND dialog)
{
    if (Group.left)
        return;
    if (NextGroupItem(&Group.walk, &Script, &Group.host)) {
        const GroupEntry *group = &Script.groups[Group.walk.group];
        if (!Script.silent) {
            BringWindowToTop(dialog);
            if (group->name[0])
                SetDlgItemTextA(dialog, IDC_CURRENT_NAME, group->name);
            SetCursor(LoadCursorA(NULL, (LPCSTR)IDC_WAIT));
        }
        GroupAddCurrentItem(&Group.walk, &Script, &Group.host);
        SetGauge(GGM_SETPOS, Group.walk.processed);
        /* Paints, keys, and the DDE traffic of the commands sent so far. */
        WalkDialogPump(dialog, 0);
    }
    if (Group.left)
        return;
    if (GroupWalkFinished(&Group.walk)) {
        PostMessageA(dialog, WM_COMMAND, ID_ITEM_DONE, 0);
    } else {
        Next(dialog);
    }
}

INT_PTR CALLBACK GroupProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM)
{
    switch (msg) {
    case WM_INITDIALOG:
        if (!Script.silent) {
            CentreDialog(dialog);
            Group.gauge = GetDlgItem(dialog, IDC_GAUGE);
        }
        GroupWalkStart(&Group.walk, &Script);
        Group.left = 0;
        Group.pause = WalkPause();
        if (Script.silent) {
            Next(dialog);
        } else {
            SetGauge(GGM_SETRANGE, Group.walk.iconCount);
            SetGauge(GGM_SETPOS, 0);
            SetTimer(dialog, 1, 1500, NULL);
        }
        return FALSE;
    case WM_TIMER:
        KillTimer(dialog, 1);
        Next(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            /* Enter: the dialog has no buttons, so the dialog manager
             * sends IDOK.  Only the end of the walk is success. */
            return TRUE;
        case IDCANCEL:
            if (!Group.left && WalkConfirmExit(dialog, &Group.pause))
                Leave(dialog, 0);
            return TRUE;
        case ID_ITEM_NEXT:
        case ID_ITEM_DONE:
            if (Group.left || WalkHeld(&Group.pause, LOWORD(wParam)))
                return TRUE;
            if (LOWORD(wParam) == ID_ITEM_DONE)
                Leave(dialog, 1);
            else
                ItemNext(dialog);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

int GroupPlatformNow(void)
{
    if (IsWindows95())
        return GROUP_WIN95;
    if (IsWindowsNT4())
        return GROUP_WINNT4;
    return GROUP_WINNT3;
}

} // namespace

const unsigned char *GroupStepMade(void)
{
    return Group.walk.made;
}

int GroupStepRun(HWND owner)
{
    GetSystemDirectoryA(Group.systemDir, sizeof Group.systemDir);
    GetWindowsDirectoryA(Group.windowsDir, sizeof Group.windowsDir);
    Group.host.askName = HostAskName;
    Group.host.connect = HostConnect;
    Group.host.send = HostSend;
    Group.host.progress = HostProgress;
    Group.host.targetFolder = HostTargetFolder;
    Group.host.ctx = NULL;
    Group.host.platform = GroupPlatformNow();
    Group.host.installDir = Script.dirs[SCRIPT_DIR_INSTALL];
    Group.host.systemDir = Group.systemDir;
    Group.host.windowsDir = Group.windowsDir;
    return DialogBoxParamA(Install.instance, MAKEINTRESOURCEA(IDD_GROUP), owner, GroupProc, 0) == 1;
}
