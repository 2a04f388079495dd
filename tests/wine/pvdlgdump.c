/* Reads and drives the dialogs of another process, for the Wine tests.
 *
 *   pvdlgdump check EXE TEMPLATE WINDOW [ID=TEXT]...
 *       compares the live dialog WINDOW with dialog template TEMPLATE of the
 *       program EXE: its client size and class, then control by control in
 *       creation (tab) order: id, class, text, position and size in dialog
 *       units, and the tab-stop and group flags.  ID=TEXT names a text the
 *       control is expected to have instead of the template's.  Prints every
 *       live control ("ctl ..." lines) and each difference ("DIFF ..." lines);
 *       exit 0 when there is none, 1 when there are.  An icon control takes
 *       its icon's size, so only its position is compared.
 *   pvdlgdump text WINDOW ID           prints a control's text
 *   pvdlgdump settext WINDOW ID TEXT   sets it (WM_SETTEXT)
 *   pvdlgdump click WINDOW ID          posts BM_CLICK to the control
 *   pvdlgdump checked WINDOW ID        prints BM_GETCHECK
 *   pvdlgdump command WINDOW ID        posts WM_COMMAND ID to the dialog
 *   pvdlgdump title WINDOW             prints the window's title
 *   pvdlgdump count WINDOW             prints how many visible windows match
 *   pvdlgdump wait WINDOW LIMIT        exit 0 once a visible one exists
 *   pvdlgdump gone WINDOW LIMIT        exit 0 once none is left
 *   pvdlgdump front WINDOW             exit 0 when it is the foreground window
 *   pvdlgdump close WINDOW             posts WM_CLOSE to it
 *   pvdlgdump move WINDOW X Y          moves it on the screen
 *   pvdlgdump paint WINDOW             returns once it and its controls
 *                                      are painted (for a screenshot)
 *   pvdlgdump cwd WINDOW               prints the current folder of the
 *                                      process that owns the window
 * WINDOW is named as pvt_find.h says (a title, "class:NAME" or
 * "class:NAME=TITLE"); LIMIT is a named limit (soon, start...) or seconds,
 * "soon" when left out.  Exit code 2 when
 * the window is not there, 3 for a template that cannot be read. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "pvt_find.h"
#include "pvt_serve.h"

enum { MAX_ITEMS = 128, TEXT_LEN = 512 };

typedef struct {
    DWORD style;
    short x, y, cx, cy;
    int id;
    char cls[64];
    char text[TEXT_LEN];
    int textIsOrdinal;
} TmplItem;

typedef struct {
    DWORD style, exStyle;
    short cx, cy;
    char cls[64];
    WORD pointSize, weight;
    BYTE italic, charset;
    WCHAR face[64];
    int count;
    TmplItem item[MAX_ITEMS];
} Tmpl;

/* ---- Reading a template ---- */

static const BYTE *wstr(const BYTE *p, char *out, size_t size, int *ordinal)
{
    const WORD *w = (const WORD *)p;
    if (ordinal)
        *ordinal = 0;
    if (*w == 0xFFFF) {
        if (out)
            snprintf(out, size, "#%u", w[1]);
        if (ordinal)
            *ordinal = w[1];
        return p + 4;
    }
    int n = 0;
    while (w[n])
        n++;
    if (out) {
        int len = WideCharToMultiByte(CP_ACP, 0, (LPCWCH)w, n, out, (int)size - 1, NULL, NULL);
        out[len > 0 ? len : 0] = 0;
    }
    return p + 2 * (n + 1);
}

static const BYTE *align4(const BYTE *base, const BYTE *p)
{
    return base + ((p - base + 3) & ~3);
}

static void class_of_ordinal(int ord, char *out, size_t size)
{
    static const char *names[] = {"Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox"};
    if (ord >= 0x80 && ord <= 0x85)
        snprintf(out, size, "%s", names[ord - 0x80]);
    else
        snprintf(out, size, "#%d", ord);
}

