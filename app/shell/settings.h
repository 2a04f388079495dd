/* The main program's settings: its own copy of every stored value, and the
 * store that moves a group of them to and from the registry key. */
#ifndef PIVARA_SETTINGS_H
#define PIVARA_SETTINGS_H

#include <stdint.h>
#include "pivara/registry_layout.h"

/* A command a button or gesture starts with ShellExecuteA. */
struct CommandSpec {
    char Name[PV_NAME_LEN];    /* button label; "&" marks an accelerator */
    char Command[PV_PATH_LEN];
    char Params[PV_PATH_LEN];
    char Dir[PV_PATH_LEN];     /* starting folder, empty for none */
    uint32_t ShowMode;         /* 5 show, 0 hide, 6 minimise */
};

struct GeneralOptionsRecord {
    char MouseName[PV_NAME_LEN];
    uint32_t TwoButtonMode;    /* value "2ButtonMode": 0 not chosen, 1 two-button, 3 three-button */
    uint32_t HiddenMode;
    uint32_t SlowClick;
    uint32_t KeepHook;
    uint32_t QuietLaunch;
    uint32_t OpenLinks;
};

struct GestureSettingsRecord {
    uint32_t Action;           /* ACT_* */
    CommandSpec Cmd;
};

struct DragLockSettingsRecord {
    uint32_t Drag2Mode;
    uint32_t Drag4Mode;
};

struct PopupEntryRecord {
    CommandSpec Cmd;
    uint32_t Nested;           /* 1: the entry opens a nested popup window */
};

/* Store operations. */
enum { SETTINGS_LOAD = 1, SETTINGS_SAVE = 2, SETTINGS_REMOVE = 5 };

/* Program state the store fills and saves: one of each for the whole run. */
extern GeneralOptionsRecord GeneralOptions;
extern GestureSettingsRecord GestureSettings[5];  /* by gesture number 1..4 */
extern DragLockSettingsRecord DragLockSettings;
extern PopupEntryRecord CurrentPopupEntry;        /* work record of every popup item */

/* 1 on success, 0 on failure (RemoveSettings always 0). */
int SettingsStore(unsigned op, unsigned item);
int LoadSettings(unsigned item);
int SaveSettings(unsigned item);
int RemoveSettings(void);

#endif
