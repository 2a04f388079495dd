/* The list of what an installation made: building it, its text, and
 * reading it back for the remover. */
#include "remove_list.h"

#include <stdio.h>
#include <string.h>

namespace {

char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c;
}

int Same(const char *a, const char *b)
{
    for (; *a && *b; ++a, ++b)
        if (Lower(*a) != Lower(*b))
            return 0;
    return *a == *b;
}

/* Copies text into a cap-byte field; 0 when it does not fit or is empty. */
int Put(char *out, size_t cap, const char *text)
{
    size_t n = strlen(text);
    if (n == 0 || n >= cap)
        return 0;
    memcpy(out, text, n + 1);
    return 1;
}

/* Adds text to a table of count rows of width cap, unless it is there. */
int AddRow(char *rows, size_t cap, int *count, int max, const char *text)
{
    for (int i = 0; i < *count; ++i)
        if (Same(rows + i * cap, text))
            return 1;
    if (*count >= max || !Put(rows + *count * cap, cap, text))
        return 0;
    ++*count;
    return 1;
}

struct Writer {
    char *out;
    size_t cap;
    size_t len;
    int ok;

    void Line(const char *tag, const char *text)
    {
        if (!ok)
            return;
        int n = snprintf(out + len, cap - len, "%s %s\r\n", tag, text);
        if (n < 0 || (size_t)n >= cap - len)
            ok = 0;
        else
            len += (size_t)n;
    }
};

/* The text after "TAG " when line starts with it, else none. */
const char *After(const char *line, const char *tag)
{
    size_t n = strlen(tag);
    if (strncmp(line, tag, n) != 0 || line[n] != ' ')
        return nullptr;
    return line + n + 1;
}

int ParseItem(RemoveList *list, const char *text)
{
    char group[SCRIPT_ITEM_LEN], number[16];
    const char *tab = strchr(text, '\t');
    if (!tab || (size_t)(tab - text) >= sizeof group)
        return 0;
    memcpy(group, text, (size_t)(tab - text));
    group[tab - text] = '\0';
    const char *rest = tab + 1;
    tab = strchr(rest, '\t');
    if (!tab || (size_t)(tab - rest) >= sizeof number)
        return 0;
    memcpy(number, rest, (size_t)(tab - rest));
    number[tab - rest] = '\0';
    return RemoveListAddItem(list, group, ScriptNumber(number), tab + 1);
}

int ParseLine(RemoveList *list, const char *line, int *tooMany)
{
    const char *v;
    *tooMany = 0;
    if ((v = After(line, "PACKAGE")))
        return Put(list->package, sizeof list->package, v);
    if ((v = After(line, "CAPTION")))
        return Put(list->caption, sizeof list->caption, v);
    if ((v = After(line, "FIRST")))
        return Put(list->first, sizeof list->first, v);
    if ((v = After(line, "REGISTERED")))
        return Put(list->registered, sizeof list->registered, v);
    if ((v = After(line, "FOLDER"))) {
        *tooMany = list->folderCount >= REMOVE_MAX_FOLDERS;
        return RemoveListAddFolder(list, v);
    }
    if ((v = After(line, "FILE"))) {
        *tooMany = list->fileCount >= REMOVE_MAX_FILES;
        return RemoveListAddFile(list, v);
    }
    if ((v = After(line, "GROUP"))) {
        *tooMany = list->groupCount >= REMOVE_MAX_GROUPS;
        return RemoveListAddGroup(list, v);
    }
    if ((v = After(line, "ITEM"))) {
        *tooMany = list->itemCount >= REMOVE_MAX_ITEMS;
        return ParseItem(list, v);
    }
    return 0;
}

} // namespace

void RemoveListEmpty(RemoveList *list)
{
    memset(list, 0, sizeof *list);
}

int RemoveListAddFolder(RemoveList *list, const char *path)
{
    return AddRow(&list->folders[0][0], SCRIPT_PATH_LEN, &list->folderCount, REMOVE_MAX_FOLDERS, path);
}

int RemoveListAddFile(RemoveList *list, const char *path)
{
    return AddRow(&list->files[0][0], SCRIPT_PATH_LEN, &list->fileCount, REMOVE_MAX_FILES, path);
}

int RemoveListAddGroup(RemoveList *list, const char *name)
{
    return AddRow(&list->groups[0][0], SCRIPT_ITEM_LEN, &list->groupCount, REMOVE_MAX_GROUPS, name);
}

int RemoveListAddItem(RemoveList *list, const char *group, int32_t number, const char *item)
{
    if (strchr(group, '\t') || strchr(item, '\t'))
        return 0;
    for (int i = 0; i < list->itemCount; ++i)
        if (Same(list->items[i].group, group) && Same(list->items[i].item, item))
            return 1;
    if (list->itemCount >= REMOVE_MAX_ITEMS)
        return 0;
    RemoveItem *r = &list->items[list->itemCount];
    if (!Put(r->group, sizeof r->group, group) || !Put(r->item, sizeof r->item, item))
        return 0;
    r->number = number;
    ++list->itemCount;
    return 1;
}

int RemoveListAddGroups(RemoveList *list, const ScriptTables *t, const unsigned char *made)
{
    int ok = 1;
    for (int g = 0; g < t->groupCount && g < SCRIPT_MAX_GROUPS; ++g) {
        const GroupEntry *group = &t->groups[g];
        if (!made[g] || !group->name[0])
            continue;
        if (group->kind != 'S') {
            ok = RemoveListAddGroup(list, group->name) && ok;
            continue;
        }
        for (int i = 0; i < t->fileCount; ++i) {
            const FileEntry *e = &t->files[i];
            if (e->icon && e->groupLetter == 'A' + g && e->itemName[0])
                ok = RemoveListAddItem(list, group->name, group->number, e->itemName) && ok;
        }
    }
    return ok;
}

