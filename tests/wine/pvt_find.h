/* Waiting and finding windows, shared by the test programs that drive or
 * watch other programs' windows.
 *
 * Limits have the names the test scripts use (tests/wine/lib.sh): soon,
 * start, long, retry, quiet.  Each is read from the environment variable
 * the scripts export (PV_SOON, PV_START_WAIT, PV_LONG, PV_RETRY, PV_QUIET),
 * with the same default, so one change of a limit reaches both.
 *
 * A window is named one way everywhere:
 *   TITLE              a visible top-level window of that title
 *   class:NAME         ... of that window class
 *   class:NAME=TITLE   ... of both
 * optionally followed by "#ID" (it has a control ID) or "#ID!ID2" (it has
 * ID and not ID2), or given as its handle "0xHEX". */
#ifndef PVT_FIND_H
#define PVT_FIND_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Seconds of a named limit, or of a number of seconds; -1 for neither. */
int PvtLimit(const char *arg);

/* Runs check(ctx) every 20 ms, then less often (up to 100 ms), until it
 * returns nonzero (1) or the seconds have passed (0). */
typedef int (*PvtCheck)(void *ctx);
int PvtWait(PvtCheck check, void *ctx, int seconds);

/* Whether window h is the named one (visible, and the name's class, title
 * and controls). */
int PvtWindowIs(HWND h, const char *name);

/* The first named window (NULL when none), and in *count (if given) how
 * many there are. */
HWND PvtFindWindow(const char *name, int *count);

/* PvtFindWindow, waited for, and then its thread through making it (up to
 * five seconds more); NULL when none came within the seconds. */
HWND PvtWaitWindow(const char *name, int seconds);

/* Waits (up to five seconds) until the thread of window h is through what
 * it was doing and back at its messages: a window shows before its thread
 * has finished making it (a dialog's title and texts are set as it opens). */
void PvtSettled(HWND h);

/* Waits until no named window is left; 1 when none is, 0 on time-out. */
int PvtWaitGone(const char *name, int seconds);

#ifdef __cplusplus
}
#endif

#endif
