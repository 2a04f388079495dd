#!/usr/bin/env bash
# The ways to the top-level popup window (a gesture with no command, the
# Command Panel item, a double click on the minimised icon, a restore
# attempt), one window at a time; and every popup window and builder read
# from the running program against its template: top-level and nested
# window, the top-level and the nested builder, under the Windows versions
# that change the Task List button.  Screenshots go to the run's shots folder.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/commands/commands_lib.sh"
. "$PIVARA_TESTS/hook/wine_hook_lib.sh"

app_clear_settings
app_store_general quiet=1
# The middle button runs a command and none is set: it asks for the popup window.
cm_reg_import '"Button3Mode"=dword:0000000a' '"Button3Cmd"=""' '"Cmd3Mode"=dword:00000005'
app_start || { pv_log "Pivara did not start"; pv_finish; }

# opens WHAT: a top-level popup window came up, the only one, and the main
# window stayed minimised.
opens() {
    pv_check "$1 opens the popup window" pv_dialog "$CM_POPUP" || return 1
    pv_eq "$1: titled Command Panel" "$CM_PANEL" "$(cm_title "$CM_POPUP")"
    pv_eq "$1: one popup window" 1 "$(cm_count "$CM_POPUP")"
    pv_eq "$1: the main window stays minimised" "iconic=1 visible=1" "$(app_ctl state)"
}
front() { dlg front "$CM_POPUP" >/dev/null; }

# A nested window asked for before any entry opened one has no entries to
# show: it closes at once and stores nothing.
stored=$(cm_all_values)
app_ctl post 365 >/dev/null
app_ctl menu >/dev/null  # answered after the request
pv_check "IDM_POPUP2 with no entry pressed leaves no window" pv_dialog_gone "$CM_POPUP"
pv_eq "and stores nothing" "$stored" "$(cm_all_values)"

# ---- The ways in ----
hk_start_notepad || pv_finish
read -r x y <<<"$(hk_char_point 14)"
xdotool mousemove "$x" "$y" click 2
if opens "a middle click assigned Run Command without a command"; then
    hk_note focus >/dev/null
    pv_check "Notepad is in front" pv_wait soon eval '! front'
    app_ctl post 360 >/dev/null
    pv_check "a second request brings the popup window forward" pv_wait soon front
    xdotool mousemove "$x" "$y" click 2
    app_ctl menu >/dev/null  # answered after the request the click posted
    pv_eq "a second gesture opens no second window" 1 "$(cm_count "$CM_POPUP")"
    cm_close_popup
fi

app_ctl post 61728 >/dev/null  # SC_RESTORE, the Command Panel item
opens "the Command Panel item" && cm_close_popup

read -r left top right bottom <<<"$(app_ctl rect)"
xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2)) click --repeat 2 --delay 80 1
opens "a double click on the minimised window" && cm_close_popup

app_ctl restore >/dev/null
opens "a restore attempt" && cm_close_popup

# builder_help WHAT BUILDER SHOW_TEXT: Help and F1 open the builder help of
# the builder's form; the builder stays open.
BHELP='Pivara Command Builder help'
builder_help() {
    cm_click "$2" 1031
    if pv_check "$1: Help opens the builder help" pv_dialog "$BHELP"; then
        pv_eq "$1: the help's show-mode text" "$3" "$(cm_text "$BHELP" 1240)"
        dlg command "$BHELP" 1 >/dev/null
        pv_dialog_gone "$BHELP"
    fi
    pv_check "$1 is in front again" pv_wait soon dlg front "$2"
    xdotool key F1
    pv_check "$1: F1 opens the builder help" pv_dialog "$BHELP"
    dlg command "$BHELP" 1 >/dev/null
    pv_dialog_gone "$BHELP"
    pv_eq "$1 stays open" 1 "$(cm_count "$2")"
}

