#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the picture generator and draws the program's pictures into
# resources/icons/ (with their 2x, 3x and 4x sizes) and the desktop icon
# into data/icons/hicolor/. Run by hand after changing drawart.cpp; commit
# the results.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
g++ -std=c++17 -O1 -fPIC -o "$tmp/drawart" "$here/drawart.cpp" $(pkg-config --cflags --libs Qt6Gui Qt6Svg)
QT_QPA_PLATFORM=offscreen "$tmp/drawart" "$repo/resources/icons" "$repo/data/icons/hicolor"
echo "pictures written to $repo/resources/icons and $repo/data/icons/hicolor"
