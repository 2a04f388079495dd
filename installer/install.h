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

/* Asks "Do you Really Want to exit Install?"; 1 on Yes, else the focus
 * goes to control 1 and 0. */
int ConfirmExit(HWND dialog);

/* Platform tests on a fresh GetVersionExA. */
BOOL IsWindows95(void);
BOOL IsWindowsNT4(void);
BOOL IsWindowsNT(void);
int PlatformFamily(void);                /* PLATFORM_WIN95, PLATFORM_WINNT4 or PLATFORM_WINNT */

#endif
