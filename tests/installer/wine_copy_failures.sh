#!/usr/bin/env bash
# Copies that fail: a missing file on a disk that lies in the start folder
# brings the disk prompt (Continue with another folder goes on; Cancel,
# confirmed, fails the run); a missing file elsewhere is retried from the
# start folder, then reported, or passed over when silent; a read-only file
# in the way is overwritten, one that cannot be written stays; a disk the
# script does not list; a script needing more space than the disk has.
# Failed runs end with 0 and leave what was there before.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/installer/inst_lib.sh"

restore_version() { pv_run reg delete 'HKCU\Software\Wine' /v Version /f >/dev/null 2>&1; }
trap 'restore_version; pv_cleanup' EXIT

# copy_case NAME SILENT DISK2PATH ("start": the start folder): ONE.DAT and THREE.DAT on disk 1 (the
# start folder), TWO.DAT on disk 2, which is missing there; KEEP.TXT waits
# in the destination.
copy_case() {
    inst_case "$1"
    local disk2=$3
    [ "$disk2" = start ] && disk2=$INST_SRC_W
    inst_file ONE.DAT
    inst_file THREE.DAT
    mkdir -p "$INST_DEST"
    echo keep >"$INST_DEST/KEEP.TXT"
    inst_script <<EOF2
[setup]
"PACKAGENAME" "Copies"
"SILENTMODE" "$2"
[disks]
"1" "" "Disk 1"
"2" "$disk2" "Disk 2"
[WinNT4apps]
"1" "R" "0" "" "ONE.DAT" "ONE.DAT" "" "" "" "1"
"2" "R" "0" "" "TWO.DAT" "TWO.DAT" "" "" "" "1"
"1" "R" "0" "" "THREE.DAT" "THREE.DAT" "" "" "" "1"
[WinNT4directories]
"1" "C:\\PivTest\\"
"2" "$PV_TEST-$1"
EOF2
}

kept() { pv_eq "$1: what was there is kept" keep "$(cat "$INST_DEST/KEEP.TXT")"; }

# Disk 2 named by the start folder itself: the prompt, Cancel, No, Cancel, Yes.
copy_case prompt-cancel 0 start
inst_start
ist wait dest start >/dev/null && inst_press dest 1
pv_check "disk prompt" ist wait disk start
pv_eq "disk prompt: the disk's label" "Disk 2" "$(ist text disk 114)"
pv_eq "disk prompt: the folder tried" "$INST_SRC_W" "$(ist text disk 111)"
pv_eq "disk prompt: title is the caption (none here)" "" "$(ist title disk)"
ist click disk 2 >/dev/null
inst_box_is "Cancel asks to confirm" "Do you Really Want to exit Install?" 7
pv_check "No keeps the prompt" ist wait disk soon
pv_check "No puts the focus on Continue" pv_wait soon pv_is 1 ist focus disk
ist click disk 2 >/dev/null
inst_box_is "Cancel asks again" "Do you Really Want to exit Install?" 6
inst_failure_ends Copies
inst_same "prompt, Cancel: the file before stays copied" "$INST_SRC/ONE.DAT" "$INST_DEST/ONE.DAT"
pv_check "prompt, Cancel: nothing after it copied" test ! -e "$INST_DEST/THREE.DAT"
kept "prompt, Cancel"

# The same, but the user names the drive where the disk is: P: becomes P:\.
copy_case prompt-continue 0 start
mkdir -p "$INST_SRC/disk2"
inst_file disk2/TWO.DAT
drive_p="$WINEPREFIX/dosdevices/p:"
ln -sfn "$INST_SRC/disk2" "$drive_p"
trap 'rm -f "$drive_p"; restore_version; pv_cleanup' EXIT
inst_start
ist wait dest start >/dev/null && inst_press dest 1
pv_check "disk prompt again" ist wait disk start
ist set disk 111 "P:" >/dev/null
ist click disk 1 >/dev/null
inst_complete_ends Copies
inst_same "prompt, Continue: the file from the folder typed" "$INST_SRC/disk2/TWO.DAT" "$INST_DEST/TWO.DAT"
inst_same "prompt, Continue: the rest copied" "$INST_SRC/THREE.DAT" "$INST_DEST/THREE.DAT"
kept "prompt, Continue"
rm -f "$drive_p"

