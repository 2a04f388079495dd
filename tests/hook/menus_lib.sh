# A gesture's action made while a program is busy with the mouse or a menu:
# the program must take clicks afterwards, and its menu must close.  Each
# row is a state the program is put in, the gesture made there and the
# action it is assigned:
#
#   STATE     WHAT THE USER DOES FIRST
#   nctx      right-clicks Notepad's text: its context menu opens
#   wctx      right-clicks WordPad's text: its context menu opens
#   bar       Alt+F in Notepad: the File menu of its menu bar opens
#   drag      presses the left button on Notepad's text and moves on: a
#             selection drag is under way (the button is let go after the
#             gesture)
#
#   ACTION    cmd (Run Command with a stored program), copy (Ctrl+C),
#             popup (Run Command with no command: the popup window)
#
# The command shows a window, as most programs do, which takes the keyboard.
# Then the user hits Esc (twice where a menu was open) and, as the check,
# double-clicks a word with the left button where the menu was: the word is
# selected, and no menu is left on the screen.  Each state and gesture is first made with no
# hook at all, as the reference.  MN_AFTER_START, when set, is run after
# each start of Pivara.  Source after wine/lib.sh, app/app_lib.sh,
# hook/wine_hook_lib.sh and hook/controls_lib.sh.

MN_NOTEPAD_EDIT='class:Notepad/Edit'
MN_MENU='class:#32768'
MN_CALLS=0

# The text's points: the gesture is made on "alpha", the menu is opened on
# "delta" (it opens to the right and below, clear of "alpha"), and the check
# double-clicks "delta" again: a menu left open holds the spot.
mn_point() { ct "$MN_EDIT" charpoint "$1"; }

# mn_program STATE: the program the state is made in, started and its text
# set, when it is not running; sets MN_EDIT and MN_TOP.
mn_program() {
    case $1 in
        wctx) MN_EDIT=$CT_RICH MN_TOP=class:WORDPADTOP ;;
        *) MN_EDIT=$MN_NOTEPAD_EDIT MN_TOP=class:Notepad ;;
    esac
    if ! ct "$MN_EDIT" exists; then
        if [ "$MN_TOP" = class:Notepad ]; then
            ct_open class:Notepad 0 0 "$PV_NOTEPAD" || return 1
        else
            ct_open class:WORDPADTOP 512 0 "$CT_WORDPAD" || return 1
        fi
        pv_wait start ct "$MN_EDIT" exists || return 1
        eval "MN_PID_${MN_TOP#class:}=$PV_LAST_PID"
    fi
    ct "$MN_EDIT" settext "$HK_TEXT"
    ct "$MN_EDIT" setsel 0 0
    ct "$MN_TOP" front
}

# mn_end_program: the program of the last row ended, so that the next row
# starts afresh (after a row that left it unable to take the mouse).
mn_end_program() {
    local pid="MN_PID_${MN_TOP#class:}"
    [ -n "${!pid:-}" ] && kill "${!pid}" 2>/dev/null
    ct "$MN_TOP" close >/dev/null 2>&1
    pv_wait start mn_gone "$MN_TOP"
}
mn_gone() { ! ct "$1" exists; }

mn_menu_open() { ct "$MN_MENU" exists; }
mn_menu_closed() { ! ct "$MN_MENU" exists; }

# mn_state STATE: the program put in the state; fails when it did not get
# there.
mn_state() {
    local x y
    case $1 in
        nctx|wctx)
            read -r x y < <(mn_point 21)
            xdotool mousemove "$x" "$y" click 3
            pv_wait soon mn_menu_open ;;
        bar)
            read -r x y < <(mn_point 3)
            xdotool mousemove "$x" "$y" key alt+f
            pv_wait soon mn_menu_open ;;
        drag)
            read -r x y < <(mn_point 1)
            xdotool mousemove "$x" "$y" mousedown 1 sleep 0.1 mousemove $((x + 10)) "$y" \
                sleep 0.1 mousemove $((x + 25)) "$y"
            pv_wait soon mn_dragging ;;
    esac
}
# Notepad selects as the pointer drags.
mn_dragging() { ! ct "$MN_EDIT" sel | grep -qx '0 0\|1 1'; }

# mn_gesture STATE GESTURE: the gesture on "alpha" (in a drag: where the drag
# has got to, the left button held already), then the left button let go
# after a drag.
mn_gesture() {
    local x y
    if [ "$1" = drag ]; then
        case $2 in
            middle) xdotool click 2 ;;
            left-right) xdotool mousedown 3 sleep 0.2 mouseup 3 ;;
        esac
        xdotool sleep 0.1 mouseup 1
        return
    fi
    read -r x y < <(mn_point 3)
    hk_gesture "$2" "$x" "$y"
}

