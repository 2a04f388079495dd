/* Drives and observes a running INSTALL.EXE from outside, as a user and
 * the screen would: finds its dialogs by what they hold and
 *   wait KIND LIMIT         exit 0 once a dialog of that kind is shown
 *   gone KIND LIMIT         exit 0 once none is shown
 *   text KIND ID            prints a control's text (msgbox: its message)
 *   title KIND              prints the dialog's title
 *   set KIND ID TEXT        puts TEXT into a control (WM_SETTEXT)
 *   click KIND ID           clicks a button (BM_CLICK)
 *   escape KIND [SECS]      presses Esc in the dialog, as soon as it shows
 *                           when SECS is given
 *   enter KIND [SECS]       presses Enter in the dialog, likewise
 *   gauge [SECS [ok]]       prints the copy gauge's "range pos width height
 *                           backcolour barcolour" and its client size "w h";
 *                           with SECS, first waits for the copy dialog, and
 *                           with "ok" first presses the destination dialog's
 *                           OK: the gauge is read as soon as the dialog shows,
 *                           by the program that made it come
 *   focus KIND              prints the id of the control with the focus
 *   front KIND              exit 0 when the dialog is the foreground window
 *   rect KIND [ID]          prints the dialog's (or a control's) screen
 *                           rectangle "left top right bottom"
 *   move KIND X Y           moves the dialog
 *   hwnd KIND               prints the dialog's handle, 0x and hex
 *   client KIND ID          prints a control's client size "width height"
 *   screen                  prints the screen's "width height"
 *   controls KIND EXE TEMPLATE  waits for the dialog, then compares its live
 *                           controls with the dialog template in EXE; prints
 *                           a line per difference
 * KIND: loading, dest, copy, disk, group, name (127 or 128), msgbox.  LIMIT
 * (SECS above too): a named limit (soon, start...) or seconds, as the
 * scripts name them; "soon" when left out.  Exit code 1 when no such
 * dialog. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "pvt_find.h"
#include "pvt_serve.h"

struct Find {
    const char *kind;
    HWND found;
};

static int HasChild(HWND dialog, int id)
{
    return GetDlgItem(dialog, id) != NULL;
}

static int HasText(HWND dialog, const char *text)
{
    char buf[256];
    HWND child;
    for (child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        GetWindowTextA(child, buf, sizeof buf);
        if (!strcmp(buf, text))
            return 1;
    }
    return 0;
}

static int IsKind(HWND w, const char *kind)
{
    char cls[64];
    if (!GetClassNameA(w, cls, sizeof cls) || strcmp(cls, "#32770") || !IsWindowVisible(w))
        return 0;
    if (!strcmp(kind, "msgbox"))   /* the installer's own dialogs have unnumbered statics too */
        return HasChild(w, 0xFFFF) && !HasChild(w, 111) && !HasChild(w, 113) &&
               !HasText(w, "Loading Installation files...");
    if (!strcmp(kind, "loading"))
        return HasText(w, "Loading Installation files...");
    if (!strcmp(kind, "dest"))
        return HasChild(w, 101) && HasChild(w, 111);
    if (!strcmp(kind, "copy"))
        return HasChild(w, 113) && HasChild(w, 116);
    if (!strcmp(kind, "disk"))
        return HasChild(w, 114) && HasChild(w, 111);
    if (!strcmp(kind, "group"))
        return HasChild(w, 113) && !HasChild(w, 116);
    if (!strcmp(kind, "name"))
        return HasChild(w, 111) && !HasChild(w, 101) && !HasChild(w, 114);
    return 0;
}

static BOOL CALLBACK FindProc(HWND w, LPARAM lParam)
{
    struct Find *f = (struct Find *)lParam;
    if (IsKind(w, f->kind)) {
        f->found = w;
        return FALSE;
    }
    return TRUE;
}

static HWND Dialog(const char *kind)
{
    struct Find f = { kind, NULL };
    EnumWindows(FindProc, (LPARAM)&f);
    return f.found;
}

