#!/usr/bin/env bash
# Copy benchmark of INSTALL.EXE, run by hand: bash bench/install_bench.sh [RUNS]
# Builds INSTALL.EXE (build/bench-ARCH, or $PIVARA_BUILD/bench-ARCH, or the
# tree named by $PIVARA_BENCH_TREE), starts Wine on a virtual display and,
# in the same run, alternately copies 50 files of 2 MB into the Wine drive
# with a silent INSTALL.EXE, with a plain CopyFileA loop (the floor any
# installer calling CopyFileA under Wine has) and with cp.  A copy's time runs from the birth
# of its first file to the last change of its last one, read from the
# files themselves, so neither Wine's start nor the installer's fixed pauses
# count.  Reports the median times, the throughputs and their ratio
# (target: INSTALL.EXE at least 0.9 of cp's throughput).
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PIVARA_BUILD:-$root/build}
arch=$(bash "$root/tests/wine/harness.sh" arch) || exit 1
tree=${PIVARA_BENCH_TREE:-$build/bench-$arch}
runs=${1:-5}
files=50
mb=2
run=$tree/install-bench-run
mkdir -p "$tree"

# A tree that exists keeps its own toolchain.
if [ ! -f "$tree/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$arch-w64-mingw32.cmake" >"$tree.configure.log" 2>&1 ||
        { cat "$tree.configure.log"; exit 1; }
fi
cmake --build "$tree" --target install_exe >"$tree.build.log" 2>&1 ||
    { tail -n 40 "$tree.build.log"; exit 1; }
case $(file -b "$tree/bin/INSTALL.EXE") in
    PE32+*) arch=x86_64 ;;
    *) arch=i686 ;;
esac
# The floor: CopyFileA in a plain loop, built like the tree's programs.
loop=$tree/install_copyloop.exe
"$arch-w64-mingw32-gcc" -O2 -s -static -o "$loop" "$root/bench/install_copyloop.c" || exit 1

bash "$root/tests/wine/harness.sh" start "$run" || exit 1
trap 'bash "$root/tests/wine/harness.sh" stop "$run"' EXIT
# shellcheck disable=SC1091
. "$run/env.sh"

src=$run/src
c=$WINEPREFIX/drive_c
mkdir -p "$src" "$c/Bench"
{
    printf '[setup]\r\n"PACKAGENAME" "Bench"\r\n"SILENTMODE" "1"\r\n[disks]\r\n"1" "" "Disk"\r\n'
    for family in Win95 WinNT4 WinNT; do
        printf '[%sapps]\r\n' "$family"
        for i in $(seq -w 1 $files); do
            printf '"1" "R" "0" "" "F%s.BIN" "F%s.BIN" "" "" "" "%d"\r\n' "$i" "$i" $((mb * 1024))
        done
        printf '[%sdirectories]\r\n"1" "C:\\Bench\\"\r\n"2" "inst"\r\n' "$family"
    done
} >"$src/INSTALL.INF"
for i in $(seq -w 1 $files); do
    head -c $((mb * 1024 * 1024)) /dev/urandom >"$src/F$i.BIN"
done
first=$(printf 'F%0*d.BIN' ${#files} 1)
last=$(printf 'F%0*d.BIN' ${#files} $files)

# span DIR: seconds from the first file's birth to the last file's last change.
span() {
    local born changed
    born=$(stat -c '%.9W' "$1/$first") changed=$(stat -c '%.9Z' "$1/$last")
    awk -v a="$born" -v b="$changed" 'BEGIN { printf "%.4f\n", b - a }'
}

install_once() {
    rm -rf "$c/Bench/inst"
    (cd "$src" && wine "$tree/bin/INSTALL.EXE" </dev/null >/dev/null 2>>"$run/wine-stderr.log")
    local rc=$?
    [ "$rc" = 1 ] || { echo "INSTALL.EXE ended with $rc" >&2; return 1; }
    cmp -s "$src/$last" "$c/Bench/inst/$last" || { echo "INSTALL.EXE copy differs" >&2; return 1; }
    span "$c/Bench/inst"
}

loop_once() {
    rm -rf "$c/Bench/loop"
    mkdir -p "$c/Bench/loop"
    (cd "$src" && wine "$loop" . 'C:\Bench\loop' F*.BIN </dev/null >/dev/null 2>>"$run/wine-stderr.log") ||
        { echo "CopyFileA loop failed" >&2; return 1; }
    span "$c/Bench/loop"
}

cp_once() {
    rm -rf "$c/Bench/cp"
    mkdir -p "$c/Bench/cp"
    cp "$src"/F*.BIN "$c/Bench/cp/"
    span "$c/Bench/cp"
}

median() { sort -n | awk '{ a[NR] = $1 } END { if (NR % 2) print a[(NR + 1) / 2]; else printf "%.4f\n", (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# One warm-up of each, then alternate the measured runs.
install_once >/dev/null || exit 1
loop_once >/dev/null || exit 1
cp_once >/dev/null
inst_times="" loop_times="" cp_times=""
for _ in $(seq 1 "$runs"); do
    t=$(install_once) || exit 1
    inst_times+="$t"$'\n'
    t=$(loop_once) || exit 1
    loop_times+="$t"$'\n'
    cp_times+="$(cp_once)"$'\n'
done
inst=$(median <<<"${inst_times%$'\n'}")
loopm=$(median <<<"${loop_times%$'\n'}")
cpm=$(median <<<"${cp_times%$'\n'}")
total=$((files * mb))
echo "$arch build, $files files of $mb MB, $runs runs each"
echo "INSTALL.EXE: $(tr '\n' ' ' <<<"$inst_times")-> median ${inst} s"
echo "CopyFileA:   $(tr '\n' ' ' <<<"$loop_times")-> median ${loopm} s"
echo "cp:          $(tr '\n' ' ' <<<"$cp_times")-> median ${cpm} s"
awk -v i="$inst" -v l="$loopm" -v c="$cpm" -v mb="$total" 'BEGIN {
    printf "throughput: INSTALL.EXE %.0f MB/s, CopyFileA loop %.0f MB/s, cp %.0f MB/s\n", mb / i, mb / l, mb / c
    printf "INSTALL.EXE against cp: %.2f (target: at least 0.90); against the CopyFileA loop: %.2f\n", c / i, l / i }'
