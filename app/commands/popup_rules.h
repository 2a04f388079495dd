/* The popup command windows' rules that need no window: which settings item
 * an entry button uses, which control belongs to which entry, what a button
 * reads at opening and after its builder, what pressing it does, and the
 * show mode the radio buttons stand for.  Portable: no windows.h. */
#ifndef PIVARA_POPUP_RULES_H
#define PIVARA_POPUP_RULES_H

#include <stddef.h>
#include <stdint.h>

#include "shell/settings.h"

enum { POPUP_ENTRIES = 16 };

/* SettingsItem of entry k (1..16): of the top-level window when parent is 0,
 * else of the nested window of top-level entry parent (1..16).  0 when either
 * number is out of range. */
unsigned PopupEntryItem(unsigned parent, unsigned entry);

/* Control ids of entry k's command and Edit buttons; 0 out of range. */
unsigned PopupCommandId(unsigned entry);
unsigned PopupEditId(unsigned entry);
/* The entry (1..16) whose command or Edit button has this id; 0 for none. */
unsigned PopupEntryOfCommand(unsigned id);
unsigned PopupEntryOfEdit(unsigned id);

/* Text of the template's command button of entry k: "Build Command k". */
void PopupTemplateLabel(unsigned entry, char *out, size_t size);
/* The builder's title suffix: a space and the entry number (" 7"). */
void PopupEntrySuffix(unsigned entry, char *out, size_t size);

/* The label a command button takes; 0 when it keeps the text it has.
 * nested: the button belongs to a nested window (its Nested flag is not
 * looked at).  untitled: the "Untitled" text. */
int PopupOpeningLabel(int nested, const PopupEntryRecord *e, const char *untitled,
                      char *out, size_t size);
/* After the builder has closed: loaded is the result of loading the entry
 * again; defaultLabel the builder's title ("Build Command k"). */
int PopupAfterBuilderLabel(int nested, int loaded, const PopupEntryRecord *e,
                           const char *untitled, const char *defaultLabel,
                           char *out, size_t size);

/* What pressing an entry's command button does, given its load. */
enum PopupPress {
    POPUP_PRESS_BUILDER,  /* open its builder */
    POPUP_PRESS_NESTED,   /* close and open the nested window (top level only) */
    POPUP_PRESS_RUN       /* run its command and close */
};
PopupPress PopupPressAction(int nested, int loaded, const PopupEntryRecord *e);

/* The Enter Command box's show mode from its radio buttons, tested in the
 * order Show, Hide, Minimize; none selected keeps current. */
uint32_t PopupRadioShowMode(int show, int hide, int minimize, uint32_t current);

/* Which show-mode radio button a stored mode selects. */
enum PopupShowChoice { POPUP_CHOICE_SHOW, POPUP_CHOICE_HIDE, POPUP_CHOICE_MINIMIZE, POPUP_CHOICE_POPUP };
/* Popup window: 0 hide, 6 minimise, anything else show. */
PopupShowChoice PopupWindowChoice(uint32_t showMode);
/* Builder: as above, and in the top-level form Popup Command Window when the
 * Nested flag is 1. */
PopupShowChoice PopupBuilderChoice(int nested, const PopupEntryRecord *e);

/* An entry with nothing stored: empty texts, show mode 5, not nested. */
void PopupClearEntry(PopupEntryRecord *e);

/* Copies at most size - 1 characters of src, stopping at src's zero or
 * after srcSize bytes, and always terminates out. */
void PopupCopyText(char *out, size_t size, const char *src, size_t srcSize);

#endif
