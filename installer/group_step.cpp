/* Placeholder until the Program Manager step is built: nothing to create. */
#include "group_step.h"

int GroupStepRun(HWND owner)
{
    (void)owner;
    return 1;
}
