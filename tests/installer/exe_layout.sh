#!/usr/bin/env bash
# INSTALL.EXE as built, for builds Wine cannot run here: a Windows GUI
# program that imports system DLLs and GROUPLINK.DLL only, and
# every name it imports from GROUPLINK.DLL is one the library exports (on
# i686 a __stdcall decoration left on either side would only show when the
# program loads).
#   exe_layout.sh OBJDUMP EXE DLL
set -u
objdump=$1 exe=$2 dll=$3
fails=0
check() { if "${@:2}"; then echo "ok: $1"; else echo "FAIL: $1"; fails=$((fails + 1)); fi; }

subsystem=$("$objdump" -p "$exe" | awk '$1 == "Subsystem" { print $2 }')
check "Windows GUI program [$subsystem]" test "$subsystem" = 00000002

imports=$("$objdump" -p "$exe" | awk '/DLL Name:/ { print toupper($3) }' | sort | tr '\n' ' ')
others=$(tr ' ' '\n' <<<"$imports" |
    grep -vxE 'ADVAPI32\.DLL|GDI32\.DLL|GROUPLINK\.DLL|KERNEL32\.DLL|SHELL32\.DLL|USER32\.DLL' | tr '\n' ' ')
check "imports only system DLLs and GROUPLINK.DLL [$imports]" test -z "${others// /}"

if grep -q GROUPLINK.DLL <<<"$imports"; then
    exports=$("$objdump" -p "$dll" | sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' |
        tail -n +2 | grep -oE '\] [A-Za-z_@0-9]+$' | cut -c3- | sort | tr '\n' ' ')
    wanted=$("$objdump" -p "$exe" | sed -n '/DLL Name: GROUPLINK.DLL/,/^$/p' |
        awk 'NR > 2 && NF >= 3 { print $3 }' | sort | tr '\n' ' ')
    for name in $wanted; do
        check "$name is exported by GROUPLINK.DLL" grep -qw "$name" <<<"$exports"
    done
fi

[ "$fails" -eq 0 ]
