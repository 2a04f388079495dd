/* The driver's own steps, each run from the main sequence. */
#ifndef INSTALL_STEPS_H
#define INSTALL_STEPS_H

#include <windows.h>

/* Loading dialog 129: reads the script; always 1. */
int LoadingDialogRun(HWND owner);

/* When the script was refused: the message naming its section and limit
 * (unless silent).  Returns 1 when the script may be used. */
int ScriptAccepted(HWND owner);

/* Destination dialog 126 with the directories it creates: 1 or 0. */
int DestinationRun(HWND owner);

/* 1 when the installation's drive has room for every file. */
int CheckDiskSpace(void);

#endif
