// The installer's arithmetic and joins: gauge, disk space, command split,
// fixed-size paths.
#include <gtest/gtest.h>

#include <memory>
#include <string.h>
#include <string>

#include "install_logic.h"

namespace {

TEST(Gauge, FilledWidthAndPercent)
{
    struct Case { int position, range, width, filled, percent; };
    const Case cases[] = {
        {3, 10, 200, 60, 30},    // a tenth of 200 is 20 pixels
        {7, 10, 100, 70, 70},    // exact, where single precision would give 69
        {0, 5, 178, 0, 0},
        {5, 5, 178, 178, 100},
        {1, 3, 100, 33, 33},
        {2, 3, 355, 236, 66},    // the percentage follows the pixels drawn
        {9, 5, 100, 100, 100},   // never beyond the width
        {0, 0, 120, 120, 100},   // nothing to do: a full bar
        {65535, 65535, 65535, 65535, 100},
        {1, 1, 0, 0, 100},       // no width: the text says 100%
    };
    for (const auto &c : cases) {
        int filled = GaugeFilled(c.position, c.range, c.width);
        EXPECT_EQ(filled, c.filled) << c.position << "/" << c.range << " of " << c.width;
        EXPECT_EQ(GaugePercent(filled, c.width), c.percent) << c.position << "/" << c.range;
    }
}

TEST(Paths, JoinFitsOrLeavesNothing)
{
    char out[8];
    EXPECT_EQ(JoinPath(out, sizeof out, "abc", "\\", "def"), 1);
    EXPECT_STREQ(out, "abc\\def");
    EXPECT_EQ(JoinPath(out, sizeof out, "abc", "\\", "defg"), 0);
    EXPECT_STREQ(out, "");
    char self[16] = "C:\\App";
    EXPECT_EQ(JoinPath(self, sizeof self, self, "\\Help"), 1) << "a part may be the result";
    EXPECT_STREQ(self, "C:\\App\\Help");
}

// Lead bytes of code page 932 (Japanese), and of a code page without
// double-byte characters.
int LeadByte932(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
int NoLeadByte(unsigned char)
{
    return 0;
}

TEST(Paths, DiskPathGetsItsBackslash)
{
    char path[SCRIPT_PATH_LEN];
    const struct { const char *text, *path; } cases[] = {
        {"B:", "B:\\"}, {"B:\\", "B:\\"}, {"", ""}, {"C:\\Disk One", "C:\\Disk One\\"}};
    for (const auto &c : cases) {
        EXPECT_EQ(DiskPathFrom(c.text, path, LeadByte932), 1) << c.text;
        EXPECT_STREQ(path, c.path) << c.text;
    }
    EXPECT_EQ(DiskPathFrom(std::string(259, 'd').c_str(), path, LeadByte932), 0) << "no room for the backslash";
    EXPECT_EQ(DiskPathFrom((std::string(258, 'd') + "\\").c_str(), path, LeadByte932), 1);
}

// In code page 932 the second byte of "\x83\x5C" (a katakana letter) is the
// byte of a backslash: a folder name ending in that letter does not end in
// a backslash.
TEST(Paths, DiskPathInDoubleByteCodePage)
{
    char path[SCRIPT_PATH_LEN];
    const std::string so = "\x83\x5C", fu = "\x83\x74";
    struct Case { const char *name; LeadByteTest lead; std::string text, path; };
    const Case cases[] = {
        {"folder name ending in the letter", LeadByte932, "D:\\" + so, "D:\\" + so + "\\"},
        {"the letter in the middle", LeadByte932, "D:\\" + so + fu, "D:\\" + so + fu + "\\"},
        {"the letter, then a backslash", LeadByte932, "D:\\" + so + "\\", "D:\\" + so + "\\"},
        {"two letters ending in it", LeadByte932, "D:\\" + fu + so, "D:\\" + fu + so + "\\"},
        {"the same bytes in a single-byte code page", NoLeadByte, "D:\\" + so, "D:\\" + so},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(DiskPathFrom(c.text.c_str(), path, c.lead), 1) << c.name;
        EXPECT_EQ(std::string(path), c.path) << c.name;
    }
}

TEST(Commands, SplitAtTheFirstSpace)
{
    struct Case { const char *text, *program, *params; };
    const Case cases[] = {
        {"SETUP.EXE", "SETUP.EXE", ""},
        {"  \t SETUP.EXE /q /r", "SETUP.EXE", " /q /r"},
        {"A.EXE\tb c", "A.EXE\tb", " c"},   // only a space ends the program
        {" \r\n", "", ""},
        {"", "", ""},
    };
    char program[SPLIT_LEN], params[SPLIT_LEN];
    for (const auto &c : cases) {
        SplitCommand(c.text, program, params);
        EXPECT_STREQ(program, c.program) << c.text;
        EXPECT_STREQ(params, c.params) << c.text;
    }
    std::string longOne(400, 'p');
    SplitCommand((longOne + " " + longOne).c_str(), program, params);
    EXPECT_EQ(strlen(program), SPLIT_LEN - 1u);
    EXPECT_EQ(strlen(params), SPLIT_LEN - 1u);
}

TEST(Commands, BlanksInFolders)
{
    EXPECT_TRUE(HasBlank("C:\\Program Files"));
    EXPECT_TRUE(HasBlank("a\vb"));
    EXPECT_FALSE(HasBlank("C:\\PIVARA"));
}

TEST(DiskSpace, SixtyFourBitSums)
{
    std::unique_ptr<ScriptTables> t(new ScriptTables());
    t->fileCount = SCRIPT_MAX_FILES;
    for (auto &f : t->files)
        f.size = 0x7FFFFC00;   // the largest size a line can give
    EXPECT_EQ(ScriptTotalSize(t.get()), 50LL * 0x7FFFFC00);
    EXPECT_EQ(FreeBytes(64, 4096, 0xFFFFFFFFu), 64ULL * 4096 * 0xFFFFFFFFULL);
    EXPECT_GT(FreeBytes(8, 512, 1u << 31), (uint64_t)0xFFFFFFFFu) << "beyond 4 GB";
}

TEST(Tables, DisksAndCounts)
{
    std::unique_ptr<ScriptTables> t(new ScriptTables());
    t->diskCount = 3;
    t->disks[0].id = '1';
    t->disks[1].id = '2';
    t->disks[2].id = '1';
    EXPECT_EQ(FindDisk(t.get(), '1'), 2) << "the last disk with the id";
    EXPECT_EQ(FindDisk(t.get(), '3'), -1);
    t->fileCount = 3;
    t->files[0].copy = 1;
    t->files[1].icon = 1;
    t->files[2].copy = t->files[2].icon = 1;
    EXPECT_EQ(CountCopyEntries(t.get()), 2);
    EXPECT_EQ(CountIconEntries(t.get()), 2);
}

// A script's tables for the joins: one disk in the start directory, one on
// D:\, the installation directory C:\App with subdirectory \Help.
struct JoinTables {
    std::unique_ptr<ScriptTables> t{new ScriptTables()};
    JoinTables()
    {
        t->diskCount = 2;
        t->disks[0].id = '1';
        t->disks[1].id = '2';
        strcpy(t->disks[1].path, "D:\\");
        strcpy(t->dirs[SCRIPT_DIR_INSTALL], "C:\\App");
        strcpy(t->dirs[SCRIPT_DIR_SUB_A], "\\Help");
        t->dirCount = 4;
    }
    FileEntry &Add(char disk, char dest, const char *folder, const char *file)
    {
        FileEntry &e = t->files[t->fileCount++];
        e.diskId = disk;
        e.copy = 1;
        e.destCode = dest;
        strcpy(e.sourceFolder, folder);
        strcpy(e.sourceFile, file);
        strcpy(e.targetFile, file);
        return e;
    }
};

TEST(Paths, EntryFolders)
{
    JoinTables j;
    char folder[SCRIPT_PATH_LEN];
    struct Case { char disk, dest; const char *source, *target; };
    const Case cases[] = {
        {'1', '0', "E:\\Start\\sub", "C:\\App"},
        {'2', 'A', "D:\\sub", "C:\\App\\Help"},
        {'1', '%', "E:\\Start\\sub", "W:\\Windows"},
        {'1', '$', "E:\\Start\\sub", "W:\\System"},
        {'1', 'B', "E:\\Start\\sub", "C:\\App"},   // slot B is empty
        {'1', 'x', "E:\\Start\\sub", "C:\\App"},   // no slot: the installation directory
    };
    for (const auto &c : cases) {
        FileEntry &e = j.Add(c.disk, c.dest, "sub", "F");
        EXPECT_EQ(EntrySourceFolder(j.t.get(), &e, "E:\\Start", folder, NoLeadByte), 1);
        EXPECT_STREQ(folder, c.source) << c.dest;
        EXPECT_EQ(EntryTargetFolder(j.t.get(), &e, "W:\\Windows", "W:\\System", folder), 1);
        EXPECT_STREQ(folder, c.target) << c.dest;
    }
    FileEntry &bad = j.Add('9', '0', "", "F");
    EXPECT_EQ(EntrySourceFolder(j.t.get(), &bad, "E:\\Start", folder, NoLeadByte), -1) << "no such disk";
}

TEST(Paths, JoinedWithOneBackslash)
{
    struct Case { const char *name, *folder, *file, *joined; LeadByteTest lead; };
    const Case cases[] = {
        {"folder", "E:\\Start", "F.DAT", "E:\\Start\\F.DAT", NoLeadByte},
        {"drive root", "A:\\", "F.DAT", "A:\\F.DAT", NoLeadByte},
        {"empty source folder from the root", "A:\\", "", "A:\\", NoLeadByte},
        {"empty source folder", "E:\\Start", "", "E:\\Start\\", NoLeadByte},
        {"name with its own backslash", "E:\\Start", "\\SUB", "E:\\Start\\SUB", NoLeadByte},
        {"both have one", "A:\\", "\\SUB", "A:\\SUB", NoLeadByte},
        {"no folder", "", "F.DAT", "F.DAT", NoLeadByte},
        // 0x95 0x5C is one character in code page 932: not a backslash.
        {"double-byte end", "C:\\\x95\x5C", "F", "C:\\\x95\x5C\\F", LeadByte932},
        {"double-byte end, read bytewise", "C:\\\x95\x5C", "F", "C:\\\x95\x5C" "F", NoLeadByte},
    };
    char out[SCRIPT_PATH_LEN];
    for (const auto &c : cases) {
        EXPECT_EQ(JoinFolder(out, sizeof out, c.folder, c.file, c.lead), 1) << c.name;
        EXPECT_STREQ(out, c.joined) << c.name;
    }
    char small[8];
    EXPECT_EQ(JoinFolder(small, sizeof small, "A:\\", "1234567", NoLeadByte), 0);
    EXPECT_STREQ(small, "");
    EXPECT_EQ(JoinFolder(small, sizeof small, "A:\\", "123", NoLeadByte), 1) << "no room taken by a backslash not added";

    // The start directory a drive root: the source comes out with one backslash.
    JoinTables j;
    FileEntry &e = j.Add('1', '0', "", "PIVARA.EXE");
    char folder[SCRIPT_PATH_LEN];
    ASSERT_EQ(EntrySourceFolder(j.t.get(), &e, "A:\\", folder, NoLeadByte), 1);
    ASSERT_EQ(JoinFolder(out, sizeof out, folder, e.sourceFile, NoLeadByte), 1);
    EXPECT_STREQ(out, "A:\\PIVARA.EXE");
}

TEST(StartDir, ScriptBesideTheProgramWhenNotInTheCurrentDirectory)
{
    struct Case {
        const char *name, *current, *program, *withScript, *start;
    };
    // withScript: the folders holding INSTALL.INF, separated by '|'.
    const Case cases[] = {
        {"started in its folder", "A:\\", "A:\\INSTALL.EXE", "A:\\", "A:\\"},
        {"Run A:\\INSTALL from C:\\", "C:\\", "A:\\INSTALL.EXE", "A:\\", "A:\\"},
        {"from a folder", "C:\\WINDOWS", "D:\\DISK1\\INSTALL.EXE", "D:\\DISK1", "D:\\DISK1"},
        {"both hold one: the current directory's", "C:\\MINE", "A:\\INSTALL.EXE", "C:\\MINE|A:\\", "C:\\MINE"},
        {"neither: the current directory", "C:\\", "A:\\INSTALL.EXE", "", "C:\\"},
        {"a program path without a folder", "C:\\", "INSTALL.EXE", "", "C:\\"},
    };
    struct Present {
        static int Holds(const char *folder, void *ctx)
        {
            std::string list = std::string("|") + (const char *)ctx + "|";
            return list.find(std::string("|") + folder + "|") != std::string::npos;
        }
    };
    for (const auto &c : cases) {
        char start[261];
        ChooseStartDir(c.current, c.program, Present::Holds, (void *)c.withScript, NoLeadByte, start,
                       sizeof start);
        EXPECT_STREQ(start, c.start) << c.name;
    }

    struct Folder { const char *path, *folder; int ok; };
    const Folder folders[] = {
        {"A:\\INSTALL.EXE", "A:\\", 1},
        {"C:\\PIVARA\\DISK\\INSTALL.EXE", "C:\\PIVARA\\DISK", 1},
        {"\\\\SERVER\\SHARE\\INSTALL.EXE", "\\\\SERVER\\SHARE", 1},
        {"INSTALL.EXE", "", 0},
    };
    char out[SCRIPT_PATH_LEN];
    for (const auto &f : folders) {
        EXPECT_EQ(FolderOfPath(f.path, out, sizeof out, NoLeadByte), f.ok) << f.path;
        EXPECT_STREQ(out, f.folder) << f.path;
    }
    char small[4];
    EXPECT_EQ(FolderOfPath("C:\\LONG\\X", small, sizeof small, NoLeadByte), 0) << "does not fit";
    EXPECT_STREQ(small, "");
}

TEST(Paths, JoinsThatDoNotFitAreFound)
{
    const std::string start = "E:\\Start";
    const std::string longName(250, 'n');
    struct Case {
        const char *name;
        char dest;
        std::string folder, target;
        int fixed, destination;   // expected CheckJoins results
    };
    const Case cases[] = {
        {"short", '0', "", "F", -1, -1},
        {"long source from the start directory", '0', longName, "F", 0, -1},
        {"long target under the installation directory", '0', "", std::string(253, 't'), -1, 0},
        {"long target in the Windows folder", '%', "", std::string(249, 'w'), 0, -1},
        {"long target in the system folder", '$', "", std::string(249, 's'), 0, -1},
    };
    for (const auto &c : cases) {
        JoinTables j;
        FileEntry &e = j.Add('1', c.dest, c.folder.c_str(), "F");
        strcpy(e.targetFile, c.target.c_str());
        EXPECT_EQ(CheckJoins(j.t.get(), JOINS_FIXED, start.c_str(), "W:\\Windows", "W:\\Windows\\", NoLeadByte), c.fixed) << c.name;
        EXPECT_EQ(CheckJoins(j.t.get(), JOINS_DESTINATION, start.c_str(), "", "", NoLeadByte), c.destination) << c.name;
    }
    JoinTables sub;
    sub.Add('1', 'A', "", "F");
    strcpy(sub.t->dirs[SCRIPT_DIR_INSTALL], std::string(255, 'i').c_str());
    EXPECT_EQ(CheckJoins(sub.t.get(), JOINS_DESTINATION, "E:", "", "", NoLeadByte), SCRIPT_MAX_FILES)
        << "a subdirectory that does not fit";

    JoinTables refused;
    refused.Add('1', '0', longName.c_str(), "FILE.DAT");
    strcpy(refused.t->readme, "README");
    RefuseLongPaths(refused.t.get(), "WinNT4apps", start.c_str(), "W:", "S:", NoLeadByte);
    EXPECT_EQ(refused.t->error.kind, SCRIPT_PATH_TOO_LONG);
    EXPECT_STREQ(refused.t->error.section, "WinNT4apps");
    EXPECT_EQ(refused.t->fileCount + refused.t->diskCount, 0);
    EXPECT_STREQ(refused.t->readme, "");
}

TEST(DiskSpace, Message)
{
    const char *const texts[5] = {"Install needs", "K of disk space to install", "You have ",
                                  "K available on ", "Please free."};
    char out[512];
    DiskSpaceMessage(out, sizeof out, texts, 50LL * 0x7FFFFC00, 5ULL << 40, "Pivara", "C:\\P");
    EXPECT_STREQ(out, "Install needs 104857550K of disk space to install Pivara.\n\n"
                      "You have 5368709120K available on C:\\P.\n\nPlease free.");
}

} // namespace

#include "remove_list.h"

namespace {

std::unique_ptr<RemoveList> NewList()
{
    std::unique_ptr<RemoveList> l(new RemoveList());
    RemoveListEmpty(l.get());
    return l;
}

std::string Text(const RemoveList *l)
{
    std::string buf(REMOVE_MAX_BYTES, '\0');
    size_t n = RemoveListFormat(l, &buf[0], buf.size());
    return buf.substr(0, n);
}

TEST(RemoveList, WrittenAndReadBack)
{
    auto l = NewList();
    strcpy(l->package, "Pivara");
    strcpy(l->caption, "Pivara Setup");
    strcpy(l->first, "PIVARA.EXE /Uninstall");
    strcpy(l->registered, "Pivara");
    EXPECT_TRUE(RemoveListAddFolder(l.get(), "C:\\Program Files\\Pivara"));
    EXPECT_TRUE(RemoveListAddFile(l.get(), "C:\\Program Files\\Pivara\\PIVARA.EXE"));
    EXPECT_TRUE(RemoveListAddFile(l.get(), "c:\\program files\\pivara\\pivara.exe")) << "already there";
    EXPECT_TRUE(RemoveListAddGroup(l.get(), "My Tools"));
    EXPECT_TRUE(RemoveListAddItem(l.get(), "StartUp", 0, "Pivara"));
    const std::string text = Text(l.get());
    EXPECT_EQ(text,
              "PACKAGE Pivara\r\nCAPTION Pivara Setup\r\nFIRST PIVARA.EXE /Uninstall\r\n"
              "REGISTERED Pivara\r\nFOLDER C:\\Program Files\\Pivara\r\n"
              "FILE C:\\Program Files\\Pivara\\PIVARA.EXE\r\nGROUP My Tools\r\nITEM StartUp\t0\tPivara\r\n");
    auto back = NewList();
    ASSERT_EQ(RemoveListParse(back.get(), text.data(), text.size()), REMOVE_LIST_OK);
    EXPECT_EQ(Text(back.get()), text);
}

TEST(RemoveList, BrokenListsRefused)
{
    struct Case { const char *name; std::string text; int error; };
    std::string manyFiles = "PACKAGE P\r\n";
    for (int i = 0; i <= REMOVE_MAX_FILES; ++i)
        manyFiles += "FILE C:\\F" + std::to_string(i) + "\r\n";
    const Case cases[] = {
        {"empty", "", REMOVE_LIST_NO_PACKAGE},
        {"no package", "FILE C:\\A\r\n", REMOVE_LIST_NO_PACKAGE},
        {"unknown tag", "PACKAGE P\r\nDELETE C:\\\r\n", REMOVE_LIST_BAD_LINE},
        {"tag without its blank", "PACKAGE P\r\nFILEC:\\A\r\n", REMOVE_LIST_BAD_LINE},
        {"empty entry", "PACKAGE P\r\nFILE \r\n", REMOVE_LIST_BAD_LINE},
        {"path too long", "PACKAGE P\r\nFILE " + std::string(SCRIPT_PATH_LEN, 'p') + "\r\n", REMOVE_LIST_BAD_LINE},
        {"line too long", "PACKAGE P\r\nGROUP " + std::string(REMOVE_LINE_LEN, 'g') + "\r\n", REMOVE_LIST_BAD_LINE},
        {"a zero byte", std::string("PACKAGE P\r\nFILE C:\\A\0B\r\n", 22), REMOVE_LIST_BAD_LINE},
        {"item without its number", "PACKAGE P\r\nITEM StartUp\tPivara\r\n", REMOVE_LIST_BAD_LINE},
        {"too many files", manyFiles, REMOVE_LIST_TOO_MANY},
        {"too large", "PACKAGE P\r\n" + std::string(REMOVE_MAX_BYTES, '\n'), REMOVE_LIST_TOO_LARGE},
    };
    for (const auto &c : cases) {
        auto l = NewList();
        EXPECT_EQ(RemoveListParse(l.get(), c.text.data(), c.text.size()), c.error) << c.name;
        EXPECT_EQ(l->fileCount, 0) << c.name << ": nothing of a refused list is kept";
        EXPECT_EQ(l->package[0], '\0') << c.name;
    }
    auto l = NewList();
    EXPECT_EQ(RemoveListParse(l.get(), "PACKAGE P\nFILE C:\\A", 19), REMOVE_LIST_OK) << "lone LF, no last end";
    EXPECT_STREQ(l->files[0], "C:\\A");
}

TEST(RemoveList, GroupsAsTheInstallMadeThem)
{
    std::unique_ptr<ScriptTables> t(new ScriptTables());
    t->groupCount = 3;
    strcpy(t->groups[0].name, "Typed Name");
    t->groups[0].kind = 'N';
    strcpy(t->groups[1].name, "StartUp");
    t->groups[1].kind = 'S';
    t->groups[1].number = 2;
    strcpy(t->groups[2].name, "Declined");
    t->fileCount = 3;
    t->files[0].icon = 1, t->files[0].groupLetter = 'A', strcpy(t->files[0].itemName, "Pivara");
    t->files[1].icon = 1, t->files[1].groupLetter = 'B', strcpy(t->files[1].itemName, "Pivara");
    t->files[2].icon = 1, t->files[2].groupLetter = 'C', strcpy(t->files[2].itemName, "Other");
    const unsigned char made[SCRIPT_MAX_GROUPS] = {1, 1, 0};
    auto l = NewList();
    strcpy(l->package, "P");
    EXPECT_TRUE(RemoveListAddGroups(l.get(), t.get(), made));
    EXPECT_EQ(Text(l.get()), "PACKAGE P\r\nGROUP Typed Name\r\nITEM StartUp\t2\tPivara\r\n");
}

TEST(RemoveList, InstallOverAnEarlierOneKeepsItsFolders)
{
    auto older = NewList(), now = NewList();
    strcpy(older->package, "Old");
    strcpy(older->registered, "Pivara");
    RemoveListAddFolder(older.get(), "C:\\P");
    RemoveListAddFile(older.get(), "C:\\P\\OLD.DLL");
    RemoveListAddFile(older.get(), "C:\\P\\A.EXE");
    strcpy(now->package, "New");
    RemoveListAddFolder(now.get(), "C:\\P\\Sub");
    RemoveListAddFile(now.get(), "C:\\P\\A.EXE");
    EXPECT_TRUE(RemoveListMerge(now.get(), older.get()));
    EXPECT_EQ(Text(now.get()), "PACKAGE New\r\nREGISTERED Pivara\r\nFOLDER C:\\P\r\nFOLDER C:\\P\\Sub\r\n"
                               "FILE C:\\P\\OLD.DLL\r\nFILE C:\\P\\A.EXE\r\n");
}

} // namespace

namespace {

TEST(Wininit, DeleteLineInTheRenameSection)
{
    struct Case { const char *name; std::string before, after; };
    const Case cases[] = {
        {"no file", "", "[rename]\r\nNUL=C:\\T\\A.EXE\r\n"},
        {"other sections, last line unended", "[x]\r\na=1",
         "[x]\r\na=1\r\n[rename]\r\nNUL=C:\\T\\A.EXE\r\n"},
        {"the section kept, its entries too", "[Rename]\r\nNUL=C:\\OLD.DLL\r\n",
         "[Rename]\r\nNUL=C:\\T\\A.EXE\r\nNUL=C:\\OLD.DLL\r\n"},
        {"a header on the last line", "[rename]", "[rename]\r\nNUL=C:\\T\\A.EXE\r\n"},
        {"a section named alike is another", "[renamed]\n", "[renamed]\n[rename]\r\nNUL=C:\\T\\A.EXE\r\n"},
    };
    for (const auto &c : cases) {
        char out[256];
        size_t n = WininitAddDelete(c.before.data(), c.before.size(), "C:\\T\\A.EXE", out, sizeof out);
        EXPECT_EQ(std::string(out, n), c.after) << c.name;
    }
    char small[24];
    EXPECT_EQ(WininitAddDelete("", 0, "C:\\T\\A.EXE", small, sizeof small), 0u) << "does not fit";
}

} // namespace
