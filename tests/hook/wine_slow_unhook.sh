#!/usr/bin/env bash
# Slow mode spaces the synthesised events by the click delay; UnhookMouseHook
# refuses while a click worker of its own process runs and succeeds after it.
# Also the control functions' answers: a second SetMouseHook, unhooking twice.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/hook/wine_hook_lib.sh"

hk_settings
hk_start_host || pv_finish
hk_reload >/dev/null
pv_eq "a second SetMouseHook is refused" 0 "$(hk_send set)"
pv_eq "CM_SLOW_ON" 1 "$(hk_send cm $CM_SLOW_ON)"
pv_eq "CM_QUERY_SLOW" 1 "$(hk_send cm $CM_QUERY_SLOW)"
pv_eq "slow click delay with the default double-click time" 100 "$(hk_send cm $CM_CLICK_DELAY)"

# The host unhooks at the worker's first press, then until it succeeds.
pv_eq "watch" 1 "$(hk_send watch-unhook)"
hk_mark
hk_click_host 50 50 2
pv_check "the double click arrives" hk_wait_msgs soon 4
pv_check "the host tried again until the worker ended" hk_wait_log soon '^unhook-after-worker'
pv_eq "the slow double click" "0201/dc01 0202/dc04 0203/dc01 0202/dc04" "$(hk_msgs)"
gaps=$(hk_log | tail -n +$((HK_MARK + 1)) | awk '$1 == "msg" { if (t) printf "%s%d", sep, $6 - t; sep = " "; t = $6 }')
pv_log "gaps between the events: $gaps ms"
spaced() { local g; for g in $gaps; do [ "$g" -ge 100 ] || return 1; done; }
pv_check "every gap is at least the click delay" spaced
pv_eq "UnhookMouseHook refused while the worker ran" "unhook-while-worker 0" "$(hk_log | grep '^unhook-while')"
pv_eq "and succeeded after it" 1 "$(hk_log | awk '$1 == "unhook-after-worker" { print $2 }')"

# The hook is gone: the middle button reaches the window.
hk_mark
hk_click_host 50 50 2
pv_check "unhooked: the middle click passes" hk_wait_msgs soon 2
pv_eq "unhooked: middle down and up" "0207/0000 0208/0000" "$(hk_msgs)"
pv_eq "nothing left to unhook" 0 "$(hk_send unhook)"
pv_eq "nothing left to remove" 0 "$(hk_send remove)"
pv_eq "SetMouseHook again" "$HOOK_OK" "$(hk_send set)"
pv_eq "CM_SLOW_OFF" 1 "$(hk_send cm $CM_SLOW_OFF)"
pv_eq "fast click delay" 1 "$(hk_send cm $CM_CLICK_DELAY)"
pv_eq "no worker running: UnhookMouseHook succeeds" 1 "$(hk_send unhook)"

pv_eq "strings 31 and 32 of the library" $'PivaraApp\nPivara' "$(hk_host --string 31 32)"

hk_stop_host
pv_finish
