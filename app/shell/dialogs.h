/* Routines every window of the main program shares: placement and title,
 * texts and messages from the string table, the command file chooser and the
 * Windows-version tests. */
#ifndef PIVARA_DIALOGS_H
#define PIVARA_DIALOGS_H

#include <windows.h>
#include "pivara/registry_layout.h"

extern char TitleOverride[PV_NAME_LEN];  /* title a dialog takes, empty to keep its own */
extern char BrowseFolder[PV_PATH_LEN];   /* chooser's initial folder */
extern char BrowsePath[PV_PATH_LEN];     /* chosen file's full path */
extern char BrowseTitle[PV_NAME_LEN];    /* chosen file's name */

void CenterWindow(HWND hwnd);
/* Puts the keyboard focus on control id when the dialog has it and it can
 * take keys, else on the dialog itself: focus is never left on no window,
 * where keystrokes are ignored and Esc no longer reaches the dialog. */
void FocusControl(HWND dlg, int id);
/* Loads string id of the program's string table into buf, empty when it is
 * missing; the length loaded. */
int LoadStringById(UINT id, char *buf, int size);
/* A check box or radio button of dlg is checked: 1, else 0. */
int ButtonChecked(HWND dlg, int id);
int MessageBoxById(HWND owner, UINT textId, UINT captionId, UINT style);
BOOL BrowseForCommand(HWND owner, const char *initialFolder, DWORD openLinks);
BOOL IsWindows95Family(void);
BOOL IsWindowsNT4OrLater(void);

#endif
