/* The button setup dialog (three-button and two-button forms), the chord
 * setup dialog and the command builder of one gesture. */
#ifndef PIVARA_SETUP_H
#define PIVARA_SETUP_H

#include <windows.h>
#include "config/setup_rules.h"

/* Dialog procedures the main window opens with OpenSingleDialog. */
INT_PTR CALLBACK SetupThreeButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SetupTwoButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ChordsProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

/* Runs the command builder of gesture item (SI_CHORD1, SI_CHORD2,
 * SI_BUTTON3 or SI_CHORD4) modally over owner. */
void BuilderRun(HWND owner, unsigned item);

/* Shared by the setup and chord setup dialogs (setup_common.cpp). */
HINSTANCE SetupInstance(void);
/* The system has the Start menu shell (Windows 95 family, NT 4 or later). */
int SetupShellTest(void);
/* Loads string id into buf (empty when it is missing). */
void SetupLoadString(UINT id, char *buf, int size);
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
/* BST_CHECKED state of a check box as 1 or 0. */
int SetupChecked(HWND dlg, int id);

#endif
