/* The button setup dialog (three-button and two-button forms) and the chord
 * setup dialog. */
#ifndef PIVARA_SETUP_H
#define PIVARA_SETUP_H

#include <windows.h>
#include "config/setup_rules.h"

/* Dialog procedures the main window opens with OpenSingleDialog. */
INT_PTR CALLBACK SetupThreeButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SetupTwoButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ChordsProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

/* Shared by the setup and chord setup dialogs (setup_common.cpp). */
/* The system has the Start menu shell (Windows 95 family, NT 4 or later). */
int SetupShellTest(void);
/* Empties TitleOverride, centres the dialog and brings it forward. */
void SetupPlace(HWND dlg);
/* Relabels a Task List radio button "Start Menu" on the Start menu shell. */
void SetupRelabelTaskList(HWND dlg, const SetupGroup *group);
/* The Command button's label for the gesture's loaded command. */
void SetupShowLabel(HWND dlg, const SetupGroup *group, int afterEdit);
/* Checks the radio button of action; a code no button carries leaves the
 * group unchecked. */
void SetupCheckAction(HWND dlg, const SetupGroup *group, uint32_t action);
/* The gesture's action from its radio buttons (current when none is checked). */
uint32_t SetupReadAction(HWND dlg, const SetupGroup *group, uint32_t current);
/* Edit: the builder, then the gesture reloaded and its label refreshed. */
void SetupEditCommand(HWND dlg, const SetupGroup *group);
/* Command: runs the stored command and ends the dialog, or asks the main
 * window for the popup command window; then posts OK to the dialog. */
void SetupRunCommand(HWND dlg, const SetupGroup *group);

#endif
