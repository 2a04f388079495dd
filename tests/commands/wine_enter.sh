#!/usr/bin/env bash
# The Enter Command box: Run with an empty command line leaves the window
# open and starts nothing; a command run from it starts with its parameters,
# folder and show mode, and every later popup window, top-level or nested,
# shows it again; Browse fills the command line and keeps the folder.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/commands/commands_lib.sh"

CHOOSER='Browse for Command or Shortcut'
driver() { pv_run "$PIVARA_TOOLS/dialogs_driver.exe" "$@"; }

app_clear_settings
app_store_general quiet=1
# Entry 8 opens a nested window.
cm_reg_number Popup8ModeN 1
cm_reg_number Popup8Mode 5
cm_reg_text PopupName8 Nested
cm_launch_reset
app_start || { pv_log "Pivara did not start"; pv_finish; }

# shows WHERE WINDOW COMMAND PARAMS DIR RADIO: the box holds the remembered
# command and the radio button of its show mode is the one selected.
shows() {
    pv_eq "$1: command" "$3" "$(cm_text "$2" 1178)"
    pv_eq "$1: parameters" "$4" "$(cm_text "$2" 1192)"
    pv_eq "$1: folder" "$5" "$(cm_text "$2" 1195)"
    pv_eq "$1: show mode" "1179=$([ "$6" = 1179 ] && echo 1 || echo 0) 1180=$([ "$6" = 1180 ] && echo 1 || echo 0) 1181=$([ "$6" = 1181 ] && echo 1 || echo 0)" \
        "1179=$(cm_checked "$2" 1179) 1180=$(cm_checked "$2" 1180) 1181=$(cm_checked "$2" 1181)"
}

cm_open 360
shows "at start" "$CM_POPUP" "" "" "" 1179
before=$(cm_launch_lines)
cm_click "$CM_POPUP" 1176
app_ctl menu >/dev/null   # handled after the click, on the same thread
pv_eq "Run with an empty command line leaves the window open" 1 "$(cm_count "$CM_POPUP")"
pv_eq "and starts nothing" "$before" "$(cm_launch_lines)"

cm_set "$CM_POPUP" 1178 "$CM_LAUNCHED_WIN"
cm_set "$CM_POPUP" 1192 'one two'
cm_set "$CM_POPUP" 1195 'C:\windows'
cm_click "$CM_POPUP" 1180
cm_mark
cm_click "$CM_POPUP" 1176
cm_launch_is "Run" 'args=[one two] dir=[C:\windows] show=0'
pv_check "the window closes after Run" pv_dialog_gone "$CM_POPUP"

cm_open 360
shows "next top-level window" "$CM_POPUP" "$CM_LAUNCHED_WIN" 'one two' 'C:\windows' 1180
cm_click "$CM_POPUP" 1168
pv_check "the nested window opens" pv_dialog Nested
shows "nested window" Nested "$CM_LAUNCHED_WIN" 'one two' 'C:\windows' 1180
cm_click Nested 1181
cm_set Nested 1192 'three'
cm_mark
cm_click Nested 1176
cm_launch_is "Run in the nested window" 'args=[three] dir=[C:\windows] show=6'
pv_dialog_gone "$CM_POPUP"

cm_open 360
shows "top-level window after the nested one" "$CM_POPUP" "$CM_LAUNCHED_WIN" three 'C:\windows' 1181

# Browse: the chosen file becomes the command line; the folder stays.
cm_set "$CM_POPUP" 1178 ''
cm_click "$CM_POPUP" 1177
if pv_check "Browse opens the file chooser" pv_dialog "$CHOOSER"; then
    driver choose "$CHOOSER" "$CM_LAUNCHED_WIN" >/dev/null
    pv_check "the chosen file fills the command line" pv_wait soon eval \
        '[ "$(cm_text "$CM_POPUP" 1178)" = "$CM_LAUNCHED_WIN" ]'
    pv_eq "the folder stays" 'C:\windows' "$(cm_text "$CM_POPUP" 1195)"
fi
cm_close_popup
cm_open 360
pv_eq "the chosen command is remembered" "$CM_LAUNCHED_WIN" "$(cm_text "$CM_POPUP" 1178)"
cm_close_popup

app_stop
pv_eq "Pivara ends with 0" 0 "$PV_RC"
pv_finish
