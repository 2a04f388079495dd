#!/usr/bin/env bash
# The shared dialog routines under Wine: a dialog placed one third down the
# screen and titled from TitleOverride, a message box from the string table,
# and the command file chooser (folder, filter by Windows family, the chosen
# file, shortcuts, cancel).
. "$PIVARA_TESTS/wine/lib.sh"

PROBE="$PIVARA_BIN/dialogs_probe.exe"
DRIVER="$PIVARA_TOOLS/dialogs_driver.exe"
CHOOSER='Browse for Command or Shortcut'
OUT="$PIVARA_RUN/dialogs-probe.out"
TESTDIR="$WINEPREFIX/drive_c/pvbrowse"

# The probe runs in the background with its output in a file of its own.
probe_start() {
    pv_start -o "$OUT" "$PROBE" "$@"
}
probe_has() { tr -d '\r' <"$OUT" 2>/dev/null | grep -qF -- "$1"; }
# The first line of the probe's output that starts with the given text.
probe_line() {
    tr -d '\r' <"$OUT" 2>/dev/null | S=$1 awk 'index($0, ENVIRON["S"]) == 1 { print; exit }'
}
probe_end() { pv_wait_rc "$PV_LAST_PID" start; }  # 1 when it did not end
driver() { pv_run "$DRIVER" "$@"; }
set_version() {
    if [ -n "$1" ]; then
        pv_wine_version "$1"
    else
        pv_run reg delete 'HKCU\Software\Wine' /v Version /f >/dev/null 2>&1
    fi
}
trap 'set_version ""; pv_cleanup' EXIT

read -r SCREEN_W SCREEN_H < <(xdotool getdisplaygeometry)

