#!/usr/bin/env bash
# Regenerates the pictures of docs/gallery/: runs the i686 build under Wine on
# a virtual display, opens each window a user meets and saves a palette PNG
# of the window alone.
#
#   bash docs/make-gallery.sh [BIN [OUT]]
#
# BIN is the build's bin folder (build/i686/bin), OUT the folder for the
# pictures (docs/gallery).  Run from a Wine test (PIVARA_RUN set up by the
# harness) it uses that run's display and prefix; otherwise it starts its own
# and takes it down after.  OUT/sizes.txt lists "NAME.png WIDTH HEIGHT", the
# size each window had on the screen.  Exit code 1 when a window did not
# show.
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
PIVARA_BIN=$(cd "${1:-$top/build/i686/bin}" && pwd) || exit 1
OUT=${2:-$top/docs/gallery}
export PIVARA_BIN PIVARA_TESTS=$top/tests PIVARA_ARCH=i686
mkdir -p "$OUT" && OUT=$(cd "$OUT" && pwd)

GAL_OWN_RUN=
if [ -z "${PIVARA_RUN:-}" ] || [ ! -f "$PIVARA_RUN/env.sh" ]; then
    PIVARA_RUN=$(mktemp -d "${TMPDIR:-/tmp}/pivara-gallery.XXXXXX")
    export PIVARA_RUN
    bash "$PIVARA_TESTS/wine/harness.sh" start "$PIVARA_RUN" || exit 1
    GAL_OWN_RUN=1
fi

. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/installer/inst_lib.sh"
. "$PIVARA_TESTS/grouplink/grouplink_lib.sh"

gal_end() {
    pv_cleanup
    if [ -n "$GAL_OWN_RUN" ]; then
        bash "$PIVARA_TESTS/wine/harness.sh" stop "$PIVARA_RUN"
        rm -rf "$PIVARA_RUN"
    fi
}
trap gal_end EXIT

GAL_MISSING=0
GAL_SIZES=$OUT/sizes.txt
: >"$GAL_SIZES"

dlg() { pv_run "$PIVARA_TOOLS/pvdlgdump.exe" "$@"; }
info() { pv_run "$PIVARA_TOOLS/pvinfotest.exe" "$@"; }
reg_text() { pv_run reg add "$PV_KEY" /v "$1" /t REG_SZ /d "$2" /f >/dev/null; }
reg_number() { pv_run reg add "$PV_KEY" /v "$1" /t REG_DWORD /d "$2" /f >/dev/null; }

