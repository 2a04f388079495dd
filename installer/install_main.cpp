/* INSTALL.EXE's entry: single instance, the hidden main window, and the
 * fixed sequence from reading the script to the final message. */
#include <stdio.h>
#include <string.h>

#include "copy_step.h"
#include "gauge.h"
#include "group_step.h"
#include "install.h"
#include "install_steps.h"
#include "remove_step.h"

InstallState Install;
ScriptTables Script;

namespace {

LRESULT CALLBACK MainProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, msg, wParam, lParam);
}

void ErrorBox(UINT textId)
{
    char text[INSTALL_TEXT_LEN], caption[INSTALL_TEXT_LEN];
    InstallLoadString(textId, text, sizeof text);
    InstallLoadString(IDS_INSTALL, caption, sizeof caption);
    MessageBoxA(NULL, text, caption, MB_ICONERROR);
}

/* Yes or No from the main window, with the script's caption. */
int AskYes(const char *text)
{
    return MessageBoxA(Install.mainWindow, text, Script.caption,
                       MB_SETFOREGROUND | MB_ICONQUESTION | MB_YESNO) == IDYES;
}

/* Runs "folder\program" of a command, with its parameters, from folder. */
void RunCommand(const char *command, const char *folder, int show)
{
    char program[SPLIT_LEN], params[SPLIT_LEN], path[SCRIPT_PATH_LEN];
    SplitCommand(command, program, params);
    if (JoinPath(path, sizeof path, folder, "\\", program))
        ShellExecuteA(Install.mainWindow, "open", path, params, folder, show);
}

void BeforeInstalling(void)
{
    char text[2 * INSTALL_TEXT_LEN];
    if (Install.result && Script.stopMessage[0]) {
        if (!Script.silent)
            MessageBoxA(Install.mainWindow, Script.stopMessage, Script.caption,
                        MB_SETFOREGROUND | MB_ICONERROR);
        Install.result = 0;
    }
    if (Install.result && Script.question[0] && !Script.silent) {
        char more[INSTALL_TEXT_LEN];
        InstallLoadString(IDS_CONTINUE_QUESTION, more, sizeof more);
        snprintf(text, sizeof text, "%s\n%s", Script.question, more);
        Install.result = AskYes(text);
    }
    if (Install.result && Script.notice[0] && !Script.silent)
        MessageBoxA(Install.mainWindow, Script.notice, Script.caption,
                    MB_SETFOREGROUND | MB_ICONINFORMATION);
    if (Script.firstCommand[0]) {
        RunCommand(Script.firstCommand, Install.startDir, SW_HIDE);
        Sleep(5000);
    }
}

void Installing(void)
{
    const char *firstTarget = Script.fileCount > 0 ? Script.files[0].targetFile : "";
    if (Install.result) {
        if (Script.dirs[SCRIPT_DIR_BASE][0] && Script.dirs[SCRIPT_DIR_NAME][0] && firstTarget[0])
            Install.result = DestinationRun(Install.mainWindow);
        else
            Install.result = 0;
        if (Install.result)
            Install.result = CheckDiskSpace();
    }
    SetCursor(LoadCursorA(NULL, (LPCSTR)IDC_WAIT));
    if (Install.result) {
        if (Script.dirs[SCRIPT_DIR_INSTALL][0] && firstTarget[0])
            Install.result = CopyStepRun(Install.mainWindow);
        else
            Install.result = 0;
        if (Install.result)
            RemoverInstall();
    }
    const unsigned char *made = NULL;
    if (Install.result && Script.groupCount > 0 && Script.groups[0].name[0]) {
        Install.result = GroupStepRun(Install.mainWindow);
        made = GroupStepMade();
    }
    /* Also after a group step that was left: what it made is listed. */
    RemoverWriteList(made);
    SetCursor(LoadCursorA(NULL, (LPCSTR)IDC_ARROW));
}

