#!/usr/bin/env bash
# Start-up benchmark, run by hand: bash bench/startup_bench.sh [RUNS]
# Builds the i686 tree (build/bench-i686, or $PIVARA_BUILD/bench-i686; the
# x86_64 one where this machine's Wine cannot run 32-bit programs), starts
# Wine on a virtual display and times, in the same run, N starts of a bare
# Win32 program (until its window is shown minimised, its start-up done) and
# N starts of PIVARA.EXE (until its hook is installed and loaded).  Reports
# the medians, their ratio (target: at most 1.2) and the size of PIVARA.EXE
# (target: at most 128 KB).
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PIVARA_BUILD:-$root/build}
arch=$(bash "$root/tests/wine/harness.sh" arch) || exit 1
tree=$build/bench-$arch
runs=${1:-20}
run=$tree/bench-run
mkdir -p "$build"

cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$arch-w64-mingw32.cmake" >"$tree.configure.log" 2>&1 ||
    { cat "$tree.configure.log"; exit 1; }
cmake --build "$tree" --target pivara startup_bare startup_timer >"$tree.build.log" 2>&1 ||
    { tail -n 40 "$tree.build.log"; exit 1; }

bash "$root/tests/wine/harness.sh" start "$run" || exit 1
trap 'bash "$root/tests/wine/harness.sh" stop "$run"' EXIT
# shellcheck disable=SC1091
. "$run/env.sh"

# Complete general options with QuietLaunch, so no splash window is opened.
reg=$run/general.reg
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Norvane\\Pivara\\Parameters]\r\n"MouseName"="Mouse"\r\n"2ButtonMode"=dword:00000003\r\n"HiddenMode"=dword:00000000\r\n"SlowClick"=dword:00000000\r\n"KeepHook"=dword:00000000\r\n"QuietLaunch"=dword:00000001\r\n"OpenLinks"=dword:00000000\r\n' >"$reg"
wine regedit /S "$(winepath -w "$reg")" </dev/null >/dev/null 2>&1

timer() { (cd "$tree/bin" && wine startup_timer.exe "$@" </dev/null >"$run/timer.out" 2>>"$run/wine-stderr.log"; tr -d '\r' <"$run/timer.out"); }
median() { sort -n | awk '{ a[NR] = $1 } END { if (NR % 2) print a[(NR + 1) / 2]; else printf "%.1f\n", (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# One warm-up round, then the measured ones.
timer 1 >/dev/null
times=$(timer "$runs")
bare=$(awk '$1 == "bare" { print $2 }' <<<"$times")
barewin=$(awk '$1 == "barewindow" { print $2 }' <<<"$times")
piv=$(awk '$1 == "pivara" { print $2 }' <<<"$times")
[ -n "$bare" ] && [ -n "$piv" ] || { echo "no measurements"; exit 1; }
bare_med=$(median <<<"$bare")
piv_med=$(median <<<"$piv")
# The size target is the shipped i686 program's, whichever build ran.
size_tree=$build/bench-i686
if [ "$arch" != i686 ]; then
    cmake -S "$root" -B "$size_tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-i686-w64-mingw32.cmake" >/dev/null 2>&1 &&
        cmake --build "$size_tree" --target pivara >/dev/null 2>&1 ||
        { echo "the i686 PIVARA.EXE did not build"; exit 1; }
fi
size=$(stat -c %s "$size_tree/bin/PIVARA.EXE")

echo "bare Win32 program, start to window:   median $(median <<<"$barewin") ms"
echo "bare Win32 program, start to shown:    median ${bare_med} ms over $(wc -l <<<"$bare") starts"
echo "PIVARA.EXE, start to hook installed:    median ${piv_med} ms over $(wc -l <<<"$piv") starts"
awk -v p="$piv_med" -v b="$bare_med" 'BEGIN { printf "ratio: %.2f (target at most 1.2)\n", p / b }'
echo "PIVARA.EXE (i686) size: $size bytes, $(awk -v s="$size" 'BEGIN { printf "%.1f", s / 1024 }') KB (target at most 128 KB)"
