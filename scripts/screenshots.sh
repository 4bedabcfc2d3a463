#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Refreshes the README's screenshots: runs the screenshot tests (English
# texts, their own X server, or for the phone screens a headless sway) and copies the pictures they make into
# docs/screenshots/. Commit the result.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
scripts/install-deps.sh
scripts/build.sh
build="${FMRADIO_BUILD_DIR:-build}"
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
(cd "$build" && FMRADIO_ARTEFACTS="$shots" \
  ctest --output-on-failure -R '^(tst_playerscreens|tst_presetscreens|tst_desktopscale|tst_phonescreens)$')
mkdir -p "$repo/docs/screenshots"
# test artefact -> README picture
while read -r from to; do
  cp "$shots/$from" "$repo/docs/screenshots/$to"
done <<'LIST'
player-named-preset.png player.png
player-rds.png player-rds.png
player-af-move.png player-af-move.png
player-recording.png player-recording.png
player-sleep-timer.png player-sleep-timer.png
player-muted-options.png player-options.png
presets-list.png presets.png
presets-name-dialog.png presets-name.png
player-scale-2.png player-scale-2.png
phone-player.png phone-player.png
phone-player-options.png phone-player-options.png
phone-presets.png phone-presets.png
phone-presets-name.png phone-presets-name.png
player-fr.png player-fr.png
player-options-fr.png player-options-fr.png
player-es.png player-es.png
player-options-es.png player-options-es.png
player-pl.png player-pl.png
player-options-pl.png player-options-pl.png
LIST
echo "screenshots written to docs/screenshots/"
