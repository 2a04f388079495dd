/* The remover.  An install whose script names a remover copies the
 * installer into the installation directory under the remover's name,
 * with GROUPLINK.DLL, keeps a list of what it made there, and registers the
 * remover with the system (Add/Remove Programs) or, where there is none,
 * puts an item for it in the program's group.
 *
 * The removal runs in two processes: the remover's copy in the
 * installation directory (INSTALL.EXE /REMOVE) asks the question, then
 * copies itself to a folder of its own in the temporary folder and starts
 * that copy (/REMOVING, with its process id and the installation
 * directory), which waits for it to end, so that every file of the
 * installation directory can go.  The temporary copy has Windows delete it
 * when Windows next starts. */
#include "remove_step.h"

#include <stdio.h>
#include <string.h>

#include "group_commands.h"
#include "grouplink.h"
#include "install.h"
#include "remove_list.h"

namespace {

RemoveList Made;             /* what this install made */
RemoveList Listed;           /* the list the remover read */
char ListText[REMOVE_MAX_BYTES];
int RemoverReady;            /* the remover was copied: the list is written */

const char RemoveSwitch[] = "/REMOVE";
const char RemovingSwitch[] = "/REMOVING";
const char TempFolderName[] = "INSTRMV";
const char LinkLibrary[] = "GROUPLINK.DLL";
const DWORD FIRST_COMMAND_MS = 60000;   /* the program ending itself */
const DWORD REMOVER_END_MS = 30000;     /* the first process ending */

int SameText(const char *a, const char *b)
{
    return lstrcmpiA(a, b) == 0;
}

/* The program's own path and folder. */
void OwnPath(char *path, char *folder)
{
    DWORD n = GetModuleFileNameA(NULL, path, SCRIPT_PATH_LEN - 1);
    path[n < SCRIPT_PATH_LEN ? n : SCRIPT_PATH_LEN - 1] = '\0';
    if (!FolderOfPath(path, folder, SCRIPT_PATH_LEN, AnsiLeadByte))
        folder[0] = '\0';
}

/* CopyFileA over a target that may be read-only. */
BOOL CopyOnto(const char *source, const char *target)
{
    if (SameText(source, target))
        return TRUE;
    SetFileAttributesA(target, FILE_ATTRIBUTE_NORMAL);
    if (!CopyFileA(source, target, FALSE))
        return FALSE;
    SetFileAttributesA(target, FILE_ATTRIBUTE_NORMAL);
    return TRUE;
}

/* Reads folder's list into Listed; RemoveListError, or -1 when the list's
 * path does not fit. */
int ReadList(const char *folder, char *path)
{
    char name[INSTALL_TEXT_LEN];
    InstallLoadString(IDS_LIST_FILE, name, sizeof name);
    RemoveListEmpty(&Listed);
    path[0] = '\0';
    if (!JoinFolder(path, SCRIPT_PATH_LEN, folder, name, AnsiLeadByte))
        return -1;
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return REMOVE_LIST_NO_PACKAGE;
    size_t total = 0;
    DWORD got = 0;
    while (total < sizeof ListText &&
           ReadFile(file, ListText + total, (DWORD)(sizeof ListText - total), &got, NULL) && got > 0)
        total += got;
    CloseHandle(file);
    return RemoveListParse(&Listed, ListText, total);
}

/* The key of the registration, under the system's list. */
int RegistrationKey(const char *name, char *key, size_t cap)
{
    char base[INSTALL_TEXT_LEN];
    InstallLoadString(IDS_UNINSTALL_KEY, base, sizeof base);
    return JoinPath(key, cap, base, "\\", name);
}

int SetText(HKEY key, const char *name, const char *value)
{
    return RegSetValueExA(key, name, 0, REG_SZ, (const BYTE *)value, (DWORD)strlen(value) + 1) ==
           ERROR_SUCCESS;
}

/* Registers the remover's command under the package's name; 1 when the
 * system keeps it. */
int Register(const char *command)
{
    char key[SCRIPT_PATH_LEN + INSTALL_TEXT_LEN];
    if (!RegistrationKey(Script.packageName, key, sizeof key))
        return 0;
    HKEY handle;
    DWORD disposition;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, NULL, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, NULL,
                        &handle, &disposition) != ERROR_SUCCESS)
        return 0;
    int ok = SetText(handle, "DisplayName", Script.packageName) && SetText(handle, "UninstallString", command);
    RegCloseKey(handle);
    if (!ok)
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, key);
    return ok;
}

