#!/usr/bin/env bash
# Builds everything and runs every test: the native unit tests and fuzz runs,
# and the Wine tests of the i686 and the x86_64 builds.  Ends with one line
# "Summary: N passed, N failed, N skipped".
# The three trees are built one after the other, and each is tested as soon
# as it is built, beside the others: the Wine trees each run several tests at
# once, each test on a display and prefix of its own (tests/wine/harness.sh),
# from one booted template prefix that is made while the first tree builds.
# The i686 tree, the longest to test, is built and started first.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PIVARA_BUILD:-$root/build}
jobs=$(nproc 2>/dev/null || echo 2)
# Wine tests at once per Windows tree; most of a Wine test's time is waiting
# for windows and input, so more than the cores pays.
slots=${PIVARA_WINE_SLOTS:-3}

bash "$root/install-deps.sh" || { echo "Summary: 0 passed, 1 failed"; exit 1; }

passed=0
failed=0
skipped=0
reruns=()
mkdir -p "$build"
export PIVARA_WINE_TEMPLATE=$build/wine-template
start=$SECONDS
bash "$root/tests/wine/harness.sh" template >"$build/wine-template.log" 2>&1 &
template_pid=$!

# build_tree NAME CONFIGURE-ARGS...: configure and build one tree.
build_tree() {
    local name=$1; shift
    local dir=$build/$name
    echo "=== $name: configure and build"
    if ! cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >"$build/$name-configure.log" 2>&1; then
        cat "$build/$name-configure.log"; echo "=== $name: configure FAILED"
        return 1
    fi
    if ! cmake --build "$dir" -j "$jobs" >"$build/$name-build.log" 2>&1; then
        tail -n 60 "$build/$name-build.log"; echo "=== $name: build FAILED"
        return 1
    fi
}

# test_tree NAME JOBS [CTEST-ARGS...]: ctest one tree into NAME-ctest.log.
test_tree() {
    local name=$1 j=$2 t0=$SECONDS
    shift 2
    (cd "$build/$name" && ctest --output-on-failure --timeout 600 -j "$j" "$@") >"$build/$name-ctest.log" 2>&1
    echo "$((SECONDS - t0))" >"$build/$name-ctest.seconds"
}

# count_tree NAME: add one tree's results to the totals.
count_tree() {
    local name=$1 line total nfail nskip rerun t
    echo "=== $name: tests ($(cat "$build/$name-ctest.seconds" 2>/dev/null || echo '?') s)"
    cat "$build/$name-ctest.log"
    line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$build/$name-ctest.log" | tail -n 1)
    if [ -z "$line" ]; then
        if grep -q 'No tests were found' "$build/$name-ctest.log"; then return; fi
        echo "=== $name: ctest gave no result"; failed=$((failed + 1)); return
    fi
    total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
    nfail=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$line")
    nskip=$(grep -c -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .*\*\*\*Skipped' "$build/$name-ctest.log")
    # A Wine test that failed and then passed when run again: counted as
    # passed, and named, with its failed run's output above.
    rerun=$(comm -12 \
        <(sed -n -E 's/^ *([0-9]+\/[0-9]+ )?Test +#[0-9]+: ([^ ]+) \.+ *\*\*\*(Failed|Timeout|Exception).*/\2/p' "$build/$name-ctest.log" | sort -u) \
        <(sed -n -E 's/^ *([0-9]+\/[0-9]+ )?Test +#[0-9]+: ([^ ]+) \.+ +Passed.*/\2/p' "$build/$name-ctest.log" | sort -u))
    for t in $rerun; do
        echo "=== $name: $t failed once and passed when run again"
        reruns+=("$name/$t")
    done
    passed=$((passed + total - nfail - nskip))
    failed=$((failed + nfail))
    skipped=$((skipped + nskip))
}

trees=()
pids=()
template_checked=
# start_tree NAME: start testing a built tree in the background.
start_tree() {
    local name=$1
    trees+=("$name")
    rm -f "$build/$name-ctest.seconds"
    if [ "$name" = native ]; then
        test_tree "$name" "$jobs" &
    else
        if [ -z "$template_checked" ]; then
            template_checked=1
            if ! wait "$template_pid"; then
                cat "$build/wine-template.log"
                echo "=== the Wine template prefix could not be made"
            fi
        fi
        # A Wine test drives real windows on a loaded machine; one that fails
        # is run once more, and named in the summary when the second run
        # passes.
        test_tree "$name" "$slots" --repeat until-pass:2 &
    fi
    pids+=($!)
    echo "=== $name: testing from $((SECONDS - start)) s"
}
build_tree i686 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-i686-w64-mingw32.cmake" \
    -DPIVARA_WINE_SLOTS="$slots" && start_tree i686 || failed=$((failed + 1))
CC=clang CXX=clang++ build_tree native && start_tree native || failed=$((failed + 1))
build_tree x86_64 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-x86_64-w64-mingw32.cmake" \
    -DPIVARA_WINE_SLOTS="$slots" && start_tree x86_64 || failed=$((failed + 1))
echo "=== built in $((SECONDS - start)) s"
for pid in "${pids[@]}"; do wait "$pid"; done
for name in "${trees[@]}"; do count_tree "$name"; done

echo "=== all done in $((SECONDS - start)) s"
[ ${#reruns[@]} -gt 0 ] && echo "Passed only when run again: ${reruns[*]}"
echo "Summary: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
