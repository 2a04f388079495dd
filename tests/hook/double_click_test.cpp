// Synthesised double clicks as the application receives them: the hook's
// decision for each of its own events by stage, and whole gestures through a
// small model of the system's click pairing, which may or may not count a
// press the hook swallowed and may or may not make double clicks at all.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "fake_os.h"
#include "pivara/hook_defs.h"

namespace {

// The decision for one message by stage: what the hook returns and the
// stage it leaves.  'U' undecided (the ordinary rules go on).
TEST(DoubleClickDecision, ByStage)
{
    struct Row {
        const char *name;
        uint32_t stage;
        unsigned msg;
        uintptr_t tag;
        char result;
        uint32_t next;
    };
    const uintptr_t PD = TAG_PRIMARY_DOWN, PU = TAG_PRIMARY_UP;
    const Row rows[] = {
        {"first press single: passes, the second is due", DBL_FIRST, HOOK_WM_LBUTTONDOWN, PD, 'P', DBL_LAST},
        {"first press already double: passes, done", DBL_FIRST, HOOK_WM_LBUTTONDBLCLK, PD, 'P', DBL_DONE},
        {"first press double, non-client", DBL_FIRST, HOOK_WM_NCLBUTTONDBLCLK, PD, 'P', DBL_DONE},
        {"first press delivered as the right button", DBL_FIRST, HOOK_WM_RBUTTONDOWN, PD, 'P', DBL_LAST},
        {"last press single passes and ends it", DBL_LAST, HOOK_WM_LBUTTONDOWN, PD, 'P', DBL_IDLE},
        {"last press double passes and ends it", DBL_LAST, HOOK_WM_LBUTTONDBLCLK, PD, 'P', DBL_IDLE},
        {"chord's press paired: passes, done", DBL_CHORD, HOOK_WM_LBUTTONDBLCLK, PD, 'P', DBL_DONE},
        {"chord's press right-button double", DBL_CHORD, HOOK_WM_RBUTTONDBLCLK, PD, 'P', DBL_DONE},
        {"chord's press single: swallowed", DBL_CHORD, HOOK_WM_LBUTTONDOWN, PD, 'S', DBL_CHORD_UP},
        {"chord's press single, non-client", DBL_CHORD, HOOK_WM_NCLBUTTONDOWN, PD, 'S', DBL_CHORD_UP},
        {"release of the swallowed press: swallowed", DBL_CHORD_UP, HOOK_WM_LBUTTONUP, PU, 'S', DBL_LAST},
        {"surplus press after the double click", DBL_DONE, HOOK_WM_LBUTTONDOWN, PD, 'S', DBL_SURPLUS_UP},
        {"surplus press arriving double", DBL_DONE, HOOK_WM_LBUTTONDBLCLK, PD, 'S', DBL_SURPLUS_UP},
        {"release of the surplus press", DBL_SURPLUS_UP, HOOK_WM_LBUTTONUP, PU, 'S', DBL_IDLE},
        {"release of the double click itself", DBL_DONE, HOOK_WM_LBUTTONUP, PU, 'U', DBL_DONE},
        {"release of a passed press", DBL_LAST, HOOK_WM_LBUTTONUP, PU, 'U', DBL_LAST},
        {"release ending the user's click", DBL_CHORD, HOOK_WM_LBUTTONUP, PU, 'U', DBL_CHORD},
        {"secondary release of the chord", DBL_CHORD, HOOK_WM_RBUTTONUP, TAG_SECONDARY_UP, 'U', DBL_CHORD},
        {"press where a release was due", DBL_CHORD_UP, HOOK_WM_LBUTTONDOWN, PD, 'U', DBL_IDLE},
        {"the user's press ends it", DBL_FIRST, HOOK_WM_LBUTTONDOWN, 0, 'U', DBL_IDLE},
        {"the user's double click ends it", DBL_DONE, HOOK_WM_LBUTTONDBLCLK, 0, 'U', DBL_IDLE},
        {"the user's middle press ends it", DBL_SURPLUS_UP, HOOK_WM_MBUTTONDOWN, 0, 'U', DBL_IDLE},
        {"a tagged middle press is the user's", DBL_DONE, HOOK_WM_NCMBUTTONDOWN, PD, 'U', DBL_IDLE},
        {"the user's release changes nothing", DBL_SURPLUS_UP, HOOK_WM_LBUTTONUP, 0, 'U', DBL_SURPLUS_UP},
    };
    for (const Row &r : rows) {
        g_os.reset();
        HookState s = HookStateInitial;
        s.DoubleClickStage = r.stage;
        int got = HookDoubleClickMessage(&s, r.msg, r.tag);
        EXPECT_EQ(got == HOOK_PASS ? 'P' : got == HOOK_SWALLOW ? 'S' : 'U', r.result) << r.name;
        EXPECT_EQ(s.DoubleClickStage, r.next) << r.name;
        EXPECT_EQ(g_os.take(), "") << r.name;
    }
}

// The system as far as double clicks go.
struct System {
    bool counts;    // a press the hook swallowed still counts as the last click
    bool dblclks;   // the window asks for double clicks (CS_DBLCLKS)
};

struct Input {      // a button event on its way to the application
    int button;     // 0 primary, 1 secondary, 2 middle (logical)
    bool down;
    uintptr_t tag;
    uint32_t time;  // when it was made; the pairing goes by it
};

// Whole gestures: the user's buttons and the workers' events go through the
// pairing and the hook; the log holds what the application received, "L+"
// press, "L2" double click, "L-" release (R and M likewise).
class Gesture : public ::testing::Test {
protected:
    HookState state = HookStateInitial;
    HookProcess proc{};
    System sys{};
    bool keepUp = true;           // the application takes events during the pauses
    std::deque<Input> queue;
    struct { bool valid; int button; uint32_t time; } last{};
    std::vector<std::string> app;
    std::vector<uint32_t> appTimes;   // when each of those events was made

