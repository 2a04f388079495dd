#!/usr/bin/env bash
# Assigning gestures as a user does, through the real Pivara: the middle
# button Copy in the setup dialog, then through Assign Chords the Middle
# then Left chord a double click.  The registry holds exactly those values,
# and Notepad at once gets what was assigned, without a restart.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/hook/wine_hook_lib.sh"
. "$PIVARA_TESTS/config/config_lib.sh"

clip_is() { [ "$(hk_note clip)" = "$1" ]; }

app_clear_settings
cf_version default
app_start || { pv_log "Pivara did not start"; pv_finish; }
hk_start_notepad || pv_finish

pv_check "the setup dialog opens" cf_open_setup || pv_finish
cf_click "$T3" 1116
pv_eq "clicking Copy to clipboard checks it alone" \
    "1115=0 1033=0 1054=0 1116=1 1093=0 1117=0 1121=0 1036=0" \
    "$(probe states "$T3" | tr ' ' '\n' | grep -E '^(1115|1033|1054|1116|1093|1117|1121|1036)=' | paste -sd' ')"
cf_click "$T3" 1091
pv_check "Assign Chords closes the setup dialog" pv_dialog_gone "$T3"
pv_check "and opens the chord setup in its place" pv_dialog "$TC"
pv_eq "the setup was saved before the chord setup opened" \
    "$(cf_expect "$(cf_general 3)" "$(cf_gesture 3 101 5)")" "$(cf_reg_all)"

cf_click "$TC" 1030
cf_click "$TC" 1
pv_check "OK closes the chord setup" pv_dialog_gone "$TC"
pv_eq "the registry holds exactly what was assigned" \
    "$(cf_expect "$(cf_general 3)" "$(cf_gesture 3 101 5)" "$(cf_gesture 1 0 5)" \
        "$(cf_gesture 2 3 5)" "$(cf_gesture 4 0 5)" "Drag2Mode REG_DWORD 0x0" "Drag4Mode REG_DWORD 0x0")" \
    "$(cf_reg_all)"
pv_eq "one Pivara, still running" 1 "$(app_count)"

# The middle button copies Notepad's selection.  A click into Notepad first
# gives it the keyboard, which the dialogs had.
read -r x y <<<"$(hk_char_point 24)"
xdotool mousemove "$x" "$y" click 1
hk_note clipset before
hk_note setsel 6 11
read -r x y <<<"$(hk_char_point 20)"
xdotool mousemove "$x" "$y" click 2
pv_check "a middle click copies the selection" pv_wait soon clip_is bravo
pv_eq "and leaves the selection" "6 11" "$(hk_note getsel)"

# Middle then Left double-clicks the word under the pointer.
hk_note setsel 0 0
read -r x y <<<"$(hk_char_point 14)"
xdotool mousemove "$x" "$y" mousedown 2 sleep 0.05 mousedown 1 sleep 0.05 mouseup 1 sleep 0.05 mouseup 2
pv_check "Middle then Left selects the word as a double click" pv_wait soon hk_sel_starts_at 12
pv_shot notepad

app_stop
pv_eq "Pivara ends with 0" 0 "$PV_RC"
pv_finish
