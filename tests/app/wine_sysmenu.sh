#!/usr/bin/env bash
# The system menu after start-up and after each toggle, the toggles'
# effect on the hook library, hide and show, and the main window staying
# minimised when it is asked to open.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"

app_clear_settings
app_store_general quiet=1

# Wine's own system menu holds the separator before Close; Move and Size,
# Minimize and Maximize are gone, Restore and Close renamed.
menu_head='61728	Command &Panel
0	-
61536	E&xit Pivara
0	-
0	-'
with_tail() { printf '%s\n%s' "$menu_head" "$1"; }
slow_items='100	&About Pivara
320	&Slow Double Click
250	&Hide Pivara
300	Piv&ara Setup
0	-'
fast_items='100	&About Pivara
310	&Fast Double Click
250	&Hide Pivara
300	Piv&ara Setup
0	-'

app_start
pv_eq "menu after start-up" "$(with_tail "$slow_items
340	&Disable Pivara")" "$(app_menu)"
pv_eq "window minimised and visible" "iconic=1 visible=1" "$(app_ctl state)"
pv_eq "hook flags after start-up" "slow=0 disabled=0" "$(app_ctl flags)"

app_ctl post 320 >/dev/null
pv_eq "Slow Double Click turns into Fast in place" "$(with_tail "$fast_items
340	&Disable Pivara")" "$(app_menu)"
pv_eq "slow clicks in the hook" "slow=1 disabled=0" "$(app_ctl flags)"
app_ctl post 310 >/dev/null
pv_eq "Fast Double Click turns back" "$(with_tail "$slow_items
340	&Disable Pivara")" "$(app_menu)"
pv_eq "fast clicks in the hook" "slow=0 disabled=0" "$(app_ctl flags)"

app_ctl post 340 >/dev/null
pv_eq "Disable turns into Enable at the end" "$(with_tail "$slow_items
350	&Enable Pivara")" "$(app_menu)"
pv_eq "disabled in the hook" "slow=0 disabled=1" "$(app_ctl flags)"
pv_run "$PV_PIVARA" /Disable >/dev/null
pv_eq "IDM_DISABLE handed to a disabled copy leaves one Enable" "$(with_tail "$slow_items
350	&Enable Pivara")" "$(app_menu)"
app_ctl post 350 >/dev/null
app_ctl post 350 >/dev/null
pv_eq "Enable twice leaves one Disable" "$(with_tail "$slow_items
340	&Disable Pivara")" "$(app_menu)"
pv_eq "enabled in the hook" "slow=0 disabled=0" "$(app_ctl flags)"

# Hide and Show, from the menu and from a second start.
app_ctl post 250 >/dev/null
pv_check "Hide hides the window" pv_wait soon app_state_is "iconic=1 visible=0"
app_ctl post 320 >/dev/null
pv_eq "a toggle keeps a hidden window hidden" "iconic=1 visible=0" "$(app_ctl state)"
app_ctl post 310 >/dev/null
pv_run "$PV_PIVARA" /Show >/dev/null
pv_check "/Show shows it minimised again" pv_wait soon app_state_is "iconic=1 visible=1"

# Command Panel, a double click on the icon and a restore attempt open the
# Command Panel's way; the window stays minimised.
app_ctl post 61728 >/dev/null
app_ctl post 61488 >/dev/null   # SC_MAXIMIZE
# The menu is read through a message posted after those two: once it is
# read, the window has taken them.
app_ctl menu >/dev/null
pv_eq "Command Panel and Maximize: still minimised" "iconic=1 visible=1" "$(app_ctl state)"
read -r left top right bottom <<<"$(app_ctl rect)"
xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2)) click --repeat 2 --delay 80 1
pv_check "double click on the icon: still minimised" pv_never app_state_is_not "iconic=1 visible=1"
app_ctl restore >/dev/null
pv_eq "restore attempt: still minimised" "iconic=1 visible=1" "$(app_ctl state)"
pv_eq "still one main window" 1 "$(app_count)"
pv_shot minimised
# The Command Panel is open and modal over the main window, whose menu is out
# of reach until it closes.
pv_run "$PIVARA_TOOLS/pvdlgdump.exe" command class:PivaraPopup 2 >/dev/null
pv_check "the Command Panel closes" pv_dialog_gone class:PivaraPopup soon
app_ctl post 61536 >/dev/null   # SC_CLOSE, the Exit item
app_exit_is "Exit ends with 0" "$APP_PID"

# Start-up modes from switches.
app_start /Hide
pv_eq "/Hide: hidden" "iconic=1 visible=0" "$(app_ctl state)"
app_stop; pv_eq "/Hide: exit 0" 0 "$PV_RC"

app_start /Slow /Disable
pv_eq "/Slow /Disable: menu" "$(with_tail "$fast_items
350	&Enable Pivara")" "$(app_menu)"
pv_eq "/Slow /Disable: hook flags" "slow=1 disabled=1" "$(app_ctl flags)"
app_stop; pv_eq "/Slow /Disable: exit 0" 0 "$PV_RC"

# The hook library's flags outlive a run while another process maps it; a
# new start without switches still gets fast, enabled clicks, as its menu says.
app_start /Slow /Disable
pv_start -o "$PIVARA_RUN/app-hold.log" "$PIVARA_BIN/pvt_appctl.exe" hold 60
holder=$PV_LAST_PID
pv_check "another process maps the hook library" pv_wait start grep -q HELD "$PIVARA_RUN/app-hold.log"
app_stop
app_start
pv_eq "new run after a slow, disabled one: hook flags" "slow=0 disabled=0" "$(app_ctl flags)"
pv_eq "new run after a slow, disabled one: menu" "$(with_tail "$slow_items
340	&Disable Pivara")" "$(app_menu)"
app_stop
kill "$holder" 2>/dev/null

# Stored HiddenMode and SlowClick: hidden, slow.
app_store_general quiet=1 hidden=1 slow=1
app_start
pv_eq "stored HiddenMode: hidden" "visible=0" "$(app_ctl state | sed 's/iconic=. //')"
pv_eq "stored SlowClick: Fast item" "$(with_tail "$fast_items
340	&Disable Pivara")" "$(app_menu)"
app_stop; pv_eq "stored HiddenMode: exit 0" 0 "$PV_RC"
app_start /Show /Fast
pv_eq "/Show /Fast beat the stored options" "iconic=1 visible=1 slow=0" \
    "$(app_ctl state) $(app_ctl flags | sed 's/ disabled=.//')"
app_stop; pv_eq "/Show /Fast: exit 0" 0 "$PV_RC"
app_store_general quiet=1

pv_finish
