/* Settings store: which values make up each settings group, in which order
 * they are read and written, which of them a load needs, and what a value
 * that is missing or unusable leaves behind.  The layout itself comes from
 * registry_layout.h. */
#include <stdio.h>
#include <string.h>

#include "settings.h"
#include "settings_registry.h"

GeneralOptionsRecord GeneralOptions;
GestureSettingsRecord GestureSettings[5];
DragLockSettingsRecord DragLockSettings;
PopupEntryRecord CurrentPopupEntry;

/* What a load does when a value is missing. */
enum SettingsMissing {
    MISSING_FAILS,          /* stop, the load fails */
    MISSING_DEFAULT,        /* take the default, go on */
    MISSING_DEFAULT_FAILS   /* take the default, go on, the load fails */
};

struct SettingsField {
    char name[32];
    int isText;
    void *data;             /* char[size] or uint32_t */
    unsigned size;          /* text buffer size */
    SettingsMissing missing;
    uint32_t defaultNumber; /* a missing text defaults to empty */
};

enum { SETTINGS_MAX_FIELDS = 7 };

struct SettingsGroup {
    SettingsField field[SETTINGS_MAX_FIELDS];
    int count;
};

static char SettingsKeyPath[PV_PATH_LEN];

static void settings_add(SettingsGroup *g, const char *name, int isText, void *data,
                         unsigned size, SettingsMissing missing, uint32_t def)
{
    SettingsField *f = &g->field[g->count++];
    snprintf(f->name, sizeof(f->name), "%s", name);
    f->isText = isText;
    f->data = data;
    f->size = size;
    f->missing = missing;
    f->defaultNumber = def;
}

static void settings_text(SettingsGroup *g, const char *name, char *text, unsigned size,
                          SettingsMissing missing)
{
    settings_add(g, name, 1, text, size, missing, 0);
}

static void settings_number(SettingsGroup *g, const char *name, uint32_t *number,
                            SettingsMissing missing, uint32_t def)
{
    settings_add(g, name, 0, number, PV_DWORD_LEN, missing, def);
}

/* The values of a popup entry: top-level entry p, or entry s of nested
 * window p; in reading order, or in writing order for a save. */
static void settings_popup_group(SettingsGroup *g, int nested, unsigned p, unsigned s,
                                 int forSave)
{
    CommandSpec *c = &CurrentPopupEntry.Cmd;
    char name[32];

    if (!nested) {
        snprintf(name, sizeof(name), PV_FMT_POPUP_CMD, p);
        settings_text(g, name, c->Command, sizeof(c->Command), MISSING_DEFAULT);
        snprintf(name, sizeof(name), PV_FMT_POPUP_PARAM, p);
        settings_text(g, name, c->Params, sizeof(c->Params), MISSING_DEFAULT);
        snprintf(name, sizeof(name), PV_FMT_POPUP_DIR, p);
        settings_text(g, name, c->Dir, sizeof(c->Dir), MISSING_DEFAULT);
        snprintf(name, sizeof(name), PV_FMT_POPUP_NAME, p);
        settings_text(g, name, c->Name, sizeof(c->Name), MISSING_DEFAULT);
        char nestedName[32], modeName[32];
        snprintf(nestedName, sizeof(nestedName), PV_FMT_POPUP_NESTED, p);
        snprintf(modeName, sizeof(modeName), PV_FMT_POPUP_MODE, p);
        if (forSave) {
            settings_number(g, modeName, &c->ShowMode, MISSING_DEFAULT_FAILS, PV_SHOW_NORMAL);
            settings_number(g, nestedName, &CurrentPopupEntry.Nested, MISSING_DEFAULT, 0);
        } else {
            settings_number(g, nestedName, &CurrentPopupEntry.Nested, MISSING_DEFAULT, 0);
            settings_number(g, modeName, &c->ShowMode, MISSING_DEFAULT_FAILS, PV_SHOW_NORMAL);
        }
        return;
    }
    snprintf(name, sizeof(name), PV_FMT_NESTED_CMD, p, s);
    settings_text(g, name, c->Command, sizeof(c->Command), MISSING_DEFAULT);
    snprintf(name, sizeof(name), PV_FMT_NESTED_PARAM, p, s);
    settings_text(g, name, c->Params, sizeof(c->Params), MISSING_DEFAULT);
    snprintf(name, sizeof(name), PV_FMT_NESTED_DIR, p, s);
    settings_text(g, name, c->Dir, sizeof(c->Dir), MISSING_DEFAULT);
    snprintf(name, sizeof(name), PV_FMT_NESTED_NAME, p, s);
    settings_text(g, name, c->Name, sizeof(c->Name), MISSING_DEFAULT);
    snprintf(name, sizeof(name), PV_FMT_NESTED_MODE, p, s);
    settings_number(g, name, &c->ShowMode, MISSING_DEFAULT_FAILS, PV_SHOW_NORMAL);
}

