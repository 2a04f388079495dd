/* The rules of the button setup, chord setup and command builder dialogs:
 * which radio button carries which action, how checked buttons are read
 * back, the Command button's label, the 2/3 Button boxes and the defaults a
 * gesture takes when it has nothing stored.  Portable: the dialogs ask these
 * and only apply the answers to their controls. */
#ifndef PIVARA_SETUP_RULES_H
#define PIVARA_SETUP_RULES_H

#include <stdint.h>
#include "pivara/hook_defs.h"  /* ACT_* */
#include "shell/settings.h"

/* One radio button of an assignment group and the action it stands for. */
struct SetupRadio {
    int controlId;
    uint32_t action;
};

/* An assignment group: its radio buttons in the order OK tests them, its
 * Task List button (relabelled "Start Menu" with the Start menu shell), and
 * its Command and Edit buttons. */
struct SetupGroup {
    unsigned item;             /* SI_* of the gesture */
    const SetupRadio *radios;
    int count;
    int taskListId;
    int commandId;
    int editId;
};

/* The groups: the middle button of the three-button form, the Left then
 * Right chord of the two-button form, and the chord setup's three chords. */
extern const SetupGroup SETUP_GROUP_BUTTON3;
extern const SetupGroup SETUP_GROUP_2B_CHORD1;
extern const SetupGroup CHORDS_GROUP_CHORD1;
extern const SetupGroup CHORDS_GROUP_CHORD2;
extern const SetupGroup CHORDS_GROUP_CHORD4;

/* The radio button that carries action, 0 when the group has none. */
int SetupRadioForAction(const SetupGroup *group, uint32_t action);

/* The action of the first checked button in the group's test order;
 * checked(id) tells whether a control is checked.  With none checked the
 * current action stays. */
uint32_t SetupActionFromChecks(const SetupGroup *group, uint32_t current,
                               int (*checked)(void *ctx, int controlId), void *ctx);

/* What the Command button shows for a freshly loaded command. */
enum SetupLabel {
    SETUP_LABEL_NAME,      /* the display name */
    SETUP_LABEL_UNTITLED,  /* "Untitled" */
    SETUP_LABEL_COMMAND,   /* "Command" */
    SETUP_LABEL_KEEP       /* leave the template's text */
};
SetupLabel SetupCommandLabel(const CommandSpec *cmd, int afterEdit);

/* The dialog forms. */
enum SetupForm { SETUP_FORM_THREE = 3, SETUP_FORM_TWO = 2 };

/* The 2 Button and 3 Button boxes when the dialog opens: check states
 * (BST_ values: 0, 1, or the stored number for 2 Button). */
void SetupButtonBoxes(SetupForm form, int mouseButtons, uint32_t twoButtonMode,
                      uint32_t *check3, uint32_t *check2);
/* A click on either box: 1 when the pair is put back to 3 Button checked,
 * 2 Button clear (the three-button form on a mouse with three or more
 * buttons), 0 when the boxes toggle freely. */
int SetupButtonBoxesLocked(SetupForm form, int mouseButtons);
/* "2ButtonMode" from the boxes: 3, else 1, else 0. */
uint32_t SetupButtonModeReadBack(int check3, int check2);

/* Defaults of a gesture whose settings could not be loaded. */
void SetupGestureDefaults(SetupForm form, GestureSettingsRecord *g);
void ChordsGestureDefaults(GestureSettingsRecord *g);

/* What the Command button does once the gesture has been loaded. */
enum SetupCommandStep {
    SETUP_COMMAND_RUN,        /* run the stored command and end the dialog */
    SETUP_COMMAND_POPUP_OK,   /* post IDM_POPUP, then the posted OK saves */
    SETUP_COMMAND_OK          /* load failed: only the posted OK */
};
SetupCommandStep SetupCommandDecide(int loaded, const CommandSpec *cmd);

/* The command builder's show-mode radio button preselected for a stored
 * show mode (IDC_BLD_SHOW, IDC_BLD_HIDE or IDC_BLD_MINIMIZE). */
int BuilderRadioForShowMode(uint32_t showMode);
/* The show mode of the checked buttons, tested Show, Hide, Minimize, each
 * test overwriting the last; current stays when none is checked. */
uint32_t BuilderShowModeFromChecks(int show, int hide, int minimize, uint32_t current);

#endif
