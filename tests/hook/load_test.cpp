// The loads behind ClickMode 10 to 15 against an in-memory settings key:
// complete reads, the failure defaults, partial reads and texts that do not fit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fake_os.h"
#include "pivara/hook_defs.h"
#include "pivara/registry_layout.h"

namespace {

class Load : public ::testing::Test {
protected:
    HookState s = HookStateInitial;

    void SetUp() override
    {
        g_os.reset();
        // Leftovers of an earlier load, to see what each load replaces.
        std::strcpy(s.Chord2Cmd, "old cmd");
        std::strcpy(s.Cmd2Param, "old params");
        std::strcpy(s.Cmd2Dir, "old dir");
        s.Chord2Mode = ACT_PASTE;
        s.Cmd2Mode = 6;
        std::strcpy(s.Button3Cmd, "old3");
        std::strcpy(s.Cmd3Param, "old3p");
        s.Button3Mode = ACT_CUT;
        s.Cmd3Mode = 0;
        s.Drag2Mode = 1;
        s.Drag4Mode = 1;
    }

    void storeGesture2()
    {
        g_os.putWord("Chord2Mode", ACT_RUN_COMMAND);
        g_os.putText("Chord2Cmd", "notepad.exe");
        g_os.putText("Cmd2Param", "readme.txt");
        g_os.putText("Cmd2Dir", "C:\\docs");
        g_os.putText("Cmd2Name", "&Notes");
        g_os.putWord("Cmd2Mode", 6);
    }
};

TEST_F(Load, NoKeyGivesTheDefaults)
{
    HookState expect = s;
    expect.Chord1Mode = ACT_NONE;
    expect.Chord2Mode = ACT_NONE;
    expect.Chord2Cmd[0] = 0;
    expect.Cmd2Dir[0] = 0;
    expect.Cmd2Mode = PV_SHOW_NORMAL;
    expect.Button3Mode = ACT_DOUBLE_CLICK;
    expect.Button3Cmd[0] = 0;
    expect.Cmd3Mode = PV_SHOW_NORMAL;
    expect.Chord4Mode = ACT_NONE;
    expect.Drag2Mode = 0;
    expect.Drag4Mode = 0;
    for (uint32_t op = CM_LOAD_CHORD1; op <= CM_LOAD_DRAG4; op++)
        EXPECT_EQ(HookClickMode(&s, op), 0) << op;
    EXPECT_EQ(std::memcmp(&s, &expect, sizeof s), 0);
    EXPECT_STREQ(s.Cmd2Param, "old params") << "parameters are not reset";
    EXPECT_EQ(LoadHookSettings(&s, SI_CHORD2), 0);
}

TEST_F(Load, CompleteGesture)
{
    storeGesture2();
    EXPECT_EQ(HookClickMode(&s, CM_LOAD_CHORD2), ACT_RUN_COMMAND);
    EXPECT_EQ(s.Chord2Mode, (uint32_t)ACT_RUN_COMMAND);
    EXPECT_STREQ(s.Chord2Cmd, "notepad.exe");
    EXPECT_STREQ(s.Cmd2Param, "readme.txt");
    EXPECT_STREQ(s.Cmd2Dir, "C:\\docs");
    EXPECT_EQ(s.Cmd2Mode, 6);
    EXPECT_EQ(g_os.openKeys, 0) << "key closed";
}

TEST_F(Load, PartialReads)
{
    struct Row {
        const char *name;
        const char *missing;     // value left out of the stored gesture
        int32_t result;
        uint32_t mode;
        const char *cmd, *params, *dir;
        int32_t show;
    };
    const Row rows[] = {
        {"params and dir are optional", "Cmd2Param,Cmd2Dir", ACT_RUN_COMMAND, ACT_RUN_COMMAND,
         "notepad.exe", "", "", 6},
        {"the name is not read", "Cmd2Name", ACT_RUN_COMMAND, ACT_RUN_COMMAND,
         "notepad.exe", "readme.txt", "C:\\docs", 6},
        {"show mode missing: defaults after the texts were read", "Cmd2Mode", 0, ACT_NONE,
         "", "readme.txt", "", 5},
        {"command missing: fails before the parameters", "Chord2Cmd", 0, ACT_NONE,
         "", "old params", "", 5},
        {"mode missing: fails at once", "Chord2Mode", 0, ACT_NONE, "", "old params", "", 5},
    };
    for (const Row &r : rows) {
        SetUp();
        storeGesture2();
        std::string missing = r.missing;
        for (size_t at = 0; at != std::string::npos;) {
            size_t comma = missing.find(',', at);
            g_os.values.erase(missing.substr(at, comma == std::string::npos ? comma : comma - at));
            at = comma == std::string::npos ? comma : comma + 1;
        }
        SCOPED_TRACE(r.name);
        EXPECT_EQ(HookClickMode(&s, CM_LOAD_CHORD2), r.result);
        EXPECT_EQ(s.Chord2Mode, r.mode);
        EXPECT_STREQ(s.Chord2Cmd, r.cmd);
        EXPECT_STREQ(s.Cmd2Param, r.params);
        EXPECT_STREQ(s.Cmd2Dir, r.dir);
        EXPECT_EQ(s.Cmd2Mode, r.show);
        EXPECT_EQ(g_os.openKeys, 0);
    }
}

TEST_F(Load, StoredNoneLoadsAndReturnsZero)
{
    g_os.putWord("Button3Mode", ACT_NONE);
    g_os.putText("Button3Cmd", "");
    g_os.putWord("Cmd3Mode", 0);
    EXPECT_EQ(HookClickMode(&s, CM_LOAD_BUTTON3), 0);
    EXPECT_EQ(s.Button3Mode, (uint32_t)ACT_NONE) << "not the failure default";
    EXPECT_EQ(s.Cmd3Mode, 0);
}

TEST_F(Load, FailedLoadsTouchOnlyTheirGroup)
{
    g_os.putWord("Chord1Mode", ACT_TASK_LIST); // the key exists
    HookState expect = s;
    expect.Drag4Mode = 0;
    EXPECT_EQ(HookClickMode(&s, CM_LOAD_DRAG4), 0);
    EXPECT_EQ(std::memcmp(&s, &expect, sizeof s), 0);
    expect.Button3Mode = ACT_DOUBLE_CLICK;
    expect.Button3Cmd[0] = 0;
    expect.Cmd3Dir[0] = 0;
    expect.Cmd3Mode = PV_SHOW_NORMAL;
    EXPECT_EQ(HookClickMode(&s, CM_LOAD_BUTTON3), 0);
    EXPECT_EQ(std::memcmp(&s, &expect, sizeof s), 0);
}

TEST_F(Load, DragLocks)
{
    g_os.putWord("Drag2Mode", 1);
    g_os.putWord("Drag4Mode", 0);
    s.Drag2Mode = 0;
    EXPECT_EQ(HookClickMode(&s, CM_LOAD_DRAG2), 1);
    EXPECT_EQ(s.Drag2Mode, 1);
    EXPECT_EQ(HookClickMode(&s, CM_LOAD_DRAG4), 0);
    EXPECT_EQ(s.Drag4Mode, 0);
    for (unsigned group : {0u, 5u, 13u, 15u, 101u})
        EXPECT_EQ(LoadHookSettings(&s, group), 0) << group;
}

// A text fits when it has at most 259 characters; one stored without its
// terminating zero is cut at the bytes stored, never read past its field.
TEST_F(Load, TextsThatDoNotFit)
{
    struct Row { size_t length; bool terminated; bool fits; };
    const Row rows[] = {
        {0, true, true}, {259, true, true}, {260, true, false}, {4000, true, false},
        {5, false, true}, {259, false, true}, {260, false, false},
    };
    for (const Row &r : rows) {
        SetUp();
        storeGesture2();
        std::string text(r.length, 'x');
        g_os.putText("Chord2Cmd", text, r.terminated);
        g_os.putText("Cmd2Dir", text, r.terminated);
        SCOPED_TRACE(std::to_string(r.length) + (r.terminated ? " terminated" : " unterminated"));
        EXPECT_EQ(HookClickMode(&s, CM_LOAD_CHORD2), r.fits ? ACT_RUN_COMMAND : 0);
        EXPECT_STREQ(s.Chord2Cmd, r.fits ? text.c_str() : "");
        EXPECT_STREQ(s.Cmd2Dir, r.fits ? text.c_str() : "");
        EXPECT_STREQ(s.Cmd2Param, r.fits ? "readme.txt" : "old params");
    }
    // A parameter text that does not fit is read as empty; the load goes on.
    SetUp();
    storeGesture2();
    g_os.putText("Cmd2Param", std::string(300, 'p'));
    EXPECT_EQ(HookClickMode(&s, CM_LOAD_CHORD2), ACT_RUN_COMMAND);
    EXPECT_STREQ(s.Cmd2Param, "");
    EXPECT_STREQ(s.Chord2Cmd, "notepad.exe");
}

// Values are read as stored, whatever their type: a number of another type
// loads when it fits in 4 bytes (a shorter one replaces only its own bytes),
// and a text of another type loads when it fits with its terminating zero.
TEST_F(Load, ValuesAreReadWhateverTheirType)
{
    const uint32_t REG_EXPAND_SZ = 2, REG_BINARY = 3, REG_MULTI_SZ = 7;
    struct Row {
        const char *what;
        const char *name;
        uint32_t type;
        std::vector<uint8_t> data;
        int32_t result;
        uint32_t mode;
        const char *cmd;
        int32_t show;
    };
    const Row rows[] = {
        {"mode as 4-byte binary", "Chord2Mode", REG_BINARY, {101, 0, 0, 0}, ACT_COPY, ACT_COPY,
         "notepad.exe", 6},
        {"mode of two bytes", "Chord2Mode", PV_TYPE_DWORD, {0x03, 0x01}, (int32_t)0xAAAA0103u, 0xAAAA0103u,
         "notepad.exe", 6},
        {"mode longer than 4 bytes is missing", "Chord2Mode", REG_BINARY, {10, 0, 0, 0, 0}, 0,
         ACT_NONE, "", 5},
        {"command as an expandable text", "Chord2Cmd", REG_EXPAND_SZ,
         {'%', 'w', '%', '\\', 'a', 0}, ACT_RUN_COMMAND, ACT_RUN_COMMAND, "%w%\\a", 6},
        {"command as a multi-text", "Chord2Cmd", REG_MULTI_SZ, {'a', 0, 'b', 0, 0},
         ACT_RUN_COMMAND, ACT_RUN_COMMAND, "a", 6},
        {"command as 4 bytes of a number", "Chord2Cmd", PV_TYPE_DWORD, {'D', 'C', 'B', 'A'},
         ACT_RUN_COMMAND, ACT_RUN_COMMAND, "DCBA", 6},
        {"show mode as binary", "Cmd2Mode", REG_BINARY, {0, 0, 0, 0}, ACT_RUN_COMMAND,
         ACT_RUN_COMMAND, "notepad.exe", 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        SetUp();
        s.Chord2Mode = 0xAAAA0000u; // the bytes a short number leaves alone
        storeGesture2();
        g_os.putRaw(r.name, r.type, r.data);
        EXPECT_EQ(HookClickMode(&s, CM_LOAD_CHORD2), r.result);
        EXPECT_EQ(s.Chord2Mode, r.mode);
        EXPECT_STREQ(s.Chord2Cmd, r.cmd);
        EXPECT_EQ(s.Cmd2Mode, r.show);
    }
    // A drag mode stored as binary switches the lock on.
    SetUp();
    s.Drag2Mode = 0;
    g_os.putRaw("Drag2Mode", REG_BINARY, {1, 0, 0, 0});
    EXPECT_EQ(HookClickMode(&s, CM_LOAD_DRAG2), 1);
    EXPECT_EQ(s.Drag2Mode, 1);
}

} // namespace
