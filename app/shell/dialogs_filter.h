/* File chooser filters are kept in the string table as one line whose last
 * character is the separator ("Executables (*.exe)|*.exe||").  The chooser
 * wants NUL-separated pairs ending in two NULs. */
#ifndef PIVARA_DIALOGS_FILTER_H
#define PIVARA_DIALOGS_FILTER_H

#include <stddef.h>

/* Replaces every occurrence of the text's last character by a NUL, in place.
 * The result always ends in two NULs within size (size >= 2); a text that
 * filled its buffer loses its last byte to the terminator first. */
void DialogsFilterToList(char *text, size_t size);

#endif
