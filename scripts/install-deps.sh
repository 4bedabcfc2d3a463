#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages the radio and its tests need, only those missing.
set -euo pipefail
packages=(
  cmake g++ make pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libsqlite3-dev sqlite3
  libpulse-dev pulseaudio-utils
  dbus dbus-bin dbus-daemon
  libliquid-dev librtlsdr-dev libsndfile1-dev
  libfontconfig-dev libxcb1-dev libxcb-xkb-dev xvfb xauth xdotool fonts-dejavu-core
  linux-libc-dev binutils qemu-system-x86 busybox-static
  qt6-base-private-dev qt6-svg-dev
  playerctl desktop-file-utils appstream dpkg-dev file man-db lintian x11-utils
  clang libclang-rt-14-dev llvm util-linux
  qt6-wayland sway wtype grim
  at-spi2-core python3-pyatspi
)
# The sound tests run a PulseAudio server of their own. A desktop that plays
# through PipeWire keeps it: Debian's pulseaudio would replace pipewire-pulse.
if ! dpkg-query -W -f='${Status}' pipewire-pulse 2>/dev/null | grep -q "install ok installed"; then
  packages+=(pulseaudio)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
# Wait for another apt run (a parallel build, an unattended upgrade) rather than fail.
apt=(apt-get -o DPkg::Lock::Timeout=600)
$sudo "${apt[@]}" update -qq
$sudo "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" >&2
