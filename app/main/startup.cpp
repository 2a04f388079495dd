/* The program's entry point: the mutex, the switches and their merge with
 * the stored options, the single-instance check with its hand-over or
 * replace loop, the main window, the hook and its gesture settings, the
 * start-up modes, the watchdog and the message loop. */
#include <windows.h>
#include "shell/switches.h"
#include "shell/shell_state.h"
#include "main/mainwin.h"
#include "shell/startup_question.h"
#include "shell/settings.h"
#include "shell/dialogs.h"
#include "pivara/pivhook.h"
#include "pivara/syscmd.h"
#include "resources/resource.h"

static void *StartupFindApp(void *)
{
    char className[PV_NAME_LEN];
    LoadStringById(IDS_APP_CLASS, className, sizeof className);
    return FindWindowA(className, NULL);
}

static void StartupPostClose(void *, void *window)
{
    PostMessageA((HWND)window, WM_CLOSE, 1, 0);
}

static void StartupSleep(void *, unsigned ms)
{
    Sleep(ms);
}

/* Tells the running copy what this command line asked for. */
static void StartupHandOverTo(HWND running)
{
    unsigned codes[HANDOVER_STEPS_MAX];
    int n = StartupHandOver(&ShellState, codes);

    for (int i = 0; i < n; i++) {
        if (codes[i] == IDM_SHOW) {
            ShowWindow(running, SW_SHOWMINNOACTIVE);
            UpdateWindow(running);
        }
        PostMessageA(running, WM_SYSCOMMAND, codes[i], 0);
    }
}

/* Reads the switch names from the string table. */
static void StartupParseSwitches(const char *cmdLine)
{
    static char names[SWITCH_COUNT][16];
    const char *table[SWITCH_COUNT];

    for (int i = 0; i < SWITCH_COUNT; i++) {
        LoadStringById(SwitchNameIds[i], names[i], sizeof names[i]);
        table[i] = names[i];
    }
    SwitchesParse(cmdLine, &ShellState, table);
}

static void StartupHookFailed(HWND hwnd, int result)
{
    UINT text = IDS_HOOK_WRONG_VERSION;
    if (result == 0)
        text = ShellState.instanceReplaced ? IDS_HOOK_IN_USE : IDS_HOOK_FAILED;
    MessageBoxById(hwnd, text, IDS_HOOK_CAPTION, MB_TASKMODAL | MB_ICONEXCLAMATION);
}

/* Each gesture group: the program's own copy first, then the hook's. */
static void StartupLoadGestures(void)
{
    static const struct { unsigned item; UINT op; } groups[] = {
        {SI_CHORD1, CM_LOAD_CHORD1}, {SI_CHORD2, CM_LOAD_CHORD2},
        {SI_BUTTON3, CM_LOAD_BUTTON3}, {SI_CHORD4, CM_LOAD_CHORD4},
        {SI_DRAG2, CM_LOAD_DRAG2}, {SI_DRAG4, CM_LOAD_DRAG4},
    };
    /* A gesture with nothing stored starts its command shown, as every
     * default does; a load that finds the value replaces it. */
    for (unsigned item = SI_CHORD1; item <= SI_CHORD4; ++item)
        GestureSettings[item].Cmd.ShowMode = PV_SHOW_NORMAL;
    for (const auto &g : groups) {
        LoadSettings(g.item);
        ClickMode(g.op);
    }
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR cmdLine, int)
{
    char text[PV_NAME_LEN];
    StoredStartOptions stored;
    HANDLE mutex;
    HWND running, hwnd;
    int signalled, result;
    MSG msg = {};

    ZeroMemory(&ShellState, sizeof ShellState);
    ZeroMemory(&GeneralOptions, sizeof GeneralOptions);
    ShellState.instance = instance;

    LoadStringById(IDS_MUTEX, text, sizeof text);
    mutex = CreateMutexA(NULL, FALSE, text);
    if (!mutex)
        return 0;
    signalled = GetLastError() == ERROR_ALREADY_EXISTS;

    StartupParseSwitches(cmdLine);
    SwitchesApplyPrecedence(&ShellState);

    LoadSettings(SI_GENERAL);
    stored.twoButtonMode = GeneralOptions.TwoButtonMode;
    stored.hiddenMode = GeneralOptions.HiddenMode;
    stored.slowClick = GeneralOptions.SlowClick;
    stored.keepHook = GeneralOptions.KeepHook;
    stored.quietLaunch = GeneralOptions.QuietLaunch;
    SwitchesMerge(&ShellState, &stored);

    running = (HWND)StartupFindApp(NULL);
    if (running || signalled) {
        running = (HWND)StartupFindApp(NULL);
        if (!running)
            return 0;
        if (!StartupReplacesRunning(&ShellState)) {
            StartupHandOverTo(running);
            return 0;
        }
        ReplaceOps ops = {NULL, StartupFindApp, StartupPostClose, StartupSleep};
        if (StartupReplaceLoop(running, &ops) != REPLACE_GONE) {
            MessageBoxById(NULL, IDS_KILL_FAILED, IDS_KILL_FAILED_CAPTION,
                           MB_TASKMODAL | MB_ICONEXCLAMATION);
            return 0;
        }
        if (StartupKillOnly(&ShellState))
            return 0;
        ShellState.instanceReplaced = 1;
    }

    if (ShellState.uninstall) {
        RemoveSettings();
        return 0;
    }
    if (ShellState.kill)
        return 0;

    if (!MainWinRegister(instance) || !MainWinCreate(instance))
        return 0;

    {
        char className[PV_NAME_LEN];
        LoadStringById(IDS_APP_CLASS, className, sizeof className);
        LoadStringById(IDS_APP_TITLE, text, sizeof text);
        hwnd = FindWindowA(className, text);
    }
    if (!hwnd) {
        MessageBoxById(NULL, IDS_NO_MAIN_WINDOW, IDS_NO_MAIN_WINDOW_CAPTION,
                       MB_TASKMODAL | MB_ICONHAND);
        return 0;
    }
    ShellState.mainWindow = hwnd;

    if (StartupWantsSplash(&ShellState, stored.quietLaunch))
        PostMessageA(hwnd, WM_SYSCOMMAND, IDM_SPLASH, 0);

    if (!StartupAskButtonMode(hwnd, GetSystemMetrics(SM_CMOUSEBUTTONS)))
        return 0;

    result = SetMouseHook();
    if (result != (int)HOOK_OK) {
        StartupHookFailed(hwnd, result);
        return 0;
    }
    StartupLoadGestures();
    EnterCommandReset();

    if (ShellState.hidden) {
        ShowWindow(hwnd, SW_HIDE);
        UpdateWindow(hwnd);
    }
    /* The hook library's shared flags can outlive a previous run while some
     * process still maps it: set them either way, so that they match the menu. */
    if (ShellState.slow)
        MainWinSetSlow(hwnd, 1);
    else
        ClickMode(CM_SLOW_OFF);
    if (ShellState.disableRequested)
        MainWinSetDisabled(hwnd, 1);
    else
        ClickMode(CM_ENABLE);
    if (ShellState.setupRequested)
        PostMessageA(hwnd, WM_SYSCOMMAND, IDM_SETUP, 0);

    ClickMode(ShellState.keepHook ? CM_KEEPHOOK_ON : CM_KEEPHOOK_OFF);
    ShellState.watchdogTimer = (uint16_t)SetTimer(hwnd, HOOK_OK, WATCHDOG_INTERVAL, NULL);

    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return (int)msg.wParam;
}
