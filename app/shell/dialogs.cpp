/* Routines every window of the main program shares: placement and title,
 * texts and messages from the string table, the command file chooser and the
 * Windows-version tests. */
#include <windows.h>
#include <commdlg.h>

#include "dialogs.h"
#include "dialogs_chooser.h"
#include "dialogs_filter.h"
#include "dialogs_place.h"
#include "resources/resource.h"

char TitleOverride[PV_NAME_LEN];
char BrowseFolder[PV_PATH_LEN];
char BrowsePath[PV_PATH_LEN];
char BrowseTitle[PV_NAME_LEN];

static char DialogsMessageText[1024];

/* COMDLG32 is loaded the first time a chooser opens, not at start-up:
 * importing it makes the system load it and the printing libraries it pulls
 * in before the program's first line runs, which slows every start. */
static BOOL WINAPI DialogsLoadChooser(LPOPENFILENAMEA ofn)
{
    typedef BOOL (WINAPI *OpenFileNameProc)(LPOPENFILENAMEA);
    HMODULE comdlg = LoadLibraryA("comdlg32.dll");
    OpenFileNameProc proc;

    if (!comdlg)
        return FALSE;
    proc = (OpenFileNameProc)(void *)GetProcAddress(comdlg, "GetOpenFileNameA");
    if (!proc)
        return FALSE;
    /* The library stays loaded for the rest of the run. */
    DialogsOpenFileName = proc;
    return proc(ofn);
}

BOOL (WINAPI *DialogsOpenFileName)(LPOPENFILENAMEA ofn) = DialogsLoadChooser;

void CenterWindow(HWND hwnd)
{
    RECT r;
    int x, y;

    if (!GetWindowRect(hwnd, &r))
        return;
    DialogsPlaceOneThird(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                         r.right - r.left, r.bottom - r.top, &x, &y);
    SetWindowPos(hwnd, HWND_TOP, x, y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    TitleOverride[sizeof(TitleOverride) - 1] = 0;
    if (TitleOverride[0])
        SetWindowTextA(hwnd, TitleOverride);
}

void FocusControl(HWND dlg, int id)
{
    HWND control = GetDlgItem(dlg, id);
    /* Visible and enabled: a control that can take the keys. */
    if (control && (GetWindowLongA(control, GWL_STYLE) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE)
        SendMessageA(dlg, WM_NEXTDLGCTL, (WPARAM)control, TRUE);
    else
        SetFocus(dlg);
}

int LoadStringById(UINT id, char *buf, int size)
{
    int n = LoadStringA(GetModuleHandleA(NULL), id, buf, size);
    if (n <= 0 && size > 0)
        buf[0] = 0;
    return n;
}

int ButtonChecked(HWND dlg, int id)
{
    return IsDlgButtonChecked(dlg, id) == BST_CHECKED;
}

int MessageBoxById(HWND owner, UINT textId, UINT captionId, UINT style)
{
    char caption[PV_NAME_LEN];
    HINSTANCE instance = GetModuleHandleA(NULL);

    if (!LoadStringA(instance, textId, DialogsMessageText, sizeof(DialogsMessageText)))
        DialogsMessageText[0] = 0;
    if (!LoadStringA(instance, captionId, caption, sizeof(caption)))
        caption[0] = 0;
    return MessageBoxA(owner, DialogsMessageText, caption, style);
}

BOOL BrowseForCommand(HWND owner, const char *initialFolder, DWORD openLinks)
{
    HINSTANCE instance = GetModuleHandleA(NULL);
    char title[32];
    char filter[PV_PATH_LEN];
    OPENFILENAMEA ofn;

    if (!LoadStringA(instance, IDS_BROWSE_TITLE, title, sizeof(title)))
        title[0] = 0;
    if (initialFolder && initialFolder[0]) {
        if (initialFolder != BrowseFolder)
            lstrcpynA(BrowseFolder, initialFolder, sizeof(BrowseFolder));
    } else {
        UINT n = GetWindowsDirectoryA(BrowseFolder, sizeof(BrowseFolder));
        if (n == 0 || n >= sizeof(BrowseFolder))
            BrowseFolder[0] = 0;
    }
    BrowsePath[0] = 0;
    if (!LoadStringA(instance, IsWindows95Family() ? IDS_FILTER_95 : IDS_FILTER_NT,
                     filter, sizeof(filter)))
        filter[0] = 0;
    DialogsFilterToList(filter, sizeof(filter));

    ZeroMemory(&ofn, sizeof(ofn));
    ofn.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filter[0] ? filter : NULL;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = BrowsePath;
    ofn.nMaxFile = sizeof(BrowsePath);
    ofn.lpstrFileTitle = BrowseTitle;
    ofn.nMaxFileTitle = sizeof(BrowseTitle);
    ofn.lpstrInitialDir = BrowseFolder;
    ofn.lpstrTitle = title[0] ? title : NULL;
    ofn.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_LONGNAMES;
    if (openLinks != 1)
        ofn.Flags |= OFN_NODEREFERENCELINKS;
    return DialogsOpenFileName(&ofn);
}

static BOOL dialogs_version(OSVERSIONINFOA *info)
{
    ZeroMemory(info, sizeof(*info));
    info->dwOSVersionInfoSize = sizeof(*info);
    return GetVersionExA(info);
}

BOOL IsWindows95Family(void)
{
    OSVERSIONINFOA info;
    return dialogs_version(&info) && info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
}

BOOL IsWindowsNT4OrLater(void)
{
    OSVERSIONINFOA info;
    return dialogs_version(&info) && info.dwPlatformId == VER_PLATFORM_WIN32_NT &&
           info.dwMajorVersion >= 4;
}
