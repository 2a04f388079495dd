/* The popup command windows' rules: items, control ids, labels, presses and
 * show modes. */
#include "commands/popup_rules.h"

#include <stdio.h>
#include <string.h>

#include "resources/resource.h"

/* Entry k's buttons, in entry order. */
static const unsigned PopupCommandIds[POPUP_ENTRIES] = {
    IDC_POP_CMD1, IDC_POP_CMD2, IDC_POP_CMD3, IDC_POP_CMD4, IDC_POP_CMD5, IDC_POP_CMD6,
    IDC_POP_CMD7, IDC_POP_CMD8, IDC_POP_CMD9, IDC_POP_CMD10, IDC_POP_CMD11, IDC_POP_CMD12,
    IDC_POP_CMD13, IDC_POP_CMD14, IDC_POP_CMD15, IDC_POP_CMD16};
static const unsigned PopupEditIds[POPUP_ENTRIES] = {
    IDC_POP_EDIT1, IDC_POP_EDIT2, IDC_POP_EDIT3, IDC_POP_EDIT4, IDC_POP_EDIT5, IDC_POP_EDIT6,
    IDC_POP_EDIT7, IDC_POP_EDIT8, IDC_POP_EDIT9, IDC_POP_EDIT10, IDC_POP_EDIT11, IDC_POP_EDIT12,
    IDC_POP_EDIT13, IDC_POP_EDIT14, IDC_POP_EDIT15, IDC_POP_EDIT16};

static int popup_valid(unsigned n)
{
    return n >= 1 && n <= POPUP_ENTRIES;
}

unsigned PopupEntryItem(unsigned parent, unsigned entry)
{
    if (!popup_valid(entry))
        return 0;
    if (parent == 0)
        return SI_POPUP + entry;
    if (!popup_valid(parent))
        return 0;
    return 1000 * parent + entry;
}

unsigned PopupCommandId(unsigned entry)
{
    return popup_valid(entry) ? PopupCommandIds[entry - 1] : 0;
}

unsigned PopupEditId(unsigned entry)
{
    return popup_valid(entry) ? PopupEditIds[entry - 1] : 0;
}

static unsigned popup_find(const unsigned *ids, unsigned id)
{
    for (unsigned k = 0; k < POPUP_ENTRIES; k++)
        if (ids[k] == id)
            return k + 1;
    return 0;
}

unsigned PopupEntryOfCommand(unsigned id)
{
    return popup_find(PopupCommandIds, id);
}

unsigned PopupEntryOfEdit(unsigned id)
{
    return popup_find(PopupEditIds, id);
}

void PopupCopyText(char *out, size_t size, const char *src, size_t srcSize)
{
    if (size == 0)
        return;
    size_t len = src ? strnlen(src, srcSize) : 0;
    if (len > size - 1)
        len = size - 1;
    if (len)
        memcpy(out, src, len);
    out[len] = 0;
}

void PopupClearEntry(PopupEntryRecord *e)
{
    memset(e, 0, sizeof(*e));
    e->Cmd.ShowMode = PV_SHOW_NORMAL;
}

void PopupTemplateLabel(unsigned entry, char *out, size_t size)
{
    snprintf(out, size, "Build Command %u", entry);
}

void PopupEntrySuffix(unsigned entry, char *out, size_t size)
{
    snprintf(out, size, " %u", entry);
}

static int popup_has(const char *text, size_t size)
{
    return size > 0 && text[0] != 0;
}

/* Name, else "Untitled" for an entry that does something; 0 when neither. */
static int popup_label(int nested, const PopupEntryRecord *e, const char *untitled,
                       char *out, size_t size)
{
    if (popup_has(e->Cmd.Name, sizeof(e->Cmd.Name))) {
        PopupCopyText(out, size, e->Cmd.Name, sizeof(e->Cmd.Name));
        return 1;
    }
    if (popup_has(e->Cmd.Command, sizeof(e->Cmd.Command)) || (!nested && e->Nested)) {
        PopupCopyText(out, size, untitled, strlen(untitled));
        return 1;
    }
    return 0;
}

int PopupOpeningLabel(int nested, const PopupEntryRecord *e, const char *untitled,
                      char *out, size_t size)
{
    return popup_label(nested, e, untitled, out, size);
}

int PopupAfterBuilderLabel(int nested, int loaded, const PopupEntryRecord *e,
                           const char *untitled, const char *defaultLabel,
                           char *out, size_t size)
{
    if (!loaded)
        return 0;
    if (!popup_label(nested, e, untitled, out, size))
        PopupCopyText(out, size, defaultLabel, strlen(defaultLabel));
    return 1;
}

PopupPress PopupPressAction(int nested, int loaded, const PopupEntryRecord *e)
{
    if (!loaded)
        return POPUP_PRESS_BUILDER;
    if (!nested && e->Nested)
        return POPUP_PRESS_NESTED;
    if (popup_has(e->Cmd.Command, sizeof(e->Cmd.Command)))
        return POPUP_PRESS_RUN;
    return POPUP_PRESS_BUILDER;
}

uint32_t PopupRadioShowMode(int show, int hide, int minimize, uint32_t current)
{
    if (show)
        return PV_SHOW_NORMAL;
    if (hide)
        return PV_SHOW_HIDE;
    if (minimize)
        return PV_SHOW_MINIMIZE;
    return current;
}

PopupShowChoice PopupWindowChoice(uint32_t showMode)
{
    if (showMode == PV_SHOW_HIDE)
        return POPUP_CHOICE_HIDE;
    if (showMode == PV_SHOW_MINIMIZE)
        return POPUP_CHOICE_MINIMIZE;
    return POPUP_CHOICE_SHOW;
}

PopupShowChoice PopupBuilderChoice(int nested, const PopupEntryRecord *e)
{
    if (!nested && e->Nested == 1)
        return POPUP_CHOICE_POPUP;
    return PopupWindowChoice(e->Cmd.ShowMode);
}
