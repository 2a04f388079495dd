#!/usr/bin/env bash
# Removing Pivara, installed with the dist's INSTALL.INF (into a folder of
# the test's own), with the stand-in Program Manager.
# Windows NT 4.0, answered as a user would, who types names of their own
# for the groups: the install registers "Pivara" with the command that
# removes it; that command asks once, and No removes nothing; Yes, while
# Pivara runs, ends it, deletes its settings, every file and the group and
# Startup item the install made (under the names typed), and the
# registration, and keeps the user's own file and its folder.
# Windows 95 (silent): registered alike, everything removed.  Windows NT
# 3.51 (silent): no registration, an item "Uninstall Pivara" in the Pivara
# group instead; its command takes everything away, the folder too.  The
# remover's own copy in the temporary folder is left for Windows to delete
# at its next start: by a delayed delete on NT, through WININIT.INI on
# Windows 95.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/installer/inst_lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/grouplink/grouplink_lib.sh"   # the stand-in Program Manager

trap 'pv_wine_version ""; pv_cleanup' EXIT

dist=$PIVARA_BIN/../dist/Pivara
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pivara'
settings_key='HKCU\Software\Norvane\Pivara'

# rm_install NAME [GROUP STARTUP]: the dist's files and INSTALL.INF, aimed
# at this case's folder, installed silently; or, with GROUP and STARTUP,
# answered as a user would, who types those names for the Pivara group and
# the Startup group.  The stand-in records into GL_LOG.
rm_install() {
    inst_case "$1"
    cp "$dist/PIVARA.EXE" "$dist/PIVHOOK.DLL" "$dist/README.TXT" "$INST_SRC/"
    sed -e "s/\"SILENTMODE\" \"0\"/\"SILENTMODE\" \"$([ -n "${2:-}" ] && echo 0 || echo 1)\"/" \
        -e 's|^"1" "C:[^"]*"|"1" "C:\\PivTest\\"|' \
        -e "s|^\"2\" \"[^\"]*\"|\"2\" \"$PV_TEST-$1\"|" "$dist/INSTALL.INF" >"$INST_SRC/INSTALL.INF"
    gl_standin "$PV_NAME-$1"
    if [ -z "${2:-}" ]; then
        inst_run
        pv_eq "$1: the install completes" 1 "$PV_RC"
        return
    fi
    inst_start
    pv_check "$1: destination dialog" ist wait dest start || return 1
    pv_eq "$1: the script's destination" "$INST_DEST_W" "$(ist text dest 111)"
    inst_press dest 1
    pv_check "$1: the group's name, typed" pv_run "$PIVARA_TOOLS/pvgroupctl.exe" answer group Pivara "$2" 1 long
    pv_check "$1: the Startup group's name, typed" pv_run "$PIVARA_TOOLS/pvgroupctl.exe" answer startup StartUp "$3" 1 start
    inst_box_is "$1: readme offer" "Do you wish to view  README.TXT ? " 7
    inst_box_is "$1: run offer" "Do you wish to run  PIVARA.EXE ? " 7
    inst_complete_ends Pivara
}

# The registry view INSTALL.EXE writes to: the 32-bit one for the i686 build.
if [ "${PIVARA_ARCH:-i686}" = i686 ]; then reg_view=/reg:32; else reg_view=/reg:64; fi
# registered: the registered command, as the installer's registry view holds it.
registered() {
    pv_run reg query "$uninstall_key" /v UninstallString "$reg_view" 2>/dev/null |
        sed -n 's/^ *UninstallString *REG_SZ *//p'
}
registered_name() {
    pv_run reg query "$uninstall_key" /v DisplayName "$reg_view" 2>/dev/null |
        sed -n 's/^ *DisplayName *REG_SZ *//p'
}

no_remove_item() { ! grep -q 'Uninstall Pivara' "$GL_LOG"; }
no_settings() { ! pv_run reg query "$settings_key" >/dev/null 2>&1; }

# executed: the commands the stand-in received, one a line.
executed() { gl_record | sed -n 's/^execute [0-9]* [0-9]* //p'; }

# remove NAME ANSWER: the installed remover started as its command says,
# its question answered (6 Yes, 7 No).
remove() {
    pv_start "$INST_DEST/UNINSTAL.EXE" /REMOVE
    RM_PID=$PV_LAST_PID
    inst_box_is "$1: the question" "Are you sure you want to remove Pivara and all of its components?" "$2"
}

