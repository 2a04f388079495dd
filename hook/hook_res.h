/* String ids of the hook library's string table. */
#ifndef PIVHOOK_HOOK_RES_H
#define PIVHOOK_HOOK_RES_H

#define IDS_HOOK_APP_CLASS 31   /* the main program's window class */
#define IDS_HOOK_PRODUCT 32     /* the product name */
#define IDS_HOOK_MENU_CLASS 33  /* the system's popup menu window class */

#endif