struct Awaited {
    const char *kind;
    int present;
    HWND found;
};

static int Shown(void *ctx)
{
    struct Awaited *a = (struct Awaited *)ctx;
    return ((a->found = Dialog(a->kind)) != NULL) == a->present;
}

/* 0 once a dialog of the kind is shown (present) or none is; 1 when the
 * limit ran out.  Says "waiting" on stderr first, so that a script can
 * start what makes the dialog come after the watch has begun. */
static int Wait(const char *kind, const char *limit, int present)
{
    struct Awaited a = { kind, present, NULL };
    fprintf(stderr, "ist_ctl: waiting for %s\n", kind);
    fflush(stderr);
    if (!PvtWait(Shown, &a, PvtLimit(limit)))
        return 1;
    if (a.found)
        PvtSettled(a.found);
    return 0;
}

/* One item of a DLGTEMPLATE. */
struct Item {
    DWORD style;
    short x, y, cx, cy;
    WORD id;
    char cls[64];
    char text[512];
    int textIsOrdinal;
};

static const WORD *SkipSzOrOrd(const WORD *p, char *out, size_t cap, int *ordinal)
{
    if (ordinal)
        *ordinal = 0;
    if (*p == 0xFFFF) {
        if (out)
            snprintf(out, cap, "#%u", p[1]);
        if (ordinal)
            *ordinal = 1;
        return p + 2;
    }
    if (out)
        WideCharToMultiByte(CP_ACP, 0, (LPCWSTR)p, -1, out, (int)cap, NULL, NULL);
    while (*p)
        ++p;
    return p + 1;
}

static const WORD *Align(const WORD *p)
{
    return (const WORD *)(((ULONG_PTR)p + 3) & ~(ULONG_PTR)3);
}

static const char *AtomClass(const char *cls)
{
    if (!strcmp(cls, "#128")) return "Button";
    if (!strcmp(cls, "#129")) return "Edit";
    if (!strcmp(cls, "#130")) return "Static";
    if (!strcmp(cls, "#131")) return "ListBox";
    if (!strcmp(cls, "#132")) return "ScrollBar";
    if (!strcmp(cls, "#133")) return "ComboBox";
    return cls;
}