# mn_takes_clicks: Esc as the user ends a menu, then a double click on
# "delta", where the menu was, selects it.
mn_takes_clicks() {
    local x y a
    xdotool key Escape sleep 0.2 key Escape
    pv_wait soon mn_menu_closed || pv_log "  a menu is still on the screen"
    # What a keystroke did in the menu (Ctrl+C there) may have taken the text.
    ct "$MN_EDIT" settext "$HK_TEXT"
    ct "$MN_EDIT" setsel 0 0
    read -r x y < <(mn_point 21)
    for _ in 1 2 3; do
        sleep 0.6
        xdotool mousemove "$x" "$y" click --repeat 2 --delay 60 1
        PV_WAIT_QUIET=1 pv_wait soon mn_word_selected && break
    done
    mn_word_selected && mn_menu_closed
}
# A word is selected: a single click leaves a caret, a double click a word.
mn_word_selected() { local a b; read -r a b < <(ct "$MN_EDIT" sel); [ "$((b - a))" -ge 2 ]; }

# mn_row STATE GESTURE ACTION: one row; ACTION "none" is the reference, with
# no hook.
mn_row() {
    local state=$1 g=$2 action=$3 what="$1 $2 $3"
    pv_check "$what: the program is up" mn_program "$state" || return
    if ! mn_state "$state"; then
        pv_check "$what: the state is reached" false
        pv_shot "menus-$state-$g-$action-state"
        mn_end_program
        return
    fi
    sleep 0.5
    MN_CALLS=$((MN_CALLS + 1))
    mn_gesture "$state" "$g"
    case $action in
        cmd)
            pv_check "$what: the command ran" pv_wait soon mn_recorded "$g"
            # The user goes on once the program's window is up.
            pv_check "$what: its window came" pv_wait start ct class:pvrecord exists ;;
        popup)
            pv_check "$what: the popup window came" pv_wait start ct class:PivaraPopup exists
            ct class:PivaraPopup close >/dev/null
            pv_wait start mn_gone class:PivaraPopup
            ct "$MN_TOP" front ;;
    esac
    if ! pv_check "$what: afterwards the program takes clicks and no menu is left" mn_takes_clicks; then
        pv_shot "menus-$state-$g-$action"
        mn_end_program
    fi
}

# The stored command of each gesture records its start in a file of its own.
mn_rec() { echo "$PIVARA_RUN/$PV_NAME-rec-$1.txt"; }
mn_recorded() { local f; f=$(mn_rec "$1"); test -s "$f" && rm -f "$f"; }
mn_settings() {
    local g n rec
    local -a kv=()
    case $1 in
        cmd)
            for g in "1 left-right" "2 middle-left" "3 middle" "4 middle-right"; do
                read -r n rec <<<"$g"
                rm -f "$(mn_rec "$rec")"
                local cmd="Chord${n}Cmd"; [ "$n" = 3 ] && cmd=Button3Cmd
                local mode="Chord${n}Mode"; [ "$n" = 3 ] && mode=Button3Mode
                kv+=("$mode=10" "$cmd=text:$(pv_winpath "$PIVARA_BIN/pvrecord.exe")"
                     "Cmd${n}Param=text:$(pv_winpath "$(mn_rec "$rec")") --window" "Cmd${n}Mode=5")
            done ;;
        copy) kv=(Button3Mode=101) ;;
        popup) kv=(Button3Mode=10 Button3Cmd=text: Cmd3Mode=5) ;;
    esac
    hk_settings "${kv[@]}"
    app_store_general quiet=1
}

# mn_table ROWS: "STATE GESTURE ACTION" lines; the references first, then
# the rows of each action under a Pivara started with that assignment.
mn_table() {
    local action state g a line seen=""
    local -a rows
    mapfile -t rows <<<"$1"
    for line in "${rows[@]}"; do
        read -r state g action <<<"$line"
        [ -n "$state" ] || continue
        case " $seen " in *" $state/$g "*) continue ;; esac
        seen="$seen $state/$g"
        mn_row "$state" "$g" none
    done
    for action in cmd copy popup; do
        grep -q " $action\$" <<<"$1" || continue
        mn_settings "$action"
        app_start || { pv_check "Pivara started with $action" false; continue; }
        ${MN_AFTER_START:-true} || continue
        for line in "${rows[@]}"; do
            read -r state g a <<<"$line"
            [ "$a" = "$action" ] && mn_row "$state" "$g" "$action"
        done
        app_stop
    done
}
