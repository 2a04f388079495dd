#!/usr/bin/env bash
# Code page 932 in force: the installer started from a folder whose name
# ends in "ソ" (bytes 83 5C, the second one that of a backslash) falls back
# to that folder for a missing disk and installs into a folder whose name
# ends in the same letter.  Every file must come from its source folder
# under the start folder and arrive in the installation directory.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/installer/inst_lib.sh"

# Wine takes the code page from LC_ALL, and names files through the C
# library's locale, which must exist: it is compiled once into the run's
# folder from the system's locale sources.
locale_dir="$PIVARA_RUN/locale"
if [ ! -d "$locale_dir/ja_JP.UTF-8" ]; then
    mkdir -p "$locale_dir"
    if ! localedef -i ja_JP -f UTF-8 "$locale_dir/ja_JP.UTF-8" >/dev/null 2>&1; then
        pv_log "FAIL: the ja_JP locale cannot be compiled here: localedef needs the sources of Debian's locales package"
        exit 1
    fi
fi

inst_case double_byte
dest_name="$PV_TEST-ソ"
INST_SRC="$INST_ROOT/double_byte/startソ"
INST_DEST="$INST_C/PivTest/$dest_name"
rm -rf "$INST_DEST"
mkdir -p "$INST_SRC"
inst_file files/A.DAT 2
inst_file files/B.DAT 3
# The disk lies in a folder that does not exist: each copy falls back to the
# start folder, whose name becomes the disk's path.
iconv -f UTF-8 -t CP932 <<EOF2 | inst_script
[setup]
"PACKAGENAME" "Double Byte"
"SILENTMODE" "1"
[disks]
"1" "C:\\PivTest\\no such disk\\" "Disk 1"
[WinNT4apps]
"1" "R" "0" "files" "A.DAT" "A.DAT" "" "" "" "2"
"1" "R" "0" "files" "B.DAT" "B.DAT" "" "" "" "3"
[WinNT4directories]
"1" "C:\\PivTest\\"
"2" "$dest_name"
EOF2
pv_check "the script holds the letter as bytes 83 5C" grep -qF "$(printf '\x83\x5C')" "$INST_SRC/INSTALL.INF"

# (This shell cannot take the locale itself and would say so.)
{ LOCPATH="$locale_dir" LC_ALL=ja_JP.UTF-8 inst_run; } 2>/dev/null
pv_eq "exit code 1" 1 "$PV_RC"
pv_check "code page 932 was in force: the installation directory's name ends in the letter" \
    test -d "$INST_DEST"
inst_same "first file from the start folder's source folder" "$INST_SRC/files/A.DAT" "$INST_DEST/A.DAT"
inst_same "second file from the start folder's source folder" "$INST_SRC/files/B.DAT" "$INST_DEST/B.DAT"
pv_finish
