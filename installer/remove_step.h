/* The remover: what an install does so that it can be removed (its list,
 * the remover's copy, the registration or the group item), and the
 * removal itself, run as INSTALL.EXE /REMOVE from the remover's copy. */
#ifndef INSTALL_REMOVE_STEP_H
#define INSTALL_REMOVE_STEP_H

#include <windows.h>

/* What the install made, noted as it goes: a folder it created, a file it
 * copied. */
void RemoverNoteFolder(const char *path);
void RemoverNoteFile(const char *path);

/* After the copy step, when the script names a remover: copies the
 * installer and GROUPLINK.DLL into the installation directory as the
 * remover, and registers it with the system's list of programs to remove;
 * where that list is missing (Windows NT 3.x) or refuses the entry, adds
 * an item that runs the remover to the script's first group instead. */
void RemoverInstall(void);

/* After the group step: writes the list of what the install made, with
 * the groups the step created (GroupStepMade), into the installation
 * directory.  Nothing when the script names no remover. */
void RemoverWriteList(const unsigned char *made);

/* 1 when the command line asks for the remover; *code is then the exit
 * code of the removal, run here. */
int RemoverRun(const char *commandLine, int *code);

#endif
