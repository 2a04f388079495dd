#!/usr/bin/env bash
# Chords through the real hook: Middle then Left assigned copy puts Notepad's
# selection on the clipboard; Left then Right assigned a double click gives
# the window the user's press and a double click of the primary button, and
# none of the secondary's messages.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/hook/wine_hook_lib.sh"

hk_settings Chord2Mode=101 Chord2Cmd=text: Cmd2Mode=5 \
            Chord1Mode=3 Chord1Cmd=text: Cmd1Mode=5
hk_start_host || pv_finish
pv_eq "loads: chord 1 double click, chord 2 copy, middle default" "3 101 0 0 0 0" "$(hk_reload)"

hk_start_notepad || pv_finish
hk_note clipset before
hk_note setsel 6 11
read -r x y <<<"$(hk_char_point 20)"
xdotool mousemove "$x" "$y" mousedown 2 sleep 0.05 mousedown 1 sleep 0.05 mouseup 1 sleep 0.05 mouseup 2
# Read at every poll: the copy may come after the wait has begun.
clip_is() { [ "$(hk_note clip)" = "$1" ]; }
pv_check "Middle then Left copied the selection" pv_wait soon clip_is bravo
pv_eq "the selection stays as it was" "6 11" "$(hk_note getsel)"

# Left then Right held until the double click is there: a host that gets to
# the Right press late could otherwise find the user's Right release queued
# before the one it synthesises, and pass that one.
hk_mark
hk_gesture left-right $((HK_X + 40)) $((HK_Y + 40)) hk_double_released
pv_check "the chord's click arrives" hk_wait_msgs soon 4
pv_eq "Left then Right: primary down, up, double click, up only" \
    "0201/0000 0202/dc04 0203/dc01 0202/dc04" "$(hk_msgs)"

# Not assigned: both presses pass as they are.
hk_settings Chord2Mode=101 Chord2Cmd=text: Cmd2Mode=5
pv_eq "chord 1 unassigned" "0 101 0 0 0 0" "$(hk_reload)"
hk_mark
hk_gesture left-right $((HK_X + 40)) $((HK_Y + 40))
pv_check "four messages arrive" hk_wait_msgs soon 4
pv_eq "unassigned Left then Right passes" "0201/0000 0204/0000 0205/0000 0202/0000" "$(hk_msgs)"

hk_stop_host
pv_finish
