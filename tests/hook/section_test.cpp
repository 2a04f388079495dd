// The shared record as another process may leave it: words holding no state
// of the machine's, a click delay of any size, command texts planted or
// without an end.  The hook resets what makes no sense, stays inside its
// buffers, and runs only the commands its user stored.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fake_os.h"
#include "pivara/hook_defs.h"

namespace {

class Section : public ::testing::Test {
protected:
    // A heap block of its own, so that a read past the record is caught.
    std::unique_ptr<HookState> record{new HookState(HookStateInitial)};
    HookState &state = *record;
    HookProcess proc{};

    void SetUp() override
    {
        g_os.reset();
        proc.State = &state;
    }

    int send(unsigned msg, uintptr_t tag = 0)
    {
        return HookDecide(&proc, HOOK_HC_ACTION, msg, tag);
    }
};

// A drag-lock or double-click word with no state of the machine's in it is
// idle on the next message that looks at it, and no key or button event is
// sent for it: no lock ever held anything.
TEST_F(Section, NonsenseStatesResetToIdle)
{
    struct Row {
        const char *name;
        bool chords;               // a chord assigned: every button message is looked at
        uint32_t lockPrimary, lockSecondary, stage;
        unsigned msg;
        uintptr_t tag;
        int result;
    };
    const Row rows[] = {
        {"primary lock 3, chords on, a move", true, 3, 0, 0, HOOK_WM_MOUSEMOVE, 0, HOOK_PASS},
        {"secondary lock -1, chords on, a primary release", true, 0, 0xFFFFFFFFu, 0,
         HOOK_WM_LBUTTONUP, 0, HOOK_PASS},
        {"both locks huge, chords on, a secondary press", true, 0x7FFFFFFF, 0x80000000u, 0,
         HOOK_WM_RBUTTONDOWN, 0, HOOK_PASS},
        {"primary lock 77, chords off, a middle press", false, 77, 0, 0, HOOK_WM_MBUTTONDOWN, 0,
         HOOK_PASS},
        {"secondary lock 9, chords off, a middle release", false, 0, 9, 0, HOOK_WM_NCMBUTTONUP, 0,
         HOOK_PASS},
        {"stage 7, the library's own press", false, 0, 0, 7, HOOK_WM_LBUTTONDOWN,
         TAG_PRIMARY_DOWN, HOOK_PASS},
        {"stage -1, the library's own release", true, 0, 0, 0xFFFFFFFFu, HOOK_WM_LBUTTONUP,
         TAG_PRIMARY_UP, HOOK_PASS},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        state = HookStateInitial;
        state.Chord4Mode = r.chords ? ACT_COPY : ACT_NONE;
        state.DragLockPrimary = (int32_t)r.lockPrimary;
        state.DragLockSecondary = (int32_t)r.lockSecondary;
        state.DoubleClickStage = r.stage;
        g_os.keys[HOOK_VK_LBUTTON] = g_os.keys[HOOK_VK_RBUTTON] = 0;
        EXPECT_EQ(send(r.msg, r.tag), r.result);
        EXPECT_EQ(state.DragLockPrimary, LOCK_OFF);
        EXPECT_EQ(state.DragLockSecondary, LOCK_OFF);
        EXPECT_EQ(state.DoubleClickStage, (uint32_t)DBL_IDLE);
        EXPECT_EQ(g_os.take(), "") << "no key held, no release sent";
    }
}

// A worker's pauses stay within 1 to 100 ms whatever ClickDelay holds by
// then, so no worker hangs and no hook call waits for ever where the
// sequence runs inline.
TEST_F(Section, WorkerPausesStayWithinTheClickDelay)
{
    struct Row { uint32_t written; unsigned pause; };
    const Row rows[] = {{0xFFFFFFFFu, 100}, {0x80000000u, 100}, {101, 100}, {100, 100},
                        {37, 37}, {1, 1}, {0, 1}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.written);
        for (bool inline_ : {false, true}) {
            SetUp();
            state = HookStateInitial;
            state.Button3Mode = ACT_DOUBLE_CLICK;
            g_os.threadsFail = inline_;
            // Written after the worker computed its delay, before each pause.
            g_os.onSleep = [&] { state.ClickDelay = r.written; };
            state.ClickDelay = r.written;
            send(HOOK_WM_MBUTTONDOWN);
            state.ClickDelay = r.written;
            send(HOOK_WM_MBUTTONUP);
            if (!inline_) {
                ASSERT_EQ(g_os.startedWorkers.size(), 1u);
                state.ClickDelay = r.written;
                RunClickWorker(&proc, g_os.startedWorkers[0], 1);
            }
            ASSERT_EQ(g_os.sleeps.size(), 3u);
            // Inline, the first pause follows the delay just computed (fast: 1).
            EXPECT_EQ(g_os.sleeps[0], inline_ ? 1u : r.pause);
            EXPECT_EQ(g_os.sleeps[1], r.pause);
            EXPECT_EQ(g_os.sleeps[2], r.pause);
        }
    }
}

