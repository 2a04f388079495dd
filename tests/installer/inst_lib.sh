# Shared by the installer's Wine tests; source after wine/lib.sh.
# Each case gets a start folder holding INSTALL.INF and the files it names,
# and installs into a folder of its own on drive C.

PV_INSTALL="$PIVARA_BIN/INSTALL.EXE"
INST_ROOT="$PIVARA_RUN/installer/$PV_TEST"
INST_C="$WINEPREFIX/drive_c"
INST_WINDOWS="$INST_C/windows"
if [ "${PIVARA_ARCH:-i686}" = i686 ]; then
    INST_SYSTEM="$INST_C/windows/syswow64"
else
    INST_SYSTEM="$INST_C/windows/system32"
fi

ist() { pv_run "$PIVARA_TOOLS/ist_ctl.exe" "$@"; }

# inst_case NAME: a fresh start folder (INST_SRC, its Windows path
# INST_SRC_W) and destination (C:\PivTest\NAME, INST_DEST).
inst_case() {
    INST_SRC="$INST_ROOT/$1/src"
    rm -rf "$INST_ROOT/$1" "$INST_C/PivTest/$PV_TEST-$1"
    mkdir -p "$INST_SRC" "$INST_C/PivTest"
    INST_SRC_W=$(winepath -w "$INST_SRC" 2>/dev/null)
    INST_DEST_W="C:\\PivTest\\$PV_TEST-$1"
    INST_DEST="$INST_C/PivTest/$PV_TEST-$1"
}

# inst_script: INSTALL.INF in the start folder from standard input, each
# line ended with CR LF.
inst_script() { sed 's/$/\r/' >"$INST_SRC/INSTALL.INF"; }

# inst_file NAME [KB]: a source file of KB kilobytes (1 by default) of
# content that names it.
inst_file() {
    local kb=${2:-1}
    mkdir -p "$(dirname "$INST_SRC/$1")"
    { printf '%s\n' "$1"; head -c $((kb * 1024 - ${#1} - 1)) /dev/urandom; } >"$INST_SRC/$1"
}

# inst_same DESCRIPTION SOURCE TARGET: TARGET is a copy of SOURCE.
inst_same() { pv_check "$1" cmp -s "$2" "$3"; }

# inst_start: starts INSTALL.EXE from the start folder; sets INST_PID.
inst_start() {
    local back=$PWD
    cd "$INST_SRC" || return 1
    pv_start "$PV_INSTALL"
    INST_PID=$PV_LAST_PID
    cd "$back" || return 1
}

# inst_run: runs INSTALL.EXE to its end from the start folder (silent
# runs); sets PV_RC.
inst_run() {
    inst_start
    pv_wait_rc "$INST_PID" start
}

# inst_box_is DESCRIPTION TEXT [BUTTON]: a message box shows TEXT; BUTTON
# (an id: 1 OK, 6 Yes, 7 No) answers it.  The text is waited for, not read
# once a message box is there: the box found can be the one just answered,
# still closing (a click returns before its dialog has gone).
inst_box_is() {
    pv_check "$1" pv_wait start pv_is "$2" ist text msgbox 0xFFFF || return 1
    [ -z "${3:-}" ] || inst_answer "$3"
}

# inst_press KIND ID: button ID of the shown dialog of the kind clicked
# until that dialog has gone (or, for a dialog other than a message box, a
# message box has come over it).  Without the repeat a click was seen twice
# to come to nothing: the final message stayed up and the next case read
# it; the destination dialog stayed and the run never went on.
inst_press() {
    local w
    w=$(ist hwnd "$1") || return 1
    pv_click_until "$w" "$2" "the $1 dialog is still up" inst_pressed_soon "$1" "$w"
}
inst_pressed_soon() { PV_WAIT_QUIET=1 pv_wait retry inst_pressed "$@"; }
inst_pressed() {
    [ "$(dlg count "$2")" = 0 ] || { [ "$1" != msgbox ] && ist text msgbox 0xFFFF >/dev/null; }
}
# inst_answer BUTTON: the message box shown answered with BUTTON.
inst_answer() { inst_press msgbox "$1"; }

# inst_failure_ends PACKAGE: the failure message for PACKAGE, answered, and
# the run ends with 0.
inst_failure_ends() {
    inst_box_is "failure message" "Install has not completely installed $1 Please correct any problems and run Install again." 1
    pv_wait_rc "$INST_PID" start
    pv_eq "failed run: exit code 0" 0 "$PV_RC"
}

# inst_complete_ends PACKAGE: the final message answered and exit code 1.
inst_complete_ends() {
    inst_box_is "final message" "$1 Installation Complete !" 1
    pv_wait_rc "$INST_PID" start
    pv_eq "complete run: exit code 1" 1 "$PV_RC"
}

# inst_watch KIND [KEY]: from now on, a dialog of the kind is watched for;
# with KEY (escape or enter) the key is pressed in it the moment it shows,
# by a watcher already running: one started after the dialog came can be
# too late for a short step (seen: a copy over before the Esc came).
# inst_never_showed: none has shown since; checked once the installer has
# got past where it would have shown one (its end, or a later dialog):
# that point is the marker, so no quiet period is waited out.
# inst_watched: the watcher saw the dialog (and pressed its key).
inst_watch() {
    local err=$PIVARA_RUN/$PV_NAME-watch-$1.err
    pv_start -o /dev/null -e "$err" "$PIVARA_TOOLS/ist_ctl.exe" "${2:-wait}" "$1" long
    INST_WATCHER=$PV_LAST_PID
    pv_wait start grep -q '^ist_ctl: waiting' "$err"
}
inst_never_showed() {
    local r=0
    pv_ended "$INST_WATCHER" && r=1
    kill "$INST_WATCHER" 2>/dev/null
    return $r
}
inst_watched() {
    pv_wait_rc "$INST_WATCHER" long && [ "$PV_RC" = 0 ]
}

# limit_case NAME SILENT [DIRECTORY_LINE]: a script that would install
# A.DAT and run MARK.EXE first, plus the lines given on standard input;
# its package is "Limits".
limit_case() {
    inst_case "$1"
    inst_file A.DAT
    cp "$PIVARA_BIN/ist_mark.exe" "$INST_SRC/MARK.EXE"
    { cat <<EOF2
[setup]
"PACKAGENAME" "Limits"
"SILENTMODE" "$2"
[disks]
"1" "" "Disk"
[WinNT4directories]
"1" "C:\\PivTest\\"
"2" "$PV_TEST-$1"
${3:-}
[WinNT4run1st]
"MARK.EXE first.txt"
EOF2
      cat; } | inst_script
}

nothing_done() {
    pv_check "$1: first command not run" test ! -e "$INST_SRC/first.txt"
    pv_check "$1: destination not created" test ! -e "$INST_DEST"
}

refused() { # NAME DETAIL: the refusal, then the failure message
    inst_start
    inst_box_is "$1: refused" "Install cannot use its installation script INSTALL.INF:

$2" 1
    inst_failure_ends Limits
    nothing_done "$1"
}
