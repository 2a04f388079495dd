#!/usr/bin/env bash
# The shipped i686 binaries against the oldest systems they are for: Windows
# 95 (first release), NT 3.51 and NT 4.0, on an 80386 with its 80387.
#   binaries.sh OBJDUMP TABLE BINARY...
# Fails, naming the binary, on:
#  - a DLL outside the system's own and the product's two;
#  - a system function missing from TABLE, or one TABLE dates later than
#    Windows 95 (a Unicode stub there counts as present) or NT 3.51;
#  - an import from the product's own DLLs that the DLL beside it does not
#    export;
#  - an instruction later than the 386 and 387, a multi-byte nop or an MMX
#    or SSE register, in any code section;
#  - header fields those systems do not load: a subsystem version above
#    4.0 or below 3.10, an operating system version above 4.0, a thread
#    storage directory in a DLL.
set -u
objdump=$1 table=$2; shift 2
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }

# Instructions of the 486 and later: byte swap, exchange-add and
# compare-exchange (486); processor id, time stamp, model registers (Pentium);
# conditional moves, fcomi, fast system calls, counters (Pentium Pro); and
# what came after.  "rep bsf" disassembles as tzcnt and runs as bsf.
later='^(bswap|xadd[bwl]?|cmpxchg[0-9a-z]*|invd|wbinvd|invlpg|cpuid|rdtsc[p]?|rdmsr|wrmsr|rsm|cmov[a-z]+|fcmov[a-z]+|fu?comip?|rdpmc|sysenter|sysexit|syscall|sysret|ud1|lzcnt|popcnt|movbe|prefetch[a-z0-9]*|[lsm]fence|clflush[a-z]*|fxsave|fxrstor|emms|femms|fisttp[a-z]*|pause|crc32[a-z]*|endbr32|endbr64|nop[wlq])$'

for bin in "$@"; do
    name=$(basename "$bin")
    dir=$(dirname "$bin")
    head=$("$objdump" -p "$bin") || { fail "$name: objdump cannot read it"; continue; }

    # DLLs.
    dlls=$(awk '/DLL Name:/ { print toupper($3) }' <<<"$head" | sort -u)
    for dll in $dlls; do
        case $dll in
        KERNEL32.DLL|USER32.DLL|GDI32.DLL|ADVAPI32.DLL|SHELL32.DLL|COMDLG32.DLL|PIVHOOK.DLL|GROUPLINK.DLL) ;;
        *) fail "$name: needs $dll, which not every system it runs on has" ;;
        esac
    done

    # Functions: each system one in the table, and old enough; each of the
    # product's own exported by the DLL built beside it.
    while IFS=$'\t' read -r dll fn; do
        [ -n "$fn" ] || continue
        case $dll in
        PIVHOOK.DLL|GROUPLINK.DLL)
            if ! "$objdump" -p "$dir/$dll" 2>/dev/null |
                sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' | grep -qE "\] $fn\$"; then
                fail "$name: imports $fn, which $dll does not export"
            fi
            continue ;;
        esac
        row=$(awk -F'\t' -v d="$dll" -v f="$fn" '!/^#/ && toupper($1) == d && $2 == f { print $3 "\t" $4; exit }' "$table")
        if [ -z "$row" ]; then
            fail "$name: imports $dll $fn, which the table of systems does not list"
            continue
        fi
        w95=${row%%$'\t'*} nt=${row#*$'\t'}
        case $w95 in 4.0|stub) ;; *) fail "$name: imports $dll $fn, which Windows 95 lacks (table: $w95)" ;; esac
        case $nt in 3.1|3.5|3.51) ;; *) fail "$name: imports $dll $fn, which NT 3.51 lacks (table: first in NT $nt)" ;; esac
    done < <(awk '/DLL Name:/ { d = toupper($3) }
                  /^\t[0-9a-f]+\t/ && NF >= 3 { print d "\t" $3 }
                  /^\t[0-9a-f]+\t/ && NF == 2 { print d "\t<ordinal " $2 ">" }' <<<"$head")

    # Header fields.
    sub=$(awk '$1 == "MajorSubsystemVersion" { a = $2 } $1 == "MinorSubsystemVersion" { b = $2 } END { print a * 100 + b }' <<<"$head")
    if [ "$sub" -gt 400 ] || [ "$sub" -lt 310 ]; then
        fail "$name: subsystem version $((sub / 100)).$((sub % 100)), which Windows 95 and NT 3.51 do not both load"
    fi
    os=$(awk '$1 == "MajorOSystemVersion" { a = $2 } $1 == "MinorOSystemVersion" { b = $2 } END { print a * 100 + b }' <<<"$head")
    [ "$os" -le 400 ] || fail "$name: operating system version $((os / 100)).$((os % 100)), later than the systems it is for"
    case $name in
    *.DLL|*.dll)
        tls=$(awk '/Thread Storage Directory/ { print $3 }' <<<"$head")
        [ "${tls:-0}" = 00000000 ] || [ -z "$tls" ] ||
            fail "$name: has a thread storage directory, which a library loaded at run time cannot use on Windows 95 and NT 3.51" ;;
    esac

    # Instructions.
    bad=$("$objdump" -d --no-show-raw-insn "$bin" | awk -F'\t' -v later="$later" '
        /^[0-9a-f]+ <.*>:$/ { fn = $0; sub(/^[0-9a-f]+ </, "", fn); sub(/>:$/, "", fn) }
        NF >= 2 && $1 ~ /^ *[0-9a-f]+:$/ {
            split($2, w, " ")
            op = w[1]
            if (op ~ /^(rep[a-z]*|lock|data16|addr16|cs|ds|es|ss|fs|gs|bnd|notrack)$/ && w[2] != "") op = w[2]
            if (op ~ later || $2 ~ /%x?mm[0-9]/ || $2 ~ /%[yz]mm[0-9]/)
                print "  " $1 " " $2 "  (in " fn ")"
        }' | head -n 20)
    if [ -n "$bad" ]; then
        fail "$name: instructions later than the 386:"
        echo "$bad"
    fi
    echo "checked: $name"
done

[ "$fails" -eq 0 ] && echo "all binaries fit Windows 95, NT 3.51 and NT 4.0 on a 386"
[ "$fails" -eq 0 ]