void AfterInstalling(void)
{
    char text[2 * INSTALL_TEXT_LEN], part[INSTALL_TEXT_LEN], end[INSTALL_TEXT_LEN];
    const char *installDir = Script.dirs[SCRIPT_DIR_INSTALL];
    if (Install.result) {
        Sleep(2000);
        if (!Script.silent && Script.readme[0]) {
            InstallLoadString(IDS_VIEW, part, sizeof part);
            snprintf(text, sizeof text, "%s %s ? ", part, Script.readme);
            if (AskYes(text)) {
                ShellExecuteA(Install.mainWindow, "open", Script.readme, NULL, installDir, SW_SHOWDEFAULT);
                Sleep(5000);
            }
        }
        if (!Script.silent && Script.runCommand[0]) {
            InstallLoadString(IDS_RUN, part, sizeof part);
            InstallLoadString(IDS_QUESTION_MARK, end, sizeof end);
            snprintf(text, sizeof text, "%s %s %s ", part, Script.runCommand, end);
            if (AskYes(text))
                RunCommand(Script.runCommand, installDir, SW_SHOWNORMAL);
        }
        Sleep(2000);
        if (Script.adminCommand[0])
            RunCommand(Script.adminCommand, installDir, SW_HIDE);
        if (!Script.silent) {
            Sleep(2000);
            InstallLoadString(IDS_COMPLETE, part, sizeof part);
            snprintf(text, sizeof text, "%s %s", Script.packageName, part);
            MessageBoxA(Install.mainWindow, text, Script.caption, MB_SETFOREGROUND | MB_ICONINFORMATION);
        }
    } else if (!Script.silent) {
        char caption[INSTALL_TEXT_LEN];
        InstallLoadString(IDS_FAILED_1, part, sizeof part);
        InstallLoadString(IDS_FAILED_2, end, sizeof end);
        InstallLoadString(IDS_INSTALL, caption, sizeof caption);
        snprintf(text, sizeof text, "%s %s %s", part, Script.packageName, end);
        MessageBoxA(GetFocus(), text, caption, MB_OK);
    }
}

/* Another instance is running: its current dialog comes forward. */
int HandOver(const char *className)
{
    HWND running = FindWindowA(className, NULL);
    if (!running)
        return 0;
    HWND popup = GetLastActivePopup(running);
    BringWindowToTop(popup);
    SetForegroundWindow(popup);
    if (IsIconic(popup))
        ShowWindow(popup, SW_RESTORE);
    return 1;
}

int RegisterMain(const char *className)
{
    WNDCLASSA wc;
    ZeroMemory(&wc, sizeof wc);
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = MainProc;
    wc.hInstance = Install.instance;
    wc.hIcon = LoadIconA(Install.instance, MAKEINTRESOURCEA(IDI_INSTALL));
    wc.hCursor = LoadCursorA(NULL, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = className;
    return RegisterClassA(&wc) != 0;
}

/* 1 when folder holds the script file. */
int HoldsScript(const char *folder, void *)
{
    char name[INSTALL_TEXT_LEN], path[SCRIPT_PATH_LEN];
    InstallLoadString(IDS_SCRIPT_FILE, name, sizeof name);
    if (!JoinFolder(path, sizeof path, folder, name, AnsiLeadByte))
        return 0;
    DWORD attributes = GetFileAttributesA(path);
    return attributes != 0xFFFFFFFF && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

/* The start directory: the current one, or, when it holds no script (the
 * installer started by Run as A:\INSTALL, or from a prompt elsewhere), the
 * installer's own folder, which then becomes the current one too, as the
 * script is read from there. */
void TakeStartDir(void)
{
    char current[INSTALL_START_DIR_LEN], program[MAX_PATH + 1];
    GetCurrentDirectoryA(sizeof current, current);
    DWORD n = GetModuleFileNameA(NULL, program, MAX_PATH);
    program[n < MAX_PATH ? n : MAX_PATH] = '\0';
    ChooseStartDir(current, program, HoldsScript, NULL, AnsiLeadByte, Install.startDir,
                   sizeof Install.startDir);
    if (lstrcmpiA(Install.startDir, current) != 0)
        SetCurrentDirectoryA(Install.startDir);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    char className[INSTALL_TEXT_LEN], title[INSTALL_TEXT_LEN];
    Install.instance = instance;
    int removed;
    if (RemoverRun(commandLine, &removed))
        return removed;
    InstallLoadString(IDS_CLASS, className, sizeof className);
    InstallLoadString(IDS_TITLE, title, sizeof title);

    if (HandOver(className))
        return 0;
    if (!RegisterMain(className) || !GaugeRegister(instance))
        return 0;

    Install.result = 1;
    Install.mainWindow = CreateWindowExA(0, className, title, WS_OVERLAPPEDWINDOW, 0, 0, 0, 0,
                                         NULL, NULL, instance, NULL);
    if (!Install.mainWindow) {
        ErrorBox(IDS_NO_MEMORY);
        Install.result = 0;
    } else if (!IsWindows95() && !IsWindowsNT()) {
        ErrorBox(IDS_NEED_WINDOWS);
        Install.result = 0;
    }
    TakeStartDir();

    if (Install.result) {
        Install.result = LoadingDialogRun(Install.mainWindow);
        Install.result = ScriptAccepted(Install.mainWindow);
        BeforeInstalling();
        Installing();
    }
    AfterInstalling();

    if (!Install.mainWindow)
        return 0;
    PostMessageA(Install.mainWindow, WM_CLOSE, 0, 0);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return Install.result;
}