/* The values of a settings item; 0 for an item outside the table. */
static int settings_group(unsigned item, SettingsGroup *g, int forSave)
{
    g->count = 0;
    if (item == SI_GENERAL) {
        GeneralOptionsRecord *o = &GeneralOptions;
        settings_text(g, PV_VAL_MOUSE_NAME, o->MouseName, sizeof(o->MouseName), MISSING_FAILS);
        settings_number(g, PV_VAL_2BUTTON_MODE, &o->TwoButtonMode, MISSING_FAILS, 0);
        settings_number(g, PV_VAL_HIDDEN_MODE, &o->HiddenMode, MISSING_FAILS, 0);
        settings_number(g, PV_VAL_SLOW_CLICK, &o->SlowClick, MISSING_FAILS, 0);
        settings_number(g, PV_VAL_KEEP_HOOK, &o->KeepHook, MISSING_DEFAULT, 0);
        settings_number(g, PV_VAL_QUIET_LAUNCH, &o->QuietLaunch, MISSING_FAILS, 0);
        settings_number(g, PV_VAL_OPEN_LINKS, &o->OpenLinks, MISSING_FAILS, 0);
        return 1;
    }
    if (item >= SI_CHORD1 && item <= SI_CHORD4) {
        const PvGestureValueNames *n = &PV_GESTURE_VALUES[item];
        GestureSettingsRecord *r = &GestureSettings[item];
        settings_number(g, n->mode, &r->Action, MISSING_FAILS, 0);
        settings_text(g, n->command, r->Cmd.Command, sizeof(r->Cmd.Command), MISSING_FAILS);
        settings_text(g, n->params, r->Cmd.Params, sizeof(r->Cmd.Params), MISSING_DEFAULT);
        settings_text(g, n->dir, r->Cmd.Dir, sizeof(r->Cmd.Dir), MISSING_DEFAULT);
        settings_text(g, n->name, r->Cmd.Name, sizeof(r->Cmd.Name), MISSING_DEFAULT);
        settings_number(g, n->show, &r->Cmd.ShowMode, MISSING_FAILS, 0);
        return 1;
    }
    if (item == SI_DRAG2) {
        settings_number(g, PV_VAL_DRAG2_MODE, &DragLockSettings.Drag2Mode, MISSING_FAILS, 0);
        return 1;
    }
    if (item == SI_DRAG4) {
        settings_number(g, PV_VAL_DRAG4_MODE, &DragLockSettings.Drag4Mode, MISSING_FAILS, 0);
        return 1;
    }
    if (item >= SI_POPUP_FIRST && item <= SI_POPUP_LAST) {
        settings_popup_group(g, 0, item - SI_POPUP, 0, forSave);
        return 1;
    }
    if (item >= SI_NESTED_FIRST && item <= SI_NESTED_LAST) {
        settings_popup_group(g, 1, item / 1000, item % 1000, forSave);
        return 1;
    }
    return 0;
}

/* A text value, whatever its type.  It counts when it fits the field with
 * its terminating zero: a text stored without its zero is terminated here
 * when there is room for the zero, and counts as missing when it fills the
 * whole field.  Bytes after an inner zero are dropped.  The field changes
 * only when the read succeeded. */
static int settings_read_text(SettingsRegistry &reg, SettingsKey key, const SettingsField *f)
{
    char buf[PV_PATH_LEN];
    uint32_t size = f->size;

    if (size > sizeof(buf))
        return 0;
    if (!reg.QueryValue(key, f->name, buf, &size) || size > f->size)
        return 0;
    size_t len = strnlen(buf, size);
    if (len >= f->size)
        return 0;
    memcpy(f->data, buf, len);
    ((char *)f->data)[len] = 0;
    return 1;
}

/* A number value of up to four bytes, whatever its type, taken as if read
 * straight into the field: a shorter value replaces only the low-order bytes
 * it has (an empty one none), so a number stored as the text "5" gives the
 * character codes.  A longer value does not fit and counts as missing. */
