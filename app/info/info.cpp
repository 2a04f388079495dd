/* Splash, About, Features and help windows: modal dialogs that keep the
 * title of their template, centre themselves and read no settings. */
#include <windows.h>

#include "info/info.h"
#include "info/info_swaps.h"
#include "resources/resource.h"
#include "shell/dialogs.h"
#include "shell/shell_state.h"

/* The splash closes itself after this long. */
static const UINT SPLASH_DELAY_MS = 3000;

/* Loaded message texts are at most this long. */
enum { INFO_TEXT_LEN = 1024 };

static HINSTANCE InfoInstance(void)
{
    return GetModuleHandleA(NULL);
}

/* Every information window opens the same way: template title, centred. */
static void InfoPlace(HWND hwnd)
{
    TitleOverride[0] = '\0';
    CenterWindow(hwnd);
}

/* Replaces a control's text by a string table text. */
static void InfoSetText(HWND hwnd, int controlId, int stringId)
{
    char text[INFO_TEXT_LEN];
    if (LoadStringA(InfoInstance(), (UINT)stringId, text, sizeof(text)) > 0)
        SetDlgItemTextA(hwnd, controlId, text);
}

static INT_PTR CALLBACK InfoSplashProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    switch (msg) {
    case WM_INITDIALOG:
        InfoPlace(hwnd);
        ShellState.splashTimer = (uint16_t)SetTimer(hwnd, SPLASH_TIMER_ID, SPLASH_DELAY_MS, NULL);
        /* This window's own mark that its timer runs: with two splash
         * windows stacked, the shared value holds only the newer one's. */
        SetWindowLongPtrA(hwnd, DWLP_USER, ShellState.splashTimer != 0);
        return TRUE;
    case WM_TIMER:
        if (wParam == SPLASH_TIMER_ID && GetWindowLongPtrA(hwnd, DWLP_USER)) {
            KillTimer(hwnd, SPLASH_TIMER_ID);
            SetWindowLongPtrA(hwnd, DWLP_USER, 0);
            ShellState.splashTimer = 0;
            PostMessageA(hwnd, WM_COMMAND, IDCANCEL, 0);
        }
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            if (GetWindowLongPtrA(hwnd, DWLP_USER)) {
                /* Closed by a key before the timer: the timer goes with it. */
                KillTimer(hwnd, SPLASH_TIMER_ID);
                SetWindowLongPtrA(hwnd, DWLP_USER, 0);
                ShellState.splashTimer = 0;
            }
            EndDialog(hwnd, 1);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

static INT_PTR CALLBACK InfoFeaturesProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    switch (msg) {
    case WM_INITDIALOG:
        InfoPlace(hwnd);
        if (InfoFeaturesTwoButton(GetSystemMetrics(SM_CMOUSEBUTTONS), ShellState.ButtonMode)) {
            InfoSetText(hwnd, IDC_INFO_CHORDS, IDS_FEATURES_2B_CHORDS);
            InfoSetText(hwnd, IDC_INFO_CHORD_SETUP, IDS_FEATURES_2B_LAUNCH);
        }
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(hwnd, 1);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

static INT_PTR CALLBACK InfoAboutProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    switch (msg) {
    case WM_INITDIALOG:
        InfoPlace(hwnd);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
            EndDialog(hwnd, 1);
            return TRUE;
        case IDC_INFO_FEATURES:
            DialogBoxParamA(InfoInstance(), MAKEINTRESOURCEA(IDD_FEATURES), hwnd, InfoFeaturesProc, 0);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

static INT_PTR CALLBACK InfoHelpProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_INITDIALOG: {
        InfoTextSwap swaps[INFO_MAX_SWAPS];
        int shell = IsWindows95Family() || IsWindowsNT4OrLater();
        int n = InfoHelpSwaps((int)lParam, shell, swaps, INFO_MAX_SWAPS);
        InfoPlace(hwnd);
        for (int i = 0; i < n; i++)
            InfoSetText(hwnd, swaps[i].controlId, swaps[i].stringId);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(hwnd, 1);
            return TRUE;
        }
        return FALSE;
    case WM_HELP:
        /* F1 inside a help window opens nothing further. */
        return TRUE;
    }
    return FALSE;
}

void InfoShowSplash(HWND owner)
{
    DialogBoxParamA(InfoInstance(), MAKEINTRESOURCEA(IDD_SPLASH), owner, InfoSplashProc, 0);
}

void InfoShowAbout(HWND owner)
{
    DialogBoxParamA(InfoInstance(), MAKEINTRESOURCEA(IDD_ABOUT), owner, InfoAboutProc, 0);
}

void InfoShowHelp(HWND owner, int templateId, int swap)
{
    DialogBoxParamA(InfoInstance(), MAKEINTRESOURCEA(templateId), owner, InfoHelpProc, (LPARAM)swap);
}
