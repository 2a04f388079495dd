/* Stand-in for Program Manager's DDE service: registers the "Progman"
 * service, accepts conversations on the "Progman" topic and records, one
 * line each, in the order received:
 *   ready
 *   connect N              conversation N opened (numbered from 1)
 *   execute N BYTES TEXT   an execute command on conversation N
 *   disconnect N           conversation N closed
 * TEXT is the data up to its first zero byte; data in UTF-16 (the second
 * byte zero) is written as "W:" and its low bytes.
 * Wine's desktop process serves "Progman" too; a client talks to the
 * first server that answers its broadcast, in window order, so the
 * stand-in puts its hidden DDE windows above every other window.
 *   pvprogman LOGFILE [unicode]
 * "unicode" makes the stand-in a Unicode DDEML instance, which receives
 * execute commands as UTF-16. */
#include <windows.h>
#include <ddeml.h>
#include <stdio.h>
#include <string.h>

#define MAX_CONVERSATIONS 64

static DWORD Instance;
static HSZ ServiceName;
static FILE *Log;
static HCONV Conversations[MAX_CONVERSATIONS];
static int ConversationCount;

/* The number of a conversation; a new one for each confirmed connect, as
 * a closed conversation's handle may come again. */
static int ConversationNumber(HCONV conv, int connect)
{
    int i;
    if (!connect)
        for (i = ConversationCount - 1; i >= 0; i--)
            if (Conversations[i] == conv)
                return i + 1;
    if (ConversationCount < MAX_CONVERSATIONS) {
        Conversations[ConversationCount++] = conv;
        return ConversationCount;
    }
    return 0;
}

static void LogExecute(HCONV conv, HDDEDATA data)
{
    static unsigned char bytes[65536];
    static char text[65536];
    DWORD size = DdeGetData(data, NULL, 0, 0);
    DWORD got = DdeGetData(data, bytes, sizeof bytes - 2, 0);
    DWORD i, n = 0;
    bytes[got] = 0;
    bytes[got + 1] = 0;
    if (got >= 2 && bytes[1] == 0 && bytes[0] != 0) {
        memcpy(text, "W:", 2);
        n = 2;
        for (i = 0; i + 1 < got && (bytes[i] || bytes[i + 1]); i += 2)
            text[n++] = (char)bytes[i];
    } else {
        for (i = 0; i < got && bytes[i]; i++)
            text[n++] = (char)bytes[i];
    }
    text[n] = 0;
    fprintf(Log, "execute %d %lu %s\n", ConversationNumber(conv, 0), (unsigned long)size, text);
    fflush(Log);
}

static HDDEDATA CALLBACK StandInCallback(UINT type, UINT format, HCONV conv, HSZ hsz1,
                                         HSZ hsz2, HDDEDATA data, ULONG_PTR d1, ULONG_PTR d2)
{
    (void)format; (void)hsz2; (void)d1; (void)d2;
    switch (type) {
    case XTYP_CONNECT:
        return (HDDEDATA)(ULONG_PTR)(DdeCmpStringHandles(hsz1, ServiceName) == 0);
    case XTYP_CONNECT_CONFIRM:
        fprintf(Log, "connect %d\n", ConversationNumber(conv, 1));
        fflush(Log);
        return 0;
    case XTYP_DISCONNECT:
        fprintf(Log, "disconnect %d\n", ConversationNumber(conv, 0));
        fflush(Log);
        return 0;
    case XTYP_EXECUTE:
        LogExecute(conv, data);
        return (HDDEDATA)DDE_FACK;
    }
    return 0;
}

static BOOL CALLBACK RaiseWindow(HWND window, LPARAM unused)
{
    (void)unused;
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

int main(int argc, char **argv)
{
    MSG msg;
    UINT initialized;
    if (argc < 2) {
        fprintf(stderr, "usage: pvprogman LOGFILE [unicode]\n");
        return 2;
    }
    Log = fopen(argv[1], "wb");
    if (Log == NULL)
        return 2;
    if (argc > 2 && strcmp(argv[2], "unicode") == 0)
        initialized = DdeInitializeW(&Instance, StandInCallback, APPCLASS_STANDARD |
                                     CBF_SKIP_REGISTRATIONS | CBF_SKIP_UNREGISTRATIONS, 0);
    else
        initialized = DdeInitializeA(&Instance, StandInCallback, APPCLASS_STANDARD |
                                     CBF_SKIP_REGISTRATIONS | CBF_SKIP_UNREGISTRATIONS, 0);
    if (initialized != DMLERR_NO_ERROR)
        return 1;
    ServiceName = DdeCreateStringHandleA(Instance, "Progman", CP_WINANSI);
    if (DdeNameService(Instance, ServiceName, 0, DNS_REGISTER) == 0)
        return 1;
    EnumThreadWindows(GetCurrentThreadId(), RaiseWindow, 0);
    fprintf(Log, "ready\n");
    fflush(Log);
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
