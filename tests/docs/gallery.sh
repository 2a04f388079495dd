#!/usr/bin/env bash
# docs/make-gallery.sh run into a folder of its own: a picture of every
# window it is meant to show, each the size the window had on the screen
# and not blank.  Pixels are not compared with the committed pictures.
. "$PIVARA_TESTS/wine/lib.sh"

out=$(mktemp -d "$PIVARA_RUN/gallery.XXXXXX")
log=$PIVARA_RUN/gallery.log
bash "$PIVARA_TESTS/../docs/make-gallery.sh" "$PIVARA_BIN" "$out" >"$log" 2>&1
rc=$?
pv_eq "the script ends with 0" 0 "$rc"
[ "$rc" = 0 ] || grep -v '] saved ' "$log" | tail -n 20 | while read -r line; do pv_log "  $line"; done

read -r screen_w screen_h <<<"$(xdotool getdisplaygeometry)"
for name in main-menu splash about features setup-three-button setup-two-button chord-setup \
    command-builder popup-top popup-nested help install-destination install-copy \
    install-disk-prompt install-group install-name; do
    f=$out/$name.png
    pv_check "$name.png is there" test -s "$f"
    [ -s "$f" ] || continue
    read -r w h <<<"$(awk -v n="$name.png" '$1 == n { print $2, $3 }' "$out/sizes.txt")"
    pv_eq "$name.png has the window's size" "${w:-?} ${h:-?}" "$(identify -format '%w %h' "$f" 2>/dev/null)"
    pv_check "$name.png: a window, not the screen (${w:-?}x${h:-?})" \
        test "${w:-0}" -ge 100 -a "${h:-0}" -ge 100 -a "${w:-0}" -lt "$screen_w" -a "${h:-0}" -lt "$screen_h"
    colours=$(identify -format '%k' "$f" 2>/dev/null)
    pv_check "$name.png is not blank ($colours colours)" test "${colours:-0}" -gt 1
done
rm -rf "$out"
pv_finish
