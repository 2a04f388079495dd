#!/usr/bin/env bash
# Primary drag lock: a selection drag in Notepad goes on after the physical
# release, and the next primary press ends it.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/hook/wine_hook_lib.sh"

sel_end() { hk_note getsel | cut -d' ' -f2; }
sel_end_at_least() { [ "$(sel_end)" -ge "$1" ]; }
sel_is_not() { [ "$(hk_note getsel)" != "$1" ]; }

# drag_and_release MIDDLE: press at "alpha", drag to "bravo", optionally
# click the middle button, let go, then move on to "delta".
drag_and_release() {
    xdotool mousemove "$x1" "$y1" mousedown 1 sleep 0.1 mousemove "$x2" "$y2" sleep 0.1
    [ "$1" = middle ] && xdotool mousedown 2 sleep 0.05 mouseup 2 sleep 0.05
    xdotool mouseup 1 sleep 0.1 mousemove $((x3 - 4)) "$y3" sleep 0.05 mousemove "$x3" "$y3"
}

hk_settings Drag2Mode=1
hk_start_host || pv_finish
pv_eq "loads: primary drag lock on" "0 0 0 0 1 0" "$(hk_reload)"
hk_start_notepad || pv_finish
read -r x1 y1 <<<"$(hk_char_point 1)"
read -r x2 y2 <<<"$(hk_char_point 8)"
read -r x3 y3 <<<"$(hk_char_point 20)"

drag_and_release middle
pv_check "the drag goes on after the release" pv_wait soon sel_end_at_least 19
locked=$(hk_note getsel)
xdotool mousedown 1 sleep 0.05 mouseup 1 sleep 0.1 mousemove "$x2" "$y2" sleep 0.05 mousemove $((x2 + 3)) "$y2"
pv_check "the next primary press ended the drag" pv_never sel_is_not "$locked"

# Without the middle click the release ends the drag as usual.
hk_note setsel 0 0
drag_and_release none
pv_check "no lock: the drag ended at the release" pv_never sel_end_at_least 12

hk_stop_host
pv_finish
