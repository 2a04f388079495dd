#!/usr/bin/env bash
# One Wine test run: a virtual X display on a free display number and a fresh
# Wine prefix, kept up for the whole run and taken down after it.
#   harness.sh start RUNDIR   set up; writes RUNDIR/env.sh for the tests
#   harness.sh stop RUNDIR    end the prefix's processes and the display
#   harness.sh arch           the Windows build this machine's Wine can run:
#                             i686, or x86_64 where 32-bit programs cannot run
set -u
cmd=${1:?start, stop or arch}
run=${2:-}

log() { printf 'wine-harness: %s\n' "$*" >&2; }

wait_for() { # seconds, command...: poll until the command succeeds
    local limit=$1; shift
    local end=$((SECONDS + limit))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -ge $end ] && return 1
        sleep 0.1
    done
}

free_display() {
    local n
    for n in $(seq 91 250); do
        if [ ! -e /tmp/.X$n-lock ] && [ ! -e /tmp/.X11-unix/X$n ]; then
            echo $n; return 0
        fi
    done
    return 1
}

# 32-bit Windows programs need Wine's 32-bit loader, which some kernels
# cannot run (no IA-32 emulation).  Without it the run uses the 64-bit loader
# alone: 64-bit programs work, 32-bit ones cannot start.
wine32_runs() { /usr/lib/wine/wine --version >/dev/null 2>&1; }

start() {
    [ -n "$run" ] || { log "no run directory"; exit 2; }
    stop_quietly
    rm -rf "$run"
    mkdir -p "$run/home" "$run/pfx" "$run/shots" "$run/path"
    local wine32=0
    if wine32_runs; then
        wine32=1
    else
        log "this kernel cannot run 32-bit programs: using Wine's 64-bit loader alone"
        local name
        for name in wine wine-stable; do
            printf '#!/bin/sh\nWINELOADER=/usr/lib/wine/wine64 exec /usr/lib/wine/wine64 "$@"\n' >"$run/path/$name"
            chmod +x "$run/path/$name"
        done
    fi
    local n; n=$(free_display) || { log "no free display number"; exit 1; }
    Xvfb :$n -screen 0 1024x768x24 -nolisten tcp >"$run/xvfb.log" 2>&1 &
    echo $! >"$run/xvfb.pid"
    if ! wait_for 20 env DISPLAY=:$n xdotool getdisplaygeometry; then
        log "Xvfb :$n did not come up"; cat "$run/xvfb.log" >&2; exit 1
    fi
    cat >"$run/env.sh" <<EOV
export DISPLAY=:$n
export HOME='$run/home'
export WINEPREFIX='$run/pfx'
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
export PIVARA_RUN='$run'
export PIVARA_WINE32=$wine32
export PATH='$run/path':"\$PATH"
EOV
    # shellcheck disable=SC1091
    . "$run/env.sh"
    if ! wineboot -i >"$run/wineboot.log" 2>&1; then
        log "wineboot failed"; cat "$run/wineboot.log" >&2; exit 1
    fi
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null
    # No window manager on the virtual display: Wine draws the captions itself.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    wineserver -w </dev/null >/dev/null 2>&1
    # Keep the server up between the tests' wine starts.  Nothing it or a
    # Wine service inherits may hold the caller's output open.
    wineserver -p </dev/null >/dev/null 2>&1
    log "display :$n, prefix $WINEPREFIX ready"
}

stop_quietly() {
    [ -n "$run" ] || return 0
    if [ -f "$run/env.sh" ]; then
        # shellcheck disable=SC1091
        . "$run/env.sh"
        wineserver -k >/dev/null 2>&1
    fi
    if [ -f "$run/xvfb.pid" ]; then
        kill "$(cat "$run/xvfb.pid")" 2>/dev/null
        rm -f "$run/xvfb.pid"
    fi
    return 0
}

case $cmd in
    start) start ;;
    stop) stop_quietly ;;
    arch) if wine32_runs; then echo i686; else echo x86_64; fi ;;
    *) log "unknown command $cmd"; exit 2 ;;
esac
