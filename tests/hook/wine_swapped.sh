#!/usr/bin/env bash
# Swapped buttons.  The hook reads the swap setting at every use: the double
# click is made with the physical right button's flags and the primary tags,
# and the Left then Right chord is formed by the logical buttons.
# Wine 8 delivers button events unswapped (SwapMouseButton changes only what
# GetSystemMetrics(SM_SWAPBUTTON) reads), so the right button's flags arrive
# here as right-button messages, and the logical primary is X button 1.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/hook/wine_hook_lib.sh"

hk_settings Chord1Mode=3 Chord1Cmd=text: Cmd1Mode=5
hk_start_host || pv_finish
pv_eq "loads: chord 1 double click, middle default" "3 0 0 0 0 0" "$(hk_reload)"

hk_send swap 1 >/dev/null
hk_mark
hk_click_host 50 50 2
hk_wait_msgs soon 4
swapped_click=$(hk_msgs)

# The chord: the secondary press is taken, the primary press passes.
hk_mark
xdotool mousemove $((HK_X + 40)) $((HK_Y + 40)) mousedown 1 sleep 0.1 mousedown 3 sleep 0.2 \
    mouseup 3 sleep 0.05 mouseup 1
hk_wait_msgs soon 3
swapped_chord=$(hk_msgs)

pv_log "swapped chord: $swapped_chord"
hk_send swap 0 >/dev/null
hk_mark
hk_click_host 50 50 2
hk_wait_msgs soon 4
plain_click=$(hk_msgs)

pv_eq "swapped: right-button flags with the primary tags" \
    "0204/dc01 0205/dc04 0206/dc01 0205/dc04" "$swapped_click"
pv_check "swapped chord: the primary press passes first" test "${swapped_chord%% *}" = 0201/0000
pv_check "swapped chord: the secondary press is taken" test "${swapped_chord/0204\/0000/}" = "$swapped_chord"
pv_eq "not swapped again: left-button flags" "0201/dc01 0202/dc04 0203/dc01 0202/dc04" "$plain_click"

hk_stop_host
pv_finish
