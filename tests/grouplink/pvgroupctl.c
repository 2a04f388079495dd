/* Answers INSTALL.EXE's group name dialogs from outside, as a user would:
 *   pvgroupctl answer KIND NAME NEWNAME BUTTON SECS
 * waits up to SECS seconds for a name dialog of KIND ("group" for 127,
 * "startup" for 128) whose edit control holds NAME, prints its title, puts
 * NEWNAME into the edit (none when NEWNAME is "-"), then clicks BUTTON
 * (1 Continue, 2 Cancel; 0 clicks nothing).
 *   pvgroupctl seen SECS
 * waits for the group dialog 124 and prints its title, the group name it
 * shows and its gauge's "range/position", each after a "|".
 *   pvgroupctl leave SECS
 * presses Esc in the group dialog 124 (a WM_COMMAND IDCANCEL).
 *   pvgroupctl front KIND NAME TITLE SECS
 * waits up to SECS seconds until the name dialog of KIND holding NAME and a
 * window titled TITLE are both shown, with the dialog above the window.
 *   pvgroupctl close TITLE SECS
 * waits up to SECS seconds for a window titled TITLE (the folder windows
 * Wine's shell opens for the groups it creates), then closes every one.
 * SECS: a named limit (soon, start...) or seconds, as the scripts name them.
 * Exit code 1 when no such dialog came. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "pvt_find.h"

#define IDC_EDIT 111
#define IDC_GAUGE 113
#define IDC_CURRENT_NAME 118
#define IDC_COPY_FILE 116

struct Find {
    const char *line;   /* a static the dialog must hold */
    const char *name;   /* the edit's text, or NULL */
    HWND found;
};

static int HoldsText(HWND dialog, const char *text)
{
    char buf[512];
    HWND child;
    for (child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (GetWindowTextA(child, buf, sizeof buf) >= 0 && strcmp(buf, text) == 0)
            return 1;
    return 0;
}

static BOOL CALLBACK FindProc(HWND w, LPARAM lParam)
{
    struct Find *f = (struct Find *)lParam;
    char cls[64], edit[512];
    if (!GetClassNameA(w, cls, sizeof cls) || strcmp(cls, "#32770") || !IsWindowVisible(w) ||
        !HoldsText(w, f->line))
        return TRUE;
    if (f->name) {
        if (!GetDlgItem(w, IDC_EDIT))
            return TRUE;
        GetDlgItemTextA(w, IDC_EDIT, edit, sizeof edit);
        if (strcmp(edit, f->name))
            return TRUE;
    }
    f->found = w;
    return FALSE;
}

static HWND WaitFor(const char *line, const char *name, int seconds)
{
    DWORD end = GetTickCount() + (DWORD)seconds * 1000;
    for (;;) {
        struct Find f = { line, name, NULL };
        EnumWindows(FindProc, (LPARAM)&f);
        if (f.found)
            return f.found;
        if ((LONG)(GetTickCount() - end) >= 0)
            return NULL;
        Sleep(30);
    }
}

struct Titled {
    const char *title;
    int close;
    int count;
};

static BOOL CALLBACK FindTitled(HWND w, LPARAM lParam)
{
    struct Titled *t = (struct Titled *)lParam;
    char title[256];
    if (IsWindowVisible(w) && GetWindowTextA(w, title, sizeof title) && strcmp(title, t->title) == 0) {
        ++t->count;
        if (t->close)
            PostMessageA(w, WM_CLOSE, 0, 0);
    }
    return TRUE;
}

static int CountTitled(const char *title, int close)
{
    struct Titled t = { title, close, 0 };
    EnumWindows(FindTitled, (LPARAM)&t);
    return t.count;
}

/* The visible window titled so that is highest on the screen. */
static HWND TopTitled(const char *title)
{
    char text[256];
    HWND w;
    for (w = GetTopWindow(NULL); w; w = GetWindow(w, GW_HWNDNEXT))
        if (IsWindowVisible(w) && GetWindowTextA(w, text, sizeof text) && strcmp(text, title) == 0)
            return w;
    return NULL;
}

/* 1 when a is above b on the screen. */
static int Above(HWND a, HWND b)
{
    HWND w;
    for (w = GetTopWindow(NULL); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w == a)
            return 1;
        if (w == b)
            return 0;
    }
    return 0;
}

