#!/usr/bin/env bash
# The i686 PIVARA.EXE serving 64-bit Notepad, its hook called out of context
# on Pivara's thread (see wine_controls_64.sh): a command gesture made with a
# menu open there leaves Notepad taking clicks (see menus_lib.sh).
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/hook/wine_hook_lib.sh"
CT_BITS=64
. "$PIVARA_TESTS/hook/controls_lib.sh"
PV_NOTEPAD='C:\windows\system32\notepad.exe'
. "$PIVARA_TESTS/hook/menus_lib.sh"

MN_AFTER_START=hk_ooc_start
mn_table "
nctx middle cmd
bar middle-right cmd
"
pv_finish
