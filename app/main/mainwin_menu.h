/* The main window's system menu: its set-up and the two toggle pairs. */
#ifndef PIVARA_MAINWIN_MENU_H
#define PIVARA_MAINWIN_MENU_H

#include <windows.h>

/* Trims the standard items and appends the program's own. */
void MainMenuSetUp(HWND hwnd);
/* The item offering the other click speed, or the other of Disable/Enable. */
void MainMenuShowSlow(HWND hwnd, int slow);
void MainMenuShowDisabled(HWND hwnd, int disabled);

#endif
