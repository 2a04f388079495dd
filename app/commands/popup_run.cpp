/* Starting a command and loading an entry, for the popup windows and
 * their builders. */
#include "commands/commands.h"
#include "commands/popup_rules.h"
#include "shell/settings.h"

/* SHELL32 is loaded when the first command starts rather than imported:
 * start-up does not wait for it. */
typedef HINSTANCE (WINAPI *PopupShellExecuteProc)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);

void PopupRun(const char *command, const char *params, const char *dir, uint32_t show)
{
    static PopupShellExecuteProc shellExecute;

    if (!shellExecute) {
        HMODULE shell = LoadLibraryA("shell32.dll");
        if (shell)
            shellExecute = (PopupShellExecuteProc)(void *)GetProcAddress(shell, "ShellExecuteA");
        if (!shellExecute)
            return;
    }
    shellExecute(NULL, NULL, command, params ? params : "", (dir && dir[0]) ? dir : NULL,
                 (INT)show);
}

int PopupLoadEntry(unsigned item)
{
    PopupClearEntry(&CurrentPopupEntry);
    return LoadSettings(item);
}
