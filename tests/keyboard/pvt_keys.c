/* Drives a dialog of another process from the keyboard, as a user does:
 * every key goes through the system's input queue (keybd_event) to the
 * window in front, never as a message posted to a window.
 *
 *   pvt_keys WINDOW front        brings WINDOW in front (a click on its
 *                                caption when another window is there)
 *   pvt_keys WINDOW keys KEY...  WINDOW in front, then the keys in turn:
 *                                tab, shift+tab, enter, esc, a letter or
 *                                digit, alt+LETTER, text:TEXT (typed),
 *                                off-buttons (Tab until the focus is on
 *                                something else than a push button);
 *                                gone: exit 0 once the window has gone
 *                                (within 15 seconds), else 1
 *   pvt_keys WINDOW focus        prints the id of the control with the
 *                                focus, "dialog" for the dialog itself,
 *                                "none" when nothing has it
 *   pvt_keys WINDOW tab          WINDOW in front, then Tab until the focus
 *                                comes back: prints "tab ID..." and a
 *                                "FAIL ..." line for a control visited
 *                                twice or never, for focus that stays put
 *                                (trapped) or that never comes back
 *   pvt_keys WINDOW mnemonics    every "&" letter of the dialog's texts:
 *                                a "FAIL clash" line for a letter two of
 *                                them share; Alt with the letter of a label
 *                                must reach the control it names (inside
 *                                its group box, or the nearest one beside
 *                                or below a static text), Alt with the
 *                                letter of a check box or radio button
 *                                must reach it (and check a radio button).  Push buttons are
 *                                not pressed (that would run them).  A
 *                                label that names no control prints a
 *                                "note" line.
 *   pvt_keys WINDOW walk         tab, then mnemonics
 *   pvt_keys close WINDOW...     Esc in each of these windows that is up,
 *                                in turn; exit 1 when one stays
 *   pvt_keys WINDOW question N Y|N  prints "waiting", then once WINDOW
 *                                is there and in front presses Esc in it N
 *                                times: each must bring a question (a
 *                                message box it owns), which gets the key
 *                                N, the last one the key given
 * WINDOW is named as pvt_find.h says ("class:#32770=TITLE#ID!OTHER": a
 * dialog of that title that has control ID and not OTHER).  It is waited
 * for up to the limit "soon" (a question's up to "long", as the steps
 * before it may take long).  Exit code 0 when every
 * check passed, 1 when one failed, 2 when the window is not there. */
#include <windows.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "pvt_find.h"

enum { MAX_CONTROLS = 96 };

/* How long a key's effect (the focus moving, a box checked, the window in
 * front) may take before it counts as not done: the limit "soon".  Only a
 * fault waits it out. */
#define WAIT_MS ((DWORD)PvtLimit("soon") * 1000)

static int Failures;

static void Fail(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    printf("FAIL ");
    vprintf(format, args);
    printf("\n");
    va_end(args);
    ++Failures;
}

/* ---- The window and its controls ---- */

static HWND FindTarget(const char *target)
{
    return PvtFindWindow(target, NULL);
}

static HWND Focus(HWND dialog)
{
    GUITHREADINFO info;
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog, NULL), &info))
        return NULL;
    return info.hwndFocus;
}

static void PrintFocus(HWND dialog)
{
    HWND f = Focus(dialog);
    if (!f)
        printf("none\n");
    else if (f == dialog)
        printf("dialog\n");
    else
        printf("%d\n", GetDlgCtrlID(f));
}

static int ButtonKind(HWND c)
{
    char cls[32];
    if (!GetClassNameA(c, cls, sizeof cls) || lstrcmpiA(cls, "Button"))
        return -1;
    return (int)(GetWindowLongA(c, GWL_STYLE) & 0x0F);
}

static int IsLabel(HWND c)
{
    return (SendMessageA(c, WM_GETDLGCODE, 0, 0) & DLGC_STATIC) || ButtonKind(c) == BS_GROUPBOX;
}

static int IsRadio(HWND c)
{
    int k = ButtonKind(c);
    return k == BS_RADIOBUTTON || k == BS_AUTORADIOBUTTON;
}