    void start(System s, bool up, bool swapped)
    {
        g_os.reset();
        state = HookStateInitial;
        state.Button3Mode = state.Chord1Mode = state.Chord2Mode = state.Chord4Mode = ACT_DOUBLE_CLICK;
        proc = HookProcess{};
        proc.State = &state;
        sys = s;
        keepUp = up;
        g_os.swapped = swapped;
        g_os.tick = 100000;
        g_os.onSleep = [this] { if (keepUp) deliverAll(); };
        queue.clear();
        last = {};
        app.clear();
        appTimes.clear();
    }

    // The workers' mouse events, from the fake's log, onto the queue; the
    // flags name physical buttons, the application gets logical ones.
    void collect()
    {
        std::vector<std::string> rest;
        for (const std::string &e : g_os.log) {
            if (e.size() != 5 || e[2] != '/') {
                rest.push_back(e);
                continue;
            }
            bool left = e[0] == 'L';
            std::string t = e.substr(3);
            uintptr_t tag = t == "pd" ? TAG_PRIMARY_DOWN : t == "pu" ? TAG_PRIMARY_UP : TAG_SECONDARY_UP;
            queue.push_back({left != g_os.swapped ? 0 : 1, e[1] == 'D', tag, g_os.tick});
        }
        g_os.log = rest;
    }

    void deliver(const Input &in)
    {
        static const char names[] = "LRM";
        static const unsigned downs[] = {HOOK_WM_LBUTTONDOWN, HOOK_WM_RBUTTONDOWN, HOOK_WM_MBUTTONDOWN};
        int vk = in.button == 2 ? 4 : (in.button == 0) != g_os.swapped ? HOOK_VK_LBUTTON : HOOK_VK_RBUTTON;
        g_os.keys[vk] = in.down ? 0x8000 : 0;
        unsigned msg = downs[in.button] + (in.down ? 0 : 1);
        bool dbl = in.down && sys.dblclks && last.valid && last.button == in.button &&
                   in.time - last.time < g_os.doubleClickTime;
        if (dbl)
            msg += 2;
        int r = HookDecide(&proc, HOOK_HC_ACTION, msg, in.tag);
        if (in.down && (r == HOOK_PASS || sys.counts)) {
            if (dbl)
                last.valid = false;
            else
                last = {true, in.button, in.time};
        }
        if (r == HOOK_PASS) {
            app.push_back(std::string(1, names[in.button]) + (dbl ? "2" : in.down ? "+" : "-"));
            appTimes.push_back(in.time);
        }
        collect();
        runWorkers();
    }

    void deliverAll()
    {
        while (!queue.empty()) {
            Input in = queue.front();
            queue.pop_front();
            deliver(in);
        }
    }

    // A started worker runs at once on its own thread: its events are queued
    // as it makes them; during its pauses the application may take them.
    void runWorkers()
    {
        while (!g_os.startedWorkers.empty()) {
            int w = g_os.startedWorkers.front();
            g_os.startedWorkers.erase(g_os.startedWorkers.begin());
            auto pause = g_os.onSleep;
            g_os.onSleep = [this, pause] { collect(); if (pause) pause(); };
            RunClickWorker(&proc, w, 1);
            g_os.onSleep = pause;
            collect();
        }
    }

    // The user's part: "L+", "R-", "M+" ..., or "wait N" (milliseconds).
    void user(const std::vector<std::string> &steps)
    {
        for (const std::string &st : steps) {
            if (st.compare(0, 5, "wait ") == 0) {
                deliverAll();
                g_os.tick += (uint32_t)std::stoul(st.substr(5));
                continue;
            }
            int b = st[0] == 'L' ? 0 : st[0] == 'R' ? 1 : 2;
            queue.push_back({b, st[1] == '+', 0, g_os.tick});
            deliverAll();
            g_os.tick += 50;     // human pace
        }
        deliverAll();
    }

