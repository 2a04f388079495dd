/* The copy step: dialog 123 copies one file entry per posted command, with
 * a silent retry from the start directory and the disk prompt 125 when a
 * disk is missing. */
#include <stdio.h>
#include <string.h>

#include "copy_step.h"
#include "remove_step.h"
#include "gauge.h"
#include "install.h"

CopyState Copy;

namespace {

void ShowMessage(HWND owner, UINT textId)
{
    char text[INSTALL_TEXT_LEN], caption[INSTALL_TEXT_LEN];
    InstallLoadString(textId, text, sizeof text);
    InstallLoadString(IDS_INSTALL, caption, sizeof caption);
    MessageBoxA(owner, text, caption, textId == IDS_BAD_INF ? MB_OK : MB_ICONERROR);
}

void BadInf(void)
{
    if (!Script.silent)
        ShowMessage(GetFocus(), IDS_BAD_INF);
}

void Fail(HWND dialog)
{
    WalkDialogPump(dialog, 1);
    EndDialog(dialog, 0);
}

void Next(HWND dialog)
{
    PostMessageA(dialog, WM_COMMAND, ID_COPY_NEXT, 0);
}

/* On to the next entry; past the last one the walk has ended. */
void Advance(HWND dialog)
{
    ++Copy.index;
    PostMessageA(dialog, WM_COMMAND, Copy.index < Script.fileCount ? ID_COPY_NEXT : ID_COPY_DONE, 0);
}

/* Makes a text the disk's path: 1, or 0 when there is no such disk (after
 * "BAD INF FILE!") or the path would not fit. */
int SetDiskPath(const FileEntry *e, const char *text, HWND dialog)
{
    int disk = FindDisk(&Script, e->diskId);
    if (disk < 0) {
        BadInf();
        return 0;
    }
    char path[SCRIPT_PATH_LEN];
    if (!DiskPathFrom(text, path, AnsiLeadByte)) {
        if (!Script.silent)
            ShowMessage(dialog, IDS_JOIN_TOO_LONG);
        return 0;
    }
    memcpy(Script.disks[disk].path, path, sizeof path);
    return 1;
}

INT_PTR CALLBACK DiskPromptProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM)
{
    switch (msg) {
    case WM_INITDIALOG:
        MessageBeep(0);
        InitEditDialog(dialog, Copy.drive);
        SetDlgItemTextA(dialog, IDC_DISK_LABEL, Copy.diskLabel);
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            GetDlgItemTextA(dialog, IDC_EDIT, Copy.drive, 64);
            EndDialog(dialog, 1);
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

/* A failed copy: the start directory once, silently; then the disk prompt
 * for a disk that lies in the start directory; then the error. */
void CopyFailed(HWND dialog, const FileEntry *e)
{
    if (Copy.retry) {
        if (Script.silent) {
            Advance(dialog);
            return;
        }
        char first[INSTALL_TEXT_LEN], last[INSTALL_TEXT_LEN], caption[INSTALL_TEXT_LEN];
        char text[2 * INSTALL_TEXT_LEN + SCRIPT_PATH_LEN];
        InstallLoadString(IDS_COPY_FAILED, first, sizeof first);
        InstallLoadString(IDS_COPY_CHECK, last, sizeof last);
        InstallLoadString(IDS_INSTALL, caption, sizeof caption);
        snprintf(text, sizeof text, "%s %s %s", first, Copy.sourcePath, last);
        MessageBoxA(dialog, text, caption, MB_ICONERROR);
        Fail(dialog);
        return;
    }
    int disk = FindDisk(&Script, e->diskId);
    const DiskEntry *d = &Script.disks[disk < 0 ? 0 : disk];
    memcpy(Copy.drive, d->path, sizeof d->path);
    memcpy(Copy.diskLabel, d->label, sizeof d->label);
    if (lstrcmpiA(Copy.drive, Install.startDir) != 0) {
        JoinPath(Copy.drive, sizeof Copy.drive, Install.startDir, "");
    } else if (Script.silent ||
               DialogBoxParamA(Install.instance, MAKEINTRESOURCEA(IDD_DISK), Install.mainWindow,
                               DiskPromptProc, 0) != 1) {
        Fail(dialog);
        return;
    } else {
        BringWindowToTop(dialog);
    }
    if (!SetDiskPath(e, Copy.drive, dialog)) {
        Fail(dialog);
        return;
    }
    Copy.retry = 1;
    Next(dialog);
}

/* Clears the read-only attribute of an existing file; 1 when it had it. */
int MakeWritable(const char *path)
{
    DWORD attributes = GetFileAttributesA(path);
    if (attributes == 0xFFFFFFFF || !(attributes & FILE_ATTRIBUTE_READONLY) ||
        (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return 0;
    return SetFileAttributesA(path, attributes & ~FILE_ATTRIBUTE_READONLY) != 0;
}

/* CopyFileA over whatever the target is.  A file copied from a CD keeps
 * the CD's read-only attribute, and CopyFileA refuses a read-only target:
 * so a target in the way is made writable first (put back when the copy
 * fails), and the copy is left writable, for the next install over it. */
BOOL CopyOver(const char *source, const char *target)
{
    int wasReadOnly = MakeWritable(target);
    if (!CopyFileA(source, target, FALSE)) {
        if (wasReadOnly) {
            DWORD attributes = GetFileAttributesA(target);
            if (attributes != 0xFFFFFFFF)
                SetFileAttributesA(target, attributes | FILE_ATTRIBUTE_READONLY);
        }
        return FALSE;
    }
    MakeWritable(target);
    return TRUE;
}

void CopyNext(HWND dialog)
{
    if (Copy.index >= Script.fileCount) {
        PostMessageA(dialog, WM_COMMAND, ID_COPY_DONE, 0);
        return;
    }
    const FileEntry *e = &Script.files[Copy.index];
    if (e->copy) {
        char source[SCRIPT_PATH_LEN], target[SCRIPT_PATH_LEN];
        int haveTarget = TargetFolder(e, target);
        if (!Script.silent) {
            SetDlgItemTextA(dialog, IDC_CURRENT_NAME, Script.packageName);
            SetDlgItemTextA(dialog, IDC_COPY_FILE, e->targetFile);
            SetDlgItemTextA(dialog, IDC_COPY_FOLDER, target);
            SetCursor(LoadCursorA(NULL, (LPCSTR)IDC_WAIT));
        }
        int haveSource = SourceFolder(e, source);
        if (haveSource < 0) {
            Fail(dialog);
            return;
        }
        if (!haveSource || !haveTarget ||
            !JoinFolder(Copy.sourcePath, sizeof Copy.sourcePath, source, e->sourceFile, AnsiLeadByte) ||
            !JoinFolder(Copy.targetPath, sizeof Copy.targetPath, target, e->targetFile, AnsiLeadByte)) {
            if (!Script.silent)
                ShowMessage(dialog, IDS_JOIN_TOO_LONG);
            Fail(dialog);
            return;
        }
        if (!CopyOver(Copy.sourcePath, Copy.targetPath)) {
            CopyFailed(dialog, e);
            return;
        }
        RemoverNoteFile(Copy.targetPath);
        Copy.retry = 0;
        ++Copy.copied;
        WalkGauge(Copy.gauge, GGM_SETPOS, Copy.copied);
        WalkDialogPump(dialog, 0);
    }
    Advance(dialog);
}

INT_PTR CALLBACK CopyProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM)
{
    switch (msg) {
    case WM_INITDIALOG:
        Copy.index = Copy.copied = Copy.retry = 0;
        Copy.pause = WalkPause();
        Copy.gauge = WalkDialogStart(dialog, CountCopyEntries(&Script), ID_COPY_NEXT);
        return FALSE;
    case WM_TIMER:
        WalkDialogTimer(dialog, ID_COPY_NEXT);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            /* Enter: the dialog has no buttons, so the dialog manager
             * sends IDOK.  Only the end of the walk is success. */
            return TRUE;
        case IDCANCEL:
            if (WalkConfirmExit(dialog, &Copy.pause))
                Fail(dialog);
            return TRUE;
        case ID_COPY_NEXT:
        case ID_COPY_DONE:
            if (WalkHeld(&Copy.pause, LOWORD(wParam)))
                return TRUE;
            if (LOWORD(wParam) == ID_COPY_DONE)
                EndDialog(dialog, 1);
            else
                CopyNext(dialog);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

} // namespace

int SourceFolder(const FileEntry *entry, char *folder)
{
    int r = EntrySourceFolder(&Script, entry, Install.startDir, folder, AnsiLeadByte);
    if (r < 0)
        BadInf();
    return r;
}

int TargetFolder(const FileEntry *entry, char *folder)
{
    char windowsDir[MAX_PATH] = "", systemDir[MAX_PATH] = "";
    if (entry->destCode == '%')
        GetWindowsDirectoryA(windowsDir, sizeof windowsDir);
    else if (entry->destCode == '$')
        GetSystemDirectoryA(systemDir, sizeof systemDir);
    int r = EntryTargetFolder(&Script, entry, windowsDir, systemDir, folder);
    Copy.blank = HasBlank(folder);
    return r;
}

int CopyStepRun(HWND owner)
{
    return DialogBoxParamA(Install.instance, MAKEINTRESOURCEA(IDD_COPY), owner, CopyProc, 0) == 1;
}
