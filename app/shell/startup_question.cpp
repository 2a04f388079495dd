/* The start-up question how a mouse with two buttons or fewer is to be
 * used; the answer holds for this run only. */
#include "shell/startup_question.h"
#include "shell/switches.h"
#include "shell/shell_state.h"
#include "shell/dialogs.h"
#include "resources/resource.h"

int StartupAskButtonMode(HWND owner, int mouseButtons)
{
    int answer;
    ButtonAnswer a;

    if (!StartupAsksButtonQuestion(&ShellState, mouseButtons))
        return 1;
    answer = MessageBoxById(owner, IDS_NO_3BUTTON, IDS_NO_3BUTTON_CAPTION,
                            MB_TASKMODAL | MB_ICONEXCLAMATION | MB_YESNOCANCEL);
    a = StartupButtonAnswer(answer);
    if (!a.proceed)
        return 0;
    MessageBoxById(owner, a.textId, a.captionId, MB_TASKMODAL | MB_ICONEXCLAMATION);
    ShellState.ButtonMode = a.buttonMode;
    return 1;
}
