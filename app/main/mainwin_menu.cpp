/* The main window's system menu: the set-up edits and the two toggle pairs
 * (Slow/Fast Double Click, Disable/Enable Pivara). */
#include "main/mainwin_menu.h"
#include "shell/dialogs.h"
#include "pivara/syscmd.h"
#include "resources/resource.h"

static void MainMenuAppend(HMENU menu, UINT id, UINT textId)
{
    char text[PV_NAME_LEN];
    LoadStringById(textId, text, sizeof text);
    AppendMenuA(menu, MF_STRING, id, text);
}

void MainMenuSetUp(HWND hwnd)
{
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    char text[PV_NAME_LEN];

    if (!menu)
        return;
    RemoveMenu(menu, SC_MINIMIZE, MF_BYCOMMAND);
    RemoveMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);
    LoadStringById(IDS_MENU_PANEL, text, sizeof text);
    ModifyMenuA(menu, SC_RESTORE, MF_BYCOMMAND | MF_STRING, SC_RESTORE, text);
    /* Windows NT 3.x keeps its Move item. */
    if (IsWindowsNT4OrLater() || IsWindows95Family())
        RemoveMenu(menu, SC_MOVE, MF_BYCOMMAND);
    LoadStringById(IDS_MENU_EXIT, text, sizeof text);
    ModifyMenuA(menu, SC_CLOSE, MF_BYCOMMAND | MF_STRING, SC_CLOSE, text);
    RemoveMenu(menu, SC_SIZE, MF_BYCOMMAND);

    AppendMenuA(menu, MF_SEPARATOR, 0, NULL);
    MainMenuAppend(menu, IDM_ABOUT, IDS_MENU_ABOUT);
    MainMenuAppend(menu, IDM_SLOW, IDS_MENU_SLOW);
    MainMenuAppend(menu, IDM_HIDE, IDS_MENU_HIDE);
    MainMenuAppend(menu, IDM_SETUP, IDS_MENU_SETUP);
    AppendMenuA(menu, MF_SEPARATOR, 0, NULL);
    MainMenuAppend(menu, IDM_DISABLE, IDS_MENU_DISABLE);
}

void MainMenuShowSlow(HWND hwnd, int slow)
{
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    char text[PV_NAME_LEN];

    if (!menu)
        return;
    RemoveMenu(menu, IDM_SLOW, MF_BYCOMMAND);
    RemoveMenu(menu, IDM_FAST, MF_BYCOMMAND);
    /* In slow mode the item offers the way back to fast clicks. */
    LoadStringById(slow ? IDS_MENU_FAST : IDS_MENU_SLOW, text, sizeof text);
    InsertMenuA(menu, IDM_HIDE, MF_BYCOMMAND | MF_STRING, slow ? IDM_FAST : IDM_SLOW, text);
}

void MainMenuShowDisabled(HWND hwnd, int disabled)
{
    HMENU menu = GetSystemMenu(hwnd, FALSE);

    if (!menu)
        return;
    RemoveMenu(menu, IDM_DISABLE, MF_BYCOMMAND);
    RemoveMenu(menu, IDM_ENABLE, MF_BYCOMMAND);
    if (disabled)
        MainMenuAppend(menu, IDM_ENABLE, IDS_MENU_ENABLE);
    else
        MainMenuAppend(menu, IDM_DISABLE, IDS_MENU_DISABLE);
}
