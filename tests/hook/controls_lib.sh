# A table of real controls, none of them written here: each row is a program
# or dialog, an item in it and what a double click there does as the user
# sees it.  Each row is tried once with a real double click of the left
# button, so that a row that cannot pass shows at once, then with every
# double-click gesture it lists, fast and slow, the i686 or x86_64
# PIVARA.EXE serving them.  Source after wine/lib.sh, app/app_lib.sh and
# hook/wine_hook_lib.sh; set CT_BITS (32 or 64: the programs' bitness) first.
#
#   ROW      PROGRAM   ITEM                          A DOUBLE CLICK
#   word     WordPad   "charlie" in its RichEdit     selects the word
#   tree     OleView   a root of its tree view       expands it
#   caption  OleView   its caption                   maximises it
#   folder   Notepad   a folder in the Open          opens it: the list shows
#                      dialog's list view            what that folder holds
#   key      Registry  HKEY_CURRENT_USER in its      expands it
#            Editor    tree view
#   value    Registry  "(Default)" in its value      the "Edit String"
#            Editor    list view                     dialog comes
# Registry Editor is a 64-bit program under Wine whichever copy is started
# (its 32-bit copy starts the 64-bit one), so its rows run where CT_BITS is 64.

# The gestures each row is made with, in fast mode and then in slow mode.
CT_FAST="middle left-right middle-left middle-right"
CT_SLOW="middle left-right"

if [ "$CT_BITS" = 32 ]; then
    CT_SYS='C:\windows\syswow64'
    CT_WORDPAD='C:\Program Files (x86)\Windows NT\Accessories\wordpad.exe'
    CT_ROWS="word tree caption folder"
else
    CT_SYS='C:\windows\system32'
    CT_WORDPAD='C:\Program Files\Windows NT\Accessories\wordpad.exe'
    CT_ROWS="word tree caption folder key value"
fi

ct() { pv_run "$PIVARA_TOOLS/pvctl.exe" "$@"; }

# ct_open TARGET X Y COMMAND...: starts a program, waits for its window
# and places it in its own quarter of the screen, its top left corner at
# X Y: no program's window covers another's, so each row's item stays in
# sight whichever program was used last.
ct_open() {
    local target=$1 x=$2 y=$3; shift 3
    pv_start "$@"
    pv_wait start ct "$target" exists || { pv_log "no window $target"; return 1; }
    ct_place "$target" "$x" "$y"
}
# ct_place TARGET X Y: the window moved there, and there by the time this
# returns (its own thread moves it).
ct_place() {
    ct "$1" place "$2" "$3" 500 370
    pv_wait start ct_at "$@" || pv_log "$1 is at $(ct "$1" rect), not at $2 $3"
}
ct_at() { [[ $(ct "$1" rect) == "$2 $3 "* ]]; }

# --- word: WordPad's RichEdit ----------------------------------------------
CT_RICH='class:WORDPADTOP/RichEdit20W'
ct_word_start() {
    ct_open class:WORDPADTOP 0 0 "$CT_WORDPAD" || return 1
    ct "$CT_RICH" settext "$HK_TEXT"
}
ct_word_point() { ct "$CT_RICH" charpoint 14; }
ct_word_done() { local a b; read -r a b < <(ct "$CT_RICH" sel); [ "$a" = 12 ] && [ "$b" -gt 12 ]; }
ct_word_reset() { ct "$CT_RICH" setsel 0 0; }
CT_word_TOP=class:WORDPADTOP CT_word_TITLE='Document - Wine Wordpad'
ct_word_clean() { ct "$CT_RICH" sel | grep -qx '0 0'; }

# --- tree and caption: OleView ---------------------------------------------
CT_OLE_TREE='OleView/SysTreeView32'
ct_tree_start() { ct_open OleView 512 0 "$CT_SYS\\oleview.exe" && pv_wait start ct "$CT_OLE_TREE" tvpoint 1; }
ct_tree_point() { ct "$CT_OLE_TREE" tvpoint 1; }
ct_tree_done() { [ "$(ct "$CT_OLE_TREE" tvexpanded 1)" = 1 ]; }
ct_tree_reset() { ct "$CT_OLE_TREE" tvcollapse 1; }
ct_tree_clean() { [ "$(ct "$CT_OLE_TREE" tvexpanded 1)" = 0 ]; }
CT_tree_TOP=OleView CT_tree_TITLE=OleView

