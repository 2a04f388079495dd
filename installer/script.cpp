/* The script reader: finds sections, splits them into lines and fields and
 * fills the tables.  A script beyond the tables' limits is refused whole:
 * the first limit met is recorded and reading stops, so that nothing of it
 * is installed. */
#include "script.h"

#include <stdlib.h>
#include <string.h>

namespace {

int IsBlank(char c)
{
    return c == '\r' || c == '\n' || c == ' ' || c == '\t';
}

char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c;
}

int SameName(const char *a, size_t alen, const char *b)
{
    if (strlen(b) != alen)
        return 0;
    for (size_t i = 0; i < alen; ++i)
        if (Upper(a[i]) != Upper(b[i]))
            return 0;
    return 1;
}

/* Passes over blanks and comment lines while searching: a ";" right after
 * a line feed starts a comment that runs up to and including the next CR. */
size_t SkipSearch(const char *data, size_t pos, size_t len)
{
    while (pos < len) {
        if (IsBlank(data[pos])) {
            ++pos;
        } else if (data[pos] == ';' && pos > 0 && data[pos - 1] == '\n') {
            while (pos < len && data[pos] != '\r')
                ++pos;
            if (pos < len)
                ++pos;
        } else {
            break;
        }
    }
    return pos;
}

/* Where a number's digits start: after leading white space and a sign,
 * which sets *negative for "-". */
size_t NumberDigits(const char *text, int *negative)
{
    size_t i = 0;
    while (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))
        ++i;
    *negative = 0;
    if (text[i] == '+' || text[i] == '-')
        *negative = text[i++] == '-';
    return i;
}

void Fail(ScriptTables *t, int kind, const char *section, int number, int field = 0)
{
    if (t->error.kind != SCRIPT_OK)
        return;
    t->error.kind = kind;
    t->error.number = number;
    t->error.field = field;
    size_t n = strlen(section);
    if (n > SCRIPT_HEADER_LEN)
        n = SCRIPT_HEADER_LEN;
    memcpy(t->error.section, section, n);
    t->error.section[n] = '\0';
}

/* One section's lines, with the section's name for what it refuses. */
struct SectionReader {
    ScriptTables *t;
    const char *name;
    char *text;
    const char *cursor;
    char line[SCRIPT_LINE_LEN];
    size_t pos;
    int fieldNo;

    SectionReader(ScriptTables *tables, const ScriptSource *src, const char *section)
        : t(tables), name(section), text(nullptr), cursor(nullptr), pos(0), fieldNo(0)
    {
        int tooLarge = 0;
        text = FindSection(src, section, &tooLarge);
        cursor = text ? text : "";
        line[0] = '\0';
        if (tooLarge)
            Fail(t, SCRIPT_TOO_LARGE, "", SCRIPT_MAX_BYTES);
    }
    ~SectionReader() { FreeSection(text); }
    SectionReader(const SectionReader &) = delete;
    SectionReader &operator=(const SectionReader &) = delete;

    /* 1 with the next line, 0 at the end or once the script is refused. */
    int Next()
    {
        if (t->error.kind != SCRIPT_OK)
            return 0;
        int r = NextLine(&cursor, line);
        if (r < 0) {
            Fail(t, SCRIPT_LINE_TOO_LONG, name, SCRIPT_LINE_LEN - 1);
            return 0;
        }
        pos = 0;
        fieldNo = 0;
        return r;
    }

    /* The next field into out (cap bytes); refuses the script when it does
     * not fit.  Returns 1 when it fitted. */
    int Field(char *out, size_t cap)
    {
        ++fieldNo;
        if (NextField(line, &pos, out, cap) >= cap) {
            Fail(t, SCRIPT_FIELD_TOO_LONG, name, (int)cap - 1, fieldNo);
            return 0;
        }
        return 1;
    }

    /* The next field when only its first character or number counts. */
    void Field(char *out)
    {
        Field(out, SCRIPT_LINE_LEN);
    }

    char FirstChar()
    {
        char buf[SCRIPT_LINE_LEN];
        Field(buf);
        return buf[0];
    }

