/* The popup command windows (top-level and nested) and the builders of
 * their entries. */
#ifndef PIVARA_COMMANDS_H
#define PIVARA_COMMANDS_H

#include <windows.h>
#include <stdint.h>

#include "pivara/registry_layout.h"

/* The top-level entry (1..16) whose nested window opens next. */
extern unsigned CurrentPopupNumber;
/* The entry whose builder is opening, and " N", the builder's title suffix. */
extern unsigned EditingEntryNumber;
extern char EditingEntrySuffix[16];
/* The last builder's title ("Build Command N"): the label of an entry that
 * was emptied. */
extern char DefaultEntryLabel[PV_NAME_LEN];

/* Dialog procedures of template 204: top-level and nested window. */
INT_PTR CALLBACK PopupTopProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PopupNestedProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
/* Builders: a top-level entry (template 207), a nested entry (template 210). */
INT_PTR CALLBACK BuilderTopProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK BuilderNestedProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

/* Starts a command: ShellExecuteA with no owner and the default verb, no
 * folder when dir is empty.  Best effort: the result is not looked at. */
void PopupRun(const char *command, const char *params, const char *dir, uint32_t show);

/* Loads entry item into CurrentPopupEntry, which starts out empty (show
 * mode 5, not nested), so an entry whose key is missing counts as empty. */
int PopupLoadEntry(unsigned item);

#endif
