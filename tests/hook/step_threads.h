// The worker threads of one process, run one step at a time: each thread the
// hook starts (for a worker, or ahead of a click) runs HookWorkerMain on a
// real thread, but only while the caller lets it, and only up to its next
// exchange, pause or wait.  So a fuzz target or test chooses the
// interleaving of the threads with one another and with the hook calls.
// Built on the fake system (fake_os.h), whose hooks it takes over.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "fake_os.h"

class StepThreads {
public:
    // p: the process whose threads these are.  inHook: called where a hook
    // call (on the caller's own thread) may have a thread come between, just
    // before an exchange or a wake; it may step threads.
    explicit StepThreads(HookProcess *p, std::function<void()> inHook = nullptr);
    ~StepThreads();

    // Takes up the threads the hook started since the last call.
    void adopt();
    // Threads that can go on now: not ended, and not waiting unless a wake
    // is kept for them (timeouts: a wait may also end in vain).
    int runnable(bool timeouts);
    // Lets the n-th runnable thread go on to its next point; a waiting one
    // takes the kept wake, or with none its wait ends in vain.
    void step(int n, bool timeouts);
    // Every thread goes on, every wait ending in vain when no wake is kept,
    // until all have ended; false when one never ends.
    bool finish();
    // No thread left that has not ended.
    bool allEnded() const;
    // A wake is kept for the ready thread.
    bool wakeKept() const { return wake_; }

private:
    struct Actor;
    void point(bool wait);
    void resume(Actor *a);

    HookProcess *proc_;
    std::function<void()> inHook_;
    std::vector<std::unique_ptr<Actor>> actors_;
    std::mutex lock_;
    std::condition_variable turn_;
    Actor *running_ = nullptr;  // the one thread that may run; none: the caller
    bool wake_ = false;         // the auto-reset wake, set and not yet taken
    int readyTaken_ = 0;        // threads started ahead of a click, taken up
};
