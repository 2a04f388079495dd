/* The form both command builders show (templates 207 and 210): name,
 * command line, parameters and starting folder, with Browse and Test.  The
 * gesture builder and the popup entry builders differ only in where the
 * command is kept and in their show-mode choices. */
#ifndef PIVARA_COMMAND_FORM_H
#define PIVARA_COMMAND_FORM_H

#include <windows.h>

#include "shell/settings.h"

/* Puts the command's four texts into the form. */
void CommandFormShow(HWND dlg, const CommandSpec *c);
/* The command line, parameters and folder as typed, each cut to its buffer;
 * with the name too when withName is set. */
void CommandFormRead(HWND dlg, CommandSpec *c, int withName);
/* Browse: the chooser opens in the typed folder; a chosen file becomes the
 * command line, and its file name the name when none is typed.  1 when a
 * file was chosen (the caller then moves the focus to the command line). */
int CommandFormBrowse(HWND dlg, CommandSpec *c);
/* Test: starts the command as typed, always shown; the form stays open. */
void CommandFormTest(HWND dlg, CommandSpec *c);

#endif
