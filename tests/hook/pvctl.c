/* Reads and sets up the controls of other programs (nobody here wrote them)
 * for the tests that click into them: where an item is on the screen, and
 * what a click there did.  Works across processes and bitnesses: common
 * control structures go through memory placed in the target process.
 *
 *   pvctl TARGET COMMAND [ARGS]
 * TARGET: WINDOW or WINDOW/CLASS[#N]: a top-level window, "class:NAME",
 * "class:NAME=TITLE" or a title, then optionally its N-th (from 1) child of
 * window class CLASS, searched depth first.  Commands:
 *   exists                 exit 0 when the target is there
 *   front                  bring its top-level window to the foreground
 *   settext TEXT           WM_SETTEXT
 *   text                   print its text
 *   sel                    print "START END" of an edit control's selection
 *   setsel A B             select characters A to B
 *   charpoint N            "X Y": a screen point inside character N
 *   tvpoint N              "X Y": the label of the N-th (from 0) item the
 *                          tree shows, counted from the top as it stands
 *   tvexpanded N           print 1 when that item is expanded, else 0
 *   tvselected N           print 1 when that item is selected, else 0
 *   tvcollapse N           collapse that item
 *   lvpoint N              "X Y": the label of list view item N (from 0)
 *   lbpoint N              "X Y": list box item N (from 0)
 *   lbsel                  print the list box's current selection
 *   lvcount                print how many items the list view holds
 *   caption [P]            "X Y": a point on the caption, P percent of the
 *                          way across (a third when not given)
 *   zoomed                 print 1 when the window is maximised, else 0
 *   restore                give a maximised window its size back
 *   close                  post WM_CLOSE to it
 *   place X Y W H          move and size its top-level window there
 *   rect                   print its screen rectangle "L T R B"
 * Exit code 0 on success, 1 when the target is not there, 2 on a usage
 * error, 3 when the target could not be read. */
#include <windows.h>
#include <commctrl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "pvt_find.h"
#include "pvt_serve.h"

typedef struct {
    const char *cls;
    int left;
    HWND found;
} ChildFind;

static BOOL CALLBACK ChildEnum(HWND wnd, LPARAM param)
{
    ChildFind *f = (ChildFind *)param;
    char text[128];
    GetClassNameA(wnd, text, sizeof text);
    if (_stricmp(text, f->cls) == 0 && IsWindowVisible(wnd) && --f->left == 0) {
        f->found = wnd;
        return FALSE;
    }
    return TRUE;
}

static HWND FindTarget(char *name)
{
    char *slash = strchr(name, '/');
    ChildFind f;
    char *hash;
    HWND top;
    if (slash)
        *slash = 0;
    top = PvtFindWindow(name, NULL);
    if (!top || !slash)
        return top;
    f.cls = slash + 1;
    f.left = 1;
    f.found = NULL;
    hash = strchr(slash + 1, '#');
    if (hash) {
        *hash = 0;
        f.left = atoi(hash + 1);
    }
    EnumChildWindows(top, ChildEnum, (LPARAM)&f);
    return f.found;
}

/* Memory in the target's process, for a structure a common control fills. */
typedef struct {
    HANDLE process;
    void *remote;
} Remote;

static int RemoteOpen(Remote *r, HWND wnd, size_t size)
{
    DWORD pid;
    GetWindowThreadProcessId(wnd, &pid);
    r->process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    r->remote = r->process ? VirtualAllocEx(r->process, NULL, size, MEM_COMMIT, PAGE_READWRITE) : NULL;
    return r->remote != NULL;
}

static void RemoteClose(Remote *r)
{
    if (r->remote)
        VirtualFreeEx(r->process, r->remote, 0, MEM_RELEASE);
    if (r->process)
        CloseHandle(r->process);
}

/* A message whose lParam points at a RECT the control reads first and then
 * fills (TVM_GETITEMRECT, LVM_GETITEMRECT).  The first word of the input is
 * a handle for the tree view: its low 32 bits serve a 32-bit target too. */
static int RemoteRect(HWND wnd, UINT msg, WPARAM wp, ULONG64 first, RECT *out)
{
    Remote r;
    BYTE in[sizeof(RECT)];
    SIZE_T done;
    int ok = 0;
    memset(in, 0, sizeof in);
    memcpy(in, &first, sizeof first);
    if (RemoteOpen(&r, wnd, sizeof in) &&
        WriteProcessMemory(r.process, r.remote, in, sizeof in, &done) &&
        SendMessageA(wnd, msg, wp, (LPARAM)r.remote) &&
        ReadProcessMemory(r.process, r.remote, out, sizeof *out, &done))
        ok = 1;
    RemoteClose(&r);
    return ok;
}

static int PrintPoint(HWND wnd, int x, int y)
{
    POINT pt;
    pt.x = x;
    pt.y = y;
    ClientToScreen(wnd, &pt);
    printf("%ld %ld\n", (long)pt.x, (long)pt.y);
    return 0;
}

/* The N-th item of a tree view, counted from its first item as the tree
 * shows them (the children of an expanded item after it). */
static HTREEITEM TreeItem(HWND tree, int n)
{
    HTREEITEM item = (HTREEITEM)SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0);
    while (item && n-- > 0)
        item = (HTREEITEM)SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, (LPARAM)item);
    return item;
}

