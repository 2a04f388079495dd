/* What the Wine tests of the setup dialogs read besides tests/wine/pvdlgdump
 * (which compares a running dialog with its template):
 *
 *   pvt_dlgprobe template EXE ID     the template's controls, one line each,
 *                                    to compare with the designed table
 *   pvt_dlgprobe states TITLE        "id=state" of every check box and radio
 *                                    button of the visible window TITLE, in
 *                                    tab order: the states it opened with
 *   pvt_dlgprobe point TITLE ID      "X Y": screen centre of a control, for a
 *                                    real click
 *   pvt_dlgprobe fit EXE ID TITLE    every text of that window (named
 *                                    as pvt_find.h says, a dialog first
 *                                    for a bare title; waited for up to
 *                                    the limit "soon") that
 *                                    needs more room than its control has:
 *                                    a static text more lines (measured
 *                                    with the template's font) or cut at
 *                                    its edge on the screen, a button's
 *                                    label wider than the room beside its
 *                                    box or inside its frame ("id need
 *                                    WxH has ...: text"); exit 1 when there
 *                                    is one
 *
 * Template lines: ID  CLASS  KIND FLAGS  X,Y,W,H (dialog units)  TEXT
 * KIND is the control's type (defpush, push, check, auto3, radio, group,
 * edit, icon, text); FLAGS lists tab (WS_TABSTOP), grp (WS_GROUP), multi
 * (BS_MULTILINE), hscroll (ES_AUTOHSCROLL), border.  The first line is
 * "dialog CLASS TITLE W,H FLAGS" with caption, sysmenu, popup and help
 * (WS_EX_CONTEXTHELP).  Exit code 2 when the window or template is missing. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "pvt_find.h"

typedef struct {
    int id, x, y, cx, cy;
    DWORD style, exStyle;
    char cls[64];
    char text[512];
} Item;

typedef struct {
    DWORD style, exStyle;
    int cx, cy, count;
    int pointSize, weight, italic;
    char cls[64], title[256], font[64];
    Item items[80];
} Tmpl;

static const WORD *ReadSz(const WORD *p, char *out, int size)
{
    int n = WideCharToMultiByte(CP_ACP, 0, (LPCWSTR)p, -1, out, size, NULL, NULL);
    if (n <= 0)
        out[0] = 0;
    while (*p)
        p++;
    return p + 1;
}

/* A class, title or text field: empty, an ordinal, or a string. */
static const WORD *ReadField(const WORD *p, char *out, int size, int *ordinal)
{
    *ordinal = -1;
    out[0] = 0;
    if (*p == 0)
        return p + 1;
    if (*p == 0xFFFF) {
        *ordinal = p[1];
        return p + 2;
    }
    return ReadSz(p, out, size);
}

/* A template's header after its fixed part: menu, class, title and font;
 * ex for a DIALOGEX, whose font also carries weight and italics. */
static const WORD *ReadHead(const WORD *p, Tmpl *t, int ex)
{
    int ord;
    p = ReadField(p, t->title, sizeof t->title, &ord); /* menu */
    p = ReadField(p, t->cls, sizeof t->cls, &ord);
    if (ord >= 0)
        sprintf(t->cls, "#%d", ord);
    else if (!t->cls[0])
        strcpy(t->cls, "#32770");
    p = ReadSz(p, t->title, sizeof t->title);
    if (t->style & DS_SETFONT) {
        t->pointSize = p[0];
        t->weight = ex ? p[1] : FW_NORMAL;
        t->italic = ex ? LOBYTE(p[2]) : 0;
        p = ReadSz(p + (ex ? 3 : 1), t->font, sizeof t->font);
    }
    if (t->count > 80)
        t->count = 80;
    return p;
}

