#!/usr/bin/env bash
# A gesture's action made while a program has a menu open or a drag under
# way leaves it taking clicks (see menus_lib.sh): context menus of Notepad
# and WordPad, a menu of Notepad's menu bar, a selection drag in Notepad.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/hook/wine_hook_lib.sh"
if [ "${PIVARA_ARCH:-i686}" = i686 ]; then CT_BITS=32; else CT_BITS=64; fi
. "$PIVARA_TESTS/hook/controls_lib.sh"
. "$PIVARA_TESTS/hook/menus_lib.sh"

mn_table "
nctx middle cmd
nctx left-right cmd
nctx middle-left cmd
nctx middle-right cmd
nctx middle copy
nctx middle popup
wctx middle cmd
wctx middle-right cmd
wctx middle copy
bar middle cmd
bar middle-right cmd
bar middle copy
drag middle cmd
drag left-right cmd
"
pv_finish
