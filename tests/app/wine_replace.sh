#!/usr/bin/env bash
# Kill, Reload, a stored KeepHook and Uninstall close the running copy; a
# copy that will not close ends in message 4.  Exit is clean even when
# WM_CLOSE comes twice.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"

app_clear_settings
app_store_general quiet=1

# /Kill with nothing running: exit 0, no window.
pv_run "$PV_PIVARA" /Kill >/dev/null
pv_eq "/Kill alone exits with 0" 0 $?
pv_eq "/Kill alone leaves no window" 0 "$(app_count)"

# /Kill closes the running copy; both end with 0.
app_start
first=$APP_PID
pv_run "$PV_PIVARA" /kill >/dev/null
pv_eq "/Kill exits with 0" 0 $?
app_exit_is "/Kill: the first copy ended with 0" "$first"
pv_eq "/Kill: no window left" 0 "$(app_count)"

# /Kill /Reload: closed, and the new copy exits as well.
app_start
first=$APP_PID
pv_run "$PV_PIVARA" /Kill /Reload >/dev/null
pv_eq "/Kill /Reload exits with 0" 0 $?
app_exit_is "/Kill /Reload: the first copy ended" "$first"

# /Reload replaces the running copy.
app_start
first=$APP_PID
pv_start "$PV_PIVARA" -RELOAD
second=$PV_LAST_PID
app_exit_is "/Reload: the first copy ended with 0" "$first"
pv_check "/Reload: the new copy runs its window" app_ctl wait-window start
pv_check "/Reload: the new copy is still running" kill -0 "$second"
pv_eq "/Reload: one window" 1 "$(app_count)"
APP_PID=$second
app_stop; pv_eq "/Reload: the new copy exits with 0" 0 "$PV_RC"

# A stored KeepHook replaces the running copy without any switch.
app_start
first=$APP_PID
app_store_general quiet=1 keephook=1
pv_start "$PV_PIVARA"
second=$PV_LAST_PID
app_exit_is "KeepHook: the first copy ended with 0" "$first"
pv_check "KeepHook: the new copy runs" app_ctl wait-window start
pv_check "KeepHook: the new copy is still running" kill -0 "$second"
APP_PID=$second
app_stop; pv_eq "KeepHook: the new copy exits with 0" 0 "$PV_RC"
app_store_general quiet=1

# The splash after a replacement: with /Reload it comes, after a stored
# KeepHook replaced the copy it does not.
splash_open() { [ "$(app_ctl dialogs)" -ge 1 ]; }
app_store_general quiet=0
app_start
first=$APP_PID
pv_start "$PV_PIVARA" /Reload
second=$PV_LAST_PID
app_exit_is "/Reload over a copy with its splash open: it ends with 0" "$first"
pv_check "/Reload: the new copy shows its splash" pv_wait start splash_open
APP_PID=$second
app_stop; pv_eq "/Reload: closed with its splash open, exit 0" 0 "$PV_RC"
app_store_general quiet=0 keephook=1
app_start
first=$APP_PID
pv_start "$PV_PIVARA"
second=$PV_LAST_PID
app_exit_is "KeepHook replacement: the first copy ended with 0" "$first"
pv_check "KeepHook replacement: the new copy runs" app_ctl wait-window start
# A copy that shows its splash posts itself the command for it as it
# starts; the About box, asked for by a message posted after that, comes
# after the splash would have.
app_ctl post 100 >/dev/null
if pv_check "KeepHook replacement: About opens" pv_dialog 'class:#32770=Pivara'; then
    pv_check "KeepHook replacement: no splash" test "$(app_ctl dialogs)" = 1
    dlg close 'class:#32770=Pivara' >/dev/null
    pv_dialog_gone 'class:#32770=Pivara'
fi
APP_PID=$second
app_stop; pv_eq "KeepHook replacement: exit 0" 0 "$PV_RC"
app_store_general quiet=1

# /Uninstall with a copy running: it is closed, the keys go, no window.
app_start
first=$APP_PID
pv_run "$PV_PIVARA" /Uninstall >/dev/null
pv_eq "/Uninstall exits with 0" 0 $?
app_exit_is "/Uninstall: the running copy ended with 0" "$first"
pv_eq "/Uninstall: no window" 0 "$(app_count)"
pv_check "/Uninstall: Parameters key deleted" sh -c "! wine reg query '$PV_KEY' >/dev/null 2>&1"
pv_check "/Uninstall: product key deleted" sh -c "! wine reg query 'HKCU\\Software\\Norvane\\Pivara' >/dev/null 2>&1"
pv_check "/Uninstall: maker key stays" sh -c "wine reg query 'HKCU\\Software\\Norvane' >/dev/null 2>&1"

# /Uninstall with nothing running.
app_store_general quiet=1
pv_run "$PV_PIVARA" /Uninstall >/dev/null
pv_eq "/Uninstall alone exits with 0" 0 $?
pv_eq "/Uninstall alone: no window" 0 "$(app_count)"
pv_check "/Uninstall alone: Parameters key deleted" sh -c "! wine reg query '$PV_KEY' >/dev/null 2>&1"
app_store_general quiet=1

# WM_CLOSE twice before the loop ends: one teardown, exit 0, no message 12
# (which would keep the process waiting for an answer).
app_start
pv_run "$PIVARA_TOOLS/pvt_appctl.exe" close >/dev/null
pv_run "$PIVARA_TOOLS/pvt_appctl.exe" close >/dev/null
app_exit_is "two WM_CLOSE: exit 0" "$APP_PID"

# WM_ENDSESSION ends the program even when the log-off was cancelled.
app_start
app_ctl endsession >/dev/null
app_exit_is "WM_ENDSESSION (FALSE): exit 0" "$APP_PID"
pv_eq "WM_ENDSESSION: no window left" 0 "$(app_count)"

# A copy that ignores WM_CLOSE: after 50 polls message 4, then exit 0.
log=$PIVARA_RUN/app-stuck.log
pv_start -o "$log" "$PIVARA_BIN/pvt_standin.exe" --ignore-close
stuck=$PV_LAST_PID
pv_check "stubborn stand-in is up" pv_wait start grep -q READY "$log"
pv_start "$PV_PIVARA" /Kill
killer=$PV_LAST_PID
pv_check "message 4 appears" pv_wait start app_ctl msgbox Pivara
pv_eq "message 4 text" "Another instance of Pivara was found, but it could not be terminated.
Terminating this instance." "$(app_ctl msgbox Pivara ok)"
app_exit_is "after message 4 the new copy exits with 0" "$killer"
pv_eq "the stubborn copy got one WM_CLOSE (1)" "CLOSE 1" "$(grep CLOSE "$log" | tr -d '\r')"
kill "$stuck" 2>/dev/null

pv_finish
