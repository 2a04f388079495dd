#!/usr/bin/env bash
# Every static text of every installer dialog fits its control, measured
# with the dialog's own font as the run shows it (the script's package,
# file, folder, disk and group names in place), under Wine's default
# version and under Windows NT 3.51.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/installer/inst_lib.sh"
. "$PIVARA_TESTS/grouplink/grouplink_lib.sh"

exe_w=$(winepath -w "$PV_INSTALL" 2>/dev/null)
CAPTION='Pivara Setup'
probe() { pv_run "$PIVARA_TOOLS/pvt_dlgprobe.exe" "$@"; }

# fits NAME TEMPLATE WINDOW: the window's texts all fit.
fits() {
    local out
    out=$(probe fit "$exe_w" "$2" "$3")
    pv_check "$1: every text fits its control" test $? = 0
    [ -n "$out" ] && while read -r line; do pv_log "  $line"; done <<<"$out"
}
version() {
    if [ "$1" = default ]; then
        pv_run reg delete 'HKCU\Software\Wine' /v Version /f >/dev/null 2>&1
    else
        pv_wine_version "$1"
    fi
}
trap 'version default; pv_cleanup' EXIT

for ver in default nt351; do
    version "$ver"
    inst_case "$ver"
    inst_file PIVARA.EXE
    # The drive typed into the disk prompt: at most 63 characters.
    disk3="$INST_C/PivTest/$PV_TEST-disk3-$ver"
    rm -rf "$disk3"
    mkdir -p "$disk3"
    inst_file HELP.TXT
    mv "$INST_SRC/HELP.TXT" "$disk3/"
    {
        printf '[setup]\n"PACKAGENAME" "Pivara"\n"CAPTIONNAME" "%s"\n' "$CAPTION"
        printf '[disks]\n"1" "" "Pivara Disk 1"\n"3" "%s" "Pivara Disk 3"\n' "$INST_SRC_W"
        for f in WinNT4 WinNT; do
            printf '[%sapps]\n"1" "RIA" "0" "" "PIVARA.EXE" "PIVARA.EXE" "Pivara" "0" "" "1"\n' "$f"
            printf '"3" "RIB" "0" "" "HELP.TXT" "HELP.TXT" "Pivara" "" "" "1"\n'
            printf '[%sdirectories]\n"1" "C:\\PivTest\\"\n"2" "%s"\n' "$f" "$PV_TEST-$ver"
        done
        printf '[progman]\n"A" "Pivara" "N" "0"\n"B" "StartUp" "S" "0"\n'
    } | inst_script
    gl_standin "$PV_TEST-$ver"

    # The loading dialog lives for half a second: its probe waits for it.
    out=$PIVARA_RUN/$PV_NAME-$ver-loading.txt
    pv_start -o "$out" -e "$out.err" "$PIVARA_TOOLS/pvt_dlgprobe.exe" fit "$exe_w" 129 "$CAPTION"
    prober=$PV_LAST_PID
    pv_wait start grep -q '^waiting' "$out.err"
    inst_start
    pv_wait_rc "$prober" start
    pv_eq "$ver: loading dialog 129: every text fits its control" 0 "$PV_RC"
    tr -d '\r' <"$out" | while read -r line; do pv_log "  $line"; done

    pv_check "$ver: destination dialog" ist wait dest start
    fits "$ver: destination dialog 126" 126 "$(ist hwnd dest)"
    inst_press dest 1

    # The disk prompt for HELP.TXT, over the copy dialog: moved aside.
    pv_check "$ver: disk prompt" ist wait disk start
    ist move disk 0 0 >/dev/null
    fits "$ver: disk prompt 125" 125 "$(ist hwnd disk)"
    fits "$ver: copy dialog 123" 123 "$(ist hwnd copy)"
    ist set disk 111 "C:\\PivTest\\$PV_TEST-disk3-$ver" >/dev/null
    ist click disk 1 >/dev/null

    pv_check "$ver: group name dialog 127" ist wait name start
    ist move name 0 0 >/dev/null
    fits "$ver: group name dialog 127" 127 "$(ist hwnd name)"
    ist click name 1 >/dev/null
    pv_check "$ver: startup name dialog 128" pv_wait start pv_is StartUp ist text name 111
    ist move name 0 0 >/dev/null
    fits "$ver: startup name dialog 128" 128 "$(ist hwnd name)"
    ist move group 600 500 >/dev/null
    fits "$ver: group dialog 124" 124 "$(ist hwnd group)"
    ist click name 1 >/dev/null
    inst_complete_ends Pivara
    gl_stop_standin
    rm -rf "$disk3"
done
pv_finish