/* An item's class, text and creation data. */
static const WORD *ReadItemTail(const WORD *p, Item *it)
{
    int ord;
    p = ReadField(p, it->cls, sizeof it->cls, &ord);
    if (ord == 0x80) strcpy(it->cls, "Button");
    else if (ord == 0x81) strcpy(it->cls, "Edit");
    else if (ord == 0x82) strcpy(it->cls, "Static");
    else if (ord >= 0) sprintf(it->cls, "#%d", ord);
    p = ReadField(p, it->text, sizeof it->text, &ord);
    return (const WORD *)((const BYTE *)(p + 1) + *p); /* creation data */
}

/* A DIALOGEX template, or a plain DIALOG (the installer's). */
static int LoadTemplate(const char *exe, int id, Tmpl *t)
{
    HMODULE mod = LoadLibraryExA(exe, NULL, LOAD_LIBRARY_AS_DATAFILE);
    HRSRC res = mod ? FindResourceA(mod, MAKEINTRESOURCEA(id), (LPCSTR)RT_DIALOG) : NULL;
    const WORD *p;
    int i, ex;
    if (!res)
        return 0;
    p = (const WORD *)LockResource(LoadResource(mod, res));
    if (!p)
        return 0;
    ex = p[0] == 1 && p[1] == 0xFFFF;
    memset(t, 0, sizeof *t);
    t->exStyle = *(const DWORD *)(p + (ex ? 4 : 2));
    t->style = *(const DWORD *)(p + (ex ? 6 : 0));
    p += ex ? 8 : 4;
    t->count = p[0];
    t->cx = (short)p[3];
    t->cy = (short)p[4];
    p = ReadHead(p + 5, t, ex);
    for (i = 0; i < t->count; i++) {
        Item *it = &t->items[i];
        p = (const WORD *)(((ULONG_PTR)p + 3) & ~(ULONG_PTR)3);
        if (ex) {
            it->exStyle = *(const DWORD *)(p + 2);
            it->style = *(const DWORD *)(p + 4);
            p += 6;
        } else {
            it->style = *(const DWORD *)p;
            it->exStyle = *(const DWORD *)(p + 2);
            p += 4;
        }
        it->x = (short)p[0];
        it->y = (short)p[1];
        it->cx = (short)p[2];
        it->cy = (short)p[3];
        it->id = ex ? (int)*(const DWORD *)(p + 4) : (short)p[4];
        p = ReadItemTail(p + (ex ? 6 : 5), it);
    }
    return 1;
}

static int Lower(const char *a, const char *b)
{
    return lstrcmpiA(a, b) == 0;
}

static const char *Kind(const char *cls, DWORD style)
{
    if (Lower(cls, "Button")) {
        switch (style & 0x0F) {
        case BS_DEFPUSHBUTTON: return "defpush";
        case BS_PUSHBUTTON: return "push";
        case BS_CHECKBOX: return "checkbox";
        case BS_AUTOCHECKBOX: return "check";
        case BS_RADIOBUTTON: return "radio-manual";
        case BS_AUTORADIOBUTTON: return "radio";
        case BS_3STATE: return "3state";
        case BS_AUTO3STATE: return "auto3";
        case BS_GROUPBOX: return "group";
        default: return "button?";
        }
    }
    if (Lower(cls, "Edit"))
        return "edit";
    if (Lower(cls, "Static")) {
        switch (style & SS_TYPEMASK) {
        case SS_ICON: return "icon";
        case SS_LEFT: return "text";
        case SS_CENTER: return "ctext";
        case SS_RIGHT: return "rtext";
        default: return "static";
        }
    }
    return "other";
}

static int IsCheckable(const char *kind)
{
    return !strcmp(kind, "check") || !strcmp(kind, "radio") || !strcmp(kind, "auto3") ||
           !strcmp(kind, "checkbox") || !strcmp(kind, "3state") || !strcmp(kind, "radio-manual");
}

/* Newlines and tabs of a text printed as \n and \t. */
static void PrintText(const char *s)
{
    for (; *s; s++) {
        if (*s == '\n') fputs("\\n", stdout);
        else if (*s == '\r') fputs("\\r", stdout);
        else if (*s == '\t') fputs("\\t", stdout);
        else putchar(*s);
    }
}

