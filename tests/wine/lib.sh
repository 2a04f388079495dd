# Shared by the test scripts that run the real binaries under Wine.
# Source it first thing; the harness has set up PIVARA_RUN (see harness.sh).
# Environment from the test registration: PIVARA_RUN, PIVARA_BIN (the build's
# bin folder), PIVARA_TOOLS (where the programs that only watch and drive
# other processes' windows are: 64-bit ones in the i686 tree), PIVARA_ARCH
# (i686 or x86_64).
set -u
PIVARA_TOOLS=${PIVARA_TOOLS:-${PIVARA_BIN:-}}

# The run has one or more slots (see harness.sh), each its own display and
# prefix; a test takes a free one for its whole life.  A slot is taken by
# making its lock folder; one whose holder has died is taken over.
pv_take_slot() {
    local run=${PIVARA_RUN:?run directory not set} slots k lock holder
    # A script a test runs shares the test's slot (PIVARA_RUN is that slot).
    if [ -n "${PIVARA_SLOT_HELD:-}" ] && [ -d "$PIVARA_SLOT_HELD" ]; then
        # shellcheck disable=SC1091
        . "$run/env.sh"
        return 0
    fi
    if [ ! -f "$run/slots" ]; then
        echo "lib.sh: no Wine harness runs in $run: run the test through ctest," \
             "or by hand with bash tests/wine/run-one.sh SCRIPT" >&2
        exit 1
    fi
    slots=$(cat "$run/slots")
    # ctest starts no more tests than there are slots, so a slot is free at
    # once unless a test's shell outlived it; five minutes is a fault.
    local end=$((SECONDS + 300)) who
    while :; do
        for k in $(seq 1 "$slots"); do
            lock=$run/slot-$k/taken
            if mkdir "$lock" 2>/dev/null; then
                echo "$$ ${PIVARA_TEST_NAME:-$0}" >"$lock/pid"
                PV_SLOT_LOCK=$lock
                export PIVARA_SLOT_HELD=$lock
                # shellcheck disable=SC1091
                . "$run/slot-$k/env.sh"
                echo "[${PIVARA_TEST_NAME:-$0}] slot $k, display $DISPLAY, folder $run/slot-$k" >&2
                pv_fresh_server
                return 0
            fi
            # Its holder may not have written the file yet: then it is empty.
            holder=$(cut -d' ' -f1 "$lock/pid" 2>/dev/null)
            if [ -n "$holder" ] && ! kill -0 "$holder" 2>/dev/null; then
                rm -rf "$lock"
            fi
        done
        if [ $SECONDS -ge $end ]; then
            who=$(cat "$run"/slot-*/taken/pid 2>/dev/null | tr '\n' ' ')
            echo "lib.sh: no Wine slot came free in 300 s; held by: $who" >&2
            exit 1
        fi
        sleep 0.2
    done
}
# pv_fresh_server: the slot's Wine server and every Windows process of the
# tests before this one end, and a new server waits for this test's
# programs.  A test ends the programs it started, but not what those
# started (a second Pivara, a command a gesture ran, a Notepad): left
# running, such a process keeps its hook, windows and instance lock, and
# the next test's clicks and window counts see them.
pv_fresh_server() {
    wineserver -k >/dev/null 2>&1
    wineserver -w >/dev/null 2>&1
    wineserver -p </dev/null >/dev/null 2>&1
}

PV_SLOT_LOCK=
pv_take_slot

# Named limits, in seconds, for every wait (pv_wait and the C helpers, which
# read the same names from the environment).  A limit is how long a fault
# takes to show, not how long a pass takes: a wait ends as soon as its check
# comes true, so a limit is set for the slowest machine the tests run on
# (32-bit programs emulated, other tests beside them), not for speed.
#   soon   what input, a message or a setting does: a selection, a window
#          opening or closing, a dialog's text, a value written
#   start  a program coming up (a first start in a fresh Wine session takes
#          many times its usual second or two), or ending when told to
#   long   a job of many steps run to its end: an install, a walk through
#          a dialog with keys
#   retry  one try of an action the test repeats until it takes (a key
#          pressed again, a window raised again)
#   quiet  how long an effect that must not happen is given to happen, where
#          no later event shows that it would have come by then (pv_never)
export PV_SOON=20 PV_START_WAIT=60 PV_LONG=300 PV_RETRY=5 PV_QUIET=3

