#!/usr/bin/env bash
# Run command: a gesture starts its program with the parameters, folder and
# show mode stored for it; with an empty command the main window (class
# "PivaraApp") gets WM_SYSCOMMAND 360.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/hook/wine_hook_lib.sh"

rec=$PIVARA_RUN/$PV_NAME-rec.txt
dir=$PIVARA_RUN/$PV_NAME-folder
mkdir -p "$dir"
rm -f "$rec"
recorded() { test -s "$rec" && tr -d '\r' <"$rec" | grep -q '^show='; }
field() { tr -d '\r' <"$rec" | sed -n "s/^$1=//p"; }

hk_settings Button3Mode=10 "Button3Cmd=text:$(pv_winpath "$PIVARA_BIN/pvrecord.exe")" \
    "Cmd3Param=text:$(pv_winpath "$rec") two words" "Cmd3Dir=text:$(pv_winpath "$dir")" \
    Cmd3Mode=6 Chord4Mode=10 Chord4Cmd=text: Cmd4Mode=5
hk_start_host --app || pv_finish
pv_eq "loads: middle button and Middle then Right run commands" "0 0 10 10 0 0" "$(hk_reload)"

hk_click_host 50 50 2
pv_check "the middle click started the command" pv_wait soon recorded
pv_eq "with its parameters" "$(pv_winpath "$rec") two words" "$(field cmdline)"
lower() { tr '[:upper:]' '[:lower:]'; }
pv_eq "in its folder" "$(pv_winpath "$dir" | lower)" "$(field cwd | lower)"
pv_eq "minimised" 6 "$(field show)"

# Empty command: the popup request goes to the main window.
xdotool mousemove $((HK_X + 60)) $((HK_Y + 60)) mousedown 2 sleep 0.05 mousedown 3 sleep 0.05 mouseup 3 mouseup 2
pv_check "WM_SYSCOMMAND IDM_POPUP reached the PivaraApp window" hk_wait_log soon '^syscmd 360 0$'

# Hidden, without a folder.
rm -f "$rec"
pv_reg_add "$HK_KEY" /v Cmd3Mode /t REG_DWORD /d 0
pv_run reg delete "$HK_KEY" /v Cmd3Dir /f >/dev/null 2>&1
pv_eq "reload of the middle button" 10 "$(hk_send cm $CM_LOAD_BUTTON3)"
hk_click_host 50 50 2
pv_check "started again" pv_wait soon recorded
pv_eq "hidden" 0 "$(field show)"

# Values are read as stored, whatever their type.
pv_reg_add "$HK_KEY" /v Button3Cmd /t REG_EXPAND_SZ /d "$(pv_winpath "$PIVARA_BIN/pvrecord.exe")"
pv_reg_add "$HK_KEY" /v Button3Mode /t REG_BINARY /d 0a000000
pv_eq "command as REG_EXPAND_SZ, mode as REG_BINARY: the load succeeds" 10 "$(hk_send cm $CM_LOAD_BUTTON3)"

hk_stop_host
pv_finish
