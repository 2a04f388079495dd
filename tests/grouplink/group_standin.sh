# The group step of INSTALL.EXE against the stand-in Program Manager, on
# the Windows family of Wine's Version setting GL_VERSION (win95, nt40,
# nt351): the exact commands it receives, in order, on one conversation,
# for a script with an ordinary group, a "D" group, a Startup group and an
# icon entry whose group letter names no group; silent, with names edited
# and declined.  Sourced by wine_group_<version>.sh.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/installer/inst_lib.sh"
. "$PIVARA_TESTS/grouplink/grouplink_lib.sh"

restore_version() { pv_run reg delete 'HKCU\Software\Wine' /v Version /f >/dev/null 2>&1; }
trap 'restore_version; pv_cleanup' EXIT
pv_wine_version "$GL_VERSION"

ctl() { pv_run "$PIVARA_TOOLS/pvgroupctl.exe" "$@"; }
ctlq() { ctl "$@" >/dev/null; }
seen_is() { [ "$(ctl seen 1)" = "$1" ]; }

# The first item's name and icon (long ones in the "long" case).
ITEM1=Prog ICON1=
# The script: the same sections for every family.
script() { # SILENT
    printf '[setup]\n"PACKAGENAME" "Group Test"\n"CAPTIONNAME" "Group Setup"\n"SILENTMODE" "%s"\n' "$1"
    printf '[disks]\n"1" "" "Disk 1"\n'
    for f in Win95 WinNT4 WinNT; do
        cat <<EOF2
[${f}apps]
"1" "RIA" "0" "" "PROG.EXE" "PROG.EXE" "$ITEM1" "0" "$ICON1" "1"
"1" "IA" "0" "" "PROG.EXE" "PROG.EXE" "Prog Setup" "/Setup" "PROG.EXE" "0"
"1" "RIB" "A" "" "HELP.TXT" "HELP.TXT" "Help" "" "" "1"
"1" "ID" "0" "" "PROG.EXE" "PROG.EXE" "Nowhere" "" "" "0"
"1" "IC" "0" "" "PROG.EXE" "PROG.EXE" "Prog" "/Hide" "" "0"
[${f}directories]
"1" "C:\\PivTest\\"
"2" "$(basename "$INST_DEST")"
"A" "\\Help"
EOF2
    done
    printf '[progman]\n"A" "Pivara Test" "N" "0"\n"B" "Pivara Old" "d" "3"\n"C" "StartUp" "S" "0"\n'
}

# An item's command line on this family: FOLDER TARGET ARGUMENT SPECIAL.
line() {
    local program="$1\\$2" blank=0
    case $1 in *' '*) blank=1 ;; esac
    case $GL_VERSION in
        win95) if [ "$4" = 1 ]; then echo "\"$program\" \"$3\""; else echo "\"$program\" $3"; fi ;;
        nt40) echo "\"$program\" $3" ;;
        *) if [ $blank = 1 ]; then echo "\"$program\" $3"; else echo "$program $3"; fi ;;
    esac
}

# The commands of each group when accepted under NAME.
first_group() {
    printf '%s\n' "[CreateGroup($1,0)]" "[ReplaceItem($ITEM1)]" \
        "[AddItem($(line "$INST_DEST_W" PROG.EXE "$INST_DEST_W" 1), $ITEM1${ICON1:+, $ICON1})]" \
        "[ReplaceItem(Prog Setup)]" "[AddItem($(line "$INST_DEST_W" PROG.EXE /Setup 0), Prog Setup, PROG.EXE)]"
}
delete_group() {
    printf '%s\n' "[DeleteGroup($1)]" "[CreateGroup($1,3)]" "[ReplaceItem(Help)]" \
        "[AddItem($(line "$INST_DEST_W\\Help" HELP.TXT "" 0), Help)]"
}
startup_group() {
    printf '%s\n' "[CreateGroup($1,0)]" "[ReplaceItem(Prog)]" \
        "[AddItem($(line "$INST_DEST_W" PROG.EXE /Hide 0), Prog)]"
}