# ---- Placement and title ----
# center TITLE|- [W H]: checks the X window of the dialog against one third
# down and centred across; prints nothing, records checks.
check_center() {
    local what=$1 title=$2 expect_title=$3; shift 3
    probe_start center "$title" "$@"
    if ! pv_wait start probe_has "title ["; then
        pv_check "$what: dialog came up" false
        pv_log "  the probe printed: [$(tr -d '\r' <"$OUT" 2>/dev/null | tr '\n' '|')]"
        return
    fi
    local id; id=$(pv_window "^$expect_title\$")
    pv_check "$what: window titled [$expect_title] on screen" test -n "$id"
    [ -n "$id" ] || return
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$id")"
    pv_eq "$what: left edge" $(( (SCREEN_W - WIDTH) / 2 )) "$X"
    pv_eq "$what: top edge one third down" $(( (SCREEN_H - HEIGHT) / 3 )) "$Y"
    pv_eq "$what: rect seen by the program" "rect $X $Y $((X + WIDTH)) $((Y + HEIGHT))" "$(probe_line rect)"
    pv_eq "$what: shown" "visible 1" "$(probe_line visible)"
    if [ $# -eq 2 ]; then
        pv_eq "$what: size kept" "$1x$2" "${WIDTH}x${HEIGHT}"
        GOT_TOP=$Y
    fi
    pv_eq "$what: title" "$expect_title" "$(xdotool getwindowname "$id")"
    driver close "$expect_title" >/dev/null
    pv_check "$what: dialog closed" probe_end
}
check_center "override" "Pivara Command Panel" "Pivara Command Panel"
check_center "no override" - "Probe Template"
GOT_TOP=
check_center "taller than the screen" - "Probe Template" 300 1000
pv_eq "a 1000-pixel dialog on a 768-pixel screen starts above it" -77 "$GOT_TOP"

# ---- Message box from the string table ----
# Text 72, caption 44, MB_YESNO | MB_ICONEXCLAMATION; the user answers No.
CAPTION_95='Executables (*.com, *.exe, *.bat, *.pif)|*.com;*.exe;*.bat;*.pif|All files (*.*)|*.*||'
probe_start message 72 44 0x34
out=$(driver answer "$CAPTION_95" 7)
pv_eq "message box caption from string 44" "caption [$CAPTION_95]" "$(grep '^caption' <<<"$out")"
pv_check "message box text from string 72" grep -qF "text [$CHOOSER]" <<<"$out"
pv_check "message box done" probe_end
pv_eq "message box returns the answer" "message result 7" "$(probe_line "message result")"

# ---- File chooser ----
mkdir -p "$TESTDIR"
cp "$DRIVER" "$TESTDIR/target.exe"
pv_eq "shortcut made" "link made" "$(driver link 'C:\pvbrowse\tool.lnk' 'C:\pvbrowse\target.exe')"

if [ "$PIVARA_ARCH" = i686 ]; then OFN_SIZE=76; else OFN_SIZE=136; fi
FLAGS_FOLLOW=0x00201800   # OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_LONGNAMES
FLAGS_NOFOLLOW=0x00301800 # the same and OFN_NODEREFERENCELINKS
TYPES_NT='Executables (*.com, *.exe, *.bat, *.cmd, *.pif)'
TYPES_95='Executables (*.com, *.exe, *.bat, *.pif)'

# browse WHAT FOLDER|- OPENLINKS NAME|cancel: run the chooser, answer it.
browse() {
    local what=$1 folder=$2 links=$3 name=$4
    probe_start browse "$folder" "$links"
    # The chooser loads the shell and reads a folder: in the emulated 32-bit
    # build beside other tests that can take long.
    if ! pv_wait long probe_has "chooser ready"; then
        pv_check "$what: chooser came up" false
        return 1
    fi
    if [ "$name" = cancel ]; then
        driver cancel "$CHOOSER" >/dev/null
        # A click that comes while the chooser still fills its list can be
        # lost; a user would press Cancel again.
        if ! pv_wait_rc "$PV_LAST_PID" soon; then
            pv_log "$what: Cancel pressed again, the chooser was still open after 20 s"
            driver cancel "$CHOOSER" >/dev/null
        fi
    else
        driver choose "$CHOOSER" "$name" >/dev/null
    fi
    pv_check "$what: chooser closed" probe_end
}

browse "folder given" 'C:\pvbrowse' 0 target.exe
pv_eq "folder given: opens there" 'chooser folder [C:\pvbrowse]' "$(probe_line 'chooser folder')"
pv_eq "folder given: kept in BrowseFolder" 'folder [C:\pvbrowse]' "$(probe_line 'folder [')"
pv_eq "request: structure size" "request size $OFN_SIZE" "$(probe_line 'request size')"
pv_eq "request: no owner, instance, custom filter, extension, hook or template" \
    "request owner 0 instance 0 custom 0 defext 0 hook 0 template 0" "$(probe_line 'request owner')"
pv_eq "request: first type, buffer sizes" "request index 1 file 260 title 128" "$(probe_line 'request index')"
pv_eq "request: the program's buffers" "request same buffers 1" "$(probe_line 'request same')"
pv_eq "request: BrowsePath emptied first" "request path []" "$(probe_line 'request path')"
pv_eq "request: caption" "request caption [$CHOOSER]" "$(probe_line 'request caption')"
pv_eq "open-links 0: shortcuts not followed" "request flags $FLAGS_NOFOLLOW" "$(probe_line 'request flags')"
pv_eq "chosen file returned" "result 1" "$(probe_line result)"
pv_eq "chosen file in BrowsePath" 'path [C:\pvbrowse\target.exe]' "$(probe_line 'path [')"
pv_eq "chosen name in BrowseTitle" 'title [target.exe]' "$(probe_line 'title [')"

browse "no folder" - 1 notepad.exe
pv_eq "no folder: opens in the Windows folder" 'chooser folder [C:\windows]' "$(probe_line 'chooser folder')"
pv_eq "no folder: BrowseFolder is the Windows folder" 'folder [C:\windows]' "$(probe_line 'folder [')"
pv_eq "open-links 1: shortcuts followed" "request flags $FLAGS_FOLLOW" "$(probe_line 'request flags')"
pv_eq "file from the Windows folder" 'path [C:\windows\notepad.exe]' "$(probe_line 'path [')"

for links in 0 2; do
    browse "shortcut, open-links $links" 'C:\pvbrowse' $links tool.lnk
    pv_eq "open-links $links: flags" "request flags $FLAGS_NOFOLLOW" "$(probe_line 'request flags')"
    pv_eq "open-links $links: the shortcut itself" 'path [C:\pvbrowse\tool.lnk]' "$(probe_line 'path [')"
    pv_eq "open-links $links: its name" 'title [tool.lnk]' "$(probe_line 'title [')"
done
browse "shortcut, open-links 1" 'C:\pvbrowse' 1 tool.lnk
pv_eq "open-links 1: flags ask for the target" "request flags $FLAGS_FOLLOW" "$(probe_line 'request flags')"
# Wine's chooser does not follow shortcuts whatever the flags say, so what
# comes back here is Wine's choice, not the program's; it is only logged.
pv_log "note: open-links 1 under Wine gave $(probe_line 'path [')"

browse "cancel" 'C:\pvbrowse' 0 cancel
pv_eq "cancel returns 0" "result 0" "$(probe_line result)"
pv_eq "cancel leaves BrowsePath empty" "path []" "$(probe_line 'path [')"

# ---- Windows families ----
# version: the two tests; then the chooser's first file type and the filter it was given.
for v in win95:"95family 1 nt4 0":"$TYPES_95" nt40:"95family 0 nt4 1":"$TYPES_NT" \
         nt351:"95family 0 nt4 0":"$TYPES_NT" "":"95family 0 nt4 1":"$TYPES_NT"; do
    IFS=: read -r version expect types <<<"$v"
    name=${version:-default}
    set_version "$version"
    pv_eq "$name: version tests" "$expect" "$(pv_run "$PROBE" version)"
    browse "$name chooser" 'C:\pvbrowse' 0 cancel || continue
    pv_eq "$name: chooser offers its family's executables" "chooser type [$types]" "$(probe_line 'chooser type [')"
    pv_eq "$name: filter passed" "request filter [$types]" "$(probe_line 'request filter [')"
    pv_eq "$name: all files second" "chooser type [All files (*.*)]" "$(tr -d '\r' <"$OUT" | grep -F 'chooser type [' | sed -n 2p)"
done
set_version ""

rm -rf "$TESTDIR"
pv_finish
