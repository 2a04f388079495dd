/* The runtime's tables in a Windows build, on the code the programs link:
 * the formatter against the toolchain's own C99 formatter, and the command
 * line's split.  Prints a line for each row that fails and a count of the
 * rows; exit code 0 when every row passes. */
#define __USE_MINGW_ANSI_STDIO 1
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include "runtime.h"
#include "runtime_tables.h"

static int Rows, Failures;

/* A text with its control bytes and bytes above 126 written as \xNN. */
static void Show(const char *s)
{
    putchar('[');
    for (; *s; ++s) {
        unsigned char c = (unsigned char)*s;
        if (c < 32 || c > 126)
            printf("\\x%02X", c);
        else
            putchar(c);
    }
    putchar(']');
}

static void Fail(const char *kind, const char *name)
{
    ++Failures;
    printf("FAIL %s ", kind);
    Show(name);
}

static void FormatRow(size_t cap, const char *format, ...)
{
    char ours[300], reference[300];
    va_list a, b;
    int n, m;
    memset(ours, 0x5A, sizeof ours);
    memset(reference, 0x5A, sizeof reference);
    va_start(a, format);
    va_copy(b, a);
    n = RtFormat(cap ? ours : NULL, cap, format, a);
    m = vsnprintf(cap ? reference : NULL, cap, format, b);
    va_end(b);
    va_end(a);
    ++Rows;
    if (n == m && (cap == 0 || strcmp(ours, reference) == 0) && ours[cap] == 0x5A)
        return;
    Fail("format", format);
    printf(" buffer %u: ours %d", (unsigned)cap, n);
    if (cap)
        Show(ours);
    printf(", reference %d", m);
    if (cap)
        Show(reference);
    printf("%s\n", ours[cap] == 0x5A ? "" : ", wrote past the buffer");
}

/* One fixed row, its text argument passed again as the formatter's. */
static void FixedRow(const RtFixedCase *c, ...)
{
    char buf[RT_FIXED_CAP + 1];
    va_list args;
    int n;
    memset(buf, 0x5A, sizeof buf);
    va_start(args, c);
    n = RtFormat(buf, RT_FIXED_CAP, c->format, args);
    va_end(args);
    ++Rows;
    if (n == c->needed && strcmp(buf, c->text) == 0 && buf[RT_FIXED_CAP] == 0x5A)
        return;
    Fail("format", c->name);
    printf(": %d", n);
    Show(buf);
    printf(", expected %d", c->needed);
    Show(c->text);
    printf("\n");
}

static void CommandLineRows(void)
{
    size_t i;
    for (i = 0; i < sizeof RtCommandLineCases / sizeof RtCommandLineCases[0]; ++i) {
        const RtCommandLineCase *c = &RtCommandLineCases[i];
        char line[128];
        const char *arguments;
        snprintf(line, sizeof line, "%s", c->line);
        arguments = RtArguments(line);
        ++Rows;
        if (strcmp(arguments, c->arguments) == 0)
            continue;
        Fail("command line", c->name);
        printf(": ");
        Show(arguments);
        printf(", expected ");
        Show(c->arguments);
        printf("\n");
    }
}

int main(void)
{
    size_t i;
    RtFormatTable(FormatRow);
    for (i = 0; i < sizeof RtFixedCases / sizeof RtFixedCases[0]; ++i)
        FixedRow(&RtFixedCases[i], RtFixedCases[i].argument);
    CommandLineRows();
    printf("%d of %d rows passed (%u-bit)\n", Rows - Failures, Rows, (unsigned)(8 * sizeof(void *)));
    return Failures != 0;
}
