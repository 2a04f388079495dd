/* The hook's own reading of the gesture and drag-lock settings from the
 * settings key: into the shared record for a load, and a gesture's command
 * into a copy of its own just before it runs.  Names and sizes come from
 * registry_layout.h, the layout the main program's store writes. */
#include "hook_core.h"
#include "hook_os.h"
#include "pivara/hook_defs.h"

/* A number value of up to 4 bytes, whatever its type, as if read straight
 * into the field: a shorter value replaces only the bytes it has.  The field
 * keeps its value when the read fails. */
static int LoadWord(void *key, const char *name, void *field)
{
    uint32_t value = *(uint32_t *)field, size = PV_DWORD_LEN;
    if (!HookOsRegRead(key, name, &value, &size))
        return 0;
    *(uint32_t *)field = value;
    return 1;
}

/* A text of at most size bytes with its terminating zero, whatever its type.
 * One that does not fit counts as missing, also when stored without a
 * terminating zero; the field is always left terminated within itself. */
static int LoadText(void *key, const char *name, char *field, uint32_t size)
{
    char buf[PV_PATH_LEN];
    uint32_t got = size, i;
    if (size > sizeof buf || !HookOsRegRead(key, name, buf, &got) || got > size)
        return 0;
    if (got == size && buf[size - 1] != 0) {
        for (i = 0; i < size && buf[i] != 0; i++)
            ;
        if (i == size)
            return 0;
    }
    for (i = 0; i < got && buf[i] != 0; i++)
        field[i] = buf[i];
    field[i] = 0;
    return 1;
}

/* A gesture's values: the shared record's fields for a load, or a command's
 * own copy (hook_core.h). */
typedef struct LoadFields {
    uint32_t *mode;
    char *cmd, *params, *dir;
    int32_t *show;
} LoadFields;

static int LoadGesture(void *key, const LoadFields *f, int gesture)
{
    const PvGestureValueNames *v = &PV_GESTURE_VALUES[gesture];
    if (!LoadWord(key, v->mode, f->mode))
        return 0;
    if (!LoadText(key, v->command, f->cmd, PV_PATH_LEN))
        return 0;
    if (!LoadText(key, v->params, f->params, PV_PATH_LEN))
        f->params[0] = 0;
    if (!LoadText(key, v->dir, f->dir, PV_PATH_LEN))
        f->dir[0] = 0;
    return LoadWord(key, v->show, f->show);
}

static void LoadSharedFields(HookState *s, int gesture, LoadFields *f)
{
    switch (gesture) {
    case GESTURE_CHORD_LR: f->mode = &s->Chord1Mode; f->cmd = s->Chord1Cmd; f->params = s->Cmd1Param; f->dir = s->Cmd1Dir; f->show = &s->Cmd1Mode; break;
    case GESTURE_CHORD_ML: f->mode = &s->Chord2Mode; f->cmd = s->Chord2Cmd; f->params = s->Cmd2Param; f->dir = s->Cmd2Dir; f->show = &s->Cmd2Mode; break;
    case GESTURE_MIDDLE: f->mode = &s->Button3Mode; f->cmd = s->Button3Cmd; f->params = s->Cmd3Param; f->dir = s->Cmd3Dir; f->show = &s->Cmd3Mode; break;
    default: f->mode = &s->Chord4Mode; f->cmd = s->Chord4Cmd; f->params = s->Cmd4Param; f->dir = s->Cmd4Dir; f->show = &s->Cmd4Mode; break;
    }
}

int LoadGestureCommand(unsigned gesture, HookCommand *c)
{
    LoadFields f = { &c->Mode, c->Cmd, c->Params, c->Dir, &c->Show };
    void *key;
    int ok;
    c->Mode = ACT_NONE;
    c->Show = PV_SHOW_NORMAL;
    if (gesture < GESTURE_CHORD_LR || gesture > GESTURE_CHORD_MR)
        return 0;
    key = HookOsRegOpen();
    if (!key)
        return 0;
    ok = LoadGesture(key, &f, (int)gesture);
    HookOsRegClose(key);
    return ok;
}

int LoadHookSettings(HookState *s, unsigned group)
{
    void *key;
    int ok;
    if (!(group >= SI_CHORD1 && group <= SI_CHORD4) && group != SI_DRAG2 && group != SI_DRAG4)
        return 0;
    key = HookOsRegOpen();
    if (!key)
        return 0;
    if (group == SI_DRAG2)
        ok = LoadWord(key, PV_VAL_DRAG2_MODE, &s->Drag2Mode);
    else if (group == SI_DRAG4)
        ok = LoadWord(key, PV_VAL_DRAG4_MODE, &s->Drag4Mode);
    else {
        LoadFields f;
        LoadSharedFields(s, (int)group, &f);
        ok = LoadGesture(key, &f, (int)group);
    }
    HookOsRegClose(key);
    return ok;
}
