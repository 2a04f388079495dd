#!/usr/bin/env bash
# Gestures with nothing stored, through the real dialogs and the registry:
# the setup dialog's OK on a fresh install stores the middle button's
# command shown, so its builder opens on Show; and a chord's builder
# cancelled after typing and Test leaves nothing for the chord setup's OK
# to save but the chord's defaults.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/config/config_lib.sh"

shows() { echo "$(cf_check "$TB" 1164)$(cf_check "$TB" 1165)$(cf_check "$TB" 1166)"; }

app_clear_settings
cf_version default
app_store_general quiet=1 twob=3
rm -f "$CF_MARK"
app_start || { pv_log "Pivara did not start"; pv_finish; }

pv_check "the setup dialog opens on a fresh install" cf_open_setup || pv_finish
cf_click "$T3" 1
pv_check "OK closes it" pv_dialog_gone "$T3"
pv_eq "OK stores the middle button's command shown" \
    "$(cf_gesture 3 3 5)" "$(cf_reg_all | grep -E '^(Button3|Cmd3)')"
pv_check "the setup dialog opens again" cf_open_setup || pv_finish
cf_click "$T3" 1037
if pv_check "Edit opens the builder" pv_dialog "$TB"; then
    pv_eq "it opens on Show" 100 "$(shows)"
    cf_click "$TB" 2
    pv_dialog_gone "$TB"
fi
cf_click "$T3" 2
pv_check "Cancel closes the setup dialog" pv_dialog_gone "$T3"

pv_check "the chord setup opens with nothing stored for the chords" cf_open_chords || pv_finish
cf_click "$TC" 1035
if pv_check "Middle then Left's Edit opens the builder" pv_dialog "$TB"; then
    cf_type "$TB" 1001 Typed
    cf_type "$TB" 1002 cmd.exe
    cf_type "$TB" 1003 "/c echo tested> $CF_MARK_W"
    cf_click "$TB" 1166
    cf_click "$TB" 1195
    pv_check "Test runs the typed command" pv_wait soon cf_marked tested
    cf_click "$TB" 2
    pv_check "Cancel closes the builder" pv_dialog_gone "$TB"
    pv_eq "the Command button still reads Command" Command "$(cf_text "$TC" 1203)"
fi
cf_click "$TC" 1
pv_check "the chord setup's OK closes it" pv_dialog_gone "$TC"
pv_eq "it stores the chord's defaults, nothing of the cancelled builder" \
    "$(cf_gesture 2 0 5)" "$(cf_reg_all | grep -E '^(Chord2|Cmd2)')"
app_stop
pv_finish
