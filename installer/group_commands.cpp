/* The Program Manager step's texts: command lines and DDE commands. */
#include "group_commands.h"

#include <stdio.h>
#include <string.h>

const char GroupCloseCommand[] = "[ExitProgman(1)]";

namespace {

/* Ends a formatted text: 1 when all of it fit, else out is emptied. */
int Fitted(char *out, size_t cap, int length)
{
    if (length >= 0 && (size_t)length < cap)
        return 1;
    if (cap > 0)
        out[0] = '\0';
    return 0;
}

} // namespace

const char *GroupItemArgument(const char *itemArgs, const char *installDir,
                              const char *systemDir, const char *windowsDir, int *special)
{
    *special = 1;
    if (strcmp(itemArgs, "0") == 0)
        return installDir;
    if (strcmp(itemArgs, "$") == 0)
        return systemDir;
    if (strcmp(itemArgs, "%") == 0)
        return windowsDir;
    *special = 0;
    return itemArgs;
}

int GroupCommandLine(char *out, size_t cap, const char *folder, const char *target,
                     const char *argument, int special, int platform, int blank)
{
    const char *format;
    if (platform == GROUP_WIN95)
        format = special ? "\"%s\\%s\" \"%s\"" : "\"%s\\%s\" %s";
    else if (platform == GROUP_WINNT4 || blank)
        format = "\"%s\\%s\" %s";
    else
        format = "%s\\%s %s";
    return Fitted(out, cap, snprintf(out, cap, format, folder, target, argument));
}

int GroupDeleteCommand(char *out, size_t cap, const char *name)
{
    return Fitted(out, cap, snprintf(out, cap, "[DeleteGroup(%s)]", name));
}

int GroupCreateCommand(char *out, size_t cap, const char *name, int32_t number)
{
    return Fitted(out, cap, snprintf(out, cap, "[CreateGroup(%s,%u)]", name, (unsigned)number));
}

int GroupReplaceItemCommand(char *out, size_t cap, const char *item)
{
    return Fitted(out, cap, snprintf(out, cap, "[ReplaceItem(%s)]", item));
}

int GroupDeleteItemCommand(char *out, size_t cap, const char *item)
{
    return Fitted(out, cap, snprintf(out, cap, "[DeleteItem(%s)]", item));
}

int GroupAddItemCommand(char *out, size_t cap, const char *commandLine, const char *item,
                        const char *icon)
{
    /* Empty parameters at the end are left out: they mean nothing to
     * Program Manager, and some servers fail on them. */
    int length;
    if (icon[0])
        length = snprintf(out, cap, "[AddItem(%s, %s, %s)]", commandLine, item, icon);
    else if (item[0])
        length = snprintf(out, cap, "[AddItem(%s, %s)]", commandLine, item);
    else
        length = snprintf(out, cap, "[AddItem(%s)]", commandLine);
    return Fitted(out, cap, length);
}
