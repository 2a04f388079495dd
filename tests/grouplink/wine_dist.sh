#!/usr/bin/env bash
# The dist folder end to end: INSTALL.EXE run silently from a copy of it
# installs Pivara into its own folder, ends with 1 and leaves the group's
# link and the Startup link (Wine's Program Manager service makes them);
# the installed PIVARA.EXE, started from the Startup link's target, turns a
# middle click on a word of Notepad into a selection.  The installed
# remover, answered Yes, takes the links, the group and the folder away
# again through the same service.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/hook/wine_hook_lib.sh"   # the Notepad helper
. "$PIVARA_TESTS/installer/inst_lib.sh"   # the message boxes

dist=$PIVARA_BIN/../dist/Pivara
src=$PIVARA_RUN/dist-src/Pivara
dest="$WINEPREFIX/drive_c/Program Files/Pivara"
programs=$(echo "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs)
group_link="$programs/Pivara/Pivara.lnk"
startup_link="$programs/StartUp/Pivara.lnk"

clean() {
    rm -rf "$dest" "${programs:?}/Pivara" "$startup_link" "$PIVARA_RUN/dist-src"
}
trap 'clean; pv_cleanup' EXIT

pv_eq "the dist folder holds the product" "GROUPLINK.DLL INSTALL.EXE INSTALL.INF PIVARA.EXE PIVHOOK.DLL README.TXT" \
    "$(ls "$dist" | tr '\n' ' ' | sed 's/ $//')"
pv_check "the zip holds the same files" bash -c \
    "[ \"\$(unzip -Z1 '$dist.zip' | grep -v '/\$' | sort | tr '\n' ' ')\" = 'Pivara/GROUPLINK.DLL Pivara/INSTALL.EXE Pivara/INSTALL.INF Pivara/PIVARA.EXE Pivara/PIVHOOK.DLL Pivara/README.TXT ' ]"

clean
mkdir -p "$src"
cp "$dist"/* "$src"/
# The product's own script, made silent.
sed -i 's/"SILENTMODE" "0"/"SILENTMODE" "1"/' "$src/INSTALL.INF"
pv_check "the script was made silent" grep -q '"SILENTMODE" "1"' "$src/INSTALL.INF"
app_clear_settings
app_store_general quiet=1

cd "$src" || exit 1
pv_start "$src/INSTALL.EXE"
install_pid=$PV_LAST_PID
cd "$PIVARA_RUN" || exit 1
pv_wait_rc "$install_pid" long
pv_eq "INSTALL.EXE ends with 1" 1 "$PV_RC"
for f in PIVARA.EXE PIVHOOK.DLL README.TXT; do
    pv_check "$f installed" cmp -s "$dist/$f" "$dest/$f"
done
pv_check "the group's link" pv_wait soon test -s "$group_link"
pv_check "the Startup link" pv_wait soon test -s "$startup_link"

target=$(strings "$startup_link" | grep -o 'C:\\.*PIVARA\.EXE' | head -n 1)
pv_eq "the Startup link runs the installed program" 'C:\Program Files\Pivara\PIVARA.EXE' "$target"
pv_check "so does the group's link" grep -aqF "$target" "$group_link"

PV_PIVARA=$target
app_start
pv_check "the installed Pivara is running" app_ctl wait-window soon
hk_start_notepad || pv_finish
notepad_pid=$PV_LAST_PID
read -r x y < <(hk_char_point 14)
xdotool mousemove "$x" "$y" click 2
pv_check "a middle click selects the word" pv_wait soon hk_sel_starts_at 12
app_stop
pv_eq "Pivara ends with 0" 0 "$PV_RC"
# Wine's shell opens a folder window for each group it creates.
for title in Pivara StartUp; do
    pv_check "Wine's folder window $title, closed" pv_run "$PIVARA_TOOLS/pvgroupctl.exe" close $title soon
done

# Notepad keeps the hook library loaded under Wine: it goes first.
kill "$notepad_pid" 2>/dev/null
pv_wait_rc "$notepad_pid" start
pv_start "$dest/UNINSTAL.EXE" /REMOVE
inst_box_is "the remover's question" "Are you sure you want to remove Pivara and all of its components?" 6
inst_box_is "the remover's last message" "Pivara has been removed from your computer." 1
pv_check "the group is gone" pv_wait soon test ! -e "$programs/Pivara"
pv_check "the Startup link is gone" pv_wait soon test ! -e "$startup_link"
pv_check "Pivara's folder is gone" test ! -e "$dest"
# Making the StartUp group current opens its window again.
pv_run "$PIVARA_TOOLS/pvgroupctl.exe" close StartUp soon >/dev/null

pv_finish
