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
# there could not be told from their timers.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/config/config_lib.sh"
. "$PIVARA_TESTS/installer/inst_lib.sh"
. "$PIVARA_TESTS/grouplink/grouplink_lib.sh"

keys() { pv_run "$PIVARA_BIN/pvt_keys.exe" "$@"; }

# kb_check ROW WHAT COMMAND...: the helper's verdict, its lines logged.
kb_check() {
    local row=$1 what=$2 out rc; shift 2
    out=$(keys "$@"); rc=$?
    pv_check "$row: $what" test "$rc" = 0
    grep -E '^(FAIL|note|tab)' <<<"$out" | while read -r line; do pv_log "  $row: $line"; done
}

# Windows are named as pvt_keys takes them: a title, "dialog:TITLE" for a
# dialog window of that title (the About box shares its title with the main
# window).  kb_wait / kb_gone WINDOW: it is up / has gone.
kb_sel() { [[ $1 == dialog:* ]] && printf 'class:#32770=%s' "${1#dialog:}" || printf '%s' "$1"; }
kb_wait() { dlg wait "$(kb_sel "$1")" 15 >/dev/null; }
kb_gone() { dlg gone "$(kb_sel "$1")" 15 >/dev/null; }
kb_up() { [ "$(dlg count "$(kb_sel "$1")")" != 0 ]; }

# kb_walk ROW WINDOW: Tab, then the mnemonics.
kb_walk() {
    kb_check "$1" "Tab visits every control once and comes back to the first" "$2" tab
    kb_check "$1" "Alt+letter reaches what each label names; no letter twice" "$2" mnemonics
}

# ---- PIVARA.EXE ----

# Openers: each puts the row's dialog on the screen, the way a user would
# get there (a system command to the running Pivara, then clicks).
open_setup() { app_ctl post 300 >/dev/null; }
open_chords() { app_ctl post 370 >/dev/null; }
open_about() { app_ctl post 100 >/dev/null; }
open_popup() { app_ctl post 360 >/dev/null; }
# open_in PARENT_OPENER PARENT_WINDOW ID: the parent dialog, then a click
# on its control ID.
open_in() { "$1" && kb_wait "$2" && cf_click "${2#dialog:}" "$3"; }
open_builder() { open_in open_setup "$T3" 1037; }
open_setup_help() { open_in open_setup "$T3" 1046; }
open_chords_help() { open_in open_chords "$TC" 1046; }
open_builder_help() { open_builder && kb_wait "$TB" && cf_click "$TB" 1031; }
open_features() { open_in open_about 'dialog:Pivara' 1025; }
open_popup_builder() { open_in open_popup "$CM_TOP" 1154; }
open_popup_help() { open_in open_popup "$CM_TOP" 1046; }
open_nested() { open_in open_popup "$CM_TOP" 1168; }

CM_TOP='Pivara Command Panel'
H2='Pivara [2-Button Mode] Setup help'

# app_row ROW OPENER WINDOW ENTER [PARENTS]: ENTER is what Enter must do:
# "saves:VALUE" (the dialog closes and VALUE is stored), "closes" or
# "runs" (the Enter Command box runs a command typed into it).  PARENTS
# are the windows left open under the dialog, closed with Esc afterwards.
app_row() {
    local row=$1 open=$2 win=$3 enter=$4 parents=${5:-} before p
    if ! pv_check "$row: opens" eval "$open && kb_wait '$win'"; then
        close_all; return
    fi
    kb_walk "$row" "$win"
    before=$(cf_reg_all)
    keys "$win" keys esc >/dev/null
    pv_check "$row: Esc closes it" kb_gone "$win"
    pv_eq "$row: after Esc the registry is as it was" "$before" "$(cf_reg_all)"
    close_all
    "$open" && kb_wait "$win" || return
    case $enter in
        saves:*)
            keys "$win" keys off-buttons enter >/dev/null
            pv_check "$row: Enter closes it" kb_gone "$win"
            pv_check "$row: Enter saves, as OK does (${enter#saves:} stored)" test -n "$(cf_reg "${enter#saves:}")" ;;
        closes)
            keys "$win" keys enter >/dev/null
            pv_check "$row: Enter closes it, as OK does" kb_gone "$win" ;;
        runs)
            cm_launch_reset
            keys "$win" keys alt+e "text:$CM_LAUNCHED_WIN" enter >/dev/null
            pv_check "$row: Enter runs the command typed, as Run does" pv_wait 15 test -s "$CM_LAUNCH_LOG"
            pv_check "$row: and the window closes" kb_gone "$win" ;;
    esac
    close_all
}

# close_all: Esc in every dialog of Pivara left open, the top one first.
close_all() {
    local w
    for w in "$TB" 'Build Command 1' Nested "$CM_TOP" "$T3" "$TC" 'Pivara  Features' 'dialog:Pivara'; do
        if kb_up "$w"; then
            keys "$w" keys esc >/dev/null
            kb_gone "$w"
        fi
    done
}

. "$PIVARA_TESTS/commands/commands_lib.sh"
app_clear_settings
app_store_general quiet=1
# Entry 8 opens a nested window.
cm_reg_number Popup8ModeN 1
cm_reg_number Popup8Mode 5
cm_reg_text PopupName8 Nested
app_start || { pv_log "Pivara did not start"; pv_finish; }

