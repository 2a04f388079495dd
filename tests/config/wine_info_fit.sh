#!/usr/bin/env bash
# Every text of every window of Pivara fits its control: measured with the
# window's own font, no text needs more width or more lines than its
# control gives it, under Wine's default version and under NT 3.51.  The
# help windows with the program's code (pvinfotest), with the texts the
# Start-menu shell swaps in and with the template's own; the other windows
# through the real Pivara.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/config/config_lib.sh"

INFO="$PIVARA_BIN/pvinfotest.exe"
INFO_W=$(winepath -w "$INFO" 2>/dev/null)

# fits NAME EXE TEMPLATE TITLE: the window's texts all fit.
fits() {
    local out
    out=$(probe fit "$2" "$3" "$4")
    pv_check "$1: every text fits its control" test $? = 0
    [ -n "$out" ] && while read -r line; do pv_log "  $line"; done <<<"$out"
}

for ver in default nt351; do
    cf_version "$ver"
    for row in "201 1 Pivara Setup help" "125 1 Pivara [2-Button Mode] Setup help" \
               "203 1 Pivara Chord Setup help" "205 2 Pivara Popup Command help" \
               "205 3 Pivara Popup Command help" "208 0 Pivara Command Builder help" \
               "208 4 Pivara Command Builder help"; do
        read -r tid swap title <<<"$row"
        pv_start "$INFO" help "$tid" "$swap"
        pid=$PV_LAST_PID
        if pv_check "$ver: help $tid (swap $swap) opens" pv_dialog "$title"; then
            fits "$ver: help $tid, swap $swap" "$INFO_W" "$tid" "$title"
            [ "$ver" = default ] && pv_shot "help$tid-$swap"
            dlg click "$title" 1 >/dev/null
            pv_wait_rc "$pid" soon
        fi
    done
done

# The splash, the setup, chord and popup windows and the builders, as the
# running Pivara shows them under each version; the two-button form through
# the test program, since Wine always reports three buttons.  A window
# opened wholly inside another stays black on Wine's virtual screen: the
# parent moves aside before a builder opens.
# window_fits NAME EXE TEMPLATE TITLE CLOSE [CHILD...]: once the window is
# up its texts fit; CHILD, when given, is a function run before it closes
# (a builder it opens); CLOSE is the button that closes it.
window_fits() {
    local name=$1 exe=$2 tmpl=$3 title=$4 close=$5
    pv_check "$name opens" pv_dialog "$title" || return 1
    fits "$name" "$exe" "$tmpl" "$title"
    [ $# -gt 5 ] && "$6"
    dlg click "$title" "$close" >/dev/null
    pv_dialog_gone "$title"
}
setup_builder() {
    dlg move "$T3" 0 500 >/dev/null
    pv_click_opens "$T3" 1037 "$TB"
    window_fits "$ver: builder 210" "$CF_EXE" 210 "$TB" 2
}
popup_builder() {
    dlg move 'Pivara Command Panel' 0 380 >/dev/null
    pv_click_opens 'Pivara Command Panel' 1165 'Build Command 7'
    window_fits "$ver: popup builder 207" "$CF_EXE" 207 'Build Command 7' 2
}
# Read at every poll: the box may come after the wait has begun.
dialog_up() { [ "$(dlg count 'class:#32770')" -ge 1 ]; }
for ver in default nt351; do
    cf_version "$ver"
    app_clear_settings
    app_store_general quiet=1 twob=3
    app_start || { pv_check "$ver: Pivara starts" false; continue; }
    app_ctl post 100 >/dev/null
    if pv_check "$ver: the About box opens" pv_dialog Pivara && pv_wait soon dialog_up; then
        fits "$ver: About" "$CF_EXE" 121 Pivara
        dlg click Pivara 1025 >/dev/null
        if pv_check "$ver: Features opens" pv_dialog 'Pivara  Features'; then
            fits "$ver: Features" "$CF_EXE" 122 'Pivara  Features'
            [ "$ver" = default ] && pv_shot features
            dlg click 'Pivara  Features' 1 >/dev/null
            pv_dialog_gone 'Pivara  Features'
        fi
        dlg click Pivara 1 >/dev/null
        pv_dialog_gone Pivara
    fi
    app_ctl post 110 >/dev/null
    fits "$ver: splash" "$CF_EXE" 209 "class:#32770#1224"
    app_ctl post 300 >/dev/null
    window_fits "$ver: setup 124" "$CF_EXE" 124 "$T3" 2 setup_builder
    app_ctl post 370 >/dev/null
    window_fits "$ver: chord setup 202" "$CF_EXE" 202 "$TC" 2
    app_ctl post 360 >/dev/null
    window_fits "$ver: popup window 204" "$CF_EXE" 204 'Pivara Command Panel' 1 popup_builder
    app_stop
    cf_form_start 2
    window_fits "$ver: setup 126" "$CF_FORM_EXE" 126 "$T2" 2
    cf_form_ended
done
cf_version default
pv_finish
