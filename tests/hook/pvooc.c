/* Stand-in for what 64-bit Windows does with a 32-bit global mouse hook and
 * Wine does not: call it for 64-bit programs out of context, on the thread
 * that installed it (SetWindowsHookEx remarks).  Wine 8 only tries to load
 * the 32-bit library into the 64-bit program, fails, and skips the hook.
 *
 *   pvooc                (64-bit) installs pvoochook.dll's forwarder as a
 *                        global WH_MOUSE hook: in every 64-bit program each
 *                        call is sent to the thread of the "PivaraApp"
 *                        window, and its answer is the hook's answer.
 *   pvooc                (32-bit) hooks the "PivaraApp" window's thread with
 *                        pvoochook.dll's receiver, which runs PIVHOOK.DLL's
 *                        MouseHookCallback there for each call sent to the
 *                        window.
 * Prints "ready" once its hook is in, then runs until it is ended.  Exit
 * code 1 when there is no such window or the hook cannot be set. */
#include <windows.h>
#include <stdio.h>

int main(void)
{
    HWND app = FindWindowA("PivaraApp", NULL);
    HMODULE dll = LoadLibraryA("pvoochook.dll");
    HOOKPROC proc;
    HHOOK hook;
    MSG msg;
    if (!app || !dll) {
        fprintf(stderr, "pvooc: %s\n", app ? "no pvoochook.dll" : "no PivaraApp window");
        return 1;
    }
#ifdef _WIN64
    proc = (HOOKPROC)(void *)GetProcAddress(dll, "OocForward");
    hook = proc ? SetWindowsHookExA(WH_MOUSE, proc, dll, 0) : NULL;
#else
    proc = (HOOKPROC)(void *)GetProcAddress(dll, "OocReceive");
    hook = proc ? SetWindowsHookExA(WH_CALLWNDPROC, proc, dll,
                                    GetWindowThreadProcessId(app, NULL)) : NULL;
#endif
    if (!hook) {
        fprintf(stderr, "pvooc: SetWindowsHookEx failed (%lu)\n", GetLastError());
        return 1;
    }
#ifndef _WIN64
    /* A message sent to the window runs the hook there once. */
    SendMessageA(app, WM_NULL, 0, 0);
#endif
    printf("ready\n");
    fflush(stdout);
    while (GetMessageA(&msg, NULL, 0, 0) > 0)
        DispatchMessageA(&msg);
    UnhookWindowsHookEx(hook);
    return 0;
}
