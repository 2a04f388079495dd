# Shared by the setup dialog tests; source after wine/lib.sh and app/app_lib.sh.

CF_PROBE="$PIVARA_TOOLS/pvt_dlgprobe.exe"
CF_FORM="$PIVARA_BIN/pvt_setupform.exe"
CF_DIR="$PIVARA_TESTS/config"
T3='Pivara Setup'
T2='Pivara [2-Button mode] Setup'
TC='Pivara Chord Setup'
TB='Build Command'

probe() { pv_run "$CF_PROBE" "$@"; }

# cf_text / cf_check TITLE ID: a control's text, a button's check state; a
# failed read says why on stderr, as it reads as an empty value.
cf_read() {
    dlg "$@" && return
    local rc=$?
    pv_log "pvdlgdump $1 \"$2\" $3: exit $rc (2: no such window or control)" >&2
    return "$rc"
}
cf_text() { cf_read text "$1" "$2"; }
cf_check() { cf_read checked "$1" "$2"; }

# cf_click TITLE ID: a real primary click in the middle of a control.
cf_click() {
    local x y
    read -r x y <<<"$(probe point "$1" "$2")"
    [ -n "$x" ] || { pv_log "no control $2 in \"$1\""; return 1; }
    xdotool mousemove "$x" "$y" click 1
}

# cf_type TITLE ID TEXT: replaces an edit box's text as a user does: click
# into it, select everything, type.
cf_type() {
    cf_click "$1" "$2" || return 1
    xdotool key End shift+Home BackSpace
    [ -n "$3" ] && xdotool type --delay 5 "$3"
    return 0
}

# cf_opening TITLE: "id=state" of every check box and radio button.
cf_opening() { probe states "$1"; }

# cf_layout NAME TITLE TEMPLATE EXE [ID=TEXT]...: the template is the one
# designed (file layout_TEMPLATE.txt: control kinds and styles included),
# and the running dialog's controls are the template's (id, class, text,
# tab order, position and size, tab and group flags), texts set at run time
# given as ID=TEXT.
cf_layout() {
    local name=$1 title=$2 tmpl=$3 exe=$4
    shift 4
    pv_eq "$name: template $tmpl is the designed one" \
        "$(sed 's/\r//' "$CF_DIR/layout_$tmpl.txt" | cf_lower_class)" \
        "$(probe template "$exe" "$tmpl" | cf_lower_class)"
    pv_template_check "$name: the running dialog matches its template" "$exe" "$tmpl" "$title" "$@"
    pv_eq "$name: the running dialog's class" "$(sed -n '1s/^dialog\t\([^\t]*\)\t.*/\1/p' "$CF_DIR/layout_$tmpl.txt")" \
        "$(sed -n 's/^dialog class=\([^ ]*\) .*/\1/p' <<<"$PV_TEMPLATE_OUT")"
}

# The resource compiler may store a class name in capitals; case is not
# part of a class name.
cf_lower_class() { awk -F'\t' -v OFS='\t' '$1 == "dialog" { $2 = tolower($2) } { print }'; }

# cf_reg VALUE: "TYPE DATA" of a value in the settings key.
cf_reg() { pv_reg_query "$PV_KEY" "$1"; }

# cf_reg_all: every value in the settings key, "name type data" sorted.
cf_reg_all() {
    pv_run reg query "$PV_KEY" 2>/dev/null | awk 'NF >= 2 && $2 ~ /^REG_/ { print }' | sed 's/^ *//; s/  */ /g; s/ $//' | sort
}

