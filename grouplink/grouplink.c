/* GROUPLINK.DLL: per-thread link records in thread-local storage, and the
 * connect, execute and disconnect calls over DDEML.  No C runtime. */
#include <windows.h>
#include <ddeml.h>
#include "grouplink.h"

/* One per thread, zero-filled when created. */
typedef struct LinkState {
    HCONV Conversation; /* the open conversation, or 0 */
    DWORD Instance;     /* the DDEML instance identifier, or 0 */
} LinkState;

#ifndef _WIN64
typedef char LinkStateIs8Bytes[sizeof(LinkState) == 8 ? 1 : -1];
#endif

static DWORD LinkTlsIndex = TLS_OUT_OF_INDEXES;
static const char LinkServiceName[] = "Progman"; /* service and topic */

static BOOL LinkThreadAttach(void)
{
    LinkState *state = (LinkState *)LocalAlloc(LMEM_ZEROINIT, sizeof(LinkState));
    if (state == NULL)
        return FALSE;
    if (!TlsSetValue(LinkTlsIndex, state)) {
        LocalFree(state);
        return FALSE;
    }
    return TRUE;
}

static void LinkThreadDetach(void)
{
    LinkState *state = (LinkState *)TlsGetValue(LinkTlsIndex);
    if (state != NULL) {
        TlsSetValue(LinkTlsIndex, NULL);
        LocalFree(state);
    }
}

/* The calling thread's record.  Threads that were running before the
 * library was loaded got no attach call: their record is made here. */
static LinkState *LinkCurrent(void)
{
    LinkState *state = (LinkState *)TlsGetValue(LinkTlsIndex);
    if (state == NULL && LinkThreadAttach())
        state = (LinkState *)TlsGetValue(LinkTlsIndex);
    return state;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    (void)instance;
    (void)reserved;
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        LinkTlsIndex = TlsAlloc();
        if (LinkTlsIndex == TLS_OUT_OF_INDEXES)
            return FALSE;
        if (!LinkThreadAttach()) {
            TlsFree(LinkTlsIndex);
            LinkTlsIndex = TLS_OUT_OF_INDEXES;
            return FALSE;
        }
        return TRUE;
    case DLL_THREAD_ATTACH:
        return LinkThreadAttach();
    case DLL_THREAD_DETACH:
        LinkThreadDetach();
        return TRUE;
    case DLL_PROCESS_DETACH:
        if (LinkTlsIndex != TLS_OUT_OF_INDEXES) {
            LinkThreadDetach();
            TlsFree(LinkTlsIndex);
            LinkTlsIndex = TLS_OUT_OF_INDEXES;
        }
        return TRUE;
    }
    return TRUE;
}

HDDEDATA CALLBACK ProgHelpDdeCallback(UINT type, UINT format, HCONV conversation,
                                      HSZ string1, HSZ string2, HDDEDATA data,
                                      ULONG_PTR data1, ULONG_PTR data2)
{
    (void)type; (void)format; (void)conversation; (void)string1;
    (void)string2; (void)data; (void)data1; (void)data2;
    return (HDDEDATA)0;
}

/* Shared by both connects: unicode selects the kind of a new instance. */
static int LinkConnect(BOOL unicode)
{
    LinkState *state = LinkCurrent();
    if (state == NULL)
        return 0;
    if (state->Instance == 0) {
        DWORD instance = 0;
        UINT result = unicode
            ? DdeInitializeW(&instance, ProgHelpDdeCallback, APPCMD_CLIENTONLY | CBF_SKIP_ALLNOTIFICATIONS, 0)
            : DdeInitializeA(&instance, ProgHelpDdeCallback, APPCMD_CLIENTONLY | CBF_SKIP_ALLNOTIFICATIONS, 0);
        if (result != DMLERR_NO_ERROR)
            return 0;
        state->Instance = instance;
    }
    if (state->Conversation == 0) {
        /* DdeUninitialize releases the handle with the instance. */
        HSZ name = DdeCreateStringHandleA(state->Instance, LinkServiceName, 0);
        if (name != 0)
            state->Conversation = DdeConnect(state->Instance, name, name, NULL);
    }
    return state->Conversation != 0;
}

int WINAPI ConnectToProgmanA(void)
{
    return LinkConnect(FALSE);
}

int WINAPI ConnectToProgmanW(void)
{
    return LinkConnect(TRUE);
}

int WINAPI DisconnectFromProgman(void)
{
    LinkState *state = (LinkState *)TlsGetValue(LinkTlsIndex);
    if (state == NULL || state->Instance == 0)
        return 1;
    if (state->Conversation != 0) {
        DdeDisconnect(state->Conversation);
        state->Conversation = 0;
    }
    DdeUninitialize(state->Instance);
    state->Instance = 0;
    return 1;
}

/* Hands size bytes of data to DDEML as an asynchronous execute. */
static int LinkExecute(const void *data, DWORD size)
{
    LinkState *state = (LinkState *)TlsGetValue(LinkTlsIndex);
    DWORD transaction = 0;
    if (state == NULL || state->Instance == 0 || state->Conversation == 0 || data == NULL)
        return 0;
    return DdeClientTransaction((LPBYTE)data, size, state->Conversation, 0, 0,
                                XTYP_EXECUTE, TIMEOUT_ASYNC, &transaction) != 0;
}

int WINAPI ProgmanExecuteStringA(LPCSTR command)
{
    return LinkExecute(command, command != NULL ? (DWORD)lstrlenA(command) + 1 : 0);
}

int WINAPI ProgmanExecuteStringW(LPCWSTR command)
{
    return LinkExecute(command, command != NULL ? ((DWORD)lstrlenW(command) + 1) * sizeof(WCHAR) : 0);
}
