/* The main program's run-time state: one record for the whole run. */
#ifndef PIVARA_SHELL_STATE_H
#define PIVARA_SHELL_STATE_H

#include <stdint.h>
#include "pivara/registry_layout.h"

struct ShellStateRecord {
    /* start-up switches and their merge with the stored options */
    int hidden;
    int showRequested;
    int slow;
    int fastRequested;
    int disableRequested;
    int enableRequested;
    int uninstall;
    int setupRequested;
    int keepHook;
    int reload;
    int kill;
    uint32_t ButtonMode;       /* 0 undecided, 1 two-button use, 3 three-button use */
    int instanceReplaced;
    void *mainWindow;          /* HWND of the "PivaraApp" window */
    void *instance;            /* HINSTANCE of the program */
    uint16_t watchdogTimer;    /* SetTimer result of the watchdog, 0 when not set */
    uint16_t splashTimer;      /* SetTimer result of the splash window, 0 when not set */
};

extern ShellStateRecord ShellState;

/* The popup command window's one-off command, kept in memory for the run. */
struct EnterCommandRecord {
    char Command[PV_PATH_LEN];
    char Params[PV_PATH_LEN];
    char Dir[PV_PATH_LEN];
    uint32_t ShowMode;
};

extern EnterCommandRecord EnterCommandState;

/* Empties the one-off command and sets its show mode to SW_SHOW (5). */
void EnterCommandReset(void);

#endif
