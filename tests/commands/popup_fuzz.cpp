/* Random stored data for a popup entry, top-level or nested: whatever the
 * store reads, the button labels computed from it stay within their buffer
 * and terminated, come from the entry's own texts or the fixed ones, and a
 * press asks for exactly one thing. */
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>

#include "commands/popup_rules.h"
#include "memory_registry.h"
#include "shell/settings.h"

namespace {

const char *const KEY = "Software\\Norvane\\Pivara\\Parameters";

/* Takes a length-prefixed piece of the input. */
std::string Take(const uint8_t *&p, size_t &n)
{
    if (n == 0)
        return std::string();
    size_t len = *p++ % 300;
    n--;
    if (len > n)
        len = n;
    std::string s((const char *)p, len);
    p += len;
    n -= len;
    return s;
}

void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    unsigned parent = data[0] % 17;  /* 0: top-level entry */
    unsigned entry = data[1] % 16 + 1;
    uint8_t present = data[2];
    const uint8_t *p = data + 3;
    size_t n = size - 3;

    MemoryRegistry reg;
    reg.AddKey(KEY);
    std::string sfx = parent ? std::to_string(parent) + "-" + std::to_string(entry)
                             : std::to_string(entry);
    const std::string names[] = {"PopupCmd" + sfx, "PopupParam" + sfx, "PopupDir" + sfx,
                                 "PopupName" + sfx, "Popup" + sfx + "Mode", "Popup" + sfx + "ModeN"};
    for (int i = 0; i < 6; i++) {
        std::string bytes = Take(p, n);
        if (present & (1u << i))
            reg.PutRaw(KEY, names[i], (present & 0x40) ? 4 : 1, bytes);
    }

    unsigned item = PopupEntryItem(parent, entry);
    Check(item != 0);
    PopupClearEntry(&CurrentPopupEntry);
    int loaded = SettingsStoreOn(reg, SETTINGS_LOAD, item);
    const CommandSpec &c = CurrentPopupEntry.Cmd;
    Check(strnlen(c.Name, sizeof(c.Name)) < sizeof(c.Name));
    Check(strnlen(c.Command, sizeof(c.Command)) < sizeof(c.Command));

    char label[PV_NAME_LEN];
    char defaultLabel[PV_NAME_LEN];
    PopupTemplateLabel(entry, defaultLabel, sizeof(defaultLabel));
    int nested = parent != 0;
    if (PopupOpeningLabel(nested, &CurrentPopupEntry, "Untitled", label, sizeof(label))) {
        Check(strnlen(label, sizeof(label)) < sizeof(label));
        Check(strcmp(label, c.Name) == 0 || strcmp(label, "Untitled") == 0);
    }
    if (PopupAfterBuilderLabel(nested, loaded, &CurrentPopupEntry, "Untitled", defaultLabel,
                               label, sizeof(label))) {
        Check(strcmp(label, c.Name) == 0 || strcmp(label, "Untitled") == 0 ||
              strcmp(label, defaultLabel) == 0);
    }
    PopupPress press = PopupPressAction(nested, loaded, &CurrentPopupEntry);
    Check(press == POPUP_PRESS_BUILDER || press == POPUP_PRESS_RUN ||
          (press == POPUP_PRESS_NESTED && !nested));
    if (press == POPUP_PRESS_RUN)
        Check(c.Command[0] != 0);
    return 0;
}
