#!/usr/bin/env bash
# The settings store against Wine's real registry: what each save leaves in
# the key (names, types, texts, numbers, nothing else), what loads make of
# values put there by hand, bad stored data, and removal.
. "$PIVARA_TESTS/wine/lib.sh"

KEY='HKCU\Software\Norvane\Pivara\Parameters'
PRODUCT='HKCU\Software\Norvane\Pivara'
MAKER='HKCU\Software\Norvane'
PROBE="$PIVARA_BIN/settings_probe.exe"

probe() { pv_run "$PROBE" "$@"; }

# The key's values, one "Name TYPE [data]" line each, sorted by name.
reg_values() {
    pv_run reg query "$KEY" 2>/dev/null |
        sed -nE 's/^    ([^ ]+)    ([A-Z_]+)    (.*)$/\1 \2 [\3]/p' | LC_ALL=C sort
}
key_exists() { pv_run reg query "$1" >/dev/null 2>&1; }
key_absent() { ! key_exists "$1"; }
reg_put() { pv_reg_add "$KEY" "$@"; }
fresh() { pv_run reg delete "$PRODUCT" /f >/dev/null 2>&1; pv_run reg delete "$MAKER" /f >/dev/null 2>&1; }
# A line of the probe's output for a field or an operation.
field() { grep -F -- "$1" <<<"$2" | head -n 1; }

fresh
trap 'fresh; pv_cleanup' EXIT

# ---- First run: no key ----
pv_reg_add "$PRODUCT" /v Marker /d kept
out=$(probe set general.MouseName previous set general.2ButtonMode 9 set g1.Action 9 \
        load 0 load 1 load 12 load 101 load 2003 print general print g1 remove)
for op in "load 0 = 0" "load 1 = 0" "load 12 = 0" "load 101 = 0" "load 2003 = 0"; do
    pv_eq "no key: $op" "$op" "$(field "$op" "$out")"
done
pv_eq "no key: MouseName untouched" "general.MouseName=[previous]" "$(field general.MouseName= "$out")"
pv_eq "no key: 2ButtonMode untouched" "general.2ButtonMode=9" "$(field general.2ButtonMode= "$out")"
pv_eq "no key: gesture untouched" "g1.Action=9" "$(field g1.Action= "$out")"
pv_eq "remove without the key returns 0" "remove = 0" "$(field "remove =" "$out")"
pv_eq "remove without the key deletes nothing" "REG_SZ kept" "$(pv_reg_query "$PRODUCT" Marker)"
pv_check "no key was made by loads" key_absent "$KEY"

# ---- Items outside the table ----
out=$(probe save 117 save 5 save 1000 store 3 0 load 117)
pv_eq "save of item 117 fails" "save 117 = 0" "$(field "save 117" "$out")"
pv_eq "save of item 5 fails" "save 5 = 0" "$(field "save 5" "$out")"
pv_eq "unknown operation fails" "store 3 0 = 0" "$(field "store 3 0" "$out")"
pv_check "saves of unknown items create no key" key_absent "$KEY"

# ---- Saves: what each leaves in the key ----
out=$(probe set general.MouseName 'Mouse Properties' set general.2ButtonMode 3 \
        set general.HiddenMode 1 set general.SlowClick 0 set general.KeepHook 1 \
        set general.QuietLaunch 1 set general.OpenLinks 2 save 0 class raw MouseName)
pv_eq "first save succeeds" "save 0 = 1" "$(field "save 0" "$out")"
pv_eq "created key has its class" "class=[Application User Data]" "$(field class= "$out")"
pv_eq "text written with its zero" "raw MouseName type=1 size=17" "$(field "raw MouseName" "$out")"
pv_eq "general options in the key" \
"2ButtonMode REG_DWORD [0x3]
HiddenMode REG_DWORD [0x1]
KeepHook REG_DWORD [0x1]
MouseName REG_SZ [Mouse Properties]
OpenLinks REG_DWORD [0x2]
QuietLaunch REG_DWORD [0x1]
SlowClick REG_DWORD [0x0]" "$(reg_values)"

pv_run reg delete "$KEY" /f >/dev/null 2>&1
out=$(probe set g1.Action 10 set g1.Command 'C:\windows\notepad.exe' set g1.Params '' \
        set g1.Dir 'C:\temp dir' set g1.Name '&Notes' set g1.ShowMode 6 save 1 \
        set drag.Drag2Mode 1 set drag.Drag4Mode 0 save 12 save 14 \
        raw Chord1Cmd raw Cmd1Param)
