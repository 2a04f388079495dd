#!/usr/bin/env bash
# The script's own stops: a stop message (shown, or silent) and a No to the
# question end the run with the failure message and exit code 0; the first
# command still runs; nothing already in the destination changes.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/installer/inst_lib.sh"

# stop_case NAME SILENT SECTION VALUE: a script that would install PROG.EXE
# over an older copy, with one stop section.
stop_case() {
    inst_case "$1"
    inst_file PROG.EXE
    cp "$PIVARA_BIN/ist_mark.exe" "$INST_SRC/MARK.EXE"
    mkdir -p "$INST_DEST"
    echo old >"$INST_DEST/PROG.EXE"
    inst_script <<EOF2
[setup]
"PACKAGENAME" "Stopped"
"CAPTIONNAME" "Stop Setup"
"SILENTMODE" "$2"
[disks]
"1" "" "Disk"
[WinNT4apps]
"1" "R" "0" "" "PROG.EXE" "PROG.EXE" "" "" "" "1"
[WinNT4directories]
"1" "C:\\PivTest\\"
"2" "$PV_TEST-$1"
[WinNT4run1st]
"MARK.EXE first.txt one two"
[$3]
"$4"
EOF2
}

unchanged() {
    pv_eq "$1: first command ran from the start folder" "ran one two" "$(tr -d '\r' <"$INST_SRC/first.txt" 2>/dev/null)"
    pv_eq "$1: the older copy is untouched" old "$(cat "$INST_DEST/PROG.EXE")"
}

stop_case stop 0 WinNT4stopme "This package needs Windows 95."
inst_start
inst_box_is "stop message shown" "This package needs Windows 95." 1
inst_failure_ends Stopped
unchanged "stop message"

stop_case stop-silent 1 WinNT4stopme "This package needs Windows 95."
inst_watch msgbox
inst_start
pv_wait_rc "$INST_PID" start
pv_eq "silent stop: exit code 0" 0 "$PV_RC"
pv_check "silent stop: no message" inst_never_showed
unchanged "silent stop"

stop_case no 0 WinNT4askme "Replace the older version?"
inst_start
inst_box_is "question asked" "Replace the older version?
Do you wish to Continue ? " 7
inst_failure_ends Stopped
unchanged "No to the question"

# A notice is only shown: the installation goes on to the destination.
stop_case notice 0 WinNT4showme "Close other programs first."
inst_start
inst_box_is "notice shown" "Close other programs first." 1
pv_check "notice: the destination dialog follows" ist wait dest soon
ist click dest 2 >/dev/null
inst_box_is "Cancel asks to confirm" "Do you Really Want to exit Install?" 6
inst_failure_ends Stopped
unchanged "notice, then Cancel"

# Esc while the loading dialog waits its half second: the script is never
# read past its settings, so there is nothing to install.
stop_case escape 0 WinNT4readme "README.TXT"
escaper=$PIVARA_RUN/escape.$$.out
pv_start -o "$escaper" -e "$escaper.err" "$PIVARA_TOOLS/ist_ctl.exe" escape loading start
esc_pid=$PV_LAST_PID
pv_wait start grep -q '^ist_ctl: waiting' "$escaper.err"
inst_watch dest
inst_start
pv_wait_rc "$esc_pid" start
pv_eq "Esc pressed in the loading dialog" 0 "$PV_RC"
inst_failure_ends Stopped
pv_check "Esc in loading: no destination dialog" inst_never_showed
pv_check "Esc in loading: first command not run (the script was not read)" test ! -e "$INST_SRC/first.txt"
pv_eq "Esc in loading: the older copy is untouched" old "$(cat "$INST_DEST/PROG.EXE")"

pv_finish
