/* The copy step: dialog 123 walks the file table, copies with CopyFileA and
 * drives the gauge; the disk prompt 125 asks for a missing disk. */
#ifndef INSTALL_COPY_STEP_H
#define INSTALL_COPY_STEP_H

#include <windows.h>
#include "install.h"
#include "script.h"

struct CopyState {
    int index;                           /* file entry being handled */
    int copied;                          /* files copied; the gauge position */
    int retry;                           /* 1 after a failed copy was retried */
    HWND gauge;
    char sourcePath[SCRIPT_PATH_LEN];
    char targetPath[SCRIPT_PATH_LEN];
    char drive[SCRIPT_LINE_LEN];         /* path tried or entered for a disk */
    char diskLabel[SCRIPT_PATH_LEN];
    int blank;                           /* set by TargetFolder */
    WalkPause pause;                     /* the exit question is open */
};

extern CopyState Copy;

/* Folder of an entry's source; 0 (after "BAD INF FILE!" unless silent) when
 * no disk has its id, or when the folder would not fit. */
int SourceFolder(const FileEntry *entry, char *folder /* SCRIPT_PATH_LEN */);

/* Folder an entry's file goes to; sets Copy.blank when it holds white
 * space.  0 when it would not fit. */
int TargetFolder(const FileEntry *entry, char *folder /* SCRIPT_PATH_LEN */);

/* Runs dialog 123 over owner: 1 when every entry was handled, else 0. */
int CopyStepRun(HWND owner);

#endif
