/* Stand-in for a program a popup entry starts: appends one line telling how
 * it was started to pvt_launched.log in its own folder, then ends.
 *   args=[ARGUMENTS] dir=[CURRENT FOLDER] show=N
 * N is the show command the starter asked for (-1 when it asked none). */
#include <windows.h>
#include <stdio.h>
#include <string.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE prev, LPSTR args, int show)
{
    char path[MAX_PATH], dir[MAX_PATH], line[3 * MAX_PATH];
    STARTUPINFOA si;
    HANDLE log;
    DWORD n;
    char *slash;

    (void)instance;
    (void)prev;
    (void)show;
    GetModuleFileNameA(NULL, path, sizeof(path));
    slash = strrchr(path, '\\');
    if (!slash)
        return 1;
    lstrcpyA(slash + 1, "pvt_launched.log");
    GetCurrentDirectoryA(sizeof(dir), dir);
    GetStartupInfoA(&si);
    snprintf(line, sizeof(line), "args=[%s] dir=[%s] show=%d\r\n", args, dir,
             (si.dwFlags & STARTF_USESHOWWINDOW) ? (int)si.wShowWindow : -1);
    log = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                      OPEN_ALWAYS, 0, NULL);
    if (log == INVALID_HANDLE_VALUE)
        return 1;
    WriteFile(log, line, (DWORD)strlen(line), &n, NULL);
    CloseHandle(log);
    return 0;
}
