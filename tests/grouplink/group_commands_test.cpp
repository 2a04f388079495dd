// The Program Manager step's texts: command-line forms on each Windows
// family and the DDE commands, up to the longest the script allows.
#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "group_commands.h"

namespace {

// A folder with a blank in it, so the cases show where each family quotes the path and where it
// writes it as it stands.
const char kFolder[] = "C:\\Program Files\\Pivara";

// GroupItemArgument turns the whole text "0", "$" or "%" into the install, system or Windows
// folder and sets the flag to 1; any other text, including an empty one, comes back unchanged with
// the flag 0.
TEST(GroupArgument, SpecialTextsStandForFolders)
{
    // Each case gives the script's argument text, the text expected back and the expected special
    // flag.
    const struct { const char *args, *expected; int special; } cases[] = {
        {"0", "C:\\Apps\\Pivara", 1},
        {"$", "C:\\WINDOWS\\SYSTEM", 1},
        {"%", "C:\\WINDOWS", 1},
        {"", "", 0},
        {"00", "00", 0},          // only the whole text is special
        {"0 /Hide", "0 /Hide", 0},
        {"/Hide", "/Hide", 0},
    };
    for (const auto &c : cases) {
        // Starting at -1 makes a call that never writes the flag fail both possible expectations.
        int special = -1;
        const char *arg = GroupItemArgument(c.args, "C:\\Apps\\Pivara", "C:\\WINDOWS\\SYSTEM",
                                            "C:\\WINDOWS", &special);
        EXPECT_STREQ(arg, c.expected) << "arguments [" << c.args << "]";
        EXPECT_EQ(special, c.special) << "arguments [" << c.args << "]";
    }
}

// As the cases show: the program path is always quoted on Win95 and NT4, and on NT3 only when the
// blank flag is set. A special argument is quoted only on Win95. Other arguments go as written.
// One blank always separates program and argument, even when the argument is empty.
TEST(GroupCommandLine, FormsOnEachWindowsFamily)
{
    // special is the flag GroupItemArgument returns for the argument; blank is the folder flag
    // that decides quoting on NT3.
    struct Case {
        const char *name, *folder, *argument;
        int special, platform, blank;
        const char *expected;
    };
    const Case cases[] = {
        {"win95 folder argument quoted", kFolder, kFolder, 1, GROUP_WIN95, 1,
         "\"C:\\Program Files\\Pivara\\PIVARA.EXE\" \"C:\\Program Files\\Pivara\""},
        {"win95 other argument as written", kFolder, "/Hide", 0, GROUP_WIN95, 1,
         "\"C:\\Program Files\\Pivara\\PIVARA.EXE\" /Hide"},
        {"win95 empty argument ends in a blank", kFolder, "", 0, GROUP_WIN95, 1,
         "\"C:\\Program Files\\Pivara\\PIVARA.EXE\" "},
        {"win95 quotes without blanks too", "C:\\PIVARA", "C:\\PIVARA", 1, GROUP_WIN95, 0,
         "\"C:\\PIVARA\\PIVARA.EXE\" \"C:\\PIVARA\""},
        {"nt4 folder argument unquoted", kFolder, kFolder, 1, GROUP_WINNT4, 1,
         "\"C:\\Program Files\\Pivara\\PIVARA.EXE\" C:\\Program Files\\Pivara"},
        {"nt4 empty argument ends in a blank", "C:\\PIVARA", "", 0, GROUP_WINNT4, 0,
         "\"C:\\PIVARA\\PIVARA.EXE\" "},
        {"nt3 unquoted", "C:\\PIVARA", "C:\\PIVARA", 1, GROUP_WINNT3, 0,
         "C:\\PIVARA\\PIVARA.EXE C:\\PIVARA"},
        {"nt3 other argument unquoted", "C:\\PIVARA", "/Hide", 0, GROUP_WINNT3, 0,
         "C:\\PIVARA\\PIVARA.EXE /Hide"},
        {"nt3 blank flag quotes the program", kFolder, kFolder, 1, GROUP_WINNT3, 1,
         "\"C:\\Program Files\\Pivara\\PIVARA.EXE\" C:\\Program Files\\Pivara"},
        {"nt3 empty argument", "C:\\PIVARA", "", 0, GROUP_WINNT3, 0, "C:\\PIVARA\\PIVARA.EXE "},
    };
    for (const auto &c : cases) {
        char line[GROUP_COMMAND_LINE_LEN];
        // A return of 1 means the whole line fit; the text is checked only after that.
        ASSERT_EQ(GroupCommandLine(line, sizeof line, c.folder, "PIVARA.EXE", c.argument, c.special,
                                   c.platform, c.blank), 1) << c.name;
        EXPECT_STREQ(line, c.expected) << c.name;
    }
}

// Besides the exact bracketed texts: CreateGroup prints its number as unsigned, so -1 becomes
// 4294967295. AddItem joins its fields with ", " and drops empty fields at the end. An empty name
// is kept as a blank when an icon follows it.
TEST(GroupDdeCommands, ExactTexts)
{
    using Build = std::function<int(char *, size_t)>;
    // std::function lets each case bind its own arguments behind one (buffer, size) call, so one
    // loop checks them all.
    const struct { const char *name; Build build; const char *expected; } cases[] = {
        {"delete", [](char *o, size_t n) { return GroupDeleteCommand(o, n, "Pivara"); },
         "[DeleteGroup(Pivara)]"},
        {"create", [](char *o, size_t n) { return GroupCreateCommand(o, n, "Pivara", 0); },
         "[CreateGroup(Pivara,0)]"},
        {"create numbered", [](char *o, size_t n) { return GroupCreateCommand(o, n, "Tools", 3); },
         "[CreateGroup(Tools,3)]"},
        {"create negative as unsigned", [](char *o, size_t n) { return GroupCreateCommand(o, n, "X", -1); },
         "[CreateGroup(X,4294967295)]"},
        {"replace", [](char *o, size_t n) { return GroupReplaceItemCommand(o, n, "Pivara"); },
         "[ReplaceItem(Pivara)]"},
        {"add, blank after each comma",
         [](char *o, size_t n) { return GroupAddItemCommand(o, n, "\"C:\\P\\PIVARA.EXE\" ", "Pivara", "C:\\P\\P.ICO"); },
         "[AddItem(\"C:\\P\\PIVARA.EXE\" , Pivara, C:\\P\\P.ICO)]"},
        {"add, empty icon left out", [](char *o, size_t n) { return GroupAddItemCommand(o, n, "A.EXE ", "A", ""); },
         "[AddItem(A.EXE , A)]"},
        {"add, empty name and icon left out", [](char *o, size_t n) { return GroupAddItemCommand(o, n, "A.EXE", "", ""); },
         "[AddItem(A.EXE)]"},
        {"add, empty name kept before an icon", [](char *o, size_t n) { return GroupAddItemCommand(o, n, "A.EXE", "", "A.ICO"); },
         "[AddItem(A.EXE, , A.ICO)]"},
    };
    for (const auto &c : cases) {
        char out[GROUP_DDE_LEN];
        ASSERT_EQ(c.build(out, sizeof out), 1) << c.name;
        EXPECT_STREQ(out, c.expected) << c.name;
    }
    EXPECT_STREQ(GroupCloseCommand, "[ExitProgman(1)]");
    // The close command's length is pinned at 16 characters plus the terminator, the 17 bytes
    // sent.
    EXPECT_EQ(strlen(GroupCloseCommand) + 1, 17u) << "sent with its terminating zero";
}

// The longest texts the tables allow fit whole; one byte less and nothing
// is written past the buffer, nor a cut command left in it.
TEST(GroupDdeCommands, LongestTextsFitWholeAndNeverOverrun)
{
    // Each input is at its table's largest, a field size less its terminating zero, so the built
    // texts are the longest the script can produce.
    const std::string folder(SCRIPT_PATH_LEN - 1, 'F'), target(SCRIPT_PATH_LEN - 1, 'T');
    const std::string argument(GROUP_ARGUMENT_MAX, 'a');
    const std::string name(SCRIPT_ITEM_LEN - 1, 'N'), icon(SCRIPT_ITEM_LEN - 1, 'I');

    std::vector<char> line(GROUP_COMMAND_LINE_LEN);
    // Win95 with a special argument quotes both the program and the argument, the longest form a
    // line can take.
    ASSERT_EQ(GroupCommandLine(line.data(), line.size(), folder.c_str(), target.c_str(),
                               argument.c_str(), 1, GROUP_WIN95, 1), 1);
    // A length of exactly one less than the buffer shows GROUP_COMMAND_LINE_LEN leaves no spare
    // byte.
    EXPECT_EQ(std::string(line.data()).size(), line.size() - 1) << "the longest line fills the buffer";

    std::vector<char> add(GROUP_DDE_LEN);
    // The longest line then feeds AddItem with the longest name and icon.
    ASSERT_EQ(GroupAddItemCommand(add.data(), add.size(), line.data(), name.c_str(), icon.c_str()), 1);
    EXPECT_EQ(std::string(add.data()).size(), add.size() - 1) << "the longest command fills the buffer";
    // The text is size - 1 long, so substr(size - 4) takes its last three characters: the icon's
    // final 'I' and the closing ")]".
    EXPECT_EQ(std::string(add.data()).substr(add.size() - 4), "I)]");

    std::vector<char> group(GROUP_DDE_LEN);
    // The lowest int is written as -2147483647 - 1 because 2147483648 has no int literal; printed
    // unsigned it takes ten digits.
    EXPECT_EQ(GroupCreateCommand(group.data(), group.size(), name.c_str(), -2147483647 - 1), 1);
    EXPECT_EQ(GroupDeleteCommand(group.data(), group.size(), name.c_str()), 1);
    EXPECT_EQ(GroupReplaceItemCommand(group.data(), group.size(), name.c_str()), 1);

    // Exactly sized heap buffers: the sanitizer sees any write past them.
    std::vector<char> shortLine(GROUP_COMMAND_LINE_LEN - 1, 'x');
    // One byte short of the longest line, the call must return 0.
    EXPECT_EQ(GroupCommandLine(shortLine.data(), shortLine.size(), folder.c_str(), target.c_str(),
                               argument.c_str(), 1, GROUP_WIN95, 1), 0);
    // The buffer was filled with 'x', so an empty string shows a terminator was written at its
    // start rather than part of the line.
    EXPECT_STREQ(shortLine.data(), "") << "no cut line is left";
    std::vector<char> shortAdd(GROUP_DDE_LEN - 1, 'x');
    EXPECT_EQ(GroupAddItemCommand(shortAdd.data(), shortAdd.size(), line.data(), name.c_str(),
                                  icon.c_str()), 0);
    EXPECT_STREQ(shortAdd.data(), "") << "no cut command is left";
    // Four bytes cannot hold "[CreateGroup(Pivara,0)]", so the call must fail and leave the buffer
    // empty.
    std::vector<char> tiny(4, 'x');
    EXPECT_EQ(GroupCreateCommand(tiny.data(), tiny.size(), "Pivara", 0), 0);
    EXPECT_STREQ(tiny.data(), "");
}

} // namespace