# pv_limit NAME-OR-SECONDS: the seconds of a named limit.
pv_limit() {
    case $1 in
        soon) echo "$PV_SOON" ;;
        start) echo "$PV_START_WAIT" ;;
        long) echo "$PV_LONG" ;;
        retry) echo "$PV_RETRY" ;;
        quiet) echo "$PV_QUIET" ;;
        *[!0-9]* | '') echo "lib.sh: no limit named [$1]" >&2; echo 0 ;;
        *) echo "$1" ;;
    esac
}

PV_FAILS=0
PV_CHECKS=0
PV_PIDS=()
declare -A PV_STARTED=()
# The exit codes pv_start took already, of programs that ended as they started.
declare -A PV_ENDED_RC=()
# PV_TEST: the script's name, short, for names inside Windows (folders an
# install makes); PV_NAME: the test's ctest name (hook.wine.hostile), unique,
# for what it leaves in the slot's folder (logs, screenshots) and its log
# lines.
PV_TEST=$(basename "$0" .sh)
PV_NAME=${PIVARA_TEST_NAME:-$(basename "$(dirname "$0")").$PV_TEST}
# pv_stderr_size [FILE]: how far the slot's stderr log of the programs (or
# FILE) has grown.
pv_stderr_size() { stat -c %s "${1:-$PIVARA_RUN/wine-stderr.log}" 2>/dev/null || echo 0; }
PV_STDERR_START=$(pv_stderr_size)
# Each program pv_run ran (when, its exit code, its command line), and each
# one pv_start started (when it started, and when pv_wait_rc saw it end).
PV_TRACE=$PIVARA_RUN/pv_run-$$.trace
: >"$PV_TRACE"

# The Notepad of the build's bitness: Wine runs a hook only in processes of
# its own bitness.
if [ "${PIVARA_ARCH:-i686}" = i686 ]; then
    PV_NOTEPAD='C:\windows\syswow64\notepad.exe'
else
    PV_NOTEPAD='C:\windows\system32\notepad.exe'
fi

pv_log() { printf '[%s] %s\n' "$PV_NAME" "$*"; }

# pv_check DESCRIPTION COMMAND...: the command must succeed.
pv_check() {
    local what=$1; shift
    PV_CHECKS=$((PV_CHECKS + 1))
    if "$@"; then pv_log "ok: $what"; return 0; fi
    # The command and what it was given (a text that was read, a title), so
    # a failure seen only in a log tells what was there.
    local ran="$*"
    [ ${#ran} -gt 400 ] && ran="${ran:0:400}..."
    pv_log "FAIL: $what (ran: $ran)"
    PV_FAILS=$((PV_FAILS + 1))
    return 1
}

# pv_template_check WHAT EXE TEMPLATE TITLE [ID=TEXT...]: a check that
# the running dialog matches its template in EXE (pvdlgdump check).  On a
# mismatch it logs the differences, or why there were none to show.  The
# dump is left in PV_TEMPLATE_OUT.
pv_template_check() {
    local what=$1 rc; shift
    PV_TEMPLATE_OUT=$(pv_run "$PIVARA_TOOLS/pvdlgdump.exe" check "$@"); rc=$?
    pv_check "$what" test "$rc" = 0 && return 0
    pv_log "  pvdlgdump check exit $rc"
    grep -E '^(DIFF|no visible)' <<<"$PV_TEMPLATE_OUT" | while read -r line; do pv_log "  $line"; done
    return 1
}

# pv_eq DESCRIPTION EXPECTED ACTUAL
pv_eq() {
    PV_CHECKS=$((PV_CHECKS + 1))
    if [ "$2" = "$3" ]; then pv_log "ok: $1"
    else pv_log "FAIL: $1: expected [$2], got [$3]"; PV_FAILS=$((PV_FAILS + 1)); fi
}

# pv_wait LIMIT COMMAND...: run the command again until it succeeds; 1 on
# time-out, which is logged (on stderr) with what the command said last,
# unless PV_WAIT_QUIET is set.  LIMIT is a named limit (soon, start, long,
# retry) or seconds.  The command runs in this shell, so what it reads is
# read anew at every try: give it a function or a command, never a value
# read before the wait ($(...) in the arguments is read once).
pv_wait() {
    local limit; limit=$(pv_limit "$1"); shift
    local end=$((SECONDS + limit)) said=$PIVARA_RUN/pv_wait.$$ pause=0.05
    until "$@" >"$said" 2>&1; do
        if [ $SECONDS -ge $end ]; then
            [ -n "${PV_WAIT_QUIET:-}" ] ||
                pv_log "  waited $limit s for: $* (it said last: $(tr -d '\r' <"$said" | head -c 300 | tr '\n' ' '))" >&2
            return 1
        fi
        sleep "$pause"
        # A try is often a Windows program started anew, which costs as much
        # as a program's start: a long wait asks less often, so that the
        # waiting does not take the processors from what it waits for.
        case $pause in 0.05) pause=0.1 ;; 0.1) pause=0.2 ;; 0.2) pause=0.4 ;; esac
    done
}