static int read_template(const char *exe, int id, Tmpl *t)
{
    HMODULE mod = LoadLibraryExA(exe, NULL, LOAD_LIBRARY_AS_DATAFILE);
    HRSRC res = mod ? FindResourceA(mod, MAKEINTRESOURCEA(id), (LPCSTR)RT_DIALOG) : NULL;
    HGLOBAL mem = res ? LoadResource(mod, res) : NULL;
    const BYTE *base = mem ? (const BYTE *)LockResource(mem) : NULL;
    const BYTE *p;
    int ex, ord, i;

    if (!base)
        return 0;
    memset(t, 0, sizeof(*t));
    ex = ((const WORD *)base)[1] == 0xFFFF;
    if (ex) {
        t->exStyle = *(const DWORD *)(base + 8);
        t->style = *(const DWORD *)(base + 12);
        t->count = *(const WORD *)(base + 16);
        t->cx = *(const short *)(base + 22);
        t->cy = *(const short *)(base + 24);
        p = base + 26;
    } else {
        t->style = *(const DWORD *)base;
        t->exStyle = *(const DWORD *)(base + 4);
        t->count = *(const WORD *)(base + 8);
        t->cx = *(const short *)(base + 14);
        t->cy = *(const short *)(base + 16);
        p = base + 18;
    }
    p = wstr(p, NULL, 0, NULL);                    /* menu */
    p = wstr(p, t->cls, sizeof(t->cls), &ord);     /* class */
    if (ord)
        t->cls[0] = 0;
    p = wstr(p, NULL, 0, NULL);                    /* title */
    if (t->style & (DS_SETFONT | DS_SHELLFONT)) {
        t->pointSize = *(const WORD *)p;
        p += 2;
        if (ex) {
            t->weight = *(const WORD *)p;
            t->italic = p[2];
            t->charset = p[3];
            p += 4;
        }
        const WORD *w = (const WORD *)p;
        int n = 0;
        while (w[n] && n < 63) {
            t->face[n] = w[n];
            n++;
        }
        while (w[n])
            n++;
        p += 2 * (n + 1);
    }
    if (t->count > MAX_ITEMS)
        return 0;
    for (i = 0; i < t->count; i++) {
        TmplItem *it = &t->item[i];
        p = align4(base, p);
        if (ex) {
            it->style = *(const DWORD *)(p + 8);
            it->x = *(const short *)(p + 12);
            it->y = *(const short *)(p + 14);
            it->cx = *(const short *)(p + 16);
            it->cy = *(const short *)(p + 18);
            it->id = (int)(short)LOWORD(*(const DWORD *)(p + 20));
            p += 24;
        } else {
            it->style = *(const DWORD *)p;
            it->x = *(const short *)(p + 8);
            it->y = *(const short *)(p + 10);
            it->cx = *(const short *)(p + 12);
            it->cy = *(const short *)(p + 14);
            it->id = (int)(short)*(const WORD *)(p + 16);
            p += 18;
        }
        p = wstr(p, it->cls, sizeof(it->cls), &ord);
        if (ord)
            class_of_ordinal(ord, it->cls, sizeof(it->cls));
        p = wstr(p, it->text, sizeof(it->text), &it->textIsOrdinal);
        p += 2 + *(const WORD *)p;                 /* creation data */
    }
    return 1;
}

/* Pixels per 4 horizontal and 8 vertical dialog units for the template's
 * font: an empty hidden dialog with that font, in this process. */
static void base_units(const Tmpl *t, int *bx, int *by)
{
    DWORD buf[128];
    BYTE *p = (BYTE *)buf;
    RECT r = {0, 0, 4, 8};
    HWND probe;

    memset(buf, 0, sizeof(buf));
    ((WORD *)p)[0] = 1;
    ((WORD *)p)[1] = 0xFFFF;
    *(DWORD *)(p + 12) = WS_POPUP | DS_SETFONT;
    *(short *)(p + 22) = 10;
    *(short *)(p + 24) = 10;
    p += 26 + 6;                                   /* menu, class, title: none */
    *(WORD *)p = t->pointSize;
    *(WORD *)(p + 2) = t->weight;
    p[4] = t->italic;
    p[5] = t->charset;
    memcpy(p + 6, t->face, sizeof(t->face));
    probe = CreateDialogIndirectParamA(GetModuleHandleA(NULL), (LPCDLGTEMPLATEA)buf, NULL, NULL, 0);
    if (probe) {
        MapDialogRect(probe, &r);
        DestroyWindow(probe);
    }
    *bx = r.right > 0 ? r.right : 4;
    *by = r.bottom > 0 ? r.bottom : 8;
}

