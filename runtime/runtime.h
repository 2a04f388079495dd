/* The small C runtime the shipped programs link instead of a runtime DLL.
 * The formatter and the command line's split are portable: tested natively,
 * and in the Windows builds under Wine. */
#ifndef PIVARA_RUNTIME_H
#define PIVARA_RUNTIME_H

#include <stdarg.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* vsnprintf: d i u x X o c s p and %%, with flags - 0 + space, width and
 * precision (also *), and the lengths hh h l ll z j t.  Writes at most cap
 * bytes, always terminated when cap > 0, and returns the length the whole
 * text needs.  An unknown conversion is copied as it stands. */
int RtFormat(char *buf, size_t cap, const char *format, va_list args);

/* The arguments in a program's command line: what follows the program's
 * name (quoted, or up to the first byte from 1 to 32) and the bytes from 1
 * to 32 after it.  A pointer into line. */
char *RtArguments(char *line);

int strncmp(const char *a, const char *b, size_t n);
size_t strnlen(const char *s, size_t max);

#ifdef __cplusplus
}
#endif

#endif
