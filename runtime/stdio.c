/* The names under which the toolchain's stdio.h reaches a formatter: its
 * inline snprintf and vsnprintf call __mingw_vsnprintf (C++) or
 * __ms_vsnprintf (C).  All of them are the one bounded formatter. */
#include "runtime.h"

int __mingw_vsnprintf(char *buf, size_t cap, const char *format, va_list args)
{
    return RtFormat(buf, cap, format, args);
}

int __ms_vsnprintf(char *buf, size_t cap, const char *format, va_list args)
{
    return RtFormat(buf, cap, format, args);
}

int vsnprintf(char *buf, size_t cap, const char *format, va_list args)
{
    return RtFormat(buf, cap, format, args);
}

int snprintf(char *buf, size_t cap, const char *format, ...)
{
    va_list args;
    int n;
    va_start(args, format);
    n = RtFormat(buf, cap, format, args);
    va_end(args);
    return n;
}
