#!/usr/bin/env bash
# Entries configured through their builders and pressed: an entry typed in
# as a user would starts its program with its parameters, folder and show
# mode and stores exactly its own values; the Popup Command Window choice
# keeps the stored show mode and opens the nested window, whose entries use
# their own values; Cancel after Browse or Test stores nothing; OK with
# everything empty brings back "Build Command N".
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/commands/commands_lib.sh"

CHOOSER='Browse for Command or Shortcut'
driver() { pv_run "$PIVARA_TOOLS/dialogs_driver.exe" "$@"; }
# popup_values: the stored values of every popup entry.
popup_values() { cm_all_values | grep -E '^Popup'; }

app_clear_settings
app_store_general quiet=1
cm_launch_reset
app_start || { pv_log "Pivara did not start"; pv_finish; }

# ---- An unconfigured entry, typed in as a user would ----
cm_open 360
cm_click "$CM_POPUP" 1160
B1='Build Command 1'
if pv_check "pressing an unconfigured entry opens its builder" pv_dialog "$B1"; then
    pv_eq "the builder opens on the name" "" "$(cm_text "$B1" 1001)"
    xdotool type --delay 30 'My &Tool'
    xdotool key Tab
    xdotool type --delay 30 "$CM_LAUNCHED_WIN"
    xdotool key Tab
    xdotool type --delay 30 'alpha beta'
    xdotool key Tab
    xdotool type --delay 30 'C:\windows'
    xdotool key alt+m
    pv_check "typed text reached the name box" pv_wait soon eval '[ "$(cm_text "$B1" 1194)" = "C:\\windows" ]'
    pv_check "Alt+M selects Minimize" pv_wait soon eval '[ "$(cm_checked "$B1" 1166)" = 1 ]'
    xdotool key Return
    pv_check "Enter (OK) closes the builder" pv_dialog_gone "$B1"
fi
pv_eq "the entry is labelled with its name" "My &Tool" "$(cm_text "$CM_POPUP" 1160)"
pv_eq "OK stores exactly the entry's values" "Popup1Mode REG_DWORD 0x6
Popup1ModeN REG_DWORD 0x0
PopupCmd1 REG_SZ $CM_LAUNCHED_WIN
PopupDir1 REG_SZ C:\\windows
PopupName1 REG_SZ My &Tool
PopupParam1 REG_SZ alpha beta" "$(popup_values)"
cm_mark
cm_click "$CM_POPUP" 1160
cm_launch_is "pressing the entry" 'args=[alpha beta] dir=[C:\windows] show=6'
pv_check "the popup window closes after running" pv_dialog_gone "$CM_POPUP"

# ---- Popup Command Window keeps the stored show mode ----
cm_reg_text PopupCmd2 "$CM_LAUNCHED_WIN"
cm_reg_text PopupParam2 'never run'
cm_reg_number Popup2Mode 6
cm_open 360
pv_eq "an entry with a command but no name reads Untitled" Untitled "$(cm_text "$CM_POPUP" 1159)"
cm_click "$CM_POPUP" 1153   # Edit of entry 2
B2='Build Command 2'
if pv_check "Edit of entry 2 opens its builder" pv_dialog "$B2"; then
    pv_eq "stored Minimize is selected" 1 "$(cm_checked "$B2" 1166)"
    cm_click "$B2" 1167
    cm_set "$B2" 1001 'Sub &Menu'
    cm_click "$B2" 1
    pv_check "OK closes the builder" pv_dialog_gone "$B2"
fi
pv_eq "the nested entry shows its name" "Sub &Menu" "$(cm_text "$CM_POPUP" 1159)"
pv_eq "Popup Command Window stores the nested flag and keeps Minimize" "Popup2Mode REG_DWORD 0x6
Popup2ModeN REG_DWORD 0x1
PopupCmd2 REG_SZ $CM_LAUNCHED_WIN
PopupDir2 REG_SZ
PopupName2 REG_SZ Sub &Menu
PopupParam2 REG_SZ never run" "$(cm_entry_values 2)"
cm_click "$CM_POPUP" 1153
if pv_check "the builder opens again" pv_dialog "$B2"; then
    pv_eq "it selects Popup Command Window" 1 "$(cm_checked "$B2" 1167)"
    cm_click "$B2" 2
    pv_dialog_gone "$B2"
fi
before=$(cm_launch_lines)
cm_click "$CM_POPUP" 1159
pv_check "the entry opens the nested window titled with its name" pv_dialog 'Sub &Menu'
pv_eq "one popup window" 1 "$(cm_count "$CM_POPUP")"
pv_eq "the entry's own command was not run" "$before" "$(cm_launch_lines)"

# A nested entry: template 210's builder, the nested value names.
N='Sub &Menu'
cm_click "$N" 1161   # nested entry 3
B3='Build Command 3'
if pv_check "an unconfigured nested entry opens its builder" pv_dialog "$B3"; then
    pv_eq "the nested builder has no Popup Command Window" "" "$(dlg text "$B3" 1167 2>/dev/null)"
    cm_set "$B3" 1002 "$CM_LAUNCHED_WIN"
    cm_set "$B3" 1003 'nested args'
    cm_set "$B3" 1194 'C:\windows\system32'
    cm_click "$B3" 1165
    cm_click "$B3" 1
    pv_check "OK closes the nested builder" pv_dialog_gone "$B3"
