/* Runs the shared dialog routines for the Wine tests and prints what they
 * did.
 *   center TITLE|- [WIDTH HEIGHT]  open a dialog of our own template (resized
 *                                 first when a size is given), take TITLE as
 *                                 TitleOverride ("-" for empty), CenterWindow;
 *                                 print its rect and title, then stay open
 *                                 until closed (at most 30 s)
 *   message TEXTID CAPTIONID STYLE MessageBoxById; print the result
 *   browse FOLDER|- OPENLINKS      BrowseForCommand; print what the chooser
 *                                 showed (folder, filter) and what came back
 *   version                        the two Windows-version tests */
#include <windows.h>
#include <commdlg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "shell/dialogs.h"
#include "shell/dialogs_chooser.h"

#define IDD_PROBE 3000
enum { PROBE_FILTER_COMBO = 0x470 /* cmb1 */ };

static int ProbeWidth, ProbeHeight;

static void probe_out(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vprintf(fmt, ap);
    va_end(ap);
    fflush(stdout);
}

static INT_PTR CALLBACK probe_dialog(HWND hwnd, UINT msg, WPARAM wp, LPARAM)
{
    switch (msg) {
    case WM_INITDIALOG: {
        if (ProbeWidth > 0)
            SetWindowPos(hwnd, NULL, 0, 0, ProbeWidth, ProbeHeight, SWP_NOMOVE | SWP_NOZORDER);
        CenterWindow(hwnd);
        RECT r;
        char title[256];
        GetWindowRect(hwnd, &r);
        GetWindowTextA(hwnd, title, sizeof(title));
        probe_out("screen %d %d\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
        probe_out("rect %ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
        probe_out("visible %d\n", IsWindowVisible(hwnd) ? 1 : 0);
        probe_out("title [%s]\n", title);
        SetTimer(hwnd, 1, 30000, NULL);
        return FALSE;
    }
    case WM_TIMER:
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL)
            DestroyWindow(hwnd);
        return TRUE;
    case WM_DESTROY:
        PostQuitMessage(0);
        return TRUE;
    }
    return FALSE;
}

static int probe_center(int argc, char **argv)
{
    const char *title = argc > 2 ? argv[2] : "-";
    if (argc > 4) {
        ProbeWidth = atoi(argv[3]);
        ProbeHeight = atoi(argv[4]);
    }
    /* A stale title must not survive an empty override. */
    lstrcpynA(TitleOverride, "stale", sizeof(TitleOverride));
    lstrcpynA(TitleOverride, strcmp(title, "-") == 0 ? "" : title, sizeof(TitleOverride));
    HWND hwnd = CreateDialogParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_PROBE), NULL,
                                   probe_dialog, 0);
    if (!hwnd) {
        probe_out("no dialog %lu\n", GetLastError());
        return 1;
    }
    MSG m;
    while (GetMessageA(&m, NULL, 0, 0) > 0) {
        if (!IsDialogMessageA(hwnd, &m)) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
    }
    probe_out("closed\n");
    return 0;
}

/* Looks at the chooser from inside, once it is up: its folder and the
 * entries of its file type list. */
static void CALLBACK probe_look(HWND, UINT, UINT_PTR id, DWORD)
{
    char title[64];
    LoadStringA(GetModuleHandleA(NULL), 72, title, sizeof(title));
    HWND dlg = FindWindowA("#32770", title);
    if (!dlg || !IsWindowVisible(dlg))
        return;
    KillTimer(NULL, id);
    char folder[MAX_PATH] = "";
    SendMessageA(dlg, CDM_GETFOLDERPATH, sizeof(folder), (LPARAM)folder);
    probe_out("chooser folder [%s]\n", folder);
    HWND combo = GetDlgItem(dlg, PROBE_FILTER_COMBO);
    int n = combo ? (int)SendMessageA(combo, CB_GETCOUNT, 0, 0) : -1;
    probe_out("chooser types %d\n", n);
    for (int i = 0; i < n; i++) {
        char item[256] = "";
        if (SendMessageA(combo, CB_GETLBTEXTLEN, i, 0) < (LRESULT)sizeof(item))
            SendMessageA(combo, CB_GETLBTEXT, i, (LPARAM)item);
        probe_out("chooser type [%s]\n", item);
    }
    probe_out("chooser ready\n");
}

