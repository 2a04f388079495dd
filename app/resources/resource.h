/* Resource ids of the main program, shared by pivara.rc and the code.
 * String ids carry the text's number in the string table. */
#ifndef PIVARA_RESOURCE_H
#define PIVARA_RESOURCE_H

/* Icons */
#define IDI_PIVARA 112
#define IDI_DECOR1 115
#define IDI_DECOR2 116

/* Dialog templates */
#define IDD_ABOUT 121
#define IDD_FEATURES 122
#define IDD_SETUP3 124
#define IDD_HELP_SETUP2 125
#define IDD_SETUP2 126
#define IDD_HELP_SETUP3 201
#define IDD_CHORDS 202
#define IDD_HELP_CHORDS 203
#define IDD_POPUP 204
#define IDD_HELP_POPUP 205
#define IDD_POPUP_BUILDER 207
#define IDD_HELP_BUILDER 208
#define IDD_SPLASH 209
#define IDD_BUILDER 210

/* ---- Settings store and dialog routines ---- */
#define IDS_FILTER_95 44
#define IDS_FILTER_NT 45
#define IDS_BROWSE_TITLE 72

/* ---- Start-up, single instance and main window ---- */
#define IDS_KILL_FAILED 4
#define IDS_KILL_FAILED_CAPTION 5
#define IDS_NO_MAIN_WINDOW 6
#define IDS_NO_MAIN_WINDOW_CAPTION 7
#define IDS_NO_3BUTTON 8
#define IDS_NO_3BUTTON_CAPTION 9
#define IDS_HOOK_FAILED 10
#define IDS_HOOK_CAPTION 11
#define IDS_UNHOOK_FAILED 12
#define IDS_UNHOOK_CAPTION 13
#define IDS_2BUTTON_USAGE 20
#define IDS_2BUTTON_USAGE_CAPTION 21
#define IDS_MENU_ABOUT 24
#define IDS_MENU_SLOW 25
#define IDS_MENU_HIDE 26
#define IDS_MENU_SETUP 27
#define IDS_MENU_DISABLE 29
#define IDS_MUTEX 30
#define IDS_APP_CLASS 31
#define IDS_APP_TITLE 32
#define IDS_MENU_FAST 33
#define IDS_MENU_ENABLE 35
#define IDS_SW_HIDE 36
#define IDS_SW_SLOW 37
#define IDS_SW_2B 38
#define IDS_SW_FAST 39
#define IDS_SW_SHOW 40
#define IDS_SW_DISABLE 41
#define IDS_SW_ENABLE 42
#define IDS_SW_UNINSTALL 43
#define IDS_SW_SETUP 48
#define IDS_SW_3B 56
#define IDS_FORCE_3BUTTON 57
#define IDS_SW_KEEPHOOK 58
#define IDS_MENU_PANEL 59
#define IDS_SW_KILL 61
#define IDS_HOOK_IN_USE 62
#define IDS_HOOK_WRONG_VERSION 64
#define IDS_MENU_EXIT 65
#define IDS_SW_RELOAD 66
#define IDS_POPUP_CLASS 73
#define IDS_SETUP_CLASS 75

/* ---- Splash, About, Features and help windows ---- */
#define IDS_FEATURES_2B_CHORDS 22
#define IDS_FEATURES_2B_LAUNCH 23
#define IDS_HELP_START_MENU 47
#define IDS_HELP_POPUP_START_MENU 53
#define IDS_HELP_BUILDER_SHOW 69
#define IDS_HELP_BUILDER_POPUP 70
#define IDS_HELP_POPUP_EDIT 71
#define IDS_HELP_POPUP_256 76
#define IDS_HELP_DEFAULT_MODES 77

/* controls of the information windows */
#define IDC_INFO_PRODUCT 104        /* product name */
#define IDC_INFO_ABOUT_TEXT 105     /* what the program does */
#define IDC_INFO_VERSION 1224
#define IDC_INFO_ABOUT_CHORDS 1226  /* two-button and chord use */
#define IDC_INFO_FEATURES 1025      /* About's Features button */
#define IDC_INFO_CHORDS 1026        /* Features: chord section */
#define IDC_INFO_CHORD_SETUP 1027   /* Features: where chords are set up */
#define IDC_INFO_TASK_LIST 1122     /* setup help: Task List */
#define IDC_INFO_DEFAULT_MODES 1245 /* setup help: Default Modes */
#define IDC_INFO_POPUP_TASK_LIST 1160 /* popup help: Task List button */
#define IDC_INFO_POPUP_COUNT 1244   /* popup help: how many commands */
#define IDC_INFO_POPUP_EDIT 1242    /* popup help: Edit buttons */
#define IDC_INFO_SHOW_GROUP 1240    /* builder help: show-mode group */
#define IDC_INFO_SHOW_POPUP 1239    /* builder help: Popup Command Window */

/* controls of the command builders (templates 207 and 210) */
#define IDC_BLD_NAME 1001
#define IDC_BLD_COMMAND 1002
#define IDC_BLD_PARAMS 1003
#define IDC_BLD_DIR 1194
#define IDC_BLD_BROWSE 1193
#define IDC_BLD_TEST 1195
#define IDC_BLD_HELP 1031
#define IDC_BLD_SHOW 1164
#define IDC_BLD_HIDE 1165
#define IDC_BLD_MINIMIZE 1166
#define IDC_BLD_POPUP 1167

/* ---- Popup command windows and their builder ---- */

/* ---- Button setup, chord setup and the button command builder ---- */

#endif
