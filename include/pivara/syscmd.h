/* System commands of the main window (WM_SYSCOMMAND wParam, lParam 0).
 * Menus, a second instance, the hook library and the dialogs all use them. */
#ifndef PIVARA_SYSCMD_H
#define PIVARA_SYSCMD_H

enum {
    IDM_ABOUT = 100,
    IDM_SPLASH = 110,
    IDM_HIDE = 250,
    IDM_SHOW = 260,
    IDM_SETUP = 300,
    IDM_FAST = 310,
    IDM_SLOW = 320,
    IDM_DISABLE = 340,
    IDM_ENABLE = 350,
    IDM_POPUP = 360,
    IDM_POPUP2 = 365,
    IDM_CHORDS = 370
};

/* Class of the main window: the hook library and a second instance find it by this. */
#define PIVARA_APP_CLASS "PivaraApp"

#endif
