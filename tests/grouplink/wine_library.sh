#!/usr/bin/env bash
# GROUPLINK.DLL on its own, called by pvlinkcall against the stand-in
# Program Manager, which records every conversation and command it gets.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/grouplink/grouplink_lib.sh"

call() { pv_run "$PIVARA_BIN/pvlinkcall.exe" "$@" | tr '\n' '|'; }

# Runs the calls against a fresh stand-in (a Unicode one with
# STANDIN=unicode); waits for the record's last line.
scenario() {
    local name=$1 last=$2; shift 2
    gl_standin "library-$name" ${STANDIN:-}
    RESULTS=$(call "$@")
    gl_wait_line soon "$last" || pv_log "no [$last] in the record of $name"
    RECORD=$(gl_record | tr '\n' '|')
    gl_stop_standin
}

scenario before_connect "disconnect 1" 'execA=[Before]' connectA 'execA=[After]' disconnect
pv_eq "execute before connect: results" \
    "execA=[Before] 0|connectA 1|execA=[After] 1|disconnect 1|" "$RESULTS"
pv_eq "execute before connect: nothing sent before the conversation" \
    "connect 1|execute 1 8 [After]|disconnect 1|" "$RECORD"

scenario twice "disconnect 1" connectA connect 'exec=[ExitProgman(1)]' disconnect disconnect
pv_eq "two connects: results" \
    "connectA 1|connect 1|exec=[ExitProgman(1)] 1|disconnect 1|disconnect 1|" "$RESULTS"
pv_eq "two connects: one conversation; the close command is 17 bytes" \
    "connect 1|execute 1 17 [ExitProgman(1)]|disconnect 1|" "$RECORD"

scenario again "disconnect 2" connectA 'execA=[One]' disconnect connectW 'execW=[Two]' disconnect
pv_eq "connect, disconnect, connect: results" \
    "connectA 1|execA=[One] 1|disconnect 1|connectW 1|execW=[Two] 1|disconnect 1|" "$RESULTS"
pv_eq "connect, disconnect, connect: a new conversation" \
    "connect 1|execute 1 6 [One]|disconnect 1|connect 2|execute 2 6 [Two]|disconnect 2|" "$RECORD"

# A Unicode server gets the commands as they were sent: a wide command
# with its terminating zero, (5 + 1) x 2 bytes; an ANSI one widened.
STANDIN=unicode scenario wide "disconnect 1" connectW 'execW=[Two]' 'execA=[One]' disconnect
pv_eq "wide command to a Unicode server: results" \
    "connectW 1|execW=[Two] 1|execA=[One] 1|disconnect 1|" "$RESULTS"
pv_eq "wide command to a Unicode server: its length" \
    "connect 1|execute 1 12 W:[Two]|execute 1 12 W:[One]|disconnect 1|" "$RECORD"

# Thread 1 ends its conversation while thread 2 goes on with its own.
scenario threads "disconnect 2" 1:connectA 2:connectA '1:execA=[T1a]' '2:execA=[T2a]' \
    1:disconnect '2:execA=[T2b]' '1:execA=[T1b]' 2:disconnect
pv_eq "two threads: results" \
    "1:connectA 1|2:connectA 1|1:execA=[T1a] 1|2:execA=[T2a] 1|1:disconnect 1|2:execA=[T2b] 1|1:execA=[T1b] 0|2:disconnect 1|" \
    "$RESULTS"
pv_eq "two threads: each on its own conversation" \
    "connect 1|connect 2|execute 1 6 [T1a]|execute 2 6 [T2a]|disconnect 1|execute 2 6 [T2b]|disconnect 2|" \
    "$RECORD"

# The library loaded while a thread already runs: that thread has no
# record from an attach call, and still works.
gl_standin library-late
RESULTS=$(pv_run "$PIVARA_BIN/pvlinklate.exe" "$(pv_winpath "$PIVARA_BIN/GROUPLINK.DLL")" | tr '\n' '|')
gl_wait_line soon "disconnect 1" || pv_log "no [disconnect 1] in the record of late"
pv_eq "loaded late: results on an earlier thread" "connect 1|execute 1|disconnect 1|" "$RESULTS"
pv_eq "loaded late: the command arrives" "connect 1|execute 1 7 [Late]|disconnect 1|" "$(gl_record | tr '\n' '|')"
gl_stop_standin

# No server at all: a desktop of its own, whose shell service is closed
# first (Wine's desktop process answers "Progman" in every desktop).
RESULTS=$(pv_run explorer "/desktop=pvnoserver$$,320x200" "$(pv_winpath "$PIVARA_BIN/pvlinkcall.exe")" \
    noserver connectA connectA 'execA=[X]' connectW disconnect connectA disconnect | tr '\n' '|')
pv_eq "no server: connect returns 0 every time, execute 0" \
    "connectA 0|connectA 0|execA=[X] 0|connectW 0|disconnect 1|connectA 0|disconnect 1|" "$RESULTS"

pv_finish
