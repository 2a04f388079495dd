/* Starting a command and loading an entry, for the popup windows and
 * their builders. */
#include <windows.h>
#include <shellapi.h>

#include "commands/commands.h"
#include "commands/popup_rules.h"
#include "shell/settings.h"

void PopupRun(const char *command, const char *params, const char *dir, uint32_t show)
{
    ShellExecuteA(NULL, NULL, command, params ? params : "", (dir && dir[0]) ? dir : NULL,
                  (INT)show);
}

int PopupLoadEntry(unsigned item)
{
    PopupClearEntry(&CurrentPopupEntry);
    /* Item 0 is no entry (it would be the general options). */
    return item ? LoadSettings(item) : 0;
}
