#!/usr/bin/env bash
# Help, F1 and the hand-over from the chord setup back to the button setup:
# the Help buttons and F1 open each dialog's own help window over it; Mouse
# Setup saves the chords, closes the chord setup and opens the setup dialog
# in its place.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/config/config_lib.sh"

H3='Pivara Setup help'
H2='Pivara [2-Button Mode] Setup help'
HC='Pivara Chord Setup help'
HB='Pivara Command Builder help'

# help_by HOW DIALOG ID HELP: Help button ID (HOW=button) or F1 (HOW=f1) in
# DIALOG opens HELP, whose OK closes it again.
help_by() {
    local how=$1 d=$2 id=$3 h=$4
    if [ "$how" = f1 ]; then
        cf_click "$d" "$id"   # the keyboard focus on one of its controls
        xdotool key F1
    else
        cf_click "$d" "$id"
    fi
    if pv_check "$d: $how opens \"$h\"" pv_dialog "$h"; then
        dlg click "$h" 1 >/dev/null
        pv_check "$d: the help window closes" pv_dialog_gone "$h"
        pv_check "$d: the dialog is still open" pv_dialog "$d"
    fi
}

app_clear_settings
cf_version default
app_store_general quiet=1 twob=3
app_start || { pv_log "Pivara did not start"; pv_finish; }

pv_check "the setup dialog opens" cf_open_setup || pv_finish
cf_click "$T3" 1046
if pv_check "Help opens the setup help" pv_dialog "$H3"; then
    pv_eq "with its Start Menu text" 'Start Menu:   This will popup the system Start Menu.\n(The same action as the <Ctrl> + <Esc> keys).' \
        "$(dlg text "$H3" 1122)"
    dlg click "$H3" 1 >/dev/null
    pv_dialog_gone "$H3"
fi
help_by f1 "$T3" 1067 "$H3"
cf_click "$T3" 1037
if pv_check "the builder opens" pv_dialog "$TB"; then
    help_by button "$TB" 1031 "$HB"
    help_by f1 "$TB" 1001 "$HB"
    cf_click "$TB" 2
    pv_dialog_gone "$TB"
fi
cf_click "$T3" 2
pv_check "Cancel closes the setup dialog" pv_dialog_gone "$T3"

pv_check "the chord setup opens" cf_open_chords || pv_finish
help_by button "$TC" 1046 "$HC"
help_by f1 "$TC" 1219 "$HC"
cf_click "$TC" 1075
cf_click "$TC" 1220
cf_click "$TC" 1216
pv_check "Mouse Setup closes the chord setup" pv_dialog_gone "$TC"
pv_check "and opens the setup dialog in its place" pv_dialog "$T3"
pv_eq "the chords were saved first" "REG_DWORD 0x65|REG_DWORD 0x1" "$(cf_reg Chord2Mode)|$(cf_reg Drag4Mode)"
pv_eq "one window of class PivaraSetup" 1 "$(dlg count class:PivaraSetup)"
cf_click "$T3" 2
pv_dialog_gone "$T3"
app_stop

cf_form_start 2
if pv_check "the two-button form opens" pv_dialog "$T2"; then
    help_by button "$T2" 1046 "$H2"
    help_by f1 "$T2" 1067 "$H2"
    cf_click "$T2" 2
    pv_check "Cancel ends it" cf_form_ended
fi
pv_finish
