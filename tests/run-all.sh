#!/usr/bin/env bash
# Builds everything and runs every test: the native unit tests and fuzz runs,
# then the Wine tests of the i686 and the x86_64 builds.  Ends with one line
# "Summary: N passed, N failed, N skipped".
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PIVARA_BUILD:-$root/build}
jobs=$(nproc 2>/dev/null || echo 2)

bash "$root/install-deps.sh" || { echo "Summary: 0 passed, 1 failed"; exit 1; }

passed=0
failed=0
skipped=0

# run_tree NAME CONFIGURE-ARGS...: configure, build and ctest one tree.
run_tree() {
    local name=$1; shift
    local dir=$build/$name
    echo "=== $name: configure and build"
    if ! cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >"$build/$name-configure.log" 2>&1; then
        cat "$build/$name-configure.log"; echo "=== $name: configure FAILED"
        failed=$((failed + 1)); return
    fi
    if ! cmake --build "$dir" -j "$jobs" >"$build/$name-build.log" 2>&1; then
        tail -n 60 "$build/$name-build.log"; echo "=== $name: build FAILED"
        failed=$((failed + 1)); return
    fi
    echo "=== $name: tests"
    (cd "$dir" && ctest --output-on-failure --timeout 600) 2>&1 | tee "$build/$name-ctest.log"
    local line total nfail
    line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$build/$name-ctest.log" | tail -n 1)
    if [ -z "$line" ]; then
        if grep -q 'No tests were found' "$build/$name-ctest.log"; then return; fi
        echo "=== $name: ctest gave no result"; failed=$((failed + 1)); return
    fi
    total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
    nfail=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$line")
    nskip=$(grep -c -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .*\*\*\*Skipped' "$build/$name-ctest.log")
    passed=$((passed + total - nfail - nskip))
    failed=$((failed + nfail))
    skipped=$((skipped + nskip))
}

mkdir -p "$build"
CC=clang CXX=clang++ run_tree native
run_tree i686 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-i686-w64-mingw32.cmake"
run_tree x86_64 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-x86_64-w64-mingw32.cmake"

echo "Summary: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
