/* The main window: class "PivaraApp", the window itself, its system
 * commands, the keep-hook watchdog and the teardown that removes the hook. */
#include "main/mainwin.h"
#include "main/mainwin_dialog.h"
#include "main/mainwin_menu.h"
#include "shell/shell_state.h"
#include "shell/dialogs.h"
#include "info/info.h"
#include "config/setup.h"
#include "commands/commands.h"
#include "pivara/pivhook.h"
#include "pivara/syscmd.h"
#include "resources/resource.h"

/* Set once the hook has been let go; a second WM_CLOSE or WM_ENDSESSION
 * arriving before WM_QUIT then only asks the loop to end again. */
static int MainWinTornDown;

/* RegisterClassExA and LoadImageA came with the new shell: NT 3.51 lacks
 * them, so they are looked up rather than imported. */
typedef ATOM (WINAPI *RegisterClassExProc)(const WNDCLASSEXA *);
typedef HANDLE (WINAPI *LoadImageProc)(HINSTANCE, LPCSTR, UINT, int, int, UINT);

ATOM MainWinRegister(HINSTANCE instance)
{
    char className[PV_NAME_LEN];
    WNDCLASSEXA wcx;
    WNDCLASSA wc;
    ATOM atom = 0;
    HMODULE user = GetModuleHandleA("USER32");
    RegisterClassExProc registerEx =
        user ? (RegisterClassExProc)(void *)GetProcAddress(user, "RegisterClassExA") : NULL;
    LoadImageProc loadImage =
        user ? (LoadImageProc)(void *)GetProcAddress(user, "LoadImageA") : NULL;

    LoadStringById(IDS_APP_CLASS, className, sizeof className);
    ZeroMemory(&wcx, sizeof wcx);
    wcx.cbSize = sizeof wcx;
    wcx.style = 0;
    wcx.lpfnWndProc = MainWinProc;
    wcx.hInstance = instance;
    wcx.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_PIVARA));
    wcx.hCursor = LoadCursorA(NULL, (LPCSTR)IDC_ARROW);
    wcx.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    wcx.lpszMenuName = NULL;
    wcx.lpszClassName = className;
    if (loadImage)
        wcx.hIconSm = (HICON)loadImage(instance, MAKEINTRESOURCEA(IDI_PIVARA), IMAGE_ICON,
                                       16, 16, LR_DEFAULTCOLOR);
    if (registerEx)
        atom = registerEx(&wcx);
    if (atom)
        return atom;

    /* Systems without RegisterClassExA: the same class without the small icon. */
    ZeroMemory(&wc, sizeof wc);
    wc.style = wcx.style;
    wc.lpfnWndProc = wcx.lpfnWndProc;
    wc.hInstance = wcx.hInstance;
    wc.hIcon = wcx.hIcon;
    wc.hCursor = wcx.hCursor;
    wc.hbrBackground = wcx.hbrBackground;
    wc.lpszClassName = className;
    return RegisterClassA(&wc);
}

int MainWinCreate(HINSTANCE instance)
{
    char className[PV_NAME_LEN];
    char title[PV_NAME_LEN];
    HWND hwnd;

    LoadStringById(IDS_APP_CLASS, className, sizeof className);
    LoadStringById(IDS_APP_TITLE, title, sizeof title);
    hwnd = CreateWindowExA(0, className, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                           NULL, NULL, instance, NULL);
    if (!hwnd)
        return 0;
    MainMenuSetUp(hwnd);
    ShowWindow(hwnd, SW_SHOWMINNOACTIVE);
    UpdateWindow(hwnd);
    return 1;
}

void MainWinReshow(HWND hwnd)
{
    ShowWindow(hwnd, ShellState.hidden ? SW_HIDE : SW_SHOWMINNOACTIVE);
    UpdateWindow(hwnd);
}

LONG MainWinSetSlow(HWND hwnd, int slow)
{
    LONG done = ClickMode(slow ? CM_SLOW_ON : CM_SLOW_OFF);
    if (done) {
        MainMenuShowSlow(hwnd, slow);
        MainWinReshow(hwnd);
    }
    return done;
}

LONG MainWinSetDisabled(HWND hwnd, int disabled)
{
    LONG done = ClickMode(disabled ? CM_DISABLE : CM_ENABLE);
    if (done) {
        MainMenuShowDisabled(hwnd, disabled);
        MainWinReshow(hwnd);
    }
    return done;
}

