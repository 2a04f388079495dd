#!/usr/bin/env bash
# The dist's floppy and CD as a user has them: the files read back from
# each image on a drive of its type (A: a floppy labelled PIVARA, D: a
# CD-ROM, its files read-only as on every CD), INSTALL.EXE answered through
# to "Installation Complete": it copies without a disk prompt, and the
# installed files are the dist's.  From the floppy it is started as
# A:\INSTALL.EXE from C:\, as Run or a prompt on C: starts it; from the CD
# as D:\INSTALL.EXE in the drive's root, then again into the same folder,
# as a repair does.  The installed files are writable after each.
#
# Wine run by root ignores the read-only attribute (a file's mode), which
# Windows enforces for every user: the test runs, with the slot's Wine
# server, without root's power to override file modes, as a user's would.
if [ "$(id -u)" = 0 ] && [ -z "${PV_MODES_KEPT:-}" ]; then
    PV_MODES_KEPT=1 exec setpriv --bounding-set=-dac_override,-dac_read_search bash "$0" "$@"
fi
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/installer/inst_lib.sh"
. "$PIVARA_TESTS/installer/media_lib.sh"
. "$PIVARA_TESTS/grouplink/grouplink_lib.sh"   # the stand-in Program Manager

dist=$PIVARA_BIN/../dist
drives_key='HKLM\Software\Wine\Drives'

unmount() {
    local letter
    for letter in a d; do
        rm -f "$WINEPREFIX/dosdevices/$letter:"
        pv_run reg delete "$drives_key" /v "$letter:" /f >/dev/null 2>&1
    done
    chmod -R u+w "$INST_ROOT" 2>/dev/null
}
trap 'unmount; pv_cleanup' EXIT

# answer NAME: the running INSTALL.EXE answered as a user would, to its end.
answer() {
    pv_check "$1: destination dialog" ist wait dest start || return 1
    ist set dest 111 "$INST_DEST_W" >/dev/null
    inst_press dest 1
    local copied
    pv_check "$1: the copy goes on to the group step" ist wait name long
    copied=$?
    # The group step comes after every file: a disk prompt would have come first.
    pv_check "$1: no disk prompt" inst_never_showed
    [ "$copied" = 0 ] || return 1
    pv_check "$1: the group's name" pv_run "$PIVARA_TOOLS/pvgroupctl.exe" answer group Pivara - 1 start
    pv_check "$1: the Startup group's name" pv_run "$PIVARA_TOOLS/pvgroupctl.exe" answer startup StartUp - 1 start
    inst_box_is "$1: readme offer" "Do you wish to view  README.TXT ? " 7
    inst_box_is "$1: run offer" "Do you wish to run  PIVARA.EXE ? " 7
    inst_complete_ends Pivara
}

# writable NAME: no installed file has the read-only attribute.
writable() {
    local f attrs
    for f in PIVARA.EXE PIVHOOK.DLL README.TXT; do
        attrs=$(pv_run cmd /c attrib "$INST_DEST_W\\$f" | cut -c1-12)
        pv_eq "$1: $f is not read-only" "" "$(printf '%s' "$attrs" | tr -cd R)"
    done
}

# strict: Wine refuses to write a read-only file here, as Windows does.
strict() {
    local probe=$INST_C/PivTest/$PV_TEST-read-only.txt
    mkdir -p "$INST_C/PivTest"
    echo old >"$probe"
    chmod a-w "$probe"
    pv_run cmd /c "echo new>C:\\PivTest\\$PV_TEST-read-only.txt" >/dev/null 2>&1
    pv_eq "Wine keeps the read-only attribute" old "$(tr -d '\r' <"$probe")"
    rm -f "$probe"
}
strict

# install NAME LETTER TYPE READ FROM [again]: the files READ reads back from
# the image on drive LETTER: of TYPE, labelled PIVARA; INSTALL.EXE run as
# LETTER:\INSTALL.EXE with the current directory FROM (root: the drive's
# root; C: drive C's); with "again" into the folder of the install before.
install() {
    local name=$1 root="$2:\\" letter=${2,,} from=$5 again=${6:-}
    if [ -n "$again" ]; then
        pv_log "$name: again into $INST_DEST_W"
        install_run "$name" "$root" "$from"
        return
    fi
    inst_case "$name"
    "$4" "$INST_SRC"
    chmod u+w "$INST_SRC"   # a CD's folder comes back read-only
    printf 'PIVARA\n' >"$INST_SRC/.windows-label"
    ln -sfn "$INST_SRC" "$WINEPREFIX/dosdevices/$letter:"
    pv_reg_add "$drives_key" /v "$letter:" /d "$3"
    # Wine's mount manager reads the drives when it starts.
    pv_fresh_server
    pv_eq "$name: a program started in the drive's folder runs in $root" "$root" \
        "$(cd "$INST_SRC" && pv_run cmd /c cd)"
    pv_eq "$name: the drive's label" "Volume in drive $2 is PIVARA" \
        "$(pv_run cmd /c vol "$2:" | sed -n 's/^ *\(Volume in drive.*\)/\1/p' | sed 's/ *$//')"

    install_run "$name" "$root" "$from"
}

install_run() {
    local name=$1 root=$2
    gl_standin "media-$name"
    inst_watch disk
    if [ "$3" = root ]; then
        cd "$INST_SRC" || return 1
    else
        cd "$INST_C" || return 1
    fi
    pv_start "${root}INSTALL.EXE"
    INST_PID=$PV_LAST_PID
    cd "$PIVARA_RUN" || return 1
    answer "$name"
    gl_stop_standin
    local f
    for f in PIVARA.EXE PIVHOOK.DLL README.TXT; do
        inst_same "$name: $f installed" "$dist/Pivara/$f" "$INST_DEST/$f"
    done
    writable "$name"
}

floppy_read() { media_floppy_read "$dist/Pivara.img" "$1"; }
cd_read() {
    media_cd_read "$dist/Pivara.iso" norock "$1"
    chmod a-w "$1"/*   # as a CD's files are
}
install floppy A floppy floppy_read C
rm -rf "$INST_DEST"
install cd D cdrom cd_read root
install cd-again D cdrom cd_read root again
rm -rf "$INST_DEST"

pv_finish