/* A control the user can put the focus on. */
static int TakesFocus(HWND c)
{
    return IsWindowVisible(c) && IsWindowEnabled(c) && !IsLabel(c);
}

static int Children(HWND dialog, HWND *out)
{
    int n = 0;
    for (HWND c = GetWindow(dialog, GW_CHILD); c && n < MAX_CONTROLS; c = GetWindow(c, GW_HWNDNEXT))
        out[n++] = c;
    return n;
}

/* ---- Keys ---- */

static void Key(BYTE vk, int up)
{
    keybd_event(vk, (BYTE)MapVirtualKeyA(vk, 0), up ? KEYEVENTF_KEYUP : 0, 0);
}

static void Stroke(BYTE vk, int shift, int alt)
{
    if (shift)
        Key(VK_SHIFT, 0);
    if (alt)
        Key(VK_MENU, 0);
    Key(vk, 0);
    Key(vk, 1);
    if (alt)
        Key(VK_MENU, 1);
    if (shift)
        Key(VK_SHIFT, 1);
    Sleep(20);
}

static void TypeChar(char ch, int alt)
{
    SHORT scan = VkKeyScanA(ch);
    if (scan == -1)
        return;
    Stroke(LOBYTE(scan), (HIBYTE(scan) & 1) != 0, alt);
}

static int PressNamed(const char *key)
{
    if (!strcmp(key, "tab"))
        Stroke(VK_TAB, 0, 0);
    else if (!strcmp(key, "shift+tab"))
        Stroke(VK_TAB, 1, 0);
    else if (!strcmp(key, "enter"))
        Stroke(VK_RETURN, 0, 0);
    else if (!strcmp(key, "esc"))
        Stroke(VK_ESCAPE, 0, 0);
    else if (!strncmp(key, "alt+", 4) && key[4] && !key[5])
        TypeChar((char)(ULONG_PTR)CharLowerA((LPSTR)(ULONG_PTR)(BYTE)key[4]), 1);
    else if (!strncmp(key, "text:", 5))
        for (const char *p = key + 5; *p; ++p)
            TypeChar(*p, 0);
    else if (key[0] && !key[1])
        TypeChar(key[0], 0);
    else
        return 0;
    return 1;
}

static int InFront(HWND w)
{
    return GetForegroundWindow() == w;
}

/* In front as a user puts it there: a click on its caption. */
static int Front(HWND w)
{
    if (InFront(w))
        return 1;
    RECT r;
    GetWindowRect(w, &r);
    SetCursorPos((r.left + r.right) / 2, r.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 3);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    DWORD end = GetTickCount() + WAIT_MS;
    while (!InFront(w)) {
        if ((LONG)(GetTickCount() - end) >= 0) {
            printf("FAIL the window cannot be brought in front\n");
            return 0;
        }
        Sleep(20);
    }
    return 1;
}

/* Waits for the focus to leave `from` (or, with `to`, to reach it). */
static HWND AwaitFocus(HWND dialog, HWND from, HWND to, DWORD ms)
{
    DWORD end = GetTickCount() + ms;
    HWND f;
    for (;;) {
        f = Focus(dialog);
        if (to ? f == to : f != from)
            return f;
        if ((LONG)(GetTickCount() - end) >= 0)
            return f;
        Sleep(20);
    }
}

/* Tab until the focus is on a control other than a push button, so that
 * Enter goes to the default button, not to the button in focus. */
static void OffButtons(HWND dialog)
{
    for (int i = 0; i < MAX_CONTROLS; ++i) {
        HWND f = Focus(dialog);
        int kind = f && f != dialog ? ButtonKind(f) : BS_CHECKBOX;
        if (kind != BS_PUSHBUTTON && kind != BS_DEFPUSHBUTTON)
            return;
        Stroke(VK_TAB, 0, 0);
        if (AwaitFocus(dialog, f, NULL, WAIT_MS) == f)
            return;   /* nothing but this button takes the focus */
    }
}

/* ---- Tab ---- */

static int IndexOf(HWND *list, int n, HWND c)
{
    for (int i = 0; i < n; ++i)
        if (list[i] == c)
            return i;
    return -1;
}

