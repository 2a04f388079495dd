#!/usr/bin/env bash
# The two-button question with the program's own code and texts (Wine
# always reports three buttons, so the count is handed in): Yes forces
# three-button use, No two-button use, Cancel ends start-up.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"

out=$PIVARA_RUN/app-question.out
q_caption="3 Button mouse not found"
q_text="A 3-button mouse was NOT detected by the system !!!
If you have a 3-button mouse installed, read the file PIVARA.WRI for instructions on how to modify the system registry or install the proper mouse driver to allow the use of 3 buttons. If you wish to attempt to force 3 button mode, press YES."

# ask BUTTONS MODE: starts the question in the background.
ask() {
    pv_start -o "$out" "$PIVARA_BIN/pvt_question.exe" "$@"
    Q_PID=$PV_LAST_PID
}
result() { pv_wait_rc "$Q_PID" soon; tr -d '\r' <"$out"; }

ask 2 0
pv_check "the question comes on a two-button mouse" pv_wait start app_ctl msgbox "$q_caption"
pv_eq "question text" "$q_text" "$(app_ctl msgbox "$q_caption" yes)"
pv_check "Yes: message 57 follows" pv_wait soon sh -c "wine '$PIVARA_TOOLS/pvt_appctl.exe' msgbox '$q_caption' 2>/dev/null | grep -q '3-button mode. To avoid'"
pv_eq "Yes: message 57" 'Pivara will attempt to use your mouse in 3-button mode. To avoid seeing this message, launch the program with a "/3B" parameter. You may check the "3-Button" box in the setup dialog box to always force 3 button mode..' \
    "$(app_ctl msgbox "$q_caption" ok)"
pv_eq "Yes: three-button use" "proceed=1 mode=3" "$(result)"

ask 2 0
pv_check "the question again" pv_wait start app_ctl msgbox "$q_caption"
app_ctl msgbox "$q_caption" no >/dev/null
pv_check "No: message 20 follows" pv_wait soon app_ctl msgbox "2 Button mouse usage"
pv_eq "No: message 20" 'Pivara will by default simulate a DOUBLE click for the DEFAULT mouse button if the SECONDARY button is depressed at the same time.  You may also select other functions including a popup command window. To avoid seeing this message, launch the program with a "/2B" parameter.' \
    "$(app_ctl msgbox "2 Button mouse usage" ok)"
pv_eq "No: two-button use" "proceed=1 mode=1" "$(result)"

ask 1 0
pv_check "the question on a one-button mouse" pv_wait start app_ctl msgbox "$q_caption"
app_ctl msgbox "$q_caption" cancel >/dev/null
pv_eq "Cancel: start-up ends" "proceed=0 mode=0" "$(result)"

ask 2 1
pv_eq "a decided button mode asks nothing" "proceed=1 mode=1" "$(result)"
ask 3 0
pv_eq "three buttons ask nothing" "proceed=1 mode=0" "$(result)"

pv_finish
