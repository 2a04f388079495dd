#!/usr/bin/env bash
# PIVHOOK.DLL as built: the six exports by name, three system DLLs only among its
# imports (it is mapped into every process that gets mouse input), and its
# shared section ".pvdata"; and, given the main program, that every name it
# imports from the library is one the library exports (on i686 a __stdcall
# decoration left on either side would only show when the program loads).
#   dll_layout.sh OBJDUMP DLL [EXE]
set -u
objdump=$1 dll=$2 exe=${3:-}
fails=0
check() { if "${@:2}"; then echo "ok: $1"; else echo "FAIL: $1"; fails=$((fails + 1)); fi; }

exports=$("$objdump" -p "$dll" | sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' |
    tail -n +2 | grep -oE '\] [A-Za-z_]+$' | cut -c3- | sort | tr '\n' ' ')
check "exports by name [$exports]" \
    test "$exports" = "ClickMode DllMain MouseHookCallback RemoveMouseHook SetMouseHook UnhookMouseHook "

imports=$("$objdump" -p "$dll" | awk '/DLL Name:/ { print toupper($3) }' | sort | tr '\n' ' ')
check "imports only system DLLs [$imports]" \
    test "$imports" = "ADVAPI32.DLL KERNEL32.DLL USER32.DLL "

section=$("$objdump" -h "$dll" | awk '$2 == ".pvdata" { getline; print }')
check "shared section .pvdata [$section]" grep -q 'DATA, SHARED' <<<"$section"

if [ -n "$exe" ]; then
    wanted=$("$objdump" -p "$exe" | sed -n '/DLL Name: PIVHOOK.DLL/,/^$/p' |
        awk 'NR > 2 && NF >= 3 { print $3 }' | sort | tr '\n' ' ')
    check "the program imports from it [$wanted]" test -n "$wanted"
    for name in $wanted; do
        check "$name is exported" grep -qw "$name" <<<"$exports"
    done
fi

[ "$fails" -eq 0 ]
