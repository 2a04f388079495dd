// Worker threads run one step at a time (see step_threads.h).
#include "step_threads.h"

#include <cstdio>
#include <cstdlib>

struct StepThreads::Actor {
    std::thread thread;
    bool waiting = false;   // stopped in a wait for a job
    bool woken = false;     // the outcome of the wait it goes on from
    bool ended = false;
};

namespace {
thread_local void *g_self = nullptr;  // the actor running on this thread
}

StepThreads::StepThreads(HookProcess *p, std::function<void()> inHook)
    : proc_(p), inHook_(std::move(inHook))
{
    g_os.onExchange = [this](volatile int32_t *, int32_t) {
        if (g_self != nullptr)
            point(false);
        else if (inHook_)
            inHook_();
    };
    g_os.onSleep = [this] {
        if (g_self != nullptr)
            point(false);
    };
    g_os.onWake = [this] {
        if (g_self == nullptr && inHook_)
            inHook_();
        wake_ = true;
    };
    g_os.onWait = [this] {
        point(true);
        return static_cast<Actor *>(g_self)->woken;
    };
}

StepThreads::~StepThreads()
{
    if (!finish()) {
        std::fprintf(stderr, "a worker thread never ends\n");
        std::abort();
    }
    for (auto &a : actors_)
        if (a->thread.joinable())
            a->thread.join();
    g_os.onExchange = nullptr;
    g_os.onSleep = nullptr;
    g_os.onWake = nullptr;
    g_os.onWait = nullptr;
}

void StepThreads::adopt()
{
    std::vector<int> jobs(g_os.startedWorkers.begin(), g_os.startedWorkers.end());
    g_os.startedWorkers.clear();
    for (; readyTaken_ < g_os.readyThreads; readyTaken_++)
        jobs.push_back(HOOK_PARK);
    for (int w : jobs) {
        actors_.push_back(std::make_unique<Actor>());
        Actor *a = actors_.back().get();
        a->thread = std::thread([this, a, w] {
            {
                std::unique_lock<std::mutex> held(lock_);
                turn_.wait(held, [this, a] { return running_ == a; });
            }
            g_self = a;
            HookWorkerMain(proc_, w);
            std::unique_lock<std::mutex> held(lock_);
            a->ended = true;
            running_ = nullptr;
            turn_.notify_all();
        });
    }
}

int StepThreads::runnable(bool timeouts)
{
    int n = 0;
    for (auto &a : actors_)
        if (!a->ended && (!a->waiting || wake_ || timeouts))
            n++;
    return n;
}

void StepThreads::step(int n, bool timeouts)
{
    for (auto &a : actors_) {
        if (a->ended || (a->waiting && !wake_ && !timeouts) || n-- > 0)
            continue;
        if (a->waiting) {
            a->woken = wake_;
            wake_ = false;
        }
        resume(a.get());
        return;
    }
}

bool StepThreads::finish()
{
    adopt();
    for (int guard = 0; guard < 10000; guard++) {
        if (runnable(true) == 0)
            return true;
        step(0, true);
        adopt();
    }
    return false;
}

bool StepThreads::allEnded() const
{
    for (auto &a : actors_)
        if (!a->ended)
            return false;
    return true;
}

void StepThreads::resume(Actor *a)
{
    std::unique_lock<std::mutex> held(lock_);
    running_ = a;
    turn_.notify_all();
    turn_.wait(held, [this] { return running_ == nullptr; });
}

void StepThreads::point(bool wait)
{
    Actor *a = static_cast<Actor *>(g_self);
    std::unique_lock<std::mutex> held(lock_);
    a->waiting = wait;
    running_ = nullptr;
    turn_.notify_all();
    turn_.wait(held, [this, a] { return running_ == a; });
    a->waiting = false;
}
