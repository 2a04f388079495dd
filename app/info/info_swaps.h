/* Which texts the information windows replace when they open.  Portable:
 * the window code asks these and only applies the answers. */
#ifndef PIVARA_INFO_SWAPS_H
#define PIVARA_INFO_SWAPS_H

/* Which text swap a help window applies when it opens. */
enum HelpSwap {
    HELP_SWAP_NONE = 0,
    HELP_SWAP_SETUP = 1,        /* setup and chord setup help */
    HELP_SWAP_POPUP = 2,        /* top-level popup window help */
    HELP_SWAP_NESTED_POPUP = 3, /* nested popup window help */
    HELP_SWAP_POPUP_BUILDER = 4 /* top-level popup builder help */
};

/* One replacement: the control gets the string table text. */
struct InfoTextSwap {
    int controlId;
    int stringId;
};

/* Most replacements any help window makes. */
enum { INFO_MAX_SWAPS = 3 };

/* The replacements of a help window's text swap (HelpSwap in info.h).
 * shellTest: the system has the Start menu shell (Windows 95 family or
 * NT 4 and later).  Writes at most capacity entries; returns how many. */
int InfoHelpSwaps(int swap, int shellTest, InfoTextSwap *out, int capacity);

/* The Features window explains two-button use when the system reports two
 * buttons or fewer and three-button use was not chosen. */
int InfoFeaturesTwoButton(int mouseButtons, unsigned buttonMode);

#endif
