/* Runs settings store operations given on its command line against the
 * real registry and prints the program state, for the Wine tests.
 *   load ITEM | save ITEM | remove       print "<op> ITEM = result"
 *   set FIELD VALUE                      change one program-state field
 *   print general|g1..g4|drag|popup      print a record's fields
 *   class                                print the settings key's class
 *   raw NAME                             print a stored value's type and size
 *   put NAME TYPE HEXBYTES               store raw bytes (to make bad data)
 * Fields: general.<MouseName|2ButtonMode|HiddenMode|SlowClick|KeepHook|
 * QuietLaunch|OpenLinks>, gN.<Action|Command|Params|Dir|Name|ShowMode>,
 * drag.<Drag2Mode|Drag4Mode>, popup.<Command|Params|Dir|Name|ShowMode|Nested>. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "shell/settings.h"

// Opened under HKEY_CURRENT_USER by the class, raw and put commands.
static const char KeyPath[] = "Software\\Norvane\\Pivara\\Parameters";

// After a successful probe_field exactly one of text and number is set; size is the text field's
// full byte count, zero included.
struct ProbeField {
    char name[40];
    char *text;
    size_t size;
    uint32_t *number;
};

// Resolves "record.field" to a pointer into the global program state: MouseName first, then the
// table of numbers, then command fields by offset. Gesture names need one digit 1 to 4 right
// before the dot, so "g3.Dir" reaches GestureSettings[3].Cmd.Dir while "g0.Dir" and "g10.Dir"
// fail.
static int probe_field(const char *name, ProbeField *f)
{
    static const struct { const char *n; size_t off; int text; } cmd[] = {
        {"Command", offsetof(CommandSpec, Command), 1}, {"Params", offsetof(CommandSpec, Params), 1},
        {"Dir", offsetof(CommandSpec, Dir), 1}, {"Name", offsetof(CommandSpec, Name), 1},
        {"ShowMode", offsetof(CommandSpec, ShowMode), 0}};
    // Indexed in step with cmd; the trailing 0 belongs to ShowMode, which is a number and never
    // uses a size.
    static const size_t cmdSize[] = {PV_PATH_LEN, PV_PATH_LEN, PV_PATH_LEN, PV_NAME_LEN, 0};
    GeneralOptionsRecord *o = &GeneralOptions;
    const struct { const char *n; uint32_t *p; } numbers[] = {
        {"general.2ButtonMode", &o->TwoButtonMode}, {"general.HiddenMode", &o->HiddenMode},
        {"general.SlowClick", &o->SlowClick}, {"general.KeepHook", &o->KeepHook},
        {"general.QuietLaunch", &o->QuietLaunch}, {"general.OpenLinks", &o->OpenLinks},
        {"drag.Drag2Mode", &DragLockSettings.Drag2Mode}, {"drag.Drag4Mode", &DragLockSettings.Drag4Mode},
        {"popup.Nested", &CurrentPopupEntry.Nested},
        {"g1.Action", &GestureSettings[1].Action}, {"g2.Action", &GestureSettings[2].Action},
        {"g3.Action", &GestureSettings[3].Action}, {"g4.Action", &GestureSettings[4].Action}};

    // Clearing leaves the unused pointer null, which callers test to tell a text from a number;
    // the name is cut to 39 characters.
    memset(f, 0, sizeof(*f));
    snprintf(f->name, sizeof(f->name), "%s", name);
    if (strcmp(name, "general.MouseName") == 0) {
        f->text = o->MouseName;
        f->size = sizeof(o->MouseName);
        return 1;
    }
    for (const auto &n : numbers)
        if (strcmp(name, n.n) == 0) {
            f->number = n.p;
            return 1;
        }
    CommandSpec *command = NULL;
    const char *dot = strchr(name, '.');
    if (!dot)
        return 0;
    // Any other dotted name, such as "drag.Other", gets no command record and fails.
    if (strncmp(name, "popup.", 6) == 0)
        command = &CurrentPopupEntry.Cmd;
    else if (name[0] == 'g' && name[1] >= '1' && name[1] <= '4' && dot == name + 2)
        command = &GestureSettings[name[1] - '0'].Cmd;
    if (!command)
        return 0;
    for (int i = 0; i < 5; i++)
        if (strcmp(dot + 1, cmd[i].n) == 0) {
            if (cmd[i].text) {
                f->text = (char *)command + cmd[i].off;
                f->size = cmdSize[i];
            } else {
                f->number = (uint32_t *)((char *)command + cmd[i].off);
            }
            return 1;
        }
    return 0;
}

/* Texts are printed in brackets, bytes outside printable ASCII as \xNN,
 * and never past the field's end. */
static void probe_print_field(const ProbeField *f)
{
    // Numbers print in decimal.
    if (f->number) {
        printf("%s=%lu\n", f->name, (unsigned long)*f->number);
        return;
    }
    printf("%s=[", f->name);
    size_t i;
    // Stops at the zero or at the field's end; reaching the end means no zero was found.
    // Backslashes are doubled so an escape like \x09 cannot be confused with a stored backslash.
    for (i = 0; i < f->size && f->text[i]; i++) {
        unsigned char c = (unsigned char)f->text[i];
        if (c < 0x20 || c >= 0x7f || c == '\\')
            printf(c == '\\' ? "\\\\" : "\\x%02x", c);
        else
            putchar(c);
    }
    printf("]%s\n", i == f->size ? " UNTERMINATED" : "");
}