int main(int argc, char **argv)
{
    char title[256], name[256];
    HWND dialog;
    if (argc == 7 && strcmp(argv[1], "answer") == 0) {
        const char *line = strcmp(argv[2], "startup") == 0
            ? "Install will create the startup group entry :"
            : "Install will create the program group :";
        dialog = WaitFor(line, argv[3], PvtLimit(argv[6]));
        if (!dialog)
            return 1;
        GetWindowTextA(dialog, title, sizeof title);
        printf("%s\n", title);
        if (strcmp(argv[4], "-"))
            SendDlgItemMessageA(dialog, IDC_EDIT, WM_SETTEXT, 0, (LPARAM)argv[4]);
        if (atoi(argv[5]))
            PostMessageA(GetDlgItem(dialog, atoi(argv[5])), BM_CLICK, 0, 0);
        return 0;
    }
    if (argc == 3 && strcmp(argv[1], "leave") == 0) {
        dialog = WaitFor("Now creating Program Group", NULL, PvtLimit(argv[2]));
        if (!dialog)
            return 1;
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return 0;
    }
    if (argc == 3 && strcmp(argv[1], "seen") == 0) {
        dialog = WaitFor("Now creating Program Group", NULL, PvtLimit(argv[2]));
        if (!dialog || !GetDlgItem(dialog, IDC_GAUGE))
            return 1;
        GetWindowTextA(dialog, title, sizeof title);
        GetDlgItemTextA(dialog, IDC_CURRENT_NAME, name, sizeof name);
        printf("%s|%s|%ld/%ld\n", title, name, (long)GetWindowLongA(GetDlgItem(dialog, IDC_GAUGE), 0),
               (long)GetWindowLongA(GetDlgItem(dialog, IDC_GAUGE), 4));
        return 0;
    }
    if (argc == 6 && strcmp(argv[1], "front") == 0) {
        const char *line = strcmp(argv[2], "startup") == 0
            ? "Install will create the startup group entry :"
            : "Install will create the program group :";
        DWORD start = GetTickCount(), end = start + (DWORD)PvtLimit(argv[5]) * 1000;
        DWORD dialogAt = 0, folderAt = 0;
        for (;;) {
            HWND folder = TopTitled(argv[4]);
            dialog = WaitFor(line, argv[3], 0);
            if (dialog && folder && Above(dialog, folder))
                return 0;
            /* When each first showed, for a failure to tell which came late. */
            if (dialog && !dialogAt)
                dialogAt = GetTickCount() - start + 1;
            if (folder && !folderAt)
                folderAt = GetTickCount() - start + 1;
            if ((LONG)(GetTickCount() - end) >= 0) {
                fprintf(stderr, "front: not above; first seen after (ms, 0 never): dialog %lu, "
                        "folder window %lu\n", (unsigned long)dialogAt, (unsigned long)folderAt);
                return 1;
            }
            Sleep(30);
        }
    }
    if (argc == 4 && strcmp(argv[1], "close") == 0) {
        DWORD end = GetTickCount() + (DWORD)PvtLimit(argv[3]) * 1000;
        while (!CountTitled(argv[2], 0)) {
            if ((LONG)(GetTickCount() - end) >= 0)
                return 1;
            Sleep(30);
        }
        CountTitled(argv[2], 1);
        while (CountTitled(argv[2], 0)) {
            if ((LONG)(GetTickCount() - end) >= 0)
                return 1;
            Sleep(30);
        }
        return 0;
    }
    fprintf(stderr, "usage: pvgroupctl answer KIND NAME NEWNAME BUTTON SECS | seen SECS | leave SECS | front KIND NAME TITLE SECS | close TITLE SECS\n");
    return 2;
}
