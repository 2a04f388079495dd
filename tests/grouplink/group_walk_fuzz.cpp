// Random group and file tables, random answers and names: the walk always
// ends, counts every entry that names a group slot once, and never builds
// a command past its buffer (the sanitizers watch the copies).
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <memory>

#include "group_walk.h"

namespace {

struct Bytes {
    const uint8_t *data;
    size_t size;
    uint8_t Next() { return size ? (--size, *data++) : 0; }
    // A text of up to cap - 1 characters, long ones likely.
    void Text(char *out, size_t cap)
    {
        size_t n = Next();
        n = n >= 200 ? cap - 1 : n % cap;
        for (size_t i = 0; i < n; ++i)
            out[i] = (char)(' ' + Next() % 95);
        out[n] = '\0';
    }
};

struct Fuzz {
    Bytes *in;
    int added = 0;
};

int AskName(void *ctx, GroupEntry *g)
{
    Bytes *in = static_cast<Fuzz *>(ctx)->in;
    uint8_t a = in->Next();
    if (a & 2)
        in->Text(g->name, sizeof g->name);
    return a & 1;
}

void Connect(void *) {}

void Send(void *, const char *command)
{
    size_t n = strlen(command);
    if (n == 0 || n >= GROUP_DDE_LEN || command[0] != '[' || command[n - 1] != ']')
        abort();
}

void Progress(void *, int) {}

int TargetFolder(void *ctx, const FileEntry *, char *folder, int *blank)
{
    Bytes *in = static_cast<Fuzz *>(ctx)->in;
    in->Text(folder, SCRIPT_PATH_LEN);
    *blank = in->Next() & 1;
    ++static_cast<Fuzz *>(ctx)->added;
    return 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Bytes in{data, size};
    std::unique_ptr<ScriptTables> t(new ScriptTables());
    t->groupCount = in.Next() % (SCRIPT_MAX_GROUPS + 1);
    for (int g = 0; g < t->groupCount; ++g) {
        in.Text(t->groups[g].name, sizeof t->groups[g].name);
        t->groups[g].kind = "NDS"[in.Next() % 3];
        t->groups[g].number = (int32_t)(in.Next() * 16777619u);
    }
    t->fileCount = in.Next() % (SCRIPT_MAX_FILES + 1);
    for (int i = 0; i < t->fileCount; ++i) {
        FileEntry *e = &t->files[i];
        e->icon = in.Next() & 1;
        e->groupLetter = (char)("ABCDEFaZ\0"[in.Next() % 9]);
        in.Text(e->targetFile, sizeof e->targetFile);
        in.Text(e->itemName, sizeof e->itemName);
        in.Text(e->itemArgs, sizeof e->itemArgs);
        in.Text(e->iconPath, sizeof e->iconPath);
    }
    char installDir[SCRIPT_PATH_LEN], systemDir[SCRIPT_PATH_LEN], windowsDir[SCRIPT_PATH_LEN];
    in.Text(installDir, sizeof installDir);
    in.Text(systemDir, sizeof systemDir);
    in.Text(windowsDir, sizeof windowsDir);

    Fuzz fuzz{&in};
    GroupHost host{AskName, Connect, Send, Progress, TargetFolder, &fuzz, in.Next() % 3,
                   installDir, systemDir, windowsDir};
    GroupWalk w;
    GroupWalkStart(&w, t.get());
    int slotted = 0;
    for (int i = 0; i < t->fileCount; ++i)
        slotted += GroupEntryHasSlot(t.get(), &t->files[i]);
    if (w.iconCount != slotted)
        abort();
    // The dialog handles one item or one declined group per command, and
    // asks each group once: the walk must end within that many.
    int limit = t->fileCount + 2 * SCRIPT_MAX_GROUPS + 2;
    for (int commands = 0;; ++commands) {
        if (commands > limit)
            abort();
        if (NextGroupItem(&w, t.get(), &host))
            GroupAddCurrentItem(&w, t.get(), &host);
        if (GroupWalkFinished(&w))
            break;
    }
    if (fuzz.added > slotted || w.processed != w.iconCount)
        abort();
    return 0;
}
