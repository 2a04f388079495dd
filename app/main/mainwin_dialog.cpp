/* OpenSingleDialog: one window per private dialog class ("PivaraSetup",
 * "PivaraPopup"), the class registered only while its dialog is open. */
#include "main/mainwin_dialog.h"
#include "shell/dialogs.h"
#include "shell/shell_state.h"
#include "pivara/registry_layout.h"
#include "resources/resource.h"

void OpenSingleDialog(UINT classId, UINT templateId, DLGPROC proc)
{
    HINSTANCE instance = (HINSTANCE)ShellState.instance;
    char className[PV_NAME_LEN];
    WNDCLASSA wc;
    HWND open;

    Sleep(10);
    LoadStringById(classId, className, sizeof className);
    open = FindWindowA(className, NULL);
    if (open) {
        SetForegroundWindow(open);
        return;
    }

    ZeroMemory(&wc, sizeof wc);
    wc.style = 0;
    wc.lpfnWndProc = DefDlgProcA;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_PIVARA));
    wc.hCursor = LoadCursorA(NULL, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    wc.lpszMenuName = NULL;
    wc.lpszClassName = className;
    if (!RegisterClassA(&wc))
        return;

    /* A dialog that is not part of the program yet has no procedure. */
    if (proc)
        DialogBoxParamA(instance, MAKEINTRESOURCEA(templateId),
                        (HWND)ShellState.mainWindow, proc, 0);

    LoadStringById(classId, className, sizeof className);
    UnregisterClassA(className, instance);
}
