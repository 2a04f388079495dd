/* The destination dialog, the directories it creates, and the disk-space
 * check that follows it. */
#include <string.h>

#include "install.h"
#include "install_steps.h"
#include "remove_step.h"

namespace {

int CreateDir(const char *path)
{
    if (CreateDirectoryA(path, NULL)) {
        RemoverNoteFolder(path);
        return 1;
    }
    return GetLastError() == ERROR_ALREADY_EXISTS;
}

/* The installation directory, its base when the default was kept, and the
 * subdirectories in slot order. */
int CreateDirectories(void)
{
    char *install = Script.dirs[SCRIPT_DIR_INSTALL];
    int ok = CreateDir(install);
    if (!ok) {
        char def[SCRIPT_PATH_LEN];
        if (JoinPath(def, sizeof def, Script.dirs[SCRIPT_DIR_BASE], Script.dirs[SCRIPT_DIR_NAME]) &&
            strcmp(def, install) == 0 && CreateDir(Script.dirs[SCRIPT_DIR_BASE]))
            ok = CreateDir(install);
    }
    for (int slot = SCRIPT_DIR_SUB_A; ok && slot < Script.dirCount && slot < SCRIPT_DIR_SLOTS; ++slot) {
        char sub[SCRIPT_PATH_LEN];
        ok = JoinPath(sub, sizeof sub, install, Script.dirs[slot]) && CreateDir(sub);
    }
    return ok;
}

void Refuse(HWND dialog, UINT textId)
{
    if (Script.silent) {
        EndDialog(dialog, 0);
        return;
    }
    char text[INSTALL_TEXT_LEN], caption[INSTALL_TEXT_LEN];
    InstallLoadString(textId, text, sizeof text);
    InstallLoadString(IDS_INSTALL, caption, sizeof caption);
    MessageBoxA(dialog, text, caption, MB_ICONERROR);
    FocusControl(dialog, IDC_EDIT);
}

void Accept(HWND dialog)
{
    if (!Script.silent)
        GetDlgItemTextA(dialog, IDC_EDIT, Script.dirs[SCRIPT_DIR_INSTALL], SCRIPT_PATH_LEN);
    /* Every folder and file under the destination must fit its buffer
     * before anything is created. */
    if (CheckJoins(&Script, JOINS_DESTINATION, Install.startDir, "", "", AnsiLeadByte) >= 0) {
        Refuse(dialog, IDS_PATH_TOO_LONG);
        return;
    }
    if (!CreateDirectories()) {
        Refuse(dialog, IDS_NO_SUBDIR);
        return;
    }
    EndDialog(dialog, 1);
}

INT_PTR CALLBACK DestinationProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM)
{
    switch (msg) {
    case WM_INITDIALOG:
        if (Script.silent) {
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
            return TRUE;
        }
        InitEditDialog(dialog, Script.dirs[SCRIPT_DIR_INSTALL]);
        SetDlgItemTextA(dialog, IDC_PACKAGE_NAME, Script.packageName);
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            Accept(dialog);
            return TRUE;
        case IDCANCEL:
            if (ConfirmExit(dialog))
                EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

} // namespace

int DestinationRun(HWND owner)
{
    return DialogBoxParamA(Install.instance, MAKEINTRESOURCEA(IDD_DESTINATION), owner,
                           DestinationProc, 0) == 1;
}

int CheckDiskSpace(void)
{
    uint64_t available = 0;
    if (Script.fileCount > 0) {
        DWORD sectors = 0, bytes = 0, freeClusters = 0, clusters = 0;
        SetCurrentDirectoryA(Script.dirs[SCRIPT_DIR_INSTALL]);
        if (GetDiskFreeSpaceA(NULL, &sectors, &bytes, &freeClusters, &clusters))
            available = FreeBytes(sectors, bytes, freeClusters);
        SetCurrentDirectoryA(Install.startDir);
    }
    int64_t needed = ScriptTotalSize(&Script);
    if (needed <= 0 || available >= (uint64_t)needed)
        return 1;
    if (!Script.silent) {
        char texts[5][INSTALL_TEXT_LEN], caption[INSTALL_TEXT_LEN];
        char text[3 * INSTALL_TEXT_LEN + 2 * SCRIPT_PATH_LEN];
        const char *parts[5];
        for (int i = 0; i < 5; ++i) {
            InstallLoadString(IDS_SPACE_NEEDS + i, texts[i], sizeof texts[i]);
            parts[i] = texts[i];
        }
        InstallLoadString(IDS_SPACE_CAPTION, caption, sizeof caption);
        DiskSpaceMessage(text, sizeof text, parts, needed, available, Script.packageName,
                         Script.dirs[SCRIPT_DIR_INSTALL]);
        MessageBoxA(Install.mainWindow, text, caption, MB_ICONERROR);
    }
    return 0;
}
