# Shared by the hook's Wine scenarios: the test host, the settings key and
# the Notepad helper.  Source after tests/wine/lib.sh.

HK_KEY='HKCU\Software\Norvane\Pivara\Parameters'

# The library's numbers by name (HOOK_OK, CM_*, ACT_*, TAG_*), as decimal
# shell variables, from the header it is built with.
eval "$(sed -nE 's/^ *((CM|ACT)_[A-Z0-9_]+) = ([0-9]+),?.*/\1=\3/p
                 s/^#define (HOOK_OK|TAG_[A-Z_]+) (0x[0-9A-Fa-f]+)u.*/\1=$((\2))/p' \
        "$PIVARA_TESTS/../include/pivara/hook_defs.h")"
HK_LOG=$PIVARA_RUN/$PV_NAME-host.log

hk_host() { pv_run "$PIVARA_BIN/pvhookhost.exe" "$@"; }

# hk_send COMMAND [ARG]: the running host does it; prints the result.
hk_send() { hk_host --send "$@"; }

# hk_start_host [--app]: the host with its hook installed and its window up.
hk_start_host() {
    rm -f "$HK_LOG"
    pv_start "$PIVARA_BIN/pvhookhost.exe" "$(pv_winpath "$HK_LOG")" "$@"
    HK_HOST_PID=$PV_LAST_PID
    pv_wait start grep -q '^ready' "$HK_LOG" || { pv_log "host did not come up"; return 1; }
    pv_eq "SetMouseHook installs the hook" "hook $HOOK_OK" "$(tr -d '\r' <"$HK_LOG" | grep '^hook')"
    read -r _ HK_X HK_Y HK_W HK_H < <(tr -d '\r' <"$HK_LOG" | grep '^ready')
}

# hk_start_logger: the host's logging window alone, for a hook another
# process installs (sets HK_HOST_PID, HK_X, HK_Y like hk_start_host).
hk_start_logger() {
    rm -f "$HK_LOG"
    pv_start "$PIVARA_BIN/pvhookhost.exe" "$(pv_winpath "$HK_LOG")" --nohook
    HK_HOST_PID=$PV_LAST_PID
    pv_wait start grep -q '^ready' "$HK_LOG" || { pv_log "logging window did not come up"; return 1; }
    read -r _ HK_X HK_Y HK_W HK_H < <(tr -d '\r' <"$HK_LOG" | grep '^ready')
}

# hk_call COMMAND: pvhookhost --call, in a process of its own.
hk_call() { hk_host --call "$@"; }

hk_stop_host() {
    hk_send quit >/dev/null
    pv_wait_rc "$HK_HOST_PID" soon
}

# The host window's log, without carriage returns.
hk_log() { tr -d '\r' <"$HK_LOG"; }
# hk_wait_log LIMIT REGEX: poll the host's log for a line.
hk_wait_log() { pv_wait "$1" grep -Eq "$2" "$HK_LOG"; }
# hk_mark: later hk_msgs calls show only the messages logged after this.
HK_MARK=0
hk_mark() { HK_MARK=$(hk_log | wc -l); }
# hk_msgs: the button messages logged since the mark, as "0201/dc01 0202/dc04 ...".
hk_msgs() {
    hk_log | tail -n +$((HK_MARK + 1)) |
        awk '$1 == "msg" { printf "%s%s/%s", sep, $2, $4; sep = " " }'
}
# hk_wait_msgs LIMIT COUNT: poll until COUNT messages were logged since the mark.
hk_wait_msgs() { pv_wait "$1" hk_msgs_at_least "$2"; }
hk_msgs_at_least() { [ "$(hk_msgs | wc -w)" -ge "$1" ]; }

