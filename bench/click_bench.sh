#!/usr/bin/env bash
# What a click costs, under Wine, run by hand:
#   bash bench/click_bench.sh [X86_64_BUILD]     (default build/x86_64)
# 1. Latency: a middle click that the hook turns into a primary double click,
#    from the injected middle press to the last synthesised release reaching
#    a CS_DBLCLKS window, against the floor (the same six events injected
#    directly, no hook), rounds alternating; the 3 ms the design spaces the
#    four events by in fast mode are taken off.  Slow mode: the spacing of
#    the four events against the click delay, as the window got them and as
#    they were injected (their message times).
# 2. The cost the installed hook adds to each mouse message a program gets,
#    against no hook and against a do-nothing WH_MOUSE_LL hook in another
#    process: CPU time of every process of the Wine session (and the X
#    server) per injected move, rounds alternating; the spread of the
#    rounds is the noise.
# ROUNDS (latency rounds, default 120), MOVES (moves a round, 20000) and
# CPU_ROUNDS (rounds a setting, 5; 0 skips part 2) change the sizes.
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$src/build/x86_64}
rounds=${ROUNDS:-120}
moves=${MOVES:-20000}
cpu_rounds=${CPU_ROUNDS:-5}
bin=$build/bin
[ -x "$bin/click_bench.exe" ] || cmake --build "$build" --target click_bench pivhook >/dev/null

run=$(mktemp -d /tmp/pivara-click-bench.XXXXXX)
bash "$src/tests/wine/harness.sh" start "$run" >/dev/null
trap 'bash "$src/tests/wine/harness.sh" stop "$run"; rm -rf "$run"' EXIT
# shellcheck disable=SC1091
. "$run/env.sh"
cd "$bin"
tick=$(getconf CLK_TCK)

# stats FILE: "median p10 p90 n" of the numbers in FILE.
stats() {
    sort -n "$1" | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "- - - 0"; exit }
        printf "%d %d %d %d\n", v[int((NR + 1) / 2)], v[int(NR * 0.1) + 1], v[int(NR * 0.9) + (NR * 0.9 == int(NR * 0.9) ? 0 : 1)], NR }'
}

echo "== latency: $rounds rounds each, alternating"
wine click_bench.exe latency "$rounds" 2>/dev/null | tr -d '\r' >"$run/latency"
awk '$1 == "hook" && $2 != "lost" { print $2 }' "$run/latency" >"$run/hook"
awk '$1 == "floor" && $2 != "lost" { print $2 }' "$run/latency" >"$run/floor"
read -r hm h10 h90 hn <<<"$(stats "$run/hook")"
read -r fm f10 f90 fn <<<"$(stats "$run/floor")"
lost=$(grep -c lost "$run/latency" || true)
printf '   hook   median %6d us  (p10 %d, p90 %d, n %d)\n' "$hm" "$h10" "$h90" "$hn"
printf '   floor  median %6d us  (p10 %d, p90 %d, n %d)\n' "$fm" "$f10" "$f90" "$fn"
awk -v h="$hm" -v f="$fm" -v h10="$h10" -v h90="$h90" -v f10="$f10" -v f90="$f90" 'BEGIN {
    printf "   hook - 3 ms = %d us: %.2f times the floor (target at most 2); spread p10..p90: hook %.2f..%.2f ms, floor %.2f..%.2f ms\n",
        h - 3000, (h - 3000) / f, h10 / 1000, h90 / 1000, f10 / 1000, f90 / 1000 }'
echo "   lost clicks: $lost"
for k in hook floor; do
    awk -v k="$k" '$1 == k && $2 != "lost" { print $3 }' "$run/latency" >"$run/first"
    awk -v k="$k" '$1 == k && $2 != "lost" { print $4 + $5 + $6 }' "$run/latency" >"$run/gaps"
    read -r m1 _ <<<"$(stats "$run/first")"
    read -r m2 _ <<<"$(stats "$run/gaps")"
    printf '   %-5s median to the first primary press %6d us, then the three gaps together %6d us\n' "$k" "$m1" "$m2"
done
# Each gap's deviation from the click delay, in per cent of it.
awk '$1 == "slow" && $2 != "lost" { d = $5 * 1000; for (i = 2; i <= 4; i++) { e = ($i - d) / d * 100; print (e < 0 ? -e : e), $5 } }' \
    "$run/latency" | sort -n >"$run/slow"
awk '$1 == "slow" && $2 != "lost" { d = $5; for (i = 6; i <= 8; i++) { e = ($i - d) / d * 100; print (e < 0 ? -e : e), $5 } }' \
    "$run/latency" | sort -n >"$run/sent"
