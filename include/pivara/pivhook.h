/* The hook library's exports, as the main program imports them. */
#ifndef PIVARA_PIVHOOK_H
#define PIVARA_PIVHOOK_H

#include <windows.h>
#include "pivara/hook_defs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* HOOK_OK when the global mouse hook was installed, else 0. */
int __cdecl SetMouseHook(void);
/* 1 when the hook was removed, 0 when there was none or removal failed. */
int __cdecl RemoveMouseHook(void);
/* As RemoveMouseHook, but refuses (0) while a click worker of this process runs. */
int __cdecl UnhookMouseHook(void);
/* Control operation CM_*; the result depends on the operation. */
LONG WINAPI ClickMode(UINT op);

#ifdef __cplusplus
}
#endif

#endif
