// libFuzzer target: random mouse histories through the state machine, with
// the synthesised events fed back the way the system would deliver them, and
// another process writing whatever it likes into the shared record meanwhile.
// Besides crashes and reads out of bounds (sanitizers; the record is a heap
// block of its own), it looks for histories after which ordinary clicks stay
// swallowed, a drag lock survives a button press, a button's key stays down
// after its release, a worker pauses longer than the slowest click delay, or
// a command runs that its user did not store.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <set>
#include <string>

#include "fake_os.h"
#include "step_threads.h"
#include "pivara/hook_defs.h"

namespace {

struct Event {     // a synthesised mouse event still on its way
    unsigned flags;
    uintptr_t tag;
};

// The choices of the interleaving: the input's bytes while the history
// reads them, then a sequence drawn from the input as a whole.
struct Chooser {
    const uint8_t *data = nullptr;
    size_t size = 0;
    size_t *at = nullptr;      // the history's read position
    uint32_t x = 1;
    uint32_t next()
    {
        if (at != nullptr && *at + 1 < size)
            return data[++*at];
        x ^= x << 13; x ^= x >> 17; x ^= x << 5;
        return x >> 8;
    }
};
Chooser g_choose;

struct World {
    std::unique_ptr<HookState> record{new HookState(HookStateInitial)};
    HookState &state = *record;
    HookProcess proc{};
    // Declared after what its threads use, so ended before it goes.
    std::unique_ptr<StepThreads> threads;
    std::deque<Event> pending;
    std::vector<unsigned> seen;        // primary messages the application got, when recorded
    bool recording = false;
    bool held[3] = {false, false, false}; // logical primary, secondary, middle
    // The system's click pairing, for synthesised presses: a press of the
    // button pressed last arrives as a double click.  counts: a swallowed
    // press still is the last one.
    bool pairs = false, counts = false;
    int lastPress = -1;
};

// The system takes note of a press (the hook's answer r) for the pairing.
void NotePress(World &w, int button, bool dbl, int r)
{
    if (r == HOOK_PASS || w.counts)
        w.lastPress = dbl ? -1 : button;
}

int PrimaryKey() { return g_os.swapped ? HOOK_VK_RBUTTON : HOOK_VK_LBUTTON; }
int SecondaryKey() { return g_os.swapped ? HOOK_VK_LBUTTON : HOOK_VK_RBUTTON; }

// What the user stored: the commands that may run, and whether a popup
// request may be made (a command gesture stored with an empty command).
std::set<std::string> g_allowedShell;
bool g_popupAllowed;

[[noreturn]] void Fail(const char *what, const World &w);

// Moves the synthesised mouse events of the fake's log to the pending queue;
// a command started or a popup asked for must be one the user stored.
void Collect(World &w)
{
    for (const std::string &e : g_os.log) {
        if (e.compare(0, 6, "shell(") == 0 && !g_allowedShell.count(e)) {
            std::fprintf(stderr, "%s\n", e.c_str());
            Fail("a command ran that its user did not store", w);
        }
        if (e == "popup" && !g_popupAllowed)
            Fail("a popup request with no empty command stored", w);
        if (e.size() != 5 || e[2] != '/')
            continue;
        unsigned flags = e[0] == 'L' ? (e[1] == 'D' ? HOOK_ME_LEFTDOWN : HOOK_ME_LEFTUP)
                                     : (e[1] == 'D' ? HOOK_ME_RIGHTDOWN : HOOK_ME_RIGHTUP);
        std::string t = e.substr(3);
        uintptr_t tag = t == "pd" ? TAG_PRIMARY_DOWN : t == "pu" ? TAG_PRIMARY_UP
                      : t == "su" ? TAG_SECONDARY_UP : TAG_SECONDARY_DOWN;
        w.pending.push_back({flags, tag});
    }
    g_os.log.clear();
}

int Send(World &w, unsigned msg, uintptr_t tag, int code = HOOK_HC_ACTION)
{
    int r = HookDecide(&w.proc, code, msg, tag);
    Collect(w);
    w.threads->adopt();
    if (w.recording && r == HOOK_PASS && msg - HOOK_WM_LBUTTONDOWN <= 2u)
        w.seen.push_back(msg);
    return r;
}

// A physical button change: key state first, then the message.
int Physical(World &w, int button, bool down)
{
    static const unsigned msgs[3][2] = {
        {HOOK_WM_LBUTTONUP, HOOK_WM_LBUTTONDOWN},
        {HOOK_WM_RBUTTONUP, HOOK_WM_RBUTTONDOWN},
        {HOOK_WM_MBUTTONUP, HOOK_WM_MBUTTONDOWN}};
    w.held[button] = down;
    if (button < 2)
        g_os.keys[button == 0 ? PrimaryKey() : SecondaryKey()] = down ? 0x8000 : 0;
    int r = Send(w, msgs[button][down], 0);
    if (down)
        NotePress(w, button, false, r);
    return r;
}

// Delivers the oldest synthesised event: the physical flags become logical
// messages after the swap setting, as the system delivers them.
void DeliverOne(World &w)
{
    Event e = w.pending.front();
    w.pending.pop_front();
    bool left = e.flags == HOOK_ME_LEFTDOWN || e.flags == HOOK_ME_LEFTUP;
    bool down = e.flags == HOOK_ME_LEFTDOWN || e.flags == HOOK_ME_RIGHTDOWN;
    bool primary = left != g_os.swapped;
    g_os.keys[left ? HOOK_VK_LBUTTON : HOOK_VK_RBUTTON] = down ? 0x8000 : 0;
    unsigned msg = primary ? (down ? HOOK_WM_LBUTTONDOWN : HOOK_WM_LBUTTONUP)
                           : (down ? HOOK_WM_RBUTTONDOWN : HOOK_WM_RBUTTONUP);
    int button = primary ? 0 : 1;
    bool dbl = down && w.pairs && w.lastPress == button;
    int r = Send(w, dbl ? msg + 2 : msg, e.tag);
    if (down)
        NotePress(w, button, dbl, r);
}

// One step of the n-th worker thread that can go on (waits in vain too,
// with timeouts).
void StepThread(World &w, uint32_t n, bool timeouts)
{
    int k = w.threads->runnable(timeouts);
    if (k == 0)
        return;
    w.threads->step((int)(n % (unsigned)k), timeouts);
    Collect(w);
    w.threads->adopt();
}

// Threads run and events arrive in the chooser's order until the threads
// have ended or wait with no wake for them, and every event has arrived.
void Drain(World &w)
{
    for (int guard = 0; guard < 1000; guard++) {
        bool thread = w.threads->runnable(false) > 0, event = !w.pending.empty();
        if (!thread && !event)
            return;
        uint32_t c = g_choose.next();
        if (thread && (!event || c & 1))
            StepThread(w, c >> 1, false);
        else
            DeliverOne(w);
    }
    std::fprintf(stderr, "synthesised events never settle\n");
    std::abort();
}

const uint32_t kModes[] = {ACT_NONE, ACT_DOUBLE_CLICK, ACT_RUN_COMMAND, ACT_UNDO, ACT_COPY,
                           ACT_PASTE, ACT_CUT, ACT_TASK_LIST, 5, 0xFFFFFFFFu};

// The user's settings key: each gesture stored with the action the record
// starts with and a command of its own.  bits 0x20: the middle button's
// command is empty; 0x40: chord 1's show mode is missing; 0x80: no key.
void StoreSettings(const HookState &s, uint8_t bits)
{
    g_allowedShell.clear();
    g_popupAllowed = false;
    if (bits & 0x80)
        return;
    const uint32_t modes[5] = {0, s.Chord1Mode, s.Chord2Mode, s.Button3Mode, s.Chord4Mode};
    for (int g = 1; g <= 4; g++) {
        const PvGestureValueNames &v = PV_GESTURE_VALUES[g];
        std::string n = std::to_string(g);
        std::string cmd = g == 3 && (bits & 0x20) ? "" : "stored" + n + ".exe";
        bool show = !(g == 1 && (bits & 0x40));
        g_os.putWord(v.mode, modes[g]);
        g_os.putText(v.command, cmd);
        g_os.putText(v.params, "p" + n);
        if (show)
            g_os.putWord(v.show, 5);
        if (modes[g] != ACT_RUN_COMMAND || !show)
            continue;
        if (cmd.empty())
            g_popupAllowed = true;
        else
            g_allowedShell.insert("shell(" + cmd + "|p" + n + "|NULL|5)");
    }
    g_os.putWord(PV_VAL_DRAG2_MODE, (uint32_t)s.Drag2Mode);
    g_os.putWord(PV_VAL_DRAG4_MODE, (uint32_t)s.Drag4Mode);
}

// The twelve command texts of the shared record, in order.
char *SharedText(HookState &s, int n)
{
    return reinterpret_cast<char *>(&s) + offsetof(HookState, Chord1Cmd) +
           (size_t)(n % 12) * PV_PATH_LEN;
}

// n bytes of next(), little-endian, read in order.
template <typename Next>
uint32_t Bytes(Next &next, int n)
{
    uint32_t v = 0;
    for (int k = 0; k < n; k++)
        v |= next() << (8 * k);
    return v;
}

// Another process writes into the shared record: kind picks what, next()
// gives the bytes it writes.
template <typename Next>
void Hostile(World &w, int kind, Next next)
{
    HookState &s = w.state;
    unsigned char *bytes = reinterpret_cast<unsigned char *>(&s);
    if (kind <= 7) {                        // one 32-bit word after the texts
        size_t at = HOOK_WORD_AT(next() % 24);
        uint32_t v;
        if (kind <= 3)
            v = next() % 12;                // near the states' own values
        else if (kind <= 5)
            v = kModes[next() % 10];
        else
            v = Bytes(next, 4);
        std::memcpy(bytes + at, &v, sizeof v);
    } else if (kind <= 10) {                // raw bytes anywhere in the record
        size_t at = Bytes(next, 2) % sizeof(HookState);
        for (size_t n = next() % 64; n > 0 && at < sizeof(HookState); n--)
            bytes[at++] = next();
    } else if (kind == 11) {                // random bytes over the whole record
        uint32_t x = Bytes(next, 3) | 1u << 24;
        for (size_t at = 0; at < sizeof(HookState); at++) {
            x ^= x << 13; x ^= x >> 17; x ^= x << 5;
            bytes[at] = (unsigned char)x;
        }
    } else if (kind == 12) {                // a command planted in a text, maybe endless
        char *t = SharedText(s, next());
        std::memset(t, 0, PV_PATH_LEN);
        std::strcpy(t, "planted.exe");
        if (next() & 1)
            std::memset(t + 11, 'P', PV_PATH_LEN - 11);
    } else if (kind <= 14) {                // the main program reloads a group
        HookClickMode(&s, CM_LOAD_CHORD1 + next() % 6);
    } else {                                // or sets a flag, or asks
        HookClickMode(&s, next() % 10);
    }
}

[[noreturn]] void Fail(const char *what, const World &w)
{
    std::fprintf(stderr, "%s (primary %u secondary %u middle %d locks %d/%d)\n", what,
                 w.state.PrimaryState, w.state.SecondaryState, w.state.MiddlePressed,
                 w.state.DragLockPrimary, w.state.DragLockSecondary);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    g_os.reset();
    World w;
    w.proc.State = &w.state;
    HookState &s = w.state;
    size_t i = 3;
    g_choose = Chooser{data, size, &i, 1u | (uint32_t)size << 8 | data[0] | (uint32_t)data[size - 1] << 24};
    // A hook call may have a thread step in between its own steps.
    w.threads.reset(new StepThreads(&w.proc, [&w] {
        uint32_t c = g_choose.next();
        if (c % 4 == 0)
            StepThread(w, c >> 2, c & 0x40);
    }));
    s.Chord1Mode = kModes[data[0] % 10];
    s.Chord2Mode = kModes[(data[0] / 10) % 10];
    s.Button3Mode = kModes[data[1] % 10];
    s.Chord4Mode = kModes[(data[1] / 10) % 10];
    s.Drag2Mode = data[2] % 3;
    s.Drag4Mode = (data[2] / 3) % 3;
    g_os.swapped = data[2] & 0x80;
    g_os.threadsFail = data[3] & 1;
    s.SlowFlag = (data[3] >> 1) & 1;
    // What another process left in the command texts is never run.
    for (int n = 0; n < 12; n++) {
        std::strcpy(SharedText(s, n), "planted.exe");
        if (data[3] & 4)
            std::memset(SharedText(s, n), 'P', PV_PATH_LEN);
    }
    w.pairs = data[3] & 8;
    w.counts = data[3] & 16;
    StoreSettings(s, data[3]);

    for (i = 4; i < size; i++) {
        uint8_t op = data[i] % 16;
        switch (op) {
        case 0: case 1: case 2: {           // press or release a button
            int b = op;
            Physical(w, b, !w.held[b]);
            break;
        }
        case 3: case 4: Send(w, HOOK_WM_MOUSEMOVE, 0); break;
        case 5: case 6: if (!w.pending.empty()) DeliverOne(w); break;
        case 7: StepThread(w, data[i] >> 4, data[i] & 0x80); break;
        case 8: g_os.keys[HOOK_VK_ESCAPE] ^= 0x8000; break;
        case 9: Send(w, HOOK_WM_LBUTTONDBLCLK, 0); break;
        case 10: {                          // a non-client button message
            static const unsigned nc[] = {HOOK_WM_NCLBUTTONDOWN, HOOK_WM_NCLBUTTONUP,
                HOOK_WM_NCRBUTTONDOWN, HOOK_WM_NCRBUTTONUP, HOOK_WM_NCMBUTTONDOWN, HOOK_WM_NCMBUTTONUP};
            Send(w, nc[(data[i] >> 4) % 6], 0);
            break;
        }
        case 11: {                          // a message that must change nothing
            HookState before = s;
            Send(w, HOOK_WM_LBUTTONDOWN + 3 * ((data[i] >> 4) % 3), 0, HOOK_HC_NOREMOVE);
            if (std::memcmp(&before, &s, sizeof s) != 0)
                Fail("HC_NOREMOVE changed the state", w);
            break;
        }
        case 12: {                          // someone else's event with our tag
            static const uintptr_t tags[] = {TAG_PRIMARY_DOWN, TAG_PRIMARY_UP, TAG_SECONDARY_UP, TAG_SECONDARY_DOWN};
            static const unsigned m[] = {HOOK_WM_LBUTTONDOWN, HOOK_WM_LBUTTONUP, HOOK_WM_RBUTTONUP, HOOK_WM_RBUTTONDOWN};
            int k = (data[i] >> 4) % 4;
            Send(w, m[k], tags[k]);
            break;
        }
        case 13: {
            int kind = data[i] >> 4;
            if (kind == 0) {
                g_os.swapped = !g_os.swapped; // the user changes the setting mid-way
                break;
            }
            Hostile(w, kind, [&]() -> uint32_t { return ++i < size ? data[i] : 0; });
            break;
        }
        case 14: {                          // the main program reloads one setting
            uint32_t v = kModes[(data[i] >> 4) % 10];
            switch ((data[i] >> 4) % 6) {
            case 0: s.Chord1Mode = v; break;
            case 1: s.Chord2Mode = v; break;
            case 2: s.Button3Mode = v; break;
            case 3: s.Chord4Mode = v; break;
            case 4: s.Drag2Mode = (data[i] >> 5) % 2; break;
            default: s.Drag4Mode = (data[i] >> 5) % 2; break;
            }
            break;
        }
        default:                            // disable or enable
            HookClickMode(&s, (data[i] >> 4) & 1 ? CM_DISABLE : CM_ENABLE);
            break;
        }
    }

    // Settle: enabled, Escape let go, synthesised events delivered, every button up.
    HookClickMode(&s, CM_ENABLE);
    g_os.keys[HOOK_VK_ESCAPE] = 0;
    Drain(w);
    for (int b = 0; b < 3; b++) {
        if (w.held[b]) {
            Physical(w, b, false);
            Drain(w);
        }
    }

    // A press of a button ends any drag lock: a primary press, or else a
    // middle press (two, when the first finds the key released).
    if (s.DragLockPrimary != LOCK_OFF || s.DragLockSecondary != LOCK_OFF) {
        Physical(w, 0, true);
        Drain(w);
        if (s.DragLockPrimary != LOCK_OFF || s.DragLockSecondary != LOCK_OFF) {
            std::fprintf(stderr, "note: a drag lock survived a primary press\n");
            for (int i = 0; i < 2 && (s.DragLockPrimary != LOCK_OFF || s.DragLockSecondary != LOCK_OFF); i++) {
                Physical(w, 2, true);
                Physical(w, 2, false);
                Drain(w);
            }
        }
        if (s.DragLockPrimary != LOCK_OFF || s.DragLockSecondary != LOCK_OFF)
            Fail("a drag lock survived the button presses", w);
        Physical(w, 0, false);
        Drain(w);
    }

    // Ordinary clicks of each button come through again within a few tries.
    for (int b = 0; b < 2; b++) {
        bool passed = false;
        for (int attempt = 0; attempt < 3 && !passed; attempt++) {
            int down = Physical(w, b, true);
            Drain(w);
            int up = Physical(w, b, false);
            Drain(w);
            passed = down == HOOK_PASS && up == HOOK_PASS;
        }
        if (!passed)
            Fail(b == 0 ? "primary clicks stay swallowed" : "secondary clicks stay swallowed", w);
    }
    if (s.Button3Mode == ACT_NONE) {
        bool passed = false;
        for (int attempt = 0; attempt < 3 && !passed; attempt++) {
            int down = Physical(w, 2, true);
            int up = Physical(w, 2, false);
            Drain(w);
            passed = down == HOOK_PASS && up == HOOK_PASS;
        }
        if (!passed)
            Fail("middle clicks stay swallowed", w);
    }
    // No synthesised double click is left half way once the user has clicked.
    if (s.DoubleClickStage != DBL_IDLE)
        Fail("a synthesised double click stays under way", w);
    // Every button the user let go of reads up, whatever was written meanwhile.
    if (g_os.keys[HOOK_VK_LBUTTON] != 0 || g_os.keys[HOOK_VK_RBUTTON] != 0)
        Fail("a button's key stays down after its release", w);
    // No worker waits longer than the slowest click delay between two events.
    for (unsigned ms : g_os.sleeps)
        if (ms < 1 || ms > 100)
            Fail("a worker's pause outside 1 to 100 ms", w);

    // The writes stop and the main program starts anew, seconds later: the
    // record is sane, names the new program as the hook's owner, and has the
    // middle button set to a double click.  The threads the history
    // left have ended or wait for a job, and may still wait when the click
    // comes.  The middle click gives this same process one double click:
    // press, release, the press as a double click, release.
    uint32_t owner = s.HookOwnerId + 1;
    s = HookStateInitial;
    s.Button3Mode = ACT_DOUBLE_CLICK;
    s.HookOwnerId = owner;
    g_os.tick += 10000;
    if (g_choose.next() & 1 && !w.threads->finish())
        Fail("a worker thread never ends", w);
    w.pairs = true;
    w.lastPress = -1;
    w.recording = true;
    Physical(w, 2, true);
    Physical(w, 2, false);
    Drain(w);
    w.recording = false;
    const std::vector<unsigned> one = {HOOK_WM_LBUTTONDOWN, HOOK_WM_LBUTTONUP,
                                       HOOK_WM_LBUTTONDBLCLK, HOOK_WM_LBUTTONUP};
    if (w.seen != one) {
        std::fprintf(stderr, "the application got:");
        for (unsigned m : w.seen)
            std::fprintf(stderr, " %04x", m);
        std::fprintf(stderr, "\nslots %u %u %u %u %u %u ready %d offer %d job %d\n",
                     (unsigned)w.proc.WorkerSlot[0], (unsigned)w.proc.WorkerSlot[1],
                     (unsigned)w.proc.WorkerSlot[2], (unsigned)w.proc.WorkerSlot[3],
                     (unsigned)w.proc.WorkerSlot[4], (unsigned)w.proc.WorkerSlot[5],
                     w.proc.ReadyWorker, w.proc.ReadyOffer, w.proc.ReadyJob);
        Fail("after the record is sane again, a middle click gives no double click", w);
    }
    // Once every thread has ended, no slot or hand-off word is left set.
    if (!w.threads->finish())
        Fail("a worker thread never ends", w);
    for (uintptr_t slot : w.proc.WorkerSlot)
        if (slot != 0)
            Fail("a slot stays busy with every thread ended", w);
    if (w.proc.ReadyWorker != READY_NONE || w.proc.ReadyOffer != READY_NONE ||
        w.proc.ReadyJob != READY_NONE)
        Fail("the ready hand-off stays set with every thread ended", w);
    return 0;
}
