/* The passive windows: splash, About (with Features) and the help windows. */
#ifndef PIVARA_INFO_H
#define PIVARA_INFO_H

#include <windows.h>

/* Which text swap a help window applies when it opens. */
enum HelpSwap {
    HELP_SWAP_NONE = 0,
    HELP_SWAP_SETUP = 1,        /* setup and chord setup help */
    HELP_SWAP_POPUP = 2,        /* top-level popup window help */
    HELP_SWAP_NESTED_POPUP = 3, /* nested popup window help */
    HELP_SWAP_POPUP_BUILDER = 4 /* top-level popup builder help */
};

/* Each runs its window modally, owned by owner. */
void InfoShowSplash(HWND owner);
void InfoShowAbout(HWND owner);
void InfoShowHelp(HWND owner, int templateId, int swap);

#endif