static void TabWalk(HWND dialog)
{
    HWND all[MAX_CONTROLS], stops[MAX_CONTROLS], seen[MAX_CONTROLS + 2];
    int n = Children(dialog, all), nstops = 0, nseen = 0, back = 0;
    for (int i = 0; i < n; ++i)
        if (TakesFocus(all[i]) && (GetWindowLongA(all[i], GWL_STYLE) & WS_TABSTOP))
            stops[nstops++] = all[i];

    printf("tab");
    HWND f = Focus(dialog);
    if (nstops == 0) {
        /* Nothing to visit: Tab must leave the keys with the dialog. */
        Stroke(VK_TAB, 0, 0);
        Sleep(500);
        f = Focus(dialog);
        printf(" %s\n", f == dialog ? "dialog" : "elsewhere");
        if (f != dialog)
            Fail("the dialog has no control and the focus is not on it");
        return;
    }
    while (nseen < nstops + 2) {
        HWND was = f;
        Stroke(VK_TAB, 0, 0);
        /* With one stop the focus stays; with more it must move. */
        f = AwaitFocus(dialog, was, NULL, nstops == 1 ? 500 : WAIT_MS);
        if (f == was && nstops > 1) {
            printf(" (stays)\n");
            Fail("Tab leaves the focus on control %d", GetDlgCtrlID(f));
            return;
        }
        printf(" %d", f == dialog ? 0 : GetDlgCtrlID(f));
        if (nseen > 0 && f == seen[0]) {
            back = 1;
            break;
        }
        seen[nseen++] = f;
    }
    printf("\n");
    if (!back)
        Fail("Tab never comes back to the first control it reached");
    for (int i = 0; i < nseen; ++i) {
        if (IndexOf(stops, nstops, seen[i]) < 0)
            Fail("Tab reaches %d, which is no tab stop of the dialog", GetDlgCtrlID(seen[i]));
        if (IndexOf(seen, i, seen[i]) >= 0)
            Fail("Tab visits control %d twice", GetDlgCtrlID(seen[i]));
    }
    for (int i = 0; i < nstops; ++i)
        if (IndexOf(seen, nseen, stops[i]) < 0)
            Fail("Tab never visits control %d", GetDlgCtrlID(stops[i]));
    /* A control that takes focus but is no tab stop: a radio button whose
     * group Tab enters (the arrow keys reach it), or unreachable. */
    for (int i = 0; i < n; ++i) {
        if (!TakesFocus(all[i]) || IndexOf(stops, nstops, all[i]) >= 0)
            continue;
        int reached = 0;
        if (IsRadio(all[i])) {
            HWND g = all[i];
            for (int k = 0; k < n && !reached; ++k) {
                g = GetNextDlgGroupItem(dialog, g, FALSE);
                reached = IndexOf(seen, nseen, g) >= 0;
            }
        }
        if (!reached)
            Fail("control %d takes focus but neither Tab nor an arrow key reaches it",
                 GetDlgCtrlID(all[i]));
    }
}

/* ---- Mnemonics ---- */

/* The letter after a single "&", upper case, or 0. */
static char Mnemonic(HWND c)
{
    char text[256];
    char cls[32];
    if (!GetWindowTextA(c, text, sizeof text))
        return 0;
    if (GetClassNameA(c, cls, sizeof cls) && !lstrcmpiA(cls, "Static") &&
        (GetWindowLongA(c, GWL_STYLE) & SS_NOPREFIX))
        return 0;
    for (const char *p = text; (p = strchr(p, '&')) != NULL; p += 2) {
        if (p[1] != '&')
            return p[1] ? (char)(ULONG_PTR)CharUpperA((LPSTR)(ULONG_PTR)(BYTE)p[1]) : 0;
    }
    return 0;
}

static RECT Rect(HWND c)
{
    RECT r;
    GetWindowRect(c, &r);
    return r;
}

/* The control a label names: for a group box a control inside it (any
 * will do: NULL and `box` set), for a static text the nearest control
 * beside it or below it. */
