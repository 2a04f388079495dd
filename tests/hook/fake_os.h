// A recording stand-in for the system the hook library talks to: key states,
// swap setting and double-click time to set, every synthesised event and
// action written to a log, a registry held in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "hook_core.h"
#include "hook_os.h"

struct FakeOs {
    bool swapped = false;
    unsigned doubleClickTime = 500;
    std::map<int, unsigned> keys;      // virtual key -> GetAsyncKeyState/GetKeyState
    std::map<int, bool> pressedSince;  // pressed since the last GetAsyncKeyState (bit 0)
    bool threadsFail = false;          // CreateThread fails: workers run inline
    bool threadsRunAtOnce = false;     // a new thread runs to its end before creation returns
    std::vector<int> startedWorkers;   // workers given a thread, not yet run
    bool actionsHeld = false;          // an action's thread waits to be run by the test
    std::vector<std::pair<int, uint32_t>> startedActions;  // held actions, not yet run
    int readyThreads = 0;              // threads started with no job (HOOK_PARK)
    bool waitFails = false;            // the ready thread's wake cannot be made
    std::vector<unsigned> waits;       // the ready thread's waits, in ms
    std::function<bool()> onWait;      // a wait's outcome (true: woken); none: times out
    // Run just before an exchange (the word and the value going in) and
    // before a wake: where another thread may come between.
    std::function<void(volatile int32_t *, int32_t)> onExchange;
    std::function<void()> onWake;
    std::vector<std::string> log;      // effects, in order
    std::vector<unsigned> sleeps;
    uint32_t tick = 0;                 // GetTickCount; each pause moves it on
    std::function<void()> onSleep;     // runs at each pause, before the tick moves

    // The settings key: absent until a value is put in it.
    bool keyPresent = false;
    std::map<std::string, std::vector<uint8_t>> values;
    std::map<std::string, uint32_t> types;   // PV_TYPE_* of each value (never asked for)
    int openKeys = 0;

    void reset() { *this = FakeOs(); }
    void putWord(const std::string &name, uint32_t v);
    void putText(const std::string &name, const std::string &text, bool terminated = true);
    void putRaw(const std::string &name, uint32_t type, const std::vector<uint8_t> &data);
    // The log since the last call, as one string of space-separated effects.
    std::string take();
};

extern FakeOs g_os;
