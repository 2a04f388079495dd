# Shared by the popup window tests; source after wine/lib.sh.
. "$PIVARA_TESTS/app/app_lib.sh"

CM_POPUP='class:PivaraPopup'
CM_PANEL='Pivara Command Panel'
# The program the entries start writes its log beside itself: a copy in this
# test's slot, so that tests running at the same time keep their logs apart.
CM_LAUNCHED=$PIVARA_RUN/pvt_launched.exe
cp "$PIVARA_BIN/pvt_launched.exe" "$CM_LAUNCHED"
CM_LAUNCHED_WIN=$(winepath -w "$CM_LAUNCHED" 2>/dev/null)
CM_LAUNCH_LOG=$PIVARA_RUN/pvt_launched.log
rm -f "$CM_LAUNCH_LOG"
CM_RUNDIR_WIN=$(winepath -w "$PIVARA_RUN" 2>/dev/null)

cm_count() { dlg count "$1"; }
cm_text() { dlg text "$1" "$2"; }
cm_checked() { dlg checked "$1" "$2"; }
cm_click() { dlg click "$1" "$2" >/dev/null; }
cm_set() { dlg settext "$1" "$2" "$3" >/dev/null; }
cm_title() { dlg title "$1"; }

# cm_open CODE: the main window is asked for a popup window; waits for it.
cm_open() {
    app_ctl post "$1" >/dev/null
    pv_dialog "$CM_POPUP"
}

# cm_layout DESCRIPTION TEMPLATE WINDOW [ID=TEXT]...: the live dialog matches
# its template; the differences are logged when it does not.
cm_layout() {
    local what=$1; shift
    pv_template_check "$what: live controls match template $1" "$PIVARA_BIN/PIVARA.EXE" "$@"
}

# cm_entry_values SUFFIX: the stored values of one popup entry, "NAME TYPE DATA"
# lines sorted by name (SUFFIX "7" for top-level entry 7, "7-3" for nested).
cm_entry_values() {
    pv_run reg query "$PV_KEY" 2>/dev/null |
        awk -v s="$1" '{
            n = $1
            if (n == "PopupCmd" s || n == "PopupParam" s || n == "PopupDir" s ||
                n == "PopupName" s || n == "Popup" s "Mode" || n == "Popup" s "ModeN") {
                $1 = n; print
            }
        }' | sort
}

# cm_all_values: every value of the settings key, sorted.
cm_all_values() {
    pv_run reg query "$PV_KEY" 2>/dev/null | awk 'NF >= 2 && $2 ~ /^REG_/ { $1 = $1; print }' | sort
}

# cm_reg_import LINES: adds the .reg lines under the settings key.
cm_reg_import() {
    local reg=$PIVARA_RUN/$PV_NAME.$$.reg
    { printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Norvane\\Pivara\\Parameters]\r\n'
      printf '%s\r\n' "$@"; } >"$reg"
    pv_run regedit /S "$(winepath -w "$reg" 2>/dev/null)" >/dev/null
    rm -f "$reg"
}

# cm_reg_text NAME TEXT / cm_reg_number NAME N: one value.
cm_reg_text() { pv_reg_add "$PV_KEY" /v "$1" /t REG_SZ /d "$2"; }
cm_reg_number() { pv_reg_add "$PV_KEY" /v "$1" /t REG_DWORD /d "$2"; }

# The stand-in program's log of how it was started.
cm_launch_reset() { rm -f "$CM_LAUNCH_LOG"; }
cm_launch_lines() { [ -f "$CM_LAUNCH_LOG" ] && tr -d '\r' <"$CM_LAUNCH_LOG" | wc -l || echo 0; }
cm_launched_at_least() { [ "$(cm_launch_lines)" -ge "$1" ]; }
cm_launch_last() { tr -d '\r' <"$CM_LAUNCH_LOG" | tail -n 1; }
# cm_mark: what follows is to start the stand-in once more.
cm_mark() { CM_LAUNCHES=$(($(cm_launch_lines) + 1)); }
# cm_launch_is DESCRIPTION EXPECTED_LINE: since cm_mark the stand-in was started, so.
cm_launch_is() {
    if pv_check "$1: the program was started" pv_wait soon cm_launched_at_least "$CM_LAUNCHES"; then
        pv_eq "$1: arguments, folder and show mode" "$2" "$(cm_launch_last)"
    fi
}

# cm_shot NAME WINDOW: a picture of the screen for a person to look at,
# once WINDOW has been painted.
cm_shot() {
    local title id X Y WIDTH HEIGHT WINDOW SCREEN
    title=$(cm_title "$2")
    id=$(pv_window "^$(sed 's/[][\\.*^$]/\\&/g' <<<"$title")\$")
    [ -n "$id" ] && eval "$(xdotool getwindowgeometry --shell "$id")"
    pv_wait soon cm_painted "$1" "$2" "$((X + WIDTH / 2)) $((Y + HEIGHT / 2))"
}
# cm_painted NAME WINDOW "X Y": a screenshot in which the point is not black
# (a window not painted yet is).
cm_painted() {
    dlg paint "$2" >/dev/null
    pv_shot "$1"
    local f=$PIVARA_RUN/shots/$PV_NAME-$1.png
    case $(convert "$f" -format "%[pixel:p{${3% *},${3#* }}]" info: 2>/dev/null) in
        black | "srgb(0,0,0)" | "") return 1 ;;
    esac
}

# cm_close_popup: Escape in the popup window; waits until it has gone.
cm_close_popup() {
    dlg command "$CM_POPUP" 2 >/dev/null
    pv_dialog_gone "$CM_POPUP"
}

# The Windows version Wine reports: win95, nt40, nt351 or "" for its default.
cm_version() {
    if [ -n "$1" ]; then
        pv_wine_version "$1"
    else
        pv_run reg delete 'HKCU\Software\Wine' /v Version /f >/dev/null 2>&1
    fi
    return 0
}

cm_cleanup() {
    cm_version ""
    pv_cleanup
}
trap cm_cleanup EXIT
