// Any bytes as INSTALL.INF: the reader and the joins made from its tables
// never read or write outside their buffers, every text left ends within
// its field, the counts stay in their tables, and a refused script leaves
// its tables empty.  The same bytes as an installation's list, INSTALL.LST,
// and as WININIT.INI: the list's reader stays in its tables, a list it takes
// is written back as it was read, and the [rename] edit stays in its buffer.
#include <stdint.h>
#include <string.h>
#include <string>

#include "install_logic.h"
#include "remove_list.h"
#include "script.h"
#include "script_memory.h"

/* Lead bytes of code page 932, where a second byte can be a backslash. */
static int LeadByte932(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

static void CheckText(const char *text, size_t width)
{
    if (memchr(text, '\0', width) == nullptr)
        __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    int family = data[0] % 3;
    MemoryScript m(std::string(reinterpret_cast<const char *>(data) + 1, size - 1));
    static ScriptTables t;
    memset(&t, 0x55, sizeof t);
    ReadSetup(&t, &m.src);
    ReadScript(&t, &m.src, family);

    if (t.diskCount < 0 || t.diskCount > SCRIPT_MAX_DISKS || t.fileCount < 0 ||
        t.fileCount > SCRIPT_MAX_FILES || t.groupCount < 0 || t.groupCount > SCRIPT_MAX_GROUPS ||
        t.dirCount < 0 || t.dirCount > SCRIPT_DIR_SLOTS)
        __builtin_trap();
    CheckText(t.packageName, sizeof t.packageName);
    CheckText(t.caption, sizeof t.caption);
    CheckText(t.remover, sizeof t.remover);
    CheckText(t.removeFirst, sizeof t.removeFirst);
    for (int i = 0; i < t.diskCount; ++i) {
        CheckText(t.disks[i].path, sizeof t.disks[i].path);
        CheckText(t.disks[i].label, sizeof t.disks[i].label);
    }
    for (int i = 0; i < t.fileCount; ++i) {
        const FileEntry &f = t.files[i];
        CheckText(f.sourceFolder, sizeof f.sourceFolder);
        CheckText(f.sourceFile, sizeof f.sourceFile);
        CheckText(f.targetFile, sizeof f.targetFile);
        CheckText(f.itemName, sizeof f.itemName);
        CheckText(f.itemArgs, sizeof f.itemArgs);
        CheckText(f.iconPath, sizeof f.iconPath);
        if (f.size < 0)
            __builtin_trap();
    }
    for (int i = 0; i < SCRIPT_DIR_SLOTS; ++i)
        CheckText(t.dirs[i], sizeof t.dirs[i]);
    for (int i = 0; i < t.groupCount; ++i)
        CheckText(t.groups[i].name, sizeof t.groups[i].name);
    for (const char *v : {t.stopMessage, t.question, t.notice, t.readme, t.firstCommand,
                          t.runCommand, t.adminCommand})
        CheckText(v, SCRIPT_TEXT_LEN);
    /* The joins the installer makes from the tables stay in their buffers. */
    CheckJoins(&t, JOINS_DESTINATION, "C:\\START", "", "", LeadByte932);
    RefuseLongPaths(&t, "Win95apps", "C:\\A START FOLDER", "C:\\WINDOWS", "C:\\WINDOWS\\SYSTEM",
                    LeadByte932);
    CheckText(t.error.section, sizeof t.error.section);
    if (t.error.kind != SCRIPT_OK &&
        (t.diskCount || t.fileCount || t.groupCount || t.dirCount || t.dirs[0][0] || t.readme[0]))
        __builtin_trap();

    const char *bytes = reinterpret_cast<const char *>(data) + 1;
    static RemoveList list, back;
    static char text[REMOVE_MAX_BYTES], again[REMOVE_MAX_BYTES];
    int r = RemoveListParse(&list, bytes, size - 1);
    if (list.folderCount < 0 || list.folderCount > REMOVE_MAX_FOLDERS || list.fileCount < 0 ||
        list.fileCount > REMOVE_MAX_FILES || list.groupCount < 0 || list.groupCount > REMOVE_MAX_GROUPS ||
        list.itemCount < 0 || list.itemCount > REMOVE_MAX_ITEMS)
        __builtin_trap();
    if (r == REMOVE_LIST_OK) {
        size_t n = RemoveListFormat(&list, text, sizeof text);
        if (n == 0 || RemoveListParse(&back, text, n) != REMOVE_LIST_OK ||
            RemoveListFormat(&back, again, sizeof again) != n || memcmp(text, again, n) != 0)
            __builtin_trap();
    }
    static char ini[REMOVE_MAX_BYTES];
    size_t len = size - 1 < sizeof text ? size - 1 : sizeof text;
    size_t n = WininitAddDelete(bytes, len, "C:\\TEMP\\A.EXE", ini, sizeof ini);
    if (n >= sizeof ini || (n > 0 && ini[n] != '\0'))
        __builtin_trap();
    return 0;
}
