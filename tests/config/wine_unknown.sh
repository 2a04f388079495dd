#!/usr/bin/env bash
# A stored action that no radio button of a group carries leaves the group
# unchecked, and OK stores it unchanged: 5 for the middle button, 101 (copy)
# for the Left then Right chord in the chord setup and in the two-button form.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/config/config_lib.sh"

# radios TITLE ID...: the states of those buttons.
radios() {
    local t=$1; shift
    probe states "$t" | tr ' ' '\n' | grep -E "^($(IFS='|'; echo "$*"))=" | paste -sd' '
}

app_clear_settings
cf_version default
app_store_general quiet=1 twob=3
cf_store Button3Mode=5 Button3Cmd=text:notepad.exe Cmd3Mode=6 Cmd3Name=text:Pad \
         Chord1Mode=101 Chord1Cmd=text: Cmd1Mode=5
app_start || { pv_log "Pivara did not start"; pv_finish; }

pv_check "the setup dialog opens" cf_open_setup || pv_finish
pv_eq "middle button 5: no radio button checked" \
    "1115=0 1033=0 1054=0 1116=0 1093=0 1117=0 1121=0 1036=0" \
    "$(radios "$T3" 1115 1033 1054 1116 1093 1117 1121 1036)"
pv_eq "the display name labels the Command button" "Pad" "$(cf_text "$T3" 1197)"
cf_click "$T3" 1
pv_check "OK closes it" pv_dialog_gone "$T3"
pv_eq "OK stores 5 unchanged" "REG_DWORD 0x5" "$(cf_reg Button3Mode)"
pv_eq "and the command with it" "REG_SZ notepad.exe" "$(cf_reg Button3Cmd)"

pv_check "the chord setup opens" cf_open_chords || pv_finish
pv_eq "Left then Right 101: its group unchecked" "1045=0 1029=0 1052=0 1031=0" \
    "$(radios "$TC" 1045 1029 1052 1031)"
pv_eq "the other chords, with nothing stored, Not Assigned" "1049=1 1048=1" "$(radios "$TC" 1049 1048)"
cf_click "$TC" 1
pv_check "OK closes it" pv_dialog_gone "$TC"
pv_eq "OK stores 101 unchanged" "REG_DWORD 0x65" "$(cf_reg Chord1Mode)"
app_stop

# The two-button form, opened with the program's code.
cf_form_start 2
if pv_check "the two-button form opens" pv_dialog "$T2"; then
    pv_eq "Left and Right 101: no radio button checked" "1045=0 1029=0 1052=0 1031=0" \
        "$(radios "$T2" 1045 1029 1052 1031)"
    pv_eq "with 2ButtonMode 3 the 3 Button box opens checked" "1072=0 1207=1" "$(radios "$T2" 1072 1207)"
    cf_click "$T2" 1072
    pv_eq "in the two-button form the boxes toggle on their own: both checked" "1072=1 1207=1" \
        "$(radios "$T2" 1072 1207)"
    cf_click "$T2" 1
    pv_check "OK ends it" cf_form_ended
    pv_eq "OK stores 101 unchanged" "REG_DWORD 0x65" "$(cf_reg Chord1Mode)"
    pv_eq "both boxes checked store three-button use" "REG_DWORD 0x3" "$(cf_reg 2ButtonMode)"
fi
pv_finish
