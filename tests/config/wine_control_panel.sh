#!/usr/bin/env bash
# The setup dialog's Control Panel button: it starts "control.exe" with the
# applet name typed in the dialog, in the system folder (the Windows folder
# on Windows 95), and the dialog stays open.  It stores nothing: after
# Cancel the stored name is still there, and only OK stores a typed one.
# Wine's own Control Panel cannot tell what it was started with, so for this
# test a stand-in that writes down its arguments and folder takes the place
# of control.exe in the prefix's system folder, and the original is put back.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/config/config_lib.sh"

if [ "${PIVARA_ARCH:-i686}" = i686 ] && [ -d "$WINEPREFIX/drive_c/windows/syswow64" ]; then
    sysdir=$WINEPREFIX/drive_c/windows/syswow64
else
    sysdir=$WINEPREFIX/drive_c/windows/system32
fi
saved=$PIVARA_RUN/$PV_NAME-control.exe
log=$sysdir/pvt_launched.log
cp "$sysdir/control.exe" "$saved" || { pv_log "no control.exe to stand in for"; exit 1; }
OVERRIDES='HKCU\Software\Wine\DllOverrides'
trap 'cp "$saved" "$sysdir/control.exe"; rm -f "$log"
      pv_run reg delete "$OVERRIDES" /v control.exe /f >/dev/null 2>&1; pv_cleanup' EXIT
cp "$PIVARA_BIN/pvt_launched.exe" "$sysdir/control.exe"
# Wine runs its own programs from the system folder unless told otherwise.
pv_reg_add "$OVERRIDES" /v control.exe /d native

started() { [ -s "$log" ] && tr -d '\r' <"$log" | grep -qxF "$1"; }

# control_panel VERSION FOLDER: one run under that Windows version.
control_panel() {
    local ver=$1 folder=$2
    cf_version "$ver"
    app_clear_settings
    app_store_general quiet=1 twob=3
    rm -f "$log"
    app_start || { pv_log "$ver: Pivara did not start"; return; }
    pv_check "$ver: the setup dialog opens" cf_open_setup || { app_stop; return; }
    pv_eq "$ver: the stored applet name is shown" Mouse "$(cf_text "$T3" 1044)"
    cf_type "$T3" 1044 "Main,Maus"
    cf_click "$T3" 1055
    pv_check "$ver: control.exe starts with the typed name in $folder" \
        pv_wait soon started "args=[Main,Maus] dir=[$folder] show=5"
    pv_check "$ver: the dialog stays open" pv_dialog "$T3"
    cf_click "$T3" 2
    pv_check "$ver: Cancel closes it" pv_dialog_gone "$T3"
    pv_eq "$ver: Cancel stores no name" "REG_SZ Mouse" "$(cf_reg MouseName)"
    if pv_check "$ver: the setup dialog opens again" cf_open_setup; then
        pv_eq "$ver: it shows the stored name again" Mouse "$(cf_text "$T3" 1044)"
        cf_type "$T3" 1044 "Main,Maus"
        cf_click "$T3" 1
        pv_check "$ver: OK closes it" pv_dialog_gone "$T3"
        pv_eq "$ver: OK stores the name" "REG_SZ Main,Maus" "$(cf_reg MouseName)"
    fi
    app_stop
}

control_panel default 'C:\windows\system32'
control_panel win95 'C:\windows'
cf_version default
pv_finish
