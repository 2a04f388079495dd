/* The Program Manager step: the group dialog with its gauge, the group name
 * dialogs and the DDE commands for the script's groups and items. */
#ifndef INSTALL_GROUP_STEP_H
#define INSTALL_GROUP_STEP_H

#include <windows.h>

/* Runs the group dialog modally over owner; 1 when every group was handled,
 * 0 when the step was cancelled or failed. */
int GroupStepRun(HWND owner);

/* The group slots the step created (SCRIPT_MAX_GROUPS flags). */
const unsigned char *GroupStepMade(void);

#endif
