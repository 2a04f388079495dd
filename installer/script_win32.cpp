/* The script on disk: "INSTALL.INF" in the start directory, read anew for
 * every section; the loading dialog that reads it, and the message for a
 * script beyond the tables' limits. */
#include <stdio.h>

#include "install.h"
#include "install_steps.h"

namespace {

ScriptSource FileSource;

size_t ScriptFileRead(void *, char *buf, size_t cap)
{
    char name[INSTALL_TEXT_LEN];
    InstallLoadString(IDS_SCRIPT_FILE, name, sizeof name);
    HANDLE file = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    size_t total = 0;
    DWORD got = 0;
    while (total < cap && ReadFile(file, buf + total, (DWORD)(cap - total), &got, NULL) && got > 0)
        total += got;
    CloseHandle(file);
    return total;
}

const ScriptSource *Source(void)
{
    if (!FileSource.read) {
        for (int id = SCRIPT_NAME_FIRST_ID; id <= SCRIPT_NAME_LAST_ID; ++id)
            InstallLoadString(id, FileSource.names[id - SCRIPT_NAME_FIRST_ID], SCRIPT_NAME_LEN);
        FileSource.read = ScriptFileRead;
    }
    return &FileSource;
}

/* The whole script: its tables, then the joins that do not depend on the
 * destination. */
void ReadWholeScript(void)
{
    int family = PlatformFamily();
    ReadScript(&Script, Source(), family);
    char windowsDir[MAX_PATH], systemDir[MAX_PATH];
    GetWindowsDirectoryA(windowsDir, sizeof windowsDir);
    GetSystemDirectoryA(systemDir, sizeof systemDir);
    RefuseLongPaths(&Script, ScriptName(Source(), SCRIPT_NAME_PLATFORM + 3 * SCRIPT_T_FILES + family),
                    Install.startDir, windowsDir, systemDir, AnsiLeadByte);
}

INT_PTR CALLBACK LoadingProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM)
{
    switch (msg) {
    case WM_INITDIALOG:
        ReadSetup(&Script, Source());
        if (Script.silent) {
            ReadWholeScript();
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        } else {
            CentreDialog(dialog);
            SetTimer(dialog, 1, 500, NULL);
        }
        return FALSE;
    case WM_TIMER:
        KillTimer(dialog, 1);
        ReadWholeScript();
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL) {
            KillTimer(dialog, 1);
            EndDialog(dialog, 1);
        }
        return TRUE;
    }
    return FALSE;
}

} // namespace

int LoadingDialogRun(HWND owner)
{
    DialogBoxParamA(Install.instance, MAKEINTRESOURCEA(IDD_LOADING), owner, LoadingProc, 0);
    return 1;
}

int ScriptAccepted(HWND owner)
{
    const ScriptError &e = Script.error;
    if (e.kind == SCRIPT_OK)
        return 1;
    if (!Script.silent) {
        char intro[INSTALL_TEXT_LEN], format[INSTALL_TEXT_LEN], detail[INSTALL_TEXT_LEN];
        char text[2 * INSTALL_TEXT_LEN], caption[INSTALL_TEXT_LEN];
        InstallLoadString(IDS_SCRIPT_REFUSED, intro, sizeof intro);
        InstallLoadString(IDS_SCRIPT_REFUSED + e.kind, format, sizeof format);
        /* Every text names the section first, then the limit and the field. */
        if (e.kind == SCRIPT_TOO_LARGE)
            snprintf(detail, sizeof detail, format, e.number);
        else
            snprintf(detail, sizeof detail, format, e.section, e.number, e.field);
        snprintf(text, sizeof text, "%s\n\n%s", intro, detail);
        InstallLoadString(IDS_INSTALL, caption, sizeof caption);
        MessageBoxA(owner, text, caption, MB_SETFOREGROUND | MB_ICONERROR);
    }
    return 0;
}
