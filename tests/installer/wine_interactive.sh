#!/usr/bin/env bash
# An installation driven through its dialogs as a user would: the
# destination shown with the package and default folder, Continue, the copy
# dialog and its gauge, the readme and run offers, the final message; the
# default base folder is created; exit code 1.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/installer/inst_lib.sh"

inst_case interactive
inst_file PIVARA.EXE 120
inst_file PIVARA.HLP 40
inst_file README.TXT 1
base="$INST_C/PivBase-$PV_TEST"
rm -rf "$base"
inst_script <<EOF2
[setup]
"PACKAGENAME" "Pivara"
"CAPTIONNAME" "Pivara Setup"
"SILENTMODE" "0"
[disks]
"1" "" "Disk 1"
; program files
[WinNT4apps]
"1" "RIA" "0" "" "PIVARA.EXE" "PIVARA.EXE" "Pivara" "0" "" "120"
"1" "R" "A" "" "PIVARA.HLP" "PIVARA.HLP" "" "" "" "40"
"1" "R" "0" "" "README.TXT" "README.TXT" "" "" "" "1"
[WinNT4directories]
"1" "C:\\PivBase-$PV_TEST\\"
"2" "Pivara"
"A" "\\Help"
[WinNT4readme]
"README.TXT"
[WinNT4runme]
"SETUP.EXE /q"
EOF2

inst_start
pv_check "destination dialog" ist wait dest start
pv_eq "destination: title is the caption" "Pivara Setup" "$(ist title dest)"
pv_eq "destination: package name" "Pivara" "$(ist text dest 101)"
pv_eq "destination: default folder" 'C:\PivBase-'"$PV_TEST"'\Pivara' "$(ist text dest 111)"
pv_check "destination: focus in the folder box" pv_wait soon pv_is 111 ist focus dest
read -r sw sh <<<"$(ist screen)"
read -r l t r b <<<"$(ist rect dest)"
pv_eq "destination: centred across" $(( (sw - (r - l)) / 2 )) "$l"
pv_eq "destination: one third down" $(( (sh - (b - t)) / 3 )) "$t"

# The first copy starts 1.5 s after the dialog shows: OK is pressed and the
# gauge read by one program, as a second one may take longer than that to
# start in the emulated 32-bit build.
read -r range pos width height back bar cw ch <<<"$(ist gauge start ok)"
pv_check "copy dialog" [ -n "$range" ]
pv_eq "copy dialog: gauge range is the files to copy, at 0, its inner size, red on white" \
    "3 0 $cw $ch ffffff 0000ff" "$range $pos $width $height $back $bar"

inst_box_is "readme offer" "Do you wish to view  README.TXT ? " 7
inst_box_is "run offer (two blanks before the program)" "Do you wish to run  SETUP.EXE /q ? " 7
inst_complete_ends Pivara

inst_same "program copied" "$INST_SRC/PIVARA.EXE" "$base/Pivara/PIVARA.EXE"
inst_same "help file in its subdirectory" "$INST_SRC/PIVARA.HLP" "$base/Pivara/Help/PIVARA.HLP"
inst_same "readme copied" "$INST_SRC/README.TXT" "$base/Pivara/README.TXT"
rm -rf "$base"

pv_finish
