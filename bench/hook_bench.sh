#!/usr/bin/env bash
# Hook benchmark, run by hand: instructions per hook decision of the portable
# state machine (callgrind, over a long fixed mix of moves, clicks, chords and
# drag locks), once with nothing assigned and once with every gesture
# assigned; and the size of PIVHOOK.DLL for both Windows builds.
#   bash bench/hook_bench.sh [BUILD_ROOT]     (default /tmp/pivara-hook-bench)
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
root=${1:-/tmp/pivara-hook-bench}
rounds=${ROUNDS:-2000}
mkdir -p "$root"

echo "== building (native -O2 without sanitizers; i686 and x86_64 DLLs)"
CC=clang CXX=clang++ cmake -S "$src" -B "$root/native" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DPIVARA_SANITIZE=OFF >/dev/null
cmake --build "$root/native" --target hook_bench >/dev/null
for arch in i686 x86_64; do
    cmake -S "$src" -B "$root/$arch" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$src/cmake/toolchain-$arch-w64-mingw32.cmake" >/dev/null
    cmake --build "$root/$arch" --target pivhook >/dev/null
done

# cost FUNCTION FILE: inclusive instructions of a function in a callgrind profile.
cost() {
    callgrind_annotate --inclusive=yes "$2" 2>/dev/null |
        awk -v f="$1" '$0 ~ (":" f " ") || $0 ~ (":" f "$") { gsub(",", "", $1); print $1; exit }'
}

for mode in none all; do
    out=$root/callgrind.$mode
    valgrind --tool=callgrind --callgrind-out-file="$out" \
        "$root/native/bin/hook_bench" "$mode" "$rounds" >"$root/run.$mode" 2>/dev/null
    read -r _ _ _ msgs _ moves _ gestures _ _ _ _ _ lockmoves <"$root/run.$mode"
    echo "== $mode assigned: $msgs messages: $moves moves, $lockmoves moves under a drag lock, $gestures completing a gesture"
    per() { # LABEL FUNCTION COUNT
        [ "$3" -gt 0 ] || return 0
        awk -v l="$1" -v i="$(cost "$2" "$out")" -v n="$3" \
            'BEGIN { printf "   %-30s %6.1f instructions per message\n", l, i / n }'
    }
    per "moves (pass-through)" BenchDecideMove "$moves"
    per "moves under a drag lock" BenchDecideLockMove "$lockmoves"
    per "other button messages" BenchDecide $((msgs - moves - lockmoves - gestures))
    per "gesture-completing messages" BenchDecideGesture "$gestures"
    total=0
    for f in BenchDecideMove BenchDecideLockMove BenchDecide BenchDecideGesture; do
        c=$(cost "$f" "$out"); total=$((total + ${c:-0}))
    done
    awk -v i="$total" -v n="$msgs" \
        'BEGIN { printf "   %-30s %6.1f instructions per message\n", "all messages", i / n }'
done

echo "== PIVHOOK.DLL"
for arch in i686 x86_64; do
    printf '   %-7s %6d bytes\n' "$arch" "$(stat -c %s "$root/$arch/bin/PIVHOOK.DLL")"
done