# pv_is EXPECTED COMMAND...: the command's output (carriage returns dropped)
# is EXPECTED; for pv_wait, which then logs the last output seen.
pv_is() {
    local want=$1 got; shift
    got=$("$@" | tr -d '\r')
    [ "$got" = "$want" ] && return 0
    echo "got [$got], want [$want]"
    return 1
}

# pv_never COMMAND...: the command does not come true within the quiet
# limit (for effects that must not happen).  Where a later event shows that
# the effect would have come by then (a marker: a command run after it, a
# dialog opened by a message posted after it), wait for the marker instead
# and check once: that is faster and proves more.
pv_never() { ! PV_WAIT_QUIET=1 pv_wait quiet "$@"; }

# pv_start_failed RC SIZE [FILE]: whether a program that ended with RC never ran
# at all.  Wine's loader now and then finds the fixed address of the
# page every process shares with the system taken ("failed to map the
# shared user data") and ends the process with 1 before any of its code, or
# the server, saw it: such a start can be made again.  It is told by that
# message in the slot's stderr log (or FILE) after its first SIZE bytes.
pv_start_failed() {
    [ "$1" != 0 ] && tail -c +$(($2 + 1)) "${3:-$PIVARA_RUN/wine-stderr.log}" 2>/dev/null |
        grep -q 'failed to map the shared user data'
}

# The test tools that can answer from one process kept up for the test
# (started with --serve; tests/wine/pvt_serve.h): a Windows program's start
# costs about a second of the processors on a loaded machine, an answer from
# a running one a few milliseconds.  Not their commands that load a program
# file as data (a dialog template): a file the test changes would be read
# as it was.
PV_SERVED=' pvctl.exe pvdlgdump.exe ist_ctl.exe pvnotectl.exe '

# pv_serve_ask PROGRAM ARGS...: the request run by PROGRAM's server, started
# at the test's first request to it; its output, carriage returns dropped, in
# PV_SERVE_OUT and its exit code in PV_SERVE_RC.  1 when no server took it
# (not a served tool, no server could start, or it ended): the caller runs
# the program itself.  No process is started for a request.
pv_serve_ask() {
    local tool=${1##*/} port fd out='' rc=''
    local file=$PIVARA_RUN/serve-$tool
    case $PV_SERVED in *" $tool "*) ;; *) return 1 ;; esac
    [ "$1" = "$PIVARA_TOOLS/$tool" ] || return 1
    case "$tool ${2:-}" in 'pvdlgdump.exe check' | 'ist_ctl.exe controls') return 1 ;; esac
    [ -s "$file.port" ] || pv_serve_start "$1" "$file" || return 1
    read -r port <"$file.port" || return 1
    if ! { exec {fd}<>"/dev/tcp/127.0.0.1/$port"; } 2>/dev/null; then
        rm -f "$file.port"
        return 1
    fi
    printf '%d\n' "$(($# + 1))" >&"$fd"
    printf '%s\0' "Z:${file//\//\\}.port" "Z:${PWD//\//\\}" "${@:2}" >&"$fd"
    IFS= read -r -d '' -u "$fd" out
    IFS= read -r -u "$fd" rc
    exec {fd}>&-
    if [[ ! $rc =~ ^-?[0-9]+$ ]]; then
        printf '%s %s: its server gave no answer, run as a program\n' "$EPOCHREALTIME" "$*" >>"$PV_TRACE"
        rm -f "$file.port"
        return 1
    fi
    PV_SERVE_OUT=${out//$'\r'/}
    PV_SERVE_RC=$rc
}

