// Runs the start-up question as PIVARA.EXE does, for a mouse with as many
// buttons as given (Wine always reports three):
//   pvt_question BUTTONS [STORED_BUTTON_MODE]
// Prints "proceed=N mode=M" once the question and its answer are done.
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include "shell/startup_question.h"
#include "shell/shell_state.h"

int main(int argc, char **argv)
{
    int buttons = argc > 1 ? atoi(argv[1]) : 2;
    HWND owner;
    int proceed;

    ShellState.instance = GetModuleHandleA(NULL);
    ShellState.ButtonMode = argc > 2 ? (uint32_t)atoi(argv[2]) : 0;
    owner = CreateWindowExA(0, "STATIC", "Pivara question test", WS_OVERLAPPED, 0, 0, 100, 50,
                            NULL, NULL, GetModuleHandleA(NULL), NULL);
    proceed = StartupAskButtonMode(owner, buttons);
    printf("proceed=%d mode=%u\n", proceed, (unsigned)ShellState.ButtonMode);
    return 0;
}
