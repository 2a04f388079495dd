/* What the DLL's Win32 files share: this process's part of the hook. */
#ifndef PIVHOOK_PIVHOOK_WIN32_H
#define PIVHOOK_PIVHOOK_WIN32_H

#include <windows.h>
#include "hook_state.h"

/* The library's module handle in this process (its string table). */
extern HINSTANCE ProcessInstance;
/* This process's worker slots and the pointer to the shared record. */
extern HookProcess HookThisProcess;
/* The window the mouse message being decided goes to (set by the hook
 * procedure; another program's where the hook runs out of context). */
extern HWND HookMessageWindow;
/* Closes the ready worker's wake event (the library is being unloaded, so no
 * worker thread is left). */
void HookCloseWorkerWake(void);

#endif