static void PrintItem(int id, const char *cls, DWORD style, DWORD exStyle, const char *pos,
                      const char *text, const char *check)
{
    const char *kind = Kind(cls, style);
    /* Class names are case-blind: the resource compiler may store "BUTTON". */
    if (Lower(cls, "Button")) cls = "Button";
    else if (Lower(cls, "Edit")) cls = "Edit";
    else if (Lower(cls, "Static")) cls = "Static";
    printf("%d\t%s\t%s", id, cls, kind);
    if (style & WS_TABSTOP) fputs(" tab", stdout);
    if (style & WS_GROUP) fputs(" grp", stdout);
    if (Lower(cls, "Button") && (style & BS_MULTILINE)) fputs(" multi", stdout);
    if (Lower(cls, "Edit") && (style & ES_AUTOHSCROLL)) fputs(" hscroll", stdout);
    if (Lower(cls, "Edit") && ((style & WS_BORDER) || (exStyle & WS_EX_CLIENTEDGE)))
        fputs(" border", stdout);
    printf("\t%s\t", pos);
    if (strcmp(kind, "icon"))
        PrintText(text);
    if (check)
        printf("\t%s", check);
    putchar('\n');
}

static void PrintDialog(const char *cls, const char *title, int cx, int cy, DWORD style,
                        DWORD exStyle)
{
    printf("dialog\t%s\t%s\t%d,%d\t", cls, title, cx, cy);
    if ((style & WS_CAPTION) == WS_CAPTION) fputs(" caption", stdout);
    if (style & WS_SYSMENU) fputs(" sysmenu", stdout);
    if (style & WS_POPUP) fputs(" popup", stdout);
    if (exStyle & WS_EX_CONTEXTHELP) fputs(" help", stdout);
    putchar('\n');
}

static int DumpTemplate(const Tmpl *t)
{
    int i;
    char pos[64];
    PrintDialog(t->cls, t->title, t->cx, t->cy, t->style, t->exStyle);
    for (i = 0; i < t->count; i++) {
        const Item *it = &t->items[i];
        sprintf(pos, "%d,%d,%d,%d", it->x, it->y, it->cx, it->cy);
        PrintItem((short)it->id, it->cls, it->style, it->exStyle, pos, it->text, NULL);
    }
    return 0;
}

/* The named window (as pvt_find.h names it), a dialog first where only a
 * title is given: the About box shares its title with the main window. */
static HWND FindDialog(const char *name)
{
    char dialog[300];
    HWND h;
    if (strncmp(name, "0x", 2) != 0 && strncmp(name, "class:", 6) != 0) {
        snprintf(dialog, sizeof dialog, "class:#32770=%s", name);
        if ((h = PvtFindWindow(dialog, NULL)) != NULL)
            return h;
    }
    return PvtFindWindow(name, NULL);
}

typedef struct {
    HWND dlg;
    int bx, by;
} Live;

typedef struct {
    const char *name;
    HWND found;
} Awaited;

static int Found(void *ctx)
{
    Awaited *a = (Awaited *)ctx;
    return (a->found = FindDialog(a->name)) != NULL;
}

static int LiveOpen(const char *exe, int id, const char *title, Tmpl *t, Live *l)
{
    Awaited f = { title, NULL };
    if (!LoadTemplate(exe, id, t)) {
        fprintf(stderr, "no template %d in %s\n", id, exe);
        return 0;
    }
    /* A window that lives briefly (the installer's loading dialog) is
     * waited for. */
    fprintf(stderr, "waiting for \"%s\"\n", title);
    fflush(stderr);
    if (!PvtWait(Found, &f, PvtLimit("soon"))) {
        fprintf(stderr, "no window \"%s\"\n", title);
        return 0;
    }
    l->dlg = f.found;
    return 1;
}

