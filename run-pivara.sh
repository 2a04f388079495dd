#!/usr/bin/env bash
# Builds Pivara for 32-bit Windows (the i686 build, what a user gets) and
# starts it under Wine.  On a kernel that runs no 32-bit programs,
# install-deps.sh has registered a user-mode emulator for 32-bit Wine.
#  - With a reachable X display (DISPLAY set): Pivara runs there, in the
#    default Wine prefix, until you choose "E&xit Pivara" in its system menu.
#  - Without one: a virtual display and a fresh prefix under the build
#    folder; Pivara starts, a middle click on a word in Notepad turns
#    into a double click that selects it, a screenshot is saved, and
#    everything is ended again.
set -u
root=$(cd "$(dirname "$0")" && pwd)
build=${PIVARA_BUILD:-$root/build}

say() { printf 'run-pivara: %s\n' "$*"; }

bash "$root/install-deps.sh" || { say "installing the tools failed"; exit 1; }

arch=$(bash "$root/tests/wine/harness.sh" arch) || { say "32-bit Wine cannot run here"; exit 1; }
loader=wine
notepad='C:\windows\syswow64\notepad.exe'
tree=$build/$arch
bin=$tree/bin

mkdir -p "$build"
say "building the $arch tree in $tree"
if ! cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$arch-w64-mingw32.cmake" \
        >"$build/$arch-configure.log" 2>&1; then
    cat "$build/$arch-configure.log"; say "configure failed"; exit 1
fi
if ! cmake --build "$tree" -j "$(nproc 2>/dev/null || echo 2)" >"$build/$arch-build.log" 2>&1; then
    tail -n 60 "$build/$arch-build.log"; say "build failed"; exit 1
fi
[ -f "$bin/PIVARA.EXE" ] || { say "no PIVARA.EXE in $bin"; exit 1; }

display_reachable() {
    [ -n "${DISPLAY:-}" ] && timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1
}

if display_reachable; then
    say "starting PIVARA.EXE on display $DISPLAY"
    say "its window is minimised; choose \"Exit Pivara\" in its system menu to end it"
    export WINEDEBUG=${WINEDEBUG:--all}
    export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
    (cd "$bin" && "$loader" PIVARA.EXE "$@" </dev/null)
    rc=$?
    say "Pivara ended with exit code $rc"
    exit "$rc"
fi

# Virtual display: show the product working and leave a screenshot.
run=$build/run-pivara
say "no reachable X display: using a virtual one (run folder $run)"
bash "$root/tests/wine/harness.sh" start "$run" || { say "could not start Wine on a virtual display"; exit 1; }
# shellcheck disable=SC1091
. "$run/env.sh"

pids=()
finish() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    bash "$root/tests/wine/harness.sh" stop "$run"
}
trap finish EXIT

# A Windows program run to its end, its output without carriage returns.
win() { wine "$@" </dev/null >"$run/out.txt" 2>>"$run/wine-stderr.log"; local rc=$?; tr -d '\r' <"$run/out.txt"; return $rc; }
poll() { # seconds, command...
    local end=$((SECONDS + $1)); shift
    until "$@" >/dev/null 2>&1; do [ $SECONDS -ge $end ] && return 1; sleep 0.1; done
}

(cd "$bin" && exec wine PIVARA.EXE "$@" </dev/null >>"$run/wine-stdout.log" 2>>"$run/wine-stderr.log") &
pivara=$!
pids+=("$pivara")
if ! win "$bin/pvt_appctl.exe" wait-window 20 >/dev/null; then
    say "PIVARA.EXE did not come up"; exit 1
fi
say "PIVARA.EXE is running (its window minimised at the bottom left, its hook installed)"

# Notepad with a line of words; a middle click on "charlie".
wine "$notepad" </dev/null >>"$run/wine-stdout.log" 2>>"$run/wine-stderr.log" &
pids+=("$!")
note() { win "$bin/pvnotectl.exe" "$@"; }
if ! poll 30 note getsel; then say "Notepad did not come up"; exit 1; fi
note settext "alpha bravo charlie delta" >/dev/null
note setsel 0 0 >/dev/null
note focus >/dev/null
# The splash window closes by itself after three seconds.
no_dialogs() { [ "$(win "$bin/pvt_appctl.exe" dialogs)" = 0 ]; }
poll 10 no_dialogs || say "the splash window is still open"
read -r x y < <(note pos 14)
xdotool mousemove "$x" "$y" click 2
sel_is_word() { [ "$(note getsel | cut -d' ' -f1)" = 12 ]; }
if poll 10 sel_is_word; then
    say "a middle click on \"charlie\" in Notepad selected the word (selection $(note getsel))"
    worked=1
else
    say "the middle click did not select the word (selection $(note getsel))"
    worked=0
fi
shot=$build/pivara-screenshot.png
xwd -root -silent | convert xwd:- "$shot" 2>/dev/null && say "screenshot saved: $shot"

win "$bin/pvt_appctl.exe" post 61536 >/dev/null   # the Exit item of its system menu
end=$((SECONDS + 15))
while kill -0 "$pivara" 2>/dev/null && [ $SECONDS -lt $end ]; do sleep 0.1; done
wait "$pivara" 2>/dev/null
rc=$?
say "Pivara ended with exit code $rc"
[ "$worked" = 1 ] && [ "$rc" = 0 ]
