#!/usr/bin/env bash
# The help windows, opened with the program's own code and resources by
# pvinfotest: template titles, placement, the text swaps under the Windows 95,
# NT 4, NT 3.51 and default version settings, and F1 inside a help window.
. "$PIVARA_TESTS/wine/lib.sh"
cd "$PIVARA_BIN" || exit 1

# Reading and driving the windows from outside: the build's fastest program
# to start.  Opening them with the program's own code: the build's own.
T="$PIVARA_TOOLS/pvinfotest.exe"
OWN=pvinfotest.exe
S47='Start Menu:   This will popup the system Start Menu.\n(The same action as the <Ctrl> + <Esc> keys).'
S53='Start &Menu button:   This will popup the system Start Menu.\n(Does the same thing as the <Ctrl> + <Esc> keys).'
S69='Show, Hide, Minimize, or Popup Command Window'
S70='&Popup Command Window:  Creates a popup command launch window INSTEAD of a command.'
S71='Press the Edit button to popup a Command Builder dialog box which will allow you to configure the command (or another Popup Command Window with 16 commands). Pressing the Command  button for an un-configured command also will also popup the Command Builder dialog box.'
S76_START='Up to 256 user defined commands are accessable from this popup window.'
S77='Default Modes:   You may configure Hidden, Slow Click, Keep Hook, Quiet launch (no splash screen), 2/3 Button modes, and Open LInk ( Extract filename from shortcuts ) to be saved as defaults. The S&et button applies the settings as current.'

is_open() { [ "$(pv_run "$T" count "$1")" = 1 ]; }

# open TEMPLATE SWAP TITLE: start the help window and wait for it.
open() {
    pv_start $OWN help "$1" "$2"
    HELP_PID=$PV_LAST_PID
    pv_wait start is_open "$3"
}

# text TITLE ID: one control's text.
text() { pv_run "$T" texts "$1" "$2" | sed -n "s/^$2=//p"; }

# exit_code PID: wait for a program started here to end; sets RC.
exit_code() { pv_wait_rc "$1" soon; RC=$PV_RC; }

# close TITLE: press its OK button; sets RC to the program's exit code.
close() {
    pv_run "$T" click "$1" 1 >/dev/null
    exit_code "$HELP_PID"
}

starts_with() { case $2 in "$1"*) return 0 ;; *) return 1 ;; esac; }
lacks() { case $2 in *"$1"*) return 1 ;; *) return 0 ;; esac; }

# check_setup_texts TITLE SHELL HAS_DEFAULT_MODES
check_setup_texts() {
    local t=$1 shell=$2 modes=$3 tl dm
    tl=$(text "$t" 1122)
    dm=$(text "$t" 1245)
    if [ "$shell" = 1 ]; then
        pv_eq "$VER $t: Task List text becomes Start Menu" "$S47" "$tl"
        [ "$modes" = 1 ] && pv_eq "$VER $t: Default Modes mention Open Links" "$S77" "$dm"
    else
        pv_check "$VER $t: Task List text stays" starts_with 'Task List:   This will popup the system Task List.' "$tl"
        [ "$modes" = 1 ] && pv_check "$VER $t: Default Modes text stays" \
            eval 'starts_with "Default Modes:" "$dm" && lacks "Open LInk" "$dm"'
    fi
    [ "$modes" = 0 ] && pv_eq "$VER $t: the chord help has no Default Modes text" "<missing>" "$dm"
}

