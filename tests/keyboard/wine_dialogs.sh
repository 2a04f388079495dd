#!/usr/bin/env bash
# Every dialog of PIVARA.EXE and INSTALL.EXE from the keyboard, with real
# keystrokes through the input queue to the dialog in front (pvt_keys):
#   Tab visits every enabled control that takes focus once and comes back
#     to the first, and no control is out of reach;
#   Alt with a label's letter reaches the control the label names, and no
#     two texts of a dialog share a letter;
#   Esc closes a dialog with Cancel as Cancel: the registry (or the disk)
#     is as it was; in the installer it asks "Do you Really Want to exit
#     Install?", and asks again after a No;
#   Enter does what the default button does.
# One table, a row per dialog.  The splash and the installer's loading
# window are left out: they close by themselves within seconds, so a key
# there could not be told from their timers.  The copy and group dialogs
# have no control that takes focus: their rows are the question, which
# needs the keys to stay with the dialog after a No.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/config/config_lib.sh"
. "$PIVARA_TESTS/installer/inst_lib.sh"
. "$PIVARA_TESTS/grouplink/grouplink_lib.sh"
. "$PIVARA_TESTS/commands/commands_lib.sh"

keys() { pv_run "$PIVARA_TOOLS/pvt_keys.exe" "$@"; }

# kb_check ROW WHAT COMMAND...: the helper's verdict, its lines logged.
kb_check() {
    local row=$1 what=$2 out rc; shift 2
    out=$(keys "$@"); rc=$?
    pv_check "$row: $what" test "$rc" = 0
    grep -E '^(FAIL|note|tab)' <<<"$out" | while read -r line; do pv_log "  $row: $line"; done
}

# kb_walk ROW WINDOW: Tab visits every control once and comes back to the
# first; Alt+letter reaches what each label names, no letter twice.
kb_walk() { kb_check "$1" "Tab and the Alt+letter mnemonics" "$2" walk; }

# Windows are named as every test program takes them: a title,
# "class:#32770=TITLE" for a dialog window of that title (the About box
# shares its title with the main window), "#ID" or "#ID!OTHER" after it for
# one that has control ID (and not OTHER).

# ---- INSTALL.EXE ----

CAPTION='Keys Setup'
DEST="class:#32770=$CAPTION#101"
COPY="class:#32770=$CAPTION#116"
GROUP="class:#32770=$CAPTION#113!116"
NAME="class:#32770=$CAPTION#111!101"
FILES=50

# keys_script: a package of FILES files of 1 MB (the copy takes a while),
# each an item of a program group (adding them takes a while too) but the
# last, which is the StartUp entry.
keys_script() {
    local i
    {
        printf '[setup]\n"PACKAGENAME" "Keys"\n"CAPTIONNAME" "%s"\n[disks]\n"1" "" "Disk 1"\n' "$CAPTION"
        printf '[WinNT4apps]\n'
        for i in $(seq -w 1 $FILES); do
            inst_file "F$i.DAT" 1024 >/dev/null
            printf '"1" "RI%s" "0" "" "F%s.DAT" "F%s.DAT" "P%s" "0" "" "1"\n' "$([ "$i" = $FILES ] && echo B || echo A)" "$i" "$i" "$i"
        done
        printf '[WinNT4directories]\n"1" "C:\\PivTest\\"\n"2" "%s"\n' "$PV_TEST-$1"
        printf '[progman]\n"A" "Keys Group" "N" "0"\n"B" "StartUp" "S" "0"\n'
    } | inst_script
}
copied() { find "$INST_DEST" -name '*.DAT' 2>/dev/null | wc -l; }

# kb_ask WINDOW: Esc, No, Esc, No in WINDOW as soon as it comes in front,
# from a helper started now and left waiting for it, so that its first Esc
# comes before the step ends (a key pressed after can take seconds here);
# kb_asked ROW: its verdict.
kb_ask() {
    KB_ASK=$PIVARA_RUN/$PV_NAME-ask.out
    pv_start -o "$KB_ASK" "$PIVARA_TOOLS/pvt_keys.exe" "$1" question 2 n
    KB_ASKER=$PV_LAST_PID
    pv_wait start grep -q waiting "$KB_ASK"
}
kb_asked() {
    pv_wait_rc "$KB_ASKER" long
    pv_eq "$1: Esc, No, Esc: the question comes back" 0 "$PV_RC"
    tr -d '\r' <"$KB_ASK" | grep -E '^FAIL' | while read -r line; do pv_log "  $1: $line"; done
}

