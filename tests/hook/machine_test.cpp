// The mouse state machine, driven by tables of message sequences: for each
// message the expected pass or swallow and the effects it starts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fake_os.h"
#include "pivara/hook_defs.h"

namespace {

struct Modes {
    uint32_t chord1 = 0, chord2 = 0, button3 = 0, chord4 = 0;
    int32_t drag2 = 0, drag4 = 0;
    bool swapped = false, threadsFail = false;
};

// in: a message ("L+", "R-", "M+", "move", "dbl", "NCL+", ... with "/pd",
// "/pu", "/su", "/sd" for a tag) or an action of the test: "esc+"/"esc-"
// (Escape pressed/let go), "esc tap" (Escape pressed and let go since the last
// read of it), "L up" (the primary's key reads up, no message yet), "run" (the
// oldest started worker runs on its thread), "act" (the oldest started action
// runs on its thread, after the hook call).
// expect: 'P' pass, 'S' swallow, '-' for the test's own actions.
struct Step {
    const char *in;
    char expect;
    const char *effects;
};

struct Case {
    const char *name;
    Modes setup;
    std::vector<Step> steps;
};

class Machine : public ::testing::Test {
protected:
    HookState state = HookStateInitial;
    HookProcess proc{};

    void SetUp() override
    {
        g_os.reset();
        g_os.actionsHeld = true;
        state = HookStateInitial;
        proc = HookProcess{};
        proc.State = &state;
    }

    void apply(const Modes &s)
    {
        state.Chord1Mode = s.chord1;
        state.Chord2Mode = s.chord2;
        state.Button3Mode = s.button3;
        state.Chord4Mode = s.chord4;
        state.Drag2Mode = s.drag2;
        state.Drag4Mode = s.drag4;
        g_os.swapped = s.swapped;
        g_os.threadsFail = s.threadsFail;
    }

    // One message as the hook sees it; button messages also set the physical
    // key state the way the input system does before the hook runs.
    int send(const std::string &in, int code = HOOK_HC_ACTION)
    {
        std::string m = in;
        uintptr_t tag = 0;
        size_t slash = m.find('/');
        if (slash != std::string::npos) {
            std::string t = m.substr(slash + 1);
            tag = t == "pd" ? TAG_PRIMARY_DOWN : t == "pu" ? TAG_PRIMARY_UP
                : t == "su" ? TAG_SECONDARY_UP : TAG_SECONDARY_DOWN;
            m = m.substr(0, slash);
        }
        bool nc = m.compare(0, 2, "NC") == 0;
        if (nc)
            m = m.substr(2);
        unsigned msg = HOOK_WM_MOUSEMOVE;
        int key = 0;
        int primaryKey = g_os.swapped ? HOOK_VK_RBUTTON : HOOK_VK_LBUTTON;
        int secondaryKey = g_os.swapped ? HOOK_VK_LBUTTON : HOOK_VK_RBUTTON;
        bool down = m.size() == 2 && m[1] == '+';
        if (m[0] == 'L' && m.size() == 2) { msg = down ? HOOK_WM_LBUTTONDOWN : HOOK_WM_LBUTTONUP; key = primaryKey; }
        else if (m[0] == 'R' && m.size() == 2) { msg = down ? HOOK_WM_RBUTTONDOWN : HOOK_WM_RBUTTONUP; key = secondaryKey; }
        else if (m[0] == 'M' && m.size() == 2) { msg = down ? HOOK_WM_MBUTTONDOWN : HOOK_WM_MBUTTONUP; key = 4; }
        else if (m == "dbl") msg = HOOK_WM_LBUTTONDBLCLK;
        else EXPECT_EQ(m, "move") << "unknown step";
        if (nc && msg != HOOK_WM_MOUSEMOVE)
            msg -= 0x0200 - 0x00A0;
        if (key)
            g_os.keys[key] = down ? 0x8000 : 0;
        return HookDecide(&proc, code, msg, tag);
    }

