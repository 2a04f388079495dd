/* GROUPLINK.DLL loaded while a thread already runs: that thread got no
 * attach call, yet it connects, executes and disconnects like any other.
 * Prints "connect R", "execute R", "disconnect R" of calls made on the
 * thread started before LoadLibraryA.
 *   pvlinklate DLLPATH */
#include <windows.h>
#include <stdio.h>

typedef int(WINAPI *NoArgs)(void);
typedef int(WINAPI *Execute)(LPCSTR);

static HANDLE Started, Loaded, Done;
static NoArgs Connect, Disconnect;
static Execute ExecuteA;
static int Results[3];

static DWORD WINAPI Early(LPVOID unused)
{
    MSG msg;
    (void)unused;
    PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE);
    SetEvent(Started);
    WaitForSingleObject(Loaded, INFINITE);
    Results[0] = Connect();
    Results[1] = ExecuteA("[Late]");
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
    Results[2] = Disconnect();
    SetEvent(Done);
    return 0;
}

int main(int argc, char **argv)
{
    HMODULE dll;
    HANDLE thread;
    if (argc != 2)
        return 2;
    Loaded = CreateEventA(NULL, TRUE, FALSE, NULL);
    Done = CreateEventA(NULL, TRUE, FALSE, NULL);
    Started = CreateEventA(NULL, TRUE, FALSE, NULL);
    thread = CreateThread(NULL, 0, Early, NULL, 0, NULL);
    if (!thread)
        return 1;
    WaitForSingleObject(Started, INFINITE);
    dll = LoadLibraryA(argv[1]);
    if (!dll)
        return 1;
    Connect = (NoArgs)(void *)GetProcAddress(dll, "ConnectToProgmanA");
    Disconnect = (NoArgs)(void *)GetProcAddress(dll, "DisconnectFromProgman");
    ExecuteA = (Execute)(void *)GetProcAddress(dll, "ProgmanExecuteStringA");
    if (!Connect || !Disconnect || !ExecuteA)
        return 1;
    SetEvent(Loaded);
    WaitForSingleObject(Done, INFINITE);
    WaitForSingleObject(thread, INFINITE);
    printf("connect %d\nexecute %d\ndisconnect %d\n", Results[0], Results[1], Results[2]);
    FreeLibrary(dll);
    return 0;
}