ct_caption_start() { ct OleView exists || ct_tree_start; }
ct_caption_point() { ct OleView caption; }
ct_caption_done() { [ "$(ct OleView zoomed)" = 1 ]; }
ct_caption_reset() { ct OleView restore; }
ct_caption_clean() { [ "$(ct OleView zoomed)" = 0 ]; }
CT_caption_TOP=OleView CT_caption_TITLE=OleView

# --- folder: the Open dialog of Notepad -----------------------------------
# A ladder of folders, each holding the next one ("sub") and one file more
# than the folder above: how many items the list shows tells how deep the
# dialog has gone.  Each double click goes one folder down.
CT_LIST='class:#32770=Open/SysListView32'
CT_DEPTH=0
ct_folder_start() {
    local dir=$PIVARA_RUN/ladder-$$ k i
    rm -rf "$dir"
    for k in $(seq 0 12); do
        mkdir -p "$dir"
        for i in $(seq 1 "$k"); do : >"$dir/f$i.txt"; done
        dir=$dir/sub
    done
    # Notepad's Open dialog starts in Notepad's current folder.
    (cd "$PIVARA_RUN/ladder-$$" && ct_open class:Notepad 0 384 "$CT_SYS\\notepad.exe") || return 1
    # The key goes to the window in front: Notepad is brought there and the
    # key pressed again until the dialog comes (a key pressed as Notepad is
    # still being activated can go astray).
    for i in 1 2 3 4; do
        ct class:Notepad front
        xdotool key ctrl+o
        pv_wait retry ct "$CT_LIST" exists && break
        pv_log "  no Open dialog after Ctrl+O (try $i)"
    done
    ct "$CT_LIST" exists || { pv_log "no Open dialog"; return 1; }
    ct_place "${CT_LIST%/*}" 0 384
    pv_wait start ct_folder_clean
}
ct_folder_items() { ct "$CT_LIST" lvcount; }
ct_folder_point() { ct "$CT_LIST" lvpoint 0; }
ct_folder_done() { [ "$(ct_folder_items)" = $((CT_DEPTH + 2)) ]; }
ct_folder_reset() { [ "$(ct_folder_items)" = $((CT_DEPTH + 2)) ] && CT_DEPTH=$((CT_DEPTH + 1)); }
ct_folder_clean() { [ "$(ct_folder_items)" = $((CT_DEPTH + 1)) ]; }
CT_folder_TOP=${CT_LIST%/*} CT_folder_TITLE=Open

# --- key and value: Registry Editor ----------------------------------------
CT_REG_TREE='class:RegEdit_RegEdit/SysTreeView32'
CT_REG_LIST='class:RegEdit_RegEdit/SysListView32'
CT_EDIT_STRING='class:#32770=Edit String'
ct_key_start() { ct_open class:RegEdit_RegEdit 512 384 regedit.exe && pv_wait start ct "$CT_REG_TREE" tvpoint 2; }
ct_key_point() { ct "$CT_REG_TREE" tvpoint 2; }      # My Computer, HKEY_CLASSES_ROOT, HKEY_CURRENT_USER
ct_key_done() { [ "$(ct "$CT_REG_TREE" tvexpanded 2)" = 1 ]; }
ct_key_reset() { ct "$CT_REG_TREE" tvcollapse 2; }
ct_key_clean() { [ "$(ct "$CT_REG_TREE" tvexpanded 2)" = 0 ]; }
CT_key_TOP=class:RegEdit_RegEdit CT_key_TITLE='Registry Editor'

# The value list shows the selected key's values: HKEY_CURRENT_USER is
# chosen with a plain click first, as a user would.
ct_value_start() {
    ct class:RegEdit_RegEdit exists || ct_key_start || return 1
    local x y
    read -r x y < <(ct "$CT_REG_TREE" tvpoint 2)
    xdotool mousemove "$x" "$y" click 1
    pv_wait start ct "$CT_REG_LIST" lvpoint 0
}
ct_value_point() { ct "$CT_REG_LIST" lvpoint 0; }
ct_value_done() { ct "$CT_EDIT_STRING" exists; }
ct_value_reset() { ct "$CT_EDIT_STRING" close; pv_wait start ct_value_clean; }
ct_value_clean() { ! ct "$CT_EDIT_STRING" exists; }
CT_value_TOP=class:RegEdit_RegEdit CT_value_TITLE='Registry Editor'

# ct_under TITLE X Y: the pointer is at X Y over the window of that title as
# the X server stacks them.  A window brought to the front from outside is
# raised by its own thread, which in an emulated program can come a while
# later: a click before that goes to the window that was on top.
ct_under() { [ "$(ct_title_at "$2" "$3")" = "$1" ]; }
# ct_title_at X Y: the pointer moved to X Y; the title of the window under it.
ct_title_at() {
    local WINDOW=
    eval "$(xdotool mousemove "$1" "$2" getmouselocation --shell)"
    [ -n "$WINDOW" ] && xdotool getwindowname "$WINDOW" 2>/dev/null
}

# ct_raise ROW: the row's window on top, and the X server's stacking
# showing it so (its own thread restacks it, late in an emulated program).
# Asked again every few seconds: on a loaded machine, and with every mouse
# message of a 64-bit program waiting for Pivara's thread, one request can
# come to nothing.
ct_raise() {
    local top="CT_${1}_TOP" title="CT_${1}_TITLE" try
    for try in 1 2 3 4 5 6; do
        ct "${!top}" front
        PV_WAIT_QUIET=1 pv_wait retry ct_under "${!title}" "$2" "$3" && return 0
    done
    return 1
}

# ct_try ROW GESTURE: the gesture (or "real", a real double click of the left
# button) on the row's item; checks that the row shows its double click,
# then puts the row back.
ct_try() {
    local row=$1 g=$2 x y
    pv_wait start "ct_${row}_clean" || { pv_check "$row: back to its start before $g" false; return 1; }
    read -r x y < <("ct_${row}_point")
    if [ -z "${y:-}" ]; then pv_check "$row: its item is on the screen" false; return 1; fi
    local title="CT_${row}_TITLE"
    ct_under "${!title}" "$x" "$y" || ct_raise "$row" "$x" "$y" ||
        pv_log "$row: the pointer is not over \"${!title}\" but over \"$(ct_title_at "$x" "$y")\""
    # Apart from the last click on the same spot, so that nothing pairs with it.
    sleep 0.6
    if [ "$g" = real ]; then
        xdotool mousemove "$x" "$y" click --repeat 2 --delay 60 1
    else
        hk_gesture "$g" "$x" "$y"
    fi
    # A failure leaves the screen and the window under the pointer.
    pv_check "$row: $CT_MODE $g gives a double click" pv_wait start "ct_${row}_done" || {
        pv_shot "$row-$CT_MODE-$g"
        pv_log "  the window under the pointer: \"$(ct_title_at "$x" "$y")\""
    }
    "ct_${row}_reset"
}

# ct_table: every row, fast then slow.
ct_table() {
    local row g
    CT_MODE=fast
    for row in $CT_ROWS; do
        pv_check "$row: program started" "ct_${row}_start" || continue
        for g in real $CT_FAST; do ct_try "$row" "$g"; done
    done
    app_ctl post 320 >/dev/null   # IDM_SLOW: the system menu's Slow Double Click
    pv_check "slow mode on" pv_wait start ct_slow_on
    CT_MODE=slow
    for row in $CT_ROWS; do
        for g in $CT_SLOW; do ct_try "$row" "$g"; done
    done
}

ct_slow_on() { [ "$(app_ctl flags)" = "slow=1 disabled=0" ]; }

# ct_start_pivara: PIVARA.EXE with every gesture a double click, quiet.
ct_start_pivara() {
    hk_settings Button3Mode=3 Button3Cmd=text: Cmd3Mode=5 Chord1Mode=3 Chord1Cmd=text: Cmd1Mode=5 \
                Chord2Mode=3 Chord2Cmd=text: Cmd2Mode=5 Chord4Mode=3 Chord4Cmd=text: Cmd4Mode=5
    app_store_general quiet=1
    app_start || { pv_check "Pivara started" false; return 1; }
}