static HWND Named(HWND label, HWND *all, int n, int *box)
{
    RECT l = Rect(label);
    *box = ButtonKind(label) == BS_GROUPBOX;
    HWND best = NULL;
    long bestDistance = 0;
    for (int i = 0; i < n; ++i) {
        if (!TakesFocus(all[i]))
            continue;
        RECT r = Rect(all[i]);
        long cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
        if (*box) {
            if (cx > l.left && cx < l.right && cy > l.top && cy < l.bottom)
                return all[i];
            continue;
        }
        if (r.top < l.top - 6 || r.right <= l.left)
            continue;
        long dx = r.left > l.right ? r.left - l.right : 0;
        long dy = labs(cy - (l.top + l.bottom) / 2);
        if (!best || dx + dy < bestDistance) {
            best = all[i];
            bestDistance = dx + dy;
        }
    }
    return best;
}

static int InsideBox(HWND c, HWND box)
{
    if (!c || c == box)
        return 0;
    RECT r = Rect(c), l = Rect(box);
    long cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    return cx > l.left && cx < l.right && cy > l.top && cy < l.bottom;
}

static void CheckMnemonic(HWND dialog, HWND c, char letter, HWND *all, int n)
{
    int id = GetDlgCtrlID(c);
    char alt[8] = "alt+";
    alt[4] = letter;
    alt[5] = 0;
    if (!IsWindowEnabled(c) || !IsWindowVisible(c)) {
        printf("note %c %d disabled or hidden, not pressed\n", letter, id);
        return;
    }
    if (IsLabel(c)) {
        int box;
        HWND target = Named(c, all, n, &box);
        if (!target) {
            printf("note %c %d names no control\n", letter, id);
            return;
        }
        /* Start from a control the label does not name. */
        HWND f = Focus(dialog);
        PressNamed(alt);
        DWORD end = GetTickCount() + WAIT_MS;
        for (;;) {
            HWND now = Focus(dialog);
            if (box ? InsideBox(now, c) && now != f : now == target)
                break;
            if ((LONG)(GetTickCount() - end) >= 0) {
                if (box && InsideBox(f, c))
                    break;   /* it was there already */
                Fail("Alt+%c does not reach the control label %d names", letter, id);
                return;
            }
            Sleep(20);
        }
        printf("ok %c label %d -> %d\n", letter, id, GetDlgCtrlID(Focus(dialog)));
        return;
    }
    int kind = ButtonKind(c);
    if (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE ||
        IsRadio(c)) {
        /* A radio button gets checked; a check box may refuse a change
         * (the setup dialog's button-count boxes on a three-button mouse). */
        PressNamed(alt);
        DWORD end = GetTickCount() + WAIT_MS;
        for (;;) {
            LRESULT now = SendMessageA(c, BM_GETCHECK, 0, 0);
            if (Focus(dialog) == c && (!IsRadio(c) || now == BST_CHECKED))
                break;
            if ((LONG)(GetTickCount() - end) >= 0) {
                Fail("Alt+%c does not reach button %d", letter, id);
                return;
            }
            Sleep(20);
        }
        printf("ok %c button %d\n", letter, id);
        return;
    }
    printf("ok %c push button %d, not pressed\n", letter, id);
}

static void Mnemonics(HWND dialog)
{
    HWND all[MAX_CONTROLS];
    char letters[MAX_CONTROLS];
    int n = Children(dialog, all);
    for (int i = 0; i < n; ++i) {
        letters[i] = IsWindowVisible(all[i]) ? Mnemonic(all[i]) : 0;
        for (int k = 0; k < i; ++k)
            if (letters[i] && letters[k] == letters[i])
                Fail("clash: controls %d and %d share their letter", GetDlgCtrlID(all[k]),
                     GetDlgCtrlID(all[i]));
    }
    for (int i = 0; i < n; ++i)
        if (letters[i])
            CheckMnemonic(dialog, all[i], letters[i], all, n);
}

/* ---- The exit question ---- */

