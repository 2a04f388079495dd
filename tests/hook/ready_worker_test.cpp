// The worker thread a process keeps ready for its next click: handed the
// click by the hook call, run once, and ended only when a wait passes with
// nothing handed over.  Each case is a script of one interleaving.  Every
// hook call and every worker thread runs on a thread of its own, but only one
// at a time: the script says which goes on, and where it stops, so that a
// case can put another thread between any two of the exchanges, waits and
// wakes the hand-off is made of.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fake_os.h"
#include "pivara/hook_defs.h"

namespace {

// Script steps, each optionally followed by " until POINT":
//   "M+", "M-", "L+", "R+"  a message to the hook, in a hook call of its own
//   "ready thread"          the thread started ahead of a click starts
//   "job thread"            the oldest thread started for a worker starts
//   "hook"                  the oldest hook call stopped at a point goes on
//   "thread"                the oldest worker thread stopped at a point goes on
//   "woken", "timeout"      the wait under way ends so, and its thread goes on
//   "new owner"             the record names another hook owner
// A thread goes on until it waits or ends, or with " until POINT" until it
// is about to do POINT: "role" (take the ready role), "offer" (the ready
// thread offers itself), "claim" (a hook call takes the offer), "retract"
// (the ready thread takes its offer back), "wake" or "pause" (a worker's
// pause).  When the script runs out, stopped hook calls and threads go on
// and every wait times out, until all have ended.
enum Fail { kNothing, kThreads, kWake };

struct Case {
    const char *name;
    uint32_t button3, chord1;
    Fail fails;
    std::vector<std::string> script;
    std::string log;          // every synthesised event, thread start and wake, in order
    size_t waits;             // how many waits the threads made
    int readyThreads;         // threads started ahead of a click
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

struct Actor {
    bool hook;                // a hook call, not a worker thread
    std::string at;           // the point it is stopped before; "end" once ended
    std::string stopAt;       // where the script stops it next ("": its next wait)
    bool woken = false;       // the outcome of the wait it goes on from
    std::thread thread;
};

thread_local Actor *self = nullptr;

class ReadyWorker : public ::testing::TestWithParam<Case> {
protected:
    HookState state = HookStateInitial;
    HookProcess proc{};
    std::vector<std::unique_ptr<Actor>> actors;
    std::mutex lock;
    std::condition_variable turn;
    Actor *running = nullptr;  // the one thread that may run; none: the script
    int readyRun = 0;          // threads started ahead of a click that ran

    void SetUp() override
    {
        g_os.reset();
        proc = HookProcess{};
        proc.State = &state;
        g_os.onExchange = [this](volatile int32_t *word, int32_t value) {
            if (word == &proc.ReadyWorker)
                point("role");
            else if (word == &proc.ReadyOffer && value == READY_OFFERED)
                point("offer");
            else if (word == &proc.ReadyOffer)
                point(self && self->hook ? "claim" : "retract");
        };
        g_os.onWake = [this] { point("wake"); };
        g_os.onSleep = [this] { point("pause"); };
        g_os.onWait = [this] {
            EXPECT_TRUE(self && !self->hook) << "a hook call waits";
            for (const auto &a : actors)
                EXPECT_NE(a->at, "wait") << "two threads wait for a job at once";
            point("wait");
            return self && self->woken;
        };
    }

    void TearDown() override
    {
        for (auto &a : actors)
            if (a->thread.joinable())
                a->thread.join();
    }

    // Hands the turn to actor a (none: the script) and, from the script,
    // waits for it to come back.
    void pass(Actor *a, std::unique_lock<std::mutex> &held)
    {
        running = a;
        turn.notify_all();
        if (a != nullptr && !turn.wait_for(held, std::chrono::seconds(20),
                                           [this] { return running == nullptr; })) {
            std::fprintf(stderr, "%s: a thread never stops\n", GetParam().name);
            std::abort();
        }
    }

    // Called by a hook call or thread about to do something another thread
    // may come between: stops there when the script says so.
    void point(const char *what)
    {
        Actor *a = self;
        if (a == nullptr || (a->stopAt != what && std::string(what) != "wait"))
            return;
        std::unique_lock<std::mutex> held(lock);
        a->at = what;
        running = nullptr;
        turn.notify_all();
        turn.wait(held, [this, a] { return running == a; });
        a->at.clear();
    }