// Any record other than general, popup or drag uses the six gesture names, so "g2" prints
// g2.Action and the rest, and an unknown record prints six "no such field" lines. popup keeps the
// default count of 6.
static void probe_print(const char *record)
{
    static const char *const general[] = {"MouseName", "2ButtonMode", "HiddenMode", "SlowClick",
                                          "KeepHook", "QuietLaunch", "OpenLinks"};
    static const char *const gesture[] = {"Action", "Command", "Params", "Dir", "Name", "ShowMode"};
    static const char *const popup[] = {"Command", "Params", "Dir", "Name", "ShowMode", "Nested"};
    static const char *const drag[] = {"Drag2Mode", "Drag4Mode"};
    const char *const *names = gesture;
    int count = 6;
    if (strcmp(record, "general") == 0)
        names = general, count = 7;
    else if (strcmp(record, "popup") == 0)
        names = popup;
    else if (strcmp(record, "drag") == 0)
        names = drag, count = 2;
    for (int i = 0; i < count; i++) {
        char full[64];
        ProbeField f;
        snprintf(full, sizeof(full), "%s.%s", record, names[i]);
        if (probe_field(full, &f))
            probe_print_field(&f);
        else
            printf("%s: no such field\n", full);
    }
}

// len goes in as the buffer's size and comes back as the class length; a failing query prints
// "query failed".
static void probe_class(void)
{
    HKEY key;
    char cls[128] = "";
    DWORD len = sizeof(cls);
    if (RegOpenKeyExA(HKEY_CURRENT_USER, KeyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        printf("class: no key\n");
        return;
    }
    if (RegQueryInfoKeyA(key, cls, &len, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL) ==
        ERROR_SUCCESS)
        printf("class=[%s]\n", cls);
    else
        printf("class: query failed\n");
    RegCloseKey(key);
}

// Passing no data buffer asks only for the type and the byte size, any stored zero included.
static void probe_raw(const char *name)
{
    HKEY key;
    DWORD type = 0, size = 0;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, KeyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        printf("raw %s: no key\n", name);
        return;
    }
    if (RegQueryValueExA(key, name, NULL, &type, NULL, &size) == ERROR_SUCCESS)
        printf("raw %s type=%lu size=%lu\n", name, (unsigned long)type, (unsigned long)size);
    else
        printf("raw %s missing\n", name);
    RegCloseKey(key);
}

// Hex is taken two digits at a time: an odd last digit is dropped, at most 1024 bytes are kept,
// and a pair strtoul cannot read as hex gives 0. The type accepts "4" or "0x4". The key is created
// if missing, and the raw result code is printed, 0 on success.
static void probe_put(const char *name, const char *type, const char *hex)
{
    HKEY key;
    BYTE data[1024];
    size_t n = 0;
    for (const char *p = hex; p[0] && p[1] && n < sizeof(data); p += 2) {
        char b[3] = {p[0], p[1], 0};
        data[n++] = (BYTE)strtoul(b, NULL, 16);
    }
    if (RegCreateKeyExA(HKEY_CURRENT_USER, KeyPath, 0, NULL, 0, KEY_WRITE, NULL, &key, NULL) !=
        ERROR_SUCCESS) {
        printf("put %s: no key\n", name);
        return;
    }
    LONG rc = RegSetValueExA(key, name, 0, strtoul(type, NULL, 0), data, (DWORD)n);
    printf("put %s = %ld\n", name, (long)rc);
    RegCloseKey(key);
}

// Arguments run left to right as a sequence of commands, each taking its own operands. An unknown
// word, or a command short of operands, prints "unknown command" and exits with 2 after the
// earlier commands have already run and printed.
int main(int argc, char **argv)
{
    for (int i = 1; i < argc; i++) {
        const char *op = argv[i];
        if ((strcmp(op, "load") == 0 || strcmp(op, "save") == 0) && i + 1 < argc) {
            unsigned item = (unsigned)strtoul(argv[++i], NULL, 0);
            // The first letter is enough to tell load from save here.
            int r = op[0] == 'l' ? LoadSettings(item) : SaveSettings(item);
            printf("%s %u = %d\n", op, item, r);
        } else if (strcmp(op, "remove") == 0) {
            printf("remove = %d\n", RemoveSettings());
        } else if (strcmp(op, "store") == 0 && i + 2 < argc) {
            unsigned o = (unsigned)strtoul(argv[i + 1], NULL, 0);
            unsigned item = (unsigned)strtoul(argv[i + 2], NULL, 0);
            printf("store %u %u = %d\n", o, item, SettingsStore(o, item));
            i += 2;
        } else if (strcmp(op, "set") == 0 && i + 2 < argc) {
            ProbeField f;
            if (!probe_field(argv[i + 1], &f)) {
                printf("set %s: no such field\n", argv[i + 1]);
                return 2;
            }
            // Numbers accept decimal or 0x; snprintf cuts a text to its field size less one and
            // always ends it with a zero.
            if (f.number)
                *f.number = (uint32_t)strtoul(argv[i + 2], NULL, 0);
            else
                snprintf(f.text, f.size, "%s", argv[i + 2]);
            i += 2;
        } else if (strcmp(op, "print") == 0 && i + 1 < argc) {
            probe_print(argv[++i]);
        } else if (strcmp(op, "class") == 0) {
            probe_class();
        } else if (strcmp(op, "raw") == 0 && i + 1 < argc) {
            probe_raw(argv[++i]);
        } else if (strcmp(op, "put") == 0 && i + 3 < argc) {
            probe_put(argv[i + 1], argv[i + 2], argv[i + 3]);
            i += 3;
        } else {
            printf("unknown command %s\n", op);
            return 2;
        }
    }
    // Flushed so the output is complete before the process exits.
    fflush(stdout);
    return 0;
}
