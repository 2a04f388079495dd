# The dist's disk images read back with the tools' own readers: mtools for
# the floppy, xorriso for the CD.  Shared by the image tests.

# What both media hold in their root, and nothing else.
MEDIA_FILES="GROUPLINK.DLL INSTALL.EXE INSTALL.INF PIVARA.EXE PIVHOOK.DLL README.TXT"

# media_floppy_names IMG: the names in the floppy's root (the long name
# where there is one), hidden and system entries too, on one line.
media_floppy_names() { mdir -i "$1" -a -b :: | sed 's|^::/||' | sort | xargs; }

# media_floppy_read IMG DIR: the floppy's root files copied into DIR.
media_floppy_read() { mkdir -p "$2" && mcopy -i "$1" -n -m '::*' "$2/"; }

# media_cd_names ISO TREE: the names in the CD's root as TREE records them
# (ecma119: the ISO 9660 tree, version and all; norock: the Joliet tree),
# on one line.
media_cd_names() {
    xorriso -read_fs "$2" -ecma119_map unmapped -indev "$1" -ls / 2>/dev/null |
        sed "s/^'//; s/'\$//" | sort | xargs
}

# media_cd_tree ISO TREE: which tree xorriso loaded for TREE (Joliet,
# Only_ECMA_119, Rock_Ridge).
media_cd_tree() {
    xorriso -read_fs "$2" -indev "$1" -toc 2>&1 | sed -n 's/^ISO loaded *: *//p'
}

# media_cd_read ISO TREE DIR: the CD's root files, as TREE names them,
# extracted into DIR.
media_cd_read() {
    xorriso -osirrox on -read_fs "$2" -indev "$1" -extract / "$3" >/dev/null 2>&1
}