/* Pixels back to dialog units, rounded to the nearest. */
static int to_dlu(int px, int base, int units)
{
    int n = px * units * 2;
    return n >= 0 ? (n + base) / (2 * base) : -((-n + base) / (2 * base));
}

/* ---- Checking ---- */

static void print_escaped(const char *s)
{
    for (; *s; s++) {
        if (*s == '\n')
            fputs("\\n", stdout);
        else if (*s != '\r')
            putchar(*s);
    }
}

static int Diffs;

static void diff(int index, int id, const char *what, const char *want, const char *got)
{
    printf("DIFF #%d id=%d %s: template [", index, id, what);
    print_escaped(want);
    fputs("] live [", stdout);
    print_escaped(got);
    puts("]");
    Diffs++;
}

static void diff_num(int index, int id, const char *what, int want, int got)
{
    char a[32], b[32];
    snprintf(a, sizeof(a), "%d", want);
    snprintf(b, sizeof(b), "%d", got);
    diff(index, id, what, a, b);
}

static const char *expected_text(const TmplItem *it, int argc, char **argv, int first)
{
    for (int i = first; i < argc; i++) {
        char *eq = strchr(argv[i], '=');
        if (eq && atoi(argv[i]) == it->id && eq != argv[i])
            return eq + 1;
    }
    return it->text;
}