# pv_serve_start PROGRAM FILE: start PROGRAM's server; it writes its port to
# FILE.port, its process id is kept in FILE.pid for pv_cleanup.
pv_serve_start() {
    local pid end=$((SECONDS + PV_START_WAIT))
    rm -f "$2.port"
    wine "$1" --serve "Z:${2//\//\\}.port" </dev/null >>"$PIVARA_RUN/wine-stdout.log" 2>>"$PIVARA_RUN/wine-stderr.log" &
    pid=$!
    echo "$pid" >>"$2.pid"
    printf '%s start %s (server)\n' "$EPOCHREALTIME" "$1" >>"$PV_TRACE"
    until [ -s "$2.port" ]; do
        if pv_ended "$pid" || [ $SECONDS -ge $end ]; then
            kill "$pid" 2>/dev/null
            return 1
        fi
        sleep 0.05
    done
}

# pv_run PROGRAM ARGS...: run a Windows program to its end; prints its output
# without carriage returns and returns its exit code.  A served tool's
# request goes to its server (pv_serve_ask).
pv_run() {
    local rc out=$PIVARA_RUN/pv_run.$BASHPID t0=$EPOCHREALTIME size try text=''
    local what="$*" said=''
    if pv_serve_ask "$@"; then
        rc=$PV_SERVE_RC
        text=$PV_SERVE_OUT
    else
        for try in 1 2 3; do
            size=$(pv_stderr_size)
            # Through a file, not a pipe: a Wine service the program starts
            # could inherit a pipe and keep the reader waiting.
            wine "$@" </dev/null >"$out" 2>>"$PIVARA_RUN/wine-stderr.log"
            rc=$?
            pv_start_failed "$rc" "$size" || break
            printf '%s rc=%s %s: Wine could not start it (its shared user data), run again\n' \
                "$EPOCHREALTIME" "$rc" "${what:0:200}" >>"$PV_TRACE"
        done
        IFS= read -r -d '' text <"$out"
        text=${text//$'\r'/}
    fi
    # A failure's first output is traced with it, and how long it ran: a
    # program that ends at once with an exit code it never gives is a start
    # that went wrong, not an answer.
    [ "$rc" = 0 ] || { said=${text:0:120}; said=${said//$'\n'/ }; }
    printf '%s rc=%s %sms %s%s\n' "$EPOCHREALTIME" "$rc" "$(( (${EPOCHREALTIME//[.,]/} - ${t0//[.,]/}) / 1000 ))" \
        "${what:0:200}" "${said:+ (said: $said)}" >>"$PV_TRACE"
    printf '%s' "$text"
    return "$rc"
}

# pv_start [-o FILE] [-e FILE] PROGRAM ARGS...: start a Windows program in
# the background; it is ended when the test ends, if it has not ended by
# then.  Its output goes to the -o file (made anew; carriage returns and
# all), else to the slot's wine-stdout.log; its errors to the -e file, else
# to wine-stderr.log.  It is in the trace of programs run (see pv_finish).
# Sets PV_LAST_PID, the Wine process itself (a test may end it hard);
# pv_wait_rc waits for its end.  A start Wine could not make (see
# pv_start_failed) is made again, up to three times: pv_start returns once
# the process has ended or has got as far as its Wine server, which a start
# that fails never does.
pv_start() {
    local out='' err=''
    while :; do
        case $1 in
            -o) out=$2; shift 2 ;;
            -e) err=$2; shift 2 ;;
            *) break ;;
        esac
    done
    local what="$*" errlog try size pid rc end
    errlog=${err:-$PIVARA_RUN/wine-stderr.log}
    printf '%s start %s\n' "$EPOCHREALTIME" "${what:0:200}" >>"$PV_TRACE"
    [ -n "$out" ] && : >"$out"
    [ -n "$err" ] && : >"$err"
    for try in 1 2 3; do
        size=$(pv_stderr_size "$errlog")
        wine "$@" </dev/null >>"${out:-$PIVARA_RUN/wine-stdout.log}" 2>>"$errlog" &
        pid=$!
        # A cheap look at the process, often: no Windows program is started.
        end=$((SECONDS + $(pv_limit start)))
        until pv_past_start "$pid" || [ $SECONDS -ge $end ]; do sleep 0.05; done
        pv_ended "$pid" || break
        wait "$pid" 2>/dev/null
        rc=$?
        pv_start_failed "$rc" "$size" "$errlog" || { PV_ENDED_RC[$pid]=$rc; break; }
        printf '%s rc=%s %s: Wine could not start it (its shared user data), started again\n' \
            "$EPOCHREALTIME" "$rc" "${what:0:200}" >>"$PV_TRACE"
    done
    PV_LAST_PID=$pid
    PV_PIDS+=("$pid")
    PV_STARTED[$pid]=${what:0:200}
}
# pv_past_start PID: the started Wine process has ended, or has a socket (its
# connection to the Wine server, made after the start that can fail).
pv_past_start() { pv_ended "$1" || ls -l "/proc/$1/fd" 2>/dev/null | grep -q 'socket:'; }

