# Shared by the Program Manager tests: the stand-in server and its record.
# Source after tests/wine/lib.sh.

# gl_standin NAME [unicode]: starts the stand-in Program Manager recording
# into $PIVARA_RUN/NAME.log (set in GL_LOG); waits until it serves.
gl_standin() {
    GL_LOG=$PIVARA_RUN/$1.log
    rm -f "$GL_LOG"
    pv_start "$PIVARA_BIN/pvprogman.exe" "$(pv_winpath "$GL_LOG")" ${2:+"$2"}
    GL_STANDIN_PID=$PV_LAST_PID
    pv_wait start grep -qx ready "$GL_LOG" || pv_log "the stand-in did not start"
}

# gl_stop_standin: ends the stand-in started last.
gl_stop_standin() {
    kill "$GL_STANDIN_PID" 2>/dev/null
    wait "$GL_STANDIN_PID" 2>/dev/null
}

# gl_record: what the stand-in received, one line each, without "ready".
gl_record() { tr -d '\r' <"$GL_LOG" | grep -vx ready; }

# gl_wait_line LIMIT LINE: waits until the record holds the line.
gl_wait_line() { pv_wait "$1" grep -qxF "$2" "$GL_LOG"; }