static int check(const char *exe, int id, const char *sel, int argc, char **argv, int first)
{
    static Tmpl t;
    HWND dlg = PvtFindWindow(sel, NULL);
    HWND c;
    RECT cr;
    int bx, by, i = 0;
    char cls[64];

    if (!read_template(exe, id, &t)) {
        fprintf(stderr, "template %d of %s not readable\n", id, exe);
        return 3;
    }
    if (!dlg) {
        printf("no visible window matches [%s]\n", sel);
        return 2;
    }
    base_units(&t, &bx, &by);
    GetClientRect(dlg, &cr);
    GetClassNameA(dlg, cls, sizeof(cls));
    printf("dialog class=%s size=%dx%d style=%08lx exstyle=%08lx base=%d,%d\n", cls,
           to_dlu(cr.right, bx, 4), to_dlu(cr.bottom, by, 8),
           (unsigned long)GetWindowLongA(dlg, GWL_STYLE),
           (unsigned long)GetWindowLongA(dlg, GWL_EXSTYLE), bx, by);
    if (to_dlu(cr.right, bx, 4) != t.cx)
        diff_num(-1, 0, "dialog width", t.cx, to_dlu(cr.right, bx, 4));
    if (to_dlu(cr.bottom, by, 8) != t.cy)
        diff_num(-1, 0, "dialog height", t.cy, to_dlu(cr.bottom, by, 8));
    if (t.cls[0] && lstrcmpiA(t.cls, cls) != 0)
        diff(-1, 0, "dialog class", t.cls, cls);
    if ((t.exStyle & WS_EX_CONTEXTHELP) && !(GetWindowLongA(dlg, GWL_EXSTYLE) & WS_EX_CONTEXTHELP))
        diff(-1, 0, "dialog help button", "WS_EX_CONTEXTHELP", "none");

    for (c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT), i++) {
        char text[TEXT_LEN] = "";
        RECT r;
        POINT pt[2];
        DWORD style = (DWORD)GetWindowLongA(c, GWL_STYLE);
        int cid = (int)(short)LOWORD(GetWindowLongPtrA(c, GWLP_ID));
        int x, y, w, h;

        GetClassNameA(c, cls, sizeof(cls));
        /* An icon control's text is its resource ordinal, not a text. */
        if (lstrcmpiA(cls, "Static") != 0 || (style & SS_TYPEMASK) != SS_ICON)
            SendMessageA(c, WM_GETTEXT, sizeof(text), (LPARAM)text);
        GetWindowRect(c, &r);
        pt[0].x = r.left;
        pt[0].y = r.top;
        pt[1].x = r.right;
        pt[1].y = r.bottom;
        MapWindowPoints(NULL, dlg, pt, 2);
        x = to_dlu(pt[0].x, bx, 4);
        y = to_dlu(pt[0].y, by, 8);
        w = to_dlu(pt[1].x - pt[0].x, bx, 4);
        h = to_dlu(pt[1].y - pt[0].y, by, 8);
        printf("ctl #%d id=%d class=%s at %d,%d %dx%d%s%s style=%08lx text=[", i, cid, cls, x, y,
               w, h, (style & WS_TABSTOP) ? " tabstop" : "", (style & WS_GROUP) ? " group" : "",
               (unsigned long)style);
        print_escaped(text);
        puts("]");
        if (i >= t.count)
            continue;

        const TmplItem *it = &t.item[i];
        int icon = lstrcmpiA(it->cls, "Static") == 0 && (it->style & SS_TYPEMASK) == SS_ICON;
        if (it->id != cid)
            diff_num(i, it->id, "id", it->id, cid);
        if (lstrcmpiA(it->cls, cls) != 0)
            diff(i, it->id, "class", it->cls, cls);
        if (!it->textIsOrdinal && strcmp(expected_text(it, argc, argv, first), text) != 0)
            diff(i, it->id, "text", expected_text(it, argc, argv, first), text);
        if (it->x != x || it->y != y || (!icon && (it->cx != w || it->cy != h))) {
            char a[64], b[64];
            snprintf(a, sizeof(a), "%d,%d %dx%d", it->x, it->y, it->cx, it->cy);
            snprintf(b, sizeof(b), "%d,%d %dx%d", x, y, w, h);
            diff(i, it->id, "rect", a, b);
        }
        if ((it->style & (WS_TABSTOP | WS_GROUP)) != (style & (WS_TABSTOP | WS_GROUP))) {
            char a[32], b[32];
            snprintf(a, sizeof(a), "%s%s", (it->style & WS_TABSTOP) ? "tabstop " : "",
                     (it->style & WS_GROUP) ? "group" : "");
            snprintf(b, sizeof(b), "%s%s", (style & WS_TABSTOP) ? "tabstop " : "",
                     (style & WS_GROUP) ? "group" : "");
            diff(i, it->id, "flags", a, b);
        }
    }
    if (i != t.count)
        diff_num(i, 0, "number of controls", t.count, i);
    printf("%d differences\n", Diffs);
    return Diffs ? 1 : 0;
}

/* ---- The current folder of another process ---- */

typedef LONG (WINAPI *QueryProcessProc)(HANDLE, int, PVOID, ULONG, PULONG);

typedef struct {
    LONG status;
    PVOID peb;
    ULONG_PTR affinity, priority, pid, parent;
} BasicInfo;