# cf_store NAME=VALUE...: these values added to the settings key; a number
# as REG_DWORD, "text:..." as REG_SZ.
cf_store() {
    local kv name value
    for kv in "$@"; do
        name=${kv%%=*}; value=${kv#*=}
        if [[ $value == text:* ]]; then
            pv_reg_add "$PV_KEY" /v "$name" /t REG_SZ /d "${value#text:}"
        else
            pv_reg_add "$PV_KEY" /v "$name" /t REG_DWORD /d "$value"
        fi
    done
}

# cf_version VERSION: Wine reports that Windows version (default: its own).
cf_version() {
    if [ "$1" = default ]; then
        pv_run reg delete 'HKCU\Software\Wine' /v Version /f >/dev/null 2>&1
    else
        pv_wine_version "$1"
    fi
    return 0
}

# cf_open_setup: IDM_SETUP to the running Pivara; waits for the dialog.
cf_open_setup() { app_ctl post 300 >/dev/null; pv_dialog "$T3"; }
cf_open_chords() { app_ctl post 370 >/dev/null; pv_dialog "$TC"; }

# cf_form_start FORM: the test program with a setup form over a stand-in main
# window; its output goes to CF_FORM_LOG.
cf_form_start() {
    CF_FORM_LOG=$PIVARA_RUN/$PV_NAME-form.log
    rm -f "$CF_FORM_LOG"
    pv_start -o "$CF_FORM_LOG" "$CF_FORM" "$1"
    CF_FORM_PID=$PV_LAST_PID
}
cf_form_log() { tr -d '\r' <"$CF_FORM_LOG"; }
cf_form_ended() { pv_wait soon grep -q '^ended' "$CF_FORM_LOG"; }

CF_EXE=$(winepath -w "$PIVARA_BIN/PIVARA.EXE" 2>/dev/null)
CF_FORM_EXE=$(winepath -w "$CF_FORM" 2>/dev/null)

# cf_general TWOB [NAME=VALUE]...: the general option lines of cf_reg_all for
# these stored values (the others 0, the name "mouse").
cf_general() {
    local twob=$1 hidden=0 keep=0 name=mouse links=0 quiet=0 slow=0 kv; shift
    for kv in "$@"; do
        case $kv in
            hidden=*) hidden=${kv#*=} ;; keep=*) keep=${kv#*=} ;; name=*) name=${kv#*=} ;;
            links=*) links=${kv#*=} ;; quiet=*) quiet=${kv#*=} ;; slow=*) slow=${kv#*=} ;;
        esac
    done
    printf '2ButtonMode REG_DWORD 0x%x\nHiddenMode REG_DWORD 0x%x\nKeepHook REG_DWORD 0x%x\nMouseName REG_SZ %s\nOpenLinks REG_DWORD 0x%x\nQuietLaunch REG_DWORD 0x%x\nSlowClick REG_DWORD 0x%x\n' \
        "$twob" "$hidden" "$keep" "$name" "$links" "$quiet" "$slow"
}

# cf_gesture N MODE SHOW [CMD PARAM DIR NAME]: the lines of one stored gesture.
cf_gesture() {
    local n=$1 mode=$2 show=$3 mv=Chord$1Mode cv=Chord$1Cmd
    [ "$n" = 3 ] && { mv=Button3Mode; cv=Button3Cmd; }
    printf '%s REG_SZ %s\n%s REG_DWORD 0x%x\nCmd%sDir REG_SZ %s\nCmd%sMode REG_DWORD 0x%x\nCmd%sName REG_SZ %s\nCmd%sParam REG_SZ %s\n' \
        "$cv" "${4:-}" "$mv" "$mode" "$n" "${6:-}" "$n" "$show" "$n" "${7:-}" "$n" "${5:-}" | sed 's/ $//'
}

# cf_expect LINES...: the sorted union, as cf_reg_all prints it.
cf_expect() { printf '%s\n' "$@" | sed '/^$/d' | sort; }

# A file the commands under test write, to see that they ran and where.
CF_MARK=$PIVARA_RUN/$PV_NAME-ran.txt
CF_MARK_W=$(winepath -w "$CF_MARK" 2>/dev/null)
CF_RUN_W=$(winepath -w "$PIVARA_RUN" 2>/dev/null)
cf_marked() { [ -s "$CF_MARK" ] && grep -q "$1" "$CF_MARK"; }
