#!/usr/bin/env bash
# Popup window soak, run by hand: bash bench/popup_soak.sh [CYCLES]
# Builds the tree Wine runs here (build/soak-ARCH, $PIVARA_BUILD/soak-ARCH or
# $PIVARA_SOAK_TREE), starts Wine on a virtual display and repeats CYCLES
# times (default 100):
# start Pivara, open the popup window, hand a switch (/Slow) over from a
# second start, end it with /Kill; after each cycle it reads the hook
# library's shared record (kept mapped by a holder all along) and counts the
# windows left.  Reports hangs, cycles with a window or a hook left behind,
# and whether the stored settings are the same after the run as before.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PIVARA_BUILD:-$root/build}
arch=$(bash "$root/tests/wine/harness.sh" arch) || exit 1
tree=${PIVARA_SOAK_TREE:-$build/soak-$arch}  # an existing build tree of that arch will do
cycles=${1:-100}
run=$tree/soak-run
mkdir -p "$build"

cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$arch-w64-mingw32.cmake" >"$tree.configure.log" 2>&1 ||
    { cat "$tree.configure.log"; exit 1; }
cmake --build "$tree" -j2 --target pivara pvt_appctl pvt_menuhook pvdlgdump pvt_hookstate \
    >"$tree.build.log" 2>&1 || { tail -n 40 "$tree.build.log"; exit 1; }

bash "$root/tests/wine/harness.sh" start "$run" || exit 1
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    bash "$root/tests/wine/harness.sh" stop "$run"
}
trap cleanup EXIT
# shellcheck disable=SC1091
. "$run/env.sh"
cd "$tree/bin" || exit 1

w() { wine "$@" </dev/null 2>>"$run/wine-stderr.log" | tr -d '\r'; }
key='HKCU\Software\Norvane\Pivara\Parameters'
settings() { w reg query "$key" | awk 'NF >= 2 && $2 ~ /^REG_/ { $1 = $1; print }' | sort; }
# wait_pid PID SECS: 0 once the process has ended, 1 on time-out.
wait_pid() {
    local end=$((SECONDS + $2))
    while kill -0 "$1" 2>/dev/null; do
        [ $SECONDS -ge $end ] && return 1
        sleep 0.05
    done
    wait "$1" 2>/dev/null
    return 0
}

# Stored settings: complete general options (no splash), one configured
# entry and one nested entry, which the run must leave as they are.
reg=$run/soak.reg
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Norvane\\Pivara\\Parameters]\r\n"MouseName"="Mouse"\r\n"2ButtonMode"=dword:00000003\r\n"HiddenMode"=dword:00000000\r\n"SlowClick"=dword:00000000\r\n"KeepHook"=dword:00000000\r\n"QuietLaunch"=dword:00000001\r\n"OpenLinks"=dword:00000000\r\n"PopupName1"="Soak"\r\n"PopupCmd1"="soak.exe"\r\n"Popup1Mode"=dword:00000005\r\n"Popup1ModeN"=dword:00000000\r\n"PopupCmd1-1"="nested.exe"\r\n"Popup1-1Mode"=dword:00000006\r\n' >"$reg"
w regedit /S "$(winepath -w "$reg")" >/dev/null
before=$(settings)

wine pvt_hookstate.exe hold 86400 </dev/null >"$run/hold.out" 2>/dev/null &
pids+=($!)
until grep -q held "$run/hold.out" 2>/dev/null; do sleep 0.1; done

hooked=0 hangs=0 leftover_windows=0 leftover_hooks=0 not_opened=0 not_handed=0
start=$SECONDS
for ((i = 1; i <= cycles; i++)); do
    wine PIVARA.EXE </dev/null >/dev/null 2>>"$run/wine-stderr.log" &
    pid=$!
    w pvt_appctl.exe wait-window 15 >/dev/null && w pvt_appctl.exe menu >/dev/null
    w pvt_appctl.exe post 360 >/dev/null
    w pvdlgdump.exe wait class:PivaraPopup 15 >/dev/null || not_opened=$((not_opened + 1))
    # The reader sees the hook while Pivara runs.
    case $(w pvt_hookstate.exe read) in
        *hook=0000000000000000 | *hook=00000000) ;;
        *) hooked=$((hooked + 1)) ;;
    esac
    # Hand-over: the second start passes /Slow on and ends.
    w PIVARA.EXE /Slow >/dev/null
    [ "$(w pvt_appctl.exe flags)" = "slow=1 disabled=0" ] || not_handed=$((not_handed + 1))
    w PIVARA.EXE /Kill >/dev/null
    if ! wait_pid "$pid" 20; then
        hangs=$((hangs + 1))
        echo "cycle $i: Pivara did not end" >&2
        kill "$pid" 2>/dev/null
        wait_pid "$pid" 10
    fi
    windows=$(( $(w pvdlgdump.exe count class:PivaraPopup) + $(w pvt_appctl.exe count) ))
    [ "$windows" -eq 0 ] || { leftover_windows=$((leftover_windows + 1)); echo "cycle $i: $windows windows left" >&2; }
    state=$(w pvt_hookstate.exe read)
    case $state in
        *hook=0000000000000000 | *hook=00000000) ;;
        *) leftover_hooks=$((leftover_hooks + 1)); echo "cycle $i: $state" >&2 ;;
    esac
done
elapsed=$((SECONDS - start))
after=$(settings)

echo "popup soak ($(basename "$tree"), Wine for $arch): $cycles cycles in ${elapsed}s"
echo "  popup window not opened: $not_opened"
echo "  hook seen installed while running: $hooked of $cycles"
echo "  switch not handed over:  $not_handed"
echo "  hangs (no end after /Kill within 20 s): $hangs"
echo "  cycles with windows left: $leftover_windows"
echo "  cycles with a hook left installed: $leftover_hooks"
if [ "$before" = "$after" ]; then
    echo "  stored settings: unchanged"
else
    echo "  stored settings: CHANGED"
    diff <(echo "$before") <(echo "$after")
fi
