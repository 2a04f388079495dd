/* A stand-in for a running Pivara: a window of class "PivaraApp" titled
 * "Pivara" that prints every WM_SYSCOMMAND it receives, in order, so a test
 * can see exactly what a second start hands over.
 *   pvt_standin [--ignore-close]
 * Prints READY once the window exists; "SHOWN" when another process shows
 * it, "SYSCOMMAND <code>" per command, "CLOSE <wParam>" per WM_CLOSE. */
#include <windows.h>
#include <stdio.h>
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

    IgnoreClose = argc > 1 && strcmp(argv[1], "--ignore-close") == 0;
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = StandInProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "PivaraApp";
    if (!RegisterClassA(&wc))
        return 2;
    /* Not visible: a hand-over of Show makes it appear. */
    if (!CreateWindowExA(0, "PivaraApp", "Pivara", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                         NULL, NULL, wc.hInstance, NULL))
        return 3;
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
