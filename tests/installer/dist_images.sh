#!/usr/bin/env bash
# The dist's floppy and CD images, read back with mtools and xorriso: the
# floppy a 1.44 MB FAT12 disk as FORMAT made it, labelled PIVARA, with
# GROUPLINK.DLL's long name beside its 8.3 alias; the CD's volume PIVARA,
# its ISO 9660 tree with the whole level-2 names and its Joliet tree; on
# each, the dist's six files in the root, byte for byte, and nothing else.
#   dist_images.sh DIST   (the tree's dist folder)
set -u
. "$(dirname "$0")/media_lib.sh"
dist=$1
folder=$dist/Pivara img=$dist/Pivara.img iso=$dist/Pivara.iso
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fails=0
check() { if "${@:2}"; then echo "ok: $1"; else echo "FAIL: $1"; fails=$((fails + 1)); fi; }
eq() { check "$1: expected [$2], got [$3]" test "$2" = "$3"; }

# same_files WHAT DIR: DIR holds each dist file, equal to the dist's.
same_files() {
    local f
    for f in $MEDIA_FILES; do
        check "$1: $f equals the dist's" cmp -s "$folder/$f" "$2/$f"
    done
}

eq "the dist folder" "$MEDIA_FILES" "$(ls "$folder" | xargs)"

# --- the floppy -------------------------------------------------------------
eq "floppy: size" 1474560 "$(stat -c %s "$img" 2>/dev/null)"
# The boot sector's fields: offset, size, value, what.
while read -r offset size want what; do
    eq "floppy: $what" "$want" "$(od -An -tu"$size" --endian=little -j "$offset" -N "$size" "$img" | xargs)"
done <<'EOF'
11 2 512 bytes per sector
13 1 1 sectors per cluster
14 2 1 reserved sectors
16 1 2 FATs
17 2 224 root directory entries
19 2 2880 sectors
21 1 240 media descriptor 0xF0
22 2 9 sectors per FAT
24 2 18 sectors per track
26 2 2 heads
38 1 41 extended boot signature 0x29
510 2 43605 boot sector signature 0x55 0xAA
EOF
eq "floppy: label in the boot sector" "PIVARA     " "$(dd if="$img" bs=1 skip=43 count=11 2>/dev/null)"
eq "floppy: file system type" "FAT12   " "$(dd if="$img" bs=1 skip=54 count=8 2>/dev/null)"
eq "floppy: volume label" "PIVARA" "$(mlabel -i "$img" -s :: | sed 's/^ *Volume label is //; s/ *$//')"
eq "floppy: names in the root" "$MEDIA_FILES" "$(media_floppy_names "$img")"
check "floppy: GROUPLINK.DLL is a long name beside its alias GROUPL~1.DLL" \
    grep -qE '^GROUPL~1 DLL .* GROUPLINK\.DLL$' <(mdir -i "$img" -a ::)
media_floppy_read "$img" "$work/floppy"
same_files floppy "$work/floppy"

# --- the CD -------------------------------------------------------------------
eq "CD: volume id" PIVARA "$(xorriso -indev "$iso" -pvd_info 2>/dev/null | sed -n 's/^Volume Id *: *//p')"
# Each tree: what -read_fs loads, what xorriso must say it loaded, and the
# names as recorded (ISO 9660 with the version ";1").
while read -r tree loaded suffix; do
    eq "CD, $tree: tree loaded" "$loaded" "$(media_cd_tree "$iso" "$tree")"
    eq "CD, $tree: names in the root" "$(printf "%s$suffix " $MEDIA_FILES | xargs)" \
        "$(media_cd_names "$iso" "$tree")"
    media_cd_read "$iso" "$tree" "$work/$tree"
    same_files "CD, $tree" "$work/$tree"
done <<'EOF'
ecma119 Only_ECMA_119 ;1
norock Joliet
EOF

[ "$fails" -eq 0 ]
