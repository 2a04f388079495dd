#!/usr/bin/env bash
# The command builder, one dialog for every gesture: it opens with the
# gesture's stored command and show mode, saves what the user typed (cut to
# its buffers) with the gesture's action unchanged, Cancel saves nothing,
# Test runs the command as typed, Browse fills in the chosen file, and the
# Command button takes the new name.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/config/config_lib.sh"

driver() { pv_run "$PIVARA_TOOLS/dialogs_driver.exe" "$@"; }
CHOOSER='Browse for Command or Shortcut'
CHOSEN=$(winepath -w "$PIVARA_BIN/pvt_launched.exe" 2>/dev/null)

fields() { echo "$(cf_text "$TB" 1001)|$(cf_text "$TB" 1002)|$(cf_text "$TB" 1003)|$(cf_text "$TB" 1194)"; }
shows() { echo "$(cf_check "$TB" 1164)$(cf_check "$TB" 1165)$(cf_check "$TB" 1166)"; }

app_clear_settings
cf_version default
app_store_general quiet=1 twob=3
cf_store Button3Mode=110 Button3Cmd=text:old.exe Cmd3Param=text:-o Cmd3Dir=text:C: Cmd3Name=text: Cmd3Mode=0 \
         Chord4Mode=102 Chord4Cmd=text:four.exe Cmd4Mode=7
rm -f "$CF_MARK"
app_start || { pv_log "Pivara did not start"; pv_finish; }

pv_check "the setup dialog opens" cf_open_setup || pv_finish
cf_click "$T3" 1037
if pv_check "Edit opens the builder" pv_dialog "$TB"; then
    pv_eq "the builder shows the stored command" "|old.exe|-o|C:" "$(fields)"
    pv_eq "a stored show mode 0 checks Hide" "010" "$(shows)"
    cf_type "$TB" 1001 "My &Pad"
    cf_type "$TB" 1002 cmd.exe
    cf_type "$TB" 1003 "/c echo built> $CF_MARK_W"
    cf_type "$TB" 1194 "$CF_RUN_W"
    cf_click "$TB" 1166
    cf_click "$TB" 1195
    pv_check "Test runs the command as typed" pv_wait soon cf_marked built
    pv_check "and the builder stays open" pv_dialog "$TB"
    pv_eq "Test saves nothing" "REG_SZ old.exe" "$(cf_reg Button3Cmd)"
    pv_shot builder
    cf_click "$TB" 1
    pv_check "OK closes the builder" pv_dialog_gone "$TB"
    pv_eq "OK saves the command with the action unchanged" \
        "$(cf_gesture 3 110 6 cmd.exe "/c echo built> $CF_MARK_W" "$CF_RUN_W" "My &Pad")" \
        "$(cf_reg_all | grep -E '^(Button3|Cmd3)')"
    pv_eq "the Command button takes the new name" "My &Pad" "$(cf_text "$T3" 1197)"
fi

# Cancel after typing saves nothing, and the label stays.
cf_click "$T3" 1037
if pv_check "Edit opens the builder again" pv_dialog "$TB"; then
    pv_eq "it shows what was saved, Minimize checked" "My &Pad|cmd.exe|/c echo built> $CF_MARK_W|$CF_RUN_W|001" \
        "$(fields)|$(shows)"
    cf_type "$TB" 1001 ""
    cf_type "$TB" 1002 other.exe
    cf_click "$TB" 2
    pv_check "Cancel closes it" pv_dialog_gone "$TB"
    pv_eq "Cancel saves nothing" "REG_SZ cmd.exe" "$(cf_reg Button3Cmd)"
    pv_eq "the label is reloaded from what is stored" "My &Pad" "$(cf_text "$T3" 1197)"
fi

