#!/usr/bin/env bash
# The runtime's tables (formatter, command line) in this build, on the
# objects the shipped programs link, run as a Windows program.
. "$PIVARA_TESTS/wine/lib.sh"

out=$(pv_run "$PIVARA_BIN/runtime_table.exe")
rc=$?
printf '%s\n' "$out"
pv_eq "the table program's exit code" 0 "$rc"
pv_check "the table program ran its rows" grep -q '^[1-9][0-9]* of [1-9][0-9]* rows passed' <<<"$out"
pv_finish
