#!/usr/bin/env bash
# A hook left by a PIVARA.EXE that ended without its teardown (kill -9, or
# TerminateProcess as a task list does) while Notepad still maps the library
# counts as not installed: the next start installs a new hook and shows no
# message, and the middle click works again.  A hook whose Pivara runs still
# refuses a second install.  Wine keeps an ended process's hook running: the
# new start takes it out, so after Exit no hook is left at all.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/hook/wine_hook_lib.sh"

app_clear_settings
app_store_general quiet=1
hk_start_notepad || pv_finish
read -r x y < <(hk_char_point 14)

# started LABEL: Pivara starts, shows no message, and a middle click in
# Notepad selects the word (which also maps the library into Notepad).
started() {
    app_start
    pv_check "$1: Pivara runs" app_ctl wait-window soon
    pv_check "$1: no message" pv_never app_ctl msgbox MouseHook
    hk_note setsel 0 0
    hk_note focus
    xdotool mousemove "$x" "$y" click 2
    pv_check "$1: a middle click selects the word" pv_wait soon hk_sel_starts_at 12
}

# ended LABEL: the killed Pivara is gone, and the shared record still holds
# its hook (Notepad keeps the library mapped).
ended() {
    pv_wait_rc "$APP_PID" soon
    pv_check "$1: Pivara is gone" app_ctl wait-gone soon
    pv_eq "$1: the record still holds its hook" 1 "$(hk_call record | awk '{ print $2 }')"
}

started "first start"
pv_eq "a second install from another process is refused while Pivara runs" 0 "$(hk_call set)"
pv_eq "the running Pivara's hook still works" 1 "$(hk_call record | awk '{ print $2 }')"

kill -9 "$APP_PID"
ended "kill -9"
started "start after kill -9"

pv_eq "TerminateProcess" 1 "$(hk_call terminate-app)"
ended "TerminateProcess"
# Another process's calls see the hook as not installed too.
pv_eq "RemoveMouseHook of an ended process's hook: none installed" 0 "$(hk_call remove)"
pv_eq "the record is cleared" 0 "$(hk_call record | awk '{ print $2 }')"
# A process that installs and ends leaves a record behind once more.
pv_eq "SetMouseHook from a process that then ends" "$HOOK_OK" "$(hk_call set)"
started "start after TerminateProcess"

app_stop
pv_eq "Exit: 0" 0 "$PV_RC"
pv_eq "Exit: the record is cleared" 0 "$(hk_call record | awk '{ print $2 }')"
hk_start_logger || pv_finish
pv_check "after Exit no hook is left: a middle click stays a middle click" hk_middle_passes
pv_finish
