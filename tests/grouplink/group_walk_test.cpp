// The Program Manager step's walk: for small scripts, the names asked and
// the exact DDE commands sent, in order, with names accepted, edited and
// declined, on each Windows family; and that the step always ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "group_walk.h"

namespace {

// One reply to a group name dialog, used in the order the dialogs are asked.
struct Answer {
    // Returned from askName as it stands; nonzero accepts the group, zero declines it.
    int accept;
    const char *name;  // replaces the group's name; nullptr keeps it
};

// Records what the walk does, one line each.
struct Recorder {
    // Answers are used in order. Once they run out, every later dialog accepts and keeps the name.
    std::vector<Answer> answers;
    size_t asked = 0;
    std::vector<std::string> trace;
    // The callbacks are captureless lambdas turned into function pointers, so they reach this
    // Recorder only through host.ctx. A Recorder must therefore stay where it was built.
    GroupHost host;

    explicit Recorder(int platform, std::vector<Answer> a = {}) : answers(std::move(a))
    {
        host.askName = [](void *ctx, GroupEntry *g) {
            Recorder *r = static_cast<Recorder *>(ctx);
            r->trace.push_back(std::string("ask ") + g->name);
            Answer a = r->asked < r->answers.size() ? r->answers[r->asked] : Answer{1, nullptr};
            ++r->asked;
            if (a.name)
                snprintf(g->name, sizeof g->name, "%s", a.name);
            return a.accept;
        };
        host.connect = [](void *ctx) { static_cast<Recorder *>(ctx)->trace.push_back("connect"); };
        host.send = [](void *ctx, const char *c) { static_cast<Recorder *>(ctx)->trace.push_back(c); };
        host.progress = [](void *ctx, int p) {
            static_cast<Recorder *>(ctx)->trace.push_back("progress " + std::to_string(p));
        };
        // Entries with destination code 'A' go to a Help subfolder, all others to the install
        // folder. blank is always 1, so the program path is quoted on NT3 as well.
        host.targetFolder = [](void *, const FileEntry *e, char *folder, int *blank) {
            const char *f = e->destCode == 'A' ? "C:\\Program Files\\Pivara\\Help" : "C:\\Program Files\\Pivara";
            snprintf(folder, GROUP_PROGRAM_MAX, "%s", f);
            *blank = 1;
            return 1;
        };
        host.ctx = this;
        host.platform = platform;
        host.installDir = "C:\\Program Files\\Pivara";
        host.systemDir = "C:\\WINDOWS\\SYSTEM";
        host.windowsDir = "C:\\WINDOWS";
    }

