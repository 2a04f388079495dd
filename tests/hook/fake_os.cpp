// The recording stand-in for hook_os.h (see fake_os.h).
#include "fake_os.h"

#include <cstdio>
#include <cstring>

#include "pivara/hook_defs.h"
#include "pivara/registry_layout.h"

// The one state every fake function reads and writes; each test calls reset() before use.
FakeOs g_os;

void FakeOs::putWord(const std::string &name, uint32_t v)
{
    // Any stored value makes the key present, so HookOsRegOpen succeeds after the first put.
    keyPresent = true;
    std::vector<uint8_t> data(4);
    std::memcpy(data.data(), &v, 4);
    putRaw(name, PV_TYPE_DWORD, data);
}

void FakeOs::putRaw(const std::string &name, uint32_t type, const std::vector<uint8_t> &data)
{
    keyPresent = true;
    values[name] = data;
    types[name] = type;
}

// With terminated false the text is stored without its zero byte, for reads of unterminated
// strings.
void FakeOs::putText(const std::string &name, const std::string &text, bool terminated)
{
    keyPresent = true;
    std::vector<uint8_t> data(text.begin(), text.end());
    if (terminated)
        data.push_back(0);
    putRaw(name, PV_TYPE_SZ, data);
}

// Joins the log with spaces and clears it, so each call gives only the events since the last one,
// or "" if there were none.
std::string FakeOs::take()
{
    std::string s;
    for (const auto &e : log) {
        if (!s.empty())
            s += ' ';
        s += e;
    }
    log.clear();
    return s;
}

static const char *TagName(uintptr_t tag)
{
    switch (tag) {
    case TAG_PRIMARY_DOWN: return "pd";
    case TAG_PRIMARY_UP: return "pu";
    case TAG_SECONDARY_UP: return "su";
    case TAG_SECONDARY_DOWN: return "sd";
    // An unknown tag shows as "?" in the log, so a wrongly tagged event fails the expected string.
    default: return "?";
    }
}

