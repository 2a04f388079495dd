#!/usr/bin/env bash
# The dist's floppy and CD as a user has them: the files read back from
# each image on a drive of its type (A: a floppy labelled PIVARA, D: a
# CD-ROM), INSTALL.EXE started as A:\INSTALL.EXE (D:\INSTALL.EXE) in the
# drive's root and answered through to "Installation Complete": it copies
# without a disk prompt, and the installed files are the dist's.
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

# install NAME LETTER TYPE READ: the files READ reads back from the image
# on drive LETTER: of TYPE, labelled PIVARA; INSTALL.EXE run from its root.
install() {
    local name=$1 root="$2:\\" letter=${2,,}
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

    gl_standin "media-$name"
    inst_watch disk
    cd "$INST_SRC" || return 1
    pv_start "${root}INSTALL.EXE"
    INST_PID=$PV_LAST_PID
    cd "$PIVARA_RUN" || return 1
    answer "$name"
    gl_stop_standin
    local f
    for f in PIVARA.EXE PIVHOOK.DLL README.TXT; do
        inst_same "$name: $f installed" "$dist/Pivara/$f" "$INST_DEST/$f"
    done
    rm -rf "$INST_DEST"
}

floppy_read() { media_floppy_read "$dist/Pivara.img" "$1"; }
cd_read() { media_cd_read "$dist/Pivara.iso" norock "$1"; }
install floppy A floppy floppy_read
install cd D cdrom cd_read

pv_finish
