// ClickMode's operations and the click delay.
#include <gtest/gtest.h>

#include <cstring>

#include "fake_os.h"
#include "pivara/hook_defs.h"

namespace {

// The rows run in order on one state, so each query row reads the flag the row before it set.
// Setters return 1 and queries return the flag. A null field pointer-to-member means only the
// return value is checked.
TEST(ClickMode, FlagsAndQueries)
{
    g_os.reset();
    HookState s = HookStateInitial;
    struct Row { uint32_t op; int32_t result; int32_t HookState::*field; int32_t value; };
    const Row rows[] = {
        {CM_SLOW_ON, 1, &HookState::SlowFlag, 1},
        {CM_QUERY_SLOW, 1, nullptr, 0},
        {CM_SLOW_OFF, 1, &HookState::SlowFlag, 0},
        {CM_QUERY_SLOW, 0, nullptr, 0},
        {CM_DISABLE, 1, &HookState::DisabledFlag, 1},
        {CM_QUERY_DISABLED, 1, nullptr, 0},
        {CM_ENABLE, 1, &HookState::DisabledFlag, 0},
        {CM_QUERY_DISABLED, 0, nullptr, 0},
        {CM_KEEPHOOK_ON, 1, &HookState::KeepHookFlag, 1},
        {CM_KEEPHOOK_OFF, 1, &HookState::KeepHookFlag, 0},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(HookClickMode(&s, r.op), r.result) << "op " << r.op;
        if (r.field)
            EXPECT_EQ(s.*r.field, r.value) << "op " << r.op;
    }
}

TEST(ClickMode, CodesWithoutAnEffectReturnZeroAndChangeNothing)
{
    // The flags and button mode are set to non-initial values first, so an unknown code that reset
    // any of them would make the byte-for-byte compare fail.
    g_os.reset();
    HookState s = HookStateInitial;
    s.SlowFlag = 1;
    s.DisabledFlag = 1;
    s.Button3Mode = ACT_COPY;
    const HookState before = s;
    for (uint32_t op : {8u, 16u, 100u, 0xFFFFFFFFu}) {
        EXPECT_EQ(HookClickMode(&s, op), 0) << op;
        EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0) << op;
    }
}

// Without the slow flag the delay is 1 whatever the double-click time. With it, the rows pin a
// quarter of the time capped at 100: 399 gives 99, 36 gives 9, all-ones gives 100, and 32 or less
// gives 1.
TEST(ClickMode, ClickDelay)
{
    struct Row { int32_t slow; unsigned time; int32_t delay; };
    const Row rows[] = {
        {0, 500, 1}, {0, 200, 1}, {0, 5000, 1},
        {1, 500, 100}, {1, 400, 100}, {1, 404, 100}, {1, 399, 99}, {1, 200, 50},
        {1, 36, 9}, {1, 33, 8}, {1, 32, 1}, {1, 0, 1}, {1, 0xFFFFFFFFu, 100},
    };
    for (const Row &r : rows) {
        g_os.reset();
        g_os.doubleClickTime = r.time;
        HookState s = HookStateInitial;
        s.SlowFlag = r.slow;
        // Preset to 77 so the check below proves the call stores the value it returns.
        s.ClickDelay = 77;
        EXPECT_EQ(HookClickMode(&s, CM_CLICK_DELAY), r.delay) << r.slow << " " << r.time;
        EXPECT_EQ(s.ClickDelay, (uint32_t)r.delay);
    }
}

} // namespace
