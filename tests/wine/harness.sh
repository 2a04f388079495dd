#!/usr/bin/env bash
# Wine test runs: each run holds one or more slots, and each slot is a virtual
# X display on a free display number, its own home folder and its own Wine
# prefix with its own server, so that tests in different slots can run at the
# same time without sharing a desktop, a registry or a file.
#   harness.sh start RUNDIR [SLOTS]  set up; RUNDIR/slot-K/env.sh for each
#                                    slot, RUNDIR/env.sh for the first
#   harness.sh stop RUNDIR           end every slot's processes and display
#   harness.sh template              make the template prefix (see below) now
#   harness.sh arch                  the Windows build to run here: i686
# A slot's prefix is a copy of a booted template prefix, made once per Wine
# version in $PIVARA_WINE_TEMPLATE (default: wine-template beside RUNDIR) and
# shared by the runs that name the same one; booting takes a minute or more.
set -u
cmd=${1:?start, stop, template or arch}
run=${2:-}
here=$(cd "$(dirname "$0")" && pwd)

log() { printf 'wine-harness: %s\n' "$*" >&2; }

wait_for() { # seconds, command...: poll until the command succeeds
    local limit=$1; shift
    local end=$((SECONDS + limit))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -ge $end ] && return 1
        sleep 0.1
    done
}

# 32-bit Windows programs need Wine's 32-bit loader.  Where the kernel runs
# no 32-bit programs, install-deps.sh registers a user-mode emulator for them;
# without either, the i686 build cannot be tested, and that is a failure.
wine32_check() {
    local out
    if out=$(/usr/lib/wine/wine --version 2>&1); then return 0; fi
    log "32-bit Wine cannot run on this machine: /usr/lib/wine/wine --version said: $out"
    log "the kernel runs no 32-bit programs and no emulator is registered for them;"
    log "bash install-deps.sh installs qemu-user and registers it (binfmt_misc)"
    return 1
}

