#!/usr/bin/env bash
# Each Windows family reads its own sections: under Wine's win95, nt40 and
# nt351 settings a script with all three installs that family's file only;
# a script with only another family's sections fails with the failure
# message.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/installer/inst_lib.sh"

restore_version() { pv_run reg delete 'HKCU\Software\Wine' /v Version /f >/dev/null 2>&1; }
trap 'restore_version; pv_cleanup' EXIT

family_sections() { # FAMILY: its files, directories and first command
    cat <<EOF2
[$1apps]
"1" "R" "0" "" "$1.DAT" "$1.DAT" "" "" "" "1"
[$1directories]
"1" "$INST_DEST_W\\"
"2" "$1"
[$1run1st]
"MARK.EXE first-$1.txt"
EOF2
}

for v in win95:Win95 nt40:WinNT4 nt351:WinNT; do
    version=${v%%:*} family=${v#*:}
    pv_wine_version "$version"
    inst_case "$version"
    for f in Win95 WinNT4 WinNT; do inst_file "$f.DAT"; done
    cp "$PIVARA_BIN/ist_mark.exe" "$INST_SRC/MARK.EXE"
    { printf '[setup]\n"SILENTMODE" "1"\n[disks]\n"1" "" "Disk"\n'
      for f in Win95 WinNT4 WinNT; do family_sections $f; done; } | inst_script
    inst_run
    pv_eq "$version: exit code 1" 1 "$PV_RC"
    inst_same "$version: $family's file in $family's folder" "$INST_SRC/$family.DAT" "$INST_DEST/$family/$family.DAT"
    pv_eq "$version: only that family's folder" "$family" "$(ls "$INST_DEST" | tr '\n' ' ' | sed 's/ $//')"
    pv_eq "$version: only that family's first command" "first-$family.txt" "$(cd "$INST_SRC" && ls first-*.txt)"
done

# Windows NT 3.51 with only Windows NT 4 sections: nothing to install.
pv_wine_version nt351
inst_case other
inst_file WinNT4.DAT
{ printf '[setup]\n"PACKAGENAME" "Other"\n[disks]\n"1" "" "Disk"\n'
  family_sections WinNT4 | grep -v run1st | grep -v MARK; } | inst_script
inst_watch dest
inst_start
inst_failure_ends Other
pv_check "nt351 with NT 4 sections only: no destination dialog" inst_never_showed
pv_check "nothing installed" test ! -e "$INST_DEST"

restore_version
pv_finish
