#!/usr/bin/env bash
# GROUPLINK.DLL as built: its eight exports by name, undecorated, with
# ordinals in alphabetical order; the plain ConnectToProgman and
# ProgmanExecuteString the same entries as their ANSI forms; KERNEL32 and
# USER32 its only imports; and, given a program linked with its import
# library, that every name the program imports is one the DLL exports (on
# i686 a __stdcall decoration left on either side would only show when the
# program loads).
#   dll_layout.sh OBJDUMP DLL [EXE]
set -u
objdump=$1 dll=$2 exe=${3:-}
fails=0
check() { if "${@:2}"; then echo "ok: $1"; else echo "FAIL: $1"; fails=$((fails + 1)); fi; }

dump=$("$objdump" -p "$dll")
# "[   0] Name" rows: the index plus the ordinal base is the name's ordinal.
base=$(sed -n 's/^Export Address Table -- Ordinal Base \([0-9]*\).*/\1/p' <<<"$dump")
named=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$dump" | tail -n +2 |
    sed -n 's/^[[:space:]]*\[ *\([0-9]*\)\] \([^ ]*\)$/\1 \2/p' |
    while read -r index name; do echo "$((index + base)):$name"; done | tr '\n' ' ')
check "exports with ordinals [$named]" test "$named" = \
    "1:ConnectToProgman 2:ConnectToProgmanA 3:ConnectToProgmanW 4:DisconnectFromProgman 5:ProgHelpDdeCallback 6:ProgmanExecuteString 7:ProgmanExecuteStringA 8:ProgmanExecuteStringW "

# Address of the entry an ordinal names.
rva() {
    sed -n '/^Export Address Table -- Ordinal Base/,/^$/p' <<<"$dump" |
        sed -n "s/.*+base\[ *$1\] \([0-9a-f]*\) .*/\1/p"
}
a1=$(rva 1) a2=$(rva 2) a3=$(rva 3) a6=$(rva 6) a7=$(rva 7) a8=$(rva 8)
check "ConnectToProgman is ConnectToProgmanA [$a1 $a2]" test -n "$a1" -a "$a1" = "$a2"
check "ProgmanExecuteString is ProgmanExecuteStringA [$a6 $a7]" test -n "$a6" -a "$a6" = "$a7"
check "the wide forms are entries of their own [$a3 $a8]" test "$a3" != "$a2" -a "$a8" != "$a7"

imports=$(awk '/DLL Name:/ { print toupper($3) }' <<<"$dump" | sort | tr '\n' ' ')
check "imports only system DLLs [$imports]" test "$imports" = "KERNEL32.DLL USER32.DLL "

if [ -n "$exe" ]; then
    exports=$(cut -d: -f2- <<<"${named// /$'\n'}")
    wanted=$("$objdump" -p "$exe" | sed -n '/DLL Name: GROUPLINK.DLL/,/^$/p' |
        awk 'NR > 2 && NF >= 3 { print $3 }' | sort | tr '\n' ' ')
    check "the program imports from it [$wanted]" test -n "$wanted"
    for name in $wanted; do
        check "$name is exported" grep -qx "$name" <<<"$exports"
    done
fi

[ "$fails" -eq 0 ]
