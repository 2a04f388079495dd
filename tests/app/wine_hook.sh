#!/usr/bin/env bash
# With the hook that PIVARA.EXE installs, a middle click selects a word in
# Notepad (of the build's bitness); after Exit from the system menu the
# program ends with 0 and a middle click reaches a window as it is.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"
. "$PIVARA_TESTS/hook/wine_hook_lib.sh"   # Notepad and the logging window

app_clear_settings
app_store_general quiet=1
app_start
pv_check "Pivara is running" app_ctl wait-window soon

hk_start_notepad || pv_finish
read -r x y < <(hk_char_point 14)
xdotool mousemove "$x" "$y" click 2
pv_check "a middle click selects the word (double click)" pv_wait soon hk_sel_starts_at 12
pv_shot selected

app_ctl post 61536 >/dev/null   # SC_CLOSE: the Exit item
app_exit_is "Exit: the program ends with 0" "$APP_PID"
pv_eq "Exit: no main window left" 0 "$(app_count)"

hk_start_logger || pv_finish
pv_check "after Exit a middle click stays a middle click" hk_middle_passes

pv_finish