    int32_t Number()
    {
        char buf[SCRIPT_LINE_LEN];
        Field(buf);
        return ScriptNumber(buf);
    }
};

void ReadFlags(FileEntry *f, const char *flags)
{
    for (size_t i = 0; flags[i] != '\0'; ++i) {
        char c = Upper(flags[i]);
        if (c == 'R') {
            f->copy = 1;
        } else if (c == 'I') {
            f->icon = 1;
            f->groupLetter = flags[i + 1];
            if (flags[i + 1] != '\0')
                ++i;
        } else if (c >= '0' && c <= '9') {
            if (flags[i + 1] != '\0')
                ++i;
        }
    }
}

/* A copied file goes to the Windows or system folder, the installation
 * directory or subdirectory A or B.  The characters just below A would
 * reach the slots of the installation directory, its base and its name,
 * which are no subdirectories. */
int DestinationKnown(char code)
{
    int slot = (unsigned char)code - 62;
    return code == '%' || code == '$' || code == '0' || (slot >= SCRIPT_DIR_SUB_A && slot < SCRIPT_DIR_SLOTS);
}

/* Largest number of kilobytes whose bytes fit a 32-bit signed size. */
const int32_t MaxSizeKb = 0x7FFFFFFF / 1024;

/* A size field's kilobytes, read as numbers are (blanks, a sign, digits);
 * SCRIPT_OK, or the rule the number breaks.  Digits beyond the largest
 * size stay too large instead of wrapping round. */
int SizeKb(const char *text, int32_t *kb)
{
    int negative = 0;
    size_t i = NumberDigits(text, &negative);
    int32_t value = 0;
    for (; text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > MaxSizeKb)
            return negative ? SCRIPT_NEGATIVE_SIZE : SCRIPT_BAD_SIZE;
    }
    if (negative && value != 0)
        return SCRIPT_NEGATIVE_SIZE;
    *kb = value;
    return SCRIPT_OK;
}

void ReadFiles(ScriptTables *t, const ScriptSource *src, const char *section)
{
    SectionReader r(t, src, section);
    t->fileCount = 0;
    while (r.Next()) {
        if (t->fileCount >= SCRIPT_MAX_FILES) {
            Fail(t, SCRIPT_TOO_MANY_FILES, section, SCRIPT_MAX_FILES);
            return;
        }
        FileEntry *f = &t->files[t->fileCount];
        memset(f, 0, sizeof *f);
        char flags[SCRIPT_LINE_LEN];
        f->diskId = r.FirstChar();
        r.Field(flags);
        ReadFlags(f, flags);
        f->destCode = r.FirstChar();
        r.Field(f->sourceFolder, sizeof f->sourceFolder);
        r.Field(f->sourceFile, sizeof f->sourceFile);
        r.Field(f->targetFile, sizeof f->targetFile);
        r.Field(f->itemName, sizeof f->itemName);
        r.Field(f->itemArgs, sizeof f->itemArgs);
        r.Field(f->iconPath, sizeof f->iconPath);
        char sizeText[SCRIPT_LINE_LEN];
        int32_t kb = 0;
        r.Field(sizeText);
        int sizeRule = SizeKb(sizeText, &kb);
        if (sizeRule != SCRIPT_OK) {
            Fail(t, sizeRule, section, MaxSizeKb);
            return;
        }
        f->size = kb * 1024;
        if (f->copy && !DestinationKnown(f->destCode)) {
            Fail(t, SCRIPT_BAD_DESTINATION, section, 0);
            return;
        }
        if (t->error.kind != SCRIPT_OK)
            return;
        ++t->fileCount;
    }
}

void ReadDisks(ScriptTables *t, const ScriptSource *src)
{
    const char *section = ScriptName(src, SCRIPT_NAME_DISKS);
    SectionReader r(t, src, section);
    t->diskCount = 0;
    while (r.Next()) {
        if (t->diskCount >= SCRIPT_MAX_DISKS) {
            Fail(t, SCRIPT_TOO_MANY_DISKS, section, SCRIPT_MAX_DISKS);
            return;
        }
        DiskEntry *d = &t->disks[t->diskCount];
        memset(d, 0, sizeof *d);
        d->id = r.FirstChar();
        r.Field(d->path, sizeof d->path);
        r.Field(d->label, sizeof d->label);
        if (t->error.kind != SCRIPT_OK)
            return;
        ++t->diskCount;
    }
}