/* Prints the request BrowseForCommand makes, then lets the real chooser run. */
static BOOL (WINAPI *probe_real_chooser)(LPOPENFILENAMEA ofn);

static BOOL WINAPI probe_open_file_name(LPOPENFILENAMEA ofn)
{
    probe_out("request size %lu\n", (unsigned long)ofn->lStructSize);
    probe_out("request flags 0x%08lx\n", (unsigned long)ofn->Flags);
    probe_out("request owner %d instance %d custom %d defext %d hook %d template %d\n",
              ofn->hwndOwner != NULL, ofn->hInstance != NULL, ofn->lpstrCustomFilter != NULL,
              ofn->lpstrDefExt != NULL, ofn->lpfnHook != NULL, ofn->lpTemplateName != NULL);
    probe_out("request index %lu file %lu title %lu\n", (unsigned long)ofn->nFilterIndex,
              (unsigned long)ofn->nMaxFile, (unsigned long)ofn->nMaxFileTitle);
    probe_out("request dir [%s]\n", ofn->lpstrInitialDir ? ofn->lpstrInitialDir : "(none)");
    probe_out("request caption [%s]\n", ofn->lpstrTitle ? ofn->lpstrTitle : "(none)");
    probe_out("request same buffers %d\n",
              ofn->lpstrFile == BrowsePath && ofn->lpstrFileTitle == BrowseTitle &&
              ofn->lpstrInitialDir == BrowseFolder);
    probe_out("request path [%s]\n", ofn->lpstrFile ? ofn->lpstrFile : "(none)");
    if (ofn->lpstrFilter) {
        for (const char *p = ofn->lpstrFilter; *p; p += strlen(p) + 1)
            probe_out("request filter [%s]\n", p);
    }
    return probe_real_chooser(ofn);
}

static int probe_browse(int argc, char **argv)
{
    /* Pass the request on to the program's own chooser, which loads COMDLG32 itself. */
    probe_real_chooser = DialogsOpenFileName;
    DialogsOpenFileName = probe_open_file_name;
    const char *folder = argc > 2 && strcmp(argv[2], "-") != 0 ? argv[2] : "";
    DWORD openLinks = argc > 3 ? strtoul(argv[3], NULL, 0) : 0;
    lstrcpynA(BrowseTitle, "stale", sizeof(BrowseTitle));
    lstrcpynA(BrowsePath, "stale", sizeof(BrowsePath));
    SetTimer(NULL, 0, 50, probe_look);
    BOOL r = BrowseForCommand(NULL, folder, openLinks);
    probe_out("result %d\n", r ? 1 : 0);
    probe_out("folder [%s]\n", BrowseFolder);
    probe_out("path [%s]\n", BrowsePath);
    probe_out("title [%s]\n", r ? BrowseTitle : "");
    return 0;
}

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    if (strcmp(argv[1], "center") == 0)
        return probe_center(argc, argv);
    if (strcmp(argv[1], "browse") == 0)
        return probe_browse(argc, argv);
    if (strcmp(argv[1], "message") == 0 && argc > 4) {
        int r = MessageBoxById(NULL, atoi(argv[2]), atoi(argv[3]), strtoul(argv[4], NULL, 0));
        probe_out("message result %d\n", r);
        return 0;
    }
    if (strcmp(argv[1], "version") == 0) {
        probe_out("95family %d nt4 %d\n", IsWindows95Family() ? 1 : 0,
                  IsWindowsNT4OrLater() ? 1 : 0);
        return 0;
    }
    return 2;
}
