#!/usr/bin/env bash
# A second INSTALL.EXE started while the first shows a dialog brings that
# dialog forward and ends at once with exit code 0.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/installer/inst_lib.sh"

inst_case handover
inst_file APP.EXE
inst_script <<EOF2
[setup]
"PACKAGENAME" "First"
[disks]
"1" "" "Disk"
[WinNT4apps]
"1" "R" "0" "" "APP.EXE" "APP.EXE" "" "" "" "1"
[WinNT4directories]
"1" "C:\\PivTest\\"
"2" "$PV_TEST-handover"
EOF2

inst_start
first=$INST_PID
pv_check "first: destination dialog" ist wait dest start
# Something else takes the front: a Notepad window.
pv_start "$PV_NOTEPAD"
pv_window Notepad start >/dev/null
dest_behind() { ! ist front dest; }
pv_check "Notepad comes in front of the dialog" pv_wait soon dest_behind
inst_start
pv_wait_rc "$INST_PID" start
pv_eq "second: exit code 0" 0 "$PV_RC"
pv_check "second: the first's dialog is in front" ist front dest
pv_check "first still runs" kill -0 "$first"

INST_PID=$first
ist click dest 2 >/dev/null
inst_box_is "first: Cancel asks" "Do you Really Want to exit Install?" 6
inst_failure_ends First

pv_finish
