/* The list an installation keeps of what it made, for its remover: the
 * files it copied, the folders it created, its Program Manager groups and
 * Startup items under the names the user gave them, and its registration.
 * The remover takes away what the list names and nothing else.  Portable;
 * tested natively.
 *
 * The list is text, one entry a line ended by CR LF, a tag, one blank and
 * the entry's text:
 *   PACKAGE name           what is removed (the question and messages)
 *   CAPTION text           the caption of the remover's messages
 *   FIRST command          run first from the installation directory, and waited for
 *   REGISTERED name        the key under the system's list of programs to remove
 *   FOLDER path            a folder the install created, in creation order
 *   FILE path              a file the install copied
 *   GROUP name             a Program Manager group the install created
 *   ITEM group<TAB>number<TAB>item  an item the install put in a group it
 *                          did not make its own (the Startup group) */
#ifndef INSTALL_REMOVE_LIST_H
#define INSTALL_REMOVE_LIST_H

#include <stddef.h>
#include <stdint.h>
#include "script.h"

#define REMOVE_MAX_FILES (SCRIPT_MAX_FILES + 8)   /* the script's, the remover's, and room to merge */
#define REMOVE_MAX_FOLDERS 8
#define REMOVE_MAX_GROUPS SCRIPT_MAX_GROUPS
#define REMOVE_MAX_ITEMS SCRIPT_MAX_FILES
#define REMOVE_MAX_BYTES 32768                     /* a list must be smaller */
#define REMOVE_LINE_LEN (8 + 2 * SCRIPT_ITEM_LEN + 16 + 2)

struct RemoveItem {
    char group[SCRIPT_ITEM_LEN];
    int32_t number;
    char item[SCRIPT_ITEM_LEN];
};

struct RemoveList {
    char package[SCRIPT_TEXT_LEN];
    char caption[SCRIPT_TEXT_LEN];
    char first[SCRIPT_TEXT_LEN];
    char registered[SCRIPT_TEXT_LEN];
    char folders[REMOVE_MAX_FOLDERS][SCRIPT_PATH_LEN];
    int folderCount;
    char files[REMOVE_MAX_FILES][SCRIPT_PATH_LEN];
    int fileCount;
    char groups[REMOVE_MAX_GROUPS][SCRIPT_ITEM_LEN];
    int groupCount;
    RemoveItem items[REMOVE_MAX_ITEMS];
    int itemCount;
};

/* Why a list could not be read. */
enum RemoveListError {
    REMOVE_LIST_OK = 0,
    REMOVE_LIST_TOO_LARGE,   /* REMOVE_MAX_BYTES or more */
    REMOVE_LIST_BAD_LINE,    /* a line too long, of an unknown tag, or an entry too long */
    REMOVE_LIST_TOO_MANY,    /* more entries of a kind than the list holds */
    REMOVE_LIST_NO_PACKAGE   /* no PACKAGE line: not a list at all */
};

void RemoveListEmpty(RemoveList *list);

/* Adds an entry unless the list holds it already (paths and names compared
 * without regard to case).  1 when it is in the list afterwards, 0 when it
 * does not fit. */
int RemoveListAddFolder(RemoveList *list, const char *path);
int RemoveListAddFile(RemoveList *list, const char *path);
int RemoveListAddGroup(RemoveList *list, const char *name);
int RemoveListAddItem(RemoveList *list, const char *group, int32_t number, const char *item);

/* The groups and items an install's group step made: every group slot
 * marked in made; an ordinary group is listed whole, and the items of a
 * Startup group (kind S) one by one, as that group is the user's.  0 when
 * they do not fit. */
int RemoveListAddGroups(RemoveList *list, const ScriptTables *t, const unsigned char *made);

/* Adds what an older list of the same folder names (an install over an
 * earlier one): its folders first, as they were made first.  0 when it
 * does not all fit. */
int RemoveListMerge(RemoveList *list, const RemoveList *older);

/* The list's text; its length, or 0 when it does not fit in cap bytes. */
size_t RemoveListFormat(const RemoveList *list, char *out, size_t cap);

/* Reads a list's text of len bytes (a NUL there is not needed).
 * RemoveListError; on an error the list is left empty. */
int RemoveListParse(RemoveList *list, const char *text, size_t len);

/* Windows 95 deletes a file at its next start when WININIT.INI's [rename]
 * section has a line "NUL=path" (a short path).  The lines share one key,
 * so the file is edited as text: out = text (len bytes) with that line
 * added first in the section, or the section added at the end.  The
 * result's length, or 0 when it does not fit in cap bytes. */
size_t WininitAddDelete(const char *text, size_t len, const char *path, char *out, size_t cap);

#endif
