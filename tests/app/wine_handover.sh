#!/usr/bin/env bash
# A second start while a copy runs hands its switches over as system
# commands, in a fixed order, and exits with 0.  The running copy is a
# stand-in window of class "PivaraApp" that prints what it receives.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"

app_clear_settings
app_store_general quiet=1

log=$PIVARA_RUN/app-standin.log
pv_start -o "$log" "$PIVARA_BIN/pvt_standin.exe"
pv_check "stand-in is up" pv_wait start grep -q READY "$log"

marker=9999
# received: the commands the stand-in got since line $1, up to the marker.
received() {
    local from=$1
    pv_wait soon sh -c "tail -n +$((from + 1)) '$log' | grep -q 'SYSCOMMAND $marker'"
    tail -n +$((from + 1)) "$log" | tr -d '\r' | sed -n "/SYSCOMMAND $marker/q;p" |
        sed 's/^SYSCOMMAND //' | tr '\n' ' ' | sed 's/ $//'
}

# handover "ARGS" "EXPECTED": one second start and what the stand-in gets.
handover() {
    local args=$1 expected=$2 from rc
    from=$(wc -l <"$log")
    # shellcheck disable=SC2086
    pv_run "$PV_PIVARA" $args >/dev/null
    rc=$?
    pv_eq "'$args': second copy exits with 0" 0 "$rc"
    app_ctl post $marker >/dev/null
    pv_eq "'$args': commands received" "$expected" "$(received "$from")"
}

handover "/Hide" "250"
handover "/Slow" "320"
handover "/Disable" "340"
handover "/Setup" "300"
handover "" ""
handover "/Setup /Slow /Disable /Hide" "250 340 320 300"
handover "/Hide/Slow x-Slow" "320"
handover "/2B /3B" ""

# Stored options count as switches: HiddenMode and SlowClick.
app_store_general quiet=1 hidden=1 slow=1
handover "" "250 320"
handover "/Fast" "250 310"
app_store_general quiet=1

# Show: the stand-in is first shown minimised, then told IDM_SHOW.
handover "/Hide /Show /Disable /Enable /Slow /Fast" "SHOWN 260 350 310"

# Nothing was closed.
pv_eq "no WM_CLOSE reached the running copy" 0 "$(grep -c CLOSE "$log")"

pv_finish
