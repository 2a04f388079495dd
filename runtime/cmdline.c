/* Where WinMain's arguments begin in the programs' command line.  Portable:
 * tested natively and in the Windows builds. */
#include "runtime.h"

/* Bytes 1 to 32 end an unquoted program name and stand between it and the
 * arguments, as in programs built with the system's own C runtime, so that
 * WinMain sees the arguments those would see. */
static int RtIsSeparator(char c)
{
    return (unsigned char)c >= 1 && (unsigned char)c <= ' ';
}

/* No double-byte code page has a second byte below 0x40, so stepping by
 * bytes finds the same quote and separators as stepping by characters. */
char *RtArguments(char *line)
{
    if (*line == '"') {
        line++;
        while (*line && *line != '"')
            line++;
        if (*line == '"')
            line++;
    } else {
        while (*line && !RtIsSeparator(*line))
            line++;
    }
    while (RtIsSeparator(*line))
        line++;
    return line;
}