# pv_ended PID: the started program has ended.
pv_ended() { ! kill -0 "$1" 2>/dev/null; }

# pv_wait_rc PID LIMIT: wait for a started program to end and set PV_RC to
# its exit code ("timeout" when it did not end; then 1).  Call it directly,
# not inside $(...): a subshell cannot wait for the test's own background
# programs.
pv_wait_rc() {
    local pid=$1
    PV_RC=timeout
    pv_wait "$2" pv_ended "$pid" || return 1
    if [ -n "${PV_ENDED_RC[$pid]:-}" ]; then
        PV_RC=${PV_ENDED_RC[$pid]}
    else
        wait "$pid" 2>/dev/null
        PV_RC=$?
    fi
    printf '%s rc=%s %s (started)\n' "$EPOCHREALTIME" "$PV_RC" "${PV_STARTED[$pid]:-}" >>"$PV_TRACE"
}

# pv_proc_state PID [NAME]: one line on a started program that has not done
# what it should: whether it has ended (pv_wait_rc gives its exit code),
# else how long it has run and, for it and this slot's processes named NAME
# (a 32-bit program runs as a process of its own beside the start.exe that
# PID is), what each thread waits in: the kernel's wait channel and system
# call number.  It tells a hang from a slow start.
pv_proc_state() {
    local pid=$1 name=${2:-} p t line='' pids=$1
    if pv_ended "$pid"; then
        echo "it has ended"
        return
    fi
    if [ -n "$name" ]; then
        for p in $(pgrep -x "${name:0:15}"); do
            tr '\0' '\n' </proc/"$p"/environ 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && pids+=" $p"
        done
    fi
    for p in $pids; do
        line+=" [$(tr '\0' ' ' </proc/"$p"/cmdline 2>/dev/null | head -c 60)]"
        for t in /proc/"$p"/task/*; do
            line+=" $(cat "$t/comm" 2>/dev/null):$(cat "$t/wchan" 2>/dev/null):$(cut -d' ' -f1 "$t/syscall" 2>/dev/null)"
        done
    done
    echo "running for $(ps -o etimes= -p "$pid" | tr -d ' ') s; processes and threads (name:wait:call):$line"
}

# pv_reg_add KEY /v NAME [/t TYPE] /d DATA: reg add, the value replaced if
# there; tried three times, and a failure is logged: a value missing now
# reads back wrong much later, far from its cause.
pv_reg_add() {
    local try rc
    for try in 1 2 3; do
        pv_run reg add "$@" /f >/dev/null 2>&1 && return 0
        rc=$?
        pv_log "reg add $* failed (exit $rc, try $try)"
    done
    return "$rc"
}

# pv_wine_version VERSION: the Windows version Wine reports to the
# programs (win95, nt40, nt351...); "" for Wine's default.
pv_wine_version() {
    if [ -n "$1" ]; then
        pv_reg_add 'HKCU\Software\Wine' /v Version /d "$1"
    else
        pv_run reg delete 'HKCU\Software\Wine' /v Version /f >/dev/null 2>&1
        return 0
    fi
}

# pv_winpath PATH: a Unix path as Wine sees it through drive Z:.
pv_winpath() { printf 'Z:%s' "${1//\//\\}"; }

# dlg ARGS...: pvdlgdump (reads and drives another program's dialogs).
dlg() { pv_run "$PIVARA_TOOLS/pvdlgdump.exe" "$@"; }

# pv_dialog WINDOW [LIMIT] / pv_dialog_gone WINDOW [LIMIT]: a visible window
# so named is there / none is left (WINDOW as pvdlgdump names it: a title,
# class:NAME or class:NAME=TITLE).  The limit is "start" unless given: on a
# loaded machine a dialog can take long to come, or to store its settings
# and go.
pv_dialog() { pv_dlg_wait wait "$1" "${2:-start}"; }
pv_dialog_gone() { pv_dlg_wait gone "$1" "${2:-start}"; }
# pvdlgdump's wait and gone exit 0 or 2, nothing else: another exit code is
# a start of the helper that never ran its wait (seen once: a 64-bit one
# ended with 1 within 0.2 s and wrote nothing), logged and run again.
pv_dlg_wait() {
    local try rc
    for try in 1 2 3; do
        dlg "$@" >/dev/null; rc=$?
        case $rc in 0) return 0 ;; 2) return 1 ;; esac
        pv_log "  pvdlgdump $1 [$2]: exit $rc, which it never gives (try $try)" >&2
    done
    return 1
}

# pv_click_until WINDOW ID WHAT WAIT...: button ID of WINDOW clicked until
# the command WAIT, which waits about `retry` for the click's effect, comes
# true; WHAT is logged for each click that had none.  A click posted as its
# window is still being moved or activated can come to nothing on a loaded
# machine, so it is sent again, to that same window only.
pv_click_until() {
    local w=$1 id=$2 what=$3 try; shift 3
    for try in 1 2 3 4; do
        dlg click "$w" "$id" >/dev/null
        "$@" && return 0
        pv_log "  $what after a click on $id of [$w] (try $try)"
    done
    return 1
}

# pv_click_opens WINDOW ID TITLE: button ID of WINDOW clicked until a window
# TITLE is up (seen once without it: a builder never came).
pv_click_opens() { pv_click_until "$1" "$2" "no [$3]" pv_dialog "$3" retry; }

# pv_window TITLE_REGEX [LIMIT]: wait for a window whose title matches; prints its X id.
pv_window() {
    timeout "$(pv_limit "${2:-soon}")" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

# pv_reg_query KEY VALUE: prints "TYPE DATA" of a value, nothing when it is missing.
# reg exits 1 for a missing key or value; any other failure, or a success
# without the value's line, is a read that failed: it is logged and tried
# again, as it would otherwise read as a missing value.
pv_reg_query() {
    local out rc try line
    for try in 1 2 3; do
        out=$(pv_run reg query "$1" /v "$2"); rc=$?
        line=$(awk -v v="$2" '$1 == v { $1 = ""; sub(/^ +/, ""); print; exit }' <<<"$out")
        if [ -n "$line" ] || [ "$rc" = 1 ]; then break; fi
        pv_log "  reg query $1 /v $2: exit $rc and no value (try $try): $(tr '\n' ' ' <<<"$out" | head -c 200)" >&2
    done
    [ -z "$line" ] || echo "$line"
}

# pv_shot NAME: save the virtual screen to the run's shots folder.
pv_shot() {
    xwd -root -silent | convert xwd:- "$PIVARA_RUN/shots/$PV_NAME-$1.png" 2>/dev/null
}

pv_cleanup() {
    local pid f
    for pid in "${PV_PIDS[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${PV_PIDS[@]}"; do
        wait "$pid" 2>/dev/null
    done
    rm -f "$PV_TRACE" "$PIVARA_RUN/pv_wait.$$"
    if [ -n "$PV_SLOT_LOCK" ]; then
        # The tools' servers and the files of the programs run, only by the
        # test that took the slot (not by a script it runs).
        for f in "$PIVARA_RUN"/serve-*.pid; do
            [ -f "$f" ] || continue
            while read -r pid; do kill "$pid" 2>/dev/null; done <"$f"
        done
        rm -f "$PIVARA_RUN"/serve-* "$PIVARA_RUN"/pv_run.*
        rm -rf "$PV_SLOT_LOCK"
    fi
}
trap pv_cleanup EXIT

# pv_finish: the test's result.
pv_finish() {
    pv_log "$((PV_CHECKS - PV_FAILS)) of $PV_CHECKS checks passed"
    # What Wine and the programs wrote to stderr during a failed test, for a
    # failure seen only in a log.
    if [ "$PV_FAILS" -ne 0 ] && [ -s "$PIVARA_RUN/wine-stderr.log" ]; then
        pv_log "stderr of the programs (last 40 lines):"
        tail -c +$((PV_STDERR_START + 1)) "$PIVARA_RUN/wine-stderr.log" | tail -n 40
    fi
    if [ "$PV_FAILS" -ne 0 ] && [ -s "$PV_TRACE" ]; then
        pv_log "programs run and started (last 30: time, exit code and time taken or start, command):"
        tail -n 30 "$PV_TRACE"
    fi
    [ "$PV_FAILS" -eq 0 ]
    exit $?
}
