#!/usr/bin/env bash
# A hostile program maps PIVHOOK.DLL and writes into its shared section while
# clicks and chords go to Notepad: first random bytes over the whole section,
# after which Pivara is ended hard and started again and a middle click in
# the same Notepad still selects the word; then its own command in the
# gestures' buffers.  Notepad and Pivara keep running; the planted command
# never runs, while the command the user stored does; and Pivara's next load
# puts a sane record back.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/hook/wine_hook_lib.sh"

stored=$PIVARA_RUN/$PV_NAME-stored.txt
planted=$PIVARA_RUN/$PV_NAME-planted.txt
rm -f "$stored" "$planted"
record_cmd=$(pv_winpath "$PIVARA_BIN/pvrecord.exe")

# The middle button double-clicks; Middle then Right runs the stored command,
# which records that it ran in $stored.  Every gesture is stored in full, so
# that each load rewrites all of its fields.
hk_settings Chord1Mode=0 Chord1Cmd=text: Cmd1Mode=5 Chord2Mode=0 Chord2Cmd=text: Cmd2Mode=5 \
    Button3Mode=3 Button3Cmd=text: Cmd3Mode=5 \
    Chord4Mode=10 "Chord4Cmd=text:$record_cmd" "Cmd4Param=text:$(pv_winpath "$stored")" \
    Cmd4Mode=5 Drag2Mode=0 Drag4Mode=0
app_store_general quiet=1
app_start
pv_check "Pivara runs" app_ctl wait-window soon
hk_start_notepad || pv_finish
NOTE_PID=$PV_LAST_PID

hostile() { pv_run "$PIVARA_BIN/pvhostile.exe" "$@"; }
point() { hk_char_point "$1"; }
both_run() {
    kill -0 "$NOTE_PID" 2>/dev/null && hk_note getsel >/dev/null &&
        kill -0 "$APP_PID" 2>/dev/null && [ "$(app_count)" = 1 ]
}
# records_done: no run of the stored command is still starting (a command
# line names its record file, which is this slot's own).
stored_pattern=$(sed 's#[/\\]#.#g' <<<"${stored#/}")
records_done() { ! pgrep -f "$stored_pattern" >/dev/null; }
# stored_cmdline: the command line the stored command's last run recorded.
stored_cmdline() { tr -d '\r' <"$stored" 2>/dev/null | sed -n 's/^cmdline=//p'; }
only_stored_ran() {
    pv_wait start records_done
    [ ! -e "$stored" ] || [ "$(stored_cmdline)" = "$(pv_winpath "$stored")" ]
}
# Clicks and chords at human pace across Notepad's text, until the hostile
# program in the background (process $1) has ended.
gestures_until_done() {
    local i=0 x y
    while kill -0 "$1" 2>/dev/null; do
        read -r x y <<<"$(point $((i * 5 % 24)))"
        case $((i % 5)) in
            0) xdotool mousemove "$x" "$y" click 1 ;;
            1) hk_gesture middle "$x" "$y" ;;
            2) hk_gesture middle-right "$x" "$y" ;;
            3) hk_gesture left-right "$x" "$y" ;;
            4) hk_gesture middle-left "$x" "$y" ;;
        esac
        i=$((i + 1))
    done
    # A chord that passed may have opened Notepad's context menu.
    xdotool key Escape sleep 0.2 key Escape
    HOSTILE_GESTURES=$i
}

read -r cx cy <<<"$(point 14)"
xdotool mousemove "$cx" "$cy" click 2
pv_check "before: a middle click selects the word" pv_wait soon hk_sel_starts_at 12

# Random bytes over the section.
hostile scribble 8 0x5eed >"$PIVARA_RUN/$PV_NAME-scribble.txt" &
scribbler=$!
gestures_until_done "$scribbler"
wait "$scribbler"
pv_log "$(cat "$PIVARA_RUN/$PV_NAME-scribble.txt"), $HOSTILE_GESTURES gestures meanwhile"
pv_check "random bytes: Notepad and Pivara keep running" both_run
# A Middle then Right chord among the gestures may find its mode whole in the
# record and run the command, which the hook reads from the registry: the
# user's stored one, with its stored parameters, is the only one that may
# have run.  Its runs are waited for, as one may start late on a busy machine.
pv_check "random bytes: no command but the stored one ran" only_stored_ran
rm -f "$stored"