for k in slow sent; do
    awk -v k="$k" '{ v[NR] = $1; s += $1; if ($1 <= 10) ok++; d = $2 }
        END { if (NR) printf "   slow mode, %s: %d gaps, click delay %d ms: median deviation %.2f %%, mean %.1f %%, largest %.1f %%, %d of %d within 10 %%\n",
            k == "slow" ? "as the window got them" : "as they were injected (message times, 1 ms steps)", NR, d, v[int((NR + 1) / 2)], s / NR, v[NR], ok, NR }' "$run/$k"
done

# session_pids: the processes of this Wine session, and the X server.
session_pids() {
    local p
    cat "$run/xvfb.pid"
    for p in /proc/[0-9]*; do
        { tr '\0' '\n' <"$p/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX"; } 2>/dev/null && echo "${p#/proc/}"
    done
    return 0
}

# cpu_all PIDS...: clock ticks those processes have used.
cpu_all() {
    local p total=0 t
    for p in "$@"; do
        t=$(awk '{ print $14 + $15 }' "/proc/$p/stat" 2>/dev/null) || t=0
        total=$((total + ${t:-0}))
    done
    echo "$total"
}

# one_round SETTING: microseconds of CPU per move with that setting.
one_round() {
    local setting=$1 arg="" ll_pid="" pid c0 c1
    rm -f "$run/go" "$run/done" "$run/stop" "$run/out" "$run/llout"
    if [ "$setting" = ll ]; then
        wine click_bench.exe llhook "$(winepath -w "$run/stop")" >"$run/llout" 2>/dev/null &
        ll_pid=$!
        until grep -q ready "$run/llout" 2>/dev/null; do sleep 0.05; done
    fi
    [ "$setting" = hook ] && arg=hook
    wine click_bench.exe moves "$moves" $arg "$(winepath -w "$run/go")" "$(winepath -w "$run/done")" \
        >"$run/out" 2>/dev/null &
    pid=$!
    until grep -q ready "$run/out" 2>/dev/null; do sleep 0.05; done
    sleep 0.5
    local pids; pids=$(session_pids)
    # shellcheck disable=SC2086
    c0=$(cpu_all $pids)
    touch "$run/go"
    until [ -s "$run/done" ]; do sleep 0.05; done
    # shellcheck disable=SC2086
    c1=$(cpu_all $pids)
    rm -f "$run/go"
    wait "$pid"
    if [ -n "$ll_pid" ]; then touch "$run/stop"; wait "$ll_pid"; fi
    awk -v c=$((c1 - c0)) -v t="$tick" -v n="$moves" 'BEGIN { printf "%.2f\n", c / t * 1e6 / n }'
}

[ "$cpu_rounds" -gt 0 ] || exit 0
echo "== CPU time per mouse message, every process: $cpu_rounds rounds of $moves moves each, alternating"
: >"$run/cpu.none"; : >"$run/cpu.hook"; : >"$run/cpu.ll"
for ((i = 0; i < cpu_rounds; i++)); do
    for s in none hook ll; do
        one_round "$s" >>"$run/cpu.$s"
    done
done
for s in none hook ll; do
    awk -v s="$s" '{ v[NR] = $1; m += $1 } END { m /= NR; for (i = 1; i <= NR; i++) d += (v[i] - m) ^ 2;
        printf "   %-5s %7.2f us per message (sd %.2f, rounds:", s, m, sqrt(d / (NR > 1 ? NR - 1 : 1)); for (i = 1; i <= NR; i++) printf " %s", v[i]; print ")" }' "$run/cpu.$s"
done
paste "$run/cpu.none" "$run/cpu.hook" "$run/cpu.ll" | awk '{ n++; a += $1; b += $2; c += $3; h[n] = $2 - $1; l[n] = $3 - $1 }
    END { a /= n; b /= n; c /= n
        for (i = 1; i <= n; i++) { dh += (h[i] - (b - a)) ^ 2; dl += (l[i] - (c - a)) ^ 2 }
        sh = sqrt(dh / (n > 1 ? n - 1 : 1)) / sqrt(n); sl = sqrt(dl / (n > 1 ? n - 1 : 1)) / sqrt(n)
        printf "   added by PIVHOOK.DLL: %.2f us (+- %.2f); by a do-nothing WH_MOUSE_LL hook: %.2f us (+- %.2f)\n", b - a, sh, c - a, sl
        if (c - a > 0) printf "   PIVHOOK.DLL adds %.2f times what the low-level hook adds (target at most 0.5)\n", (b - a) / (c - a) }'