# gal_titled TITLE: "X Y W H" of the largest visible window with that title.
gal_titled() {
    local id best='' area=0 X Y WIDTH HEIGHT SCREEN WINDOW
    local re
    re=$(sed 's/[][\\.*^$+?(){}|]/\\&/g' <<<"$1")
    for id in $(xdotool search --onlyvisible --name "^$re\$" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        if [ $((WIDTH * HEIGHT)) -gt "$area" ]; then
            area=$((WIDTH * HEIGHT))
            best="$X $Y $WIDTH $HEIGHT"
        fi
    done
    [ -n "$best" ] && echo "$best"
}

# gal_program EXE: "X Y W H" around every visible window of the program
# (a window and its open menu).
gal_program() {
    local id l=99999 t=99999 r=0 b=0 X Y WIDTH HEIGHT SCREEN WINDOW
    for id in $(xdotool search --onlyvisible --classname "^$1\$" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        [ "$X" -lt "$l" ] && l=$X
        [ "$Y" -lt "$t" ] && t=$Y
        [ $((X + WIDTH)) -gt "$r" ] && r=$((X + WIDTH))
        [ $((Y + HEIGHT)) -gt "$b" ] && b=$((Y + HEIGHT))
    done
    [ "$r" -gt 0 ] && echo "$l $t $((r - l)) $((b - t))"
}

# gal_installer KIND: "X Y W H" of the installer's dialog of that kind.
gal_installer() {
    local l t r b
    read -r l t r b <<<"$(ist rect "$1")"
    [ -n "$b" ] && echo "$l $t $((r - l)) $((b - t))"
}

# gal_painted FILE "X Y W H": the screen is saved to FILE and the window's
# middle is not black (a window not painted yet is).
gal_painted() {
    local x y w h
    read -r x y w h <<<"$2"
    xwd -root -silent | convert xwd:- "$1" 2>/dev/null || return 1
    case $(convert "$1" -format "%[pixel:p{$((x + w / 2)),$((y + h / 2))}]" info: 2>/dev/null) in
        black | "srgb(0,0,0)" | "") return 1 ;;
    esac
}

# gal_save NAME "X Y W H" [TITLE]: OUT/NAME.png, the screen cut to the
# window, in 64 colours.  With TITLE, waits until the dialog is painted.
gal_save() {
    local name=$1 where=$2 x y w h screen=$PIVARA_RUN/gallery-screen.png
    read -r x y w h <<<"$where"
    if [ -z "${h:-}" ]; then
        pv_log "FAIL: no window for $name"
        GAL_MISSING=$((GAL_MISSING + 1))
        return 1
    fi
    [ -n "${3:-}" ] && dlg paint "$3" >/dev/null
    sleep 0.5
    pv_wait soon gal_painted "$screen" "$where"
    convert "$screen" -crop "${w}x${h}+${x}+${y}" +repage -colors 64 "PNG8:$OUT/$name.png"
    echo "$name.png $w $h" >>"$GAL_SIZES"
    pv_log "saved $name.png (${w}x$h)"
}

# gal_dialog NAME TITLE: waits for the dialog and saves it.
gal_dialog() {
    # Wine puts a window on the X display a moment after Windows shows it.
    if pv_dialog "$2" long && pv_wait start gal_titled "$2"; then
        gal_save "$1" "$(gal_titled "$2")" "$2"
    else
        gal_save "$1" ""
    fi
}

# gal_close TITLE ID: presses the dialog's button and waits until it has gone.
gal_close() {
    dlg click "$1" "$2" >/dev/null
    pv_dialog_gone "$1" soon
}

# ---- The program: a few gestures and popup entries stored, so that the
# windows show what a user would have set up ----
app_clear_settings
app_store_general quiet=1 twob=3
reg_number Button3Mode 110
reg_text Button3Cmd notepad.exe
reg_text Cmd3Name '&Notepad'
reg_text Cmd3Param ''
reg_text Cmd3Dir 'C:\'
reg_number Cmd3Mode 5
reg_text PopupName1 '&Notepad'
reg_text PopupCmd1 notepad.exe
reg_number Popup1Mode 5
reg_text PopupName2 '&Registry Editor'
reg_text PopupCmd2 regedit.exe
reg_number Popup2Mode 5
reg_text PopupName5 '&Tools'
reg_number Popup5Mode 5
reg_number Popup5ModeN 1
reg_text PopupName5-1 '&Calculator'
reg_text PopupCmd5-1 calc.exe
reg_number Popup5-1Mode 5
reg_text PopupName5-2 '&Wordpad'
reg_text PopupCmd5-2 wordpad.exe
reg_number Popup5-2Mode 5

app_start || { pv_log "FAIL: Pivara did not start"; exit 1; }

# The minimised window with its system menu, opened by a click on it.
read -r l t r b <<<"$(app_ctl rect)"
xdotool mousemove $(((l + r) / 2)) $(((t + b) / 2)) click 1
menu_open() { [ "$(xdotool search --onlyvisible --classname '^pivara\.exe$' | wc -l)" -ge 2 ]; }
if pv_wait start menu_open; then
    gal_save main-menu "$(gal_program 'pivara\.exe')"
else
    gal_save main-menu ""
fi
xdotool key Escape
sleep 0.5
# The minimised window hidden: the dialogs below are the program's only windows.
app_ctl post 250 >/dev/null   # Hide Pivara

app_ctl post 100 >/dev/null   # About
gal_dialog about Pivara
dlg click Pivara 1025 >/dev/null   # its Features button
gal_dialog features 'Pivara  Features'
gal_close 'Pivara  Features' 1
gal_close Pivara 1

app_ctl post 300 >/dev/null   # Pivara Setup
gal_dialog setup-three-button 'Pivara Setup'
# A window that opens wholly inside another may stay black on the virtual
# display: the setup dialog moves aside for the builder.
dlg move 'Pivara Setup' 0 300 >/dev/null
dlg click 'Pivara Setup' 1037 >/dev/null   # Edit of the middle button's command
gal_dialog command-builder 'Build Command'
gal_close 'Build Command' 2
gal_close 'Pivara Setup' 2

app_ctl post 370 >/dev/null   # Chord Setup
gal_dialog chord-setup 'Pivara Chord Setup'
gal_close 'Pivara Chord Setup' 2

app_ctl post 360 >/dev/null   # the popup command window
gal_dialog popup-top 'Pivara Command Panel'
dlg click 'Pivara Command Panel' 1163 >/dev/null   # entry 5, a nested window
gal_dialog popup-nested '&Tools'
dlg command '&Tools' 2 >/dev/null
pv_dialog_gone '&Tools' soon
app_stop

# The two-button form: Wine always reports a three-button mouse, so the
# test program shows it with the program's own code.
pv_start -o /dev/null "$PIVARA_BIN/pvt_setupform.exe" 2
gal_dialog setup-two-button 'Pivara [2-Button mode] Setup'
gal_close 'Pivara [2-Button mode] Setup' 2

# The splash, held open (its timer off) until a key closes it.
pv_start "$PIVARA_BIN/pvinfotest.exe" splash-keys
splash_open() { info splash 1224 >/dev/null; }
if pv_wait long splash_open; then
    gal_save splash "$(gal_program 'pvinfotest\.exe')"
else
    gal_save splash ""
fi
for _ in 1 2 3 4 5; do
    xdotool key Escape
    PV_WAIT_QUIET=1 pv_wait_rc "$PV_LAST_PID" retry && break
done

# The help window of the three-button setup.
pv_start "$PIVARA_BIN/pvinfotest.exe" help 201 0
help_open() { [ -n "$(gal_program 'pvinfotest\.exe')" ]; }
if pv_wait long help_open; then
    sleep 1
    gal_save help "$(gal_program 'pvinfotest\.exe')"
else
    gal_save help ""
fi
kill "$PV_LAST_PID" 2>/dev/null

# ---- The installer: a package on two disks with a Program Manager group ----
inst_case gallery
rm -rf "$INST_C/PivTest/Pivara"
inst_file PIVARA.EXE 64
# The folder typed into the disk prompt: short, as the prompt takes at most
# 63 characters.
disk2="$INST_C/PivTest/Disk2"
rm -rf "$disk2"
mkdir -p "$disk2"
inst_file PIVHOOK.DLL 8
mv "$INST_SRC/PIVHOOK.DLL" "$disk2/"
{
    printf '[setup]\n"PACKAGENAME" "Pivara"\n"CAPTIONNAME" "Pivara Setup"\n'
    printf '[disks]\n"1" "" "Pivara Disk 1"\n"2" "%s" "Pivara Disk 2"\n' "$INST_SRC_W"
    for f in WinNT4 WinNT; do
        printf '[%sapps]\n"1" "RIA" "0" "" "PIVARA.EXE" "PIVARA.EXE" "Pivara" "0" "" "64"\n' "$f"
        printf '"2" "R" "0" "" "PIVHOOK.DLL" "PIVHOOK.DLL" "" "" "" "8"\n'
        printf '[%sdirectories]\n"1" "C:\\PivTest\\"\n"2" "Pivara"\n' "$f"
    done
    printf '[progman]\n"A" "Pivara" "N" "0"\n'
} | inst_script
gl_standin "$PV_TEST-gallery"
inst_start
if ist wait dest long >/dev/null; then
    gal_save install-destination "$(gal_installer dest)"
    inst_press dest 1
fi
# The second disk's file is not in the start folder: the disk prompt,
# over the copy dialog with its gauge half way.  The prompt moves aside.
if ist wait disk long >/dev/null; then
    ist move disk 0 0 >/dev/null
    sleep 0.5
    gal_save install-disk-prompt "$(gal_installer disk)"
    gal_save install-copy "$(gal_installer copy)"
    ist set disk 111 'C:\PivTest\Disk2' >/dev/null
    ist click disk 1 >/dev/null
else
    gal_save install-disk-prompt ""
    gal_save install-copy ""
fi
# The group step: the name dialog over the group dialog, moved aside.
if ist wait name long >/dev/null; then
    ist move name 0 0 >/dev/null
    ist move group 600 300 >/dev/null
    sleep 0.5
    gal_save install-name "$(gal_installer name)"
    gal_save install-group "$(gal_installer group)"
    ist click name 1 >/dev/null
else
    gal_save install-name ""
    gal_save install-group ""
fi
if ist wait msgbox long >/dev/null; then
    inst_answer 1
fi
pv_wait_rc "$INST_PID" start
gl_stop_standin
rm -rf "$INST_C/PivTest/Pivara" "$disk2"
app_clear_settings

pv_log "$(wc -l <"$GAL_SIZES") pictures in $OUT, $GAL_MISSING windows missing"
[ "$GAL_MISSING" -eq 0 ]