pv_eq "gesture save succeeds" "save 1 = 1" "$(field "save 1" "$out")"
pv_eq "command written with its zero" "raw Chord1Cmd type=1 size=23" "$(field "raw Chord1Cmd" "$out")"
pv_eq "empty text written as its zero" "raw Cmd1Param type=1 size=1" "$(field "raw Cmd1Param" "$out")"
pv_eq "gesture and drag locks in the key" \
"Chord1Cmd REG_SZ [C:\\windows\\notepad.exe]
Chord1Mode REG_DWORD [0xa]
Cmd1Dir REG_SZ [C:\\temp dir]
Cmd1Mode REG_DWORD [0x6]
Cmd1Name REG_SZ [&Notes]
Cmd1Param REG_SZ []
Drag2Mode REG_DWORD [0x1]
Drag4Mode REG_DWORD [0x0]" "$(reg_values)"

pv_run reg delete "$KEY" /f >/dev/null 2>&1
out=$(probe set popup.Command calc.exe set popup.Params '/x' set popup.Dir 'C:\' \
        set popup.Name '&Calc' set popup.ShowMode 0 set popup.Nested 1 save 101 \
        set popup.Command sub.exe set popup.Name Sub set popup.ShowMode 5 save 2003)
pv_eq "top-level entry saved" "save 101 = 1" "$(field "save 101" "$out")"
pv_eq "nested entry saved" "save 2003 = 1" "$(field "save 2003" "$out")"
pv_eq "popup entries in the key, no nested flag for the nested one" \
"Popup1Mode REG_DWORD [0x0]
Popup1ModeN REG_DWORD [0x1]
Popup2-3Mode REG_DWORD [0x5]
PopupCmd1 REG_SZ [calc.exe]
PopupCmd2-3 REG_SZ [sub.exe]
PopupDir1 REG_SZ [C:\\]
PopupDir2-3 REG_SZ [C:\\]
PopupName1 REG_SZ [&Calc]
PopupName2-3 REG_SZ [Sub]
PopupParam1 REG_SZ [/x]
PopupParam2-3 REG_SZ [/x]" "$(reg_values)"

# A later process loads back what was saved.
out=$(probe load 101 print popup)
pv_eq "top-level entry loads" "load 101 = 1" "$(field "load 101" "$out")"
pv_eq "entry command" "popup.Command=[calc.exe]" "$(field popup.Command= "$out")"
pv_eq "entry folder" 'popup.Dir=[C:\\]' "$(field popup.Dir= "$out")"
pv_eq "entry show mode" "popup.ShowMode=0" "$(field popup.ShowMode= "$out")"
pv_eq "entry nested flag" "popup.Nested=1" "$(field popup.Nested= "$out")"
out=$(probe set popup.Nested 7 load 2003 print popup)
pv_eq "nested entry loads" "load 2003 = 1" "$(field "load 2003" "$out")"
pv_eq "nested entry name" "popup.Name=[Sub]" "$(field popup.Name= "$out")"
pv_eq "nested load leaves the nested flag" "popup.Nested=7" "$(field popup.Nested= "$out")"

# ---- Loads of values put there by hand ----
pv_run reg delete "$KEY" /f >/dev/null 2>&1
reg_put /v Button3Mode /t REG_DWORD /d 101
reg_put /v Button3Cmd /t REG_SZ /d 'C:\windows\notepad.exe'
reg_put /v Cmd3Mode /t REG_DWORD /d 6
reg_put /v MouseName /t REG_SZ /d 'main.cpl'
reg_put /v 2ButtonMode /t REG_DWORD /d 1
reg_put /v HiddenMode /t REG_DWORD /d 1
reg_put /v SlowClick /t REG_DWORD /d 1
reg_put /v QuietLaunch /t REG_DWORD /d 1
reg_put /v OpenLinks /t REG_DWORD /d 1
reg_put /v Drag4Mode /t REG_DWORD /d 1
out=$(probe set g3.Params old set g3.Name old set general.KeepHook 5 \
        load 3 print g3 load 0 print general load 14 print drag load 12 load 105 print popup)
pv_eq "gesture without its optional texts loads" "load 3 = 1" "$(field "load 3" "$out")"
pv_eq "gesture action" "g3.Action=101" "$(field g3.Action= "$out")"
pv_eq "gesture command" 'g3.Command=[C:\\windows\\notepad.exe]' "$(field g3.Command= "$out")"
pv_eq "missing parameters are empty" "g3.Params=[]" "$(field g3.Params= "$out")"
pv_eq "missing name is empty" "g3.Name=[]" "$(field g3.Name= "$out")"
pv_eq "gesture show mode" "g3.ShowMode=6" "$(field g3.ShowMode= "$out")"
pv_eq "general options without KeepHook load" "load 0 = 1" "$(field "load 0" "$out")"
pv_eq "missing KeepHook is 0" "general.KeepHook=0" "$(field general.KeepHook= "$out")"
pv_eq "OpenLinks read" "general.OpenLinks=1" "$(field general.OpenLinks= "$out")"
pv_eq "drag lock 4 loads" "load 14 = 1" "$(field "load 14" "$out")"
pv_eq "drag lock 2 missing fails" "load 12 = 0" "$(field "load 12" "$out")"
pv_eq "empty popup entry fails" "load 105 = 0" "$(field "load 105" "$out")"
pv_eq "empty popup entry: show mode 5" "popup.ShowMode=5" "$(field popup.ShowMode= "$out")"
pv_eq "empty popup entry: not nested" "popup.Nested=0" "$(field popup.Nested= "$out")"
pv_eq "empty popup entry: no command" "popup.Command=[]" "$(field popup.Command= "$out")"

pv_run reg delete "$KEY" /v 2ButtonMode /f >/dev/null 2>&1
out=$(probe set general.MouseName old load 0 print general)
pv_eq "general options without 2ButtonMode fail" "load 0 = 0" "$(field "load 0" "$out")"
pv_eq "the name before it is read" "general.MouseName=[main.cpl]" "$(field general.MouseName= "$out")"
pv_eq "numbers after it stay 0" "general.OpenLinks=0" "$(field general.OpenLinks= "$out")"
pv_eq "HiddenMode stays 0" "general.HiddenMode=0" "$(field general.HiddenMode= "$out")"

# ---- Bad stored data ----
# Each case: how the value is stored, then the load of gesture 1 and the
# field it fills.  Gesture 1 is otherwise complete.
gesture1() {
    pv_run reg delete "$KEY" /f >/dev/null 2>&1
    reg_put /v Chord1Mode /t REG_DWORD /d 3
    reg_put /v Chord1Cmd /d 'app.exe'
    reg_put /v Cmd1Param /d 'p'
    reg_put /v Cmd1Mode /t REG_DWORD /d 5
}
a259=$(printf 'a%.0s' $(seq 259)); a260=${a259}a
hex_a() { printf '61%.0s' $(seq "$1"); }
bad() { # description, field, expected load result, expected field line, store command...
    local what=$1 fld=$2 result=$3 expect=$4; shift 4
    gesture1
    "$@" >/dev/null 2>&1
    local o; o=$(probe set g1.Action 77 set g1.Command old set g1.Params old set g1.ShowMode 77 load 1 print g1)
    pv_eq "$what: load" "load 1 = $result" "$(field "load 1" "$o")"
    pv_eq "$what: $fld" "$expect" "$(field "g1.$fld=" "$o")"
}
# Values are read whatever their type: a number of at most four bytes
# replaces the bytes it has, a text counts when it fits with its zero.
bad "number stored as text" Action 1 "g1.Action=3159346" reg_put /v Chord1Mode /t REG_SZ /d 250
bad "show mode stored as short text" ShowMode 1 "g1.ShowMode=53" reg_put /v Cmd1Mode /t REG_SZ /d 5
bad "number stored as long text" Action 0 "g1.Action=77" reg_put /v Chord1Mode /t REG_SZ /d 1000
bad "number stored as binary" Action 1 "g1.Action=3" reg_put /v Chord1Mode /t REG_BINARY /d 03000000
bad "number of two bytes" Action 1 "g1.Action=259" probe put Chord1Mode 4 0301
bad "number of eight bytes" Action 0 "g1.Action=77" probe put Chord1Mode 11 0300000000000000
bad "command stored as a number" Command 1 "g1.Command=[DCBA]" reg_put /v Chord1Cmd /t REG_DWORD /d 0x41424344
bad "parameters stored as a number" Params 1 'g1.Params=[\x05]' reg_put /v Cmd1Param /t REG_DWORD /d 5
bad "command of 259 characters" Command 1 "g1.Command=[$a259]" reg_put /v Chord1Cmd /d "$a259"
bad "command of 260 characters" Command 0 "g1.Command=[old]" reg_put /v Chord1Cmd /d "$a260"
bad "command without its zero" Command 1 "g1.Command=[abc]" probe put Chord1Cmd 1 616263
bad "259 characters without a zero" Command 1 "g1.Command=[$a259]" probe put Chord1Cmd 1 "$(hex_a 259)"
bad "260 characters without a zero" Command 0 "g1.Command=[old]" probe put Chord1Cmd 1 "$(hex_a 260)"
bad "parameters of 300 characters" Params 1 "g1.Params=[]" reg_put /v Cmd1Param /d "$a260$(printf 'b%.0s' $(seq 40))"

# ---- Removal ----
gesture1
pv_reg_add 'HKCU\Software\Norvane\Other' /v Keep /d 1
out=$(probe remove)
pv_eq "remove returns 0" "remove = 0" "$(field "remove =" "$out")"
pv_check "Parameters key deleted" key_absent "$KEY"
pv_check "product key deleted" key_absent "$PRODUCT"
pv_check "maker key stays" key_exists "$MAKER"
pv_eq "the maker's other keys stay" "REG_SZ 1" "$(pv_reg_query 'HKCU\Software\Norvane\Other' Keep)"
out=$(probe remove load 1)
pv_eq "second remove returns 0" "remove = 0" "$(field "remove =" "$out")"
pv_eq "nothing to load after removal" "load 1 = 0" "$(field "load 1" "$out")"

pv_finish