# Pivara ended hard and started again: the Notepad that was open during the
# damage gets its middle-button double click back with the first click, with
# no click of the user's in between to end what the bytes left pending.
pv_run taskkill /f /pid "$(app_ctl pid)" >/dev/null
pv_wait_rc "$APP_PID" soon
pv_check "ended hard: Pivara is gone" test "$PV_RC" != timeout
app_start
pv_check "started again: Pivara runs" app_ctl wait-window soon
hk_note setsel 0 0
hk_note focus
xdotool mousemove "$cx" "$cy" click 2
pv_check "after the restart: a middle click in the same Notepad selects the word" \
    pv_wait soon hk_sel_starts_at 12
hk_sel_starts_at 12 ||
    pv_log "restarted: selection $(hk_note getsel); $(hostile read | head -n 1)"

# A planted command: Middle then Right runs the stored one; the middle
# button, which the user did not give a command, runs none.
hostile plant 12 "$record_cmd" "$(pv_winpath "$planted")" >"$PIVARA_RUN/$PV_NAME-plant.txt" &
planter=$!
PV_PIDS+=("$scribbler" "$planter")
planted_in() { hostile read | grep -q '^modes [0-9]* [0-9]* 10 10 '; }
pv_check "the planted command is in the record" pv_wait soon planted_in
hk_note setsel 0 0
hk_gesture middle-right "$cx" "$cy"
pv_check "planted: the stored command runs" pv_wait soon test -s "$stored"
pv_eq "with its stored parameters" "$(pv_winpath "$stored")" "$(stored_cmdline)"
pv_wait start records_done
rm -f "$stored"
xdotool mousemove "$cx" "$cy" click 2
pv_check "planted: the middle button runs nothing" pv_never test -e "$stored"
wait "$planter"
pv_log "$(cat "$PIVARA_RUN/$PV_NAME-plant.txt")"
# The gesture the planted command was for ran the stored one in its place
# (and that has ended), so the planted one, had it run, would be there now.
pv_check "the planted command never ran" test ! -e "$planted"
pv_check "planted: Notepad and Pivara keep running" both_run

# Pivara's next load: the running instance is replaced (its hook taken out
# by its own handle, with no message) and the new one loads every group.
old=$APP_PID
app_start /Reload
pv_wait_rc "$old" soon
pv_eq "the replaced Pivara ends with 0" 0 "$PV_RC"
pv_check "the new Pivara runs" app_ctl wait-window soon
app_ctl menu >/dev/null
# The user's own clicks end whatever the bytes left pending.
read -r lx ly <<<"$(point 2)"
xdotool mousemove "$lx" "$ly" click 1
hk_gesture middle-right "$lx" "$ly"
pv_check "after the load: the stored command runs" pv_wait soon test -s "$stored"
hk_note setsel 0 0
xdotool mousemove "$cx" "$cy" click 2
pv_check "after the load: a middle click selects the word" pv_wait soon hk_sel_starts_at 12
pv_eq "after the load: the record is sane" \
    "modes 0 0 3 10 drags 0 0 shows 5 5 5 5 locks 0 0 states 0 0 middle 0 stage 0 delay 1 slow 0 disabled 0" \
    "$(hostile read | head -n 1)"
pv_eq "after the load: its texts are the stored ones" \
    "texts |||||||||$record_cmd|$(pv_winpath "$stored")||" "$(hostile read | tail -n 1)"
pv_check "the planted command never ran" test ! -e "$planted"
pv_check "at the end: Notepad and Pivara run" both_run

app_stop
pv_eq "Exit: 0" 0 "$PV_RC"
pv_finish
