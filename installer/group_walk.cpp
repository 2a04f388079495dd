/* The Program Manager step's walk over groups and items. */
#include "group_walk.h"

#include <string.h>

namespace {

char SlotLetter(int slot)
{
    return (char)('A' + slot);
}

/* A group's delete or create command, after opening the link. */
void GroupCommand(const GroupHost *host, const GroupEntry *group, int remove)
{
    char command[GROUP_DDE_LEN];
    host->connect(host->ctx);
    int built = remove ? GroupDeleteCommand(command, sizeof command, group->name)
                       : GroupCreateCommand(command, sizeof command, group->name, group->number);
    if (built)
        host->send(host->ctx, command);
}

} // namespace

int GroupEntryHasSlot(const ScriptTables *t, const FileEntry *entry)
{
    return entry->icon && entry->groupLetter >= 'A' && entry->groupLetter < SlotLetter(t->groupCount);
}

void GroupWalkStart(GroupWalk *w, const ScriptTables *t)
{
    w->item = 0;
    w->group = -1;
    w->processed = 0;
    w->iconCount = 0;
    memset(w->made, 0, sizeof w->made);
    for (int i = 0; i < t->fileCount; ++i)
        if (GroupEntryHasSlot(t, &t->files[i]))
            ++w->iconCount;
}

int NextGroupItem(GroupWalk *w, ScriptTables *t, const GroupHost *host)
{
    for (;;) {
        if (w->group >= 0 && w->group < t->groupCount) {
            for (int i = w->item; i < t->fileCount; ++i) {
                const FileEntry *e = &t->files[i];
                if (e->icon && e->groupLetter == SlotLetter(w->group)) {
                    w->item = i;
                    return 1;
                }
            }
        }
        if (w->group + 1 >= t->groupCount) {
            w->group = t->groupCount;
            w->processed = w->iconCount;
            return 0;
        }
        ++w->group;
        w->item = 0;
        GroupEntry *group = &t->groups[w->group];
        if (!host->askName(host->ctx, group)) {
            for (int i = 0; i < t->fileCount; ++i)
                if (t->files[i].icon && t->files[i].groupLetter == SlotLetter(w->group))
                    ++w->processed;
            host->progress(host->ctx, w->processed);
            w->item = t->fileCount; /* none of its items is added */
            return 0;
        }
        if (group->kind == 'D')
            GroupCommand(host, group, 1);
        GroupCommand(host, group, 0);
        w->made[w->group] = 1;
    }
}

void GroupAddCurrentItem(GroupWalk *w, const ScriptTables *t, const GroupHost *host)
{
    const FileEntry *e = &t->files[w->item];
    char folder[GROUP_PROGRAM_MAX + 1];
    char line[GROUP_COMMAND_LINE_LEN];
    char command[GROUP_DDE_LEN];
    int blank = 0, special = 0;
    if (host->targetFolder(host->ctx, e, folder, &blank)) {
        const char *argument = GroupItemArgument(e->itemArgs, host->installDir, host->systemDir,
                                                 host->windowsDir, &special);
        if (GroupCommandLine(line, sizeof line, folder, e->targetFile, argument, special,
                             host->platform, blank)) {
            if (GroupReplaceItemCommand(command, sizeof command, e->itemName))
                host->send(host->ctx, command);
            if (GroupAddItemCommand(command, sizeof command, line, e->itemName, e->iconPath))
                host->send(host->ctx, command);
        }
    }
    ++w->item;
    ++w->processed;
}

int GroupWalkFinished(const GroupWalk *w)
{
    return w->processed >= w->iconCount;
}
