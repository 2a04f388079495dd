// Start-up decisions: switches, precedence, merge, hand-over, replace loop.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "shell/switches.h"
#include "pivara/syscmd.h"
#include "resources/resource.h"

namespace {

ShellStateRecord Parse(const char *line, const StoredStartOptions *stored = nullptr)
{
    ShellStateRecord st = {};
    SwitchesParse(line, &st, SwitchDefaultNames);
    SwitchesApplyPrecedence(&st);
    if (stored)
        SwitchesMerge(&st, stored);
    return st;
}

// The flags as one readable string, so a table row shows all of them.
std::string Flags(const ShellStateRecord &st)
{
    std::string s;
    auto add = [&s](int on, const char *name) { if (on) { s += name; s += ' '; } };
    add(st.hidden, "hidden");
    add(st.showRequested, "show");
    add(st.slow, "slow");
    add(st.fastRequested, "fast");
    add(st.disableRequested, "disable");
    add(st.enableRequested, "enable");
    add(st.uninstall, "uninstall");
    add(st.setupRequested, "setup");
    add(st.keepHook, "keephook");
    add(st.reload, "reload");
    add(st.kill, "kill");
    if (st.ButtonMode)
        s += "B" + std::to_string(st.ButtonMode) + " ";
    if (!s.empty())
        s.pop_back();
    return s;
}

struct LineCase {
    const char *line;
    const char *flags;
};

const LineCase kLines[] = {
    {"", ""},
    {"/hide", "hidden"},
    {"-HIDE", "hidden"},
    {"/Hide", "hidden"},
    {"//Hide", ""},            // its token is "/Hide"
    {"/Hide/Slow", ""},        // one token, "Hide/Slow"
    {"x-Slow", "slow"},        // a "-" inside a word starts a token
    {"x/Hide", "hidden"},
    {"/Hide /Show", "show"},
    {"/Slow /Fast", "fast"},
    {"/Disable /Enable", "enable"},
    {"/Enable /Disable", "enable"},
    {"/2B /3B", "B1"},
    {"/3B /2B", "B3"},
    {"/2b", "B1"},
    {"/Kill", "kill"},
    {"/Kill /Reload", "reload kill"},
    {"/Uninstall", "uninstall"},
    {"/Setup", "setup"},
    {"/keephook", "keephook"},
    {"-reload", "reload"},
    {"   /Slow    /Setup   ", "slow setup"},
    {"/Hide /Slow /Disable /Setup", "hidden slow disable setup"},
    {"/Hidden", ""},
    {"/Hid", ""},
    {"/", ""},
    {"-", ""},
    {"- Hide", ""},
    {"/ /Hide", "hidden"},
    {"Hide", ""},
    {"/Slow\t/Hide", ""},       // only a space ends a token
    {"/Hide /Hide", "hidden"},
    {"/Show /Hide", "show"},   // Show wins wherever it stands
};

TEST(Switches, CommandLineTable)
{
    for (const auto &c : kLines) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(c.flags, Flags(Parse(c.line)));
    }
}

TEST(Switches, NullLineSetsNothing)
{
    EXPECT_EQ("", Flags(Parse(nullptr)));
}

TEST(Switches, FlagsOnceSetStaySet)
{
    ShellStateRecord st = {};
    st.slow = 1;
    st.ButtonMode = 3;
    SwitchesParse("/Hide /2B", &st, SwitchDefaultNames);
    EXPECT_EQ("hidden slow B3", Flags(st));
}

// Lines and tokens longer than the 260- and 256-character buffers.
TEST(Switches, LongLinesAreParsedWhole)
{
    std::string line(300, 'x');
    line += " /Slow";
    EXPECT_EQ("slow", Flags(Parse(line.c_str())));

    // A switch that would straddle a 259-character cut still counts whole.
    std::string straddle(255, ' ');
    straddle += "/Hidexyz /Setup";
    EXPECT_EQ("setup", Flags(Parse(straddle.c_str())));
}

TEST(Switches, OverlongTokenNamesNoSwitch)
{
    // 255 characters fit the token buffer; longer tokens never match, even
    // when their first characters spell a switch.
    std::string token = "Hide" + std::string(251, ' ');
    for (auto &ch : token) if (ch == ' ') ch = 'z';
    std::string atLimit = "/" + token;
    EXPECT_EQ("", Flags(Parse(atLimit.c_str())));
    std::string over = "/Hide" + std::string(400, 'q') + " /Fast";
    EXPECT_EQ("fast", Flags(Parse(over.c_str())));
}

TEST(Switches, TokenSplitterIsBounded)
{
    char out[8];
    int overlong = -1;
    const char *text = "abcdefghij rest";
    const char *end = SwitchesNextToken(text, out, sizeof out, &overlong);
    EXPECT_EQ(text + 10, end);
    EXPECT_STREQ("abcdefg", out);
    EXPECT_EQ(1, overlong);

    end = SwitchesNextToken("Hide", out, sizeof out, &overlong);
    EXPECT_EQ('\0', *end);
    EXPECT_STREQ("Hide", out);
    EXPECT_EQ(0, overlong);
}