static int PvctlMain(int argc, char **argv)
{
    HWND wnd;
    const char *cmd;
    int n;
    RECT rc;
    if (argc < 3) {
        fprintf(stderr, "usage: pvctl TARGET COMMAND [ARGS]\n");
        return 2;
    }
    cmd = argv[2];
    n = argc > 3 ? atoi(argv[3]) : 0;
    wnd = FindTarget(argv[1]);
    if (!wnd) {
        fprintf(stderr, "pvctl: no window %s\n", argv[1]);
        return 1;
    }
    if (strcmp(cmd, "exists") == 0)
        return 0;
    if (strcmp(cmd, "front") == 0) {
        /* Raised too: under Wine the foreground alone, set from another
         * process, leaves the window where it is in the stacking order. */
        HWND root = GetAncestor(wnd, GA_ROOT);
        SetWindowPos(root, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(root);
        return 0;
    }
    if (strcmp(cmd, "settext") == 0 && argc > 3) {
        SendMessageA(wnd, WM_SETTEXT, 0, (LPARAM)argv[3]);
        return 0;
    }
    if (strcmp(cmd, "text") == 0) {
        char text[1024];
        text[0] = 0;
        SendMessageA(wnd, WM_GETTEXT, sizeof text, (LPARAM)text);
        printf("%s\n", text);
        return 0;
    }
    if (strcmp(cmd, "sel") == 0) {
        DWORD a = 0, b = 0;
        /* EM_GETSEL with pointers is carried by the system, the result
         * word alone would cut at 65535. */
        SendMessageA(wnd, EM_GETSEL, (WPARAM)&a, (LPARAM)&b);
        printf("%lu %lu\n", (unsigned long)a, (unsigned long)b);
        return 0;
    }
    if (strcmp(cmd, "setsel") == 0 && argc > 4) {
        SendMessageA(wnd, EM_SETSEL, (WPARAM)atoi(argv[3]), (LPARAM)atoi(argv[4]));
        return 0;
    }
    if (strcmp(cmd, "charpoint") == 0 && argc > 3) {
        LRESULT r = SendMessageA(wnd, EM_POSFROMCHAR, (WPARAM)n, 0);
        if (r == -1)
            return 3;
        return PrintPoint(wnd, (short)LOWORD(r) + 2, (short)HIWORD(r) + 6);
    }
    if (strncmp(cmd, "tv", 2) == 0 && argc > 3) {
        HTREEITEM item = TreeItem(wnd, n);
        UINT state;
        if (!item)
            return 3;
        if (strcmp(cmd, "tvpoint") == 0) {
            if (!RemoteRect(wnd, TVM_GETITEMRECT, TRUE, (ULONG64)(ULONG_PTR)item, &rc))
                return 3;
            return PrintPoint(wnd, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        }
        if (strcmp(cmd, "tvcollapse") == 0) {
            SendMessageA(wnd, TVM_EXPAND, TVE_COLLAPSE, (LPARAM)item);
            return 0;
        }
        state = (UINT)SendMessageA(wnd, TVM_GETITEMSTATE, (WPARAM)item,
                                   TVIS_EXPANDED | TVIS_SELECTED);
        if (strcmp(cmd, "tvexpanded") == 0)
            printf("%d\n", (state & TVIS_EXPANDED) != 0);
        else
            printf("%d\n", (state & TVIS_SELECTED) != 0);
        return 0;
    }
    if (strcmp(cmd, "lvpoint") == 0 && argc > 3) {
        if (!RemoteRect(wnd, LVM_GETITEMRECT, (WPARAM)n, LVIR_LABEL, &rc))
            return 3;
        return PrintPoint(wnd, rc.left + 8, (rc.top + rc.bottom) / 2);
    }
    if (strcmp(cmd, "lvcount") == 0) {
        printf("%d\n", (int)SendMessageA(wnd, LVM_GETITEMCOUNT, 0, 0));
        return 0;
    }
    if (strcmp(cmd, "lbpoint") == 0 && argc > 3) {
        /* LB_GETITEMRECT's rectangle is carried across processes by the system. */
        if (SendMessageA(wnd, LB_GETITEMRECT, (WPARAM)n, (LPARAM)&rc) == LB_ERR)
            return 3;
        return PrintPoint(wnd, rc.left + 8, (rc.top + rc.bottom) / 2);
    }
    if (strcmp(cmd, "lbsel") == 0) {
        printf("%d\n", (int)SendMessageA(wnd, LB_GETCURSEL, 0, 0));
        return 0;
    }
    if (strcmp(cmd, "caption") == 0) {
        int percent = argc > 3 ? n : 33;
        GetWindowRect(wnd, &rc);
        printf("%ld %ld\n", (long)(rc.left + (rc.right - rc.left) * percent / 100),
               (long)(rc.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2));
        return 0;
    }
    if (strcmp(cmd, "zoomed") == 0) {
        printf("%d\n", IsZoomed(wnd) != 0);
        return 0;
    }
    if (strcmp(cmd, "restore") == 0) {
        ShowWindow(wnd, SW_RESTORE);
        return 0;
    }
    if (strcmp(cmd, "close") == 0) {
        PostMessageA(wnd, WM_CLOSE, 0, 0);
        return 0;
    }
    if (strcmp(cmd, "place") == 0 && argc > 6) {
        SetWindowPos(GetAncestor(wnd, GA_ROOT), HWND_TOP, atoi(argv[3]), atoi(argv[4]),
                     atoi(argv[5]), atoi(argv[6]), 0);
        return 0;
    }
    if (strcmp(cmd, "rect") == 0) {
        GetWindowRect(wnd, &rc);
        printf("%ld %ld %ld %ld\n", (long)rc.left, (long)rc.top, (long)rc.right, (long)rc.bottom);
        return 0;
    }
    fprintf(stderr, "pvctl: unknown command %s\n", cmd);
    return 2;
}

/* Run once, or kept up for the test (pvt_serve.h). */
int main(int argc, char **argv)
{
    return PvtServeMain(argc, argv, PvctlMain);
}
