#!/usr/bin/env bash
# The splash, About and Features windows of the real PIVARA.EXE: the splash at
# start unless QuietLaunch is stored, its self-closing, Enter and Escape;
# About and Features from the system command IDM_ABOUT with their texts.
. "$PIVARA_TESTS/wine/lib.sh"
cd "$PIVARA_BIN" || exit 1

# Reading and driving windows from outside: the build's fastest program to
# start.  Opening the splash with Pivara's own code: the build's own.
T="$PIVARA_TOOLS/pvinfotest.exe"
OWN=pvinfotest.exe
KEY='HKCU\Software\Norvane\Pivara\Parameters'
ABOUT=Pivara
FEATURES='Pivara  Features'

splash_open() { pv_run "$T" splash 1224 >/dev/null; }
splash_gone() { ! splash_open; }
app_up() { pv_run "$T" app; }
is_open() { [ "$(pv_run "$T" count "$1")" = 1 ]; }
is_closed() { [ "$(pv_run "$T" count "$1")" = 0 ]; }
text() { pv_run "$T" texts "$1" "$2" | sed -n "s/^$2=//p"; }
starts_with() { case $2 in "$1"*) return 0 ;; *) return 1 ;; esac; }

# The general options start-up reads, all of them, so that the stored
# QuietLaunch is taken.
store_options() {
    pv_reg_add "$KEY" /v MouseName /t REG_SZ /d mouse
    local v
    for v in 2ButtonMode:3 HiddenMode:0 SlowClick:0 KeepHook:0 QuietLaunch:$1 OpenLinks:0; do
        pv_reg_add "$KEY" /v "${v%%:*}" /t REG_DWORD /d "${v#*:}"
    done
}

exit_code() { pv_wait_rc "$1" soon; RC=$PV_RC; }

stop_app() {
    pv_run "$T" close-app >/dev/null
    exit_code "$APP_PID"
    pv_eq "$1: Pivara ends with code 0" 0 "$RC"
}

# ---- Splash at start, closing itself ----
if app_up; then
    pv_log "FAIL: a Pivara from an earlier test still runs; this test needs a fresh start"
    exit 1
fi
store_options 0
# The splash lives three seconds, less than a program may take to start on a
# busy machine: it is watched for by a program that runs before Pivara starts
# and reads it as soon as it shows.
watch_out=$PIVARA_RUN/splash-watch.out
pv_start -o "$watch_out" "$T" watch-splash start 104 1224
watch_pid=$PV_LAST_PID
pv_wait start grep -q '^waiting' "$watch_out"
pv_start PIVARA.EXE
APP_PID=$PV_LAST_PID
pv_wait_rc "$watch_pid" start
if pv_check "splash appears at start without QuietLaunch" test "$PV_RC" = 0; then
    SPLASH_TEXTS=$(tr -d '\r' <"$watch_out" | grep -v '^waiting')
    seen=$SECONDS
    pv_eq "splash shows the product and version" $'104=Pivara\n1224=Version 1.9.1c' "$SPLASH_TEXTS"
    pv_shot splash
    pv_check "splash closes by itself" pv_wait soon splash_gone
    took=$((SECONDS - seen))
    pv_log "splash seen for about $took s"
    # Seen a moment after it opened; a splash that closed at once would be gone here.
    pv_check "splash stayed up for its timer, not closed at once" [ "$took" -ge 1 ]
fi

# Two splash windows stacked: each closes by its own timer.
pv_run "$T" syscmd 110 >/dev/null
if pv_check "splash opens again on IDM_SPLASH" pv_run "$T" syscmd 110 splash; then
    pv_check "stacked splash windows both close by themselves" pv_wait start splash_gone
fi

# ---- About and Features ----
pv_run "$T" syscmd 100 >/dev/null
if pv_check "About opens on IDM_ABOUT" pv_wait soon is_open "$ABOUT"; then
    pv_eq "About: product name" Pivara "$(text "$ABOUT" 104)"
    pv_eq "About: version" 'Version 1.9.1c' "$(text "$ABOUT" 1224)"
    pv_check "About: what Pivara does" starts_with 'Pivara turns a single click of the middle mouse button into a double click' "$(text "$ABOUT" 105)"
    pv_check "About: two-button and chord use" starts_with 'On a 2-button mouse a Left/Right chord' "$(text "$ABOUT" 1226)"
    read -r x y w h <<<"$(pv_run "$T" place "$ABOUT")"
    pv_eq "About centred across" $(((1024 - w) / 2)) "$x"
    pv_eq "About one third down" $(((768 - h) / 3)) "$y"
    pv_shot about

    pv_run "$T" click "$ABOUT" 1025 >/dev/null
    if pv_check "Features opens from About" pv_wait soon is_open "$FEATURES"; then
        # Wine reports three buttons: the chord texts of the template stay.
        pv_check "Features: three-button chord text" starts_with '3-Button chords:' "$(text "$FEATURES" 1026)"
        pv_check "Features: chords configured through setup" starts_with 'Chords are configured through Pivara Setup' "$(text "$FEATURES" 1027)"
        pv_run "$T" click "$FEATURES" 1 >/dev/null
        pv_check "Features closes with OK" pv_wait soon is_closed "$FEATURES"
        pv_check "About stays open after Features" is_open "$ABOUT"
    fi
    pv_run "$T" click "$ABOUT" 1 >/dev/null
    pv_check "About closes with OK" pv_wait soon is_closed "$ABOUT"
fi
stop_app "without QuietLaunch"

# ---- QuietLaunch stored: no splash ----
store_options 1
pv_start PIVARA.EXE
APP_PID=$PV_LAST_PID
if pv_check "Pivara starts with QuietLaunch" pv_wait start app_up; then
    # A splash requested at start would be handled before this About and
    # still be up while the About opens.
    pv_run "$T" syscmd 100 >/dev/null
    pv_check "About opens" pv_wait soon is_open "$ABOUT"
    pv_check "no splash with QuietLaunch" splash_gone
    xdotool key Escape
    pv_check "About closes with Escape" pv_wait soon is_closed "$ABOUT"
fi
stop_app "with QuietLaunch"
pv_run reg delete 'HKCU\Software\Norvane' /f >/dev/null 2>&1

# ---- Enter and Escape close the splash; its timer is held back here, so
# only the key can close it ----
for key in Return Escape; do
    pv_start $OWN splash-keys
    if pv_check "splash opens ($key)" pv_wait start splash_open; then
        # A key that arrives before the new window has the focus is lost:
        # press it again while the splash stays.
        for _ in 1 2 3 4 5; do
            xdotool key "$key"
            PV_WAIT_QUIET=1 pv_wait_rc "$PV_LAST_PID" retry && break
        done
        RC=$PV_RC
        pv_eq "$key closes the splash and clears its timer value" 0 "$RC"
    fi
done

pv_finish
