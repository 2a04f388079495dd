#!/usr/bin/env bash
# Scripts the reader refuses for a field's value: the message names the
# rule the value broke, then the failure message, exit code 0, and nothing
# run, created or copied.  One row per input.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/installer/inst_lib.sh"

file_line='"1" "R" "0" "" "A.DAT" "A.DAT" "" "" "" "1"'

# Each refusal names the rule its input broke: NAME|FILE LINE|MESSAGE.
n=0
while IFS='|' read -r name line message; do
    n=$((n + 1))
    limit_case "rule$n" 0 < <(echo "[WinNT4apps]"; echo "$line")
    refused "$name" "$message"
done <<'TABLE'
size -5|"1" "R" "0" "" "A.DAT" "A.DAT" "" "" "" "-5"|Section [WinNT4apps] gives a negative file size.
size 4294967297|"1" "R" "0" "" "A.DAT" "A.DAT" "" "" "" "4294967297"|Section [WinNT4apps] gives a file size above 2097151 K.
destination ?|"1" "R" "?" "" "A.DAT" "A.DAT" "" "" "" "1"|Section [WinNT4apps] copies a file to a folder other than %, $, 0, A or B.
destination >|"1" "R" ">" "" "A.DAT" "A.DAT" "" "" "" "1"|Section [WinNT4apps] copies a file to a folder other than %, $, 0, A or B.
destination @|"1" "R" "@" "" "A.DAT" "A.DAT" "" "" "" "1"|Section [WinNT4apps] copies a file to a folder other than %, $, 0, A or B.
TABLE

limit_case dirkey 0 '"@" "\\a"' < <(echo "[WinNT4apps]"; echo "$file_line")
refused "directory key @" "Section [WinNT4directories] names a directory other than 1, 2, A or B."

pv_finish