run_version() {
    VER=$1
    local shell=$2 t tl
    if [ "$VER" = default ]; then
        pv_run reg delete 'HKCU\Software\Wine' /v Version /f >/dev/null 2>&1
    else
        pv_wine_version "$VER"
    fi

    for row in "201 Pivara Setup help 1" "125 Pivara [2-Button Mode] Setup help 1" "203 Pivara Chord Setup help 0"; do
        set -- $row
        local tid=$1 modes=${!#}
        t=${row#* }; t=${t% *}
        if pv_check "$VER: help $tid opens with its template title" open "$tid" 1 "$t"; then
            check_setup_texts "$t" "$shell" "$modes"
            close "$t"; pv_eq "$VER: help $tid ends with its OK" 0 "$RC"
        fi
    done

    t='Pivara Popup Command help'
    if pv_check "$VER: top-level popup help opens" open 205 2 "$t"; then
        tl=$(text "$t" 1160)
        if [ "$shell" = 1 ]; then pv_eq "$VER: top-level popup help, Start Menu button" "$S53" "$tl"
        else pv_check "$VER: top-level popup help, Task List button" starts_with '&Task List button:' "$tl"; fi
        pv_check "$VER: top-level popup help tells of 256 commands" starts_with "$S76_START" "$(text "$t" 1244)"
        pv_eq "$VER: top-level popup help, Edit text with nested windows" "$S71" "$(text "$t" 1242)"
        close "$t"; pv_eq "$VER: top-level popup help closes" 0 "$RC"
    fi
    if pv_check "$VER: nested popup help opens" open 205 3 "$t"; then
        tl=$(text "$t" 1160)
        if [ "$shell" = 1 ]; then pv_eq "$VER: nested popup help, Start Menu button" "$S53" "$tl"
        else pv_check "$VER: nested popup help, Task List button" starts_with '&Task List button:' "$tl"; fi
        pv_check "$VER: nested popup help keeps 16 commands" starts_with 'Up to 16 user defined commands' "$(text "$t" 1244)"
        pv_check "$VER: nested popup help, Edit text without nesting" \
            eval 'tl=$(text "$t" 1242); starts_with "Press the Edit button" "$tl" && lacks "another Popup" "$tl"'
        close "$t"; pv_eq "$VER: nested popup help closes" 0 "$RC"
    fi

    t='Pivara Command Builder help'
    if pv_check "$VER: plain builder help opens" open 208 0 "$t"; then
        pv_eq "$VER: plain builder help, show-mode group" 'Show, Hide, or Minimize:' "$(text "$t" 1240)"
        pv_eq "$VER: plain builder help, no Popup Command Window text" '' "$(text "$t" 1239)"
        close "$t"; pv_eq "$VER: plain builder help closes" 0 "$RC"
    fi
    if pv_check "$VER: top-level builder help opens" open 208 4 "$t"; then
        pv_eq "$VER: top-level builder help, show-mode group" "$S69" "$(text "$t" 1240)"
        pv_eq "$VER: top-level builder help, Popup Command Window text" "$S70" "$(text "$t" 1239)"
        close "$t"; pv_eq "$VER: top-level builder help closes" 0 "$RC"
    fi
}

run_version default 1
run_version win95 1
run_version nt40 1
run_version nt351 0
pv_run reg delete 'HKCU\Software\Wine' /v Version /f >/dev/null 2>&1

# Placement: centred across, one third down the free height (1024 x 768).
t='Pivara Setup help'
if pv_check "help window opens for placement" open 201 1 "$t"; then
    read -r x y w h <<<"$(pv_run "$T" place "$t")"
    pv_eq "help window centred across" $(((1024 - w) / 2)) "$x"
    pv_eq "help window one third down" $(((768 - h) / 3)) "$y"
    pv_shot help201
    close "$t" >/dev/null
fi

# F1: keys are handled in order, so F1 has been dealt with when the Escape
# after it closes the window.  The owner counts the WM_HELP that reach it.
f1_then_escape() {
    pv_check "$1 opens" pv_wait soon is_open "$t"
    xdotool key F1 Escape
    exit_code "$PV_LAST_PID"
}
pv_start $OWN bare 201
f1_then_escape 'bare template'
pv_eq "F1 in a window that ignores it reaches the owner (the check can see it)" 11 "$RC"
pv_start $OWN help 201 1
f1_then_escape 'help window'
pv_eq "F1 in a help window opens nothing and reaches nobody" 0 "$RC"

pv_finish