static int Controls(const char *kind, const char *exe, int templateId)
{
    HWND dialog = Dialog(kind);
    HMODULE module = LoadLibraryExA(exe, NULL, LOAD_LIBRARY_AS_DATAFILE);
    HRSRC res = module ? FindResourceA(module, MAKEINTRESOURCEA(templateId), (LPCSTR)RT_DIALOG) : NULL;
    const DLGTEMPLATE *t = res ? (const DLGTEMPLATE *)LockResource(LoadResource(module, res)) : NULL;
    const WORD *p;
    RECT client;
    HWND child;
    int i, diffs = 0, count = 0;
    if (!dialog || !t) {
        printf("no dialog or no template\n");
        return 1;
    }
    p = (const WORD *)(t + 1);
    p = SkipSzOrOrd(p, NULL, 0, NULL);   /* menu */
    p = SkipSzOrOrd(p, NULL, 0, NULL);   /* class */
    p = SkipSzOrOrd(p, NULL, 0, NULL);   /* title */
    if (t->style & DS_SETFONT) {
        ++p;                             /* point size */
        p = SkipSzOrOrd(p, NULL, 0, NULL);
    }
    GetClientRect(dialog, &client);
    child = GetWindow(dialog, GW_CHILD);
    for (i = 0; i < t->cdit; ++i, child = child ? GetWindow(child, GW_HWNDNEXT) : NULL) {
        const DLGITEMTEMPLATE *it;
        struct Item item;
        char cls[64], text[512];
        RECT r;
        DWORD style;
        int ex, ey, ecx, ecy;
        p = Align(p);
        it = (const DLGITEMTEMPLATE *)p;
        item.style = it->style;
        item.x = it->x; item.y = it->y; item.cx = it->cx; item.cy = it->cy;
        item.id = it->id;
        p = (const WORD *)(it + 1);
        p = SkipSzOrOrd(p, item.cls, sizeof item.cls, NULL);
        p = SkipSzOrOrd(p, item.text, sizeof item.text, &item.textIsOrdinal);
        p = (const WORD *)((const BYTE *)p + 2 + *p);   /* creation data */
        if (!child) {
            printf("item %d (id %d): no live control\n", i, (short)item.id);
            ++diffs;
            continue;
        }
        ++count;
        GetClassNameA(child, cls, sizeof cls);
        if (lstrcmpiA(cls, AtomClass(item.cls))) {
            printf("item %d (id %d): class %s, template %s\n", i, (short)item.id, cls, AtomClass(item.cls));
            ++diffs;
        }
        if ((WORD)GetDlgCtrlID(child) != item.id) {
            printf("item %d: id %d, template %d\n", i, GetDlgCtrlID(child), (short)item.id);
            ++diffs;
        }
        GetWindowTextA(child, text, sizeof text);
        if (!item.textIsOrdinal && item.text[0] && strcmp(text, item.text)) {
            printf("item %d (id %d): text [%s], template [%s]\n", i, (short)item.id, text, item.text);
            ++diffs;
        }
        style = (DWORD)GetWindowLongA(child, GWL_STYLE);
        /* A dialog draws a control's border as a sunken edge. */
        if ((GetWindowLongA(child, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) && (item.style & WS_BORDER))
            style |= WS_BORDER;
        if ((style & item.style) != item.style) {
            printf("item %d (id %d): style %08lx lacks %08lx\n", i, (short)item.id,
                   (unsigned long)GetWindowLongA(child, GWL_STYLE), (unsigned long)item.style);
            ++diffs;
        }
        /* Position in dialog units, scaled by the dialog's own size. */
        GetWindowRect(child, &r);
        MapWindowPoints(NULL, dialog, (POINT *)&r, 2);
        ex = MulDiv(item.x, client.right, t->cx);
        ey = MulDiv(item.y, client.bottom, t->cy);
        ecx = MulDiv(item.cx, client.right, t->cx);
        ecy = MulDiv(item.cy, client.bottom, t->cy);
        if (abs(r.left - ex) > 2 || abs(r.top - ey) > 2) {
            printf("item %d (id %d): at %ld,%ld, template %d,%d\n", i, (short)item.id, r.left, r.top, ex, ey);
            ++diffs;
        }
        if ((item.style & 0x1F) != SS_ICON || lstrcmpiA(cls, "Static")) {
            if (abs(r.right - r.left - ecx) > 2 || abs(r.bottom - r.top - ecy) > 2) {
                printf("item %d (id %d): size %ldx%ld, template %dx%d\n", i, (short)item.id,
                       r.right - r.left, r.bottom - r.top, ecx, ecy);
                ++diffs;
            }
        }
    }
    if (child) {
        printf("more live controls than the template's %d\n", t->cdit);
        ++diffs;
    }
    printf("%d controls, %d differences\n", count, diffs);
    return diffs ? 2 : 0;
}

static void PressKey(HWND dialog, WPARAM key)
{
    UINT scan = MapVirtualKeyA((UINT)key, 0);
    PostMessageA(dialog, WM_KEYDOWN, key, 0x00000001 | (scan << 16));
    PostMessageA(dialog, WM_KEYUP, key, 0xC0000001 | (scan << 16));
}

static int FocusId(HWND dialog)
{
    DWORD thread = GetWindowThreadProcessId(dialog, NULL);
    GUITHREADINFO info;
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(thread, &info) || !info.hwndFocus)
        return 0;
    return GetDlgCtrlID(info.hwndFocus);
}

