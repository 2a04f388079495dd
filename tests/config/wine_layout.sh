#!/usr/bin/env bash
# The three setup dialogs and the command builder as the user sees them:
# every control of the running dialog against its template, the states they
# open with when nothing is stored, and what OK stores then.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/hook/wine_hook_lib.sh"
. "$PIVARA_TESTS/config/config_lib.sh"

app_clear_settings
cf_version default
app_start || { pv_log "Pivara did not start"; pv_finish; }

# Three-button form.
if pv_check "IDM_SETUP opens the three-button form" cf_open_setup; then
    cf_layout "setup 124" "$T3" 124 "$CF_EXE" "1054=Start Menu" "1044=mouse"
    pv_eq "setup 124: opening checks with nothing stored" \
        "1067=0 1069=0 1214=0 1236=0 1072=0 1207=1 1243=0 1115=0 1033=1 1054=0 1116=0 1093=0 1117=0 1121=0 1036=0" \
        "$(cf_opening "$T3")"
    pv_eq "setup 124: one window of class PivaraSetup" 1 "$(dlg count class:PivaraSetup)"
    pv_shot setup124
    cf_click "$T3" 1
    pv_check "OK closes the setup dialog" pv_dialog_gone "$T3"
    pv_eq "OK stores the general options and the middle button" \
        "$(cf_expect "$(cf_general 3)" "$(cf_gesture 3 3 5)")" "$(cf_reg_all)"
fi

# The hook took the stored double click up: a middle click selects a word.
hk_start_notepad || pv_finish
read -r x y <<<"$(hk_char_point 14)"
xdotool mousemove "$x" "$y" click 2
pv_check "after OK a middle click in Notepad is a double click" pv_wait soon hk_sel_starts_at 12

# Chord setup and the command builder.
if pv_check "IDM_CHORDS opens the chord setup" cf_open_chords; then
    cf_layout "chords 202" "$TC" 202 "$CF_EXE" "1052=Start Menu" "1053=Start Menu" "1120=Start Menu"
    pv_eq "chords 202: opening checks with no chords stored" \
        "1045=1 1029=0 1052=0 1031=0 1049=1 1030=0 1075=0 1089=0 1079=0 1115=0 1053=0 1032=0 1048=1 1118=0 1080=0 1090=0 1081=0 1116=0 1120=0 1119=0 1219=0 1220=0" \
        "$(cf_opening "$TC")"
    pv_shot chords202
    cf_click "$TC" 1035
    if pv_check "Edit opens the command builder" pv_dialog "$TB"; then
        cf_layout "builder 210" "$TB" 210 "$CF_EXE"
        pv_eq "builder 210: Show checked" "1164=1 1165=0 1166=0" "$(cf_opening "$TB")"
        pv_shot builder210
        cf_click "$TB" 2
        pv_check "Cancel closes the builder" pv_dialog_gone "$TB"
    fi
    pv_eq "the builder's Cancel leaves the chord's Command label" "Command" "$(cf_text "$TC" 1203)"
    cf_click "$TC" 2
    pv_check "Cancel closes the chord setup" pv_dialog_gone "$TC"
    pv_eq "Cancel stores no chord" "" "$(cf_reg Chord2Mode)"
fi
app_stop

# Two-button form: Wine always reports three buttons, so the real program
# never shows it; the test program opens it with the program's own code.
app_clear_settings
cf_form_start 2
if pv_check "the two-button form opens" pv_dialog "$T2"; then
    cf_layout "setup 126" "$T2" 126 "$CF_FORM_EXE" "1052=Start Menu" "1044=mouse"
    pv_eq "setup 126: opening checks with nothing stored" \
        "1067=0 1069=0 1214=0 1236=0 1072=0 1207=0 1243=0 1045=0 1029=1 1052=0 1031=0" \
        "$(cf_opening "$T2")"
    pv_shot setup126
    cf_click "$T2" 1
    pv_check "OK ends the two-button form" cf_form_ended
    stored=$(cf_reg_all)
    pv_eq "two-button OK stores the Left then Right chord with its defaults" \
        "$(cf_expect "$(cf_general 0)" "$(cf_gesture 1 3 5)")" "$stored"
    # Once the key read back empty here: what the form did, and a second
    # read, tell a save that never came from a read that failed.
    if [ -z "$stored" ]; then
        pv_log "  the form's output: $(cf_form_log | tr '\n' ' ')"
        sleep 2
        pv_log "  read again: $(cf_reg_all | wc -l) values"
    fi
fi

pv_finish
