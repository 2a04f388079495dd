/* What start-up does with the merged switches: replace or hand over to a
 * running copy, the order of the hand-over, the splash and the two-button
 * question. */
#include "shell/switches.h"
#include "pivara/syscmd.h"
#include "resources/resource.h"

// Kill, Uninstall, Reload or KeepHook makes start-up close the running copy instead of posting
// commands to it.
int StartupReplacesRunning(const ShellStateRecord *st)
{
    return st->kill || st->uninstall || st->reload || st->keepHook;
}

int StartupKillOnly(const ShellStateRecord *st)
{
    return st->kill && !st->keepHook && !st->uninstall && !st->reload;
}

// Codes follow a fixed order whatever the command line's order; all seven flags fit
// HANDOVER_STEPS_MAX exactly. Example: Hide and Slow give IDM_HIDE, then IDM_SLOW, and n is 2.
int StartupHandOver(const ShellStateRecord *st, unsigned codes[HANDOVER_STEPS_MAX])
{
    int n = 0;
    if (st->hidden) codes[n++] = IDM_HIDE;
    if (st->showRequested) codes[n++] = IDM_SHOW;
    if (st->disableRequested) codes[n++] = IDM_DISABLE;
    if (st->enableRequested) codes[n++] = IDM_ENABLE;
    if (st->slow) codes[n++] = IDM_SLOW;
    if (st->fastRequested) codes[n++] = IDM_FAST;
    if (st->setupRequested) codes[n++] = IDM_SETUP;
    return n;
}

int StartupWantsSplash(const ShellStateRecord *st, uint32_t quietLaunch)
{
    // A replaced copy shows the splash only with Reload; a nonzero quietLaunch suppresses it
    // always.
    return (!st->instanceReplaced || st->reload) && quietLaunch == 0;
}

int StartupAsksButtonQuestion(const ShellStateRecord *st, int mouseButtons)
{
    return mouseButtons <= 2 && st->ButtonMode == 0;
}

ButtonAnswer StartupButtonAnswer(int answer)
{
    // Any other answer, such as cancel, leaves proceed 0.
    ButtonAnswer a = {0, 0, 0, 0};
    if (answer == ANSWER_YES) {
        a.proceed = 1;
        a.textId = IDS_FORCE_3BUTTON;
        a.captionId = IDS_NO_3BUTTON_CAPTION;
        a.buttonMode = 3;
    } else if (answer == ANSWER_NO) {
        a.proceed = 1;
        a.textId = IDS_2BUTTON_USAGE;
        a.captionId = IDS_2BUTTON_USAGE_CAPTION;
        a.buttonMode = 1;
    }
    return a;
}
