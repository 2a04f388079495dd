#!/usr/bin/env bash
# A drag lock switched on in the chord setup works in Notepad at once: a
# selection drag goes on after the physical release once the middle button
# was pulsed, until the next primary press.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/hook/wine_hook_lib.sh"
. "$PIVARA_TESTS/config/config_lib.sh"

sel_end() { hk_note getsel | cut -d' ' -f2; }
sel_end_at_least() { [ "$(sel_end)" -ge "$1" ]; }
sel_is_not() { [ "$(hk_note getsel)" != "$1" ]; }

# drag_and_release: press at "alpha", drag to "bravo", pulse the middle
# button, let go.
drag_and_release() {
    xdotool mousemove "$x1" "$y1" mousedown 1 sleep 0.1 mousemove "$x2" "$y2" sleep 0.1
    xdotool mousedown 2 sleep 0.05 mouseup 2 sleep 0.05
    xdotool mouseup 1 sleep 0.1
}

# on_to_delta: the pointer moves on to "delta", and the selection reaches
# it.  Moved again on every try, as a hand goes on moving: the lock's held
# button is pressed by a key event only after the first move that finds the
# button let go, and on a loaded machine that key can come behind the moves
# of one try.
on_to_delta() {
    xdotool mousemove $((x3 - 4)) "$y3" sleep 0.05 mousemove "$x3" "$y3"
    sel_end_at_least 19
}

app_clear_settings
cf_version default
app_store_general quiet=1 twob=3
# The middle button copies: its own double click, clicked by a worker whose
# events queue behind the test's release and moves on a loaded machine,
# would land on whatever word the pointer had moved to by then.
cf_store Drag2Mode=1 Button3Mode=101 Button3Cmd=text: Cmd3Mode=5
app_start || { pv_log "Pivara did not start"; pv_finish; }
hk_start_notepad || pv_finish
read -r x1 y1 <<<"$(hk_char_point 1)"
read -r x2 y2 <<<"$(hk_char_point 8)"
read -r x3 y3 <<<"$(hk_char_point 20)"

pv_check "the chord setup opens" cf_open_chords || pv_finish
pv_eq "a stored Left Drag Lock opens checked, the right one clear" "1219=1 1220=0" \
    "1219=$(cf_check "$TC" 1219) 1220=$(cf_check "$TC" 1220)"
# Off, then on again by the user.
cf_click "$TC" 1219
cf_click "$TC" 1
pv_check "OK closes it" pv_dialog_gone "$TC"
pv_eq "Left Drag Lock off stores 0" "REG_DWORD 0x0" "$(cf_reg Drag2Mode)"
pv_eq "Right Drag Lock off stores 0" "REG_DWORD 0x0" "$(cf_reg Drag4Mode)"

hk_note setsel 0 0
drag_and_release
pv_check "with the lock off the release ends the drag" pv_never on_to_delta

pv_check "the chord setup opens again" cf_open_chords || pv_finish
cf_click "$TC" 1219
cf_click "$TC" 1
pv_check "OK closes it" pv_dialog_gone "$TC"
pv_eq "Left Drag Lock on stores 1" "REG_DWORD 0x1" "$(cf_reg Drag2Mode)"

hk_note setsel 0 0
drag_and_release
pv_check "with the lock on the drag goes on after the release" pv_wait soon on_to_delta
locked=$(hk_note getsel)
xdotool mousedown 1 sleep 0.05 mouseup 1 sleep 0.1 mousemove "$x2" "$y2" sleep 0.05 mousemove $((x2 + 3)) "$y2"
pv_check "the next primary press ends it" pv_never sel_is_not "$locked"

app_stop
pv_finish
