/* GROUPLINK.DLL: a DDE client of Program Manager ("Progman" service and
 * topic).  Each thread has its own DDEML instance and conversation.
 * Calling order: connect, any number of execute commands, disconnect. */
#ifndef GROUPLINK_H
#define GROUPLINK_H

#include <windows.h>
#include <ddeml.h>

#ifdef __cplusplus
extern "C" {
#endif

/* 1 when this thread has a conversation with Program Manager after the
 * call, else 0.  The A form makes an ANSI DDEML instance, the W form a
 * Unicode one; the first connect after a disconnect decides which. */
int WINAPI ConnectToProgmanA(void);
int WINAPI ConnectToProgmanW(void);
/* The plain name is the same entry as the ANSI form. */
int WINAPI ConnectToProgman(void);
/* Ends the conversation and the instance; always 1. */
int WINAPI DisconnectFromProgman(void);
/* Starts an asynchronous execute transaction with the command, its
 * terminating zero included; 1 when started, 0 without a conversation or
 * when DDEML refused.  The caller keeps dispatching messages. */
int WINAPI ProgmanExecuteStringA(LPCSTR command);
int WINAPI ProgmanExecuteStringW(LPCWSTR command);
int WINAPI ProgmanExecuteString(LPCSTR command); /* the ANSI form */
/* The DDEML callback: answers nothing (0) to every transaction. */
HDDEDATA CALLBACK ProgHelpDdeCallback(UINT type, UINT format, HCONV conversation,
                                      HSZ string1, HSZ string2, HDDEDATA data,
                                      ULONG_PTR data1, ULONG_PTR data2);

#ifdef __cplusplus
}
#endif

#endif
