/* The command builder of one gesture (template 210). */
#ifndef PIVARA_BUILDER_H
#define PIVARA_BUILDER_H

#include <windows.h>

/* Runs the command builder of gesture item (SI_CHORD1, SI_CHORD2,
 * SI_BUTTON3 or SI_CHORD4) modally over owner. */
void BuilderRun(HWND owner, unsigned item);

#endif