TEST(Switches, MatchUsesTheGivenNames)
{
    const char *names[SWITCH_COUNT];
    for (int i = 0; i < SWITCH_COUNT; i++) names[i] = SwitchDefaultNames[i];
    names[SWITCH_HIDE] = "Verstecken";
    EXPECT_EQ(SWITCH_HIDE, SwitchesMatch("VERSTECKEN", names));
    EXPECT_EQ(-1, SwitchesMatch("Hide", names));
    EXPECT_EQ(SWITCH_KEEPHOOK, SwitchesMatch("KEEPhook", names));
    EXPECT_EQ(-1, SwitchesMatch("", names));
}

TEST(Switches, NameIdsFollowTheStringTable)
{
    EXPECT_EQ(36u, SwitchNameIds[SWITCH_HIDE]);
    EXPECT_EQ(40u, SwitchNameIds[SWITCH_SHOW]);
    EXPECT_EQ(38u, SwitchNameIds[SWITCH_2B]);
    EXPECT_EQ(56u, SwitchNameIds[SWITCH_3B]);
    EXPECT_EQ(61u, SwitchNameIds[SWITCH_KILL]);
    EXPECT_EQ(37u, SwitchNameIds[SWITCH_SLOW]);
    EXPECT_EQ(39u, SwitchNameIds[SWITCH_FAST]);
    EXPECT_EQ(41u, SwitchNameIds[SWITCH_DISABLE]);
    EXPECT_EQ(42u, SwitchNameIds[SWITCH_ENABLE]);
    EXPECT_EQ(43u, SwitchNameIds[SWITCH_UNINSTALL]);
    EXPECT_EQ(48u, SwitchNameIds[SWITCH_SETUP]);
    EXPECT_EQ(58u, SwitchNameIds[SWITCH_KEEPHOOK]);
    EXPECT_EQ(66u, SwitchNameIds[SWITCH_RELOAD]);
}

struct MergeCase {
    const char *line;
    StoredStartOptions stored;  // 2ButtonMode, HiddenMode, SlowClick, KeepHook, QuietLaunch
    const char *flags;
};

const MergeCase kMerges[] = {
    {"", {0, 1, 0, 0, 0}, "hidden"},
    {"/Show", {0, 1, 0, 0, 0}, "show"},
    {"", {0, 0, 1, 0, 0}, "slow"},
    {"/Fast", {0, 0, 1, 0, 0}, "fast"},
    {"", {3, 0, 0, 0, 0}, "B3"},
    {"/2B", {3, 0, 0, 0, 0}, "B1"},
    {"", {0, 0, 0, 1, 0}, "keephook"},
    {"/KeepHook", {0, 0, 0, 0, 0}, "keephook"},
    {"/Hide /Show", {0, 1, 1, 0, 1}, "show slow"},
    {"", {0, 7, 9, 5, 0}, "hidden slow keephook"},
};

TEST(Switches, MergeWithStoredOptions)
{
    for (const auto &c : kMerges) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(c.flags, Flags(Parse(c.line, &c.stored)));
    }
}

std::vector<unsigned> HandOver(const char *line, StoredStartOptions stored = {})
{
    ShellStateRecord st = Parse(line, &stored);
    unsigned codes[HANDOVER_STEPS_MAX];
    int n = StartupHandOver(&st, codes);
    return std::vector<unsigned>(codes, codes + n);
}

TEST(Switches, HandOverOrder)
{
    using V = std::vector<unsigned>;
    EXPECT_EQ(V{}, HandOver(""));
    EXPECT_EQ((V{IDM_HIDE}), HandOver("/Hide"));
    EXPECT_EQ((V{IDM_SLOW}), HandOver("/Slow"));
    EXPECT_EQ((V{IDM_DISABLE}), HandOver("/Disable"));
    EXPECT_EQ((V{IDM_SETUP}), HandOver("/Setup"));
    EXPECT_EQ((V{IDM_HIDE, IDM_DISABLE, IDM_SLOW, IDM_SETUP}),
              HandOver("/Setup /Slow /Disable /Hide"));
    EXPECT_EQ((V{IDM_SHOW, IDM_ENABLE, IDM_FAST}), HandOver("/Fast /Enable /Show /Hide /Disable /Slow"));
    EXPECT_EQ((V{IDM_HIDE, IDM_SLOW}), HandOver("", {0, 1, 1, 0, 0}));
    EXPECT_EQ((V{IDM_SHOW}), HandOver("/Show", {0, 1, 0, 0, 0}));
    EXPECT_EQ(V{}, HandOver("/2B /3B"));
}