void ReadDirectories(ScriptTables *t, const ScriptSource *src, const char *section)
{
    SectionReader r(t, src, section);
    t->dirCount = 0;
    memset(t->dirs, 0, sizeof t->dirs);
    memset(t->dirsUnused, 0, sizeof t->dirsUnused);
    while (r.Next()) {
        char key = r.FirstChar();
        int slot;
        if (key == '1')
            slot = SCRIPT_DIR_BASE;
        else if (key == '2')
            slot = SCRIPT_DIR_NAME;
        else
            slot = (unsigned char)Upper(key) - 62;
        /* Only "1" and "2" name the base and the name: the characters
         * just below A are no keys. */
        if ((slot < SCRIPT_DIR_SUB_A && key != '1' && key != '2') || slot >= SCRIPT_DIR_SLOTS) {
            Fail(t, SCRIPT_BAD_DIRECTORY_KEY, section, 0);
            return;
        }
        t->dirCount += (key == '1') ? 2 : 1;
        if (t->dirCount > SCRIPT_DIR_SLOTS) {
            Fail(t, SCRIPT_TOO_MANY_DIRECTORIES, section, SCRIPT_DIR_SLOTS);
            return;
        }
        r.Field(t->dirs[slot], SCRIPT_PATH_LEN);
        r.Field(t->dirsUnused[slot], SCRIPT_PATH_LEN);
    }
    if (t->error.kind != SCRIPT_OK)
        return;
    size_t base = strlen(t->dirs[SCRIPT_DIR_BASE]);
    size_t name = strlen(t->dirs[SCRIPT_DIR_NAME]);
    if (base + name >= SCRIPT_PATH_LEN) {
        Fail(t, SCRIPT_PATH_TOO_LONG, section, SCRIPT_PATH_LEN - 1);
        return;
    }
    memcpy(t->dirs[SCRIPT_DIR_INSTALL], t->dirs[SCRIPT_DIR_BASE], base);
    memcpy(t->dirs[SCRIPT_DIR_INSTALL] + base, t->dirs[SCRIPT_DIR_NAME], name + 1);
}

void ReadGroups(ScriptTables *t, const ScriptSource *src)
{
    const char *section = ScriptName(src, SCRIPT_NAME_PROGMAN);
    SectionReader r(t, src, section);
    t->groupCount = 0;
    memset(t->groups, 0, sizeof t->groups);
    while (r.Next()) {
        if (t->groupCount >= SCRIPT_MAX_GROUPS) {
            Fail(t, SCRIPT_TOO_MANY_GROUPS, section, SCRIPT_MAX_GROUPS);
            return;
        }
        int slot = Upper(r.FirstChar()) - 'A';
        if (slot < 0 || slot >= SCRIPT_MAX_GROUPS) {
            Fail(t, SCRIPT_BAD_GROUP_LETTER, section, SCRIPT_MAX_GROUPS);
            return;
        }
        GroupEntry *g = &t->groups[slot];
        r.Field(g->name, sizeof g->name);
        g->kind = Upper(r.FirstChar());
        g->number = r.Number();
        ++t->groupCount;
    }
}

/* A single value: field 1 of the section's last line. */
void ReadValue(ScriptTables *t, const ScriptSource *src, const char *section, char *value)
{
    SectionReader r(t, src, section);
    value[0] = '\0';
    while (r.Next())
        r.Field(value, SCRIPT_TEXT_LEN);
}

} // namespace

const char *ScriptName(const ScriptSource *src, int id)
{
    if (id < SCRIPT_NAME_FIRST_ID || id > SCRIPT_NAME_LAST_ID)
        return "";
    return src->names[id - SCRIPT_NAME_FIRST_ID];
}

