#!/usr/bin/env bash
# Runs one Wine test by hand, outside ctest, and keeps what it left:
#   bash tests/wine/run-one.sh SCRIPT [BUILD-DIR]
# SCRIPT is a test script (tests/hook/wine_controls.sh); BUILD-DIR a built
# Windows tree (default build/i686).  A harness of one slot (a display and a
# prefix of its own) is started in BUILD-DIR/wine-one/NAME, the script is run
# with the environment ctest gives it, and the harness is stopped; the
# folder stays, with the programs' output (wine-stdout.log,
# wine-stderr.log) and the screenshots (shots/).  Exit code: the test's.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
script=${1:?usage: run-one.sh SCRIPT [BUILD-DIR]}
build=${2:-$root/build/i686}
[ -f "$script" ] || { echo "run-one: no script $script" >&2; exit 2; }
script=$(cd "$(dirname "$script")" && pwd)/$(basename "$script")
build=$(cd "$build" 2>/dev/null && pwd) || { echo "run-one: no build folder ${2:-build/i686}" >&2; exit 2; }
[ -f "$build/bin/PIVARA.EXE" ] || { echo "run-one: $build is not a built Windows tree (no bin/PIVARA.EXE)" >&2; exit 2; }

# The tree's bitness and helpers' folder, as ctest gives them to its tests.
ctest_env() {
    grep -rhoE "$1=[^;\"]+" "$build/tests" --include=CTestTestfile.cmake 2>/dev/null | head -n 1 | cut -d= -f2-
}
arch=$(ctest_env PIVARA_ARCH)
tools=$(ctest_env PIVARA_TOOLS)
[ -n "$arch" ] && [ -d "$tools" ] || { echo "run-one: $build has no Wine tests registered" >&2; exit 2; }

# The test's ctest name, as the build registered the script (else one made
# from its folder and name): its log lines and leftovers carry it.
name=$(grep -rhF "\"$script\")" "$build/tests" --include=CTestTestfile.cmake 2>/dev/null |
    sed -n 's/^add_test(\[=\[\([^]]*\)\]=\].*/\1/p' | head -n 1)
[ -n "$name" ] || name=$(basename "$(dirname "$script")").$(basename "$script" .sh)
run=$build/wine-one/$name
export PIVARA_WINE_TEMPLATE=${PIVARA_WINE_TEMPLATE:-$build/wine-template}
echo "run-one: $name ($arch) in $run"
bash "$root/tests/wine/harness.sh" start "$run" 1 || exit 1
PIVARA_TEST_NAME=$name PIVARA_RUN=$run PIVARA_BIN=$build/bin PIVARA_TOOLS=$tools PIVARA_ARCH=$arch \
    PIVARA_TESTS=$root/tests bash "$script"
rc=$?
bash "$root/tests/wine/harness.sh" stop "$run"
echo "run-one: $name exit $rc; its folder: $run"
exit $rc
