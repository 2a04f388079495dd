/* Rules of the setup dialogs, kept apart from the windows that apply them. */
#include "config/setup_rules.h"
#include "resources/resource.h"

static const SetupRadio BUTTON3_RADIOS[] = {
    {IDC_S3_NONE, ACT_NONE},   {IDC_S3_TASK, ACT_TASK_LIST}, {IDC_S3_UNDO, ACT_UNDO},
    {IDC_S3_DOUBLE, ACT_DOUBLE_CLICK}, {IDC_S3_COPY, ACT_COPY}, {IDC_S3_PASTE, ACT_PASTE},
    {IDC_S3_CUT, ACT_CUT},     {IDC_S3_RUN, ACT_RUN_COMMAND},
};
/* The Left then Right chord offers no clipboard actions. */
static const SetupRadio CHORD1_RADIOS[] = {
    {IDC_C1_NONE, ACT_NONE}, {IDC_C1_TASK, ACT_TASK_LIST},
    {IDC_C1_DOUBLE, ACT_DOUBLE_CLICK}, {IDC_C1_RUN, ACT_RUN_COMMAND},
};
static const SetupRadio CHORD2_RADIOS[] = {
    {IDC_C2_NONE, ACT_NONE},   {IDC_C2_TASK, ACT_TASK_LIST}, {IDC_C2_UNDO, ACT_UNDO},
    {IDC_C2_DOUBLE, ACT_DOUBLE_CLICK}, {IDC_C2_COPY, ACT_COPY}, {IDC_C2_PASTE, ACT_PASTE},
    {IDC_C2_CUT, ACT_CUT},     {IDC_C2_RUN, ACT_RUN_COMMAND},
};
static const SetupRadio CHORD4_RADIOS[] = {
    {IDC_C4_NONE, ACT_NONE},   {IDC_C4_TASK, ACT_TASK_LIST}, {IDC_C4_UNDO, ACT_UNDO},
    {IDC_C4_DOUBLE, ACT_DOUBLE_CLICK}, {IDC_C4_COPY, ACT_COPY}, {IDC_C4_PASTE, ACT_PASTE},
    {IDC_C4_CUT, ACT_CUT},     {IDC_C4_RUN, ACT_RUN_COMMAND},
};

#define COUNT(a) ((int)(sizeof(a) / sizeof((a)[0])))

const SetupGroup SETUP_GROUP_BUTTON3 = {SI_BUTTON3, BUTTON3_RADIOS, COUNT(BUTTON3_RADIOS),
                                        IDC_S3_TASK, IDC_S3_COMMAND, IDC_S3_EDIT};
const SetupGroup SETUP_GROUP_2B_CHORD1 = {SI_CHORD1, CHORD1_RADIOS, COUNT(CHORD1_RADIOS),
                                          IDC_C1_TASK, IDC_C1_COMMAND, IDC_C1_EDIT};
const SetupGroup CHORDS_GROUP_CHORD1 = {SI_CHORD1, CHORD1_RADIOS, COUNT(CHORD1_RADIOS),
                                        IDC_C1_TASK, IDC_C1_COMMAND, IDC_C1_EDIT};
const SetupGroup CHORDS_GROUP_CHORD2 = {SI_CHORD2, CHORD2_RADIOS, COUNT(CHORD2_RADIOS),
                                        IDC_C2_TASK, IDC_C2_COMMAND, IDC_C2_EDIT};
const SetupGroup CHORDS_GROUP_CHORD4 = {SI_CHORD4, CHORD4_RADIOS, COUNT(CHORD4_RADIOS),
                                        IDC_C4_TASK, IDC_C4_COMMAND, IDC_C4_EDIT};

int SetupRadioForAction(const SetupGroup *group, uint32_t action)
{
    for (int i = 0; i < group->count; i++)
        if (group->radios[i].action == action)
            return group->radios[i].controlId;
    return 0;
}

uint32_t SetupActionFromChecks(const SetupGroup *group, uint32_t current,
                               int (*checked)(void *ctx, int controlId), void *ctx)
{
    for (int i = 0; i < group->count; i++)
        if (checked(ctx, group->radios[i].controlId))
            return group->radios[i].action;
    return current;
}

SetupLabel SetupCommandLabel(const CommandSpec *cmd, int afterEdit)
{
    if (cmd->Name[0])
        return SETUP_LABEL_NAME;
    if (cmd->Command[0])
        return SETUP_LABEL_UNTITLED;
    return afterEdit ? SETUP_LABEL_COMMAND : SETUP_LABEL_KEEP;
}

void SetupButtonBoxes(SetupForm form, int mouseButtons, uint32_t twoButtonMode,
                      uint32_t *check3, uint32_t *check2)
{
    if ((form == SETUP_FORM_THREE && mouseButtons >= 3) || twoButtonMode == 3) {
        *check3 = 1;
        *check2 = 0;
    } else {
        *check3 = 0;
        *check2 = twoButtonMode;
    }
}

int SetupButtonBoxesLocked(SetupForm form, int mouseButtons)
{
    return form == SETUP_FORM_THREE && mouseButtons >= 3;
}

uint32_t SetupButtonModeReadBack(int check3, int check2)
{
    if (check3)
        return 3;
    return check2 ? 1 : 0;
}

static void SetupClearCommand(CommandSpec *cmd)
{
    cmd->Name[0] = 0;
    cmd->Command[0] = 0;
    cmd->Params[0] = 0;
    cmd->Dir[0] = 0;
}

void SetupGestureDefaults(SetupForm form, GestureSettingsRecord *g)
{
    g->Action = ACT_DOUBLE_CLICK;
    SetupClearCommand(&g->Cmd);
    /* The three-button form keeps the show mode it has in memory. */
    if (form == SETUP_FORM_TWO)
        g->Cmd.ShowMode = PV_SHOW_NORMAL;
}

void ChordsGestureDefaults(GestureSettingsRecord *g)
{
    g->Action = ACT_NONE;
    SetupClearCommand(&g->Cmd);
    g->Cmd.ShowMode = PV_SHOW_NORMAL;
}

SetupCommandStep SetupCommandDecide(int loaded, const CommandSpec *cmd)
{
    if (!loaded)
        return SETUP_COMMAND_OK;
    return cmd->Command[0] ? SETUP_COMMAND_RUN : SETUP_COMMAND_POPUP_OK;
}

int BuilderRadioForShowMode(uint32_t showMode)
{
    if (showMode == PV_SHOW_HIDE)
        return IDC_BLD_HIDE;
    if (showMode == PV_SHOW_MINIMIZE)
        return IDC_BLD_MINIMIZE;
    return IDC_BLD_SHOW;
}

uint32_t BuilderShowModeFromChecks(int show, int hide, int minimize, uint32_t current)
{
    uint32_t mode = current;
    if (show)
        mode = PV_SHOW_NORMAL;
    if (hide)
        mode = PV_SHOW_HIDE;
    if (minimize)
        mode = PV_SHOW_MINIMIZE;
    return mode;
}