# Browse: the chosen file becomes the command; a name already typed stays,
# an empty one takes the file's name; Cancel afterwards saves nothing.
cf_click "$T3" 1037
if pv_check "Edit opens the builder for Browse" pv_dialog "$TB"; then
    cf_type "$TB" 1001 Kept
    cf_click "$TB" 1193
    if pv_check "Browse opens the file chooser" pv_dialog "$CHOOSER"; then
        driver choose "$CHOOSER" "$CHOSEN" >/dev/null
        pv_check "the chosen file becomes the command" pv_wait soon pv_is "$CHOSEN" cf_text "$TB" 1002
        pv_eq "a name already typed stays" Kept "$(cf_text "$TB" 1001)"
    fi
    cf_type "$TB" 1001 ""
    cf_click "$TB" 1193
    if pv_check "Browse opens the file chooser again" pv_dialog "$CHOOSER"; then
        driver choose "$CHOOSER" "$CHOSEN" >/dev/null
        pv_check "an empty name takes the file's name" pv_wait soon pv_is pvt_launched.exe cf_text "$TB" 1001
    fi
    cf_click "$TB" 2
    pv_check "Cancel closes the builder" pv_dialog_gone "$TB"
    pv_eq "Cancel after Browse saves nothing" "REG_SZ cmd.exe" "$(cf_reg Button3Cmd)"
fi

# An empty name with a command: the label reads Untitled after the builder.
cf_click "$T3" 1037
if pv_check "Edit opens the builder a third time" pv_dialog "$TB"; then
    cf_type "$TB" 1001 ""
    long=$(printf 'x%.0s' $(seq 1 300))
    cf_type "$TB" 1003 "$long"
    cf_click "$TB" 1
    pv_check "OK closes it" pv_dialog_gone "$TB"
    pv_eq "an empty name labels the button Untitled" "Untitled" "$(cf_text "$T3" 1197)"
    pv_eq "parameters longer than the buffer are cut to 259 characters" 259 \
        "$(cf_reg Cmd3Param | sed 's/^REG_SZ //' | tr -d '\n' | wc -c)"
fi
cf_click "$T3" 2
pv_check "Cancel closes the setup dialog" pv_dialog_gone "$T3"
pv_eq "the builder's save stays after the setup's Cancel" "REG_DWORD 0x6e" "$(cf_reg Button3Mode)"

# The same builder for the Middle then Right chord, from the chord setup.
pv_check "the chord setup opens" cf_open_chords || pv_finish
pv_eq "its Command button reads Untitled for a command without a name" "Untitled" "$(cf_text "$TC" 1205)"
cf_click "$TC" 1107
if pv_check "Middle then Right's Edit opens the builder" pv_dialog "$TB"; then
    pv_eq "with that chord's command" "|four.exe||" "$(fields)"
    pv_eq "a stored show mode 7 checks Show" "100" "$(shows)"
    cf_type "$TB" 1002 ""
    cf_click "$TB" 1
    pv_check "OK closes it" pv_dialog_gone "$TB"
    pv_eq "OK stores show mode 5 and keeps the chord's action" \
        "$(cf_gesture 4 102 5)" "$(cf_reg_all | grep -E '^(Chord4|Cmd4)')"
    pv_eq "with name and command empty the label reads Command" "Command" "$(cf_text "$TC" 1205)"
fi
cf_click "$TC" 2
pv_check "Cancel closes the chord setup" pv_dialog_gone "$TC"
app_stop

# With nothing stored the builder saves the middle button's default action.
app_clear_settings
app_store_general quiet=1 twob=3
app_start || pv_finish
pv_check "the setup dialog opens with nothing stored for the middle button" cf_open_setup || pv_finish
cf_click "$T3" 1037
if pv_check "Edit opens the builder" pv_dialog "$TB"; then
    pv_eq "empty fields, Show checked" "||||100" "$(fields)|$(shows)"
    cf_type "$TB" 1002 notepad.exe
    cf_click "$TB" 1
    pv_check "OK closes it" pv_dialog_gone "$TB"
    pv_eq "the command is saved with the form's default, Double Click" \
        "$(cf_gesture 3 3 5 notepad.exe)" "$(cf_reg_all | grep -E '^(Button3|Cmd3)')"
fi
cf_click "$T3" 2
app_stop
pv_finish
