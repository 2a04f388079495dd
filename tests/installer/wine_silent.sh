#!/usr/bin/env bash
# A silent installation (the default Wine reads the Windows NT 4 family's
# sections): no dialog, every copied file in its folder (the
# installation directory, its subdirectories, the Windows and system
# folders), the administrative command run, exit code 1; no remover, as
# the script names none.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/installer/inst_lib.sh"

inst_case silent
for f in PROG.EXE HELP.HLP DATA\\TABLE.DAT WIN.INI.PVT SYS.DLL NOCOPY.TXT; do
    inst_file "${f//\\//}" 3
done
cp "$PIVARA_BIN/ist_mark.exe" "$INST_SRC/MARK.EXE"
inst_script <<EOF2
[setup]
"PACKAGENAME" "Silent Pack"
"CAPTIONNAME" "Silent Setup"
"SILENTMODE" "1"
[disks]
"1" "" "Disk 1"
[WinNT4apps]
"1" "R" "0" "" "PROG.EXE" "PROG.EXE" "" "" "" "3"
"1" "R" "A" "" "HELP.HLP" "HELP.HLP" "" "" "" "3"
"1" "R" "B" "DATA" "TABLE.DAT" "TABLE.DAT" "" "" "" "3"
"1" "R" "%" "" "WIN.INI.PVT" "PVT_SILENT.INI" "" "" "" "3"
"1" "R" "$" "" "SYS.DLL" "PVT_SILENT.DLL" "" "" "" "3"
"1" "I" "0" "" "NOCOPY.TXT" "NOCOPY.TXT" "" "" "" "3"
"1" "R" "0" "" "MARK.EXE" "MARK.EXE" "" "" "" "40"
[WinNT4directories]
"1" "C:\\PivTest\\"
"2" "$PV_TEST-silent"
"A" "\\Help"
"B" "\\Data Files"
[WinNT4readme]
"README.TXT"
[WinNT4adminrun]
"MARK.EXE admin.txt after"
EOF2
rm -f "$INST_WINDOWS/PVT_SILENT.INI" "$INST_SYSTEM/PVT_SILENT.DLL"

inst_watch dest
inst_start
pv_wait_rc "$INST_PID" start
pv_eq "exit code 1" 1 "$PV_RC"
pv_check "no dialog while silent" inst_never_showed
inst_same "program in the installation directory" "$INST_SRC/PROG.EXE" "$INST_DEST/PROG.EXE"
inst_same "help file in subdirectory A" "$INST_SRC/HELP.HLP" "$INST_DEST/Help/HELP.HLP"
inst_same "data file from its source folder in subdirectory B" "$INST_SRC/DATA/TABLE.DAT" "$INST_DEST/Data Files/TABLE.DAT"
inst_same "file in the Windows folder, renamed" "$INST_SRC/WIN.INI.PVT" "$INST_WINDOWS/PVT_SILENT.INI"
inst_same "file in the system folder, renamed" "$INST_SRC/SYS.DLL" "$INST_SYSTEM/PVT_SILENT.DLL"
pv_check "entry without R not copied" test ! -e "$INST_DEST/NOCOPY.TXT"
pv_check "a script naming no remover gets none: no list, no remover's library" \
    test ! -e "$INST_DEST/INSTALL.LST" -a ! -e "$INST_DEST/GROUPLINK.DLL"
pv_check "administrative command ran in the installation directory" pv_wait soon test -s "$INST_DEST/admin.txt"
pv_eq "administrative command's parameters" "ran after" "$(tr -d '\r' <"$INST_DEST/admin.txt" 2>/dev/null)"
rm -f "$INST_WINDOWS/PVT_SILENT.INI" "$INST_SYSTEM/PVT_SILENT.DLL"

pv_finish
