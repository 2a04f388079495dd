#!/usr/bin/env bash
# The predefined buttons: Control Panel starts "control.exe" in the system
# folder (the Windows folder on Windows 95); Start Menu or Task List, Mouse
# Setup and About hand their commands to the main window and close the
# popup window; Help and F1 open the help of the window's form and leave it
# open; Exit and Escape close it.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/commands/commands_lib.sh"

PANEL='Wine Control Panel'
WATCH_OUT=$PIVARA_RUN/$PV_TEST-watch.log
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
    wine "$PIVARA_BIN/pvt_syscmd.exe" watch 40 "$3" </dev/null >"$WATCH_OUT" 2>/dev/null &
    local watcher=$!
    PV_PIDS+=("$watcher")
    pv_wait "$PV_START_WAIT" grep -q ready "$WATCH_OUT"
    cm_click "$CM_POPUP" "$2"
    pv_wait_rc "$watcher" 45
    pv_eq "$1 hands command $3 to the main window" 0 "$PV_RC"
    pv_check "$1 closes the popup window" cm_gone "$CM_POPUP"
}

# control_panel WHAT FOLDER
control_panel() {
    cm_open 360
    cm_click "$CM_POPUP" 1055
    pv_check "$1: Control Panel closes the popup window" cm_gone "$CM_POPUP"
    if pv_check "$1: the Control Panel opens" cm_wait "$PANEL" 20; then
        pv_eq "$1: it runs in the $2 folder" "$2" "$(dlg cwd "$PANEL")"
        dlg close "$PANEL" >/dev/null
        cm_gone "$PANEL" 20
    fi
}

restart ""
control_panel "Windows NT" 'C:\windows\system32\'
cm_open 360
posts "Start Menu" 1134 0xF130
cm_open 360
posts "Mouse Setup" 1135 300
dlg close class:PivaraSetup >/dev/null 2>&1
cm_gone class:PivaraSetup
cm_open 360
posts "About" 1191 100
ABOUT='class:#32770=Pivara'
if pv_check "the About box opens" cm_wait "$ABOUT"; then
    dlg command "$ABOUT" 1 >/dev/null
    cm_gone "$ABOUT"
fi

# Help and F1: the help of the window's form; the window stays.
help_opens() {
    pv_check "$1 opens the popup help" cm_wait "$HELP" || return
    local want="Up to $3 user defined commands" count
    count=$(cm_text "$HELP" 1244)
    pv_eq "$1: the help tells of $3 commands" "$want" "${count:0:${#want}}"
    dlg command "$HELP" 1 >/dev/null
    pv_check "$1: the help closes" cm_gone "$HELP"
    pv_eq "$1: the popup window stays open" 1 "$(cm_count "$2")"
}
cm_open 360
cm_click "$CM_POPUP" 1046
help_opens "Help" "$CM_POPUP" 256
pv_check "the popup window is in front" pv_wait 10 dlg front "$CM_POPUP"
xdotool key F1
help_opens "F1" "$CM_POPUP" 256
cm_click "$CM_POPUP" 1161
pv_check "the nested window opens" cm_wait Nested
cm_click Nested 1046
help_opens "Help in the nested window" Nested 16
dlg command Nested 1 >/dev/null   # Exit
pv_check "Exit closes the window" cm_gone "$CM_POPUP"
cm_open 360
pv_check "the popup window is in front" pv_wait 10 dlg front "$CM_POPUP"
xdotool key Escape
pv_check "Escape closes the window" cm_gone "$CM_POPUP"

restart win95
control_panel "Windows 95" 'C:\windows\'
restart nt351
cm_open 360
pv_eq "Windows NT 3.51: the button reads Task List" '&Task List' "$(cm_text "$CM_POPUP" 1134)"
posts "Task List" 1134 0xF130

app_stop
pv_eq "Pivara ends with 0" 0 "$PV_RC"
pv_finish
