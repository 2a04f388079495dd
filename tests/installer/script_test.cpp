// The script reader on small scripts: section search, lines, fields, each
// table's rules, the family sections and every limit of the tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "script.h"
#include "script_memory.h"

namespace {

// Lines joined with CR LF, each ending with one.
std::string Crlf(const std::vector<std::string> &lines)
{
    std::string s;
    for (const auto &l : lines)
        s += l + "\r\n";
    return s;
}

struct Read {
    std::unique_ptr<ScriptTables> t{new ScriptTables()};
    explicit Read(const std::string &script, int family = PLATFORM_WIN95)
    {
        MemoryScript m(script);
        ReadSetup(t.get(), &m.src);
        ReadScript(t.get(), &m.src, family);
    }
    ScriptTables *operator->() { return t.get(); }
};

std::string Section(const std::string &script, const char *name)
{
    MemoryScript m(script);
    char *text = FindSection(&m.src, name, nullptr);
    std::string s(text);
    FreeSection(text);
    return s;
}

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> out;
    const char *cursor = text.c_str();
    char line[SCRIPT_LINE_LEN];
    int r;
    while ((r = NextLine(&cursor, line)) != 0)
        out.push_back(r > 0 ? std::string(line) : std::string("<too long>"));
    return out;
}

std::vector<std::string> Fields(const std::string &line, size_t cap = SCRIPT_LINE_LEN)
{
    std::vector<std::string> out;
    size_t pos = 0;
    std::string buf(cap, 'x');
    for (int i = 0; i < 4; ++i) {
        size_t n = NextField(line.c_str(), &pos, &buf[0], cap);
        out.push_back(n >= cap ? "<too long>" : std::string(buf.c_str()));
    }
    return out;
}

TEST(ScriptReader, WorkedExample)
{
    Read t(Crlf({"[setup]", "\"PACKAGENAME\" \"Pivara\"", "\"CAPTIONNAME\" \"Pivara Setup\"",
                 "\"SILENTMODE\" \"0\"", "[disks]", "\"1\" \"\" \"Disk 1\"", "; program files",
                 "[Win95apps]",
                 "\"1\" \"RIA\" \"0\" \"\" \"PIVARA.EXE\" \"PIVARA.EXE\" \"Pivara\" \"0\" \"\" \"120\"",
                 "\"1\" \"R\" \"A\" \"\" \"PIVARA.HLP\" \"PIVARA.HLP\" \"\" \"\" \"\" \"40\"",
                 "\"1\" \"IB\" \"0\" \"\" \"PIVARA.EXE\" \"PIVARA.EXE\" \"Pivara\" \"\" \"\" \"0\"",
                 "[Win95directories]", "\"1\" \"C:\\Program Files\\\"", "\"2\" \"Pivara\"",
                 "\"A\" \"\\Help\"", "[progman]", "\"A\" \"Pivara\" \"N\" \"0\"",
                 "\"B\" \"StartUp\" \"S\" \"0\"", "[Win95readme]", "\"README.TXT\""}));
    EXPECT_EQ(t->error.kind, SCRIPT_OK);
    EXPECT_STREQ(t->packageName, "Pivara");
    EXPECT_STREQ(t->caption, "Pivara Setup");
    EXPECT_EQ(t->silent, 0);
    ASSERT_EQ(t->diskCount, 1);
    EXPECT_EQ(t->disks[0].id, '1');
    EXPECT_STREQ(t->disks[0].path, "");
    EXPECT_STREQ(t->disks[0].label, "Disk 1");
    ASSERT_EQ(t->fileCount, 3);
    const FileEntry &a = t->files[0], &b = t->files[1], &c = t->files[2];
    EXPECT_TRUE(a.copy && a.icon);
    EXPECT_EQ(a.groupLetter, 'A');
    EXPECT_EQ(a.destCode, '0');
    EXPECT_STREQ(a.sourceFile, "PIVARA.EXE");
    EXPECT_STREQ(a.targetFile, "PIVARA.EXE");
    EXPECT_STREQ(a.itemName, "Pivara");
    EXPECT_STREQ(a.itemArgs, "0");
    EXPECT_EQ(a.size, 120 * 1024);
    EXPECT_TRUE(b.copy && !b.icon);
    EXPECT_EQ(b.destCode, 'A');
    EXPECT_EQ(b.size, 40 * 1024);
    EXPECT_TRUE(!c.copy && c.icon);
    EXPECT_EQ(c.groupLetter, 'B');
    EXPECT_STREQ(t->dirs[SCRIPT_DIR_INSTALL], "C:\\Program Files\\Pivara");
    EXPECT_STREQ(t->dirs[SCRIPT_DIR_SUB_A], "\\Help");
    EXPECT_EQ(t->dirCount, 4);
    ASSERT_EQ(t->groupCount, 2);
    EXPECT_STREQ(t->groups[0].name, "Pivara");
    EXPECT_EQ(t->groups[0].kind, 'N');
    EXPECT_STREQ(t->groups[1].name, "StartUp");
    EXPECT_EQ(t->groups[1].kind, 'S');
    EXPECT_STREQ(t->readme, "README.TXT");
    EXPECT_STREQ(t->stopMessage, "");
}

