/* The passive windows: splash, About (with Features) and the help windows. */
#ifndef PIVARA_INFO_H
#define PIVARA_INFO_H

#include <windows.h>
#include "info/info_swaps.h" /* HelpSwap */

/* The splash window's close timer; not HOOK_OK, the watchdog's id. */
#ifndef SPLASH_TIMER_ID
#define SPLASH_TIMER_ID 0xDC0191C
#endif

/* Each runs its window modally, owned by owner. */
void InfoShowSplash(HWND owner);
void InfoShowAbout(HWND owner);
void InfoShowHelp(HWND owner, int templateId, int swap);

#endif