# Disk 2 has no path: after the silent retry from the start folder, the
# message names the path tried there, joined with one backslash.
copy_case missing 0 ""
inst_start
ist wait dest start >/dev/null && inst_press dest 1
inst_box_is "missing file reported" "Install was unable to copy the file: $INST_SRC_W\\TWO.DAT Check the source and destination directories and run Install again." 1
inst_failure_ends Copies
pv_check "missing: no file after it copied" test ! -e "$INST_DEST/THREE.DAT"
kept "missing"

copy_case missing-silent 1 ""
inst_run
pv_eq "silent: a missing file is passed over, exit code 1" 1 "$PV_RC"
inst_same "silent: the file after it copied" "$INST_SRC/THREE.DAT" "$INST_DEST/THREE.DAT"
kept "silent"

# A read-only file in the way is overwritten, as every file in the way is,
# and the copy is left writable.
copy_case read-only 0 ""
inst_file TWO.DAT
echo old >"$INST_DEST/TWO.DAT"
chmod a-w "$INST_DEST/TWO.DAT"
inst_start
ist wait dest start >/dev/null && inst_press dest 1
inst_complete_ends Copies
inst_same "read-only: the file in the way overwritten" "$INST_SRC/TWO.DAT" "$INST_DEST/TWO.DAT"
pv_check "read-only: the copy is writable" test -n "$(find "$INST_DEST/TWO.DAT" -perm -u+w)"
kept "read-only"

# A file in the way that cannot be written at all (immutable here, as a
# file in use is on Windows) stays as it was.
copy_case unwritable 0 ""
inst_file TWO.DAT
echo old >"$INST_DEST/TWO.DAT"
chmod a-w "$INST_DEST/TWO.DAT"
chattr +i "$INST_DEST/TWO.DAT"
inst_start
ist wait dest start >/dev/null && inst_press dest 1
inst_box_is "unwritable file reported" "Install was unable to copy the file: $INST_SRC_W\\TWO.DAT Check the source and destination directories and run Install again." 1
inst_failure_ends Copies
chattr -i "$INST_DEST/TWO.DAT"
pv_eq "unwritable: the file in the way is unchanged" old "$(cat "$INST_DEST/TWO.DAT")"
pv_check "unwritable: it stays read-only" test -z "$(find "$INST_DEST/TWO.DAT" -perm /222)"
chmod u+w "$INST_DEST/TWO.DAT"
kept "unwritable"

# A file on a disk the script does not list.
inst_case bad-disk
inst_file ONE.DAT
inst_script <<EOF2
[setup]
"PACKAGENAME" "Copies"
[disks]
"1" "" "Disk 1"
[WinNT4apps]
"9" "R" "0" "" "ONE.DAT" "ONE.DAT" "" "" "" "1"
[WinNT4directories]
"1" "C:\\PivTest\\"
"2" "$PV_TEST-bad-disk"
EOF2
inst_start
ist wait dest start >/dev/null && inst_press dest 1
inst_box_is "unknown disk: BAD INF FILE!" "BAD INF FILE!" 1
inst_failure_ends Copies
pv_check "unknown disk: nothing copied" test ! -e "$INST_DEST/ONE.DAT"

# Fifty files of 2 GB each: more than any disk here has (Windows 95 reports
# at most 2 GB free).
pv_wine_version win95
inst_case space
mkdir -p "$INST_DEST"
echo keep >"$INST_DEST/KEEP.TXT"
{ printf '[setup]\n"PACKAGENAME" "Big"\n[disks]\n"1" "" "Disk"\n[Win95apps]\n'
  for i in $(seq 1 50); do printf '"1" "R" "0" "" "F%d" "F%d" "" "" "" "2097151"\n' "$i" "$i"; done
  printf '[Win95directories]\n"1" "C:\\PivTest\\"\n"2" "%s"\n' "$PV_TEST-space"; } | inst_script
inst_start
ist wait dest start >/dev/null && inst_press dest 1
pv_check "disk-space message" ist wait msgbox start
pv_eq "disk-space message: caption" "Not Enough Disk Space" "$(ist title msgbox)"
text=$(ist text msgbox 0xFFFF)
pv_check "disk-space message: text [$text]" grep -Eq "^Install needs 104857550K of disk space to install Big\.$" <<<"$text"
pv_check "disk-space message: free space and folder [$text]" grep -Eq "^You have [0-9]+K available on C:.PivTest.$PV_TEST-space\.$" <<<"$text"
inst_answer 1
inst_failure_ends Big
kept "disk space"
restore_version

pv_finish
