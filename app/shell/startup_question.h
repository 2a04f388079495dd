/* The two-button question of start-up. */
#ifndef PIVARA_STARTUP_QUESTION_H
#define PIVARA_STARTUP_QUESTION_H

#include <windows.h>

/* With mouseButtons of 2 or fewer and no button mode decided yet, asks the
 * user (owner: the main window) and sets ShellState.ButtonMode from the
 * answer.  0 when the user cancelled: start-up ends without the hook. */
int StartupAskButtonMode(HWND owner, int mouseButtons);

#endif