// What a process keeps for itself, as a worker lost while the record held
// rubbish may have left it: the next middle click still gets its double
// click, where the slot has had no sign of life for the stale time or the
// record names a new hook owner.  A slot touched just now stays busy.
TEST_F(Section, StuckWorkerStateServesTheNextClick)
{
    struct Row {
        const char *name;
        uint32_t age;        // ms since the slot was stamped
        bool newOwner;       // the record names another owner by the click
        const char *effects; // of the middle release
    };
    const Row rows[] = {
        {"slot untouched for the stale time", HOOK_SLOT_STALE_MS, false, "LD/pd worker0"},
        {"slot touched just now", 10, false, ""},
        {"slot touched just now, new owner", 10, true, "LD/pd worker0"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        state = HookStateInitial;
        state.Button3Mode = ACT_DOUBLE_CLICK;
        state.HookOwnerId = 7;
        proc = HookProcess{};
        proc.State = &state;
        proc.SeenOwner = 7;
        g_os.tick = 50000;
        proc.WorkerSlot[DoubleClickWorker] = g_os.tick | HOOK_SLOT_BUSY;
        g_os.tick += r.age;
        if (r.newOwner)
            state.HookOwnerId = 8;
        EXPECT_EQ(send(HOOK_WM_MBUTTONDOWN), HOOK_SWALLOW);
        EXPECT_EQ(send(HOOK_WM_MBUTTONUP), HOOK_SWALLOW);
        EXPECT_EQ(g_os.take(), r.effects);
    }
}

// A worker that finds a double-click stage no rule knows ends its job after
// the whole click it has sent, and frees its slot.
TEST_F(Section, WorkerEndsOnAStageItDoesNotKnow)
{
    state.Button3Mode = ACT_DOUBLE_CLICK;
    send(HOOK_WM_MBUTTONDOWN);
    send(HOOK_WM_MBUTTONUP);
    ASSERT_EQ(g_os.startedWorkers.size(), 1u);
    EXPECT_EQ(g_os.take(), "LD/pd worker0");
    g_os.onSleep = [&] { state.DoubleClickStage = 0x5EED; };
    RunClickWorker(&proc, g_os.startedWorkers[0], 1);
    EXPECT_EQ(g_os.take(), "LU/pu");
    EXPECT_EQ(state.DoubleClickStage, (uint32_t)DBL_IDLE);
    EXPECT_EQ(proc.WorkerSlot[DoubleClickWorker], 0u);
}

// Another process's command in the shared texts, none of them terminated:
// a command gesture runs what its user stored, read past no buffer; one the
// user did not give a command runs nothing.
TEST_F(Section, PlantedCommandsNeverRun)
{
    std::memset(reinterpret_cast<char *>(&state) + offsetof(HookState, Chord1Cmd), 'P',
                12 * PV_PATH_LEN);
    std::memcpy(state.Button3Cmd, "planted.exe", 11);
    state.Button3Mode = ACT_RUN_COMMAND;
    state.Chord1Mode = ACT_RUN_COMMAND;
    state.Chord2Mode = ACT_RUN_COMMAND;
    g_os.putWord("Button3Mode", ACT_RUN_COMMAND);
    g_os.putText("Button3Cmd", "stored.exe");
    g_os.putText("Cmd3Param", "/x");
    g_os.putWord("Cmd3Mode", 6);
    g_os.putWord("Chord2Mode", ACT_COPY);       // stored with another action
    g_os.putText("Chord2Cmd", "old.exe");
    g_os.putWord("Cmd2Mode", 5);
    struct Step { unsigned msg; const char *effects; };
    const Step steps[] = {
        {HOOK_WM_MBUTTONDOWN, ""},
        {HOOK_WM_MBUTTONUP, "endmenus action3:10 shell(stored.exe|/x|NULL|6)"},
        {HOOK_WM_LBUTTONDOWN, ""},
        {HOOK_WM_RBUTTONDOWN, "LU/pu RU/su endmenus action1:10"},           // chord 1: none stored
        {HOOK_WM_RBUTTONUP, ""}, {HOOK_WM_LBUTTONUP, ""},
        {HOOK_WM_MBUTTONDOWN, ""}, {HOOK_WM_LBUTTONDOWN, "endmenus action2:10"},  // chord 2: stored as copy
        {HOOK_WM_LBUTTONUP, ""}, {HOOK_WM_MBUTTONUP, ""},
    };
    for (const Step &st : steps) {
        send(st.msg);
        EXPECT_EQ(g_os.take(), st.effects) << std::hex << st.msg;
    }
    EXPECT_EQ(g_os.openKeys, 0);
}

} // namespace
