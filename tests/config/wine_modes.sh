#!/usr/bin/env bash
# The Default Modes: Set applies them to the running Pivara at once and
# stores nothing; OK stores them and applies none.  On a mouse that reports
# three buttons (Wine always does) the 3 Button box cannot be cleared.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/config/config_lib.sh"

menu_has() { app_menu | grep -q "^$1	"; }
menu_lacks() { ! menu_has "$1"; }
flags_are() { [ "$(app_ctl flags)" = "$1" ]; }

app_clear_settings
cf_version default
app_store_general quiet=1
app_start || { pv_log "Pivara did not start"; pv_finish; }

# OK alone applies nothing.
pv_check "the setup dialog opens" cf_open_setup || pv_finish
cf_click "$T3" 1067
cf_click "$T3" 1
pv_check "OK closes the dialog" pv_dialog_gone "$T3"
pv_check "OK stores Hidden" pv_wait soon pv_is "REG_DWORD 0x1" cf_reg HiddenMode
pv_check "OK leaves the main window shown" app_state_is "iconic=1 visible=1"

# Set with Hidden hides the main window while the dialog is still open.
pv_check "the setup dialog opens again" cf_open_setup || pv_finish
pv_eq "Hidden opens checked, as stored" 1 "$(cf_check "$T3" 1067)"
cf_click "$T3" 1078
pv_check "Set with Hidden hides the main window at once" pv_wait soon app_state_is "iconic=1 visible=0"
pv_check "the dialog stays open" pv_dialog "$T3"
cf_click "$T3" 1067
cf_click "$T3" 1078
pv_check "Set without Hidden shows it again, minimised" pv_wait soon app_state_is "iconic=1 visible=1"

# Set with Slow Click switches the hook library and the menu item.
cf_click "$T3" 1069
cf_click "$T3" 1078
pv_check "Set with Slow Click makes the hook slow" pv_wait soon flags_are "slow=1 disabled=0"
pv_check "and the menu offers Fast Double Click" menu_has 310
pv_check "in place of Slow Double Click" menu_lacks 320
cf_click "$T3" 1069
cf_click "$T3" 1078
pv_check "Set without Slow Click makes it fast again" pv_wait soon flags_are "slow=0 disabled=0"
pv_check "and the menu offers Slow Double Click" menu_has 320

# The 3 Button box stays checked and 2 Button clear whatever is clicked.
cf_click "$T3" 1072
cf_click "$T3" 1207
pv_eq "3 Button and 2 Button keep their states on a three-button mouse" "1072=0 1207=1" \
    "1072=$(cf_check "$T3" 1072) 1207=$(cf_check "$T3" 1207)"
pv_shot set

cf_click "$T3" 1069
cf_click "$T3" 1078
pv_check "Set with Slow Click once more" pv_wait soon flags_are "slow=1 disabled=0"
cf_click "$T3" 2
pv_check "Cancel closes the dialog" pv_dialog_gone "$T3"
pv_eq "Set stored nothing: Slow Click" "REG_DWORD 0x0" "$(cf_reg SlowClick)"
pv_eq "Set stored nothing: Hidden as OK stored it" "REG_DWORD 0x1" "$(cf_reg HiddenMode)"
pv_eq "what Set applied stays after Cancel" "slow=1 disabled=0" "$(app_ctl flags)"

app_stop
pv_finish
