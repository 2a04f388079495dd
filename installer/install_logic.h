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

/* Nonzero when a byte begins a two-byte character in the code page paths
 * are written in (the shell passes the system's rule for the ANSI code
 * page).  In code pages 932, 936, 949 and 950 a second byte can be the byte
 * of a backslash. */
typedef int (*LeadByteTest)(unsigned char byte);

/* 1 when text's last character is a backslash, stepping through the text by
 * characters. */
int EndsInBackslash(const char *text, LeadByteTest isLead);

/* A drive text made a disk's path: a backslash appended to a non-empty text
 * that lacks one.  0 when the result would not fit in a path. */
int DiskPathFrom(const char *text, char *path /* SCRIPT_PATH_LEN */, LeadByteTest isLead);

/* out = folder and name joined by exactly one backslash: none added after a
 * folder that ends in one (a drive root such as A:\) and a name's own
 * leading one dropped there; an empty folder gives the name alone.  1, or
 * 0 with out empty when it would not fit in cap bytes. */
int JoinFolder(char *out, size_t cap, const char *folder, const char *name, LeadByteTest isLead);

/* The folder of a path: its text before the last backslash, a drive root
 * keeping its backslash (A:\INSTALL.EXE gives A:\).  1, or 0 with out
 * empty when the path has no backslash or the folder would not fit. */
int FolderOfPath(const char *path, char *out, size_t cap, LeadByteTest isLead);

/* Tells whether a folder holds the installation script. */
typedef int (*ScriptPresent)(const char *folder, void *ctx);

/* The start directory (cap bytes): the current directory when it
 * holds the script, else the installer's own folder (from its path) when
 * that does; else the current directory, where the missing script is
 * then reported as always. */
void ChooseStartDir(const char *current, const char *programPath, ScriptPresent present, void *ctx,
                    LeadByteTest isLead, char *startDir, size_t cap);

/* Folder an entry's source lies in: its disk's path followed by the
 * source folder, or the start directory and the folder joined for a disk
 * without a path.  1, 0 when it would not fit, -1 when no disk has the
 * entry's id. */
int EntrySourceFolder(const ScriptTables *t, const FileEntry *e, const char *startDir, char *folder,
                      LeadByteTest isLead);

/* Folder an entry's file goes to: the Windows or system folder, the
 * installation directory, or it followed by a directory slot (a code that
 * names no slot gives the installation directory).  1, or 0 when it would
 * not fit. */
int EntryTargetFolder(const ScriptTables *t, const FileEntry *e, const char *windowsDir,
                      const char *systemDir, char *folder);

/* Which joins CheckJoins looks at. */
enum JoinSet {
    JOINS_FIXED,      /* source paths (from the disk and from the start
                         directory) and targets in the Windows and system folders */
    JOINS_DESTINATION /* the subdirectories and the targets under the
                         installation directory */
};

/* First copied entry whose joined paths would not fit in SCRIPT_PATH_LEN,
 * -1 when all fit (for JOINS_DESTINATION, SCRIPT_MAX_FILES when a
 * subdirectory does not fit). */
int CheckJoins(const ScriptTables *t, int set, const char *startDir, const char *windowsDir,
               const char *systemDir, LeadByteTest isLead);

/* Refuses a script whose fixed joins do not fit (SCRIPT_PATH_TOO_LONG in
 * section filesSection) and empties its tables, as the reader does. */
void RefuseLongPaths(ScriptTables *t, const char *filesSection, const char *startDir,
                     const char *windowsDir, const char *systemDir, LeadByteTest isLead);

/* The disk-space message from its five texts (needs, to install, you have,
 * available on, please free), the sizes in bytes shown in kilobytes. */
void DiskSpaceMessage(char *out, size_t cap, const char *const texts[5], int64_t needed,
                      uint64_t available, const char *package, const char *directory);

#endif
