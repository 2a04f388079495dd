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
#define IDS_START_MENU 51           /* "Start &Menu" */
#define IDS_COMMAND_PANEL 52        /* "Pivara Command Panel" */
#define IDS_BUILD_COMMAND 55        /* "Build Command" */
#define IDS_CONTROL_EXE 68          /* "control.exe" */
#define IDS_UNTITLED 74             /* "Untitled" */

/* controls of the popup command window (template 204) */
#define IDC_POP_HELP 1046
#define IDC_POP_ABOUT 1191
#define IDC_POP_SETUP 1135
#define IDC_POP_CONTROL 1055
#define IDC_POP_TASKLIST 1134
#define IDC_POP_COMMAND 1178
#define IDC_POP_PARAMS 1192
#define IDC_POP_DIR 1195
#define IDC_POP_RUN 1176
#define IDC_POP_BROWSE 1177
#define IDC_POP_SHOW 1179
#define IDC_POP_HIDE 1180
#define IDC_POP_MINIMIZE 1181
/* entry m's command button and Edit button */
#define IDC_POP_CMD1 1160
#define IDC_POP_CMD2 1159
#define IDC_POP_CMD3 1161
#define IDC_POP_CMD4 1162
#define IDC_POP_CMD5 1163
#define IDC_POP_CMD6 1164
#define IDC_POP_CMD7 1166
#define IDC_POP_CMD8 1168
#define IDC_POP_CMD9 1170
#define IDC_POP_CMD10 1172
#define IDC_POP_CMD11 1174
#define IDC_POP_CMD12 1182
#define IDC_POP_CMD13 1184
#define IDC_POP_CMD14 1186
#define IDC_POP_CMD15 1188
#define IDC_POP_CMD16 1190
#define IDC_POP_EDIT1 1154
#define IDC_POP_EDIT2 1153
#define IDC_POP_EDIT3 1155
#define IDC_POP_EDIT4 1156
#define IDC_POP_EDIT5 1157
#define IDC_POP_EDIT6 1158
#define IDC_POP_EDIT7 1165
#define IDC_POP_EDIT8 1167
#define IDC_POP_EDIT9 1169
#define IDC_POP_EDIT10 1171
#define IDC_POP_EDIT11 1173
#define IDC_POP_EDIT12 1175
#define IDC_POP_EDIT13 1183
#define IDC_POP_EDIT14 1185
#define IDC_POP_EDIT15 1187
#define IDC_POP_EDIT16 1189

/* ---- Button setup, chord setup and the button command builder ---- */
/* strings */
#define IDS_SETUP_MOUSE 34          /* default control panel applet name */
#define IDS_SETUP_START_MENU 46     /* Task List radio buttons on the Start menu shell */
#define IDS_SETUP_BUILDER_TITLE 55  /* "Build Command", shared with the popup builders */
#define IDS_SETUP_COMMAND 60        /* Command button without a command */
#define IDS_SETUP_CONTROL_EXE 68    /* "control.exe", shared with the popup window */
#define IDS_SETUP_UNTITLED 74       /* "Untitled", shared with the popup window */

/* button setup, both forms (templates 124 and 126) */
#define IDC_SETUP_HELP 1046
#define IDC_SETUP_CHORDS 1091       /* three-button form only */
#define IDC_SETUP_PANEL 1055
#define IDC_SETUP_MOUSE_NAME 1044
#define IDC_SETUP_HIDDEN 1067
#define IDC_SETUP_SLOW 1069
#define IDC_SETUP_KEEPHOOK 1214
#define IDC_SETUP_QUIET 1236
#define IDC_SETUP_2BUTTON 1072
#define IDC_SETUP_3BUTTON 1207
#define IDC_SETUP_OPEN_LINKS 1243
#define IDC_SETUP_SET 1078
/* three-button form: the middle button */
#define IDC_S3_NONE 1115
#define IDC_S3_DOUBLE 1033
#define IDC_S3_TASK 1054
#define IDC_S3_COPY 1116
#define IDC_S3_CUT 1093
#define IDC_S3_PASTE 1117
#define IDC_S3_UNDO 1121
#define IDC_S3_RUN 1036
#define IDC_S3_COMMAND 1197
#define IDC_S3_EDIT 1037
/* two-button form and the chord setup's first group: Left then Right */
#define IDC_C1_NONE 1045
#define IDC_C1_DOUBLE 1029
#define IDC_C1_TASK 1052
#define IDC_C1_RUN 1031
#define IDC_C1_COMMAND 1199
#define IDC_C1_EDIT 1034

/* chord setup (template 202) */
#define IDC_CHORDS_SETUP 1216       /* "Mouse &Setup" */
#define IDC_C2_NONE 1049
#define IDC_C2_DOUBLE 1030
#define IDC_C2_COPY 1075
#define IDC_C2_CUT 1089
#define IDC_C2_PASTE 1079
#define IDC_C2_UNDO 1115
#define IDC_C2_TASK 1053
#define IDC_C2_RUN 1032
#define IDC_C2_COMMAND 1203
#define IDC_C2_EDIT 1035
#define IDC_C4_NONE 1048
#define IDC_C4_DOUBLE 1118
#define IDC_C4_COPY 1080
#define IDC_C4_CUT 1090
#define IDC_C4_PASTE 1081
#define IDC_C4_UNDO 1116
#define IDC_C4_TASK 1120
#define IDC_C4_RUN 1119
#define IDC_C4_COMMAND 1205
#define IDC_C4_EDIT 1107
#define IDC_CHORDS_DRAG2 1219       /* "Left Drag Lock" */
#define IDC_CHORDS_DRAG4 1220       /* "Right Drag Lock" */


#endif