    // Runs the step as the group dialog does, one posted command at a time.
    std::vector<std::string> Run(ScriptTables *t)
    {
        // Each round stands for one posted command. NextGroupItem moves on and reports when an
        // item is ready, GroupAddCurrentItem sends it, and the loop stops once GroupWalkFinished
        // holds.
        GroupWalk w;
        GroupWalkStart(&w, t);
        for (int commands = 0;; ++commands) {
            // The 1000-round cap turns a walk that never ends into a test failure instead of a
            // hang.
            if (commands > 1000) {
                ADD_FAILURE() << "the step does not end";
                break;
            }
            if (NextGroupItem(&w, t, &host))
                GroupAddCurrentItem(&w, t, &host);
            if (GroupWalkFinished(&w))
                break;
        }
        // The final "end processed/count" line puts the walk's counters into the compared trace.
        trace.push_back("end " + std::to_string(w.processed) + "/" + std::to_string(w.iconCount));
        return trace;
    }
};

std::unique_ptr<ScriptTables> Tables()
{
    std::unique_ptr<ScriptTables> t(new ScriptTables());
    return t;
}

void AddGroup(ScriptTables *t, const char *name, char kind, int number = 0)
{
    // Appends at groupCount with no bound check; callers keep within the groups table.
    GroupEntry *g = &t->groups[t->groupCount++];
    snprintf(g->name, sizeof g->name, "%s", name);
    g->kind = kind;
    g->number = number;
}

// An icon entry: letter 'A' names the first group slot, 'B' the second, and so on. dest 'A' sends
// the target to the Help folder.
void AddItem(ScriptTables *t, char letter, const char *target, const char *item, const char *args,
             const char *icon = "", char dest = '0')
{
    FileEntry *e = &t->files[t->fileCount++];
    e->icon = 1;
    e->copy = 1;
    e->groupLetter = letter;
    e->destCode = dest;
    snprintf(e->targetFile, sizeof e->targetFile, "%s", target);
    snprintf(e->itemName, sizeof e->itemName, "%s", item);
    snprintf(e->itemArgs, sizeof e->itemArgs, "%s", args);
    snprintf(e->iconPath, sizeof e->iconPath, "%s", icon);
}

// icon stays unset, so the walk neither lists nor counts this file.
void AddPlainFile(ScriptTables *t, const char *target)
{
    FileEntry *e = &t->files[t->fileCount++];
    e->copy = 1;
    e->destCode = '0';
    snprintf(e->targetFile, sizeof e->targetFile, "%s", target);
}

// An ordinary group, a "D" group and a Startup group.
std::unique_ptr<ScriptTables> ThreeGroups()
{
    // Four icon entries with a plain file among them: group A's two items are not adjacent in the
    // file table, so the walk must gather items by letter.
    auto t = Tables();
    AddGroup(t.get(), "Pivara", 'N', 0);
    AddGroup(t.get(), "Pivara Tools", 'D', 2);
    AddGroup(t.get(), "StartUp", 'S', 0);
    AddItem(t.get(), 'A', "PIVARA.EXE", "Pivara", "0");
    AddPlainFile(t.get(), "PIVHOOK.DLL");
    AddItem(t.get(), 'B', "README.TXT", "Read Me", "", "", 'A');
    AddItem(t.get(), 'A', "PIVARA.EXE", "Pivara Setup", "/Setup", "C:\\PIVARA.ICO");
    AddItem(t.get(), 'C', "PIVARA.EXE", "Pivara", "/Hide");
    return t;
}

using Trace = std::vector<std::string>;

Trace Join(std::initializer_list<Trace> parts)
{
    Trace all;
    for (const Trace &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// What each group of ThreeGroups() sends when accepted under a name.
Trace FirstGroup(const std::string &name, const std::string &folderArgument)
{
    const std::string program = "\"C:\\Program Files\\Pivara\\PIVARA.EXE\"";
    // The "0" argument becomes the install folder, quoted or not by family. Each item sends
    // ReplaceItem before its AddItem, and the empty icon of the first item is dropped.
    return {"ask Pivara", "connect", "[CreateGroup(" + name + ",0)]",
            "[ReplaceItem(Pivara)]", "[AddItem(" + program + " " + folderArgument + ", Pivara)]",
            "[ReplaceItem(Pivara Setup)]",
            "[AddItem(" + program + " /Setup, Pivara Setup, C:\\PIVARA.ICO)]"};
}

Trace DeleteGroup(const std::string &name)
{
    // A 'D' group is deleted and then created with its number 2, each command after its own
    // connect. Read Me's empty argument leaves a blank before the comma.
    return {"ask Pivara Tools", "connect", "[DeleteGroup(" + name + ")]", "connect",
            "[CreateGroup(" + name + ",2)]", "[ReplaceItem(Read Me)]",
            "[AddItem(\"C:\\Program Files\\Pivara\\Help\\README.TXT\" , Read Me)]"};
}

Trace StartupGroup(const std::string &name)
{
    return {"ask StartUp", "connect", "[CreateGroup(" + name + ",0)]", "[ReplaceItem(Pivara)]",
            "[AddItem(\"C:\\Program Files\\Pivara\\PIVARA.EXE\" /Hide, Pivara)]"};
}

TEST(GroupWalk, ExactCommandsForEachFamilyAndAnswer)
{
    const std::string quoted = "\"C:\\Program Files\\Pivara\"", plain = "C:\\Program Files\\Pivara";
    struct Case {
        const char *name;
        int platform;
        std::vector<Answer> answers;
        Trace expected;
    };
    // When every group is declined, no connect or command is sent. Each decline reports progress
    // as the count of items handled so far: 2 after group A's two, then 3 and 4. The count still
    // ends at 4/4.
    const Case cases[] = {
        {"win95, all accepted", GROUP_WIN95, {},
         Join({FirstGroup("Pivara", quoted), DeleteGroup("Pivara Tools"), StartupGroup("StartUp"),
               {"end 4/4"}})},
        {"nt4, names edited", GROUP_WINNT4, {{1, "Mouse"}, {1, "Old Tools"}, {1, "Autostart"}},
         Join({FirstGroup("Mouse", plain), DeleteGroup("Old Tools"), StartupGroup("Autostart"),
               {"end 4/4"}})},
        {"nt3 (blank folder), all declined", GROUP_WINNT3, {{0, nullptr}, {0, nullptr}, {0, nullptr}},
         {"ask Pivara", "progress 2", "ask Pivara Tools", "progress 3", "ask StartUp", "progress 4",
          "end 4/4"}},
        {"declined D group sends neither command", GROUP_WIN95, {{1, nullptr}, {0, nullptr}, {1, nullptr}},
         Join({FirstGroup("Pivara", quoted), {"ask Pivara Tools", "progress 3"},
               StartupGroup("StartUp"), {"end 4/4"}})},
        {"declined Startup group: no entry, still ends", GROUP_WINNT4, {{1, nullptr}, {1, nullptr}, {0, nullptr}},
         Join({FirstGroup("Pivara", plain), DeleteGroup("Pivara Tools"),
               {"ask StartUp", "progress 4", "end 4/4"}})},
    };
    for (const auto &c : cases) {
        auto t = ThreeGroups();
        Recorder r(c.platform, c.answers);
        EXPECT_EQ(r.Run(t.get()), c.expected) << c.name;
    }
}

// Names typed in the dialogs stay in the tables even when the group is declined or the name is
// empty.
TEST(GroupWalk, NamesGivenInDialogsStayForTheRun)
{
    auto t = ThreeGroups();
    Recorder r(GROUP_WIN95, {{1, "Mouse"}, {0, "Gone"}, {1, ""}});
    r.Run(t.get());
    EXPECT_STREQ(t->groups[0].name, "Mouse");
    EXPECT_STREQ(t->groups[1].name, "Gone");
    EXPECT_STREQ(t->groups[2].name, "");
}

TEST(GroupWalk, GroupsVisitedInSlotOrderOnlyWhileItemsRemain)
{
    auto t = Tables();
    AddGroup(t.get(), "Empty First", 'N');
    AddGroup(t.get(), "Second", 'N');
    AddGroup(t.get(), "Empty Last", 'N');
    AddItem(t.get(), 'B', "B.EXE", "Bee", "");
    Recorder r(GROUP_WINNT3);
    t->groups[1].kind = 'N';
    // The group before the only item is created empty. "Empty Last" is never asked because no
    // items remain after "Second".
    std::vector<std::string> expected = {
        "ask Empty First", "connect", "[CreateGroup(Empty First,0)]",
        "ask Second", "connect", "[CreateGroup(Second,0)]",
        "[ReplaceItem(Bee)]", "[AddItem(\"C:\\Program Files\\Pivara\\B.EXE\" , Bee)]",
        "end 1/1"};
    EXPECT_EQ(r.Run(t.get()), expected) << "a group before the last item is created even when "
                                           "empty; one after it is never reached";
}

// Icon entries whose letter names no group slot are never added and do
// not hold the step up: they are left out of the count.
TEST(GroupWalk, EntriesWithoutAGroupSlotDoNotKeepTheStepOpen)
{
    // Each letter names no slot among two groups: past them, lower case, none, and far past.
    const struct { const char *name; char letter; } cases[] = {
        {"letter past the groups", 'C'}, {"lower case", 'a'}, {"no letter", '\0'}, {"far letter", 'Z'},
    };
    for (const auto &c : cases) {
        auto t = Tables();
        AddGroup(t.get(), "Pivara", 'N');
        AddGroup(t.get(), "StartUp", 'S');
        AddItem(t.get(), 'A', "PIVARA.EXE", "Pivara", "");
        AddItem(t.get(), c.letter, "ORPHAN.EXE", "Orphan", "");
        Recorder r(GROUP_WINNT4);
        std::vector<std::string> trace = r.Run(t.get());
        // The orphan leaves the count at 1/1, and StartUp is never asked because no slotted items
        // remain after Pivara's.
        std::vector<std::string> expected = {
            "ask Pivara", "connect", "[CreateGroup(Pivara,0)]",
            "[ReplaceItem(Pivara)]", "[AddItem(\"C:\\Program Files\\Pivara\\PIVARA.EXE\" , Pivara)]",
            "end 1/1"};
        EXPECT_EQ(trace, expected) << c.name;
    }
    // Only orphans: every group is created, and the step ends.
    auto t = Tables();
    AddGroup(t.get(), "Pivara", 'N');
    AddItem(t.get(), 'Q', "ORPHAN.EXE", "Orphan", "");
    Recorder r(GROUP_WIN95);
    // The single group is still asked and created, and with nothing counted the step ends at 0/0.
    std::vector<std::string> expected = {"ask Pivara", "connect", "[CreateGroup(Pivara,0)]", "end 0/0"};
    EXPECT_EQ(r.Run(t.get()), expected);
}

TEST(GroupWalk, SpecialArgumentsOnEachFamily)
{
    const struct { const char *args; int platform; const char *expected; } cases[] = {
        {"$", GROUP_WIN95, "[AddItem(\"C:\\Program Files\\Pivara\\A.EXE\" \"C:\\WINDOWS\\SYSTEM\", A)]"},
        {"%", GROUP_WINNT4, "[AddItem(\"C:\\Program Files\\Pivara\\A.EXE\" C:\\WINDOWS, A)]"},
        {"0", GROUP_WINNT3, "[AddItem(\"C:\\Program Files\\Pivara\\A.EXE\" C:\\Program Files\\Pivara, A)]"},
    };
    for (const auto &c : cases) {
        auto t = Tables();
        AddGroup(t.get(), "G", 'N');
        AddItem(t.get(), 'A', "A.EXE", "A", c.args);
        Recorder r(c.platform);
        std::vector<std::string> trace = r.Run(t.get());
        ASSERT_GE(trace.size(), 2u);
        // The last trace line is the end line, so the one before it is the item's AddItem; the
        // assertion above keeps that index valid.
        EXPECT_EQ(trace[trace.size() - 2], c.expected) << c.args;
    }
}

} // namespace