/* The item that runs the remover, in the script's first group: an icon
 * entry of group A whose file is the remover. */
void AddRemoverItem(void)
{
    if (Script.groupCount <= 0 || Script.fileCount >= SCRIPT_MAX_FILES)
        return;
    FileEntry *e = &Script.files[Script.fileCount];
    ZeroMemory(e, sizeof *e);
    e->diskId = Script.diskCount > 0 ? Script.disks[0].id : '\0';
    e->icon = 1;
    e->groupLetter = 'A';
    e->destCode = '0';
    lstrcpynA(e->targetFile, Script.remover, sizeof e->targetFile);
    char format[INSTALL_TEXT_LEN];
    InstallLoadString(IDS_UNINSTALL_ITEM, format, sizeof format);
    snprintf(e->itemName, sizeof e->itemName, format, Script.packageName);
    lstrcpynA(e->itemArgs, RemoveSwitch, sizeof e->itemArgs);
    ++Script.fileCount;
}

/* Lets DDE's posted messages through for a while. */
void Pump(DWORD ms)
{
    DWORD start = GetTickCount();
    do {
        MSG msg;
        while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(20);
    } while (GetTickCount() - start < ms);
}

/* Runs the list's first command from folder, hidden, and waits for it. */
void RunFirst(const char *folder)
{
    char program[SPLIT_LEN], params[SPLIT_LEN], path[SCRIPT_PATH_LEN];
    char line[SCRIPT_PATH_LEN + SPLIT_LEN + 4];
    SplitCommand(Listed.first, program, params);
    if (!program[0] || !JoinFolder(path, sizeof path, folder, program, AnsiLeadByte))
        return;
    snprintf(line, sizeof line, "\"%s\"%s", path, params);
    STARTUPINFOA si;
    PROCESS_INFORMATION pi;
    ZeroMemory(&si, sizeof si);
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_HIDE;
    if (!CreateProcessA(NULL, line, NULL, NULL, FALSE, 0, NULL, folder, &si, &pi))
        return;
    WaitForSingleObject(pi.hProcess, FIRST_COMMAND_MS);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
}

/* The groups and Startup items, through Program Manager as they were made. */
void RemoveGroups(void)
{
    if (Listed.groupCount == 0 && Listed.itemCount == 0)
        return;
    char command[GROUP_DDE_LEN];
    ConnectToProgmanA();
    for (int i = 0; i < Listed.groupCount; ++i)
        if (GroupDeleteCommand(command, sizeof command, Listed.groups[i]))
            ProgmanExecuteStringA(command);
    for (int i = 0; i < Listed.itemCount; ++i) {
        const RemoveItem *item = &Listed.items[i];
        /* Creating a group that exists makes it the current one. */
        if (GroupCreateCommand(command, sizeof command, item->group, item->number))
            ProgmanExecuteStringA(command);
        if (GroupDeleteItemCommand(command, sizeof command, item->item))
            ProgmanExecuteStringA(command);
    }
    ProgmanExecuteStringA(GroupCloseCommand);
    Pump(500);
    DisconnectFromProgman();
}

typedef BOOL(WINAPI *MoveFileExProc)(LPCSTR, LPCSTR, DWORD);

/* Has Windows delete a file (or, on NT, an empty folder) when it next
 * starts: MoveFileExA on Windows NT; the [rename] section of WININIT.INI
 * on Windows 95, which has no such call and takes short names only. */