static int IstMain(int argc, char **argv)
{
    const char *cmd = argc > 1 ? argv[1] : "";
    const char *kind = argc > 2 ? argv[2] : "";
    HWND dialog;
    char text[2048];

    if (!strcmp(cmd, "wait"))
        return Wait(kind, argc > 3 ? argv[3] : "soon", 1);
    if (!strcmp(cmd, "gone"))
        return Wait(kind, argc > 3 ? argv[3] : "soon", 0);
    if (!strcmp(cmd, "screen")) {
        printf("%d %d\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
        return 0;
    }
    if (!strcmp(cmd, "gauge")) {
        if (argc > 3 && !strcmp(argv[3], "ok")) {
            HWND dest = Dialog("dest");
            if (!dest || !GetDlgItem(dest, IDOK))
                return 1;
            PostMessageA(GetDlgItem(dest, IDOK), BM_CLICK, 0, 0);
        }
        if (argc > 2)
            Wait("copy", argv[2], 1);
        kind = "copy";
    }
    if ((!strcmp(cmd, "escape") || !strcmp(cmd, "enter")) && argc > 3)
        Wait(kind, argv[3], 1);
    if (!strcmp(cmd, "controls")) {
        Wait(kind, "soon", 1);
        return argc > 4 ? Controls(kind, argv[3], atoi(argv[4])) : 2;
    }
    dialog = Dialog(kind);
    if (!dialog)
        return 1;
    if (!strcmp(cmd, "text") && argc > 3) {
        GetDlgItemTextA(dialog, strtol(argv[3], NULL, 0), text, sizeof text);
        printf("%s\n", text);
    } else if (!strcmp(cmd, "title")) {
        GetWindowTextA(dialog, text, sizeof text);
        printf("%s\n", text);
    } else if (!strcmp(cmd, "set") && argc > 4) {
        SendMessageA(GetDlgItem(dialog, atoi(argv[3])), WM_SETTEXT, 0, (LPARAM)argv[4]);
    } else if (!strcmp(cmd, "click") && argc > 3) {
        HWND button = GetDlgItem(dialog, atoi(argv[3]));
        if (!button)
            return 1;
        PostMessageA(button, BM_CLICK, 0, 0);
    } else if (!strcmp(cmd, "escape")) {
        PressKey(dialog, VK_ESCAPE);
    } else if (!strcmp(cmd, "enter")) {
        PressKey(dialog, VK_RETURN);
    } else if (!strcmp(cmd, "gauge")) {
        HWND gauge = GetDlgItem(dialog, 113);
        RECT r;
        GetClientRect(gauge, &r);
        printf("%ld %ld %ld %ld %06lx %06lx %ld %ld\n", GetWindowLongA(gauge, 0), GetWindowLongA(gauge, 4),
               GetWindowLongA(gauge, 8), GetWindowLongA(gauge, 12),
               (unsigned long)GetWindowLongA(gauge, 16), (unsigned long)GetWindowLongA(gauge, 20),
               r.right, r.bottom);
    } else if (!strcmp(cmd, "focus")) {
        printf("%d\n", FocusId(dialog));
    } else if (!strcmp(cmd, "front")) {
        return GetForegroundWindow() == dialog ? 0 : 3;
    } else if (!strcmp(cmd, "rect")) {
        RECT r;
        GetWindowRect(argc > 3 ? GetDlgItem(dialog, atoi(argv[3])) : dialog, &r);
        printf("%ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
    } else if (!strcmp(cmd, "client") && argc > 3) {
        RECT r;
        GetClientRect(GetDlgItem(dialog, atoi(argv[3])), &r);
        printf("%ld %ld\n", r.right, r.bottom);
    } else if (!strcmp(cmd, "hwnd")) {
        printf("0x%lx\n", (unsigned long)(ULONG_PTR)dialog);
    } else if (!strcmp(cmd, "move") && argc > 4) {
        SetWindowPos(dialog, NULL, atoi(argv[3]), atoi(argv[4]), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        return 2;
    }
    return 0;
}

/* Run once, or kept up for the test (pvt_serve.h). */
int main(int argc, char **argv)
{
    return PvtServeMain(argc, argv, IstMain);
}
