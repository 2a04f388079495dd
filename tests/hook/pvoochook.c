/* The two halves of pvooc's stand-in for out-of-context hook calls.
 * 64-bit: OocForward, a global WH_MOUSE hook, sends each call to the
 * "PivaraApp" window as WM_COPYDATA and answers what it is told.
 * 32-bit: OocReceive, a WH_CALLWNDPROC hook on that window's thread, puts a
 * procedure in front of the window's own that runs PIVHOOK.DLL's
 * MouseHookCallback there with each call's values and answers its result. */
#include <windows.h>

/* WM_COPYDATA's dwData for a forwarded call, and what it carries: the same
 * layout in both bitnesses. */
#define OOC_MAGIC 0x434F4F50u /* "POOC" */
typedef struct {
    LONG code;
    DWORD msg;
    LONG x, y;
    DWORD hwnd;
    DWORD hittest;
    DWORD extra;
} OocCall;

#ifdef _WIN64
__declspec(dllexport) LRESULT CALLBACK OocForward(int code, WPARAM wp, LPARAM lp)
{
    const MOUSEHOOKSTRUCT *m = (const MOUSEHOOKSTRUCT *)lp;
    HWND app = code >= 0 ? FindWindowA("PivaraApp", NULL) : NULL;
    DWORD_PTR result = 0;
    if (app) {
        OocCall call;
        COPYDATASTRUCT cds;
        call.code = code;
        call.msg = (DWORD)wp;
        call.x = m->pt.x;
        call.y = m->pt.y;
        call.hwnd = (DWORD)(ULONG_PTR)m->hwnd;
        call.hittest = m->wHitTestCode;
        call.extra = (DWORD)m->dwExtraInfo;
        cds.dwData = OOC_MAGIC;
        cds.cbData = sizeof call;
        cds.lpData = &call;
        /* The 64-bit program waits for the hook's thread, as on Windows. */
        if (SendMessageTimeoutA(app, WM_COPYDATA, 0, (LPARAM)&cds, SMTO_ABORTIFHUNG, 5000,
                                &result) && result == 1)
            return 1;
    }
    return CallNextHookEx(NULL, code, wp, lp);
}
#else
typedef LRESULT (CALLBACK *MouseProc)(int, WPARAM, LPARAM);

static WNDPROC AppProc;

/* The main window's procedure, with the forwarded calls taken out: its
 * WM_COPYDATA data is only readable here (Wine hands a WH_CALLWNDPROC hook
 * the sender's pointer for it). */
static LRESULT CALLBACK OocWindow(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    const COPYDATASTRUCT *cds = (const COPYDATASTRUCT *)lp;
    if (msg == WM_COPYDATA && cds && cds->dwData == OOC_MAGIC && cds->cbData == sizeof(OocCall)) {
        const OocCall *call = (const OocCall *)cds->lpData;
        HMODULE lib = GetModuleHandleA("PIVHOOK.DLL");
        MouseProc proc = lib ? (MouseProc)(void *)GetProcAddress(lib, "MouseHookCallback") : NULL;
        MOUSEHOOKSTRUCT m;
        if (!proc)
            return 0;
        m.pt.x = call->x;
        m.pt.y = call->y;
        m.hwnd = (HWND)(ULONG_PTR)call->hwnd;
        m.wHitTestCode = call->hittest;
        m.dwExtraInfo = call->extra;
        return proc(call->code, call->msg, (LPARAM)&m) == 1;
    }
    return CallWindowProcA(AppProc, wnd, msg, wp, lp);
}

/* On the main window's thread: the first call puts OocWindow in front of
 * the window's own procedure. */
__declspec(dllexport) LRESULT CALLBACK OocReceive(int code, WPARAM wp, LPARAM lp)
{
    if (!AppProc) {
        HWND app = FindWindowA("PivaraApp", NULL);
        if (app && GetWindowThreadProcessId(app, NULL) == GetCurrentThreadId())
            AppProc = (WNDPROC)SetWindowLongPtrA(app, GWLP_WNDPROC, (LONG_PTR)OocWindow);
    }
    return CallNextHookEx(NULL, code, wp, lp);
}
#endif

BOOL WINAPI DllMain(HINSTANCE inst, DWORD reason, LPVOID reserved)
{
    (void)inst;
    (void)reason;
    (void)reserved;
    return TRUE;
}
