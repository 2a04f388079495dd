#!/usr/bin/env bash
# With no settings stored, a middle click is a primary double click: in
# Notepad it selects the word; no middle-button message reaches the window.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/hook/wine_hook_lib.sh"

hk_settings
hk_start_host || pv_finish
pv_eq "loads without a settings key all fail" "0 0 0 0 0 0" "$(hk_reload)"

# The host's own window: exactly the four tagged primary events arrive.
hk_mark
hk_click_host 50 50 2
pv_check "the double click arrives" hk_wait_msgs soon 4
pv_eq "primary down, up, double click, up, all tagged" \
    "0201/dc01 0202/dc04 0203/dc01 0202/dc04" "$(hk_msgs)"

# Notepad: the word under the pointer gets selected, its text stays.
hk_start_notepad || pv_finish
read -r x y <<<"$(hk_char_point 14)"
xdotool mousemove "$x" "$y" click 2
pv_check "the middle click selected the word from its start" pv_wait soon hk_sel_starts_at 12
pv_eq "no middle-button message reached Notepad (its text is unchanged)" "$HK_TEXT" "$(hk_note gettext)"

# Disabled: the middle click passes, so no word is selected.
pv_eq "CM_DISABLE" 1 "$(hk_send cm $CM_DISABLE)"
hk_note setsel 0 0
xdotool mousemove "$x" "$y" click 2
hk_click_host 60 60 2
pv_check "disabled: the middle button reaches the window" hk_wait_log soon '^msg 0208'
pv_eq "disabled: no selection in Notepad" "0" "$(hk_note getsel | cut -d' ' -f1)"
pv_eq "CM_ENABLE" 1 "$(hk_send cm $CM_ENABLE)"

hk_stop_host
pv_finish
