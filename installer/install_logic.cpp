/* The installer's rules that need no window. */
#include "install_logic.h"

#include <stdio.h>
#include <string.h>

int GaugeFilled(int position, int range, int width)
{
    if (width <= 0)
        return 0;
    if (range <= 0)
        return width;
    if (position < 0)
        position = 0;
    /* Exact: the filled part is the whole pixels of position / range of
     * the width, never less because of rounding. */
    int64_t filled = (int64_t)position * width / range;
    return filled > width ? width : (int)filled;
}

int GaugePercent(int filled, int width)
{
    if (width <= 0)
        return 100;
    return (int)((int64_t)filled * 100 / width);
}

int JoinPath(char *out, size_t cap, const char *a, const char *b, const char *c)
{
    size_t la = strlen(a), lb = strlen(b), lc = strlen(c);
    if (cap == 0)
        return 0;
    if (la + lb + lc >= cap) {
        out[0] = '\0';
        return 0;
    }
    /* out may be one of the parts: move, then append. */
    memmove(out, a, la);
    memcpy(out + la, b, lb);
    memcpy(out + la + lb, c, lc);
    out[la + lb + lc] = '\0';
    return 1;
}

static int IsWhite(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

void SplitCommand(const char *text, char *program, char *params)
{
    program[0] = '\0';
    params[0] = '\0';
    while (IsWhite(*text))
        ++text;
    if (*text == '\0')
        return;
    size_t n = 0;
    while (text[n] != '\0' && text[n] != ' ')
        ++n;
    size_t keep = n < SPLIT_LEN - 1 ? n : SPLIT_LEN - 1;
    memcpy(program, text, keep);
    program[keep] = '\0';
    const char *rest = text + n;
    size_t m = strlen(rest);
    if (m > SPLIT_LEN - 1)
        m = SPLIT_LEN - 1;
    memcpy(params, rest, m);
    params[m] = '\0';
}

int HasBlank(const char *text)
{
    for (; *text; ++text)
        if (IsWhite(*text))
            return 1;
    return 0;
}

int64_t ScriptTotalSize(const ScriptTables *t)
{
    int64_t total = 0;
    for (int i = 0; i < t->fileCount; ++i)
        total += t->files[i].size;
    return total;
}

uint64_t FreeBytes(uint32_t sectorsPerCluster, uint32_t bytesPerSector, uint32_t freeClusters)
{
    return (uint64_t)freeClusters * bytesPerSector * sectorsPerCluster;
}

int FindDisk(const ScriptTables *t, char id)
{
    int found = -1;
    for (int i = 0; i < t->diskCount; ++i)
        if (t->disks[i].id == id)
            found = i;
    return found;
}

int CountCopyEntries(const ScriptTables *t)
{
    int n = 0;
    for (int i = 0; i < t->fileCount; ++i)
        n += t->files[i].copy ? 1 : 0;
    return n;
}

int CountIconEntries(const ScriptTables *t)
{
    int n = 0;
    for (int i = 0; i < t->fileCount; ++i)
        n += t->files[i].icon ? 1 : 0;
    return n;
}

int EndsInBackslash(const char *text, LeadByteTest isLead)
{
    const char *last = NULL;
    /* Forwards from the start: only there is it known where a character
     * begins. */
    for (const char *p = text; *p != '\0'; p += (isLead((unsigned char)*p) && p[1] != '\0') ? 2 : 1)
        last = p;
    return last != NULL && last[0] == '\\' && last[1] == '\0';
}

int DiskPathFrom(const char *text, char *path, LeadByteTest isLead)
{
    const char *tail = (text[0] != '\0' && !EndsInBackslash(text, isLead)) ? "\\" : "";
    return JoinPath(path, SCRIPT_PATH_LEN, text, tail);
}

int JoinFolder(char *out, size_t cap, const char *folder, const char *name, LeadByteTest isLead)
{
    if (folder[0] == '\0')
        return JoinPath(out, cap, name, "");
    if (EndsInBackslash(folder, isLead))
        return JoinPath(out, cap, folder, name[0] == '\\' ? name + 1 : name);
    return JoinPath(out, cap, folder, name[0] == '\\' ? "" : "\\", name);
}

int FolderOfPath(const char *path, char *out, size_t cap, LeadByteTest isLead)
{
    const char *last = NULL;
    for (const char *p = path; *p != '\0'; p += (isLead((unsigned char)*p) && p[1] != '\0') ? 2 : 1)
        if (*p == '\\')
            last = p;
    if (last == NULL || cap == 0) {
        if (cap)
            out[0] = '\0';
        return 0;
    }
    /* A root (A:\, or \ alone) keeps its backslash. */
    size_t n = (size_t)(last - path);
    if (n == 0 || (n == 2 && path[1] == ':'))
        ++n;
    if (n >= cap) {
        out[0] = '\0';
        return 0;
    }
    memmove(out, path, n);
    out[n] = '\0';
    return 1;
}

void ChooseStartDir(const char *current, const char *programPath, ScriptPresent present, void *ctx,
                    LeadByteTest isLead, char *startDir, size_t cap)
{
    char own[SCRIPT_PATH_LEN];
    if (!present(current, ctx) && FolderOfPath(programPath, own, sizeof own, isLead) &&
        present(own, ctx)) {
        JoinPath(startDir, cap, own, "");
        return;
    }
    JoinPath(startDir, cap, current, "");
}

int EntrySourceFolder(const ScriptTables *t, const FileEntry *e, const char *startDir, char *folder,
                      LeadByteTest isLead)
{
    int disk = FindDisk(t, e->diskId);
    if (disk < 0) {
        folder[0] = '\0';
        return -1;
    }
    const char *path = t->disks[disk].path;
    if (path[0] != '\0')
        return JoinPath(folder, SCRIPT_PATH_LEN, path, e->sourceFolder);
    return JoinFolder(folder, SCRIPT_PATH_LEN, startDir, e->sourceFolder, isLead);
}

int EntryTargetFolder(const ScriptTables *t, const FileEntry *e, const char *windowsDir,
                      const char *systemDir, char *folder)
{
    const char *install = t->dirs[SCRIPT_DIR_INSTALL];
    int slot = (unsigned char)e->destCode - 62;
    switch (e->destCode) {
    case '%': return JoinPath(folder, SCRIPT_PATH_LEN, windowsDir, "");
    case '$': return JoinPath(folder, SCRIPT_PATH_LEN, systemDir, "");
    case '0': return JoinPath(folder, SCRIPT_PATH_LEN, install, "");
    default:
        if (slot < SCRIPT_DIR_SUB_A || slot >= SCRIPT_DIR_SLOTS)
            return JoinPath(folder, SCRIPT_PATH_LEN, install, "");
        return JoinPath(folder, SCRIPT_PATH_LEN, install, t->dirs[slot]);
    }
}

static int SystemTarget(char code)
{
    return code == '%' || code == '$';
}

int CheckJoins(const ScriptTables *t, int set, const char *startDir, const char *windowsDir,
               const char *systemDir, LeadByteTest isLead)
{
    char folder[SCRIPT_PATH_LEN], path[SCRIPT_PATH_LEN];
    if (set == JOINS_DESTINATION) {
        for (int slot = SCRIPT_DIR_SUB_A; slot < t->dirCount && slot < SCRIPT_DIR_SLOTS; ++slot)
            if (!JoinPath(path, sizeof path, t->dirs[SCRIPT_DIR_INSTALL], t->dirs[slot]))
                return SCRIPT_MAX_FILES;
    }
    for (int i = 0; i < t->fileCount; ++i) {
        const FileEntry *e = &t->files[i];
        if (!e->copy)
            continue;
        if (set == JOINS_FIXED) {
            /* From the disk, and from the start directory the copy falls
             * back to. */
            if (EntrySourceFolder(t, e, startDir, folder, isLead) == 0 ||
                (folder[0] && !JoinFolder(path, sizeof path, folder, e->sourceFile, isLead)))
                return i;
            if (!JoinFolder(folder, sizeof folder, startDir, e->sourceFolder, isLead) ||
                !JoinFolder(path, sizeof path, folder, e->sourceFile, isLead))
                return i;
        }
        if (SystemTarget(e->destCode) != (set == JOINS_FIXED))
            continue;
        if (!EntryTargetFolder(t, e, windowsDir, systemDir, folder) ||
            !JoinFolder(path, sizeof path, folder, e->targetFile, isLead))
            return i;
    }
    return -1;
}

void RefuseLongPaths(ScriptTables *t, const char *filesSection, const char *startDir,
                     const char *windowsDir, const char *systemDir, LeadByteTest isLead)
{
    if (t->error.kind != SCRIPT_OK ||
        CheckJoins(t, JOINS_FIXED, startDir, windowsDir, systemDir, isLead) < 0)
        return;
    t->error.kind = SCRIPT_PATH_TOO_LONG;
    t->error.number = SCRIPT_PATH_LEN - 1;
    t->error.field = 0;
    JoinPath(t->error.section, sizeof t->error.section, filesSection, "");
    ScriptEmptyTables(t);
}

/* Decimal digits of n into out (21 bytes). */
static const char *Decimal(uint64_t n, char *out)
{
    char digits[21];
    int i = 0;
    do {
        digits[i++] = (char)('0' + n % 10);
        n /= 10;
    } while (n);
    for (int j = 0; j < i; ++j)
        out[j] = digits[i - 1 - j];
    out[i] = '\0';
    return out;
}

void DiskSpaceMessage(char *out, size_t cap, const char *const texts[5], int64_t needed,
                      uint64_t available, const char *package, const char *directory)
{
    char need[21], have[21];
    snprintf(out, cap, "%s %s%s %s.\n\n%s%s%s%s.\n\n%s", texts[0],
             Decimal(needed > 0 ? (uint64_t)needed / 1024 : 0, need), texts[1], package, texts[2],
             Decimal(available / 1024, have), texts[3], directory, texts[4]);
}