TEST(Switches, RunningCopyIsReplacedOrKilled)
{
    struct { const char *line; StoredStartOptions stored; int replaces; int killOnly; } cases[] = {
        {"", {}, 0, 0},
        {"/Hide /Setup", {}, 0, 0},
        {"/Kill", {}, 1, 1},
        {"/Kill /Reload", {}, 1, 0},
        {"/Reload", {}, 1, 0},
        {"/Uninstall", {}, 1, 0},
        {"/KeepHook", {}, 1, 0},
        {"", {0, 0, 0, 1, 0}, 1, 0},
        {"/Kill", {0, 0, 0, 1, 0}, 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        ShellStateRecord st = Parse(c.line, &c.stored);
        EXPECT_EQ(c.replaces, StartupReplacesRunning(&st));
        EXPECT_EQ(c.killOnly, StartupKillOnly(&st));
    }
}

TEST(Switches, SplashAndButtonQuestion)
{
    ShellStateRecord st = {};
    EXPECT_TRUE(StartupWantsSplash(&st, 0));
    EXPECT_FALSE(StartupWantsSplash(&st, 1));
    st.instanceReplaced = 1;  // replaced because of KeepHook: quiet
    EXPECT_FALSE(StartupWantsSplash(&st, 0));
    st.reload = 1;
    EXPECT_TRUE(StartupWantsSplash(&st, 0));
    EXPECT_FALSE(StartupWantsSplash(&st, 1));

    ShellStateRecord b = {};
    EXPECT_TRUE(StartupAsksButtonQuestion(&b, 2));
    EXPECT_TRUE(StartupAsksButtonQuestion(&b, 0));
    EXPECT_FALSE(StartupAsksButtonQuestion(&b, 3));
    b.ButtonMode = 1;
    EXPECT_FALSE(StartupAsksButtonQuestion(&b, 2));
}

TEST(Switches, ButtonAnswers)
{
    ButtonAnswer yes = StartupButtonAnswer(ANSWER_YES);
    EXPECT_EQ(1, yes.proceed);
    EXPECT_EQ(3u, yes.buttonMode);
    EXPECT_EQ(57u, yes.textId);
    EXPECT_EQ(9u, yes.captionId);
    ButtonAnswer no = StartupButtonAnswer(ANSWER_NO);
    EXPECT_EQ(1, no.proceed);
    EXPECT_EQ(1u, no.buttonMode);
    EXPECT_EQ(20u, no.textId);
    EXPECT_EQ(21u, no.captionId);
    EXPECT_EQ(0, StartupButtonAnswer(2 /* IDCANCEL */).proceed);
    EXPECT_EQ(0, StartupButtonAnswer(0).proceed);
}

// A scripted platform for the replace loop: FindWindow answers from a list.
struct FakePlatform {
    std::vector<void *> answers;  // successive FindWindow results; the last repeats
    size_t next = 0;
    std::vector<void *> closed;
    unsigned slept = 0;
    int finds = 0;

    static void *Find(void *ctx)
    {
        auto *f = static_cast<FakePlatform *>(ctx);
        f->finds++;
        void *w = f->answers[f->next < f->answers.size() ? f->next : f->answers.size() - 1];
        if (f->next < f->answers.size()) f->next++;
        return w;
    }
    static void Close(void *ctx, void *w) { static_cast<FakePlatform *>(ctx)->closed.push_back(w); }
    static void Sleep(void *ctx, unsigned ms) { static_cast<FakePlatform *>(ctx)->slept += ms; }
    ReplaceResult Run(void *target)
    {
        ReplaceOps ops = {this, Find, Close, Sleep};
        return StartupReplaceLoop(target, &ops);
    }
};

void *W(int n) { return reinterpret_cast<void *>(static_cast<uintptr_t>(n)); }

TEST(ReplaceLoop, GoneAfterSomePolls)
{
    FakePlatform f;
    f.answers = {W(1), W(1), W(1), nullptr};
    EXPECT_EQ(REPLACE_GONE, f.Run(W(1)));
    EXPECT_EQ(std::vector<void *>{W(1)}, f.closed);
    EXPECT_EQ(4, f.finds);
    EXPECT_EQ(100u + 4 * 100u + 100u, f.slept);
}

TEST(ReplaceLoop, StuckAfterFiftyPolls)
{
    FakePlatform f;
    f.answers = {W(1)};
    EXPECT_EQ(REPLACE_STUCK, f.Run(W(1)));
    EXPECT_EQ(50, f.finds);
    EXPECT_EQ(1u, f.closed.size());
}

TEST(ReplaceLoop, FollowsAnotherWindowOfTheClass)
{
    FakePlatform f;
    f.answers = {W(2), W(2), nullptr};
    EXPECT_EQ(REPLACE_GONE, f.Run(W(1)));
    EXPECT_EQ((std::vector<void *>{W(1), W(2)}), f.closed);
}

TEST(ReplaceLoop, GivesUpAfterTenWindows)
{
    FakePlatform f;
    for (int i = 2; i < 40; i++) f.answers.push_back(W(i));
    EXPECT_EQ(REPLACE_STUCK, f.Run(W(1)));
    EXPECT_EQ(10u, f.closed.size());
}

}  // namespace
