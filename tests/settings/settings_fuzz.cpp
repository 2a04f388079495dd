/* Random stored data for every settings item: any value of any type and
 * size under any of the store's names.  A load must never overrun or leave a
 * text without its zero, and whatever a load gives must survive a save and a
 * load back unchanged. */
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "memory_registry.h"
#include "shell/settings.h"

namespace {

const char *const KEY = "Software\\Norvane\\Pivara\\Parameters";
const unsigned ITEMS[] = {SI_GENERAL, SI_CHORD1, SI_CHORD2, SI_BUTTON3, SI_CHORD4, SI_DRAG2,
                          SI_DRAG4, 101, 116, 1001, 2003, 16016};

/* Every value name the store uses for the items above, taken from what it
 * writes, so the fuzzer hits real names. */
const std::vector<std::string> &Names()
{
    static std::vector<std::string> names;
    if (names.empty()) {
        MemoryRegistry reg;
        for (unsigned item : ITEMS)
            SettingsStoreOn(reg, SETTINGS_SAVE, item);
        names = reg.ValueNames(KEY);
    }
    return names;
}

bool Terminated(const char *text, size_t size) { return strnlen(text, size) < size; }

bool SpecTerminated(const CommandSpec &c)
{
    return Terminated(c.Command, sizeof(c.Command)) && Terminated(c.Params, sizeof(c.Params)) &&
           Terminated(c.Dir, sizeof(c.Dir)) && Terminated(c.Name, sizeof(c.Name));
}

struct State {
    GeneralOptionsRecord general;
    GestureSettingsRecord gestures[5];
    DragLockSettingsRecord drag;
    PopupEntryRecord popup;
};

State Take()
{
    State s;
    memset(&s, 0, sizeof(s));
    s.general = GeneralOptions;
    memcpy(s.gestures, GestureSettings, sizeof(s.gestures));
    s.drag = DragLockSettings;
    s.popup = CurrentPopupEntry;
    return s;
}

void Put(const State &s)
{
    GeneralOptions = s.general;
    memcpy(GestureSettings, s.gestures, sizeof(s.gestures));
    DragLockSettings = s.drag;
    CurrentPopupEntry = s.popup;
}

bool SameText(const char *a, const char *b) { return strcmp(a, b) == 0; }

/* b is what came back from the registry: its texts must be terminated. */
bool SameSpec(const CommandSpec &a, const CommandSpec &b)
{
    return SpecTerminated(b) && SameText(a.Name, b.Name) && SameText(a.Command, b.Command) &&
           SameText(a.Params, b.Params) && SameText(a.Dir, b.Dir) && a.ShowMode == b.ShowMode;
}

bool Same(unsigned item, const State &a, const State &b)
{
    if (item == SI_GENERAL)
        return Terminated(b.general.MouseName, sizeof(b.general.MouseName)) &&
               SameText(a.general.MouseName, b.general.MouseName) &&
               a.general.TwoButtonMode == b.general.TwoButtonMode &&
               a.general.HiddenMode == b.general.HiddenMode &&
               a.general.SlowClick == b.general.SlowClick &&
               a.general.KeepHook == b.general.KeepHook &&
               a.general.QuietLaunch == b.general.QuietLaunch &&
               a.general.OpenLinks == b.general.OpenLinks;
    if (item >= SI_CHORD1 && item <= SI_CHORD4)
        return a.gestures[item].Action == b.gestures[item].Action &&
               SameSpec(a.gestures[item].Cmd, b.gestures[item].Cmd);
    if (item == SI_DRAG2)
        return a.drag.Drag2Mode == b.drag.Drag2Mode;
    if (item == SI_DRAG4)
        return a.drag.Drag4Mode == b.drag.Drag4Mode;
    return SameSpec(a.popup.Cmd, b.popup.Cmd) &&
           (item > SI_POPUP_LAST || a.popup.Nested == b.popup.Nested);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<std::string> &names = Names();
    MemoryRegistry reg;
    reg.AddKey(KEY);

    /* Records: name index, type, length, flags, then either the bytes or,
     * with flag 2, one byte repeated (long texts come cheap).  With flag 4
     * the length is picked from the sizes around the store's buffers. */
    static const size_t EDGES[] = {0, 1, 2, 3, 4, 5, 8, 126, 127, 128, 129, 258, 259, 260, 261};
    size_t i = 0;
    while (i + 4 <= size) {
        const std::string &name = names[data[i] % names.size()];
        uint32_t type = data[i + 1] % 12;
        size_t len = data[i + 2] | (size_t)(data[i + 3] & 1) << 8;
        if (data[i + 3] & 4)
            len = EDGES[data[i + 2] % (sizeof(EDGES) / sizeof(EDGES[0]))];
        bool repeat = (data[i + 3] & 2) != 0;
        i += 4;
        std::string bytes;
        if (repeat) {
            bytes.assign(len, i < size ? (char)data[i] : 'r');
            i += i < size;
        } else {
            if (len > size - i)
                len = size - i;
            bytes.assign((const char *)data + i, len);
            i += len;
        }
        reg.PutRaw(KEY, name, type, bytes);
    }

    /* State starts as long texts of junk, each with its zero. */
    State junk;
    memset(&junk, 'J', sizeof(junk));
    junk.general.MouseName[sizeof(junk.general.MouseName) - 1] = 0;
    for (int g = 0; g <= 4; g++) {
        CommandSpec &c = junk.gestures[g].Cmd;
        c.Command[sizeof(c.Command) - 1] = c.Params[sizeof(c.Params) - 1] = 0;
        c.Dir[sizeof(c.Dir) - 1] = c.Name[sizeof(c.Name) - 1] = 0;
    }
    CommandSpec &jp = junk.popup.Cmd;
    jp.Command[sizeof(jp.Command) - 1] = jp.Params[sizeof(jp.Params) - 1] = 0;
    jp.Dir[sizeof(jp.Dir) - 1] = jp.Name[sizeof(jp.Name) - 1] = 0;
    Put(junk);

    for (unsigned item : ITEMS) {
        SettingsStoreOn(reg, SETTINGS_LOAD, item);
        State before = Take();
        /* Whatever was read or kept, every text still ends within its field. */
        if (!Terminated(before.general.MouseName, sizeof(before.general.MouseName)) ||
            !SpecTerminated(before.popup.Cmd))
            __builtin_trap();
        for (int g = 1; g <= 4; g++)
            if (!SpecTerminated(before.gestures[g].Cmd))
                __builtin_trap();

        /* Saved into a fresh registry and loaded back, nothing changes. */
        MemoryRegistry copy;
        if (SettingsStoreOn(copy, SETTINGS_SAVE, item) != 1)
            __builtin_trap();
        State clobber;
        memset(&clobber, 'Q', sizeof(clobber));
        Put(clobber);
        if (SettingsStoreOn(copy, SETTINGS_LOAD, item) != 1)
            __builtin_trap();
        if (!Same(item, before, Take()))
            __builtin_trap();
        Put(before);
    }
    return 0;
}
