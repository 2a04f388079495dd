#!/usr/bin/env bash
# PIVHOOK.DLL as built: the six exports by name, three system DLLs only among its
# imports (it is mapped into every process that gets mouse input), and its
# shared section ".pvdata".
#   dll_layout.sh OBJDUMP DLL
set -u
objdump=$1 dll=$2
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

[ "$fails" -eq 0 ]