# Every tool calls Wine's 64-bit loader first: it starts 64-bit programs
# itself and hands 32-bit ones to the 32-bit loader.  Debian's "wine" command
# goes through the 32-bit loader even for 64-bit programs, which costs a lot
# where that loader is emulated.  Wine's own programs named bare (reg,
# regedit, cmd) are given by their path in the prefix: the loader would hand
# a bare name to start.exe to search for, a process more for each start and
# about three times the processor time of a "reg query".  Not explorer: a
# program it starts on a desktop of its own then writes no output.
write_wrappers() { # folder
    local name
    mkdir -p "$1"
    for name in wine wine-stable wine64; do
        cat >"$1/$name" <<'EOW'
#!/bin/sh
case $1 in
    */* | *\\* | '' | explorer | explorer.exe) ;;
    *)  n=$1
        case $n in *.exe | *.EXE) ;; *) n=$n.exe ;; esac
        for d in system32 ''; do
            if [ -f "$WINEPREFIX/drive_c/windows/${d:+$d/}$n" ]; then
                shift
                set -- "C:\\windows\\${d:+$d\\}$n" "$@"
                break
            fi
        done ;;
esac
WINELOADER=/usr/lib/wine/wine64 exec /usr/lib/wine/wine64 "$@"
EOW
        chmod +x "$1/$name"
    done
}

# start_display DIR: an Xvfb on a free display number; prints the number.
# Display numbers are chosen under a lock, so runs starting together never
# pick the same one.
start_display() {
    local dir=$1 n
    exec 8>/tmp/.pivara-display.lock
    flock 8
    for n in $(seq 91 400); do
        [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ] || break
    done
    Xvfb :$n -screen 0 1024x768x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 8>&- 9>&- &
    echo $! >"$dir/xvfb.pid"
    if ! wait_for 20 env DISPLAY=:$n xdotool getdisplaygeometry; then
        exec 8>&-
        log "Xvfb :$n did not come up"; cat "$dir/xvfb.log" >&2; return 1
    fi
    exec 8>&-
    echo "$n"
}

# A slot's environment.  No bus drivers for USB and HID devices: the tests
# use none, and the HID bus's thread takes a few per cent of a processor in
# every slot for as long as its prefix is up.  Wine's error messages only:
# they go to the programs' stderr, which a failed test shows, and say why a
# program that ends at once did.
write_env() { # DIR DISPLAY
    cat >"$1/env.sh" <<EOV
export DISPLAY=:$2
export HOME='$1/home'
export WINEPREFIX='$1/pfx'
export WINEARCH=win64
export WINEDEBUG=-all,err+all
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe,winebus.sys,wineusb.sys=d'
export WINELOADER=/usr/lib/wine/wine64
export PIVARA_RUN='$1'
export PATH='$1/path':"\$PATH"
EOV
}

# The template prefix: booted once, with the fonts the tests measure with
# and the captions drawn by Wine (there is no window manager).
template_stamp() {
    printf 'pivara template 1\n%s\n' "$(/usr/lib/wine/wine64 --version 2>&1)"
}

make_template() { # DIR
    local t=$1
    rm -rf "$t"
    mkdir -p "$t/home" "$t/path"
    write_wrappers "$t/path"
    local n; n=$(start_display "$t") || return 1
    write_env "$t" "$n"
    (
        # shellcheck disable=SC1091
        . "$t/env.sh"
        # Wine now and then cannot start a process at all ("failed to map
        # the shared user data"): such a boot is made again.
        local try
        for try in 1 2 3; do
            wine wineboot.exe -i >"$t/wineboot.log" 2>&1 && break
            wineserver -k >/dev/null 2>&1
            if [ $try -lt 3 ] && grep -q 'failed to map the shared user data' "$t/wineboot.log"; then
                log "wineboot: Wine could not start it (its shared user data), booting again"
                rm -rf "$WINEPREFIX"
                continue
            fi
            log "wineboot failed"; cat "$t/wineboot.log" >&2; exit 1
        done
        cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
        wineserver -w </dev/null >/dev/null 2>&1
    ) 9>&-
    local rc=$?
    kill "$(cat "$t/xvfb.pid")" 2>/dev/null
    rm -f "$t/xvfb.pid"
    [ $rc -eq 0 ] || return 1
    template_stamp >"$t/stamp"
}

ensure_template() { # DIR
    local t=$1
    mkdir -p "$(dirname "$t")"
    exec 9>"$t.lock"
    flock 9
    if [ "$(cat "$t/stamp" 2>/dev/null)" != "$(template_stamp)" ]; then
        log "booting a template prefix in $t"
        make_template "$t" || { exec 9>&-; return 1; }
    fi
    exec 9>&-
}

# start_slot TEMPLATE DIR: a display and a copy of the template prefix.  The
# prefix's user folders are links into the home folder it was made with; they
# are pointed at the slot's own.
start_slot() {
    local t=$1 dir=$2
    mkdir -p "$dir/shots"
    write_wrappers "$dir/path"
    cp -a "$t/home" "$dir/home" && cp -a "$t/pfx" "$dir/pfx" || { log "copying the template prefix failed"; return 1; }
    local link target
    while IFS= read -r -d '' link; do
        target=$(readlink "$link")
        case $target in
            "$t/home"*) ln -sfn "$dir/home${target#"$t/home"}" "$link" ;;
        esac
    done < <(find "$dir/pfx/drive_c/users" -type l -print0)
    local n; n=$(start_display "$dir") || return 1
    write_env "$dir" "$n"
    (
        # shellcheck disable=SC1091
        . "$dir/env.sh"
        # Keep the server up between the tests' wine starts.  Nothing it or
        # a Wine service inherits may hold the caller's output open.
        wineserver -p </dev/null >/dev/null 2>&1
    )
    log "slot $(basename "$dir"): display :$n, prefix $dir/pfx"
}

start() {
    [ -n "$run" ] || { log "no run directory"; exit 2; }
    local slots=${3:-${PIVARA_WINE_SLOTS:-1}}
    stop_quietly
    keep_last
    mkdir -p "$run"
    wine32_check || exit 1
    local template=${PIVARA_WINE_TEMPLATE:-$(dirname "$run")/wine-template}
    ensure_template "$template" || exit 1
    local k pids=() failed=0
    for k in $(seq 1 "$slots"); do
        start_slot "$template" "$run/slot-$k" &
        pids+=($!)
    done
    for k in "${pids[@]}"; do wait "$k" || failed=1; done
    [ $failed -eq 0 ] || { stop_quietly; exit 1; }
    echo "$slots" >"$run/slots"
    printf '. %q\n' "$run/slot-1/env.sh" >"$run/env.sh"
}

# keep_last: the previous run's logs and screenshots stay in RUNDIR.last
# (until the run after), its prefixes and homes go.
keep_last() {
    [ -d "$run" ] || return 0
    local dir
    rm -rf "$run.last"
    for dir in "$run"/slot-*; do
        rm -rf "$dir/pfx" "$dir/home" "$dir/path" "$dir/taken"
    done
    mv "$run" "$run.last"
}

stop_quietly() {
    [ -n "$run" ] || return 0
    local dir
    for dir in "$run"/slot-*; do
        [ -d "$dir" ] || continue
        if [ -f "$dir/env.sh" ]; then
            # shellcheck disable=SC1091
            (. "$dir/env.sh"; wineserver -k >/dev/null 2>&1)
        fi
        if [ -f "$dir/xvfb.pid" ]; then
            kill "$(cat "$dir/xvfb.pid")" 2>/dev/null
            rm -f "$dir/xvfb.pid"
        fi
    done
    return 0
}

case $cmd in
    start) start "$@" ;;
    stop) stop_quietly ;;
    template) wine32_check || exit 1
        ensure_template "${PIVARA_WINE_TEMPLATE:?no template folder set}" || exit 1 ;;
    arch) wine32_check || exit 1; echo i686 ;;
    *) log "unknown command $cmd"; exit 2 ;;
esac