static int print_cwd(HWND hwnd)
{
    QueryProcessProc query = (QueryProcessProc)(void *)GetProcAddress(
        GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess");
    DWORD pid = 0;
    HANDLE proc;
    BasicInfo bi;
    PVOID params = NULL;
    /* RTL_USER_PROCESS_PARAMETERS: CurrentDirectory.DosPath after sixteen
     * bytes of sizes and flags, the console handle and flags and the three
     * standard handles. */
    const SIZE_T dirOffset = 16 + 2 * sizeof(PVOID) + 3 * sizeof(PVOID);
    struct { USHORT len, max; PWSTR buf; } dir;
    WCHAR path[MAX_PATH];
    char out[MAX_PATH * 2];

    GetWindowThreadProcessId(hwnd, &pid);
    proc = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    if (!proc || !query || query(proc, 0, &bi, sizeof(bi), NULL) != 0)
        return 4;
    if (!ReadProcessMemory(proc, (BYTE *)bi.peb + 4 * sizeof(PVOID), &params, sizeof(params), NULL) ||
        !ReadProcessMemory(proc, (BYTE *)params + dirOffset, &dir, sizeof(dir), NULL) ||
        dir.len >= sizeof(path) ||
        !ReadProcessMemory(proc, dir.buf, path, dir.len, NULL))
        return 4;
    path[dir.len / 2] = 0;
    WideCharToMultiByte(CP_ACP, 0, path, -1, out, sizeof(out), NULL, NULL);
    printf("%s\n", out);
    CloseHandle(proc);
    return 0;
}

/* ---- Driving ---- */

static int usage(void)
{
    fputs("usage: pvdlgdump check|text|settext|click|checked|command|title|count|wait|gone|front|close|paint|move|cwd ...\n",
          stderr);
    return 5;
}

static int DlgdumpMain(int argc, char **argv)
{
    const char *cmd = argc > 1 ? argv[1] : "";
    HWND dlg, c;

    if (!strcmp(cmd, "check") && argc >= 5)
        return check(argv[2], atoi(argv[3]), argv[4], argc, argv, 5);
    if (argc < 3)
        return usage();
    if (!strcmp(cmd, "wait"))
        return PvtWaitWindow(argv[2], PvtLimit(argc > 3 ? argv[3] : "soon")) ? 0 : 2;
    if (!strcmp(cmd, "gone"))
        return PvtWaitGone(argv[2], PvtLimit(argc > 3 ? argv[3] : "soon")) ? 0 : 2;
    if (!strcmp(cmd, "count")) {
        int n;
        PvtFindWindow(argv[2], &n);
        printf("%d\n", n);
        return 0;
    }
    dlg = PvtFindWindow(argv[2], NULL);
    if (!dlg)
        return 2;
    if (!strcmp(cmd, "title")) {
        char text[TEXT_LEN] = "";
        GetWindowTextA(dlg, text, sizeof(text));
        printf("%s\n", text);
        return 0;
    }
    if (!strcmp(cmd, "paint")) {
        RedrawWindow(dlg, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW |
                                          RDW_ALLCHILDREN);
        SendMessageA(dlg, WM_NULL, 0, 0);
        return 0;
    }
    if (!strcmp(cmd, "close"))
        return PostMessageA(dlg, WM_CLOSE, 0, 0) ? 0 : 2;
    if (!strcmp(cmd, "front"))
        return GetForegroundWindow() == dlg ? 0 : 1;
    if (!strcmp(cmd, "cwd"))
        return print_cwd(dlg);
    if (argc < 4)
        return usage();
    if (!strcmp(cmd, "move") && argc > 4)
        return SetWindowPos(dlg, NULL, atoi(argv[3]), atoi(argv[4]), 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE) ? 0 : 2;
    if (!strcmp(cmd, "command"))
        return PostMessageA(dlg, WM_COMMAND, (WPARAM)atoi(argv[3]), 0) ? 0 : 2;
    c = GetDlgItem(dlg, atoi(argv[3]));
    if (!c)
        return 2;
    if (!strcmp(cmd, "text")) {
        char text[TEXT_LEN] = "";
        SendMessageA(c, WM_GETTEXT, sizeof(text), (LPARAM)text);
        print_escaped(text);
        putchar('\n');
        return 0;
    }
    if (!strcmp(cmd, "settext") && argc > 4)
        return SendMessageA(c, WM_SETTEXT, 0, (LPARAM)argv[4]) ? 0 : 2;
    if (!strcmp(cmd, "click"))
        return PostMessageA(c, BM_CLICK, 0, 0) ? 0 : 2;
    if (!strcmp(cmd, "checked")) {
        printf("%d\n", (int)SendMessageA(c, BM_GETCHECK, 0, 0));
        return 0;
    }
    return usage();
}

/* Run once, or kept up for the test (pvt_serve.h). */
int main(int argc, char **argv)
{
    return PvtServeMain(argc, argv, DlgdumpMain);
}
