/* The hook's own reading of the gesture and drag-lock settings from the
 * settings key into the shared record.  Names and sizes come from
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

static int LoadGesture(void *key, HookState *s, int gesture)
{
    const PvGestureValueNames *v = &PV_GESTURE_VALUES[gesture];
    uint32_t *mode;
    char *cmd, *params, *dir;
    int32_t *show;
    switch (gesture) {
    case GESTURE_CHORD_LR: mode = &s->Chord1Mode; cmd = s->Chord1Cmd; params = s->Cmd1Param; dir = s->Cmd1Dir; show = &s->Cmd1Mode; break;
    case GESTURE_CHORD_ML: mode = &s->Chord2Mode; cmd = s->Chord2Cmd; params = s->Cmd2Param; dir = s->Cmd2Dir; show = &s->Cmd2Mode; break;
    case GESTURE_MIDDLE: mode = &s->Button3Mode; cmd = s->Button3Cmd; params = s->Cmd3Param; dir = s->Cmd3Dir; show = &s->Cmd3Mode; break;
    default: mode = &s->Chord4Mode; cmd = s->Chord4Cmd; params = s->Cmd4Param; dir = s->Cmd4Dir; show = &s->Cmd4Mode; break;
    }
    if (!LoadWord(key, v->mode, mode))
        return 0;
    if (!LoadText(key, v->command, cmd, PV_PATH_LEN))
        return 0;
    if (!LoadText(key, v->params, params, PV_PATH_LEN))
        params[0] = 0;
    if (!LoadText(key, v->dir, dir, PV_PATH_LEN))
        dir[0] = 0;
    return LoadWord(key, v->show, show);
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
    else
        ok = LoadGesture(key, s, (int)group);
    HookOsRegClose(key);
    return ok;
}