# Destination: Esc, then Yes: the run ends and nothing was created.
inst_case dest-esc
keys_script dest-esc
inst_start
if pv_check "destination: opens" ist wait dest start; then
    kb_walk destination "$DEST"
    kb_check destination "Esc asks to leave; Yes leaves" "$DEST" question 1 y
    inst_failure_ends Keys
    pv_check "destination: after Esc and Yes nothing is created" test ! -e "$INST_DEST"
fi

# A whole run by the keyboard: Enter in the destination, Esc No Esc No in
# the copy dialog, Enter in the group's name dialog, Esc No Esc No in the
# group dialog while it adds the group's items, Enter in the StartUp name
# dialog.
inst_case run
keys_script run
gl_standin "$PV_TEST-run"
inst_start
if pv_check "destination: opens" ist wait dest start; then
    kb_ask "$COPY"
    keys "$DEST" keys enter >/dev/null
    kb_asked copy
    pv_check "destination: Enter created the folder, as Continue does" test -d "$INST_DEST"
    for name in group-name startup-name; do
        if pv_check "$name: opens" ist wait name long; then
            kb_walk "$name" "$NAME"
            [ $name = group-name ] && kb_ask "$GROUP"
            pv_check "$name: Enter closes it, as Continue does" keys "$NAME" keys enter gone
        fi
        [ $name = group-name ] && kb_asked group
    done
    inst_complete_ends Keys
    pv_eq "the run by the keyboard: every file copied" "$FILES" "$(copied)"
    gl_wait_line soon "disconnect 1"
    pv_eq "the run by the keyboard: the group, its items and the StartUp entry" \
        "1 $FILES 1" "$(gl_record | grep -c "CreateGroup(Keys Group,0)") $(gl_record | grep -c AddItem) $(gl_record | grep -c "CreateGroup(StartUp")"
fi
gl_stop_standin

# Disk prompt: TWO.DAT is on disk 2, which is named by the start folder but
# lies in drive Q:.  Esc, No, Esc, No keep the prompt; the drive typed and
# Enter go on, as Continue does.
inst_case disk
inst_file ONE.DAT
mkdir -p "$INST_SRC/disk2"
inst_file disk2/TWO.DAT
inst_script <<EOF2
[setup]
"PACKAGENAME" "Keys"
"CAPTIONNAME" "$CAPTION"
[disks]
"1" "" "Disk 1"
"2" "$INST_SRC_W" "Disk 2"
[WinNT4apps]
"1" "R" "0" "" "ONE.DAT" "ONE.DAT" "" "" "" "1"
"2" "R" "0" "" "TWO.DAT" "TWO.DAT" "" "" "" "1"
[WinNT4directories]
"1" "C:\\PivTest\\"
"2" "$PV_TEST-disk"
EOF2
DISK="class:#32770=$CAPTION#114"
drive_q="$WINEPREFIX/dosdevices/q:"
ln -sfn "$INST_SRC/disk2" "$drive_q"
inst_start
if pv_check "disk-prompt: opens" eval 'ist wait dest start && keys "$DEST" keys enter && ist wait disk start'; then
    kb_walk disk-prompt "$DISK"
    kb_check disk-prompt "Esc, No, Esc: the question comes back" "$DISK" question 2 n
    pv_check "disk-prompt: Enter closes it, as Continue does" keys "$DISK" keys shift+tab text:Q: enter gone
    inst_complete_ends Keys
    inst_same "disk-prompt: the file comes from the drive typed" "$INST_SRC/disk2/TWO.DAT" "$INST_DEST/TWO.DAT"
fi
rm -f "$drive_q"

# ---- PIVARA.EXE ----

# Openers: each puts the row's dialog on the screen the way a user gets
# there: a system command to the running Pivara, then clicks.
open_setup() { app_ctl post 300 >/dev/null; }
open_chords() { app_ctl post 370 >/dev/null; }
open_about() { app_ctl post 100 >/dev/null; }
open_popup() { app_ctl post 360 >/dev/null; }
# open_in PARENT_OPENER PARENT ID: the parent dialog, then a click on its
# control ID.
open_in() { "$1" && pv_dialog "$2" soon && cf_click "$2" "$3"; }
open_builder() { open_in open_setup "$T3" 1037; }
open_setup_help() { open_in open_setup "$T3" 1046; }
open_chords_help() { open_in open_chords "$TC" 1046; }
open_builder_help() { open_builder && pv_dialog "$TB" soon && cf_click "$TB" 1031; }
open_features() { open_about && pv_dialog 'class:#32770=Pivara' soon && cf_click Pivara 1025; }
open_popup_builder() { open_in open_popup "$CM_TOP" 1154; }
open_popup_help() { open_in open_popup "$CM_TOP" 1046; }
open_nested() { open_in open_popup "$CM_TOP" 1168; }
CM_TOP='Pivara Command Panel'

# app_row ROW OPENER WINDOW ENTER PARENT...: ENTER is what Enter must do:
# "saves:VALUE" (the dialog closes and VALUE is stored, as on OK),
# "closes" (as OK does) or "runs" (the Enter Command box runs a command
# typed into it, as Run does).  The PARENTs are the dialogs left open
# under it, closed with Esc after each key.
app_row() {
    local row=$1 open=$2 win=$3 enter=$4 before p parents=(); shift 4
    for p in "$@"; do parents+=("${p//_/ }"); done
    set -- "${parents[@]}"
    "$open"
    kb_walk "$row" "$win"
    before=$(cf_reg_all)
    pv_check "$row: Esc closes it" keys "$win" keys esc gone
    pv_eq "$row: after Esc the registry is as it was" "$before" "$(cf_reg_all)"
    [ $# -gt 0 ] && keys close "$@" >/dev/null
    "$open"
    case $enter in
        saves:*)
            pv_check "$row: Enter closes it" keys "$win" keys off-buttons enter gone
            pv_check "$row: Enter saves, as OK does (${enter#saves:} stored)" test -n "$(cf_reg "${enter#saves:}")" ;;
        closes)
            pv_check "$row: Enter closes it, as OK does" keys "$win" keys enter gone ;;
        runs)
            cm_launch_reset
            pv_check "$row: Enter runs the command typed, as Run does, and the window closes" \
                keys "$win" keys alt+e "text:$CM_LAUNCHED_WIN" enter gone
            pv_check "$row: the command ran" pv_wait soon test -s "$CM_LAUNCH_LOG" ;;
    esac
    [ $# -gt 0 ] && keys close "$@" >/dev/null
}

app_clear_settings
app_store_general quiet=1
# Entry 8 opens a nested window.
cm_reg_number Popup8ModeN 1
cm_reg_number Popup8Mode 5
cm_reg_text PopupName8 Nested
app_start || { pv_log "Pivara did not start"; pv_finish; }

# row           opener              window                       Enter              parents
while read -r row open win enter parents; do
    # shellcheck disable=SC2086
    [ -n "$row" ] && app_row "$row" "$open" "${win//_/ }" "$enter" $parents
done <<'EOF'
setup           open_setup          Pivara_Setup                 saves:Button3Mode
chords          open_chords         Pivara_Chord_Setup           saves:Chord1Mode
builder         open_builder        Build_Command                saves:Cmd3Mode     Pivara_Setup
setup-help      open_setup_help     Pivara_Setup_help            closes             Pivara_Setup
chords-help     open_chords_help    Pivara_Chord_Setup_help      closes             Pivara_Chord_Setup
builder-help    open_builder_help   Pivara_Command_Builder_help  closes             Build_Command Pivara_Setup
about           open_about          class:#32770=Pivara                closes
features        open_features       Pivara__Features             closes             class:#32770=Pivara
popup           open_popup          Pivara_Command_Panel         runs
popup-builder   open_popup_builder  Build_Command_1              saves:Popup1Mode   Pivara_Command_Panel
popup-help      open_popup_help     Pivara_Popup_Command_help    closes             Pivara_Command_Panel
nested-popup    open_nested         Nested                       runs
EOF
app_stop

# The two-button form, which Wine's three-button mouse never shows in the
# real program, through the program's own dialog code.
H2='Pivara [2-Button Mode] Setup help'
cf_form_start 2
kb_walk setup-2 "$T2"
before=$(cf_reg_all)
pv_check "setup-2: Esc closes it" keys "$T2" keys esc gone
pv_eq "setup-2: after Esc the registry is as it was" "$before" "$(cf_reg_all)"
cf_form_start 2
pv_dialog "$T2" soon && cf_click "$T2" 1046
kb_walk setup-2-help "$H2"
pv_check "setup-2-help: Enter closes it, as OK does" keys "$H2" keys enter gone
pv_check "setup-2: Enter closes it" keys "$T2" keys off-buttons enter gone
pv_check "setup-2: Enter saves, as OK does (Chord1Mode stored)" test -n "$(cf_reg Chord1Mode)"
pv_finish
