#!/usr/bin/env bash
# A double click of every gesture, fast and slow, in real controls of
# programs of the build's bitness (see controls_lib.sh): a word selected in
# WordPad, a tree item expanded, a window maximised by its caption, a folder
# opened in the Open dialog, and in the x86_64 tree Registry Editor's key
# opened and its value's edit dialog.  Rows that use one program share one
# start of it, and all of them one start of PIVARA.EXE.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/hook/wine_hook_lib.sh"
if [ "${PIVARA_ARCH:-i686}" = i686 ]; then CT_BITS=32; else CT_BITS=64; fi
. "$PIVARA_TESTS/hook/controls_lib.sh"

ct_start_pivara || pv_finish
ct_table
pv_finish
