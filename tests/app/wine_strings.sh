#!/usr/bin/env bash
# Every text of start-up and the main window, read from PIVARA.EXE's own
# string table (line breaks shown as \n).
. "$PIVARA_TESTS/wine/lib.sh"

expected=$(cat <<'TABLE'
4	Another instance of Pivara was found, but it could not be terminated.\nTerminating this instance.
5	Pivara
6	Could NOT install Pivara !!!
7	Pivara
8	A 3-button mouse was NOT detected by the system !!!\nIf you have a 3-button mouse installed, read the file PIVARA.WRI for instructions on how to modify the system registry or install the proper mouse driver to allow the use of 3 buttons. If you wish to attempt to force 3 button mode, press YES.
9	3 Button mouse not found
10	Can not install the Mouse hook. Either the file Pivhook.dll could not be found, or some application has Pivhook.dll locked. Try logging off then logon again. If this does not work, you will need to restart the system.
11	MouseHook
12	Problem encountered while removing the Mouse hook.\nThe system may not behave properly.\nIf you experience problems, logoff the system, then logon again.\n"If the problems persist; reboot the system.,\n
13	MouseHook
20	Pivara will by default simulate a DOUBLE click for the DEFAULT mouse button if the SECONDARY button is depressed at the same time.  You may also select other functions including a popup command window. To avoid seeing this message, launch the program with a "/2B" parameter.
21	2 Button mouse usage
24	&About Pivara
25	&Slow Double Click
26	&Hide Pivara
27	Piv&ara Setup
29	&Disable Pivara
30	PivaraMutex
31	PivaraApp
32	Pivara
33	&Fast Double Click
35	&Enable Pivara
36	Hide
37	Slow
38	2B
39	Fast
40	Show
41	Disable
42	Enable
43	Uninstall
48	Setup
56	3B
57	Pivara will attempt to use your mouse in 3-button mode. To avoid seeing this message, launch the program with a "/3B" parameter. You may check the "3-Button" box in the setup dialog box to always force 3 button mode..
58	KeepHook
59	Command &Panel
61	Kill
62	Can not install the Mouse hook. The file Pivhook.dll is possibly in use by another instance of Pivara.exe.
64	Can not install the Mouse hook. The file Pivhook.dll is the wrong version.
65	E&xit Pivara
66	Reload
73	PivaraPopup
75	PivaraSetup
TABLE
)
ids=$(cut -f1 <<<"$expected" | tr '\n' ' ')
# shellcheck disable=SC2086
actual=$(pv_run "$PIVARA_BIN/pvt_strings.exe" "$(winepath -w "$PIVARA_BIN/PIVARA.EXE" 2>/dev/null)" $ids)
while IFS= read -r line; do
    id=${line%%	*}
    pv_eq "string $id" "$line" "$(grep -m1 "^$id	" <<<"$actual")"
done <<<"$expected"

pv_finish