/* A visible dialog owned by w: the message box it shows. */
static HWND OwnedBox(HWND w)
{
    HWND b = NULL;
    while ((b = FindWindowExA(NULL, b, MAKEINTATOM(0x8002), NULL)) != NULL)
        if (IsWindowVisible(b) && GetWindow(b, GW_OWNER) == w)
            return b;
    return NULL;
}

static HWND AwaitBox(HWND w, int present)
{
    DWORD end = GetTickCount() + 5000;
    HWND b;
    while ((b = OwnedBox(w)) == NULL ? present : !present) {
        if ((LONG)(GetTickCount() - end) >= 0 || !IsWindow(w))
            return b;
        Sleep(20);
    }
    return b;
}

/* Esc in w, which must ask a question; answered No (N) each time but the
 * last, which gets `answer`. */
static void Question(HWND w, int times, char answer)
{
    /* The first Esc as soon as the dialog comes in front by itself. */
    DWORD end = GetTickCount() + 120000;
    while (!InFront(w) && IsWindow(w) && (LONG)(GetTickCount() - end) < 0)
        Sleep(10);
    for (int t = 1; t <= times; ++t) {
        if (!IsWindow(w) || !Front(w)) {
            Fail("the dialog is gone or not in front for Esc %d", t);
            return;
        }
        Stroke(VK_ESCAPE, 0, 0);
        HWND box = AwaitBox(w, 1);
        if (!box) {
            Fail("Esc %d asks nothing", t);
            return;
        }
        printf("question %d asked\n", t);
        fflush(stdout);
        TypeChar(t == times ? answer : 'n', 0);
        if (AwaitBox(w, 0)) {
            Fail("the question stays after answer %d", t);
            return;
        }
    }
}

static int Gone(HWND w, DWORD ms)
{
    DWORD end = GetTickCount() + ms;
    while (IsWindow(w) && IsWindowVisible(w)) {
        if ((LONG)(GetTickCount() - end) >= 0)
            return 0;
        Sleep(20);
    }
    return 1;
}

/* Esc in each window of the list that is up, in turn, each waited out. */
static int CloseAll(int count, char **specs)
{
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        HWND w = FindTarget(specs[i]);
        if (!w)
            continue;
        if (Front(w))
            Stroke(VK_ESCAPE, 0, 0);
        if (!Gone(w, (DWORD)PvtLimit("soon") * 1000)) {
            printf("FAIL %s stays after Esc\n", specs[i]);
            failed = 1;
        }
    }
    return failed;
}

int main(int argc, char **argv)
{
    if (argc > 1 && !strcmp(argv[1], "close"))
        return CloseAll(argc - 2, argv + 2);
    if (argc < 3)
        return 2;
    /* A question may wait for its dialog to come, as the steps before it
     * end: it says so first, so that the step can be started after it. */
    int question = !strcmp(argv[2], "question");
    if (question) {
        printf("waiting\n");
        fflush(stdout);
    }
    HWND w = PvtWaitWindow(argv[1], PvtLimit(question ? "long" : "soon"));
    const char *cmd = argv[2];
    if (!w)
        return 2;
    if (!strcmp(cmd, "focus")) {
        PrintFocus(w);
        return 0;
    }
    /* A question waits for its dialog to come in front by itself. */
    if (!question && !Front(w))
        return 1;
    if (!strcmp(cmd, "front"))
        return 0;
    if (!strcmp(cmd, "keys")) {
        for (int i = 3; i < argc; ++i) {
            if (!strcmp(argv[i], "off-buttons"))
                OffButtons(w);
            else if (!strcmp(argv[i], "gone"))
                return Gone(w, 15000) ? 0 : 1;
            else if (!PressNamed(argv[i]))
                return 2;
        }
    } else if (!strcmp(cmd, "tab")) {
        TabWalk(w);
    } else if (!strcmp(cmd, "walk")) {
        TabWalk(w);
        Mnemonics(w);
    } else if (!strcmp(cmd, "question") && argc > 4) {
        Question(w, atoi(argv[3]), argv[4][0]);
    } else if (!strcmp(cmd, "mnemonics")) {
        Mnemonics(w);
    } else {
        return 2;
    }
    fflush(stdout);
    return Failures ? 1 : 0;
}
