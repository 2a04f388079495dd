/* The Program Manager step's texts: an item's command line and the DDE
 * execute commands.  Portable; tested natively.  The buffers are sized for
 * the longest texts the script's tables allow, so no command is cut. */
#ifndef INSTALL_GROUP_COMMANDS_H
#define INSTALL_GROUP_COMMANDS_H

#include <stddef.h>
#include <stdint.h>
#include "script.h"

/* Which command-line form the running Windows takes. */
enum GroupPlatform { GROUP_WIN95, GROUP_WINNT4, GROUP_WINNT3 };

/* Longest program: a folder, a backslash and a target file. */
#define GROUP_PROGRAM_MAX (2 * (SCRIPT_PATH_LEN - 1) + 1)
/* Longest argument: a folder or the item's arguments. */
#define GROUP_ARGUMENT_MAX (SCRIPT_PATH_LEN - 1)
/* An item's command line: program and argument, two pairs of quotes and a
 * blank, and the terminating zero. */
#define GROUP_COMMAND_LINE_LEN (GROUP_PROGRAM_MAX + GROUP_ARGUMENT_MAX + 5 + 1)
/* Longest DDE command: "[AddItem(" line ", " name ", " icon ")]" and zero. */
#define GROUP_DDE_LEN (9 + (GROUP_COMMAND_LINE_LEN - 1) + 2 + 2 * (SCRIPT_ITEM_LEN - 1) + 2 + 2 + 1)

/* The argument an item's arguments stand for: "0" the installation
 * directory, "$" the system directory, "%" the Windows directory (*special
 * set to 1); any other text, empty included, as written (*special 0). */
const char *GroupItemArgument(const char *itemArgs, const char *installDir,
                              const char *systemDir, const char *windowsDir, int *special);

/* An item's command line from its folder, target file and argument:
 *   Windows 95   "program" "argument" for a special argument, else "program" argument
 *   NT 4         "program" argument
 *   NT 3.x       program argument; with blank set (a folder holding white
 *                space) "program" argument
 * 1 when it fits in cap bytes; 0, with out empty, when it would not. */
int GroupCommandLine(char *out, size_t cap, const char *folder, const char *target,
                     const char *argument, int special, int platform, int blank);

/* The DDE commands.  Each returns 1 when the command fits in cap bytes;
 * 0, with out empty, when it would not. */
int GroupDeleteCommand(char *out, size_t cap, const char *name);           /* [DeleteGroup(name)] */
int GroupCreateCommand(char *out, size_t cap, const char *name, int32_t number); /* [CreateGroup(name,n)] */
int GroupReplaceItemCommand(char *out, size_t cap, const char *item);      /* [ReplaceItem(item)] */
/* [AddItem(line, item, icon)], with empty parameters at the end left out. */
int GroupAddItemCommand(char *out, size_t cap, const char *commandLine, const char *item,
                        const char *icon);
int GroupDeleteItemCommand(char *out, size_t cap, const char *item);       /* [DeleteItem(item)] */
extern const char GroupCloseCommand[];                                     /* [ExitProgman(1)] */

#endif