    void start(bool hook, std::function<void()> body, const std::string &until)
    {
        actors.push_back(std::make_unique<Actor>());
        Actor *a = actors.back().get();
        a->hook = hook;
        a->stopAt = until;
        a->thread = std::thread([this, a, body] {
            {
                std::unique_lock<std::mutex> held(lock);
                turn.wait(held, [this, a] { return running == a; });
            }
            self = a;
            body();
            std::unique_lock<std::mutex> held(lock);
            a->at = "end";
            running = nullptr;
            turn.notify_all();
        });
        std::unique_lock<std::mutex> held(lock);
        pass(a, held);
        EXPECT_EQ(a->at, until.empty() ? a->at : until) << "it never got to " << until;
    }

    void resume(Actor *a, const std::string &until, bool woken = false)
    {
        std::unique_lock<std::mutex> held(lock);
        a->stopAt = until;
        a->woken = woken;
        pass(a, held);
        EXPECT_EQ(a->at, until.empty() ? a->at : until) << "it never got to " << until;
    }

    // The oldest hook call or thread stopped at a point (waits: at == "wait").
    Actor *stopped(bool hook, bool waiting)
    {
        for (auto &a : actors)
            if (a->hook == hook && !a->at.empty() && a->at != "end" && (a->at == "wait") == waiting)
                return a.get();
        return nullptr;
    }

    void send(unsigned msg, const std::string &until)
    {
        start(true, [this, msg] { HookDecide(&proc, HOOK_HC_ACTION, msg, 0); }, until);
    }

    void step(const std::string &line)
    {
        std::string s = line, until;
        size_t u = line.find(" until ");
        if (u != std::string::npos) {
            s = line.substr(0, u);
            until = line.substr(u + 7);
        }
        if (s == "new owner") state.HookOwnerId++;   // Pivara started anew
        else if (s == "M+") send(HOOK_WM_MBUTTONDOWN, until);
        else if (s == "M-") send(HOOK_WM_MBUTTONUP, until);
        else if (s == "L+") send(HOOK_WM_LBUTTONDOWN, until);
        else if (s == "R+") send(HOOK_WM_RBUTTONDOWN, until);
        else if (s == "ready thread") {
            ASSERT_LT(readyRun, g_os.readyThreads) << "no thread was started ahead of a click";
            readyRun++;
            start(false, [this] { HookWorkerMain(&proc, HOOK_PARK); }, until);
        } else if (s == "job thread") {
            ASSERT_FALSE(g_os.startedWorkers.empty()) << "no thread was started for a worker";
            int w = g_os.startedWorkers.front();
            g_os.startedWorkers.erase(g_os.startedWorkers.begin());
            start(false, [this, w] { HookWorkerMain(&proc, w); }, until);
        } else if (s == "hook" || s == "thread") {
            Actor *a = stopped(s == "hook", false);
            ASSERT_NE(a, nullptr) << "no " << s << " is stopped at a point: " << line;
            resume(a, until);
        } else if (s == "woken" || s == "timeout") {
            Actor *a = stopped(false, true);
            ASSERT_NE(a, nullptr) << "no wait is under way: " << line;
            resume(a, until, s == "woken");
        } else FAIL() << "unknown step " << line;
    }

