#!/usr/bin/env bash
# Scripts beyond the tables' limits are refused whole: a message naming the
# section and the limit (none when the script asks for silence), the
# failure message, exit code 0, and nothing run, created or copied.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/installer/inst_lib.sh"

file_line='"1" "R" "0" "" "A.DAT" "A.DAT" "" "" "" "1"'

limit_case files 0 < <(echo "[WinNT4apps]"; for i in $(seq 1 51); do echo "$file_line"; done)
refused "51 files" "Section [WinNT4apps] lists more than 50 files."

limit_case groups 0 < <(echo "[progman]"; echo '"A" "Group A"'; echo '"G" "Group G"'
  echo "[WinNT4apps]"; echo "$file_line")
refused "group letter G" "Section [progman] names a group other than A to E."

limit_case subdirs 0 '"A" "\\a"
"B" "\\b"
"C" "\\c"' < <(echo "[WinNT4apps]"; echo "$file_line")
refused "a third subdirectory" "Section [WinNT4directories] names a directory other than 1, 2, A or B."

limit_case field 0 < <(echo "[WinNT4apps]"; echo "$file_line"; echo "[WinNT4readme]"; printf '"%s"\n' "$(printf 'r%.0s' $(seq 1 256))")
refused "a readme of 256 characters" "Section [WinNT4readme] has a field longer than 255 characters (field 1 of its line)."

limit_case line 0 < <(echo "[WinNT4apps]"; echo "$file_line"; echo "[WinNT4readme]"; printf '"%s"\n' "$(printf 'r%.0s' $(seq 1 300))")
refused "a line of 302 characters" "Section [WinNT4readme] has a line longer than 271 characters."

limit_case path 0 < <(echo "[WinNT4apps]"; echo "\"1\" \"R\" \"0\" \"$(printf 'd%.0s' $(seq 1 200))\" \"A.DAT\" \"A.DAT\"")
refused "a source path over 259 characters" "Section [WinNT4apps] makes a path longer than 259 characters."

limit_case large 0 < <(echo "[WinNT4apps]"; echo "$file_line"; head -c 70000 /dev/zero | tr '\0' ' '; echo)
refused "a script of 70,000 bytes" "The script must be smaller than 65535 bytes."

limit_case silent 1 < <(echo "[WinNT4apps]"; for i in $(seq 1 51); do echo "$file_line"; done)
inst_watch msgbox
inst_start
pv_wait_rc "$INST_PID" start
pv_eq "silent: exit code 0" 0 "$PV_RC"
pv_check "silent: no message" inst_never_showed
nothing_done "silent"

pv_finish
