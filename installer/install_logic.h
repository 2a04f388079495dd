/* The installer's small rules that need no window: joining paths into
 * fixed buffers, splitting a command, the disk-space sum and the gauge's
 * arithmetic.  Portable; tested natively. */
#ifndef INSTALL_LOGIC_H
#define INSTALL_LOGIC_H

#include <stddef.h>
#include <stdint.h>
#include "script.h"

/* Gauge commands, sent to a "GasGauge" window as WM_COMMAND wParam. */
#define GGM_BARCOLOR 100   /* lParam: done-part COLORREF */
#define GGM_BACKCOLOR 101  /* lParam: remaining-part COLORREF */
#define GGM_SETRANGE 102   /* lParam low word: range */
#define GGM_SETPOS 103     /* lParam low word: position, capped at the range */

/* Pixels of a width-wide bar filled at position out of range (range 0
 * draws a full bar), and the percentage its text shows. */
int GaugeFilled(int position, int range, int width);
int GaugePercent(int filled, int width);

/* out = a + b (+ c): 1 when it fits in cap bytes with its NUL; 0, with out
 * left empty, when it would not. */
int JoinPath(char *out, size_t cap, const char *a, const char *b, const char *c = "");

/* Program (up to the first space after leading white space) and parameters
 * (the rest, with its leading space), each SPLIT_LEN bytes with the NUL. */
#define SPLIT_LEN 272
void SplitCommand(const char *text, char *program, char *params);

/* 1 when text holds a space, tab, CR, LF, vertical tab or form feed. */
int HasBlank(const char *text);

/* Sum of every file entry's size, as a 64-bit number. */
int64_t ScriptTotalSize(const ScriptTables *t);

/* Bytes free from the three GetDiskFreeSpace counts, in 64 bits. */
uint64_t FreeBytes(uint32_t sectorsPerCluster, uint32_t bytesPerSector, uint32_t freeClusters);

/* The last disk entry with this id, or -1. */
int FindDisk(const ScriptTables *t, char id);

/* Number of file entries with the copy flag, and with the icon flag. */
int CountCopyEntries(const ScriptTables *t);
int CountIconEntries(const ScriptTables *t);

/* A drive text made a disk's path: a backslash appended to a non-empty text
 * that lacks one.  0 when the result would not fit in a path. */
int DiskPathFrom(const char *text, char *path /* SCRIPT_PATH_LEN */);

#endif
