/* A stand-in for a running Pivara: a window of class "PivaraApp" titled
 * "Pivara" that prints every WM_SYSCOMMAND it receives, in order, so a test
 * can see exactly what a second start hands over.
 *   pvt_standin [--ignore-close] [--class NAME] [--pos X Y]
 * Prints READY once the window exists; "SHOWN" when another process shows
 * it, "SYSCOMMAND <code>" per command, "CLOSE <wParam>" per WM_CLOSE and
 * "ACTIVATED" whenever it becomes the active window.  With --class it stands
 * in for a dialog of that class instead ("PivaraSetup", "PivaraPopup"):
 * visible at once, titled by its class. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int IgnoreClose;

static LRESULT CALLBACK StandInProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SYSCOMMAND:
        printf("SYSCOMMAND %u\n", (unsigned)wParam);
        fflush(stdout);
        return 0;
    case WM_WINDOWPOSCHANGED:
        if (((WINDOWPOS *)lParam)->flags & SWP_SHOWWINDOW) {
            printf("SHOWN%s\n", IsIconic(hwnd) ? "" : " not minimised");
            fflush(stdout);
        }
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
            printf("ACTIVATED\n");
            fflush(stdout);
        }
        break;
    case WM_CLOSE:
        printf("CLOSE %u\n", (unsigned)wParam);
        fflush(stdout);
        if (!IgnoreClose)
            DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

int main(int argc, char **argv)
{
    WNDCLASSA wc;
    MSG msg;

    const char *cls = "PivaraApp";
    int i, x = 300, y = 200;

    for (i = 1; i < argc; i++) {
        if (strcmp(argv[i], "--ignore-close") == 0)
            IgnoreClose = 1;
        else if (strcmp(argv[i], "--class") == 0 && i + 1 < argc)
            cls = argv[++i];
        else if (strcmp(argv[i], "--pos") == 0 && i + 2 < argc) {
            x = atoi(argv[++i]);
            y = atoi(argv[++i]);
        }
    }
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = StandInProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    wc.lpszClassName = cls;
    if (!RegisterClassA(&wc))
        return 2;
    /* The main window's stand-in starts invisible: a hand-over of Show makes
     * it appear.  A dialog's stand-in is there to be found and brought forward. */
    if (strcmp(cls, "PivaraApp") == 0) {
        if (!CreateWindowExA(0, cls, "Pivara", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                             NULL, NULL, wc.hInstance, NULL))
            return 3;
    } else if (!CreateWindowExA(0, cls, cls, WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, y, 300, 150,
                                NULL, NULL, wc.hInstance, NULL)) {
        return 3;
    }
    printf("READY\n");
    fflush(stdout);
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    printf("EXIT\n");
    fflush(stdout);
    return 0;
}
