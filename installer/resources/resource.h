/* Resource ids of INSTALL.EXE, shared by install.rc and the code.  String
 * ids carry the text's number in the string table. */
#ifndef INSTALL_RESOURCE_H
#define INSTALL_RESOURCE_H

/* Icons: 117 is the program's own and the main class icon. */
#define IDI_INSTALL 117
#define IDI_INSTALL_DISK 122

/* Dialog templates */
#define IDD_COPY 123
#define IDD_DISK 125
#define IDD_DESTINATION 126
#define IDD_LOADING 129

/* Controls */
#define IDC_PACKAGE_NAME 101   /* destination dialog */
#define IDC_DRIVE_LABEL 112
#define IDC_GAUGE 113          /* copy and group dialogs */
#define IDC_DISK_LABEL 114
#define IDC_COPY_FOLDER 115
#define IDC_COPY_FILE 116
#define IDC_CURRENT_NAME 118   /* copy dialog: package; group dialog: group */
#define IDC_EDIT 111           /* destination, disk prompt and name dialogs */

/* Commands the dialogs post to themselves */
#define ID_COPY_NEXT 201
#define ID_COPY_DONE 203       /* the walk reached the end: success */

/* Strings */
#define IDS_NO_MEMORY 1
#define IDS_INSTALL 2
#define IDS_NEED_WINDOWS 3
#define IDS_CONTINUE_QUESTION 4
#define IDS_VIEW 5
#define IDS_QUESTION_MARK 6
#define IDS_RUN 7
#define IDS_COMPLETE 8
#define IDS_FAILED_1 9
#define IDS_FAILED_2 10
#define IDS_SPACE_NEEDS 11
#define IDS_SPACE_TO_INSTALL 12
#define IDS_SPACE_HAVE 13
#define IDS_SPACE_AVAILABLE 14
#define IDS_SPACE_FREE 15
#define IDS_SPACE_CAPTION 16
#define IDS_CONFIRM_EXIT 17
#define IDS_NO_SUBDIR 18
#define IDS_BAD_INF 19
/* 29 to 58 and 60 to 62: the script's section names and keys (script.h). */
#define IDS_TITLE 63
#define IDS_SCRIPT_FILE 64
#define IDS_CLASS 65
#define IDS_COPY_FAILED 66
#define IDS_COPY_CHECK 67
/* A script beyond the tables' limits: 70, then 70 + the error kind. */
#define IDS_SCRIPT_REFUSED 70
#define IDS_PATH_TOO_LONG 90   /* a destination too long for the files */
#define IDS_JOIN_TOO_LONG 91   /* a copy path too long, while copying */

/* The remover */
#define IDS_LIST_FILE 92       /* the list of what the install made */
#define IDS_UNINSTALL_KEY 93   /* where the system lists programs to remove */
#define IDS_UNINSTALL_ITEM 94  /* the group item that removes, on NT 3.x */
#define IDS_REMOVE_ASK 95
#define IDS_REMOVE_DONE 96
#define IDS_REMOVE_KEPT 97
#define IDS_REMOVE_NO_LIST 98
#define IDS_REMOVE_CAPTION 99
#define IDS_REMOVE_LATER 100

/* ---- Program Manager step ---- */
#define IDD_GROUP 124
#define IDD_GROUP_NAME 127
#define IDD_STARTUP_NAME 128
#define ID_ITEM_NEXT 202
#define ID_ITEM_DONE 204       /* every item handled: success */
/* ---- end of the Program Manager step ---- */

#endif