int32_t ScriptNumber(const char *text)
{
    int negative = 0;
    size_t i = NumberDigits(text, &negative);
    uint32_t value = 0;
    while (text[i] >= '0' && text[i] <= '9')
        value = value * 10u + (uint32_t)(text[i++] - '0');
    if (negative)
        value = 0u - value;
    return (int32_t)value;
}

char *FindSection(const ScriptSource *src, const char *name, int *tooLarge)
{
    char *section = (char *)malloc(SCRIPT_SECTION_LEN);
    char *data = (char *)malloc(SCRIPT_MAX_BYTES + 2);
    if (!section || !data) {
        free(data);
        return section ? (section[0] = '\0', section) : nullptr;
    }
    section[0] = '\0';
    size_t len = src->read ? src->read(src->ctx, data, SCRIPT_MAX_BYTES) : 0;
    if (len > SCRIPT_MAX_BYTES)
        len = SCRIPT_MAX_BYTES;
    data[len] = '\0';
    if (len >= SCRIPT_MAX_BYTES && tooLarge)
        *tooLarge = 1;

    size_t pos = 0;
    for (;;) {
        pos = SkipSearch(data, pos, len);
        if (pos >= len)
            break;
        if (data[pos] == '[') {
            size_t start = pos + 1, end = start;
            while (end < len && data[end] != ']' && end - start < SCRIPT_HEADER_LEN + 1)
                ++end;
            if (end < len && data[end] == ']' && SameName(data + start, end - start, name)) {
                /* Everything after the "]" up to the first "[" outside a
                 * comment line. */
                size_t n = len - (end + 1);
                memcpy(section, data + end + 1, n);
                section[n] = '\0';
                size_t p = 0;
                for (;;) {
                    p = SkipSearch(section, p, n);
                    if (p >= n)
                        break;
                    if (section[p] == '[') {
                        section[p] = '\0';
                        break;
                    }
                    ++p;
                }
                break;
            }
        }
        ++pos;
    }
    free(data);
    return section;
}

void FreeSection(char *section)
{
    free(section);
}

int NextLine(const char **cursor, char *line)
{
    const char *p = *cursor;
    for (;;) {
        while (IsBlank(*p))
            ++p;
        if (*p == '\0') {
            *cursor = p;
            line[0] = '\0';
            return 0;
        }
        if (*p != ';')
            break;
        while (*p != '\0' && *p != '\r')
            ++p;
    }
    const char *end = p;
    while (*end != '\0' && *end != '\r')
        ++end;
    *cursor = end;
    size_t n = (size_t)(end - p);
    if (n >= SCRIPT_LINE_LEN) {
        line[0] = '\0';
        return -1;
    }
    memcpy(line, p, n);
    line[n] = '\0';
    return 1;
}

size_t NextField(const char *line, size_t *pos, char *out, size_t cap)
{
    size_t p = *pos;
    while (line[p] != '\0' && line[p] != '"')
        ++p;
    if (line[p] == '\0') {
        *pos = p;
        if (cap)
            out[0] = '\0';
        return 0;
    }
    size_t start = ++p;
    while (line[p] != '\0' && line[p] != '"')
        ++p;
    size_t n = p - start;
    if (line[p] == '"')
        ++p;
    *pos = p;
    if (n < cap) {
        memcpy(out, line + start, n);
        out[n] = '\0';
    } else if (cap) {
        out[0] = '\0';
    }
    return n;
}