# run_case NAME MODE ANSWERS EXPECTED: one installation, MODE 1 silent, 0
# answered, "left" answered and left (ends as failed); ANSWERS is a
# function that answers the dialogs, EXPECTED one that prints the commands.
run_case() {
    local name=$1 silent=$2 answers=$3 expected
    inst_case "$name"
    expected=$($4)
    inst_file PROG.EXE
    inst_file HELP.TXT
    script "$([ "$silent" = 1 ] && echo 1 || echo 0)" | inst_script
    gl_standin "group-$GL_VERSION-$name"
    inst_start
    if [ "$silent" = left ]; then
        ist wait dest start >/dev/null && inst_press dest 1
        $answers
        inst_failure_ends "Group Test"
    elif [ "$silent" = 0 ]; then
        ist wait dest start >/dev/null && inst_press dest 1
        $answers
        inst_complete_ends "Group Test"
    else
        pv_wait_rc "$INST_PID" start
        pv_eq "$name: exit code 1" 1 "$PV_RC"
    fi
    gl_wait_line soon "disconnect 1" || pv_log "$name: the conversation was not closed"
    pv_eq "$name: one conversation" "connect 1" "$(gl_record | grep '^connect' | tr '\n' ' ' | sed 's/ $//')"
    pv_eq "$name: the commands, in order" "$expected" \
        "$(gl_record | sed -n 's/^execute [0-9]* [0-9]* //p')"
    gl_stop_standin
}

no_answers() { :; }

# 127 edited, the D group's 127 cancelled, 128 accepted as it stands.
edited_answers() {
    pv_eq "dialog 127 shows the group's name, with the caption" "Group Setup" \
        "$(ctl answer group "Pivara Test" "Pivara Edited" 1 start)"
    pv_check "D group asked with 127" ctlq answer group "Pivara Old" - 0 start
    # The gauge counts the four entries of the three groups, not the one
    # whose letter names no group.
    pv_check "meanwhile the group dialog shows the group last filled, two of four items" \
        pv_wait soon seen_is "Group Setup|Pivara Edited|4/2"
    pv_check "D group's name cancelled" ctlq answer group "Pivara Old" - 2 start
    pv_eq "dialog 128 for the Startup group" "Group Setup" "$(ctl answer startup StartUp - 1 start)"
}

# 127 emptied and continued (declines), the D group accepted, 128 cancelled.
declined_answers() {
    pv_check "group name emptied" ctlq answer group "Pivara Test" "" 1 start
    pv_check "D group accepted" ctlq answer group "Pivara Old" - 1 start
    pv_check "Startup name asked" ctlq answer startup StartUp - 0 start
    pv_check "the declined group's items count as handled: three of four" \
        pv_wait soon seen_is "Group Setup|Pivara Old|4/3"
    pv_check "Startup entry cancelled" ctlq answer startup StartUp - 2 start
}

# The group dialog left (Esc, confirmed) while the D group's name is asked:
# what was sent stays, the close command follows, and nothing after it,
# even when the name asked meanwhile is then given.
left_answers() {
    pv_check "first group accepted" ctlq answer group "Pivara Test" - 1 start
    pv_check "second name asked" ctlq answer group "Pivara Old" - 0 start
    pv_check "Esc in the group dialog" ctlq leave soon
    inst_box_is "leaving is confirmed first" "Do you Really Want to exit Install?" 6
    pv_check "the name dialog then continued" ctlq answer group "Pivara Old" - 1 start
}

silent_commands() {
    first_group "Pivara Test"; delete_group "Pivara Old"; startup_group StartUp; echo "[ExitProgman(1)]"
}
edited_commands() { first_group "Pivara Edited"; startup_group StartUp; echo "[ExitProgman(1)]"; }
declined_commands() { delete_group "Pivara Old"; echo "[ExitProgman(1)]"; }
left_commands() { first_group "Pivara Test"; echo "[ExitProgman(1)]"; }

run_case silent 1 no_answers silent_commands
run_case "edited names" 0 edited_answers edited_commands
run_case "declined names" 0 declined_answers declined_commands
[ "$GL_VERSION" = nt40 ] && run_case left left left_answers left_commands

# Long names and folders: commands far beyond 260 characters arrive whole.
x100=$(printf 'x%.0s' $(seq 1 100))
ITEM1="Item $x100" ICON1="C:\\Icons\\$x100.ICO"
run_case "long-$x100" 1 no_answers silent_commands
ITEM1=Prog ICON1=

restore_version
pv_finish