    std::string seen() const
    {
        std::string s;
        for (const std::string &m : app)
            s += (s.empty() ? "" : " ") + m;
        return s;
    }
};

TEST_F(Gesture, EveryDoubleClickGestureGivesOneDoubleClick)
{
    const std::vector<std::string> middle = {"M+", "M-"};
    const std::vector<std::string> middleLeft = {"M+", "L+", "L-", "M-"};
    const std::vector<std::string> leftRight = {"L+", "R+", "R-", "L-"};
    const std::vector<std::string> leftHeldRight = {"L+", "wait 600", "R+", "R-", "L-"};
    const std::vector<std::string> middleRight = {"M+", "R+", "R-", "M-"};
    const std::vector<std::string> clickThenMiddle = {"L+", "L-", "M+", "M-"};
    const System counting{true, true}, notCounting{false, true};
    const System noDoubles{true, false}, noDoublesNotCounting{false, false};
    struct Row {
        const char *name;
        const std::vector<std::string> *gesture;
        System sys;
        const char *app;
    };
    const Row rows[] = {
        {"middle click, counting", &middle, counting, "L+ L- L2 L-"},
        {"middle click, not counting", &middle, notCounting, "L+ L- L2 L-"},
        {"Middle then Left, counting", &middleLeft, counting, "L+ L- L2 L-"},
        {"Middle then Left, not counting", &middleLeft, notCounting, "L+ L- L2 L-"},
        {"Left then Right, counting: the added press cannot pair with the user's",
         &leftRight, counting, "L+ L- L2 L-"},
        {"Left then Right, not counting", &leftRight, notCounting, "L+ L- L2 L-"},
        {"Left held long, then Right, counting", &leftHeldRight, counting, "L+ L- L+ L- L2 L-"},
        {"Left held long, then Right, not counting", &leftHeldRight, notCounting, "L+ L- L+ L- L2 L-"},
        {"Middle then Right, counting", &middleRight, counting, "L+ L- L2 L-"},
        {"Middle then Right, not counting", &middleRight, notCounting, "L+ L- L2 L-"},
        {"a click, then a middle click, counting", &clickThenMiddle, counting, "L+ L- L+ L- L2 L-"},
        {"a click, then a middle click, not counting: the first press pairs with it",
         &clickThenMiddle, notCounting, "L+ L- L2 L-"},
        // A window without double clicks gets the clicks it counts itself.
        {"middle click, no double clicks", &middle, noDoubles, "L+ L- L+ L-"},
        {"Middle then Left, no double clicks", &middleLeft, noDoublesNotCounting, "L+ L- L+ L-"},
        {"Left then Right, no double clicks", &leftRight, noDoubles, "L+ L- L+ L-"},
        {"Left held long, then Right, no double clicks", &leftHeldRight, noDoublesNotCounting,
         "L+ L- L+ L- L+ L-"},
        {"Middle then Right, no double clicks", &middleRight, noDoubles, "L+ L- L+ L-"},
    };
    for (const Row &r : rows) {
        for (bool up : {true, false}) {
            for (bool swapped : {false, true}) {
                SCOPED_TRACE(std::string(r.name) + (up ? ", application keeps up" : ", application slower") +
                             (swapped ? ", buttons swapped" : ""));
                start(r.sys, up, swapped);
                user(*r.gesture);
                EXPECT_EQ(seen(), r.app);
                EXPECT_EQ(state.DoubleClickStage, (uint32_t)DBL_IDLE) << "nothing left under way";
                EXPECT_EQ(state.PrimaryState, (uint32_t)BTN_IDLE);
                EXPECT_EQ(state.SecondaryState, (uint32_t)BTN_IDLE);
                for (uintptr_t slot : proc.WorkerSlot)
                    EXPECT_EQ(slot, 0u);
                // And an ordinary click afterwards, clear of the pairing, is one.
                app.clear();
                user({"wait 1000", "L+", "L-"});
                EXPECT_EQ(seen(), "L+ L-");
            }
        }
    }
}

// An application that takes the chord's secondary press late: by then the
// user's own releases are queued ahead of the events the worker sends.  It
// still gets one double click, and never the release of a secondary press
// it did not see (a window would take that as a right click, and open its
// context menu over the double click).
TEST_F(Gesture, UsersReleasesQueuedBeforeTheWorkers)
{
    const System counting{true, true}, notCounting{false, true};
    struct Row {
        const char *name;
        std::vector<std::string> gesture;
        const char *app;
    };
    const Row rows[] = {
        {"Left then Right", {"L+", "R+", "R-", "L-"}, "L+ L- L2 L-"},
        {"Left then Right, left released first", {"L+", "R+", "L-", "R-"}, "L+ L- L2 L-"},
        {"Middle then Right", {"M+", "R+", "R-", "M-"}, "L+ L- L2 L-"},
    };
    for (const Row &r : rows) {
        for (System sys : {counting, notCounting}) {
            for (bool swapped : {false, true}) {
                SCOPED_TRACE(std::string(r.name) + (sys.counts ? ", counting" : ", not counting") +
                             (swapped ? ", buttons swapped" : ""));
                start(sys, true, swapped);
                for (const std::string &st : r.gesture) {
                    int b = st[0] == 'L' ? 0 : st[0] == 'R' ? 1 : 2;
                    queue.push_back({b, st[1] == '+', 0, g_os.tick});
                    g_os.tick += 50;
                }
                deliverAll();
                EXPECT_EQ(seen(), r.app);
                EXPECT_EQ(state.SecondaryState, (uint32_t)BTN_IDLE);
                // And the clicks of either button afterwards are whole.
                app.clear();
                user({"wait 1000", "L+", "L-", "wait 1000", "R+", "R-"});
                EXPECT_EQ(seen(), "L+ L- R+ R-");
            }
        }
    }
}

// The surplus press is left out when the hook has already seen the double
// click arrive; where the application is slower it is sent and swallowed.
TEST_F(Gesture, SurplusPressLeftOutWhenTheApplicationKeepsUp)
{
    const System counting{true, true};
    for (bool up : {true, false}) {
        start(counting, up, false);
        user({"M+", "L+", "L-", "M-"});
        EXPECT_EQ(seen(), "L+ L- L2 L-") << up;
        // Two pauses for the added click; the surplus click's two more.
        EXPECT_EQ(g_os.sleeps.size(), up ? 2u : 4u) << up;
    }
}

// Slow mode: the pauses are the click delay, a quarter of the double-click
// time, and the added presses still pair.  Where the chord's added press was
// swallowed, its release and the surplus press follow at once (the pause
// is watched in steps of 5 ms): the application saw neither, and its last
// event is a pause back.
TEST_F(Gesture, SlowModeKeepsTheClickDelay)
{
    const System counting{true, true};
    start(counting, true, false);
    state.SlowFlag = 1;
    user({"L+", "R+", "R-", "L-"});
    EXPECT_EQ(seen(), "L+ L- L2 L-");
    EXPECT_EQ(g_os.sleeps, (std::vector<unsigned>{100, 5, 1, 100}));
    start(counting, true, false);
    state.SlowFlag = 1;
    user({"M+", "M-"});
    EXPECT_EQ(seen(), "L+ L- L2 L-");
    EXPECT_EQ(g_os.sleeps, (std::vector<unsigned>{100, 100, 100}));
}

// Slow mode, the chords that complete the user's click: an application
// that times double clicks itself (RichEdit counts a triple click) takes a
// double click only within the double-click time of the press it saw
// before, the user's own.  So the double click must come in time for a
// chord made at a human pace, and still every event the worker adds reaches
// the application at least the click delay after the one before it.  A
// slower chord is in time only where the application keeps up: the pause
// after a press it has not taken yet cannot be cut short.
TEST_F(Gesture, SlowChordCompletesTheUsersClickInTime)
{
    const System counting{true, true}, notCounting{false, true};
    struct Row {
        const char *name;
        std::vector<std::string> gesture;
        bool slowApplicationToo;
    };
    const Row rows[] = {
        {"Left then Right, quick", {"L+", "R+", "R-", "L-"}, true},
        {"Left then Right, a quarter second apart", {"L+", "wait 200", "R+", "R-", "L-"}, true},
        {"Left then Right, a third of a second apart", {"L+", "wait 300", "R+", "R-", "L-"}, false},
        {"Middle then Left", {"M+", "wait 200", "L+", "L-", "M-"}, true},
    };
    for (const Row &r : rows) {
        for (System sys : {counting, notCounting}) {
            for (bool up : {true, false}) {
                if (!up && !r.slowApplicationToo)
                    continue;
                SCOPED_TRACE(std::string(r.name) + (sys.counts ? ", counting" : ", not counting") +
                             (up ? ", application keeps up" : ", application slower"));
                start(sys, up, false);
                state.SlowFlag = 1;
                user(r.gesture);
                ASSERT_EQ(seen(), "L+ L- L2 L-");
                EXPECT_LT(appTimes[2] - appTimes[0], g_os.doubleClickTime)
                    << "the double click within the double-click time of the user's press";
                EXPECT_GE(appTimes[2] - appTimes[1], 100u);
                EXPECT_GE(appTimes[3] - appTimes[2], 100u);
            }
        }
    }
}

} // namespace
