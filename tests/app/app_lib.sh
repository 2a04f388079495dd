# Shared by the start-up and main-window tests; source after wine/lib.sh.

PV_PIVARA="$PIVARA_BIN/PIVARA.EXE"
PV_KEY='HKCU\Software\Norvane\Pivara\Parameters'

# app_ctl ARGS...: pvt_appctl (drives the running Pivara from outside).  menu
# and watchdog hook into Pivara's process, flags and hold map its hook
# library: those need a program of its bitness.
app_ctl() {
    case $1 in
        menu|watchdog|flags|hold) pv_run "$PIVARA_BIN/pvt_appctl.exe" "$@" ;;
        *) pv_run "$PIVARA_TOOLS/pvt_appctl.exe" "$@" ;;
    esac
}

# app_clear_settings: no stored settings at all.
app_clear_settings() {
    pv_run reg delete 'HKCU\Software\Norvane' /f >/dev/null 2>&1
    return 0
}

# app_store_general NAME=VALUE...: stores a complete set of general options
# (every required value, so the load succeeds); unnamed ones are 0.
app_store_general() {
    local twob=0 hidden=0 slow=0 keephook=0 quiet=0 links=0 kv
    for kv in "$@"; do
        case $kv in
            twob=*) twob=${kv#*=} ;;
            hidden=*) hidden=${kv#*=} ;;
            slow=*) slow=${kv#*=} ;;
            keephook=*) keephook=${kv#*=} ;;
            quiet=*) quiet=${kv#*=} ;;
        esac
    done
    local reg=$PIVARA_RUN/app-general.$$.reg
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Norvane\\Pivara\\Parameters]\r\n"MouseName"="Mouse"\r\n"2ButtonMode"=dword:%08x\r\n"HiddenMode"=dword:%08x\r\n"SlowClick"=dword:%08x\r\n"KeepHook"=dword:%08x\r\n"QuietLaunch"=dword:%08x\r\n"OpenLinks"=dword:%08x\r\n' \
        "$twob" "$hidden" "$slow" "$keephook" "$quiet" "$links" >"$reg"
    pv_run regedit /S "$(winepath -w "$reg" 2>/dev/null)" >/dev/null
    rm -f "$reg"
}

# app_start ARGS...: starts Pivara in the background and waits until its
# start-up is through (its window answers a menu read only from the message
# loop); sets APP_PID.
app_start() {
    local size
    for _ in 1 2; do
        size=$(pv_stderr_size)
        pv_start "$PV_PIVARA" "$@"
        APP_PID=$PV_LAST_PID
        if app_ctl wait-window start >/dev/null; then
            app_ctl menu >/dev/null
            return
        fi
        pv_log "  PIVARA.EXE $* showed no window: $(pv_proc_state "$APP_PID" PIVARA.EXE)"
        # A start Wine could not make (see pv_start_failed) is made again.
        pv_ended "$APP_PID" && pv_start_failed 1 "$size" || return 1
        pv_log "  Wine could not start it (its shared user data): once more"
    done
    return 1
}

# app_count: how many "PivaraApp" windows exist.
app_count() { app_ctl count; }

# app_menu: the system menu of the running Pivara without Wine's own
# "About Wine" item.
app_menu() { app_ctl menu | grep -v '^61761	'; }

# app_stop: Exit from outside (WM_CLOSE); sets PV_RC to the exit code.
app_stop() {
    app_ctl close >/dev/null
    pv_wait_rc "$APP_PID" soon
}

# app_exit_is DESCRIPTION PID: the program ends with 0 within 15 seconds.
app_exit_is() {
    pv_wait_rc "$2" soon
    pv_eq "$1" 0 "$PV_RC"
}

# app_state_is "iconic=N visible=N": the main window is in that state.
app_state_is() { [ "$(app_ctl state)" = "$1" ]; }
app_state_is_not() { ! app_state_is "$1"; }

