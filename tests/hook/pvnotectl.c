/* Reads and sets the text and selection of a running Notepad, for tests that
 * click into it.  Works across processes and bitnesses (plain messages).
 *
 *   pvnotectl settext TEXT   replace the text (WM_SETTEXT)
 *   pvnotectl gettext        print the text
 *   pvnotectl getsel         print "START END" of the selection (EM_GETSEL)
 *   pvnotectl setsel A B     select characters A to B
 *   pvnotectl pos N          print "X Y": a screen point inside character N
 *   pvnotectl focus          bring Notepad to the foreground
 *   pvnotectl clip           print the clipboard's text ("" when none)
 *   pvnotectl clipset TEXT   put TEXT on the clipboard
 * Exit code 0 on success, 1 when no Notepad window (class "Notepad" with an
 * "Edit" child) exists, 2 on a usage error. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "pvt_serve.h"

static int NoteClip(void)
{
    HANDLE data;
    const char *text;
    if (!OpenClipboard(NULL))
        return 1;
    data = GetClipboardData(CF_TEXT);
    text = data ? (const char *)GlobalLock(data) : NULL;
    printf("%s\n", text ? text : "");
    if (text)
        GlobalUnlock(data);
    CloseClipboard();
    return 0;
}

static int NoteClipSet(const char *text)
{
    size_t n = strlen(text) + 1;
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, n);
    char *p;
    if (!mem || !OpenClipboard(NULL))
        return 1;
    p = (char *)GlobalLock(mem);
    memcpy(p, text, n);
    GlobalUnlock(mem);
    EmptyClipboard();
    SetClipboardData(CF_TEXT, mem);
    CloseClipboard();
    return 0;
}

static int NotectlMain(int argc, char **argv)
{
    HWND note, edit;
    const char *cmd;
    if (argc < 2) {
        fprintf(stderr, "usage: pvnotectl COMMAND [ARGS]\n");
        return 2;
    }
    cmd = argv[1];
    if (strcmp(cmd, "clip") == 0)
        return NoteClip();
    if (strcmp(cmd, "clipset") == 0 && argc > 2)
        return NoteClipSet(argv[2]);

    note = FindWindowA("Notepad", NULL);
    edit = note ? FindWindowExA(note, NULL, "Edit", NULL) : NULL;
    if (!edit) {
        fprintf(stderr, "no Notepad\n");
        return 1;
    }
    if (strcmp(cmd, "settext") == 0 && argc > 2) {
        SendMessageA(edit, WM_SETTEXT, 0, (LPARAM)argv[2]);
    } else if (strcmp(cmd, "gettext") == 0) {
        char text[4096];
        SendMessageA(edit, WM_GETTEXT, sizeof text, (LPARAM)text);
        printf("%s\n", text);
    } else if (strcmp(cmd, "getsel") == 0) {
        DWORD sel = (DWORD)SendMessageA(edit, EM_GETSEL, 0, 0);
        printf("%u %u\n", LOWORD(sel), HIWORD(sel));
    } else if (strcmp(cmd, "setsel") == 0 && argc > 3) {
        SendMessageA(edit, EM_SETSEL, (WPARAM)atoi(argv[2]), (LPARAM)atoi(argv[3]));
    } else if (strcmp(cmd, "pos") == 0 && argc > 2) {
        LRESULT r = SendMessageA(edit, EM_POSFROMCHAR, (WPARAM)atoi(argv[2]), 0);
        POINT pt;
        pt.x = (short)LOWORD(r) + 2;
        pt.y = (short)HIWORD(r) + 6;
        ClientToScreen(edit, &pt);
        printf("%ld %ld\n", pt.x, pt.y);
    } else if (strcmp(cmd, "focus") == 0) {
        SetForegroundWindow(note);
    } else {
        fprintf(stderr, "unknown command %s\n", cmd);
        return 2;
    }
    return 0;
}

/* Run once, or kept up for the test (pvt_serve.h). */
int main(int argc, char **argv)
{
    return PvtServeMain(argc, argv, NotectlMain);
}
