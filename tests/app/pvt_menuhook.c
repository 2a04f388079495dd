/* Test-only hook library: reads a window's system menu inside the window's
 * own process (GetSystemMenu does not work across processes under Wine).
 * A global WH_GETMESSAGE hook answers the registered message
 * "PivaraTestReadSysMenu" posted to the window and leaves the items, one
 * "id<TAB>text" line each (a separator as "0<TAB>-"), in the shared section.
 * It also counts the WM_TIMER messages of one timer id that any window
 * takes from its queue (the main window's watchdog). */
#include <windows.h>
#include <stdio.h>

#define MENU_TEXT_LEN 8192

__attribute__((section(".pvtshr"), shared)) volatile LONG MenuHookDone = 0;
__attribute__((section(".pvtshr"), shared)) char MenuHookText[MENU_TEXT_LEN] = {0};
__attribute__((section(".pvtshr"), shared)) volatile LONG MenuHookTimerId = 0;
__attribute__((section(".pvtshr"), shared)) volatile LONG MenuHookTimers = 0;

static UINT MenuHookMessage(void)
{
    static UINT msg;
    if (!msg)
        msg = RegisterWindowMessageA("PivaraTestReadSysMenu");
    return msg;
}

static void MenuHookRead(HWND hwnd)
{
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    int count = menu ? GetMenuItemCount(menu) : -1;
    size_t used = 0;
    int i;

    MenuHookText[0] = 0;
    if (count < 0) {
        lstrcpynA(MenuHookText, "NOMENU\n", MENU_TEXT_LEN);
        return;
    }
    for (i = 0; i < count && used + 200 < MENU_TEXT_LEN; i++) {
        char text[128] = "";
        UINT state = GetMenuState(menu, i, MF_BYPOSITION);
        UINT id = GetMenuItemID(menu, i);
        if (state & MF_SEPARATOR) {
            used += snprintf(MenuHookText + used, MENU_TEXT_LEN - used, "0\t-\n");
            continue;
        }
        GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
        used += snprintf(MenuHookText + used, MENU_TEXT_LEN - used, "%u\t%s\n", id, text);
    }
}

__declspec(dllexport) LRESULT CALLBACK MenuHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    MSG *msg = (MSG *)lParam;
    if (code == HC_ACTION && wParam == PM_REMOVE && msg->message == MenuHookMessage()) {
        MenuHookRead(msg->hwnd);
        InterlockedExchange(&MenuHookDone, 1);
    }
    if (code == HC_ACTION && wParam == PM_REMOVE && msg->message == WM_TIMER &&
        MenuHookTimerId && msg->wParam == (WPARAM)MenuHookTimerId)
        InterlockedIncrement(&MenuHookTimers);
    return CallNextHookEx(NULL, code, wParam, lParam);
}

__declspec(dllexport) LONG MenuHookReset(void)
{
    InterlockedExchange(&MenuHookDone, 0);
    return 0;
}

__declspec(dllexport) LONG MenuHookWatchTimer(LONG id)
{
    InterlockedExchange(&MenuHookTimers, 0);
    InterlockedExchange(&MenuHookTimerId, id);
    return 0;
}

__declspec(dllexport) LONG MenuHookTimerCount(void)
{
    return MenuHookTimers;
}

__declspec(dllexport) const char *MenuHookResult(void)
{
    return MenuHookDone ? MenuHookText : NULL;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    (void)instance; (void)reason; (void)reserved;
    return TRUE;
}
