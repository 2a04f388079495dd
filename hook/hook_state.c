/* The initial HookState, as the shared section starts. */
#include "hook_state.h"

const HookState HookStateInitial = HOOK_STATE_INITIAL;
