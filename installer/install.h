/* INSTALL.EXE's run: the one record of the driver, the script tables and
 * the routines every installer dialog shares. */
#ifndef INSTALL_INSTALL_H
#define INSTALL_INSTALL_H

#include <windows.h>
#include "script.h"
#include "install_logic.h"
#include "resources/resource.h"

#define INSTALL_START_DIR_LEN 261
#define INSTALL_TEXT_LEN 1024

struct InstallState {
    int result;                          /* 1 while the run may go on; the exit code */
    HWND mainWindow;                     /* hidden; owns the dialogs */
    char startDir[INSTALL_START_DIR_LEN];
    HINSTANCE instance;
};

extern InstallState Install;
extern ScriptTables Script;              /* filled by the loading dialog */

/* Loads string id into buf (cap bytes); an empty text when missing. */
int InstallLoadString(UINT id, char *buf, int cap);

/* Puts a dialog horizontally centred one third down the screen and gives it
 * the script's caption. */
void CentreDialog(HWND dialog);

/* The start of a dialog with edit control 111: centred, the edit holding
 * text (at most 53 characters typed), focused and all selected. */
void InitEditDialog(HWND dialog, const char *text);

/* Puts the keyboard focus on control id when the dialog has it and it can
 * take keys, else on the dialog itself: focus is never left on no window,
 * where keystrokes are ignored and Esc no longer reaches the dialog. */
void FocusControl(HWND dialog, int id);

/* Asks "Do you Really Want to exit Install?"; 1 on Yes, else 0 and the
 * focus goes to control 1 (Continue), or to the dialog when it has none
 * (the copy and group dialogs), so that Esc asks again. */
int ConfirmExit(HWND dialog);

/* The copy and group dialogs walk the tables one posted command at a time.
 * WalkDialogStart: unless silent, centres the dialog, takes its gauge 113
 * (returned; none when silent), posts the range and position 0 to it and
 * posts command after 1.5 s (timer 1, which WalkDialogTimer answers); when
 * silent posts command at once. */
HWND WalkDialogStart(HWND dialog, int range, UINT command);
void WalkDialogTimer(HWND dialog, UINT command);
/* Posts a gauge command unless silent or there is no gauge. */
void WalkGauge(HWND gauge, WPARAM command, int value);
/* Dispatches everything queued for the dialog, keys through the dialog
 * manager (Esc asks to leave); with dropCommands, as the dialog ends, its
 * WM_COMMAND messages are dropped, keys ask nothing and the rest (paints,
 * timers) is still served. */
void WalkDialogPump(HWND dialog, int dropCommands);

/* While a walk dialog asks "Do you Really Want to exit Install?" none of
 * its steps runs: a step command that arrives meanwhile is held, and
 * posted again when the user stays. */
struct WalkPause {
    int asking;                          /* the question is open */
    UINT held;                           /* command held meanwhile, or 0 */
};
/* 1 when command must wait (it is then held). */
int WalkHeld(WalkPause *pause, UINT command);
/* The exit question for a walk dialog: 1 on Yes (the held command is
 * dropped); on No the held command is posted again and 0. */
int WalkConfirmExit(HWND dialog, WalkPause *pause);

/* The system's lead-byte rule for the ANSI code page, the one the paths
 * typed here and the start directory are written in. */
int AnsiLeadByte(unsigned char byte);

/* Platform tests on a fresh GetVersionExA. */
BOOL IsWindows95(void);
BOOL IsWindowsNT4(void);
BOOL IsWindowsNT(void);
int PlatformFamily(void);                /* PLATFORM_WIN95, PLATFORM_WINNT4 or PLATFORM_WINNT */

#endif
