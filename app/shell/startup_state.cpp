/* The main program's run-time records, one each for the whole run. */
#include "shell/shell_state.h"

ShellStateRecord ShellState;
EnterCommandRecord EnterCommandState;

void EnterCommandReset(void)
{
    EnterCommandState.Command[0] = 0;
    EnterCommandState.Params[0] = 0;
    EnterCommandState.Dir[0] = 0;
    EnterCommandState.ShowMode = PV_SHOW_NORMAL;
}