# row             opener               window                        Enter
while read -r row open win enter; do
    [ -n "$row" ] && app_row "$row" "$open" "${win//_/ }" "$enter"
done <<'EOF'
setup             open_setup           Pivara_Setup                  saves:Button3Mode
chords            open_chords          Pivara_Chord_Setup            saves:Chord1Mode
builder           open_builder         Build_Command                 saves:Cmd3Mode
setup-help        open_setup_help      Pivara_Setup_help             closes
chords-help       open_chords_help     Pivara_Chord_Setup_help       closes
builder-help      open_builder_help    Pivara_Command_Builder_help   closes
about             open_about           dialog:Pivara                 closes
features          open_features        Pivara__Features              closes
popup             open_popup           Pivara_Command_Panel          runs
popup-builder     open_popup_builder   Build_Command_1               saves:Popup1Mode
popup-help        open_popup_help      Pivara_Popup_Command_help     closes
nested-popup      open_nested          Nested                        runs
EOF
app_stop

# The two-button form, which Wine's three-button mouse never shows in the
# real program, through the program's own dialog code.
T2W=$T2
cf_form_start 2
if pv_check "setup-2: opens" cf_wait "$T2"; then
    kb_walk setup-2 "$T2W"
    before=$(cf_reg_all)
    keys "$T2W" keys esc >/dev/null
    pv_check "setup-2: Esc closes it" cf_form_ended
    pv_eq "setup-2: after Esc the registry is as it was" "$before" "$(cf_reg_all)"
fi
cf_form_start 2
if cf_wait "$T2"; then
    cf_click "$T2" 1046
    if pv_check "setup-2-help: opens" cf_wait "$H2"; then
        kb_walk setup-2-help "$H2"
        keys "$H2" keys enter >/dev/null
        pv_check "setup-2-help: Enter closes it" cf_gone "$H2"
    fi
    keys "$T2W" keys off-buttons enter >/dev/null
    pv_check "setup-2: Enter closes it" cf_form_ended
    pv_check "setup-2: Enter saves, as OK does (Chord1Mode stored)" test -n "$(cf_reg Chord1Mode)"
fi

# ---- INSTALL.EXE ----

CAPTION='Keys Setup'
DEST="dialog:$CAPTION#101"
COPY="dialog:$CAPTION#116"
GROUP="dialog:$CAPTION#113!116"
NAME="dialog:$CAPTION#111!101"
FILES=50

# keys_script: a package of FILES files of 1 MB (the copy takes a while),
# a program group and the StartUp entry.
keys_script() {
    local i
    {
        printf '[setup]\n"PACKAGENAME" "Keys"\n"CAPTIONNAME" "%s"\n[disks]\n"1" "" "Disk 1"\n' "$CAPTION"
        printf '[WinNT4apps]\n'
        for i in $(seq -w 1 $FILES); do
            inst_file "F$i.DAT" 1024 >/dev/null
            printf '"1" "R" "0" "" "F%s.DAT" "F%s.DAT" "%s" "0" "" "1"\n' "$i" "$i" "$([ "$i" = 01 ] && echo Prog)"
        done
        printf '[WinNT4directories]\n"1" "C:\\PivTest\\"\n"2" "%s"\n' "$PV_TEST-$1"
        printf '[progman]\n"A" "Keys Group" "N" "0"\n"B" "StartUp" "S" "0"\n'
    } | inst_script
}
copied() { find "$INST_DEST" -name '*.DAT' 2>/dev/null | wc -l; }

# Destination: Esc, then Yes: the run ends and nothing was created.
inst_case dest-esc
keys_script dest-esc
inst_start
if pv_check "destination: opens" ist wait dest 60; then
    kb_walk destination "$DEST"
    kb_check destination "Esc asks to leave; Yes leaves" "$DEST" question 1 y
    inst_failure_ends Keys
    pv_check "destination: after Esc and Yes nothing is created" test ! -e "$INST_DEST"
fi

# A whole run by the keyboard: Enter in the destination, Esc No Esc No in
# the copy and group dialogs, Enter in both name dialogs.
inst_case run
keys_script run
gl_standin "$PV_TEST-run"
inst_start
if pv_check "destination: opens" ist wait dest 60; then
    keys "$DEST" keys enter >/dev/null
    kb_check copy "Esc, No, Esc: the question comes back" "$COPY" question 2 n
    kb_check copy "Tab leaves the keys with the dialog" "$COPY" tab
    kb_check group "Esc, No, Esc: the question comes back" "$GROUP" question 2 n
    for name in group-name startup-name; do
        if pv_check "$name: opens" ist wait name 120; then
            kb_walk "$name" "$NAME"
            keys "$NAME" keys enter >/dev/null
            pv_check "$name: Enter closes it, as Continue does" ist gone name 15
        fi
    done
    inst_complete_ends Keys
    pv_eq "the run by the keyboard: every file copied" "$FILES" "$(copied)"
    gl_wait_line 20 "disconnect 1"
    pv_check "the run by the keyboard: the group and the StartUp entry created" \
        eval 'gl_record | grep -q "CreateGroup(Keys Group,0)" && gl_record | grep -q "CreateGroup(StartUp"'
fi
gl_stop_standin
pv_finish
