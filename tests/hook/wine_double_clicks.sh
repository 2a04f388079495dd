#!/usr/bin/env bash
# Every gesture assigned a double click gives the window under the pointer
# exactly one double click and no press after it: the middle click, Middle
# then Left (whose swallowed press Wine pairs with the first synthesised
# one), Left then Right (whose swallowed secondary press breaks the pairing
# with the user's press), the same with Left held past the double-click time,
# and Middle then Right.  Checked on a logging window of a class with
# CS_DBLCLKS, with buttons swapped too, and in Notepad, where the word under
# the pointer gets selected; in slow mode the events keep the click delay.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/hook/wine_hook_lib.sh"

GESTURES="middle middle-left left-right left-held-right middle-right"

hk_settings Chord1Mode=3 Chord1Cmd=text: Cmd1Mode=5 Chord2Mode=3 Chord2Cmd=text: Cmd2Mode=5 \
            Button3Mode=3 Button3Cmd=text: Cmd3Mode=5 Chord4Mode=3 Chord4Cmd=text: Cmd4Mode=5
hk_start_host || pv_finish
pv_eq "loads: every gesture a double click" "3 3 3 3 0 0" "$(hk_reload)"

# A right click on the window once a double click and a release after it
# have arrived (a press of the user's own would end a sequence still under
# way): once the right click has arrived, so has everything the gesture caused.
hk_sentinel_seen() { [[ $(hk_msgs) == *"0204/0000 0205/0000" ]]; }

# hk_gesture_msgs NAME SPOT [held]: what the logging window receives from one
# gesture; each spot is a point of its own, so no two gestures pair.  Held:
# the chord's buttons stay down until the double click has been released.
hk_gesture_msgs() {
    local x=$((30 + 40 * $2)) msgs
    hk_mark
    if [ "${3-}" = held ]; then
        hk_gesture "$1" $((HK_X + x)) $((HK_Y + 60)) hk_double_released
    else
        hk_gesture "$1" $((HK_X + x)) $((HK_Y + 60))
        # Half a minute: the emulated 32-bit host beside other tests can be slow.
        pv_wait start hk_double_released
    fi
    hk_click_host "$x" 220 3
    pv_wait start hk_sentinel_seen || { echo "no sentinel: $(hk_msgs)"; return; }
    msgs=$(hk_msgs)
    echo "${msgs% 0204/0000 0205/0000}"
}

# check_logging_window LABEL: every gesture on the logging window.
check_logging_window() {
    local g spot=0 msgs
    for g in $GESTURES; do
        msgs=$(hk_gesture_msgs "$g" "$spot")
        pv_log "$1 $g: $msgs"
        pv_check "$1 $g: one double click, no press after it" hk_one_double_click "$msgs"
        spot=$((spot + 1))
    done
}

check_logging_window "window:"
msgs=$(hk_gesture_msgs left-right 5)
pv_eq "window: Left then Right as the user's press and a double click" \
    "0201/0000 0202/dc04 0203/dc01 0202/dc04" "$msgs"

# Slow mode: the events the window gets of each double click are at least
# the click delay apart.  The chord is held until the double click is there,
# so the user's releases come after the clicks as they do in fast mode.  Wine
# pairs two presses only where the buttons held with them are the same, and
# a process that read its first X event late (a loaded emulated host) stamps
# X input seconds ahead of its synthesised input, so the user's press cannot
# pair: the surplus press that stands in for it must find the Middle button
# as the first one did.
pv_eq "CM_SLOW_ON" 1 "$(hk_send cm $CM_SLOW_ON)"
for g in middle-left left-right; do
    hk_mark
    msgs=$(hk_gesture_msgs "$g" 6 held)
    gaps=$(hk_log | tail -n +$((HK_MARK + 1)) |
        awk '$1 == "msg" && $4 != "0000" { if (t) printf "%s%d", sep, $6 - t; sep = " "; t = $6 }')
    pv_log "slow $g: $msgs; gaps between the synthesised events: $gaps ms"
    pv_log "slow $g: message/tag/time/buttons: $(hk_log | tail -n +$((HK_MARK + 1)) |
        awk '$1 == "msg" { printf "%s/%s/%s/%s ", $2, $4, $6, $8 }')"
    spaced() { local gap; [ -n "$gaps" ] || return 1; for gap in $gaps; do [ "$gap" -ge 100 ] || return 1; done; }
    pv_check "slow $g: every gap at least the click delay" spaced
    pv_check "slow $g: one double click" hk_one_double_click "$msgs"
done
pv_eq "CM_SLOW_OFF" 1 "$(hk_send cm $CM_SLOW_OFF)"

# Swapped buttons: the double clicks are made with the right button's flags.
hk_send swap 1 >/dev/null
check_logging_window "swapped:"
hk_send swap 0 >/dev/null

# Notepad: each gesture on its own letter of "charlie" selects the word.
hk_start_notepad || pv_finish
hk_word_selected() { local a b; read -r a b < <(hk_note getsel); [ "$a" = 12 ] && [ "$b" -gt 12 ]; }
letter=13
for g in $GESTURES; do
    hk_note setsel 0 0
    hk_note focus
    read -r x y < <(hk_char_point "$letter")
    hk_gesture "$g" "$x" "$y"
    pv_check "Notepad $g: the word is selected" pv_wait soon hk_word_selected
    pv_log "Notepad $g: selection $(hk_note getsel)"
    letter=$((letter + 1))
done
pv_eq "Notepad's text is unchanged" "$HK_TEXT" "$(hk_note gettext)"

hk_stop_host
pv_finish