static int States(HWND dlg)
{
    HWND c;
    const char *sep = "";
    for (c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char cls[64];
        GetClassNameA(c, cls, sizeof cls);
        if (!IsCheckable(Kind(cls, (DWORD)GetWindowLongA(c, GWL_STYLE))))
            continue;
        printf("%s%d=%d", sep, (short)GetDlgCtrlID(c), (int)SendMessageA(c, BM_GETCHECK, 0, 0));
        sep = " ";
    }
    putchar('\n');
    return 0;
}

/* Whether a screen point lies on an icon of the window (drawn over a
 * text's unused right end): its ink is not the text's. */
static int UnderIcon(HWND c, int x, int y)
{
    HWND s;
    RECT r;
    POINT pt;
    char cls[16];
    pt.x = x;
    pt.y = y;
    for (s = GetWindow(GetParent(c), GW_CHILD); s; s = GetWindow(s, GW_HWNDNEXT))
        if (s != c && IsWindowVisible(s) && GetClassNameA(s, cls, sizeof cls) && Lower(cls, "Static") &&
            ((DWORD)GetWindowLongA(s, GWL_STYLE) & SS_TYPEMASK) == SS_ICON && GetWindowRect(s, &r) &&
            PtInRect(&r, pt))
            return 1;
    return 0;
}

/* Whether a control, as it stands on the screen, has ink in its last pixel
 * column or row: a text cut at its edge.  Text that fits leaves a margin,
 * since lines break between words and stop short of the bottom. */
static int InkAtEdge(HWND c)
{
    RECT wr;
    int w, h, x, y, hit = 0;
    BITMAPINFO bi;
    DWORD *bits, bg;
    HDC scr = GetDC(NULL), mem = CreateCompatibleDC(scr);
    HBITMAP bmp;
    HGDIOBJ old;

    GetWindowRect(c, &wr);
    w = wr.right - wr.left;
    h = wr.bottom - wr.top;
    ZeroMemory(&bi, sizeof bi);
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bmp = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, (void **)&bits, NULL, 0);
    old = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, w, h, scr, wr.left, wr.top, SRCCOPY);
    GdiFlush();
    bg = bits[0] & 0xFFFFFF;
    for (y = 0; y < h; y++)
        if ((bits[y * w + w - 1] & 0xFFFFFF) != bg && !UnderIcon(c, wr.right - 1, wr.top + y))
            hit = 1;
    for (x = 0; x < w; x++)
        if ((bits[(h - 1) * w + x] & 0xFFFFFF) != bg && !UnderIcon(c, wr.left + x, wr.bottom - 1))
            hit = 1;
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(NULL, scr);
    return hit;
}

/* The room a button's text has inside its client width: a push button
 * loses its border and focus frame, a check box or radio button its box
 * and the gap after it, a group box its frame on both sides of the title;
 * -1 for an owner-drawn or unknown button. */
static int ButtonRoom(DWORD style, int width)
{
    switch (style & 0x0F) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
        return width - 6;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
    case BS_3STATE:
    case BS_AUTO3STATE:
        return width - 17;
    case BS_GROUPBOX:
        return width - 16;
    default:
        return -1;
    }
}

/* A button's text that needs more room than it has: wider than its room on
 * one line, or, for a multi-line button, more lines than its height holds. */
static int ButtonFits(HDC dc, HWND c, DWORD style, const char *text, RECT *have, RECT *need)
{
    int room;
    GetClientRect(c, have);
    room = ButtonRoom(style, have->right);
    if (room < 0)
        return 1;
    SetRect(need, 0, 0, room, 0);
    if (style & BS_MULTILINE) {
        DrawTextA(dc, text, -1, need, DT_WORDBREAK | DT_CALCRECT);
        return need->right <= room && need->bottom <= have->bottom;
    }
    DrawTextA(dc, text, -1, need, DT_SINGLELINE | DT_CALCRECT);
    return need->right <= room && need->bottom <= have->bottom;
}

