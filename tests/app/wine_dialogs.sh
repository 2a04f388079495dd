#!/usr/bin/env bash
# OpenSingleDialog keeps one window per dialog class: a system command whose
# class already has a window brings that window forward.  Setup and chord
# setup share "PivaraSetup"; the popup windows, Command Panel and a restore
# attempt share "PivaraPopup".
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"

app_clear_settings
app_store_general quiet=1
app_start

# (The popup windows, 360, 365 and 61728, are tested in tests/commands.)
for code in 300 370; do
    app_ctl post "$code" >/dev/null
done
app_ctl menu >/dev/null   # answered only after the commands before it
pv_eq "IDM_SETUP opens the setup dialog, and IDM_CHORDS no second one of its class" 1 "$(app_ctl dialogs)"
pv_run "$PIVARA_TOOLS/pvdlgdump.exe" click 'Pivara Setup' 2 >/dev/null
no_dialogs() { [ "$(app_ctl dialogs)" = 0 ]; }
pv_check "the setup dialog closes with Cancel" pv_wait soon no_dialogs

# standin NAME CLASS X Y: a window of that class in another process.
standin() {
    local log=$PIVARA_RUN/app-$1.log
    pv_start -o "$log" "$PIVARA_BIN/pvt_standin.exe" --class "$2" --pos "$3" "$4"
    pv_wait start grep -q READY "$log"
}
activations() { grep -c ACTIVATED "$PIVARA_RUN/app-$1.log"; }
more_than() { [ "$(activations "$1")" -gt "$2" ]; }
# away: make the unrelated window the active one.
away() {
    local n; n=$(activations other)
    xdotool mousemove 560 80 click 1
    pv_wait soon more_than other "$n"
}
# brings CODE NAME: posting the command activates the window NAME.
brings() {
    away
    local n; n=$(activations "$2")
    app_ctl post "$1" >/dev/null
    pv_check "command $1 brings the $2 window forward" pv_wait soon more_than "$2" "$n"
}

pv_check "setup stand-in up" standin setup PivaraSetup 20 300
pv_check "popup stand-in up" standin popup PivaraPopup 20 500
pv_check "unrelated window up" standin other PivaraOther 500 20

brings 300 setup     # IDM_SETUP
brings 370 setup     # IDM_CHORDS
brings 360 popup     # IDM_POPUP
brings 365 popup     # IDM_POPUP2
brings 61728 popup   # SC_RESTORE: Command Panel
brings 61488 popup   # SC_MAXIMIZE
away
n=$(activations popup)
app_ctl restore >/dev/null
pv_check "a restore attempt brings the popup window forward" pv_wait soon more_than popup "$n"
pv_eq "the main window stays minimised" "iconic=1 visible=1" "$(app_ctl state)"

app_stop
pv_eq "exit 0" 0 "$PV_RC"

# /Setup at start: the new copy asks its own window for the setup dialog.
away
n=$(activations setup)
app_start /Setup
pv_check "/Setup at start brings the setup window forward" pv_wait start more_than setup "$n"
app_stop
pv_eq "/Setup: exit 0" 0 "$PV_RC"
pv_finish