# ---- Templates, top-level window and builder ----
# A program reads the Windows version once, when it starts.
for row in ":Start &Menu" "win95:Start &Menu" "nt40:Start &Menu" "nt351:&Task List"; do
    ver=${row%%:*} task=${row#*:}
    app_stop
    cm_version "$ver"
    app_start
    cm_open 360 || { pv_check "${ver:-default}: popup window opens" false; continue; }
    pv_eq "${ver:-default}: Task List button" "$task" "$(cm_text "$CM_POPUP" 1134)"
    cm_layout "${ver:-default} top-level window" 204 "$CM_POPUP" "1134=$task"
    cm_close_popup
done
app_stop
cm_version ""
app_start

cm_open 360
cm_shot popup-top "$CM_POPUP"
# Under Wine on a virtual display a window that opens wholly inside another
# stays black on the screen: the popup window moves down for the pictures
# of the builders.
dlg move "$CM_POPUP" 0 380 >/dev/null
cm_click "$CM_POPUP" 1165   # Edit of entry 7
B7='Build Command 7'
if pv_check "Edit of entry 7 opens its builder" pv_dialog "$B7"; then
    cm_layout "top-level builder" 207 "$B7"
    pv_eq "nothing stored: Show selected" 1 "$(cm_checked "$B7" 1164)"
    cm_shot builder-top "$B7"
    builder_help "top-level builder" "$B7" 'Show, Hide, Minimize, or Popup Command Window'
    cm_click "$B7" 2
    pv_check "Cancel closes the builder" pv_dialog_gone "$B7"
    pv_eq "the popup window stays open" 1 "$(cm_count "$CM_POPUP")"
    pv_eq "entry 7 keeps its label" "$B7" "$(cm_text "$CM_POPUP" 1166)"
fi
cm_close_popup

# ---- Nested window and its builder ----
cm_reg_import '"PopupName5"="&Tools"' '"Popup5ModeN"=dword:00000001' '"Popup5Mode"=dword:00000005' \
    '"PopupName5-3"="Three"' '"PopupCmd5-3"="three.exe"' '"PopupParam5-3"="/x"' \
    '"PopupDir5-3"="C:\\"' '"Popup5-3Mode"=dword:00000006' \
    '"Popup6ModeN"=dword:00000001' '"Popup6Mode"=dword:00000005'
cm_open 360
pv_eq "an entry with a nested window shows its name" "&Tools" "$(cm_text "$CM_POPUP" 1163)"
pv_eq "a nested entry without a name reads Untitled" "Untitled" "$(cm_text "$CM_POPUP" 1164)"
cm_click "$CM_POPUP" 1163
pv_check "the nested window opens titled with the entry's name" pv_dialog '&Tools'
pv_eq "one popup window" 1 "$(cm_count "$CM_POPUP")"
cm_layout "nested window" 204 '&Tools' '1134=Start &Menu' '1161=Three'
cm_shot popup-nested '&Tools'
dlg move '&Tools' 0 380 >/dev/null
cm_click '&Tools' 1155   # Edit of nested entry 3
B3='Build Command 3'
if pv_check "Edit of nested entry 3 opens its builder" pv_dialog "$B3"; then
    cm_layout "nested builder" 210 "$B3" 1001=Three 1002=three.exe 1003=/x '1194=C:\'
    pv_eq "stored Minimize is selected" 1 "$(cm_checked "$B3" 1166)"
    cm_shot builder-nested "$B3"
    builder_help "nested builder" "$B3" 'Show, Hide, or Minimize:'
    cm_click "$B3" 2
    pv_check "Cancel closes the nested builder" pv_dialog_gone "$B3"
fi
cm_close_popup

cm_open 360
cm_click "$CM_POPUP" 1164
pv_check "the nested window of an entry without a name" pv_dialog 'Untitled Popup Commands'
cm_close_popup

app_stop
pv_eq "Pivara ends with 0" 0 "$PV_RC"
pv_finish
