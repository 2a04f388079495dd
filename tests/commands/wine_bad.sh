#!/usr/bin/env bash
# Bad stored entries: a command of 259 characters and one of 260 stored
# without a terminating zero, a name of 127 and one of 128 characters, a
# show mode outside 0, 5 and 6, a nested flag of 7.  The windows open, the
# labels follow the rules, the builders show what fits, and the program
# keeps running.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/commands/commands_lib.sh"

# hex TEXT: the bytes of TEXT as .reg hex without a terminating zero.
hex() { printf '%s' "$1" | od -An -tx1 -v | tr -s ' \n' ',,' | sed 's/^,//; s/,$//'; }
C259=$(printf 'c%.0s' $(seq 259))
C260=$(printf 'c%.0s' $(seq 260))
N127=$(printf 'n%.0s' $(seq 127))
N128=$(printf 'n%.0s' $(seq 128))

app_clear_settings
app_store_general quiet=1
cm_reg_import \
    "\"PopupCmd1\"=\"$C259\"" '"Popup1Mode"=dword:00000005' \
    "\"PopupCmd2\"=hex(1):$(hex "$C260")" '"Popup2Mode"=dword:00000005' \
    "\"PopupName3\"=\"$N127\"" '"Popup3Mode"=dword:00000005' \
    "\"PopupName4\"=hex(1):$(hex "$N128")" '"PopupCmd4"="x.exe"' '"Popup4Mode"=dword:00000005' \
    "\"PopupCmd5\"=\"$(sed 's/\\/\\\\/g' <<<"$CM_LAUNCHED_WIN")\"" '"PopupParam5"="mode nine"' '"PopupDir5"="C:\\windows"' \
    '"Popup5Mode"=dword:00000009' \
    '"PopupCmd6"="never.exe"' '"Popup6ModeN"=dword:00000007' '"Popup6Mode"=dword:00000005' \
    "\"PopupCmd6-1\"=hex(1):$(hex "$C260")" '"Popup6-1Mode"=dword:00000005' \
    "\"PopupName6-2\"=hex(1):$(hex "$N128")" '"Popup6-2Mode"=dword:00000005'
stored=$(cm_all_values)
pv_eq "the bad command is stored without its zero" "PopupCmd2 REG_SZ $C260" \
    "$(grep '^PopupCmd2 ' <<<"$stored")"
cm_launch_reset
app_start || { pv_log "Pivara did not start"; pv_finish; }

cm_open 360
pv_eq "259-character command: Untitled" Untitled "$(cm_text "$CM_POPUP" 1160)"
pv_eq "260 characters without a zero count as no command" 'Build Command 2' "$(cm_text "$CM_POPUP" 1159)"
pv_eq "127-character name shown whole" "$N127" "$(cm_text "$CM_POPUP" 1161)"
pv_eq "128 characters without a zero count as no name" Untitled "$(cm_text "$CM_POPUP" 1162)"
pv_eq "show mode 9: Untitled" Untitled "$(cm_text "$CM_POPUP" 1163)"
pv_eq "nested flag 7: Untitled" Untitled "$(cm_text "$CM_POPUP" 1164)"
cm_layout "window with bad entries" 204 "$CM_POPUP" '1134=Start &Menu' 1160=Untitled \
    "1161=$N127" 1162=Untitled 1163=Untitled 1164=Untitled

# builder ID ENTRY: opens the builder of entry ENTRY by its Edit button.
builder() { cm_click "$CM_POPUP" "$1"; pv_dialog "Build Command $2"; }
close_builder() { cm_click "Build Command $1" 2; pv_dialog_gone "Build Command $1"; }
if pv_check "builder of the 259-character command" builder 1154 1; then
    pv_eq "it shows the whole command" "$C259" "$(cm_text 'Build Command 1' 1002)"
    close_builder 1
fi
if pv_check "builder of the 260-character command" builder 1153 2; then
    pv_eq "it shows no command" "" "$(cm_text 'Build Command 2' 1002)"
    close_builder 2
fi
if pv_check "builder of the 128-character name" builder 1156 4; then
    pv_eq "it shows no name" "" "$(cm_text 'Build Command 4' 1001)"
    pv_eq "and the command" x.exe "$(cm_text 'Build Command 4' 1002)"
    close_builder 4
fi
if pv_check "builder of show mode 9" builder 1157 5; then
    pv_eq "it selects Show" 1 "$(cm_checked 'Build Command 5' 1164)"
    close_builder 5
fi
if pv_check "builder of nested flag 7" builder 1158 6; then
    pv_eq "it selects Show, not Popup Command Window" "1 0" \
        "$(cm_checked 'Build Command 6' 1164) $(cm_checked 'Build Command 6' 1167)"
    close_builder 6
fi
pv_eq "looking changes nothing stored" "$stored" "$(cm_all_values)"

cm_mark
cm_click "$CM_POPUP" 1163
cm_launch_is "an entry with show mode 9" 'args=[mode nine] dir=[C:\windows] show=9'
pv_dialog_gone "$CM_POPUP"

cm_open 360
cm_click "$CM_POPUP" 1164
pv_check "nested flag 7 opens the nested window" pv_dialog 'Untitled Popup Commands'
pv_eq "nested 260-character command: no command" 'Build Command 1' "$(cm_text "$CM_POPUP" 1160)"
pv_eq "nested 128-character name: no name" 'Build Command 2' "$(cm_text "$CM_POPUP" 1159)"
cm_close_popup

pv_eq "Pivara still runs" "iconic=1 visible=1" "$(app_ctl state)"
app_stop
pv_eq "Pivara ends with 0" 0 "$PV_RC"
pv_finish
