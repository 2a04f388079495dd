#!/usr/bin/env bash
# With KeepHook, the watchdog puts back a hook removed from outside at its
# next tick: by RemoveMouseHook in another process, or by UnhookWindowsHookEx
# on the handle itself; middle clicks are double clicks again and Exit shows
# no message.  Without KeepHook nothing changes: the hook stays removed.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/hook/wine_hook_lib.sh"

app_clear_settings
app_store_general quiet=1
hk_start_logger || pv_finish

# A middle click on the logging window; then what arrives.
middle_click() { hk_mark; hk_click_host 50 50 2; }
double_arrived() { hk_msgs | grep -q '0203/dc01 0202/dc04'; }
middle_arrived() { hk_msgs | grep -q '0207/0000 0208/0000'; }

app_start /KeepHook
pv_check "Pivara runs" app_ctl wait-window soon
middle_click
pv_check "its hook: a middle click is a double click" pv_wait soon double_arrived

# removed_and_put_back HOW COMMAND: the hook is taken out by the command,
# and the watchdog puts it back.  Taken out just after a tick, so that the
# click that shows it gone comes before the next one (10 s on).
removed_and_put_back() {
    pv_check "$1: a watchdog's tick first" app_ctl watchdog soon
    pv_eq "$1" 1 "$(hk_call "$2")"
    middle_click
    pv_check "$1: the middle click passes" pv_wait soon middle_arrived
    pv_check "$1: the watchdog's tick" app_ctl watchdog soon
    middle_click
    pv_check "$1: put back, the middle click is a double click" pv_wait soon double_arrived
}
removed_and_put_back "RemoveMouseHook from another process" remove
removed_and_put_back "UnhookWindowsHookEx on the handle from another process" unhook-direct

app_stop
pv_eq "Exit: 0, no message" 0 "$PV_RC"

# Keep-hook off: the watchdog leaves things as they are.
app_start
pv_check "Pivara runs again" app_ctl wait-window soon
pv_eq "RemoveMouseHook from another process" 1 "$(hk_call remove)"
pv_check "keep-hook off: the watchdog's tick" app_ctl watchdog soon
middle_click
pv_check "keep-hook off: the hook stays removed" pv_wait soon middle_arrived
app_ctl close >/dev/null
pv_check "keep-hook off: Exit reports the missing hook (message 12)" pv_wait soon app_ctl msgbox MouseHook ok
pv_wait_rc "$APP_PID" soon
pv_eq "keep-hook off: Exit 0" 0 "$PV_RC"

hk_stop_host
pv_finish
