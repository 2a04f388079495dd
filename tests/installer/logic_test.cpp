// The installer's arithmetic and joins: gauge, disk space, command split,
// fixed-size paths.
#include <gtest/gtest.h>

#include <memory>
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

TEST(Paths, DiskPathGetsItsBackslash)
{
    char path[SCRIPT_PATH_LEN];
    const struct { const char *text, *path; } cases[] = {
        {"B:", "B:\\"}, {"B:\\", "B:\\"}, {"", ""}, {"C:\\Disk One", "C:\\Disk One\\"}};
    for (const auto &c : cases) {
        EXPECT_EQ(DiskPathFrom(c.text, path), 1) << c.text;
        EXPECT_STREQ(path, c.path) << c.text;
    }
    EXPECT_EQ(DiskPathFrom(std::string(259, 'd').c_str(), path), 0) << "no room for the backslash";
    EXPECT_EQ(DiskPathFrom((std::string(258, 'd') + "\\").c_str(), path), 1);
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

} // namespace
