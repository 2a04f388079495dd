/* The Open-file chooser that BrowseForCommand calls: GetOpenFileNameA,
 * loaded on first use and reached through this pointer so a test program can look at the request
 * on its way through. */
#ifndef PIVARA_DIALOGS_CHOOSER_H
#define PIVARA_DIALOGS_CHOOSER_H

#include <windows.h>
#include <commdlg.h>

extern BOOL (WINAPI *DialogsOpenFileName)(LPOPENFILENAMEA ofn);

#endif
