/* The installer's rules that need no window. */
#include "install_logic.h"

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

int DiskPathFrom(const char *text, char *path)
{
    size_t n = strlen(text);
    const char *tail = (n > 0 && text[n - 1] != '\\') ? "\\" : "";
    return JoinPath(path, SCRIPT_PATH_LEN, text, tail);
}
