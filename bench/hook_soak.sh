#!/usr/bin/env bash
# Reliability soak, run by hand: a PIVARA.EXE ended without its teardown
# never blocks the next start.  With Notepad running (it keeps the hook
# library and its shared record mapped), each cycle starts Pivara, has a
# middle click in Notepad select a word (its hook works, and Notepad maps the
# library), then ends Pivara hard: kill -9, or TerminateProcess as a task
# list does, by turns.  The next cycle's start must show no message and work.
#   bash bench/hook_soak.sh [CYCLES]      (default 50)
# Builds the tree this machine's Wine runs (build/soak-ARCH, or under
# $PIVARA_BUILD) and reports the figures.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PIVARA_BUILD:-$root/build}
arch=$(bash "$root/tests/wine/harness.sh" arch) || exit 1
tree=$build/soak-$arch
cycles=${1:-50}
run=$tree/soak-run
mkdir -p "$build"

cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$arch-w64-mingw32.cmake" >"$tree.configure.log" 2>&1 ||
    { cat "$tree.configure.log"; exit 1; }
cmake --build "$tree" --target pivara pvhookhost pvnotectl pvt_appctl pvt_menuhook >"$tree.build.log" 2>&1 ||
    { tail -n 40 "$tree.build.log"; exit 1; }

bash "$root/tests/wine/harness.sh" start "$run" || exit 1
trap 'bash "$root/tests/wine/harness.sh" stop "$run"' EXIT
export PIVARA_RUN=$run PIVARA_BIN=$tree/bin PIVARA_ARCH=$arch PIVARA_TESTS=$root/tests
# shellcheck disable=SC1091
. "$root/tests/wine/lib.sh"
# shellcheck disable=SC1091
. "$root/tests/app/app_lib.sh"
# shellcheck disable=SC1091
. "$root/tests/hook/wine_hook_lib.sh"
trap 'pv_cleanup; bash "$root/tests/wine/harness.sh" stop "$run"' EXIT

app_clear_settings
app_store_general quiet=1
hk_start_notepad || { echo "no Notepad"; exit 1; }
read -r x y < <(hk_char_point 14)

ms() { date +%s%3N; }
median() { sort -n | awk '{ a[NR] = $1 } END { if (NR % 2) print a[(NR + 1) / 2]; else printf "%.1f\n", (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

ok=0 refused=0 dead=0 stale=0
starts=() restarts=()
for ((i = 1; i <= cycles; i++)); do
    t0=$(ms)
    app_start
    t1=$(ms)
    if app_ctl msgbox MouseHook ok >/dev/null 2>&1; then
        refused=$((refused + 1))
        echo "cycle $i: message at start"
        pv_wait_rc "$APP_PID" soon
        continue
    fi
    hk_note setsel 0 0
    hk_note focus
    xdotool mousemove "$x" "$y" click 2
    if pv_wait soon hk_sel_starts_at 12; then
        ok=$((ok + 1))
    else
        dead=$((dead + 1))
        echo "cycle $i: started, but the middle click selected nothing"
    fi
    starts+=($((t1 - t0)))
    if ((i % 2)); then how="kill -9"; kill -9 "$APP_PID"
    else how=TerminateProcess; hk_call terminate-app >/dev/null; fi
    pv_wait_rc "$APP_PID" soon
    app_ctl wait-gone 10 >/dev/null
    [ "$(hk_call record | awk '{ print $2 }')" = 1 ] && stale=$((stale + 1))
    t2=$(ms)
    restarts+=($((t2 - t1)))
    printf 'cycle %d: started in %d ms, ended by %s\n' "$i" $((t1 - t0)) "$how"
done

echo "== $cycles cycles ($arch), Notepad running throughout"
echo "   starts that worked (no message, middle click selects the word): $ok"
echo "   starts refused with a message:                                  $refused"
echo "   starts without a working hook:                                  $dead"
echo "   hard ends that left the hook in the shared record:              $stale"
echo "   start to running, median: $(printf '%s\n' "${starts[@]}" | median) ms"
echo "   start to hard end and gone, median: $(printf '%s\n' "${restarts[@]}" | median) ms"
[ "$ok" -eq "$cycles" ]