    // Lets every stopped hook call and thread go on, and every wait time
    // out, until all have ended.  A thread still waiting after many waits
    // waits for a job no one hands over: it is let go (its offer is made to
    // look untaken, so that it ends), and the case fails.
    void finish()
    {
        for (int n = 0; n < 50; n++) {
            if (n == 40) {
                ADD_FAILURE() << "a thread waits for ever for a job";
                proc.ReadyOffer = READY_OFFERED;
            }
            Actor *a = stopped(true, false);
            if (a == nullptr)
                a = stopped(false, false);
            if (a == nullptr)
                a = stopped(false, true);
            if (a == nullptr)
                return;
            resume(a, "");
        }
        std::fprintf(stderr, "%s: a thread waits for ever\n", GetParam().name);
        std::abort();
    }
};

TEST_P(ReadyWorker, Interleaving)
{
    const Case &c = GetParam();
    state.Button3Mode = c.button3;
    state.Chord1Mode = c.chord1;
    g_os.threadsFail = c.fails == kThreads;
    g_os.waitFails = c.fails == kWake;
    for (const auto &s : c.script) {
        step(s);
        if (HasFatalFailure())
            break;
    }
    finish();
    EXPECT_EQ(g_os.take(), c.log);
    EXPECT_EQ(g_os.waits.size(), c.waits);
    EXPECT_EQ(g_os.readyThreads, c.readyThreads);
    EXPECT_EQ(readyRun, g_os.readyThreads) << "a thread was started and never ran";
    EXPECT_TRUE(g_os.startedWorkers.empty()) << "a thread was started and never ran";
    EXPECT_EQ(proc.ReadyWorker, READY_NONE) << "every thread has ended: none is ready";
    EXPECT_EQ(proc.ReadyOffer, READY_NONE) << "every thread has ended: none offers itself";
    EXPECT_EQ(proc.ReadyJob, READY_NONE) << "a job handed over was never taken";
    for (uintptr_t slot : proc.WorkerSlot)
        EXPECT_EQ(slot, 0u) << "a slot stays busy";
}

const std::string kDouble = "LD/pd LU/pu LD/pd LU/pu";
const std::string kRest = "LU/pu LD/pd LU/pu";
const uint32_t kDbl = ACT_DOUBLE_CLICK;

INSTANTIATE_TEST_SUITE_P(
    Hook, ReadyWorker,
    ::testing::Values(
        Case{"ReadyThreadTakesTheClickThenEndsAfterAWaitInVain", kDbl, 0, kNothing,
             {"M+", "ready thread", "M-", "woken", "timeout"},
             "LD/pd wake " + kRest, 2, 1},
        Case{"ClickHandedOverAsTheWaitEndsStillRuns", kDbl, 0, kNothing,
             {"M+", "ready thread", "M- until wake", "timeout", "hook", "woken", "timeout"},
             "LD/pd " + kRest + " wake", 3, 1},
        Case{"ClickTakingTheOfferAsTheWaitEndsHasItsJobWaitedFor", kDbl, 0, kNothing,
             {"M+", "ready thread", "M- until claim", "timeout until retract",
              "hook until wake", "thread", "hook", "woken"},
             "LD/pd wake " + kRest, 3, 1},
        Case{"ThreadEndingJustBeforeAClickLeavesItAThreadOfItsOwn", kDbl, 0, kNothing,
             {"M+", "ready thread", "M- until claim", "timeout", "hook", "job thread"},
             "LD/pd worker0 " + kRest, 2, 1},
        Case{"ReadyThreadServesClickAfterClick", kDbl, 0, kNothing,
             {"M+", "ready thread", "M-", "woken", "M+", "M-", "woken", "timeout"},
             "LD/pd wake " + kRest + " LD/pd wake " + kRest, 3, 1},
        Case{"ClickBeforeTheThreadIsReadyGetsAThreadOfItsOwnWhichEnds", kDbl, 0, kNothing,
             {"M+", "M-", "job thread", "ready thread", "timeout"},
             "LD/pd worker0 " + kRest, 1, 1},
        Case{"ThreadOfAJobBecomesTheReadyOneWhereThereIsNone", kDbl, kDbl, kNothing,
             {"L+", "R+", "job thread", "M+", "M-", "woken", "timeout"},
             "RU/su LU/pu worker2 LD/pd LU/pu LD/pd LU/pu LD/pd wake " + kRest, 2, 0},
        Case{"AnotherKindWhileTheReadyThreadIsBusyGetsAThreadThatEnds", kDbl, kDbl, kNothing,
             {"M+", "ready thread", "M-", "woken until pause", "L+", "R+", "thread",
              "job thread"},
             "LD/pd wake RU/su LU/pu worker2 " + kRest + " LD/pd LU/pu LD/pd LU/pu", 2, 1},
        Case{"TwoClicksAtOnceOnlyOneGetsTheReadyThread", kDbl, kDbl, kNothing,
             {"M+", "ready thread", "M- until claim", "L+", "R+ until claim", "hook", "hook",
              "woken", "job thread"},
             "LD/pd RU/su LU/pu wake worker2 " + kRest + " LD/pd LU/pu LD/pd LU/pu", 2, 1},
        Case{"NoThreadAheadWhereNoneStartsTheClickRunsInline", kDbl, 0, kThreads,
             {"M+", "M-"}, kDouble, 0, 0},
        Case{"ThreadThatCannotWaitEndsAndTheClickGetsAThreadOfItsOwn", kDbl, 0, kWake,
             {"M+", "ready thread", "M-", "job thread"},
             "LD/pd worker0 " + kRest, 0, 1},
        // The process starts over, and the ready thread still gets the click.
        Case{"NewOwnerLeavesTheReadyThreadItsClick", kDbl, 0, kNothing,
             {"M+", "ready thread", "new owner", "M-", "woken", "timeout"},
             "LD/pd wake " + kRest, 2, 1},
        Case{"PressWithNoDoubleClickAssignedPreparesNothing", ACT_COPY, 0, kNothing,
             {"M+"}, "", 0, 0}),
    [](const ::testing::TestParamInfo<Case> &i) { return std::string(i.param.name); });

}  // namespace
