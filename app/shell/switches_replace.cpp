/* The replace loop: asks a running copy to close and polls until its window
 * is gone, giving up after 50 polls of one window or after 10 windows. */
#include "shell/switches.h"

ReplaceResult StartupReplaceLoop(void *target, const ReplaceOps *ops)
{
    int attempts = REPLACE_ATTEMPTS;

    for (;;) {
        void *found = target;
        ops->postClose(ops->ctx, target);
        ops->sleep(ops->ctx, REPLACE_PAUSE_MS);
        for (int poll = 0; poll < REPLACE_POLLS; poll++) {
            found = ops->findWindow(ops->ctx);
            ops->sleep(ops->ctx, REPLACE_PAUSE_MS);
            if (found != target)
                break;
        }
        if (found == target)
            return REPLACE_STUCK;
        attempts--;
        ops->sleep(ops->ctx, REPLACE_PAUSE_MS);
        if (!found)
            return REPLACE_GONE;
        target = found;
        if (attempts <= 0)
            return REPLACE_STUCK;
    }
}
