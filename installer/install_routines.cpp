/* Routines every installer dialog shares: strings, placement and caption,
 * the exit question and the Windows-version tests. */
#include "install.h"

int InstallLoadString(UINT id, char *buf, int cap)
{
    if (cap <= 0)
        return 0;
    buf[0] = '\0';
    return LoadStringA(Install.instance, id, buf, cap);
}

void CentreDialog(HWND dialog)
{
    RECT r;
    if (!GetWindowRect(dialog, &r))
        return;
    int x = (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2;
    int y = (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 3;
    SetWindowPos(dialog, NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowTextA(dialog, Script.caption);
}

void InitEditDialog(HWND dialog, const char *text)
{
    CentreDialog(dialog);
    SetDlgItemTextA(dialog, IDC_EDIT, text);
    FocusControl(dialog, IDC_EDIT);
    SendDlgItemMessageA(dialog, IDC_EDIT, EM_LIMITTEXT, 53, 0);
    SendDlgItemMessageA(dialog, IDC_EDIT, EM_SETSEL, 0, -1);
}

int ConfirmExit(HWND dialog)
{
    char text[INSTALL_TEXT_LEN], caption[INSTALL_TEXT_LEN];
    InstallLoadString(IDS_CONFIRM_EXIT, text, sizeof text);
    InstallLoadString(IDS_INSTALL, caption, sizeof caption);
    if (MessageBoxA(dialog, text, caption, MB_ICONQUESTION | MB_YESNO) == IDYES)
        return 1;
    FocusControl(dialog, IDOK);
    return 0;
}

void FocusControl(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    /* Visible and enabled: a control that can take the keys. */
    if (control && (GetWindowLongA(control, GWL_STYLE) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE)
        SendMessageA(dialog, WM_NEXTDLGCTL, (WPARAM)control, TRUE);
    else
        SetFocus(dialog);
}

HWND WalkDialogStart(HWND dialog, int range, UINT command)
{
    if (Script.silent) {
        PostMessageA(dialog, WM_COMMAND, command, 0);
        return NULL;
    }
    CentreDialog(dialog);
    HWND gauge = GetDlgItem(dialog, IDC_GAUGE);
    WalkGauge(gauge, GGM_SETRANGE, range);
    WalkGauge(gauge, GGM_SETPOS, 0);
    SetTimer(dialog, 1, 1500, NULL);
    return gauge;
}

void WalkDialogTimer(HWND dialog, UINT command)
{
    KillTimer(dialog, 1);
    PostMessageA(dialog, WM_COMMAND, command, 0);
}

void WalkGauge(HWND gauge, WPARAM command, int value)
{
    if (!Script.silent && gauge)
        PostMessageA(gauge, WM_COMMAND, command, value);
}

void WalkDialogPump(HWND dialog, int dropCommands)
{
    MSG msg;
    while (PeekMessageA(&msg, dialog, 0, 0, PM_REMOVE)) {
        if (dropCommands && msg.message == WM_COMMAND)
            continue;
        /* Keys go through the dialog manager while the walk goes on; as
         * the dialog ends they no longer ask anything. */
        if (!dropCommands && IsDialogMessageA(dialog, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

int WalkHeld(WalkPause *pause, UINT command)
{
    if (!pause->asking)
        return 0;
    pause->held = command;
    return 1;
}

int WalkConfirmExit(HWND dialog, WalkPause *pause)
{
    if (pause->asking)
        return 0;
    pause->asking = 1;
    pause->held = 0;
    int leave = ConfirmExit(dialog);
    pause->asking = 0;
    UINT held = pause->held;
    pause->held = 0;
    if (!leave && held)
        PostMessageA(dialog, WM_COMMAND, held, 0);
    return leave;
}

static OSVERSIONINFOA InstallVersion(void)
{
    OSVERSIONINFOA v;
    ZeroMemory(&v, sizeof v);
    v.dwOSVersionInfoSize = sizeof v;
    GetVersionExA(&v);
    return v;
}

int AnsiLeadByte(unsigned char byte)
{
    return IsDBCSLeadByte(byte) != 0;
}

BOOL IsWindows95(void)
{
    return InstallVersion().dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
}

BOOL IsWindowsNT4(void)
{
    OSVERSIONINFOA v = InstallVersion();
    return v.dwPlatformId == VER_PLATFORM_WIN32_NT && v.dwMajorVersion >= 4;
}

BOOL IsWindowsNT(void)
{
    return InstallVersion().dwPlatformId == VER_PLATFORM_WIN32_NT;
}

int PlatformFamily(void)
{
    if (IsWindows95())
        return PLATFORM_WIN95;
    if (IsWindowsNT4())
        return PLATFORM_WINNT4;
    return PLATFORM_WINNT;
}
