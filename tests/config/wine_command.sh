#!/usr/bin/env bash
# The Command buttons.  With a stored command line: it runs with its own
# parameters, folder and show mode, and the dialog closes without saving.
# With an empty one: the popup command window opens and the dialog saves.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/config/config_lib.sh"

app_clear_settings
cf_version default
app_store_general quiet=1 twob=3
# The middle button runs a command line that writes where it ran from.
cf_store Button3Mode=3 Button3Cmd=text:cmd.exe "Cmd3Param=text:/c echo middle %CD%> $CF_MARK_W" \
         "Cmd3Dir=text:$CF_RUN_W" Cmd3Mode=0 \
         Chord2Mode=0 Chord2Cmd=text:cmd.exe "Cmd2Param=text:/c echo chord2> $CF_MARK_W" Cmd2Mode=0
rm -f "$CF_MARK"
app_start || { pv_log "Pivara did not start"; pv_finish; }

pv_check "the setup dialog opens" cf_open_setup || pv_finish
pv_eq "a command without a name labels the button Untitled" "Untitled" "$(cf_text "$T3" 1197)"
cf_click "$T3" 1116
cf_click "$T3" 1197
pv_check "Command runs the stored command line" pv_wait soon cf_marked middle
pv_check "in its starting folder" grep -qiF "$CF_RUN_W" "$CF_MARK"
pv_check "and closes the dialog" pv_dialog_gone "$T3"
pv_eq "without saving the radio button changed before" "REG_DWORD 0x3" "$(cf_reg Button3Mode)"

# The chord setup's Command button runs its own chord's command.
rm -f "$CF_MARK"
pv_check "the chord setup opens" cf_open_chords || pv_finish
cf_click "$TC" 1075
cf_click "$TC" 1203
pv_check "Middle then Left's Command runs its command" pv_wait soon cf_marked chord2
pv_check "and closes the chord setup" pv_dialog_gone "$TC"
pv_eq "without saving" "REG_DWORD 0x0" "$(cf_reg Chord2Mode)"

# An empty command: the popup command window, then the save.
cf_store Button3Cmd=text: Cmd3Param=text: Cmd3Dir=text:
pv_check "the setup dialog opens" cf_open_setup || pv_finish
pv_eq "an empty command keeps the label Command" "Command" "$(cf_text "$T3" 1197)"
cf_click "$T3" 1121
cf_click "$T3" 1197
pv_check "Command with an empty command line opens the popup command window" pv_dialog class:PivaraPopup soon
pv_check "the setup dialog has gone" pv_dialog_gone "$T3"
pv_eq "and saved the radio button chosen: Undo" "REG_DWORD 0x64" "$(cf_reg Button3Mode)"
pv_shot popup
dlg click class:PivaraPopup 1 >/dev/null
pv_check "the popup command window closes with its Exit button" pv_dialog_gone class:PivaraPopup soon

app_stop
pv_eq "Pivara ends with 0" 0 "$PV_RC"
pv_finish
