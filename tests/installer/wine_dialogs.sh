#!/usr/bin/env bash
# Every dialog of the installer as shown: its live controls against its
# template in INSTALL.EXE (class, id, text, style, place and size), the
# caption from the script; the copy dialog's gauge part-way, on screen in
# red and white, saved as a picture in the run's shots folder.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/installer/inst_lib.sh"

exe_w=$(winepath -w "$PV_INSTALL" 2>/dev/null)

inst_case dialogs
inst_file ONE.DAT
inst_file TWO.DAT
inst_file FOUR.DAT
inst_script <<EOF2
[setup]
"PACKAGENAME" "Dialogs"
"CAPTIONNAME" "Dialogs Setup"
[disks]
"1" "" "Disk 1"
"3" "$INST_SRC_W" "Disk 3"
[WinNT4apps]
"1" "R" "0" "" "ONE.DAT" "ONE.DAT" "" "" "" "1"
"1" "R" "0" "" "TWO.DAT" "TWO.DAT" "" "" "" "1"
"3" "R" "0" "" "THREE.DAT" "THREE.DAT" "" "" "" "1"
"1" "R" "0" "" "FOUR.DAT" "FOUR.DAT" "" "" "" "1"
[WinNT4directories]
"1" "C:\\PivTest\\"
"2" "$PV_TEST-dialogs"
EOF2

# controls_match NAME KIND TEMPLATE [OUTPUT]: the live dialog matches.
controls_match() {
    local out=${4:-$PIVARA_RUN/controls-$1.txt}
    [ $# -ge 4 ] || ist controls "$2" "$exe_w" "$3" >"$out"
    pv_check "$1: live controls match template $3 [$(tail -n 5 "$out" | tr '\n' ';')]" \
        grep -q ' 0 differences$' "$out"
}

# The loading dialog lives for half a second: its checker waits for it.
loading_out=$PIVARA_RUN/controls-loading.txt
pv_start -o "$loading_out" -e "$loading_out.err" "$PIVARA_TOOLS/ist_ctl.exe" controls loading "$exe_w" 129
checker=$PV_LAST_PID
pv_wait start grep -q '^ist_ctl: waiting' "$loading_out.err"
inst_start
pv_wait_rc "$checker" start
sed -i 's/\r$//' "$loading_out"
controls_match loading loading 129 "$loading_out"

pv_check "destination dialog" ist wait dest start
controls_match destination dest 126
inst_press dest 1

pv_check "disk prompt for the third file" ist wait disk start
controls_match "disk prompt" disk 125
pv_eq "disk prompt: caption" "Dialogs Setup" "$(ist title disk)"
# The prompt covers the copy dialog: move it aside.
ist move disk 0 0 >/dev/null
controls_match copy copy 123
pv_eq "copy dialog: caption" "Dialogs Setup" "$(ist title copy)"
pv_eq "copy dialog: package" "Dialogs" "$(ist text copy 118)"
pv_eq "copy dialog: file being copied" "THREE.DAT" "$(ist text copy 116)"
pv_eq "copy dialog: its folder" "C:\\PivTest\\$PV_TEST-dialogs" "$(ist text copy 115)"
read -r range pos _ <<<"$(ist gauge)"
pv_eq "gauge: two of four files copied" "4 2" "$range $pos"

# The picture: the bar's left half red, its right half white.
read -r l t r b <<<"$(ist rect copy 113)"
read -r cl ct cr cb <<<"$(ist rect copy)"
pixel() { convert "$shot" -crop "1x1+$1+$2" -format '%[hex:p{0,0}]' info: 2>/dev/null | cut -c1-6; }
painted() { pv_shot gauge; [ "$(pixel $((l + 5)) $(((t + b) / 2)))" = FF0000 ]; }
shot="$PIVARA_RUN/shots/$PV_NAME-gauge.png"
pv_check "gauge painted" pv_wait soon painted
pv_eq "gauge: done part red" FF0000 "$(pixel $((l + 5)) $(((t + b) / 2)))"
pv_eq "gauge: done part red up to the middle" FF0000 "$(pixel $(((l + r) / 2 - 12)) $((t + 4)))"
pv_eq "gauge: remaining part white" FFFFFF "$(pixel $((r - 5)) $(((t + b) / 2)))"
convert "$shot" -crop "$((cr - cl))x$((cb - ct))+$cl+$ct" +repage "$PIVARA_RUN/shots/$PV_NAME-copy-dialog.png" 2>/dev/null
mkdir -p "$PIVARA_BIN/../shots"
cp "$PIVARA_RUN/shots/$PV_NAME-copy-dialog.png" "$PIVARA_BIN/../shots/installer-copy-dialog.png"
pv_log "picture of the copy dialog: $(cd "$PIVARA_BIN/.." && pwd)/shots/installer-copy-dialog.png"

ist click disk 2 >/dev/null
inst_box_is "Cancel asks" "Do you Really Want to exit Install?" 6
inst_failure_ends Dialogs

pv_finish
