/* The small runtime's tables, run natively (runtime_test.cpp, GoogleTest)
 * and in the Windows builds under Wine (runtime_table.c), where the shipped
 * code is compiled for the processor it runs on. */
#ifndef PIVARA_RUNTIME_TABLES_H
#define PIVARA_RUNTIME_TABLES_H

#include <stddef.h>
#include <stdint.h>

/* One row of the formatter's table: formats with the runtime's formatter
 * and with a reference at a buffer of cap bytes, and compares them. */
typedef void (*RtFormatRow)(size_t cap, const char *format, ...);

static const size_t RtFormatCaps[] = {0, 1, 2, 7, 64, 299};

static void RtFormatTable(RtFormatRow row)
{
    size_t i;
    for (i = 0; i < sizeof RtFormatCaps / sizeof RtFormatCaps[0]; ++i) {
        size_t cap = RtFormatCaps[i];
        /* What the programs format: registry names, DDE commands, messages. */
        row(cap, "Popup%uCmd", 16u);
        row(cap, "[AddItem(%s, %s, %s)]", "C:\\PIVARA\\PIVARA.EXE", "Pivara", "");
        row(cap, "[CreateGroup(%s,%u)]", "Pivara", 1u);
        row(cap, "%d%%", 100);
        row(cap, "%s %s ? ", "Copy", "A:\\");
        row(cap, "Software\\%s\\%s", "Norvane", "Pivara");
        /* Every signed and unsigned edge. */
        row(cap, "%d %d %d", 0, INT32_MIN, INT32_MAX);
        row(cap, "%u %x %X %o", 4294967295u, 0xBEEFu, 0xBEEFu, 8u);
        row(cap, "%lld %llu", (long long)INT64_MIN, (unsigned long long)UINT64_MAX);
        row(cap, "%ld %lu %zu", -7L, 7UL, (size_t)12345);
        row(cap, "%hd %hu %hhd %hhu", 70000, 70000, 300, 300);
        /* Fields, precision and flags. */
        row(cap, "[%5d|%-5d|%05d|%+d|% d|%.3d|%8.3d]", 42, 42, -42, 42, 42, 7, -7);
        row(cap, "[%10s|%-10s|%.2s|%*s|%-*s|%.*s]", "abc", "abc", "abc", 6, "x", 6, "y", 1, "zz");
        row(cap, "[%c%c%3c]", 'a', 'b', 'c');
        row(cap, "%.0d|%5.0u|", 0, 0u);
        row(cap, "%s", "");
        row(cap, "no conversions at all");
        row(cap, "%%%s%%", "50");
    }
}

/* Where the reference has no say: the runtime's formatter alone, with one
 * text argument, into a buffer of 8 bytes. */
#define RT_FIXED_CAP 8
typedef struct {
    const char *name;
    const char *format;
    const char *argument;
    int needed;          /* the length the whole text needs */
    const char *text;    /* what the buffer holds */
} RtFixedCase;

static const RtFixedCase RtFixedCases[] = {
    {"an unknown conversion is copied", "a%qb", "", 4, "a%qb"},
    {"a lone % at the end is copied", "ends%", "", 5, "ends%"},
    {"a long text is cut to the buffer",
     "%s", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
           "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 160, "xxxxxxx"},
    {"no text", "%s", NULL, 6, "(null)"},
};

/* The command line WinMain gets: what follows the program's name.  The
 * name ends at its closing quote, or unquoted at any byte from 1 to 32; the
 * bytes from 1 to 32 after it are skipped. */
typedef struct {
    const char *name;
    const char *line;
    const char *arguments;
} RtCommandLineCase;

static const RtCommandLineCase RtCommandLineCases[] = {
    {"a name and a switch", "PIVARA.EXE /Hide", "/Hide"},
    {"a name alone", "PIVARA.EXE", ""},
    {"an empty line", "", ""},
    {"a quoted name with a blank in it", "\"C:\\Program Files\\Pivara\\PIVARA.EXE\" /Hide", "/Hide"},
    {"a quoted name with the switch right after it", "\"PIVARA.EXE\"/Hide", "/Hide"},
    {"a quoted name without its closing quote", "\"PIVARA.EXE /Hide", ""},
    {"blanks and tabs after the name", "PIVARA.EXE \t  /Hide /Slow", "/Hide /Slow"},
    {"arguments keep their own blanks and control bytes", "PIVARA.EXE a\tb\r\n ", "a\tb\r\n "},
    {"bytes above 127 belong to the name", "PIV\xA0" "ARA.EXE\xFF /Hide", "/Hide"},
    {"a name with a double-byte character", "\x83\x5C.EXE /Hide", "/Hide"},
    {"a name ended by a line feed", "PIVARA.EXE\n/Hide", "/Hide"},
    {"a name ended by byte 1", "PIVARA.EXE\x01/Hide", "/Hide"},
    {"a name ended by byte 31", "PIVARA.EXE\x1F/Hide", "/Hide"},
    {"control bytes before the arguments", "PIVARA.EXE \r\n\v\f\x01/Hide", "/Hide"},
    {"control bytes after a quoted name", "\"PIVARA.EXE\"\r\n/Hide", "/Hide"},
    {"only control bytes after the name", "PIVARA.EXE \t\r\n", ""},
};

#endif
