#!/usr/bin/env bash
# The destination dialog: a typed folder whose parent does not exist shows
# string 18 and keeps the dialog; one too long for the files is refused the
# same way; a good folder then goes on and gets every file.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/installer/inst_lib.sh"

inst_case destination
inst_file APP.EXE
inst_file APP.HLP
inst_script <<EOF2
[setup]
"PACKAGENAME" "Dest"
"CAPTIONNAME" "Dest Setup"
[disks]
"1" "" "Disk"
[WinNT4apps]
"1" "R" "0" "" "APP.EXE" "APP.EXE" "" "" "" "1"
"1" "R" "A" "" "APP.HLP" "APP.HLP" "" "" "" "1"
[WinNT4directories]
"1" "C:\\PivTest\\"
"2" "$PV_TEST-default"
"A" "\\Help"
EOF2
rm -rf "$INST_C/PivTest/$PV_TEST-default" "$INST_C/PivTest/$PV_TEST-chosen" "$INST_C/PivTest/no-parent-$PV_TEST"

inst_start
pv_check "destination dialog" ist wait dest start
ist set dest 111 "C:\\PivTest\\no-parent-$PV_TEST\\App" >/dev/null
ist click dest 1 >/dev/null
inst_box_is "missing parent: string 18" "Install is unable to create the sub-directory. Please choose a different directory, or check your hard disk and run Install again." 1
pv_check "missing parent: the dialog stays" ist wait dest soon
pv_check "missing parent: focus back in the folder box" pv_wait soon pv_is 111 ist focus dest
pv_check "missing parent: no folder made" test ! -e "$INST_C/PivTest/no-parent-$PV_TEST"

long="C:\\PivTest\\$(printf 'x%.0s' $(seq 1 240))"
ist set dest 111 "$long" >/dev/null
ist click dest 1 >/dev/null
inst_box_is "too long for its files" "The directory name is too long for the files of this installation. Please choose a shorter directory." 1
pv_check "too long: the dialog stays" ist wait dest soon

ist set dest 111 "C:\\PivTest\\$PV_TEST-chosen" >/dev/null
ist click dest 1 >/dev/null
inst_complete_ends Dest
inst_same "chosen folder: program" "$INST_SRC/APP.EXE" "$INST_C/PivTest/$PV_TEST-chosen/APP.EXE"
inst_same "chosen folder: subdirectory under it" "$INST_SRC/APP.HLP" "$INST_C/PivTest/$PV_TEST-chosen/Help/APP.HLP"
pv_check "default folder not made" test ! -e "$INST_C/PivTest/$PV_TEST-default"

pv_finish
