/* The settings key and every value in it: names, types and sizes.
 * The main program's settings store writes and reads these; the hook library
 * reads the gesture and drag-lock values.  This header is the one place the
 * layout is written down.  Plain C, no windows.h. */
#ifndef PIVARA_REGISTRY_LAYOUT_H
#define PIVARA_REGISTRY_LAYOUT_H

/* HKEY_CURRENT_USER\Software\Norvane\Pivara\Parameters */
#define PV_REG_MAKER "Norvane"
#define PV_REG_PRODUCT "Pivara"
#define PV_REG_PARAMETERS "Parameters"
#define PV_REG_KEY_FORMAT "Software\\%s\\%s\\%s"     /* maker, product, Parameters */
#define PV_REG_PRODUCT_FORMAT "Software\\%s\\%s"     /* maker, product */
#define PV_REG_KEY_CLASS "Application User Data"     /* class of a key the store creates */

/* Buffer sizes (bytes, terminating zero included). */
enum {
    PV_PATH_LEN = 260,  /* commands, parameters, folders, key paths */
    PV_NAME_LEN = 128,  /* names, titles, captions */
    PV_DWORD_LEN = 4
};

/* Value types, with the registry's own numbers. */
enum { PV_TYPE_SZ = 1, PV_TYPE_DWORD = 4 };

/* Settings items: the groups the store loads, saves and removes. */
enum {
    SI_GENERAL = 0,
    SI_CHORD1 = 1,
    SI_CHORD2 = 2,
    SI_BUTTON3 = 3,
    SI_CHORD4 = 4,
    SI_DRAG2 = 12,
    SI_DRAG4 = 14,
    SI_POPUP = 100,        /* + n, n 1..16: top-level popup entry */
    SI_POPUP_FIRST = 101,
    SI_POPUP_LAST = 116,
    SI_NESTED_FIRST = 1001, /* 1000 * p + s: entry s of nested window p */
    SI_NESTED_LAST = 16016
};

/* General options, in reading and writing order. */
#define PV_VAL_MOUSE_NAME "MouseName"       /* REG_SZ, 128, required */
#define PV_VAL_2BUTTON_MODE "2ButtonMode"   /* REG_DWORD, required */
#define PV_VAL_HIDDEN_MODE "HiddenMode"     /* REG_DWORD, required */
#define PV_VAL_SLOW_CLICK "SlowClick"       /* REG_DWORD, required */
#define PV_VAL_KEEP_HOOK "KeepHook"         /* REG_DWORD, optional, 0 */
#define PV_VAL_QUIET_LAUNCH "QuietLaunch"   /* REG_DWORD, required */
#define PV_VAL_OPEN_LINKS "OpenLinks"       /* REG_DWORD, required */

/* Drag locks (REG_DWORD, required). */
#define PV_VAL_DRAG2_MODE "Drag2Mode"
#define PV_VAL_DRAG4_MODE "Drag4Mode"

/* Values of one gesture, in reading and writing order:
 * mode (REG_DWORD, required), command (REG_SZ 260, required),
 * params (REG_SZ 260, optional), dir (REG_SZ 260, optional),
 * name (REG_SZ 128, optional; the hook library does not read it),
 * show mode (REG_DWORD, required). */
typedef struct PvGestureValueNames {
    const char *mode;
    const char *command;
    const char *params;
    const char *dir;
    const char *name;
    const char *show;
} PvGestureValueNames;

/* Indexed by gesture number 1..4; entry 0 is unused. */
static const PvGestureValueNames PV_GESTURE_VALUES[5] = {
    {0, 0, 0, 0, 0, 0},
    {"Chord1Mode", "Chord1Cmd", "Cmd1Param", "Cmd1Dir", "Cmd1Name", "Cmd1Mode"},
    {"Chord2Mode", "Chord2Cmd", "Cmd2Param", "Cmd2Dir", "Cmd2Name", "Cmd2Mode"},
    {"Button3Mode", "Button3Cmd", "Cmd3Param", "Cmd3Dir", "Cmd3Name", "Cmd3Mode"},
    {"Chord4Mode", "Chord4Cmd", "Cmd4Param", "Cmd4Dir", "Cmd4Name", "Cmd4Mode"},
};

/* Top-level popup entry n: formats take n.  Read in this order; saved with
 * the mode before the nested flag. */
#define PV_FMT_POPUP_CMD "PopupCmd%u"        /* REG_SZ 260 */
#define PV_FMT_POPUP_PARAM "PopupParam%u"    /* REG_SZ 260 */
#define PV_FMT_POPUP_DIR "PopupDir%u"        /* REG_SZ 260 */
#define PV_FMT_POPUP_NAME "PopupName%u"      /* REG_SZ 128 */
#define PV_FMT_POPUP_NESTED "Popup%uModeN"   /* REG_DWORD, missing: 0 */
#define PV_FMT_POPUP_MODE "Popup%uMode"      /* REG_DWORD, missing: 5 and failure */

/* Nested popup entry s of top-level entry p: formats take p then s. */
#define PV_FMT_NESTED_CMD "PopupCmd%u-%u"
#define PV_FMT_NESTED_PARAM "PopupParam%u-%u"
#define PV_FMT_NESTED_DIR "PopupDir%u-%u"
#define PV_FMT_NESTED_NAME "PopupName%u-%u"
#define PV_FMT_NESTED_MODE "Popup%u-%uMode"

/* Show modes a command is started with. */
enum { PV_SHOW_HIDE = 0, PV_SHOW_NORMAL = 5, PV_SHOW_MINIMIZE = 6 };

#endif
