#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists every include that goes up a layer and fails when there is one.
# The layers, highest first (a folder may include its own files and those of
# any folder ranked below it):
#   app > desktop > ui/player > ui/presets > radio > store
#   > platform/toolkit > platform/tuner > platform/audio
#   > platform/{config,db,messaging,power} (independent of each other)
#   > rds > dsp
# One upward edge is allowed: the radio manager owns the player screen, whose
# screens call the manager. Above platform/tuner nothing names a back-end
# (simulated/, v4l2/, sdr/), and dsp/ uses no Qt.
#   scripts/check-includes.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

rank() {
  case "$1" in
    app) echo 90 ;;
    desktop) echo 80 ;;
    ui/player) echo 72 ;;
    ui/presets) echo 71 ;;
    radio) echo 60 ;;
    store) echo 50 ;;
    platform/toolkit) echo 48 ;;
    platform/tuner) echo 46 ;;
    platform/audio) echo 44 ;;
    platform/config | platform/db | platform/messaging | platform/power) echo 42 ;;
    rds) echo 20 ;;
    dsp) echo 10 ;;
    *) echo "" ;;
  esac
}

# The folder that is a layer for a path: ui/ and platform/ hold several.
layer() {
  case "$1" in
    ui/* | platform/*) echo "$1" | cut -d/ -f1-2 ;;
    *) echo "${1%%/*}" ;;
  esac
}

allowed_upward() {
  [[ "$1" == radio/fmradio_ui_manager* && "$2" == ui/player/fmradio_ui_mainframe.h ]]
}

found=0
files=0
while IFS= read -r file; do
  files=$((files + 1))
  from=$(layer "$file")
  from_rank=$(rank "$from")
  while IFS= read -r target; do
    to=$(layer "$target")
    to_rank=$(rank "$to")
    [ -z "$to_rank" ] && continue
    problem=""
    if [ "$to" != "$from" ] && [ "$to_rank" -ge "$from_rank" ] && ! allowed_upward "$file" "$target"; then
      problem="goes up from $from to $to"
    elif [[ "$target" =~ ^platform/tuner/(simulated|v4l2|sdr)/ ]] && [[ "$file" != platform/tuner/* ]]; then
      problem="names a tuner back-end outside platform/tuner"
    fi
    if [ -n "$problem" ]; then
      echo "$file: #include \"$target\" $problem"
      found=$((found + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
  if [ "$from" = dsp ] && grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
    echo "$file: uses Qt, and dsp/ is plain C++"
    found=$((found + 1))
  fi
done < <(find app desktop ui radio store platform rds dsp -name '*.cpp' -o -name '*.h' | sort)

if [ "$found" -gt 0 ]; then
  echo "$found include(s) against the layers in $files files"
  exit 1
fi
echo "no upward include in $files files"