void DeleteAtRestart(const char *path)
{
    MoveFileExProc moveFileEx =
        (MoveFileExProc)(void *)GetProcAddress(GetModuleHandleA("KERNEL32"), "MoveFileExA");
    if (IsWindowsNT() && moveFileEx && moveFileEx(path, NULL, MOVEFILE_DELAY_UNTIL_REBOOT))
        return;
    if (!IsWindows95())
        return;
    /* WININIT.INI deletes files only: a folder stays. */
    DWORD attributes = GetFileAttributesA(path);
    if (attributes != 0xFFFFFFFF && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return;
    typedef DWORD(WINAPI * ShortNameProc)(LPCSTR, LPSTR, DWORD);
    ShortNameProc shortName =
        (ShortNameProc)(void *)GetProcAddress(GetModuleHandleA("KERNEL32"), "GetShortPathNameA");
    char name[SCRIPT_PATH_LEN], ini[SCRIPT_PATH_LEN];
    DWORD n = shortName ? shortName(path, name, sizeof name) : 0;
    if (n == 0 || n >= sizeof name)
        lstrcpynA(name, path, sizeof name);
    char windows[SCRIPT_PATH_LEN];
    GetWindowsDirectoryA(windows, sizeof windows);
    if (!JoinFolder(ini, sizeof ini, windows, "WININIT.INI", AnsiLeadByte))
        return;
    /* Its lines share the key NUL, which the profile calls would merge:
     * the file is read and written whole. */
    static char before[REMOVE_MAX_BYTES], after[REMOVE_MAX_BYTES];
    size_t len = 0;
    HANDLE file = CreateFileA(ini, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (file != INVALID_HANDLE_VALUE) {
        DWORD got = 0;
        while (len < sizeof before && ReadFile(file, before + len, (DWORD)(sizeof before - len), &got, NULL) &&
               got > 0)
            len += got;
        CloseHandle(file);
        if (len >= sizeof before)
            return;               /* not a file this edit may rewrite */
    }
    size_t size = WininitAddDelete(before, len, name, after, sizeof after);
    if (size == 0)
        return;
    file = CreateFileA(ini, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, after, (DWORD)size, &written, NULL);
    CloseHandle(file);
}

/* Deletes a file the install copied; one still in use (a hook library
 * other programs have not let go yet) is tried again for a while, then
 * left to the next start of Windows.  1 when it is gone now. */
int DeleteInstalled(const char *path)
{
    for (int tries = 0; tries < 20; ++tries) {
        if (GetFileAttributesA(path) == 0xFFFFFFFF)
            return 1;
        SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
        if (DeleteFileA(path))
            return 1;
        Pump(150);
    }
    DeleteAtRestart(path);
    return 0;
}

/* The last message: what was removed, and a folder that stays (kept for
 * the user's files, or in use until Windows next starts). */
void ShowRemoved(const char *kept, int inUse)
{
    char format[INSTALL_TEXT_LEN], text[3 * INSTALL_TEXT_LEN];
    InstallLoadString(IDS_REMOVE_DONE, format, sizeof format);
    int n = snprintf(text, sizeof text, format, Listed.package);
    if (kept[0] && n > 0 && (size_t)n < sizeof text) {
        InstallLoadString(inUse ? IDS_REMOVE_LATER : IDS_REMOVE_KEPT, format, sizeof format);
        size_t used = (size_t)n;
        n = snprintf(text + used, sizeof text - used, "\n\n");
        if (n > 0 && used + n < sizeof text)
            snprintf(text + used + n, sizeof text - used - n, format, kept);
    }
    MessageBoxA(NULL, text, Listed.caption[0] ? Listed.caption : Listed.package,
                MB_SETFOREGROUND | MB_ICONINFORMATION);
}

/* Everything the list names, in the order that leaves nothing in use:
 * the program first, then the groups, the files, the list, the folders
 * (newest first, each only when empty) and the registration. */
void RemoveAll(const char *folder, const char *listPath)
{
    if (Listed.first[0])
        RunFirst(folder);
    RemoveGroups();
    int inUse = 0;
    for (int i = 0; i < Listed.fileCount; ++i)
        inUse += !DeleteInstalled(Listed.files[i]);
    inUse += !DeleteInstalled(listPath);
    char kept[SCRIPT_PATH_LEN] = "";
    for (int i = Listed.folderCount - 1; i >= 0; --i) {
        const char *dir = Listed.folders[i];
        if (RemoveDirectoryA(dir) || GetFileAttributesA(dir) == 0xFFFFFFFF)
            continue;
        /* Empty at the next start, unless the user's files are in it. */
        DeleteAtRestart(dir);
        lstrcpynA(kept, dir, sizeof kept);
    }
    char key[SCRIPT_PATH_LEN + INSTALL_TEXT_LEN];
    if (Listed.registered[0] && RegistrationKey(Listed.registered, key, sizeof key))
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, key);
    ShowRemoved(kept, inUse > 0);
}

/* Reads the list of folder; shows why when it cannot be used.  1 when it
 * can. */
int TakeList(const char *folder, char *listPath)
{
    int r = ReadList(folder, listPath);
    if (r == REMOVE_LIST_OK)
        return 1;
    char format[INSTALL_TEXT_LEN], text[2 * INSTALL_TEXT_LEN + SCRIPT_PATH_LEN], caption[INSTALL_TEXT_LEN];
    InstallLoadString(IDS_REMOVE_NO_LIST, format, sizeof format);
    InstallLoadString(IDS_REMOVE_CAPTION, caption, sizeof caption);
    snprintf(text, sizeof text, format, r < 0 ? folder : listPath);
    MessageBoxA(NULL, text, caption, MB_SETFOREGROUND | MB_ICONERROR);
    return 0;
}

/* The remover's copy in the temporary folder, started; 1 when it runs. */
int StartTemporaryCopy(const char *ownPath, const char *folder)
{
    char temp[SCRIPT_PATH_LEN], dir[SCRIPT_PATH_LEN], exe[SCRIPT_PATH_LEN], lib[SCRIPT_PATH_LEN];
    char ownLib[SCRIPT_PATH_LEN], line[3 * SCRIPT_PATH_LEN];
    DWORD n = GetTempPathA(sizeof temp, temp);
    if (n == 0 || n >= sizeof temp)
        return 0;
    const char *name = ownPath + strlen(folder);
    while (*name == '\\')
        ++name;
    if (!JoinFolder(dir, sizeof dir, temp, TempFolderName, AnsiLeadByte) ||
        !JoinFolder(exe, sizeof exe, dir, name, AnsiLeadByte) ||
        !JoinFolder(lib, sizeof lib, dir, LinkLibrary, AnsiLeadByte) ||
        !JoinFolder(ownLib, sizeof ownLib, folder, LinkLibrary, AnsiLeadByte))
        return 0;
    CreateDirectoryA(dir, NULL);
    if (!CopyOnto(ownPath, exe) || !CopyOnto(ownLib, lib))
        return 0;
    snprintf(line, sizeof line, "\"%s\" %s %lu %s", exe, RemovingSwitch, GetCurrentProcessId(), folder);
    STARTUPINFOA si;
    PROCESS_INFORMATION pi;
    ZeroMemory(&si, sizeof si);
    si.cb = sizeof si;
    if (!CreateProcessA(NULL, line, NULL, NULL, FALSE, 0, NULL, dir, &si, &pi))
        return 0;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return 1;
}

/* The first process: the question, then the temporary copy; where that
 * cannot be made, the removal runs here and the remover's own files go
 * when Windows next starts. */
int RemoveFromInstallation(void)
{
    char own[SCRIPT_PATH_LEN], folder[SCRIPT_PATH_LEN], listPath[SCRIPT_PATH_LEN];
    OwnPath(own, folder);
    if (!TakeList(folder, listPath))
        return 0;
    char format[INSTALL_TEXT_LEN], text[2 * INSTALL_TEXT_LEN];
    InstallLoadString(IDS_REMOVE_ASK, format, sizeof format);
    snprintf(text, sizeof text, format, Listed.package);
    if (MessageBoxA(NULL, text, Listed.caption[0] ? Listed.caption : Listed.package,
                    MB_SETFOREGROUND | MB_ICONQUESTION | MB_YESNO) != IDYES)
        return 0;
    if (StartTemporaryCopy(own, folder))
        return 1;
    RemoveAll(folder, listPath);
    return 1;
}

/* The temporary copy: waits for the first process, removes, and has
 * itself deleted when Windows next starts. */
int RemoveFromTemporaryCopy(const char *args)
{
    while (*args == ' ')
        ++args;
    DWORD pid = 0;
    while (*args >= '0' && *args <= '9')
        pid = pid * 10 + (DWORD)(*args++ - '0');
    while (*args == ' ')
        ++args;
    char folder[SCRIPT_PATH_LEN], listPath[SCRIPT_PATH_LEN];
    if (!args[0] || strlen(args) >= sizeof folder)
        return 0;
    lstrcpynA(folder, args, sizeof folder);
    HANDLE first = OpenProcess(SYNCHRONIZE, FALSE, pid);
    if (first) {
        WaitForSingleObject(first, REMOVER_END_MS);
        CloseHandle(first);
    }
    if (TakeList(folder, listPath))
        RemoveAll(folder, listPath);
    char own[SCRIPT_PATH_LEN], ownDir[SCRIPT_PATH_LEN], lib[SCRIPT_PATH_LEN];
    OwnPath(own, ownDir);
    DeleteAtRestart(own);
    if (JoinFolder(lib, sizeof lib, ownDir, LinkLibrary, AnsiLeadByte))
        DeleteAtRestart(lib);
    DeleteAtRestart(ownDir);
    return 1;
}

/* The switch at the start of text: the text after it, or none. */
const char *AfterSwitch(const char *text, const char *name)
{
    size_t n = strlen(name);
    char token[16];
    if (n >= sizeof token || strlen(text) < n)
        return NULL;
    memcpy(token, text, n);
    token[n] = '\0';
    token[0] = '/';                     /* - as well as / */
    if ((text[0] != '/' && text[0] != '-') || !SameText(token, name) || (text[n] && text[n] != ' '))
        return NULL;
    return text + n;
}

} // namespace

