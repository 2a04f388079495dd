#!/usr/bin/env bash
# The group step against Wine's own Program Manager service (its desktop
# process): a silent installation makes the group and its items as links
# in the prefix's Start menu, and the Startup entry in its StartUp folder.
# Wine's service makes a link only for a command line that is a program's
# path alone, so these items have no arguments.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/installer/inst_lib.sh"
. "$PIVARA_TESTS/grouplink/grouplink_lib.sh"

inst_case explorer
inst_file PROG.EXE
group="Pivara Explorer $$"
inst_script <<EOF2
[setup]
"PACKAGENAME" "Explorer Test"
"SILENTMODE" "1"
[disks]
"1" "" "Disk 1"
[WinNT4apps]
"1" "RIA" "0" "" "PROG.EXE" "PROG.EXE" "Prog Item" "" "" "1"
"1" "IA" "0" "" "PROG.EXE" "PROG.EXE" "Prog Icon" "" "$INST_DEST_W\\PROG.EXE" "0"
"1" "IB" "0" "" "PROG.EXE" "PROG.EXE" "Prog Start $$" "" "" "0"
[WinNT4directories]
"1" "C:\\PivTest\\"
"2" "$(basename "$INST_DEST")"
[progman]
"A" "$group" "D" "0"
"B" "StartUp" "S" "0"
EOF2

programs=$(echo "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs)
rm -rf "${programs:?}/$group" "$programs/StartUp/Prog Start $$.lnk"
inst_run
pv_eq "exit code 1" 1 "$PV_RC"
pv_check "the group's folder" pv_wait soon test -d "$programs/$group"
for item in "Prog Item" "Prog Icon"; do
    pv_check "link $item" pv_wait soon test -s "$programs/$group/$item.lnk"
done
pv_check "the Startup entry" pv_wait soon test -s "$programs/StartUp/Prog Start $$.lnk"
pv_check "the item runs the installed program" \
    grep -aq "$(basename "$INST_DEST")\\\\PROG.EXE" "$programs/$group/Prog Item.lnk"
pv_check "the Startup entry runs the installed program" \
    grep -aq "$(basename "$INST_DEST")\\\\PROG.EXE" "$programs/StartUp/Prog Start $$.lnk"
pv_check "Wine's folder window of the group, closed" pv_run "$PIVARA_TOOLS/pvgroupctl.exe" close "$group" soon
pv_check "and of the StartUp group" pv_run "$PIVARA_TOOLS/pvgroupctl.exe" close StartUp soon
rm -rf "${programs:?}/$group" "$programs/StartUp/Prog Start $$.lnk"

# Asked: the Startup name dialog comes in front of the folder window that
# Wine's service opened for the group created just before it.
inst_case explorer-asked
inst_file PROG.EXE
inst_script <<EOF2
[setup]
"PACKAGENAME" "Explorer Test"
[disks]
"1" "" "Disk 1"
[WinNT4apps]
"1" "RIA" "0" "" "PROG.EXE" "PROG.EXE" "Prog Item" "" "" "1"
"1" "IB" "0" "" "PROG.EXE" "PROG.EXE" "Prog Start $$" "" "" "0"
[WinNT4directories]
"1" "C:\\PivTest\\"
"2" "$(basename "$INST_DEST")"
[progman]
"A" "$group" "N" "0"
"B" "StartUp" "S" "0"
EOF2
ctl() { pv_run "$PIVARA_TOOLS/pvgroupctl.exe" "$@" >/dev/null; }
inst_start
ist wait dest start >/dev/null && inst_press dest 1
pv_check "the group's name asked" ctl answer group "$group" - 1 start
pv_check "the Startup name dialog in front of the group's folder window" ctl front startup StartUp "$group" start
ctl answer startup StartUp - 1 soon
inst_complete_ends "Explorer Test"
ctl close "$group" soon
ctl close StartUp soon
rm -rf "${programs:?}/$group" "$programs/StartUp/Prog Start $$.lnk"
pv_finish
