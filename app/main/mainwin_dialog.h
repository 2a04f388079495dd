/* The opener of the dialogs the system menu leads to. */
#ifndef PIVARA_MAINWIN_DIALOG_H
#define PIVARA_MAINWIN_DIALOG_H

#include <windows.h>

/* Opens the dialog template with the private class named by string
 * classId, at most one window of that class at a time.  With no procedure
 * (a dialog that does not exist yet) nothing is opened. */
void OpenSingleDialog(UINT classId, UINT templateId, DLGPROC proc);

#endif