void RemoverNoteFolder(const char *path)
{
    RemoveListAddFolder(&Made, path);
}

void RemoverNoteFile(const char *path)
{
    RemoveListAddFile(&Made, path);
}

void RemoverInstall(void)
{
    if (!Script.remover[0])
        return;
    const char *installDir = Script.dirs[SCRIPT_DIR_INSTALL];
    char own[SCRIPT_PATH_LEN], folder[SCRIPT_PATH_LEN], remover[SCRIPT_PATH_LEN];
    char ownLib[SCRIPT_PATH_LEN], lib[SCRIPT_PATH_LEN];
    OwnPath(own, folder);
    if (!JoinFolder(remover, sizeof remover, installDir, Script.remover, AnsiLeadByte) ||
        !JoinFolder(ownLib, sizeof ownLib, folder, LinkLibrary, AnsiLeadByte) ||
        !JoinFolder(lib, sizeof lib, installDir, LinkLibrary, AnsiLeadByte) ||
        !CopyOnto(own, remover) || !CopyOnto(ownLib, lib))
        return;
    RemoverNoteFile(remover);
    RemoverNoteFile(lib);
    RemoverReady = 1;

    lstrcpynA(Made.package, Script.packageName, sizeof Made.package);
    lstrcpynA(Made.caption, Script.caption, sizeof Made.caption);
    lstrcpynA(Made.first, Script.removeFirst, sizeof Made.first);
    char command[SCRIPT_PATH_LEN + 16];
    snprintf(command, sizeof command, "\"%s\" %s", remover, RemoveSwitch);
    /* Windows NT 3.x has no list of programs to remove. */
    if ((IsWindows95() || IsWindowsNT4()) && Register(command))
        lstrcpynA(Made.registered, Script.packageName, sizeof Made.registered);
    else
        AddRemoverItem();
}

void RemoverWriteList(const unsigned char *made)
{
    if (!RemoverReady)
        return;
    char path[SCRIPT_PATH_LEN];
    if (made)
        RemoveListAddGroups(&Made, &Script, made);
    /* An install over an earlier one: what that one made goes too. */
    if (ReadList(Script.dirs[SCRIPT_DIR_INSTALL], path) == REMOVE_LIST_OK)
        RemoveListMerge(&Made, &Listed);
    else if (path[0] == '\0')
        return;
    size_t n = RemoveListFormat(&Made, ListText, sizeof ListText);
    if (n == 0)
        return;
    SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, ListText, (DWORD)n, &written, NULL);
    CloseHandle(file);
}

int RemoverRun(const char *commandLine, int *code)
{
    const char *text = commandLine ? commandLine : "";
    while (*text == ' ' || *text == '\t')
        ++text;
    const char *rest;
    if ((rest = AfterSwitch(text, RemovingSwitch)) != NULL) {
        *code = RemoveFromTemporaryCopy(rest);
        return 1;
    }
    if (AfterSwitch(text, RemoveSwitch) != NULL) {
        *code = RemoveFromInstallation();
        return 1;
    }
    return 0;
}