int RemoveListMerge(RemoveList *list, const RemoveList *older)
{
    RemoveList merged;
    RemoveListEmpty(&merged);
    memcpy(merged.package, list->package, sizeof merged.package);
    memcpy(merged.caption, list->caption, sizeof merged.caption);
    memcpy(merged.first, list->first, sizeof merged.first);
    memcpy(merged.registered, list->registered[0] ? list->registered : older->registered,
           sizeof merged.registered);
    int ok = 1;
    const RemoveList *both[] = { older, list };
    for (const RemoveList *l : both)
        for (int i = 0; i < l->folderCount; ++i)
            ok = RemoveListAddFolder(&merged, l->folders[i]) && ok;
    for (const RemoveList *l : both) {
        for (int i = 0; i < l->fileCount; ++i)
            ok = RemoveListAddFile(&merged, l->files[i]) && ok;
        for (int i = 0; i < l->groupCount; ++i)
            ok = RemoveListAddGroup(&merged, l->groups[i]) && ok;
        for (int i = 0; i < l->itemCount; ++i)
            ok = RemoveListAddItem(&merged, l->items[i].group, l->items[i].number, l->items[i].item) && ok;
    }
    if (ok)
        *list = merged;
    return ok;
}

size_t RemoveListFormat(const RemoveList *list, char *out, size_t cap)
{
    if (cap == 0)
        return 0;
    Writer w = { out, cap, 0, 1 };
    out[0] = '\0';
    w.Line("PACKAGE", list->package);
    if (list->caption[0])
        w.Line("CAPTION", list->caption);
    if (list->first[0])
        w.Line("FIRST", list->first);
    if (list->registered[0])
        w.Line("REGISTERED", list->registered);
    for (int i = 0; i < list->folderCount; ++i)
        w.Line("FOLDER", list->folders[i]);
    for (int i = 0; i < list->fileCount; ++i)
        w.Line("FILE", list->files[i]);
    for (int i = 0; i < list->groupCount; ++i)
        w.Line("GROUP", list->groups[i]);
    for (int i = 0; i < list->itemCount; ++i) {
        char item[REMOVE_LINE_LEN];
        snprintf(item, sizeof item, "%s\t%d\t%s", list->items[i].group, (int)list->items[i].number,
                 list->items[i].item);
        w.Line("ITEM", item);
    }
    if (!w.ok || w.len >= REMOVE_MAX_BYTES) {
        out[0] = '\0';
        return 0;
    }
    return w.len;
}

int RemoveListParse(RemoveList *list, const char *text, size_t len)
{
    RemoveListEmpty(list);
    if (len >= REMOVE_MAX_BYTES)
        return REMOVE_LIST_TOO_LARGE;
    size_t pos = 0;
    while (pos < len) {
        size_t end = pos;
        while (end < len && text[end] != '\r' && text[end] != '\n')
            ++end;
        if (end > pos) {
            char line[REMOVE_LINE_LEN];
            int tooMany = 0;
            if (end - pos >= sizeof line || strnlen(text + pos, end - pos) < end - pos) {
                RemoveListEmpty(list);
                return REMOVE_LIST_BAD_LINE;
            }
            memcpy(line, text + pos, end - pos);
            line[end - pos] = '\0';
            if (!ParseLine(list, line, &tooMany)) {
                RemoveListEmpty(list);
                return tooMany ? REMOVE_LIST_TOO_MANY : REMOVE_LIST_BAD_LINE;
            }
        }
        pos = end + 1;
    }
    if (!list->package[0]) {
        RemoveListEmpty(list);
        return REMOVE_LIST_NO_PACKAGE;
    }
    return REMOVE_LIST_OK;
}

size_t WininitAddDelete(const char *text, size_t len, const char *path, char *out, size_t cap)
{
    static const char header[] = "[rename]";
    const size_t headerLen = sizeof header - 1;
    /* Where the line goes: after the section's header line, or at the end. */
    size_t at = len, lineStart = 0;
    int found = 0;
    while (lineStart < len) {
        size_t end = lineStart;
        while (end < len && text[end] != '\n')
            ++end;
        size_t n = end - lineStart;
        while (n > 0 && (text[lineStart + n - 1] == '\r' || text[lineStart + n - 1] == ' '))
            --n;
        if (n == headerLen) {
            size_t i = 0;
            while (i < n && Lower(text[lineStart + i]) == header[i])
                ++i;
            if (i == n) {
                at = end < len ? end + 1 : len;
                found = 1;
                break;
            }
        }
        lineStart = end + 1;
    }
    char line[SCRIPT_PATH_LEN + 16];
    int n = snprintf(line, sizeof line, "%s%s%sNUL=%s\r\n",
                     !found && len > 0 && text[len - 1] != '\n' ? "\r\n" : "",
                     !found ? header : "", !found ? "\r\n" : "", path);
    if (n < 0 || (size_t)n >= sizeof line)
        return 0;
    /* A header on the file's last line, without its line end. */
    const char *gap = found && at == len && len > 0 && text[len - 1] != '\n' ? "\r\n" : "";
    size_t total = len + strlen(gap) + (size_t)n;
    if (total >= cap)
        return 0;
    memcpy(out, text, at);
    memcpy(out + at, gap, strlen(gap));
    memcpy(out + at + strlen(gap), line, (size_t)n);
    memcpy(out + at + strlen(gap) + n, text + at, len - at);
    out[total] = '\0';
    return total;
}