static int settings_read_number(SettingsRegistry &reg, SettingsKey key, const SettingsField *f)
{
    uint32_t v = *(const uint32_t *)f->data;
    unsigned char buf[PV_DWORD_LEN] = {(unsigned char)v, (unsigned char)(v >> 8),
                                       (unsigned char)(v >> 16), (unsigned char)(v >> 24)};
    uint32_t size = sizeof(buf);

    if (!reg.QueryValue(key, f->name, buf, &size) || size > sizeof(buf))
        return 0;
    *(uint32_t *)f->data = (uint32_t)buf[0] | (uint32_t)buf[1] << 8 |
                           (uint32_t)buf[2] << 16 | (uint32_t)buf[3] << 24;
    return 1;
}

static int settings_load(SettingsRegistry &reg, unsigned item)
{
    SettingsGroup g;
    SettingsKey key = 0;

    if (!settings_group(item, &g, 0))
        return 0;
    if (!reg.OpenKey(SettingsKeyPath, SETTINGS_ACCESS_READ, &key))
        return 0;
    if (item == SI_GENERAL) {
        GeneralOptions.TwoButtonMode = 0;
        GeneralOptions.HiddenMode = 0;
        GeneralOptions.SlowClick = 0;
        GeneralOptions.KeepHook = 0;
        GeneralOptions.QuietLaunch = 0;
        GeneralOptions.OpenLinks = 0;
    }
    int result = 1;
    for (int i = 0; i < g.count; i++) {
        const SettingsField *f = &g.field[i];
        int read = f->isText ? settings_read_text(reg, key, f) : settings_read_number(reg, key, f);
        if (read)
            continue;
        if (f->missing == MISSING_FAILS) {
            result = 0;
            break;
        }
        if (f->isText)
            ((char *)f->data)[0] = 0;
        else
            *(uint32_t *)f->data = f->defaultNumber;
        if (f->missing == MISSING_DEFAULT_FAILS)
            result = 0;
    }
    reg.CloseKey(key);
    return result;
}

static int settings_write(SettingsRegistry &reg, SettingsKey key, const SettingsField *f)
{
    if (f->isText) {
        /* Written from a terminated copy, so a field that lost its zero
         * still gives a proper text. */
        char buf[PV_PATH_LEN];
        size_t len = strnlen((const char *)f->data, f->size - 1);
        memcpy(buf, f->data, len);
        buf[len] = 0;
        return reg.SetValue(key, f->name, PV_TYPE_SZ, buf, (uint32_t)len + 1);
    }
    uint32_t v = *(const uint32_t *)f->data;
    unsigned char buf[PV_DWORD_LEN] = {(unsigned char)v, (unsigned char)(v >> 8),
                                       (unsigned char)(v >> 16), (unsigned char)(v >> 24)};
    return reg.SetValue(key, f->name, PV_TYPE_DWORD, buf, sizeof(buf));
}

static int settings_save(SettingsRegistry &reg, unsigned item)
{
    SettingsGroup g;
    SettingsKey key = 0;

    if (!settings_group(item, &g, 1))
        return 0;
    if (!reg.OpenKey(SettingsKeyPath, SETTINGS_ACCESS_SET_VALUE, &key) &&
        !reg.CreateKey(SettingsKeyPath, PV_REG_KEY_CLASS, &key))
        return 0;
    int result = 1;
    for (int i = 0; i < g.count && result; i++)
        result = settings_write(reg, key, &g.field[i]);
    reg.CloseKey(key);
    return result;
}

/* Deletes the Parameters key, then the product key; the maker's key stays.
 * Always 0: callers ignore the result. */
static int settings_remove(SettingsRegistry &reg)
{
    char productPath[PV_PATH_LEN];
    SettingsKey key = 0;

    snprintf(productPath, sizeof(productPath), PV_REG_PRODUCT_FORMAT, PV_REG_MAKER, PV_REG_PRODUCT);
    if (!reg.OpenKey(SettingsKeyPath, SETTINGS_ACCESS_WRITE, &key))
        return 0;
    int deleted = reg.DeleteKey(SettingsKeyPath);
    reg.CloseKey(key);
    if (!deleted)
        return 0;
    if (!reg.OpenKey(productPath, SETTINGS_ACCESS_WRITE, &key))
        return 0;
    reg.DeleteKey(productPath);
    reg.CloseKey(key);
    return 0;
}

int SettingsStoreOn(SettingsRegistry &reg, unsigned op, unsigned item)
{
    snprintf(SettingsKeyPath, sizeof(SettingsKeyPath), PV_REG_KEY_FORMAT,
             PV_REG_MAKER, PV_REG_PRODUCT, PV_REG_PARAMETERS);
    switch (op) {
    case SETTINGS_LOAD:
        return settings_load(reg, item);
    case SETTINGS_SAVE:
        return settings_save(reg, item);
    case SETTINGS_REMOVE:
        return settings_remove(reg);
    default:
        return 0;
    }
}
