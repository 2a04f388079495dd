#!/usr/bin/env bash
# The predefined buttons: Control Panel starts "control.exe" in the system
# folder (the Windows folder on Windows 95); Start Menu or Task List, Mouse
# Setup and About hand their commands to the main window and close the
# popup window; Help and F1 open the help of the window's form and leave it
# open; Exit and Escape close it.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/commands/commands_lib.sh"

PANEL='Wine Control Panel'
WATCH_OUT=$PIVARA_RUN/$PV_NAME-watch.log
HELP='Pivara Popup Command help'

app_clear_settings
app_store_general quiet=1
cm_reg_number Popup3ModeN 1
cm_reg_number Popup3Mode 5
cm_reg_text PopupName3 Nested

# restart [VERSION]: Pivara under that Windows version (read at start).
restart() {
    [ -n "${APP_PID:-}" ] && app_stop
    cm_version "$1"
    app_start || pv_log "Pivara did not start"
}

# posts WHAT ID CODE: pressing button ID hands system command CODE to the
# main window and closes the popup window.
posts() {
    rm -f "$WATCH_OUT"
    # Long waits: the watcher's hook library is loaded into the emulated
    # 32-bit Pivara as its thread takes the command, slow on a loaded machine.
    pv_start -o "$WATCH_OUT" -e /dev/null "$PIVARA_BIN/pvt_syscmd.exe" watch start "$3"
    local watcher=$PV_LAST_PID
    pv_wait start grep -q ready "$WATCH_OUT"
    cm_click "$CM_POPUP" "$2"
    pv_wait_rc "$watcher" start
    pv_eq "$1 hands command $3 to the main window" 0 "$PV_RC"
    pv_check "$1 closes the popup window" pv_dialog_gone "$CM_POPUP"
}

# control_panel WHAT FOLDER
control_panel() {
    cm_open 360
    cm_click "$CM_POPUP" 1055
    pv_check "$1: Control Panel closes the popup window" pv_dialog_gone "$CM_POPUP"
    if pv_check "$1: the Control Panel opens" pv_dialog "$PANEL" soon; then
        pv_eq "$1: it runs in the $2 folder" "$2" "$(dlg cwd "$PANEL")"
        dlg close "$PANEL" >/dev/null
        pv_dialog_gone "$PANEL" soon
    fi
}

restart ""
control_panel "Windows NT" 'C:\windows\system32\'
cm_open 360
posts "Start Menu" 1134 0xF130
cm_open 360
posts "Mouse Setup" 1135 300
dlg close class:PivaraSetup >/dev/null 2>&1
pv_dialog_gone class:PivaraSetup
cm_open 360
posts "About" 1191 100
ABOUT='class:#32770=Pivara'
if pv_check "the About box opens" pv_dialog "$ABOUT"; then
    dlg command "$ABOUT" 1 >/dev/null
    pv_dialog_gone "$ABOUT"
fi

# Help and F1: the help of the window's form; the window stays.
help_opens() {
    pv_check "$1 opens the popup help" pv_dialog "$HELP" || return
    local want="Up to $3 user defined commands" count
    count=$(cm_text "$HELP" 1244)
    pv_eq "$1: the help tells of $3 commands" "$want" "${count:0:${#want}}"
    dlg command "$HELP" 1 >/dev/null
    pv_check "$1: the help closes" pv_dialog_gone "$HELP"
    pv_eq "$1: the popup window stays open" 1 "$(cm_count "$2")"
}
cm_open 360
cm_click "$CM_POPUP" 1046
help_opens "Help" "$CM_POPUP" 256
pv_check "the popup window is in front" pv_wait soon dlg front "$CM_POPUP"
xdotool key F1
help_opens "F1" "$CM_POPUP" 256
cm_click "$CM_POPUP" 1161
pv_check "the nested window opens" pv_dialog Nested
cm_click Nested 1046
help_opens "Help in the nested window" Nested 16
dlg command Nested 1 >/dev/null   # Exit
pv_check "Exit closes the window" pv_dialog_gone "$CM_POPUP"
cm_open 360
pv_check "the popup window is in front" pv_wait soon dlg front "$CM_POPUP"
xdotool key Escape
pv_check "Escape closes the window" pv_dialog_gone "$CM_POPUP"

restart win95
control_panel "Windows 95" 'C:\windows\'
restart nt351
cm_open 360
pv_eq "Windows NT 3.51: the button reads Task List" '&Task List' "$(cm_text "$CM_POPUP" 1134)"
posts "Task List" 1134 0xF130

app_stop
pv_eq "Pivara ends with 0" 0 "$PV_RC"
pv_finish