struct SectionCase {
    const char *name;
    std::string script;
    const char *section;
    std::string expected;
};

TEST(ScriptReader, FindsSections)
{
    const SectionCase cases[] = {
        {"header in capitals", "[DISKS]\r\na\r\n", "disks", "\r\na\r\n"},
        {"header in mixed case", "[Setup]\r\nx", "setup", "\r\nx"},
        {"only whole names", "[disk]\r\na\r\n[disksx]\r\nb\r\n", "disks", ""},
        {"first of two", "[a]\r\n1\r\n[a]\r\n2\r\n", "a", "\r\n1\r\n"},
        {"ends at the next header", "[a]\r\n1\r\n[b]\r\n2\r\n", "b", "\r\n2\r\n"},
        {"comment line keeps its [", "[a]\r\n1\r\n;[b]\r\n2\r\n", "a", "\r\n1\r\n;[b]\r\n2\r\n"},
        {"indented comment ends it", "[a]\r\n1\r\n ;[b]\r\n2\r\n", "a", "\r\n1\r\n ;"},
        {"[ in a value ends it", "[a]\r\n\"x[y\"\r\n", "a", "\r\n\"x"},
        {"commented header not found", "x\r\n;[a]\r\n1\r\n", "a", ""},
        {"; at the very start is text", ";[a]\r\n1", "a", "\r\n1"},
        {"header without ]", "[a", "a", ""},
        {"missing section", "[a]\r\n1\r\n", "b", ""},
        {"empty script", "", "a", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Section(c.script, c.section), c.expected) << c.name;
}

TEST(ScriptReader, SplitsLines)
{
    EXPECT_EQ(Lines("\r\n  a b\r\n\r\n\tc\r\n"), (std::vector<std::string>{"a b", "c"}));
    EXPECT_EQ(Lines("a\r\n  ; note\r\nb"), (std::vector<std::string>{"a", "b"})) << "indented comment";
    EXPECT_EQ(Lines("a\nb\r\nc"), (std::vector<std::string>{"a\nb", "c"})) << "lone LF runs on";
    EXPECT_EQ(Lines(std::string(271, 'x')), (std::vector<std::string>{std::string(271, 'x')}));
    EXPECT_EQ(Lines(std::string(272, 'x') + "\r\nb"), (std::vector<std::string>{"<too long>", "b"}));
}

TEST(ScriptReader, SplitsFields)
{
    EXPECT_EQ(Fields("\"a\", \"b\"  junk \"\""), (std::vector<std::string>{"a", "b", "", ""}));
    EXPECT_EQ(Fields("\"a\" \"b"), (std::vector<std::string>{"a", "b", "", ""})) << "no closing quote";
    EXPECT_EQ(Fields("no fields"), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(Fields("\"abc\" \"de\"", 3), (std::vector<std::string>{"<too long>", "de", "", ""}));
}

TEST(ScriptReader, SetupKeys)
{
    struct Case { const char *name; std::string lines; const char *package; int silent; };
    const Case cases[] = {
        {"keys are case-sensitive", "\"packagename\" \"x\"\r\n\"SilentMode\" \"1\"", "", 0},
        {"silent 1", "\"SILENTMODE\" \"1\"", "", 1},
        {"silent 256 is not silent", "\"SILENTMODE\" \"256\"", "", 0},
        {"silent empty", "\"SILENTMODE\" \"\"", "", 0},
        {"silent with blanks and sign", "\"SILENTMODE\" \"  +3x\"", "", 3},
        {"later line replaces", "\"PACKAGENAME\" \"a\"\r\n\"PACKAGENAME\" \"b\"", "b", 0},
    };
    for (const auto &c : cases) {
        Read t("[setup]\r\n" + c.lines + "\r\n");
        EXPECT_STREQ(t->packageName, c.package) << c.name;
        EXPECT_EQ(t->silent, c.silent) << c.name;
    }
}

TEST(ScriptReader, FileFlags)
{
    struct Case { const char *flags; int copy, icon; char letter; };
    const Case cases[] = {
        {"RI", 1, 1, '\0'}, {"IAR", 1, 1, 'A'}, {"1R", 0, 0, '\0'}, {"r", 1, 0, '\0'},
        {"ib", 0, 1, 'b'}, {"DR", 1, 0, '\0'}, {"IR", 0, 1, 'R'}, {"R1", 1, 0, '\0'},
        {"xyz", 0, 0, '\0'},
    };
    for (const auto &c : cases) {
        Read t("[Win95apps]\r\n\"1\" \"" + std::string(c.flags) + "\" \"0\"\r\n");
        ASSERT_EQ(t->fileCount, 1) << c.flags;
        EXPECT_EQ(t->files[0].copy, c.copy) << c.flags;
        EXPECT_EQ(t->files[0].icon, c.icon) << c.flags;
        EXPECT_EQ(t->files[0].groupLetter, c.letter) << c.flags;
        EXPECT_STREQ(t->files[0].targetFile, "") << "fewer than ten fields";
        EXPECT_EQ(t->files[0].size, 0);
    }
}

TEST(ScriptReader, FamilySections)
{
    std::string script;
    for (const char *f : {"Win95", "WinNT4", "WinNT"}) {
        script += std::string("[") + f + "apps]\r\n\"1\" \"R\" \"0\" \"\" \"" + f + "\" \"" + f + "\"\r\n";
        script += std::string("[") + f + "directories]\r\n\"1\" \"C:\\\"\r\n\"2\" \"" + f + "\"\r\n";
        for (const char *v : {"stopme", "askme", "showme", "readme", "run1st", "runme", "adminrun"})
            script += std::string("[") + f + v + "]\r\n\"" + f + v + "\"\r\n";
    }
    const struct { int family; const char *prefix; } cases[] = {
        {PLATFORM_WIN95, "Win95"}, {PLATFORM_WINNT4, "WinNT4"}, {PLATFORM_WINNT, "WinNT"}};
    for (const auto &c : cases) {
        Read t(script, c.family);
        std::string p = c.prefix;
        ASSERT_EQ(t->fileCount, 1) << p;
        EXPECT_EQ(t->files[0].targetFile, p);
        EXPECT_EQ(t->dirs[SCRIPT_DIR_INSTALL], "C:\\" + p);
        EXPECT_EQ(t->stopMessage, p + "stopme");
        EXPECT_EQ(t->question, p + "askme");
        EXPECT_EQ(t->notice, p + "showme");
        EXPECT_EQ(t->readme, p + "readme");
        EXPECT_EQ(t->firstCommand, p + "run1st");
        EXPECT_EQ(t->runCommand, p + "runme");
        EXPECT_EQ(t->adminCommand, p + "adminrun");
    }
    Read nt351("[WinNT4apps]\r\n\"1\" \"R\" \"0\" \"\" \"a\" \"a\"\r\n[WinNT4directories]\r\n\"1\" \"C:\\\"\r\n",
               PLATFORM_WINNT);
    EXPECT_EQ(nt351->fileCount, 0) << "no fall-back to another family";
    EXPECT_STREQ(nt351->dirs[SCRIPT_DIR_INSTALL], "");
}

TEST(ScriptReader, ValuesTakeTheLastLine)
{
    Read t("[Win95readme]\r\n\"ONE.TXT\"\r\n\"TWO.TXT\" \"x\"\r\n[Win95runme]\r\n\"SETUP.EXE /q\"\r\n");
    EXPECT_STREQ(t->readme, "TWO.TXT");
    EXPECT_STREQ(t->runCommand, "SETUP.EXE /q");
}

TEST(ScriptReader, DirectoriesAndGroups)
{
    Read t(Crlf({"[Win95directories]", "\"1\" \"D:\\\" \"x\"", "\"2\" \"App\"", "\"a\" \"\\One\"",
                 "\"B\" \"\\Two\"", "[progman]", "\"b\" \"Second\" \"d\" \"-7\"",
                 "\"A\" \"First\" \"\" \"12abc\""}));
    EXPECT_EQ(t->error.kind, SCRIPT_OK);
    EXPECT_STREQ(t->dirs[SCRIPT_DIR_INSTALL], "D:\\App");
    EXPECT_STREQ(t->dirs[SCRIPT_DIR_SUB_A], "\\One");
    EXPECT_STREQ(t->dirs[SCRIPT_DIR_SUB_B], "\\Two");
    EXPECT_STREQ(t->dirsUnused[SCRIPT_DIR_BASE], "x");
    EXPECT_EQ(t->dirCount, 5);
    EXPECT_EQ(t->groupCount, 2);
    EXPECT_STREQ(t->groups[0].name, "First");
    EXPECT_EQ(t->groups[0].kind, '\0');
    EXPECT_EQ(t->groups[0].number, 12);
    EXPECT_STREQ(t->groups[1].name, "Second");
    EXPECT_EQ(t->groups[1].kind, 'D');
    EXPECT_EQ(t->groups[1].number, -7);
}

TEST(ScriptReader, Numbers)
{
    EXPECT_EQ(ScriptNumber(""), 0);
    EXPECT_EQ(ScriptNumber(" \t-42k"), -42);
    EXPECT_EQ(ScriptNumber("x1"), 0);
    EXPECT_EQ(ScriptNumber("4294967297"), 1) << "wraps as a 32-bit number";
}

std::string Repeat(const std::string &line, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += line + "\r\n";
    return s;
}

// Each limit of the tables: the script at the limit is read, one beyond it
// is refused naming the section, and nothing of it is left in the tables.
TEST(ScriptReader, Limits)
{
    const std::string file = "\"1\" \"R\" \"0\" \"\" \"a\" \"a\" \"\" \"\" \"\" \"1\"";
    const std::string dirs = "[Win95directories]\r\n\"1\" \"C:\\\"\r\n\"2\" \"App\"\r\n";
    const std::string disk = "[disks]\r\n\"1\" \"\" \"Disk\"\r\n";
    // A copied file going to DEST with a size field of SIZE.
    auto sized = [](const char *dest, const char *size) {
        return std::string("[Win95apps]\r\n\"1\" \"R\" \"") + dest + "\" \"\" \"a\" \"a\" \"\" \"\" \"\" \"" + size +
               "\"\r\n";
    };
    struct Case {
        const char *name;
        std::string fits, beyond;
        int kind;
        const char *section;
        int number;
    };
    const Case cases[] = {
        {"disks", "[disks]\r\n" + Repeat("\"1\"", 5), "[disks]\r\n" + Repeat("\"1\"", 6),
         SCRIPT_TOO_MANY_DISKS, "disks", 5},
        {"files", "[Win95apps]\r\n" + Repeat(file, 50), "[Win95apps]\r\n" + Repeat(file, 51),
         SCRIPT_TOO_MANY_FILES, "Win95apps", 50},
        {"groups", "[progman]\r\n" + Repeat("\"A\" \"g\"", 5), "[progman]\r\n" + Repeat("\"A\" \"g\"", 6),
         SCRIPT_TOO_MANY_GROUPS, "progman", 5},
        {"group letter", "[progman]\r\n\"E\" \"g\"\r\n", "[progman]\r\n\"F\" \"g\"\r\n",
         SCRIPT_BAD_GROUP_LETTER, "progman", 5},
        {"third subdirectory", dirs + "\"A\" \"\\a\"\r\n\"B\" \"\\b\"\r\n",
         dirs + "\"A\" \"\\a\"\r\n\"C\" \"\\c\"\r\n", SCRIPT_BAD_DIRECTORY_KEY, "Win95directories", 0},
        {"directory lines", dirs + "\"A\" \"\\a\"\r\n\"A\" \"\\b\"\r\n",
         dirs + "\"A\" \"\\a\"\r\n\"A\" \"\\b\"\r\n\"B\" \"\\c\"\r\n", SCRIPT_TOO_MANY_DIRECTORIES,
         "Win95directories", 5},
        {"line length", "[disks]\r\n\"1\" " + std::string(267, 'p') + "\r\n",
         "[disks]\r\n\"1\" " + std::string(268, 'p') + "\r\n", SCRIPT_LINE_TOO_LONG, "disks", 271},
        {"disk path width", "[disks]\r\n\"1\" \"" + std::string(259, 'p') + "\"\r\n",
         "[disks]\r\n\"1\" \"" + std::string(260, 'p') + "\"\r\n", SCRIPT_FIELD_TOO_LONG, "disks", 259},
        {"item name width", "[Win95apps]\r\n\"1\"\"\"\"\"\"\"\"\"\"\"\"" + std::string(254, 'n') + "\"\r\n",
         "[Win95apps]\r\n\"1\"\"\"\"\"\"\"\"\"\"\"\"" + std::string(255, 'n') + "\"\r\n",
         SCRIPT_FIELD_TOO_LONG, "Win95apps", 254},
        {"package name width", "[setup]\r\n\"PACKAGENAME\" \"" + std::string(255, 'n') + "\"\r\n",
         "[setup]\r\n\"PACKAGENAME\"\"" + std::string(256, 'n') + "\"\r\n", SCRIPT_FIELD_TOO_LONG, "setup", 255},
        {"value width", "[Win95readme]\r\n\"" + std::string(255, 'n') + "\"\r\n",
         "[Win95readme]\r\n\"" + std::string(256, 'n') + "\"\r\n", SCRIPT_FIELD_TOO_LONG, "Win95readme", 255},
        {"size", "[Win95apps]\r\n\"1\" \"R\" \"0\" \"\" \"a\" \"a\" \"\" \"\" \"\" \"2097151\"\r\n",
         "[Win95apps]\r\n\"1\" \"R\" \"0\" \"\" \"a\" \"a\" \"\" \"\" \"\" \"2097152\"\r\n", SCRIPT_BAD_SIZE,
         "Win95apps", 2097151},
        {"installation directory", "[Win95directories]\r\n\"1\" \"" + std::string(200, 'b') + "\"\r\n\"2\" \"" +
             std::string(59, 'n') + "\"\r\n",
         "[Win95directories]\r\n\"1\" \"" + std::string(200, 'b') + "\"\r\n\"2\" \"" + std::string(60, 'n') +
             "\"\r\n", SCRIPT_PATH_TOO_LONG, "Win95directories", 259},
        {"destination code", "[Win95apps]\r\n\"1\" \"R\" \"B\"\r\n\"1\" \"I\" \"c\"\r\n",
         "[Win95apps]\r\n\"1\" \"R\" \"c\"\r\n", SCRIPT_BAD_DESTINATION, "Win95apps", 0},
        // The characters just below A reach the installation directory's
        // own slots; each refusal names the rule that was broken.
        {"destination ?", sized("B", "1"), sized("?", "1"), SCRIPT_BAD_DESTINATION, "Win95apps", 0},
        {"destination >", sized("A", "1"), sized(">", "1"), SCRIPT_BAD_DESTINATION, "Win95apps", 0},
        {"destination @", sized("0", "1"), sized("@", "1"), SCRIPT_BAD_DESTINATION, "Win95apps", 0},
        {"negative size", sized("0", "-0"), sized("0", "-5"), SCRIPT_NEGATIVE_SIZE, "Win95apps", 2097151},
        {"size beyond 32 bits", sized("0", "+2097151"), sized("0", "4294967297"), SCRIPT_BAD_SIZE,
         "Win95apps", 2097151},
        {"directory key @", dirs, dirs + "\"@\" \"App\"\r\n", SCRIPT_BAD_DIRECTORY_KEY, "Win95directories", 0},
        {"directory key ?", dirs, dirs + "\"?\" \"C:\\\"\r\n", SCRIPT_BAD_DIRECTORY_KEY, "Win95directories", 0},
        {"script size", "", "", SCRIPT_TOO_LARGE, "", SCRIPT_MAX_BYTES},
    };
    const std::string rest = disk + dirs + "[Win95readme]\r\n\"R\"\r\n";
    for (const auto &c : cases) {
        std::string fitsScript = c.fits + rest, beyondScript = c.beyond + rest;
        if (c.kind == SCRIPT_TOO_LARGE) {
            fitsScript.resize(SCRIPT_MAX_BYTES - 1, ' ');
            beyondScript.resize(SCRIPT_MAX_BYTES, ' ');
        }
        Read fits(fitsScript);
        EXPECT_EQ(fits->error.kind, SCRIPT_OK) << c.name;
        Read beyond(beyondScript);
        EXPECT_EQ(beyond->error.kind, c.kind) << c.name;
        EXPECT_STREQ(beyond->error.section, c.section) << c.name;
        EXPECT_EQ(beyond->error.number, c.number) << c.name;
        EXPECT_EQ(beyond->diskCount + beyond->fileCount + beyond->groupCount + beyond->dirCount, 0) << c.name;
        EXPECT_STREQ(beyond->dirs[SCRIPT_DIR_INSTALL], "") << c.name;
        EXPECT_STREQ(beyond->readme, "") << c.name;
    }
}

TEST(ScriptReader, RefusedScriptKeepsItsSilence)
{
    Read t("[setup]\r\n\"SILENTMODE\" \"1\"\r\n\"CAPTIONNAME\" \"" + std::string(300, 'c') + "\"\r\n" +
           "[disks]\r\n" + Repeat("\"1\"", 6));
    EXPECT_EQ(t->error.kind, SCRIPT_LINE_TOO_LONG);
    EXPECT_STREQ(t->error.section, "setup");
    EXPECT_EQ(t->silent, 1);
}

TEST(ScriptReader, OpensTheScriptForEverySection)
{
    MemoryScript m("[setup]\r\n");
    std::unique_ptr<ScriptTables> t(new ScriptTables());
    ReadSetup(t.get(), &m.src);
    ReadScript(t.get(), &m.src, PLATFORM_WIN95);
    EXPECT_EQ(m.reads, 12);
}

} // namespace

namespace {

TEST(ScriptReader, RemoverKey)
{
    struct Case { const char *name; std::string line; const char *remover, *first; int error, field; };
    const std::string longText(256, 'n');
    const Case cases[] = {
        {"none: no remover", "\"PACKAGENAME\" \"P\"", "", "", SCRIPT_OK, 0},
        {"file and first command", "\"REMOVER\" \"UNINSTAL.EXE\" \"PIVARA.EXE /Uninstall\"", "UNINSTAL.EXE",
         "PIVARA.EXE /Uninstall", SCRIPT_OK, 0},
        {"no first command", "\"REMOVER\" \"UNINSTAL.EXE\"", "UNINSTAL.EXE", "", SCRIPT_OK, 0},
        {"key is case-sensitive", "\"remover\" \"UNINSTAL.EXE\"", "", "", SCRIPT_OK, 0},
        {"a folder is refused", "\"REMOVER\" \"SUB\\UNINSTAL.EXE\"", "", "", SCRIPT_BAD_REMOVER, 0},
        {"a drive is refused", "\"REMOVER\" \"C:UNINSTAL.EXE\"", "", "", SCRIPT_BAD_REMOVER, 0},
        {"file width", "\"REMOVER\" \"" + longText + "\"", "", "", SCRIPT_FIELD_TOO_LONG, 2},
        {"first command width", "\"REMOVER\"\"U\"\"" + longText + "\"", "", "", SCRIPT_FIELD_TOO_LONG, 3},
    };
    for (const auto &c : cases) {
        Read t("[setup]\r\n" + c.line + "\r\n");
        EXPECT_STREQ(t->remover, c.remover) << c.name;
        EXPECT_STREQ(t->removeFirst, c.first) << c.name;
        EXPECT_EQ(t->error.kind, c.error) << c.name;
        if (c.error != SCRIPT_OK) {
            EXPECT_STREQ(t->error.section, "setup") << c.name;
            EXPECT_EQ(t->error.field, c.field) << c.name;
        }
    }
}

} // namespace
