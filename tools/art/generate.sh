#!/usr/bin/env bash
# Builds the picture generator and draws the program's pictures into
# resources/icons/. Run by hand after changing drawart.cpp; commit the PNGs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
g++ -std=c++17 -O1 -fPIC -o "$tmp/drawart" "$here/drawart.cpp" $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$tmp/drawart" "$repo/resources/icons"
echo "pictures written to $repo/resources/icons"
