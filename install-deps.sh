#!/usr/bin/env bash
# Installs what building and testing Pivara needs on Debian 12 (run as root),
# and makes 32-bit Wine run where the kernel cannot run 32-bit programs.
# Does nothing when everything is there already.
set -u
say() { printf 'install-deps: %s\n' "$*" >&2; }
export DEBIAN_FRONTEND=noninteractive

pkgs=(wine wine32:i386 wine64 g++-mingw-w64-i686 g++-mingw-w64-x86-64
      xvfb xdotool x11-apps imagemagick cmake ninja-build make g++
      clang libclang-rt-14-dev libgtest-dev valgrind locales mtools xorriso)
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    say "installing ${missing[*]}"
    dpkg --add-architecture i386 &&
    apt-get update -q &&
    apt-get install -y -q "${pkgs[@]}" </dev/null || exit 1
fi

# --- 32-bit Wine on a kernel without IA-32 emulation -----------------------
# The shipped build is 32-bit, and its tests need Wine's 32-bit loader.  Where
# the kernel runs no 32-bit programs, the loader runs under qemu's user-mode
# emulator, registered with binfmt_misc for i386 ELF programs.  Bookworm's own
# qemu (7.2) does not honour Wine's fixed-address reservations ("failed to map
# the shared user data"); the backports suite's (10 or later) does.
wine32=/usr/lib/wine/wine
qemu=/usr/bin/qemu-i386
binfmt=/proc/sys/fs/binfmt_misc
entry=$binfmt/pivara-i386
backports_list=/etc/apt/sources.list.d/pivara-backports.sources

wine32_runs() { "$wine32" --version >/dev/null 2>&1; }

qemu_major() { # the installed qemu-i386's major version, 0 when none
    local v
    v=$("$qemu" --version 2>/dev/null | sed -nE '1s/.*version ([0-9]+)\..*/\1/p')
    echo "${v:-0}"
}

# The address of the machine's own Debian archive: the first URIs: line of a
# deb822 source, or the first plain "deb" line, that serves the bookworm suite.
debian_archive() {
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk '
            /^[ \t]*$/ { if (uri != "" && suite) { print uri; exit } uri = ""; suite = 0; next }
            tolower($1) == "uris:" { uri = $2 }
            tolower($1) == "suites:" { for (i = 2; i <= NF; i++) if ($i == "bookworm") suite = 1 }
            END { if (uri != "" && suite) print uri }
        ' "$f" | head -n 1
    done | head -n 1
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        awk '$1 == "deb" { for (i = 2; i < NF; i++) if ($i !~ /^\[/ && $(i + 1) == "bookworm") { print $i; exit } }' "$f"
    done | head -n 1
}

install_qemu() {
    local uri
    if [ ! -f "$backports_list" ]; then
        uri=$(debian_archive | head -n 1)
        if [ -z "$uri" ]; then
            say "no Debian source for bookworm found under /etc/apt to take the backports suite from"
            return 1
        fi
        say "adding the bookworm-backports suite from $uri"
        printf 'Types: deb\nURIs: %s\nSuites: bookworm-backports\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
            "$uri" >"$backports_list"
    fi
    say "installing qemu-user from bookworm-backports"
    apt-get update -q &&
    apt-get install -y -q --no-install-recommends -t bookworm-backports qemu-user </dev/null
}

register_binfmt() {
    if [ ! -e "$binfmt/register" ]; then
        mount -t binfmt_misc binfmt_misc "$binfmt" 2>/dev/null
    fi
    if [ ! -w "$binfmt/register" ]; then
        say "cannot use binfmt_misc: $binfmt/register is not there or not writable"
        say "tried: mount -t binfmt_misc binfmt_misc $binfmt (as $(id -un))"
        return 1
    fi
    # An entry of ours with another interpreter or disabled is replaced.
    if [ -e "$entry" ]; then
        if grep -qx enabled "$entry" && grep -qx "interpreter $qemu" "$entry" && grep -qx 'flags: F' "$entry"; then
            return 0
        fi
        echo -1 >"$entry"
    fi
    # Any other enabled handler for i386 programs (an old qemu's) would be
    # chosen first: turn it off.
    local e
    for e in "$binfmt"/*; do
        case $(basename "$e") in register|status|pivara-i386) continue ;; esac
        if grep -q 'magic 7f454c4601010100000000000000000002000300' "$e" 2>/dev/null && grep -qx enabled "$e"; then
            say "turning off the other i386 handler $(basename "$e")"
            echo 0 >"$e"
        fi
    done
    say "registering $qemu for i386 programs with binfmt_misc"
    # Magic and mask of an i386 ELF executable or shared object; F: the
    # interpreter is opened now, so it is found from any mount namespace.
    if ! echo ":pivara-i386:M::\\x7fELF\\x01\\x01\\x01\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x02\\x00\\x03\\x00:\\xff\\xff\\xff\\xff\\xff\\xfe\\xfe\\x00\\xff\\xff\\xff\\xff\\xff\\xff\\xff\\xff\\xfe\\xff\\xff\\xff:$qemu:F" \
            >"$binfmt/register" 2>/dev/null; then
        say "writing the i386 entry to $binfmt/register was refused"
        return 1
    fi
}

# PIVARA_EMULATE_I386=1 sets the emulation up on a kernel that runs 32-bit
# programs too: a handler registered with binfmt_misc comes before the
# kernel's own, so the i686 tree runs as slowly as where it must be
# emulated (a slow machine to run the tests on).
if [ -n "${PIVARA_EMULATE_I386:-}" ] || ! wine32_runs; then
    if [ -n "${PIVARA_EMULATE_I386:-}" ]; then
        say "PIVARA_EMULATE_I386 is set: 32-bit programs will run under qemu's user-mode emulation"
    else
        say "this kernel cannot run 32-bit programs ($("$wine32" --version 2>&1 | head -n 1)); setting up qemu's user-mode emulation"
    fi
    if [ "$(qemu_major)" -lt 10 ]; then
        install_qemu || { say "installing qemu-user 10 or later failed"; exit 1; }
    fi
    if [ "$(qemu_major)" -lt 10 ]; then
        say "qemu-i386 is version $(qemu_major) after the install; 10 or later is needed"; exit 1
    fi
    register_binfmt || exit 1
    if ! wine32_runs; then
        say "32-bit Wine still does not run under $qemu: $("$wine32" --version 2>&1 | head -n 1)"
        exit 1
    fi
    say "32-bit Wine runs under emulation: $("$wine32" --version)"
fi
exit 0