# hk_settings NAME=VALUE...: the settings key holds exactly these values; a
# value that is a number is stored as REG_DWORD, "text:..." as REG_SZ.
hk_settings() {
    local kv name value type
    pv_run reg delete 'HKCU\Software\Norvane' /f >/dev/null 2>&1
    for kv in "$@"; do
        name=${kv%%=*}; value=${kv#*=}
        type=REG_DWORD
        [[ $value == text:* ]] && { type=REG_SZ; value=${value#text:}; }
        pv_reg_add "$HK_KEY" /v "$name" /t "$type" /d "$value"
    done
}

# hk_reload: the main program's load order after installing the hook;
# prints the six results.
hk_reload() {
    local op out=""
    for op in $CM_LOAD_CHORD1 $CM_LOAD_CHORD2 $CM_LOAD_BUTTON3 $CM_LOAD_CHORD4 \
              $CM_LOAD_DRAG2 $CM_LOAD_DRAG4; do
        out="$out $(hk_send cm $op)"
    done
    echo "${out# }"
}

# hk_click_host X Y BUTTON: a click at a point of the host's client area.
hk_click_host() { xdotool mousemove $((HK_X + $1)) $((HK_Y + $2)) click "$3"; }

# hk_middle_passes: a middle click on the logging window (hk_start_logger)
# reaches it as it is, press and release, and no double click comes: no
# hook took it (none is left, or the user disabled clicks).  A hook that
# takes a middle click takes its release too, so the release arriving is
# the marker: no quiet period is waited out.
hk_middle_passes() {
    hk_mark
    hk_click_host 40 60 2
    pv_wait soon hk_middle_released || return 1
    local msgs; msgs=$(hk_msgs)
    pv_log "  the window got: $msgs"
    [[ $msgs != *0203/* ]]
}
hk_middle_released() { hk_msgs | grep -q '0208/'; }

hk_note() { pv_run "$PIVARA_TOOLS/pvnotectl.exe" "$@"; }

# hk_start_notepad: the Notepad of the build's bitness with the test text.
HK_TEXT="alpha bravo charlie delta"
hk_start_notepad() {
    pv_start "$PV_NOTEPAD"
    pv_wait start hk_note getsel || { pv_log "no Notepad"; return 1; }
    hk_note settext "$HK_TEXT"
    hk_note setsel 0 0
    hk_note focus
}

# hk_char_point N: screen "X Y" inside character N of Notepad's text.
hk_char_point() { hk_note pos "$1"; }

# hk_sel_starts_at N: the selection begins at character N (a double click on
# a word selects from its start; Wine may stretch the end to the pointer).
hk_sel_starts_at() { [ "$(hk_note getsel | cut -d' ' -f1)" = "$1" ]; }

# hk_double_released: since the mark a double click has arrived, and a
# release after it.
hk_double_released() { hk_msgs | grep -Eq '(0203|0206|00a3|00a6)/[0-9a-f]+ .*(0202|0205|00a2|00a5)/'; }

# hk_gesture NAME X Y [COMMAND...]: one gesture at a screen point, at a human pace.
#   middle, middle-left, left-right, left-held-right (Left held past the
#   double-click time first), middle-right.  Buttons are X buttons: 1 left,
#   2 middle, 3 right.  With a COMMAND the chord's buttons stay down until
#   it comes true (polled as pv_wait does, for up to half a minute).
hk_gesture() {
    local a b hold=0.1 x=$2 y=$3
    case $1 in
        middle) xdotool mousemove "$2" "$3" click 2; return ;;
        middle-left) a=2 b=1 ;;
        middle-right) a=2 b=3 ;;
        left-right) a=1 b=3 ;;
        left-held-right) a=1 b=3 hold=0.7 ;;
        *) pv_log "unknown gesture $1"; return 1 ;;
    esac
    if [ $# -gt 3 ]; then
        shift 3
        xdotool mousemove "$x" "$y" mousedown "$a" sleep "$hold" mousedown "$b"
        pv_wait start "$@"
        xdotool mouseup "$b" sleep 0.05 mouseup "$a"
        return
    fi
    xdotool mousemove "$x" "$y" mousedown "$a" sleep "$hold" mousedown "$b" sleep 0.2 \
        mouseup "$b" sleep 0.05 mouseup "$a"
}

# hk_one_double_click "MSGS": the messages (as hk_msgs prints them) hold
# exactly one double click of either button, client or non-client, and no
# press after it.
hk_one_double_click() {
    local m doubles=0 stray=0
    for m in $1; do
        case ${m%%/*} in
            0203|0206|00a3|00a6) doubles=$((doubles + 1)) ;;
            0201|0204|0207|00a1|00a4|00a7) [ "$doubles" -gt 0 ] && stray=$((stray + 1)) ;;
        esac
    done
    [ "$doubles" -eq 1 ] && [ "$stray" -eq 0 ]
}

# hk_ooc_start: the stand-in for 64-bit Windows' out-of-context hook calls
# (pvooc.c), both halves up and hooked, for the Pivara running now.
hk_ooc_start() {
    pv_check "stand-in: the receiver on Pivara's thread" hk_ooc_half 32 "$PIVARA_BIN" &&
        pv_check "stand-in: the 64-bit forwarder" hk_ooc_half 64 "$PIVARA_TOOLS"
}
# hk_ooc_half BITS BIN: one half of the stand-in, up and hooked.
hk_ooc_half() {
    local out=$PIVARA_RUN/pvooc-$1.$$
    pv_start -o "$out" "$2/pvooc.exe"
    pv_wait start grep -q '^ready' "$out"
}