void ReadSetup(ScriptTables *t, const ScriptSource *src)
{
    t->packageName[0] = '\0';
    t->caption[0] = '\0';
    t->silent = 0;
    t->remover[0] = t->removeFirst[0] = '\0';
    memset(&t->error, 0, sizeof t->error);
    const char *section = ScriptName(src, SCRIPT_NAME_SETUP);
    const char *keyPackage = ScriptName(src, SCRIPT_KEY_PACKAGE);
    const char *keyCaption = ScriptName(src, SCRIPT_KEY_CAPTION);
    const char *keySilent = ScriptName(src, SCRIPT_KEY_SILENT);
    const char *keyRemover = ScriptName(src, SCRIPT_KEY_REMOVER);

    /* Every line is read even after a limit was met, so that a refused
     * script that asks for silence still gets no message. */
    int tooLarge = 0;
    char *text = FindSection(src, section, &tooLarge);
    const char *cursor = text ? text : "";
    char line[SCRIPT_LINE_LEN];
    int r;
    while ((r = NextLine(&cursor, line)) != 0) {
        if (r < 0) {
            Fail(t, SCRIPT_LINE_TOO_LONG, section, SCRIPT_LINE_LEN - 1);
            continue;
        }
        char key[SCRIPT_LINE_LEN], value[SCRIPT_LINE_LEN];
        size_t pos = 0;
        NextField(line, &pos, key, sizeof key);
        size_t n = NextField(line, &pos, value, sizeof value);
        if (strcmp(key, keySilent) == 0) {
            t->silent = (unsigned char)(ScriptNumber(value) & 0xFF);
        } else if (keyRemover[0] && strcmp(key, keyRemover) == 0) {
            char first[SCRIPT_LINE_LEN];
            size_t m = NextField(line, &pos, first, sizeof first);
            if (n >= SCRIPT_TEXT_LEN) {
                Fail(t, SCRIPT_FIELD_TOO_LONG, section, SCRIPT_TEXT_LEN - 1, 2);
            } else if (m >= SCRIPT_TEXT_LEN) {
                Fail(t, SCRIPT_FIELD_TOO_LONG, section, SCRIPT_TEXT_LEN - 1, 3);
            } else if (strchr(value, '\\') || strchr(value, '/') || strchr(value, ':') ||
                       strcmp(value, ".") == 0 || strcmp(value, "..") == 0) {
                /* It lands in the installation directory, nowhere else. */
                Fail(t, SCRIPT_BAD_REMOVER, section, 0);
            } else {
                memcpy(t->remover, value, n + 1);
                memcpy(t->removeFirst, first, m + 1);
            }
        } else if (strcmp(key, keyPackage) == 0 || strcmp(key, keyCaption) == 0) {
            char *dest = strcmp(key, keyPackage) == 0 ? t->packageName : t->caption;
            if (n >= SCRIPT_TEXT_LEN)
                Fail(t, SCRIPT_FIELD_TOO_LONG, section, SCRIPT_TEXT_LEN - 1, 2);
            else
                memcpy(dest, value, n + 1);
        }
    }
    FreeSection(text);
    if (tooLarge)
        Fail(t, SCRIPT_TOO_LARGE, "", SCRIPT_MAX_BYTES);
}

void ReadScript(ScriptTables *t, const ScriptSource *src, int family)
{
    ScriptEmptyTables(t);
    if (t->error.kind != SCRIPT_OK)
        return;
    char *values[] = { t->stopMessage, t->question, t->notice, t->readme,
                       t->firstCommand, t->runCommand, t->adminCommand };
    if (family < PLATFORM_WIN95 || family > PLATFORM_WINNT)
        family = PLATFORM_WINNT;
    auto platform = [&](int table) {
        return ScriptName(src, SCRIPT_NAME_PLATFORM + 3 * table + family);
    };

    ReadDisks(t, src);
    ReadFiles(t, src, platform(SCRIPT_T_FILES));
    ReadDirectories(t, src, platform(SCRIPT_T_DIRECTORIES));
    ReadGroups(t, src);
    for (int i = 0; i < 7; ++i)
        ReadValue(t, src, platform(SCRIPT_T_STOP + i), values[i]);

    /* A refused script leaves no table behind: nothing of it is used. */
    if (t->error.kind != SCRIPT_OK)
        ScriptEmptyTables(t);
}

void ScriptEmptyTables(ScriptTables *t)
{
    t->diskCount = t->fileCount = t->dirCount = t->groupCount = 0;
    memset(t->dirs, 0, sizeof t->dirs);
    char *values[] = { t->stopMessage, t->question, t->notice, t->readme,
                       t->firstCommand, t->runCommand, t->adminCommand };
    for (char *v : values)
        v[0] = '\0';
}
