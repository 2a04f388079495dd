#!/usr/bin/env bash
# The i686 PIVARA.EXE serving 64-bit programs: the table of controls.sh run
# against the 64-bit WordPad, OleView, Notepad and Registry Editor.  64-bit
# Windows calls a 32-bit global hook for a 64-bit program out of context, on
# the thread that installed it; Wine 8 skips it (it cannot load the 32-bit
# library there), so pvooc stands in for the system's side of that call and
# the rest is the product's: its hook on Pivara's thread, its click workers
# in Pivara's process, its input reaching the 64-bit program.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/hook/wine_hook_lib.sh"
CT_BITS=64
. "$PIVARA_TESTS/hook/controls_lib.sh"

ct_start_pivara || pv_finish

# What Wine does by itself, for the log: no call of the 32-bit hook, so the
# middle click reaches 64-bit WordPad as it is and selects nothing.  That
# WordPad is ended after: the table starts its own, and with two of them up
# a row's reads and clicks could name different windows.
ct_gone() { ! ct "$1" exists; }
if ct_word_start; then
    wordpad=$PV_LAST_PID
    read -r x y < <(ct_word_point)
    pv_wait start ct_under "$CT_word_TITLE" "$x" "$y"
    xdotool mousemove "$x" "$y" click 2
    sleep 2
    pv_log "without the stand-in a middle click in 64-bit WordPad leaves the selection at $(ct "$CT_RICH" sel)"
    kill "$wordpad"
    pv_wait start ct_gone "$CT_word_TOP" || pv_log "the first WordPad is still up"
fi

hk_ooc_start || pv_finish

ct_table
pv_finish
