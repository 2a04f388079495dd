// Opens a setup dialog with the program's own code and resources, for the
// forms the real program cannot be brought to show under Wine (which always
// reports a three-button mouse): the two-button form above all.
//
//   pvt_setupform 2|3|chords
//
// A stand-in main window takes the place of Pivara's: it prints every system
// command it receives ("syscmd N", "hidden" or "shown" after a hide or show
// request) and answers IDM_SLOW and IDM_FAST with the hook library's switch,
// as the main window does.  The dialog is opened the way the main window
// opens it (its private class registered around it); "ended" follows once it
// has gone, after the commands it posted.  The hook library is installed for
// the run so its loads and flags are live.
#include <windows.h>
#include <stdio.h>
#include <string.h>

#include "config/setup.h"
#include "pivara/pivhook.h"
#include "pivara/syscmd.h"
#include "resources/resource.h"
#include "shell/shell_state.h"

static LRESULT CALLBACK StandInProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_SYSCOMMAND && wParam < 0xF000) {
        printf("syscmd %u\n", (unsigned)wParam);
        if (wParam == IDM_SLOW || wParam == IDM_FAST)
            printf("slow %ld\n", ClickMode(wParam == IDM_SLOW ? CM_SLOW_ON : CM_SLOW_OFF) ? (long)ClickMode(CM_QUERY_SLOW) : -1L);
        fflush(stdout);
        return 0;
    }
    if (msg == WM_SHOWWINDOW) {
        printf("%s\n", wParam ? "shown" : "hidden");
        fflush(stdout);
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

int main(int argc, char **argv)
{
    HINSTANCE inst = GetModuleHandleA(NULL);
    const char *form = argc > 1 ? argv[1] : "2";
    WNDCLASSA wc;
    MSG m;
    UINT tmpl = IDD_SETUP2;
    DLGPROC proc = SetupTwoButtonProc;

    if (!strcmp(form, "3")) {
        tmpl = IDD_SETUP3;
        proc = SetupThreeButtonProc;
    } else if (!strcmp(form, "chords")) {
        tmpl = IDD_CHORDS;
        proc = ChordsProc;
    }

    ZeroMemory(&wc, sizeof wc);
    wc.lpfnWndProc = StandInProc;
    wc.hInstance = inst;
    wc.lpszClassName = "PvtSetupMain";
    RegisterClassA(&wc);
    ShellState.instance = inst;
    ShellState.mainWindow = CreateWindowExA(0, "PvtSetupMain", "pvt_setupform", WS_OVERLAPPEDWINDOW,
                                            0, 0, 120, 60, NULL, NULL, inst, NULL);
    ShowWindow((HWND)ShellState.mainWindow, SW_SHOWMINNOACTIVE);
    SetMouseHook();

    ZeroMemory(&wc, sizeof wc);
    wc.lpfnWndProc = DefDlgProcA;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hInstance = inst;
    wc.hCursor = LoadCursorA(NULL, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    wc.lpszClassName = "PivaraSetup";
    if (!RegisterClassA(&wc))
        return 3;
    printf("open %u\n", tmpl);
    fflush(stdout);
    DialogBoxParamA(inst, MAKEINTRESOURCEA(tmpl), (HWND)ShellState.mainWindow, proc, 0);
    UnregisterClassA("PivaraSetup", inst);

    // The commands the dialog posted on its way out.
    while (PeekMessageA(&m, NULL, 0, 0, PM_REMOVE))
        DispatchMessageA(&m);
    printf("ended\n");
    fflush(stdout);
    UnhookMouseHook();
    return 0;
}
