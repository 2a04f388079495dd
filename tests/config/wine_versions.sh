#!/usr/bin/env bash
# Windows 95, NT 4 and NT 3.51 (Wine's version setting): the Task List
# buttons read "Start Menu" where Ctrl+Esc opens the Start menu; on NT 3.51
# Open Links shows the indeterminate state and is not saved.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/config/config_lib.sh"

run_version() {
    local ver=$1 label=$2 shell=$3
    cf_version "$ver"
    app_clear_settings
    app_store_general quiet=1 twob=3
    cf_store OpenLinks=1
    app_start || { pv_log "$ver: Pivara did not start"; return; }

    if pv_check "$ver: the setup dialog opens" cf_open_setup; then
        pv_eq "$ver: middle button Task List reads $label" "$label" "$(cf_text "$T3" 1054)"
        if [ "$shell" = 1 ]; then
            pv_eq "$ver: Open Links shows the stored 1" 1 "$(cf_check "$T3" 1243)"
            cf_click "$T3" 1243
            pv_eq "$ver: a click makes it indeterminate" 2 "$(cf_check "$T3" 1243)"
        else
            pv_eq "$ver: Open Links shows the indeterminate state" 2 "$(cf_check "$T3" 1243)"
            cf_click "$T3" 1243
        fi
        pv_shot "setup-$ver"
        cf_click "$T3" 1
        pv_check "$ver: OK closes it" pv_dialog_gone "$T3"
        if [ "$shell" = 1 ]; then
            pv_eq "$ver: the indeterminate box is saved as 2" "REG_DWORD 0x2" "$(cf_reg OpenLinks)"
        else
            pv_eq "$ver: Open Links is not saved" "REG_DWORD 0x1" "$(cf_reg OpenLinks)"
        fi
    fi
    if pv_check "$ver: the chord setup opens" cf_open_chords; then
        pv_eq "$ver: the three Task List buttons read $label" "$label|$label|$label" \
            "$(cf_text "$TC" 1052)|$(cf_text "$TC" 1053)|$(cf_text "$TC" 1120)"
        cf_click "$TC" 2
        pv_check "$ver: Cancel closes it" pv_dialog_gone "$TC"
    fi
    app_stop
    pv_eq "$ver: Pivara ends with 0" 0 "$PV_RC"

    cf_form_start 2
    if pv_check "$ver: the two-button form opens" pv_dialog "$T2"; then
        pv_eq "$ver: two-button form Task List reads $label" "$label" "$(cf_text "$T2" 1052)"
        cf_click "$T2" 2
        pv_check "$ver: Cancel ends it" cf_form_ended
    fi
}

run_version win95 'Start Menu' 1
run_version nt40 'Start Menu' 1
run_version nt351 'Task List' 0
cf_version default
pv_finish
