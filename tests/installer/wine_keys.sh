#!/usr/bin/env bash
# The keys of the copy and group dialogs, which have no buttons: Enter is
# no success of its own, and Esc asks "Do you Really Want to exit
# Install?" while the step stands still.  No goes on where it stopped, Yes
# fails the step and keeps what was done.  Each row checks the exit code
# against the files copied and the commands Program Manager received.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/installer/inst_lib.sh"
. "$PIVARA_TESTS/grouplink/grouplink_lib.sh"

FILES=40
group_commands='[CreateGroup(Keys Group,0)]
[ReplaceItem(Prog)]
[AddItem("'"C:\\PivTest\\$PV_TEST"'-ROW\F01.DAT" '"C:\\PivTest\\$PV_TEST"'-ROW, Prog)]
[ExitProgman(1)]'

copied() { find "$INST_DEST" -name '*.DAT' 2>/dev/null | wc -l; }
commands() { gl_record | sed -n 's/^execute [0-9]* [0-9]* //p'; }
name_asked() { pv_run "$PIVARA_TOOLS/pvgroupctl.exe" answer group "Keys Group" - 0 0 >/dev/null; }
# Something of the step ran: a file more, a command, or the name dialog.
step_ran() { [ "$(copied)" != "$1" ] || [ -n "$(commands)" ] || name_asked; }
stands_still() { pv_never step_ran "$1"; }

# key_row STEP KEY: STEP copy or group; KEY enter, esc-no or esc-yes.
key_row() {
    local step=$1 key=$2 row="$1-$2" rc expect_files expect_cmds before i
    inst_case "$row"
    {
        printf '[setup]\n"PACKAGENAME" "Keys"\n"CAPTIONNAME" "Keys Setup"\n[disks]\n"1" "" "Disk 1"\n'
        printf '[WinNT4apps]\n"1" "RIA" "0" "" "F01.DAT" "F01.DAT" "Prog" "0" "" "1"\n'
        for i in $(seq -w 2 $FILES); do
            inst_file "F$i.DAT" >/dev/null
            printf '"1" "R" "0" "" "F%s.DAT" "F%s.DAT" "" "" "" "1"\n' "$i" "$i"
        done
        printf '[WinNT4directories]\n"1" "C:\\PivTest\\"\n"2" "%s"\n' "$PV_TEST-$row"
        [ "$step" = group ] && printf '[progman]\n"A" "Keys Group" "N" "0"\n'
    } | inst_script
    inst_file F01.DAT
    gl_standin "$PV_TEST-$row"
    inst_start
    ist wait dest start >/dev/null
    # The key's watcher runs before the step's dialog can come: the copy may
    # be over before a program started after it has looked.
    local press=escape name=Esc
    [ "$key" = enter ] && press=enter name=Enter
    inst_watch "$step" "$press"
    inst_press dest 1
    pv_check "$row: the $step dialog, $name" inst_watched
    if [ "$key" != enter ]; then
        inst_box_is "$row: Esc asks" "Do you Really Want to exit Install?"
        before=$(copied)
        pv_check "$row: nothing of the step runs while asked" stands_still "$before"
        inst_answer "$([ "$key" = esc-yes ] && echo 6 || echo 7)"
    fi
    if [ "$key" = esc-yes ]; then
        expect_files=$before expect_cmds= rc=0
        inst_failure_ends Keys
    else
        expect_files=$FILES expect_cmds=${group_commands//ROW/$row} rc=1
        [ "$step" = group ] && pv_run "$PIVARA_TOOLS/pvgroupctl.exe" answer group "Keys Group" - 1 start >/dev/null
        inst_complete_ends Keys
    fi
    [ "$step" = copy ] && expect_cmds=
    pv_eq "$row: exit code $rc, files copied" "$rc $expect_files" "$PV_RC $(copied)"
    [ -n "$expect_cmds" ] && gl_wait_line soon "disconnect 1"
    pv_eq "$row: exit code $rc, Program Manager's commands" "$rc $expect_cmds" "$PV_RC $(commands)"
    gl_stop_standin
}

for step in copy group; do
    for key in enter esc-no esc-yes; do
        key_row "$step" "$key"
    done
done
pv_finish