extern "C" {

int HookOsSwapped(void) { return g_os.swapped ? 1 : 0; }

static unsigned KeyDown(int vk)
{
    auto it = g_os.keys.find(vk);
    return it == g_os.keys.end() ? 0 : it->second;
}

// Bit 0: the key was pressed since the last call; the call clears it.
unsigned HookOsAsyncKey(int vk)
{
    unsigned since = g_os.pressedSince[vk] ? 1 : 0;
    g_os.pressedSince[vk] = false;
    return KeyDown(vk) | since;
}

unsigned HookOsKeyState(int vk) { return KeyDown(vk); }

// Entries read like "LD/pd": five characters with '/' third, the shape Gesture::collect picks out
// of the log.
void HookOsMouseEvent(unsigned flags, uintptr_t tag)
{
    const char *f = flags == HOOK_ME_LEFTDOWN ? "LD" : flags == HOOK_ME_LEFTUP ? "LU"
                  : flags == HOOK_ME_RIGHTDOWN ? "RD" : flags == HOOK_ME_RIGHTUP ? "RU" : "??";
    g_os.log.push_back(std::string(f) + "/" + TagName(tag));
}

void HookOsKeyEvent(unsigned vk, unsigned flags)
{
    char buf[16];
    // For example vk 0x10 released logs "k10-"; the key state is updated too, so a later
    // HookOsKeyState sees it.
    std::snprintf(buf, sizeof buf, "k%02X%c", vk, flags & HOOK_KEY_UP ? '-' : '+');
    g_os.log.push_back(buf);
    g_os.keys[(int)vk] = flags & HOOK_KEY_UP ? 0 : 0x8000;
}

uint64_t HookOsMark(void) { return g_os.tick; }

// Until ms after the stamp from, as the real pause: already past, no time
// passes; no stamp (0), a plain sleep of ms.
void HookOsPause(uint64_t from, unsigned ms)
{
    g_os.sleeps.push_back(ms);
    // The callback runs before time moves, so it sees the tick at the start of the pause.
    if (g_os.onSleep)
        g_os.onSleep();
    // From 100000 for 100 ms with the tick already 100150, the end 100100 is past and the tick
    // stays; with no stamp the tick always moves on by ms.
    uint64_t end = from != 0 ? from + ms : (uint64_t)g_os.tick + ms;
    if (end > g_os.tick)
        g_os.tick = (uint32_t)end;
}

unsigned HookOsSince(uint64_t from)
{
    // No stamp, or a stamp not before now, gives 0; longer spans are capped at 1000.
    if (from == 0 || g_os.tick <= from)
        return 0;
    return g_os.tick - from > 1000 ? 1000 : (unsigned)(g_os.tick - from);
}

unsigned HookOsDoubleClickTime(void) { return g_os.doubleClickTime; }

uint32_t HookOsTickCount(void) { return g_os.tick; }

int HookOsStartWorker(HookProcess *p, int w)
{
    if (g_os.threadsFail)
        return 0;
    // Parking only counts a ready thread and logs nothing; other workers are logged as "workerN",
    // then run now or queued for the test.
    if (w == HOOK_PARK) {
        g_os.readyThreads++;
        return 1;
    }
    g_os.log.push_back("worker" + std::to_string(w));
    if (g_os.threadsRunAtOnce)
        RunClickWorker(p, w, 1);
    else
        g_os.startedWorkers.push_back(w);
    return 1;
}

void HookOsEndMenus(void) { g_os.log.push_back("endmenus"); }

// An action's thread: logged, then run at once or held for the test to run.
int HookOsStartAction(int gesture, uint32_t action)
{
    if (g_os.threadsFail)
        return 0;
    g_os.log.push_back("action" + std::to_string(gesture) + ":" + std::to_string(action));
    if (g_os.actionsHeld)
        g_os.startedActions.emplace_back(gesture, action);
    else
        HookRunAction(gesture, action);
    return 1;
}

int32_t HookOsExchange(volatile int32_t *word, int32_t value)
{
    // The hook runs before the swap, so a test can change the word under the caller.
    if (g_os.onExchange)
        g_os.onExchange(word, value);
    int32_t was = *word;
    *word = value;
    return was;
}

int HookOsPrepareWait(void) { return g_os.waitFails ? 0 : 1; }

int HookOsWaitWorker(unsigned ms)
{
    g_os.waits.push_back(ms);
    if (g_os.onWait)
        return g_os.onWait() ? 1 : 0;
    // Without an onWait hook every wait reports that nothing arrived.
    return 0;
}

void HookOsWakeWorker(void)
{
    if (g_os.onWake)
        g_os.onWake();
    g_os.log.push_back("wake");
}

void HookOsShellExecute(const char *file, const char *params, const char *dir, int show)
{
    g_os.log.push_back(std::string("shell(") + file + "|" + params + "|" +
                       (dir ? dir : "NULL") + "|" + std::to_string(show) + ")");
}

void RequestPopupWindow(void) { g_os.log.push_back("popup"); }

void *HookOsRegOpen(void)
{
    if (!g_os.keyPresent)
        return nullptr;
    // The handle is &g_os itself; read and close accept only it, and openKeys lets a test check
    // that every open is closed.
    g_os.openKeys++;
    return &g_os;
}

int HookOsRegRead(void *key, const char *name, void *buf, uint32_t *size)
{
    if (key != &g_os)
        return 0;
    auto it = g_os.values.find(name);
    if (it == g_os.values.end())
        return 0;
    if (it->second.size() > *size) {
        // Like RegQueryValueExA with ERROR_MORE_DATA: the buffer holds rubbish.
        std::memset(buf, '#', *size);
        // The size is left as it was and the read fails.
        return 0;
    }
    std::memcpy(buf, it->second.data(), it->second.size());
    *size = (uint32_t)it->second.size();
    return 1;
}

void HookOsRegClose(void *key)
{
    if (key == &g_os)
        g_os.openKeys--;
}

}