    void run(const Case &c)
    {
        SCOPED_TRACE(c.name);
        apply(c.setup);
        int i = 0;
        for (const Step &st : c.steps) {
            SCOPED_TRACE("step " + std::to_string(i++) + " " + st.in);
            std::string in = st.in;
            if (in == "esc+" || in == "esc-") {
                g_os.keys[HOOK_VK_ESCAPE] = in == "esc+" ? 0x8000 : 0;
            } else if (in == "esc tap") {
                g_os.pressedSince[HOOK_VK_ESCAPE] = true;
            } else if (in == "L up") {
                g_os.keys[g_os.swapped ? HOOK_VK_RBUTTON : HOOK_VK_LBUTTON] = 0;
            } else if (in == "run") {
                ASSERT_FALSE(g_os.startedWorkers.empty());
                int w = g_os.startedWorkers.front();
                g_os.startedWorkers.erase(g_os.startedWorkers.begin());
                EXPECT_NE(proc.WorkerSlot[w], 0u) << "slot busy while the worker runs";
                RunClickWorker(&proc, w, 1);
                EXPECT_EQ(proc.WorkerSlot[w], 0u) << "slot freed at the end";
            } else if (in == "act") {
                ASSERT_FALSE(g_os.startedActions.empty());
                auto a = g_os.startedActions.front();
                g_os.startedActions.erase(g_os.startedActions.begin());
                HookRunAction(a.first, a.second);
            } else {
                int r = send(in);
                EXPECT_EQ(r == HOOK_SWALLOW ? 'S' : 'P', st.expect);
            }
            EXPECT_EQ(g_os.take(), st.effects);
        }
    }
};

const char *CTRL_C = "k11+ k43+ k43- k11-";

TEST_F(Machine, WorkedSequences)
{
    Modes middle;
    middle.button3 = ACT_DOUBLE_CLICK;
    Modes chord1;
    chord1.chord1 = ACT_DOUBLE_CLICK;
    Modes copy;
    copy.chord2 = ACT_COPY;
    Modes drag;
    drag.drag2 = 1;
    const Case cases[] = {
        {"middle click becomes a primary double click", middle,
         {{"M+", 'S', ""}, {"M-", 'S', "LD/pd worker0"},
          {"run", '-', "LU/pu LD/pd LU/pu"},
          {"L+/pd", 'P', ""}, {"L-/pu", 'P', ""}, {"L+/pd", 'P', ""}, {"L-/pu", 'P', ""}}},
        // The added presses arrive single here (no pairing): the first is
        // swallowed, the second passes.
        {"Left then Right completes the started click and adds one", chord1,
         {{"L+", 'P', ""}, {"R+", 'S', "RU/su LU/pu worker2"},
          {"run", '-', "LD/pd LU/pu LD/pd LU/pu"},
          {"R-/su", 'S', ""}, {"L-/pu", 'P', ""}, {"L+/pd", 'S', ""}, {"L-/pu", 'S', ""},
          {"L+/pd", 'P', ""}, {"L-/pu", 'P', ""},
          {"L-", 'S', ""}, {"R-", 'S', ""}, {"L+", 'P', ""}, {"L-", 'P', ""}}},
        {"Middle then Left copies", copy,
         {{"M+", 'P', ""}, {"L+", 'S', "endmenus action2:101"}, {"act", '-', CTRL_C},
          {"L-", 'S', ""}, {"M-", 'P', ""}, {"L+", 'P', ""}, {"L-", 'P', ""}}},
        {"primary drag lock", drag,
         {{"L+", 'P', ""}, {"M+", 'S', ""}, {"M-", 'S', ""}, {"L-", 'S', ""},
          {"move", 'S', "k01+"}, {"move", 'P', ""}, {"move", 'P', ""},
          {"L+", 'S', "LU/pu"}, {"L-/pu", 'P', ""}, {"L-", 'P', ""}}},
    };
    for (const Case &c : cases) {
        SetUp();
        run(c);
    }
}

TEST_F(Machine, DragLocks)
{
    Modes d2;
    d2.drag2 = 1;
    Modes d4;
    d4.drag4 = 1;
    Modes both;
    both.drag2 = both.drag4 = 1;
    Modes swapped = d2;
    swapped.swapped = true;
    const Case cases[] = {
        {"secondary lock ended by a secondary press", d4,
         {{"R+", 'P', ""}, {"M+", 'S', ""}, {"M-", 'S', ""}, {"R-", 'S', ""},
          {"move", 'S', "k02+"}, {"move", 'P', ""}, {"R+", 'S', "RU/su"}, {"R-/su", 'P', ""}}},
        {"primary lock ended by the other button", d2,
         {{"L+", 'P', ""}, {"M+", 'S', ""}, {"L-", 'S', ""}, {"move", 'S', "k01+"},
          {"R+", 'S', "LU/pu"}, {"R-", 'P', ""}}},
        {"secondary lock ended by a primary press", d4,
         {{"R+", 'P', ""}, {"M+", 'S', ""}, {"L+", 'S', "RU/su"}}},
        {"lock ended by the middle button while held", d2,
         {{"L+", 'P', ""}, {"M+", 'S', ""}, {"M-", 'S', ""}, {"M+", 'S', "LU/pu"}, {"M-", 'P', ""}}},
        {"middle press with the key up re-presses it instead of ending", d2,
         {{"L+", 'P', ""}, {"M+", 'S', ""}, {"M-", 'S', ""}, {"L-", 'S', ""},
          {"M+", 'S', "k01+"}, {"M-", 'S', ""}, {"M+", 'S', "LU/pu"}}},
        {"own tagged press passes under the lock", d2,
         {{"L+", 'P', ""}, {"M+", 'S', ""}, {"L+/pd", 'P', ""}, {"L-/pu", 'S', ""}}},
        {"both held, both modes: the primary locks", both,
         {{"L+", 'P', ""}, {"R+", 'P', ""}, {"M+", 'S', ""}, {"R-", 'S', ""}, {"L-", 'S', ""},
          {"move", 'S', "k01+"}}},
        {"swapped: the primary's key is the right button", swapped,
         {{"L+", 'P', ""}, {"M+", 'S', ""}, {"L-", 'S', ""}, {"move", 'S', "k02+"},
          {"L+", 'S', "RU/pu"}}},
        {"Escape drops a held lock on the next message", d2,
         {{"L+", 'P', ""}, {"M+", 'S', ""}, {"M-", 'S', ""}, {"esc+", '-', ""},
          {"move", 'S', "k01-"}, {"esc-", '-', ""}, {"move", 'P', ""}, {"L-", 'P', ""}}},
        {"Escape after the release drops the re-pressed key", d4,
         {{"R+", 'P', ""}, {"M+", 'S', ""}, {"R-", 'S', ""}, {"move", 'S', "k02+"},
          {"esc+", '-', ""}, {"L+", 'S', "k02-"}, {"esc-", '-', ""}, {"L-", 'P', ""}}},
        {"Escape without a lock does nothing", d2,
         {{"esc+", '-', ""}, {"move", 'P', ""}, {"L+", 'P', ""}, {"L-", 'P', ""}, {"M+", 'P', ""}}},
        {"an Escape hit before the lock started does not end it", d2,
         {{"esc tap", '-', ""}, {"move", 'P', ""}, {"L+", 'P', ""}, {"M+", 'S', ""}, {"M-", 'S', ""},
          {"L-", 'S', ""}, {"move", 'S', "k01+"}, {"move", 'P', ""}}},
        {"an Escape hit during the lock ends it on the next message", d2,
         {{"L+", 'P', ""}, {"M+", 'S', ""}, {"esc tap", '-', ""}, {"move", 'S', "k01-"},
          {"move", 'P', ""}}},
        {"the other button's press ends the lock whatever its tag", d2,
         {{"L+", 'P', ""}, {"M+", 'S', ""}, {"R+/sd", 'S', "LU/pu"}}},
        {"lock start with the key already reading up presses it", d2,
         {{"L+", 'P', ""}, {"L up", '-', ""}, {"M+", 'S', "k01+"}, {"move", 'P', ""}}},
    };
    for (const Case &c : cases) {
        SetUp();
        run(c);
    }
}

TEST_F(Machine, ChordsAndActions)
{
    Modes s;
    std::vector<Case> cases;
    s = Modes(); s.chord1 = ACT_RUN_COMMAND;
    cases.push_back({"Left then Right runs its command", s,
        {{"L+", 'P', ""}, {"R+", 'S', "LU/pu RU/su endmenus action1:10"},
         {"act", '-', "shell(cmd1|p1|NULL|5)"},
         {"L-/pu", 'P', ""}, {"R-/su", 'S', ""}, {"L-", 'S', ""}, {"R-", 'S', ""}}});
    s = Modes(); s.chord1 = ACT_TASK_LIST;
    cases.push_back({"Left then Right opens the task list", s,
        {{"L+", 'P', ""}, {"R+", 'S', "LU/pu endmenus action1:110"},
         {"act", '-', "k11+ k1B+ k1B- k11-"},
         {"L-/pu", 'P', ""}, {"L-", 'S', ""}, {"R-", 'S', ""}, {"R+", 'P', ""}}});
    s = Modes(); s.chord1 = ACT_COPY;
    cases.push_back({"Left then Right does not offer copy", s,
        {{"L+", 'P', ""}, {"R+", 'P', ""}, {"R-", 'P', ""}, {"L-", 'P', ""}}});
    s = Modes(); s.chord1 = ACT_DOUBLE_CLICK;
    cases.push_back({"secondary first, then primary: no chord", s,
        {{"R+", 'P', ""}, {"L+", 'P', ""}, {"L-", 'P', ""}, {"R-", 'P', ""}}});
    cases.push_back({"a double-click message is not a press", s,
        {{"dbl", 'P', ""}, {"R+", 'P', ""}}});
    s.swapped = true;
    Modes swappedMiddle;
    swappedMiddle.button3 = ACT_DOUBLE_CLICK;
    swappedMiddle.swapped = true;
    cases.push_back({"swapped buttons: the middle click uses the right button's flags", swappedMiddle,
        {{"M+", 'S', ""}, {"M-", 'S', "RD/pd worker1"}, {"run", '-', "RU/pu RD/pd RU/pu"},
         {"L+/pd", 'P', ""}, {"L-/pu", 'P', ""}}});
    cases.push_back({"swapped buttons: the swapped chord worker", s,
        {{"L+", 'P', ""}, {"R+", 'S', "LU/su RU/pu worker3"},
         {"run", '-', "RD/pd RU/pu RD/pd RU/pu"},
         {"R-/su", 'S', ""}, {"L-/pu", 'P', ""}}});
    s = Modes(); s.chord4 = ACT_PASTE;
    cases.push_back({"Middle then Right pastes", s,
        {{"M+", 'P', ""}, {"R+", 'S', "endmenus action4:102"}, {"R-", 'S', ""},
         {"act", '-', "k11+ k56+ k56- k11-"}, {"M-", 'P', ""}}});
    s = Modes(); s.chord4 = ACT_DOUBLE_CLICK;
    cases.push_back({"Middle then Right double-clicks the primary", s,
        {{"M+", 'P', ""}, {"R+", 'S', "RU/su LD/pd worker0"}, {"R-/su", 'S', ""},
         {"run", '-', "LU/pu LD/pd LU/pu"}, {"R-", 'S', ""}, {"M-", 'P', ""}}});
    s = Modes(); s.chord2 = ACT_DOUBLE_CLICK;
    // The press passes and the worker completes its click: the added presses
    // arrive single here (no pairing), the first is swallowed.
    cases.push_back({"Middle then Left double-clicks", s,
        {{"M+", 'P', ""}, {"NCL+", 'P', "LU/pu worker4"},
         {"run", '-', "LD/pd LU/pu LD/pd LU/pu"},
         {"L-/pu", 'P', ""}, {"L+/pd", 'S', ""}, {"L-/pu", 'S', ""}, {"L+/pd", 'P', ""},
         {"L-/pu", 'P', ""}, {"NCL-", 'S', ""}, {"M-", 'P', ""}}});
    s = Modes(); s.chord2 = ACT_CUT; s.chord4 = ACT_UNDO; s.button3 = ACT_COPY;
    cases.push_back({"cut, undo and the middle button's copy", s,
        {{"M+", 'S', ""}, {"L+", 'S', "endmenus action2:103"}, {"act", '-', "k11+ k58+ k58- k11-"},
         {"L-", 'S', ""}, {"M-", 'S', ""},
         {"M+", 'S', ""}, {"R+", 'S', "endmenus action4:100"}, {"R-", 'S', ""}, {"M-", 'S', ""},
         {"act", '-', "k11+ k5A+ k5A- k11-"},
         {"NCM+", 'S', ""}, {"NCM-", 'S', "endmenus action3:101"}, {"act", '-', CTRL_C}}});
    s = Modes(); s.button3 = ACT_RUN_COMMAND;
    cases.push_back({"middle button with an empty command asks for the popup", s,
        {{"M+", 'S', ""}, {"M-", 'S', "endmenus action3:10"}, {"act", '-', "popup"}}});
    s = Modes(); s.button3 = ACT_COPY; s.chord1 = ACT_RUN_COMMAND; s.threadsFail = true;
    cases.push_back({"no thread for an action: it runs in the hook call", s,
        {{"M+", 'S', ""}, {"M-", 'S', "endmenus k11+ k43+ k43- k11-"},
         {"L+", 'P', ""}, {"R+", 'S', "LU/pu RU/su endmenus shell(cmd1|p1|NULL|5)"}}});
    s = Modes(); s.button3 = 5; s.chord2 = 7; s.chord4 = 104;
    cases.push_back({"values outside the action set", s,
        {{"M+", 'S', ""}, {"M-", 'S', ""}, {"M+", 'S', ""}, {"L+", 'P', ""}, {"L-", 'P', ""},
         {"R+", 'P', ""}, {"R-", 'P', ""}, {"M-", 'S', ""}}});
    s = Modes(); s.button3 = ACT_NONE;
    cases.push_back({"nothing assigned: everything passes and Escape is not read", s,
        {{"esc+", '-', ""}, {"M+", 'P', ""}, {"L+", 'P', ""}, {"R+", 'P', ""}, {"M-", 'P', ""},
         {"R-", 'P', ""}, {"L-", 'P', ""}}});
    for (const Case &c : cases) {
        SetUp();
        // Commands run as stored: gesture 1's, and an empty one for the middle button.
        g_os.putWord("Chord1Mode", ACT_RUN_COMMAND);
        g_os.putText("Chord1Cmd", "cmd1");
        g_os.putText("Cmd1Param", "p1");
        g_os.putWord("Cmd1Mode", 5);
        g_os.putWord("Button3Mode", ACT_RUN_COMMAND);
        g_os.putText("Button3Cmd", "");
        g_os.putWord("Cmd3Mode", 5);
        run(c);
    }
}

TEST_F(Machine, BusyWorkers)
{
    Modes s;
    s.button3 = ACT_DOUBLE_CLICK; s.chord2 = ACT_DOUBLE_CLICK; s.chord4 = ACT_DOUBLE_CLICK;
    s.chord1 = ACT_DOUBLE_CLICK;
    run({"double-click gestures while this process's workers run", s,
        {{"M+", 'S', ""}, {"M-", 'S', "LD/pd worker0"},
         {"M+", 'S', ""}, {"M-", 'S', ""},                    // middle click: no effect
         {"M+", 'S', ""}, {"L+", 'P', ""}, {"L-", 'P', ""},  // Middle then Left: ordinary press
         {"R+", 'P', ""}, {"R-", 'P', ""}, {"M-", 'S', ""},  // Middle then Right: ordinary press
         {"run", '-', "LU/pu LD/pd LU/pu"},
         {"M+", 'S', ""}, {"M-", 'S', "LD/pd worker0"}}});
}

TEST_F(Machine, BusyChordWorkerPassesTheSecondaryPress)
{
    Modes s;
    s.chord1 = ACT_DOUBLE_CLICK;
    apply(s);
    proc.WorkerSlot[SwappedChordDoubleClickWorker] = HOOK_SLOT_BUSY;
    EXPECT_EQ(send("L+"), HOOK_PASS);
    EXPECT_EQ(send("R+"), HOOK_PASS);
    EXPECT_EQ(g_os.take(), "");
}

TEST_F(Machine, WorkerRunsInlineWhenNoThreadStarts)
{
    Modes s;
    s.button3 = ACT_DOUBLE_CLICK;
    s.threadsFail = true;
    state.SlowFlag = 1;
    g_os.doubleClickTime = 200;
    run({"inline", s, {{"M+", 'S', ""}, {"M-", 'S', "LD/pd LU/pu LD/pd LU/pu"}}});
    EXPECT_EQ(g_os.sleeps, (std::vector<unsigned>{50, 50, 50}));
    for (uintptr_t slot : proc.WorkerSlot)
        EXPECT_EQ(slot, 0u);
}

// A worker may end before its creator gets on: its slot must not stay busy.
TEST_F(Machine, WorkerThatEndsAtOnceFreesItsSlot)
{
    Modes s;
    s.button3 = ACT_DOUBLE_CLICK;
    g_os.threadsRunAtOnce = true;
    run({"at once", s, {{"M+", 'S', ""}, {"M-", 'S', "LD/pd worker0 LU/pu LD/pd LU/pu"},
                        {"M+", 'S', ""}, {"M-", 'S', "LD/pd worker0 LU/pu LD/pd LU/pu"}}});
    for (uintptr_t slot : proc.WorkerSlot)
        EXPECT_EQ(slot, 0u);
}

// Each gesture starts the command its user stored for it: an empty folder
// goes as NULL, empty parameters as an empty text, the show mode unchanged; an
// empty command asks for the popup window instead.  What the shared record
// holds is never run, and a gesture whose stored values are incomplete, or
// that is stored with another action, runs nothing.
TEST_F(Machine, GestureCommands)
{
    struct Row {
        const char *name;
        int gesture;
        const char *cmd, *params, *dir;
        int32_t show;
        const char *missing;     // a stored value left out, or ""
        uint32_t mode;           // the stored action
        const char *effect;
    };
    const Row rows[] = {
        {"chord 1 with everything", 1, "one.exe", "-a", "C:\\one", 5, "", ACT_RUN_COMMAND,
         "shell(one.exe|-a|C:\\one|5)"},
        {"empty folder and parameters", 2, "two.exe", "", "", 0, "", ACT_RUN_COMMAND,
         "shell(two.exe||NULL|0)"},
        {"middle button, minimised", 3, "three.exe", "x y", "", 6, "", ACT_RUN_COMMAND,
         "shell(three.exe|x y|NULL|6)"},
        {"chord 4 with a folder", 4, "four.exe", "", "D:\\", 5, "", ACT_RUN_COMMAND,
         "shell(four.exe||D:\\|5)"},
        {"empty command: popup", 2, "", "-a", "C:\\", 5, "", ACT_RUN_COMMAND, "popup"},
        {"empty command, minimised: popup", 4, "", "", "", 6, "", ACT_RUN_COMMAND, "popup"},
        {"parameters and folder not stored", 3, "three.exe", "x", "C:\\", 5, "param,dir",
         ACT_RUN_COMMAND, "shell(three.exe||NULL|5)"},
        {"command not stored", 3, "three.exe", "", "", 5, "cmd", ACT_RUN_COMMAND, ""},
        {"show mode not stored", 1, "one.exe", "", "", 5, "show", ACT_RUN_COMMAND, ""},
        {"action not stored", 4, "four.exe", "", "", 5, "mode", ACT_RUN_COMMAND, ""},
        {"nothing stored at all", 2, "two.exe", "", "", 5, "key", ACT_RUN_COMMAND, ""},
        {"stored as copy", 3, "three.exe", "", "", 5, "", ACT_COPY, ""},
        {"stored as a double click", 1, "one.exe", "", "", 5, "", ACT_DOUBLE_CLICK, ""},
        {"command too long for its buffer", 2, "", "", "", 5, "", ACT_RUN_COMMAND, ""},
    };
    char *sharedTexts[] = {
        state.Chord1Cmd, state.Cmd1Param, state.Cmd1Dir, state.Chord2Cmd, state.Cmd2Param,
        state.Cmd2Dir, state.Button3Cmd, state.Cmd3Param, state.Cmd3Dir, state.Chord4Cmd,
        state.Cmd4Param, state.Cmd4Dir,
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        // Another process's command in every shared field.
        for (char *t : sharedTexts)
            std::strcpy(t, "planted.exe");
        // Every other gesture has a command of its own, so a wrong value shows.
        for (int g = 1; g <= 4; g++) {
            const PvGestureValueNames &v = PV_GESTURE_VALUES[g];
            std::string missing = g == r.gesture ? r.missing : "";
            if (missing.find("mode") == std::string::npos)
                g_os.putWord(v.mode, g == r.gesture ? r.mode : ACT_RUN_COMMAND);
            if (missing.find("cmd") == std::string::npos)
                g_os.putText(v.command, g == r.gesture ? r.cmd : "other" + std::to_string(g));
            if (missing.find("param") == std::string::npos)
                g_os.putText(v.params, g == r.gesture ? r.params : "otherp");
            if (missing.find("dir") == std::string::npos)
                g_os.putText(v.dir, g == r.gesture ? r.dir : "otherd");
            if (missing.find("show") == std::string::npos)
                g_os.putWord(v.show, g == r.gesture ? r.show : 3);
        }
        if (std::string(r.name).find("too long") != std::string::npos)
            g_os.putText(PV_GESTURE_VALUES[r.gesture].command, std::string(PV_PATH_LEN, 'x'));
        if (std::string(r.missing) == "key") {
            g_os.values.clear();
            g_os.keyPresent = false;
        }
        RunGestureCommand(r.gesture);
        EXPECT_EQ(g_os.take(), r.effect);
        EXPECT_EQ(g_os.openKeys, 0) << "key closed";
    }
}

// Disabled or not HC_ACTION: everything passes and no state changes.
TEST_F(Machine, DisabledAndNoRemoveChangeNothing)
{
    state.Chord1Mode = ACT_DOUBLE_CLICK;
    state.Button3Mode = ACT_DOUBLE_CLICK;
    state.Drag2Mode = 1;
    state.PrimaryState = BTN_HELD;
    state.DragLockSecondary = LOCK_RELEASED;
    g_os.keys[HOOK_VK_ESCAPE] = 0x8000;
    const HookState before = state;
    const char *msgs[] = {"M+", "M-", "L+", "R+", "L-", "R-", "move"};
    for (int code : {(int)HOOK_HC_NOREMOVE, -1, (int)HOOK_HC_ACTION}) {
        state.DisabledFlag = code == HOOK_HC_ACTION;
        HookState expect = before;
        expect.DisabledFlag = state.DisabledFlag;
        for (const char *m : msgs)
            EXPECT_EQ(send(m, code), HOOK_PASS) << m << " code " << code;
        EXPECT_EQ(std::memcmp(&state, &expect, sizeof state), 0) << "code " << code;
    }
    EXPECT_EQ(g_os.take(), "");
}

// The release table: state and tag in, state and decision out.
TEST_F(Machine, ReleaseTable)
{
    struct Row { uint32_t from; bool tagged; uint32_t to; int result; };
    const Row rows[] = {
        {BTN_IDLE, false, BTN_IDLE, HOOK_PASS},       {BTN_IDLE, true, BTN_IDLE, HOOK_PASS},
        {BTN_HELD, false, BTN_IDLE, HOOK_PASS},       {BTN_HELD, true, BTN_HELD, HOOK_PASS},
        {BTN_SWALLOW_ONE, false, BTN_IDLE, HOOK_SWALLOW},
        {BTN_SWALLOW_ONE, true, BTN_SWALLOW_ONE, HOOK_PASS},
        // The user's release before the hook's own: that is the last.
        {BTN_SWALLOW_TWO, false, BTN_SWALLOW_ANY, HOOK_SWALLOW},
        {BTN_SWALLOW_TWO, true, BTN_SWALLOW_ONE, HOOK_SWALLOW},
        {BTN_SWALLOW_ANY, false, BTN_IDLE, HOOK_SWALLOW}, {BTN_SWALLOW_ANY, true, BTN_IDLE, HOOK_SWALLOW},
        {5, false, 4, HOOK_SWALLOW}, {9, true, 8, HOOK_SWALLOW},
        {ACT_RUN_COMMAND, false, BTN_IDLE, HOOK_SWALLOW}, {ACT_COPY, true, BTN_IDLE, HOOK_SWALLOW},
        {0xFFFFFFFFu, false, BTN_IDLE, HOOK_SWALLOW},
    };
    for (bool secondary : {false, true}) {
        for (const Row &r : rows) {
            SetUp();
            state.Chord4Mode = ACT_COPY; // chords active
            uint32_t &st = secondary ? state.SecondaryState : state.PrimaryState;
            st = r.from;
            std::string m = secondary ? "R-" : "L-";
            if (r.tagged)
                m += secondary ? "/su" : "/pu";
            EXPECT_EQ(send(m), r.result) << m << " from " << r.from;
            EXPECT_EQ(st, r.to) << m << " from " << r.from;
            // Under a drag lock every release is swallowed and no state moves.
            st = r.from;
            state.DragLockSecondary = LOCK_HELD;
            EXPECT_EQ(send(m), HOOK_SWALLOW);
            EXPECT_EQ(st, r.from);
        }
    }
}

} // namespace