fi
pv_eq "a nested entry with a command reads Untitled" Untitled "$(cm_text "$N" 1161)"
pv_eq "the nested entry stores its own values, no nested flag" "Popup2-3Mode REG_DWORD 0x0
PopupCmd2-3 REG_SZ $CM_LAUNCHED_WIN
PopupDir2-3 REG_SZ C:\\windows\\system32
PopupName2-3 REG_SZ
PopupParam2-3 REG_SZ nested args" "$(cm_entry_values 2-3)"
cm_mark
cm_click "$N" 1161
cm_launch_is "pressing the nested entry" 'args=[nested args] dir=[C:\windows\system32] show=0'
pv_check "the nested window closes after running" pv_dialog_gone "$CM_POPUP"

# A nested window without a name.
cm_open 360
cm_click "$CM_POPUP" 1156   # Edit of entry 4
if pv_check "Edit of entry 4" pv_dialog 'Build Command 4'; then
    cm_click 'Build Command 4' 1167
    cm_click 'Build Command 4' 1
    pv_dialog_gone 'Build Command 4'
fi
pv_eq "a nested window entry without a name reads Untitled" Untitled "$(cm_text "$CM_POPUP" 1162)"
cm_click "$CM_POPUP" 1162
pv_check "its window keeps the caption Untitled Popup Commands" pv_dialog 'Untitled Popup Commands'
cm_close_popup

# ---- Cancel after Browse or Test stores nothing ----
cm_reg_text PopupName5 Five
cm_reg_text PopupCmd5 five.exe
cm_reg_number Popup5Mode 5
stored=$(popup_values)
B5='Build Command 5'
cm_open 360
cm_click "$CM_POPUP" 1157
if pv_check "Edit of entry 5" pv_dialog "$B5"; then
    cm_set "$B5" 1001 ''
    cm_click "$B5" 1193
    pv_check "Browse opens the file chooser" pv_dialog "$CHOOSER"
    driver choose "$CHOOSER" "$CM_LAUNCHED_WIN" >/dev/null
    pv_check "the chosen file becomes the command" pv_wait soon eval \
        '[ "$(cm_text "$B5" 1002)" = "$CM_LAUNCHED_WIN" ]'
    pv_eq "an empty name takes the file's name" pvt_launched.exe "$(cm_text "$B5" 1001)"
    cm_click "$B5" 2
    pv_check "Cancel closes the builder" pv_dialog_gone "$B5"
fi
pv_eq "Cancel after Browse stores nothing" "$stored" "$(popup_values)"
pv_eq "the label is the stored one" Five "$(cm_text "$CM_POPUP" 1163)"

cm_click "$CM_POPUP" 1157
if pv_check "Edit of entry 5 again" pv_dialog "$B5"; then
    cm_click "$B5" 1193
    pv_dialog "$CHOOSER"
    driver choose "$CHOOSER" "$CM_LAUNCHED_WIN" >/dev/null
    pv_wait soon eval '[ "$(cm_text "$B5" 1002)" = "$CM_LAUNCHED_WIN" ]'
    pv_eq "a name already there stays" Five "$(cm_text "$B5" 1001)"
    cm_set "$B5" 1003 'test args'
    cm_set "$B5" 1194 'C:\windows'
    cm_click "$B5" 1165   # Hide: Test ignores it
    cm_mark
    cm_click "$B5" 1195
    cm_launch_is "Test" 'args=[test args] dir=[C:\windows] show=5'
    pv_eq "the builder stays open after Test" 1 "$(cm_count "$B5")"
    cm_click "$B5" 2
    pv_dialog_gone "$B5"
fi
pv_eq "Cancel after Test stores nothing" "$stored" "$(popup_values)"

# ---- OK with everything empty ----
cm_click "$CM_POPUP" 1157
if pv_check "Edit of entry 5 once more" pv_dialog "$B5"; then
    for id in 1001 1002 1003 1194; do cm_set "$B5" $id ''; done
    cm_click "$B5" 1
    pv_dialog_gone "$B5"
fi
pv_eq "an emptied entry reads Build Command 5 again" "$B5" "$(cm_text "$CM_POPUP" 1163)"
pv_eq "OK stores the empty values" "Popup5Mode REG_DWORD 0x5
Popup5ModeN REG_DWORD 0x0
PopupCmd5 REG_SZ
PopupDir5 REG_SZ
PopupName5 REG_SZ
PopupParam5 REG_SZ" "$(cm_entry_values 5)"
cm_click "$CM_POPUP" 1163
pv_check "pressing the emptied entry opens its builder" pv_dialog "$B5"
cm_click "$B5" 2
cm_close_popup

app_stop
pv_eq "Pivara ends with 0" 0 "$PV_RC"
pv_finish