# removed_box NAME KEPT: the final message, naming the folder kept (or none).
removed_box() {
    local text="Pivara has been removed from your computer."
    [ -z "$2" ] || text="$text

The folder $2 was kept: it holds files that were not installed."
    inst_box_is "$1: the final message" "$text" 1
}

# pending_on_nt: Windows NT deletes the remover's copy at its next start.
pending_on_nt() {
    pv_run reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' \
        /v PendingFileRenameOperations 2>/dev/null | grep -q 'INSTRMV'
}
# pending_on_95: Windows 95 deletes its two files through WININIT.INI.
pending_on_95() {
    [ "$(tr -d '\r' <"$INST_WINDOWS/WININIT.INI" | sed -n '/^\[rename\]/,/^\[/p' | grep -ci '^NUL=.*INSTRMV')" = 2 ]
}

installed="GROUPLINK.DLL INSTALL.LST PIVARA.EXE PIVHOOK.DLL README.TXT UNINSTAL.EXE"

# Windows NT 4.0
pv_wine_version nt40
rm_install nt40 "My Pivara" "Autostart"
pv_eq "nt40: the installed files, the remover and its list" "$installed" "$(ls "$INST_DEST" | xargs)"
pv_eq "nt40: registered under the package's name" Pivara "$(registered_name)"
pv_eq "nt40: the registered command" "\"$INST_DEST_W\\UNINSTAL.EXE\" /REMOVE" "$(registered)"
pv_check "nt40: no group item for removing" no_remove_item
gl_stop_standin

remove nt40 7
pv_wait_rc "$RM_PID" start
pv_eq "nt40: No removes nothing" "$installed" "$(ls "$INST_DEST" | xargs)"
pv_eq "nt40: No keeps the registration" Pivara "$(registered_name)"

echo mine >"$INST_DEST/MINE.TXT"
PV_PIVARA=$INST_DEST/PIVARA.EXE
app_store_general twob=3 quiet=1
pv_check "nt40: Pivara runs" app_start
gl_standin "$PV_NAME-nt40-remove"
remove nt40 6
removed_box nt40 "$INST_DEST_W"
pv_eq "nt40: the running Pivara ended" 0 "$(app_count)"
pv_check "nt40: its settings deleted" no_settings
pv_eq "nt40: only the user's file is left, in its folder" MINE.TXT "$(ls "$INST_DEST" | xargs)"
pv_eq "nt40: the registration removed" "" "$(registered_name)"
pv_eq "nt40: the group and the Startup item removed under the names typed" \
    "[DeleteGroup(My Pivara)] [CreateGroup(Autostart,0)] [DeleteItem(Pivara)] [ExitProgman(1)]" \
    "$(executed | xargs)"
pv_check "nt40: the remover's copy is deleted at the next start" pv_wait soon pending_on_nt
gl_stop_standin
rm -rf "$INST_DEST"

# Windows 95: registered as on NT 4.0; the copy through WININIT.INI.
pv_wine_version win95
rm -f "$INST_WINDOWS/WININIT.INI"
rm_install win95
pv_eq "win95: the registered command" "\"$INST_DEST_W\\UNINSTAL.EXE\" /REMOVE" "$(registered)"
gl_stop_standin
gl_standin "$PV_NAME-win95-remove"
remove win95 6
removed_box win95 ""
pv_check "win95: the folder is gone" test ! -e "$INST_DEST"
pv_eq "win95: the registration removed" "" "$(registered_name)"
pv_check "win95: the remover's copy is deleted at the next start" pv_wait soon pending_on_95
gl_stop_standin
rm -f "$INST_WINDOWS/WININIT.INI"

# Windows NT 3.51
pv_wine_version nt351
rm_install nt351
pv_eq "nt351: nothing registered" "" "$(registered_name)"
pv_check "nt351: the item that removes, in the Pivara group" \
    grep -qF "[AddItem($INST_DEST_W\\UNINSTAL.EXE /REMOVE, Uninstall Pivara)]" "$GL_LOG"
gl_stop_standin
gl_standin "$PV_NAME-nt351-remove"
remove nt351 6
removed_box nt351 ""
pv_check "nt351: the folder is gone" test ! -e "$INST_DEST"
pv_eq "nt351: the group and the Startup item removed" \
    "[DeleteGroup(Pivara)] [CreateGroup(StartUp,0)] [DeleteItem(Pivara)] [ExitProgman(1)]" \
    "$(executed | xargs)"
gl_stop_standin

pv_finish
