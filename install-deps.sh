#!/usr/bin/env bash
# Installs what building and testing Pivara needs on Debian 12 (run as root).
# Does nothing when everything is there already.
set -u
pkgs=(wine wine32:i386 wine64 g++-mingw-w64-i686 g++-mingw-w64-x86-64
      xvfb xdotool x11-apps imagemagick cmake ninja-build make g++
      clang libclang-rt-14-dev libgtest-dev valgrind)
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
dpkg --add-architecture i386 &&
apt-get update -q &&
apt-get install -y -q "${pkgs[@]}" </dev/null
