#!/usr/bin/env bash
# With KeepHook the watchdog re-installs the hook every ten seconds: after
# it has run, a middle click still selects a word in Notepad.  While the
# user has disabled clicks it leaves the hook alone.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/hook/wine_hook_lib.sh"   # Notepad and the logging window

app_clear_settings
app_store_general quiet=1
app_start /KeepHook
hk_start_notepad || pv_finish
read -r x y < <(hk_char_point 14)

pv_check "the watchdog fires" app_ctl watchdog soon
pv_eq "after it: clicks enabled" "slow=0 disabled=0" "$(app_ctl flags)"
hk_note setsel 0 0
xdotool mousemove "$x" "$y" click 2
pv_check "after it: a middle click selects the word" pv_wait soon hk_sel_starts_at 12

app_ctl post 340 >/dev/null   # Disable
pv_check "the watchdog fires while disabled" app_ctl watchdog soon
pv_eq "while disabled: it stays disabled" "slow=0 disabled=1" "$(app_ctl flags)"
hk_start_logger || pv_finish
pv_check "while disabled: a middle click stays a middle click" hk_middle_passes
app_ctl post 350 >/dev/null   # Enable

app_stop
pv_eq "exit 0" 0 "$PV_RC"
pv_finish
