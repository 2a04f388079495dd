/* Acts on another process's windows as a user would, for the Wine tests.
 *   choose TITLE NAME     type NAME into the file chooser titled TITLE, press Open
 *   cancel TITLE          press Cancel in the dialog titled TITLE
 *   answer CAPTION ID     print a message box's text, press button ID
 *   close TITLE           close the top-level window titled TITLE
 *   link LINK TARGET      make a shortcut LINK that points to TARGET
 * Waits up to the limit "soon" for the window; exit code 1 when it never
 * came. */
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "pvt_find.h"

enum { FILE_NAME_COMBO = 0x47c /* cmb13 */, FILE_NAME_EDIT = 0x480 /* edt1 */ };

/* The named window (a title; a dialog of that title where dialog is set),
 * waited for up to the limit "soon". */
static HWND driver_wait(bool dialog, const char *title)
{
    char name[512];
    snprintf(name, sizeof name, "%s%s", dialog ? "class:#32770=" : "", title);
    HWND w = PvtWaitWindow(name, PvtLimit("soon"));
    if (!w)
        printf("no window [%s]\n", title);
    return w;
}

static BOOL CALLBACK driver_static_text(HWND child, LPARAM)
{
    char cls[32], text[1100];
    GetClassNameA(child, cls, sizeof(cls));
    if (lstrcmpiA(cls, "Static") == 0 && GetWindowTextA(child, text, sizeof(text)) > 0)
        printf("text [%s]\n", text);
    return TRUE;
}

static int driver_link(const char *link, const char *target)
{
    IShellLinkA *sl = NULL;
    IPersistFile *pf = NULL;
    WCHAR wlink[MAX_PATH];
    HRESULT hr;

    CoInitialize(NULL);
    hr = CoCreateInstance(CLSID_ShellLink, NULL, CLSCTX_INPROC_SERVER, IID_IShellLinkA, (void **)&sl);
    if (SUCCEEDED(hr))
        hr = sl->SetPath(target);
    if (SUCCEEDED(hr))
        hr = sl->QueryInterface(IID_IPersistFile, (void **)&pf);
    if (SUCCEEDED(hr)) {
        MultiByteToWideChar(CP_ACP, 0, link, -1, wlink, MAX_PATH);
        hr = pf->Save(wlink, TRUE);
    }
    if (pf)
        pf->Release();
    if (sl)
        sl->Release();
    CoUninitialize();
    printf("link %s\n", SUCCEEDED(hr) ? "made" : "failed");
    return SUCCEEDED(hr) ? 0 : 1;
}

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    const char *op = argv[1];
    if (strcmp(op, "link") == 0 && argc > 3)
        return driver_link(argv[2], argv[3]);
    if (strcmp(op, "close") == 0) {
        HWND w = driver_wait(false, argv[2]);
        if (!w)
            return 1;
        PostMessageA(w, WM_CLOSE, 0, 0);
        printf("closed\n");
        return 0;
    }
    HWND dlg = driver_wait(true, argv[2]);
    if (!dlg)
        return 1;
    if (strcmp(op, "choose") == 0 && argc > 3) {
        HWND name = GetDlgItem(dlg, FILE_NAME_COMBO);
        if (!name)
            name = GetDlgItem(dlg, FILE_NAME_EDIT);
        if (!name) {
            printf("no file name box\n");
            return 1;
        }
        SendMessageA(name, WM_SETTEXT, 0, (LPARAM)argv[3]);
        PostMessageA(GetDlgItem(dlg, IDOK), BM_CLICK, 0, 0);
        printf("chose [%s]\n", argv[3]);
        return 0;
    }
    if (strcmp(op, "cancel") == 0) {
        PostMessageA(GetDlgItem(dlg, IDCANCEL), BM_CLICK, 0, 0);
        printf("cancelled\n");
        return 0;
    }
    if (strcmp(op, "answer") == 0 && argc > 3) {
        char caption[256];
        GetWindowTextA(dlg, caption, sizeof(caption));
        printf("caption [%s]\n", caption);
        EnumChildWindows(dlg, driver_static_text, 0);
        HWND button = GetDlgItem(dlg, atoi(argv[3]));
        if (!button) {
            printf("no button %s\n", argv[3]);
            return 1;
        }
        PostMessageA(button, BM_CLICK, 0, 0);
        return 0;
    }
    return 2;
}