static void MainWinTeardown(HWND hwnd)
{
    if (MainWinTornDown) {
        PostQuitMessage(0);
        return;
    }
    MainWinTornDown = 1;
    if (ShellState.watchdogTimer) {
        KillTimer(hwnd, HOOK_OK);
        ShellState.watchdogTimer = 0;
    }
    if (ShellState.splashTimer) {
        KillTimer(hwnd, SPLASH_TIMER_ID);
        ShellState.splashTimer = 0;
    }
    /* A click worker of this process holds the hook back: give it a second. */
    if (!UnhookMouseHook()) {
        Sleep(1000);
        if (!RemoveMouseHook())
            MessageBoxById(hwnd, IDS_UNHOOK_FAILED, IDS_UNHOOK_CAPTION,
                           MB_TASKMODAL | MB_ICONEXCLAMATION);
    }
    PostQuitMessage(0);
}

static void MainWinWatchdog(HWND hwnd)
{
    if (ShellState.watchdogTimer)
        KillTimer(hwnd, HOOK_OK);
    ShellState.watchdogTimer = 0;

    if (ShellState.keepHook && ClickMode(CM_QUERY_DISABLED) == 0) {
        ClickMode(CM_DISABLE);
        if (UnhookMouseHook()) {
            if (SetMouseHook() != (int)HOOK_OK) {
                MessageBoxById(hwnd, IDS_HOOK_FAILED, IDS_HOOK_CAPTION,
                               MB_TASKMODAL | MB_ICONEXCLAMATION);
                ExitProcess(0);
            }
        } else {
            /* Nothing to take out: a hook removed from outside is put back.
             * One that a click worker of this process holds back stays, and
             * SetMouseHook leaves it. */
            SetMouseHook();
        }
        ClickMode(CM_ENABLE);
    }
    ShellState.watchdogTimer = (uint16_t)SetTimer(hwnd, HOOK_OK, WATCHDOG_INTERVAL, NULL);
}

static void MainWinSetup(void)
{
    if (GetSystemMetrics(SM_CMOUSEBUTTONS) > 2 || ShellState.ButtonMode == 3)
        OpenSingleDialog(IDS_SETUP_CLASS, IDD_SETUP3, SetupThreeButtonProc);
    else
        OpenSingleDialog(IDS_SETUP_CLASS, IDD_SETUP2, SetupTwoButtonProc);
}

/* A system command of the program's own; 0 when the code is not one. */
static int MainWinCommand(HWND hwnd, WPARAM code)
{
    switch (code) {
    case IDM_ABOUT:
        InfoShowAbout(hwnd);
        return 1;
    case IDM_SPLASH:
        InfoShowSplash(hwnd);
        return 1;
    case IDM_HIDE:
        ShellState.hidden = 1;
        ShowWindow(hwnd, SW_HIDE);
        UpdateWindow(hwnd);
        return 1;
    case IDM_SHOW:
        ShellState.hidden = 0;
        ShowWindow(hwnd, SW_SHOWMINNOACTIVE);
        UpdateWindow(hwnd);
        return 1;
    case IDM_SETUP:
        MainWinSetup();
        return 1;
    case IDM_FAST:
        MainWinSetSlow(hwnd, 0);
        return 1;
    case IDM_SLOW:
        MainWinSetSlow(hwnd, 1);
        return 1;
    case IDM_DISABLE:
        MainWinSetDisabled(hwnd, 1);
        return 1;
    case IDM_ENABLE:
        MainWinSetDisabled(hwnd, 0);
        return 1;
    case IDM_POPUP:
        OpenSingleDialog(IDS_POPUP_CLASS, IDD_POPUP, PopupTopProc);
        return 1;
    case IDM_POPUP2:
        OpenSingleDialog(IDS_POPUP_CLASS, IDD_POPUP, PopupNestedProc);
        return 1;
    case IDM_CHORDS:
        OpenSingleDialog(IDS_SETUP_CLASS, IDD_CHORDS, ChordsProc);
        return 1;
    default:
        break;
    }
    /* Restore, maximise and a double click on the icon open the Command
     * Panel instead: the window itself stays minimised. */
    if (code >= 0xF000) {
        switch (code & 0xFFF0) {
        case SC_MAXIMIZE:
        case SC_RESTORE:
        case SC_DEFAULT:
            OpenSingleDialog(IDS_POPUP_CLASS, IDD_POPUP, PopupTopProc);
            return 1;
        default:
            break;
        }
    }
    return 0;
}

LRESULT CALLBACK MainWinProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CLOSE:
    case WM_ENDSESSION:
        MainWinTeardown(hwnd);
        return 0;
    case WM_QUERYOPEN:
        PostMessageA(hwnd, WM_SYSCOMMAND, IDM_POPUP, 0);
        return FALSE;
    case WM_TIMER:
        if (wParam == HOOK_OK)
            MainWinWatchdog(hwnd);
        return 0;
    case WM_SYSCOMMAND:
        if (MainWinCommand(hwnd, wParam))
            return 0;
        break;
    default:
        break;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}
