/* The main window of class "PivaraApp": its class, creation, system
 * commands, watchdog and teardown. */
#ifndef PIVARA_MAINWIN_H
#define PIVARA_MAINWIN_H

#include <windows.h>

/* The keep-hook watchdog runs on the main window with id HOOK_OK. */
#define WATCHDOG_INTERVAL 10000
#ifndef SPLASH_TIMER_ID
#define SPLASH_TIMER_ID 0xDC0191Cu
#endif

/* Registers "PivaraApp"; the class atom, 0 on failure. */
ATOM MainWinRegister(HINSTANCE instance);
/* Creates the window, edits its system menu and shows it minimised without
 * activation; 1 on success, 0 when the window could not be created. */
int MainWinCreate(HINSTANCE instance);
LRESULT CALLBACK MainWinProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

/* Shows the window again in the state "hidden" selects. */
void MainWinReshow(HWND hwnd);
/* Slow or fast simulated clicks, with the menu item following; returns the
 * ClickMode result. */
LONG MainWinSetSlow(HWND hwnd, int slow);
/* Simulated clicks disabled or enabled, with the menu item following. */
LONG MainWinSetDisabled(HWND hwnd, int disabled);

#endif
