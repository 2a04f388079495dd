/*
 * Rewrites a separator-terminated filter line, in place, as a NUL-separated list.
 */
#include <string.h>

#include "dialogs_filter.h"

void DialogsFilterToList(char *text, size_t size)
{
    if (size < 2)
        return;
    size_t len = strnlen(text, size);
    if (len == size)
        text[--len] = 0;
    if (len == 0) {
        // An empty text still needs its second NUL.
        text[1] = 0;
        return;
    }
    char separator = text[len - 1];
    for (size_t i = 0; i < len; i++)
        if (text[i] == separator)
            text[i] = 0;
}
