/* Waiting and finding windows for the test programs (see pvt_find.h). */
#include "pvt_find.h"

#include <stdlib.h>
#include <string.h>

/* Finds visible windows by handle, class, title and control ids, and waits for them to appear or
   go. PvtWindowIs matches one window against a name. PvtFindWindow applies it to every top-level
   window, keeping the first match and a count. PvtWait polls a check until a deadline in seconds,
   which PvtLimit takes from a named limit or a number. PvtWaitWindow and PvtWaitGone build on it. */
static const struct {
    const char *name, *env;
    int seconds;
} Limits[] = {
    { "soon", "PV_SOON", 20 },
    { "start", "PV_START_WAIT", 60 },
    { "long", "PV_LONG", 300 },
    { "retry", "PV_RETRY", 5 },
    { "quiet", "PV_QUIET", 3 },
};

/* Digits only: gives -1 for null, empty or any other character, or when a digit follows a value
   already above 100000. */
static int Number(const char *s)
{
    int n = 0;
    if (!s || !*s)
        return -1;
    for (; *s; s++) {
        if (*s < '0' || *s > '9' || n > 100000)
            return -1;
        n = n * 10 + (*s - '0');
    }
    return n;
}

int PvtLimit(const char *arg)
{
    size_t i;
    for (i = 0; i < sizeof Limits / sizeof Limits[0]; i++) {
        /* A named limit uses its environment variable when that holds a number: "start" gives 60,
           or 90 when PV_START_WAIT is "90". */
        if (arg && strcmp(arg, Limits[i].name) == 0) {
            int n = Number(getenv(Limits[i].env));
            return n >= 0 ? n : Limits[i].seconds;
        }
    }
    /* Unknown names give -1, which PvtWait treats as zero seconds, so the check runs once. */
    return Number(arg);
}

int PvtWait(PvtCheck check, void *ctx, int seconds)
{
    /* The pause grows 20, 40, ... up to 100 ms between looks. */
    DWORD end = GetTickCount() + (DWORD)(seconds < 0 ? 0 : seconds) * 1000, pause = 20;
    for (;;) {
        if (check(ctx))
            return 1;
        /* The signed difference keeps the deadline right when GetTickCount wraps around. */
        if ((LONG)(GetTickCount() - end) >= 0)
            return 0;
        Sleep(pause);
        /* A long wait looks less often: each look asks the server, which
         * the programs looked at need too. */
        if (pause < 100)
            pause += 20;
    }
}

/* The control part of a name: "#ID" or "#ID!ID2" at its end, not the '#'
 * that starts a class name such as "#32770".  NULL when there is none. */
static const char *ControlPart(const char *name)
{
    const char *hash = strrchr(name, '#'), *p;
    /* "class:#32770" has no control part, since its '#' starts the class name. */
    if (!hash || !hash[1] || (hash == name + 6 && !strncmp(name, "class:", 6)))
        return NULL;
    for (p = hash + 1; *p; p++)
        if ((*p < '0' || *p > '9') && *p != '!')
            return NULL;
    return hash;
}

int PvtWindowIs(HWND h, const char *name)
{
    char buf[512];
    const char *ctl = ControlPart(name);
    /* Class and title comparisons stop before the control part. */
    size_t len = ctl ? (size_t)(ctl - name) : strlen(name);
    if (!IsWindowVisible(h))
        return 0;
    if (strncmp(name, "0x", 2) == 0)
        return h == (HWND)(ULONG_PTR)strtoul(name + 2, NULL, 16);
    if (strncmp(name, "class:", 6) == 0) {
        const char *eq = memchr(name + 6, '=', len - 6);
        size_t clen = eq ? (size_t)(eq - name - 6) : len - 6;
        if (!GetClassNameA(h, buf, sizeof buf) || strlen(buf) != clen ||
            _strnicmp(buf, name + 6, clen) != 0)
            return 0;
        if (!eq)
            goto controls;
        /* After '=' the rest, up to any control part, must equal the window title exactly. */
        len -= (size_t)(eq + 1 - name);
        name = eq + 1;
    }
    GetWindowTextA(h, buf, sizeof buf);
    if (strlen(buf) != len || strncmp(buf, name, len) != 0)
        return 0;
controls:
    /* "#5!7" needs a control with id 5 and none with id 7. */
    if (ctl) {
        const char *not_ = strchr(ctl, '!');
        if (!GetDlgItem(h, atoi(ctl + 1)))
            return 0;
        if (not_ && GetDlgItem(h, atoi(not_ + 1)))
            return 0;
    }
    return 1;
}

typedef struct {
    const char *name;
    HWND found;
    int count;
} Search;

static BOOL CALLBACK SearchProc(HWND h, LPARAM lp)
{
    Search *s = (Search *)lp;
    if (PvtWindowIs(h, s->name)) {
        if (!s->found)
            s->found = h;
        s->count++;
    }
    return TRUE;
}

HWND PvtFindWindow(const char *name, int *count)
{
    Search s = { name, NULL, 0 };
    if (strncmp(name, "0x", 2) == 0) {
        HWND h = (HWND)(ULONG_PTR)strtoul(name + 2, NULL, 16);
        /* A handle name skips enumeration, so it can name a window that is not top-level. */
        s.found = IsWindow(h) && IsWindowVisible(h) ? h : NULL;
        s.count = s.found != NULL;
    } else {
        EnumWindows(SearchProc, (LPARAM)&s);
    }
    if (count)
        *count = s.count;
    return s.found;
}

typedef struct {
    const char *name;
    HWND found;
} Awaited;

static int Appeared(void *ctx)
{
    Awaited *a = (Awaited *)ctx;
    return (a->found = PvtFindWindow(a->name, NULL)) != NULL;
}

HWND PvtWaitWindow(const char *name, int seconds)
{
    Awaited a = { name, NULL };
    if (!PvtWait(Appeared, &a, seconds))
        return NULL;
    /* Waits up to 5 s for the window's thread to answer, so callers can drive the window at once. */
    PvtSettled(a.found);
    return a.found;
}

void PvtSettled(HWND h)
{
    DWORD_PTR result;
    /* A message sent to the window is answered once its thread is back at
     * its messages. */
    SendMessageTimeoutA(h, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
}

static int Gone(void *ctx)
{
    return PvtFindWindow((const char *)ctx, NULL) == NULL;
}

int PvtWaitGone(const char *name, int seconds)
{
    return PvtWait(Gone, (void *)name, seconds);
}
