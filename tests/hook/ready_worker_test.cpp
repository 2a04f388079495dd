// The worker thread a process keeps ready for its next click: handed the
// click by the hook call, run once, and ended only when a wait passes with
// nothing handed over.  Each case is a script of one interleaving: the
// hook's messages, the threads' runs and the outcome of each wait, in the
// order they happen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_os.h"
#include "pivara/hook_defs.h"

namespace {

// Script steps: "M+", "M-", "L+", "R+" (a message to the hook); "ready
// thread" (the thread started ahead of a click runs now); "job thread" (the
// oldest thread started for a worker runs now); "woken" / "timeout" (how the
// wait under way ends); "pause:" (the steps up to "resume" run during the
// next pause of a worker).
struct Case {
    const char *name;
    uint32_t button3, chord1;
    bool threadsFail;
    std::vector<std::string> script;
    std::string log;          // every synthesised event and wake, in order
    size_t waits;             // how many waits the threads made
    int readyThreads;         // threads started ahead of a click
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class ReadyWorker : public ::testing::TestWithParam<Case> {
protected:
    HookState state = HookStateInitial;
    HookProcess proc{};
    std::vector<std::string> script;
    size_t at = 0;
    std::vector<std::string> pauseSteps;

    void SetUp() override
    {
        g_os.reset();
        proc = HookProcess{};
        proc.State = &state;
        g_os.onWait = [this] { return runSteps(true); };
        g_os.onSleep = [this] {
            std::vector<std::string> steps;
            steps.swap(pauseSteps);
            for (const auto &s : steps)
                act(s);
        };
    }

    void send(unsigned msg, uintptr_t tag = 0) { HookDecide(&proc, HOOK_HC_ACTION, msg, tag); }

    void act(const std::string &s)
    {
        if (s == "M+") send(HOOK_WM_MBUTTONDOWN);
        else if (s == "M-") send(HOOK_WM_MBUTTONUP);
        else if (s == "L+") send(HOOK_WM_LBUTTONDOWN);
        else if (s == "R+") send(HOOK_WM_RBUTTONDOWN);
        else if (s == "ready thread") HookWorkerMain(&proc, HOOK_PARK);
        else if (s == "job thread") {
            ASSERT_FALSE(g_os.startedWorkers.empty()) << "no thread was started for a worker";
            int w = g_os.startedWorkers.front();
            g_os.startedWorkers.erase(g_os.startedWorkers.begin());
            HookWorkerMain(&proc, w);
        } else FAIL() << "unknown step " << s;
    }

    // Runs script steps until one ends the wait under way (inWait) or the
    // script ends; a script that runs out lets the wait time out.
    bool runSteps(bool inWait)
    {
        while (at < script.size()) {
            std::string s = script[at++];
            if (s == "woken" || s == "timeout") {
                if (inWait)
                    return s == "woken";
                ADD_FAILURE() << "no wait is under way at step " << at;
                continue;
            }
            if (s == "pause:") {
                while (at < script.size() && script[at] != "resume")
                    pauseSteps.push_back(script[at++]);
                at++;
                continue;
            }
            act(s);
        }
        return false;
    }
};

TEST_P(ReadyWorker, Interleaving)
{
    const Case &c = GetParam();
    state.Button3Mode = c.button3;
    state.Chord1Mode = c.chord1;
    g_os.threadsFail = c.threadsFail;
    script = c.script;
    runSteps(false);
    EXPECT_EQ(g_os.take(), c.log);
    EXPECT_EQ(g_os.waits.size(), c.waits);
    EXPECT_EQ(g_os.readyThreads, c.readyThreads);
    EXPECT_TRUE(g_os.startedWorkers.empty()) << "a thread was started and never ran";
    EXPECT_EQ(proc.ReadyWorker, READY_NONE) << "every thread has ended: none is ready";
    for (uintptr_t slot : proc.WorkerSlot)
        EXPECT_EQ(slot, 0u) << "a slot stays busy";
}

const std::string kDouble = "LD/pd LU/pu LD/pd LU/pu";
const std::string kRest = "LU/pu LD/pd LU/pu";

INSTANTIATE_TEST_SUITE_P(
    Hook, ReadyWorker,
    ::testing::Values(
        Case{"ReadyThreadTakesTheClickThenEndsAfterAWaitInVain", ACT_DOUBLE_CLICK, 0, false,
             {"M+", "ready thread", "M-", "woken", "timeout"},
             "LD/pd wake " + kRest, 2, 1},
        Case{"ClickHandedOverAsTheWaitEndsStillRuns", ACT_DOUBLE_CLICK, 0, false,
             {"M+", "ready thread", "M-", "timeout", "woken", "timeout"},
             "LD/pd wake " + kRest, 3, 1},
        Case{"ReadyThreadServesClickAfterClick", ACT_DOUBLE_CLICK, 0, false,
             {"M+", "ready thread", "M-", "woken", "M+", "M-", "woken", "timeout"},
             "LD/pd wake " + kRest + " LD/pd wake " + kRest, 3, 1},
        Case{"ClickBeforeTheThreadIsReadyGetsAThreadOfItsOwnWhichEnds", ACT_DOUBLE_CLICK, 0,
             false, {"M+", "M-", "job thread", "ready thread", "timeout"},
             "LD/pd worker0 " + kRest, 1, 1},
        Case{"ThreadOfAJobBecomesTheReadyOneWhereThereIsNone", ACT_DOUBLE_CLICK,
             ACT_DOUBLE_CLICK, false,
             {"L+", "R+", "job thread", "M+", "M-", "woken", "timeout"},
             "RU/su LU/pu worker2 LD/pd LU/pu LD/pd LU/pu LD/pd wake " + kRest, 2, 0},
        Case{"AnotherKindWhileTheReadyThreadIsBusyGetsAThreadThatEnds", ACT_DOUBLE_CLICK,
             ACT_DOUBLE_CLICK, false,
             {"M+", "ready thread", "M-", "pause:", "L+", "R+", "resume", "woken",
              "job thread", "timeout"},
             "LD/pd wake RU/su LU/pu worker2 " + kRest + " LD/pd LU/pu LD/pd LU/pu", 2, 1},
        Case{"NoThreadAheadWhereNoneStartsTheClickRunsInline", ACT_DOUBLE_CLICK, 0, true,
             {"M+", "M-"}, kDouble, 0, 0},
        Case{"PressWithNoDoubleClickAssignedPreparesNothing", ACT_COPY, 0, false,
             {"M+"}, "", 0, 0}),
    [](const ::testing::TestParamInfo<Case> &i) { return std::string(i.param.name); });

}  // namespace