/* Texts that need more room than their control gives them.  A static text:
 * more lines than its height holds (measured with the template's font the
 * way the static control breaks them), or a line cut at its right edge as
 * it stands on the screen.  A button, check box, radio button or group
 * box: its label wider than the room beside its box or inside its frame. */
static int FitLive(const Tmpl *t, const Live *l)
{
    HDC dc = GetDC(NULL);
    HFONT font = CreateFontA(-MulDiv(t->pointSize, GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0,
                             t->weight, t->italic, 0, 0, DEFAULT_CHARSET, 0, 0, PROOF_QUALITY,
                             FF_DONTCARE, t->font);
    HGDIOBJ old = SelectObject(dc, font);
    HWND c;
    int bad = 0, checked = 0;

    SetForegroundWindow(l->dlg);
    UpdateWindow(l->dlg);
    for (c = GetWindow(l->dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char cls[64], text[2048];
        DWORD style = (DWORD)GetWindowLongA(c, GWL_STYLE);
        RECT have, need;
        UINT flags = DT_WORDBREAK | DT_EXPANDTABS | DT_CALCRECT;
        int cut;
        GetClassNameA(c, cls, sizeof cls);
        if (Lower(cls, "Button") && SendMessageA(c, WM_GETTEXT, sizeof text, (LPARAM)text) > 0) {
            checked++;
            if (!ButtonFits(dc, c, style, text, &have, &need)) {
                printf("%d need %ldx%ld has room %dx%ld: ", GetDlgCtrlID(c), need.right, need.bottom,
                       ButtonRoom(style, have.right), have.bottom);
                PrintText(text);
                putchar('\n');
                bad++;
            }
            continue;
        }
        if (!Lower(cls, "Static") || (style & SS_TYPEMASK) > SS_RIGHT)
            continue;
        if (SendMessageA(c, WM_GETTEXT, sizeof text, (LPARAM)text) <= 0)
            continue;
        if (style & SS_NOPREFIX)
            flags |= DT_NOPREFIX;
        GetClientRect(c, &have);
        need = have;
        need.bottom = 0;
        DrawTextA(dc, text, -1, &need, flags);
        cut = InkAtEdge(c);
        checked++;
        if (cut || need.right > have.right || need.bottom > have.bottom) {
            printf("%d need %ldx%ld has %ldx%ld%s: ", GetDlgCtrlID(c), need.right, need.bottom,
                   have.right, have.bottom, cut ? ", cut at the edge" : "");
            PrintText(text);
            putchar('\n');
            bad++;
        }
    }
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(NULL, dc);
    fprintf(stderr, "%d texts measured, %d do not fit\n", checked, bad);
    return bad ? 1 : 0;
}

int main(int argc, char **argv)
{
    static Tmpl t;
    Live l;
    const char *cmd = argc > 1 ? argv[1] : "";

    if (!strcmp(cmd, "template") && argc > 3) {
        if (!LoadTemplate(argv[2], atoi(argv[3]), &t))
            return 2;
        return DumpTemplate(&t);
    }
    if (!strcmp(cmd, "fit") && argc > 4) {
        if (!LiveOpen(argv[2], atoi(argv[3]), argv[4], &t, &l))
            return 2;
        return FitLive(&t, &l);
    }
    if (!strcmp(cmd, "states") && argc > 2) {
        HWND dlg = FindDialog(argv[2]);
        return dlg ? States(dlg) : 2;
    }
    if (!strcmp(cmd, "point") && argc > 3) {
        HWND dlg = FindDialog(argv[2]);
        HWND c = dlg ? GetDlgItem(dlg, atoi(argv[3])) : NULL;
        RECT r;
        if (!c)
            return 2;
        GetWindowRect(c, &r);
        printf("%ld %ld\n", (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        return 0;
    }
    fprintf(stderr, "usage: see the head of pvt_dlgprobe.c\n");
    return 2;
}
