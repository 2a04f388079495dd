/* The Program Manager step's walk over the script's groups and icon
 * entries: which group comes next, which item, and the DDE commands each
 * one sends.  Portable: the dialogs, the DDE link and the folders are the
 * caller's, reached through a GroupHost. */
#ifndef INSTALL_GROUP_WALK_H
#define INSTALL_GROUP_WALK_H

#include "group_commands.h"
#include "script.h"

struct GroupWalk {
    int item;       /* file entry where the search for the next item starts */
    int group;      /* group slot being filled; -1 before the first */
    int processed;  /* icon entries handled (added, or passed with a declined group) */
    int iconCount;  /* icon entries whose group letter names a group slot */
    unsigned char made[SCRIPT_MAX_GROUPS]; /* the group slot was created */
};

struct GroupHost {
    /* May change the group's name; 1 accepted, 0 declined. */
    int (*askName)(void *ctx, GroupEntry *group);
    /* Opens the link before a group command. */
    void (*connect)(void *ctx);
    /* Sends one DDE command. */
    void (*send)(void *ctx, const char *command);
    /* The gauge's new position after a declined group. */
    void (*progress)(void *ctx, int processed);
    /* The folder an entry's file went to (GROUP_PROGRAM_MAX bytes at
     * least) and whether it holds white space; 0 when there is none. */
    int (*targetFolder)(void *ctx, const FileEntry *entry, char *folder, int *blank);
    void *ctx;
    int platform;            /* GroupPlatform */
    const char *installDir;
    const char *systemDir;
    const char *windowsDir;
};

/* 1 when the entry becomes an item of one of the script's group slots. */
int GroupEntryHasSlot(const ScriptTables *t, const FileEntry *entry);

void GroupWalkStart(GroupWalk *w, const ScriptTables *t);

/* Moves to the next item to add: 1 with w->item on it; 0 when there is
 * none now (a group was declined, or no group slot is left).  Reaching a
 * group asks its name, then creates it (deleting it first for kind "D").
 * Once no slot is left every icon entry counts as handled. */
int NextGroupItem(GroupWalk *w, ScriptTables *t, const GroupHost *host);

/* Sends the item at w->item ([ReplaceItem], then [AddItem]) and counts it. */
void GroupAddCurrentItem(GroupWalk *w, const ScriptTables *t, const GroupHost *host);

/* 1 once every icon entry has been handled. */
int GroupWalkFinished(const GroupWalk *w);

#endif
