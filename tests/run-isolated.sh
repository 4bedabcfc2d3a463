#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one test program the way every test runs: offscreen, on a private
# session bus, with fresh XDG folders that are removed afterwards. The system
# bus points at a socket that does not exist, so nothing reaches the host's
# logind; tests that need one start their own.
set -u
tmp=$(mktemp -d "${TMPDIR:-/tmp}/fmradio-test.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/config" "$tmp/data" "$tmp/runtime" "$tmp/cache"
chmod 700 "$tmp/runtime"
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data"
export XDG_RUNTIME_DIR="$tmp/runtime" XDG_CACHE_HOME="$tmp/cache"
export HOME="$tmp"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$tmp/no-system-bus"
# No sound server either, unless the test starts its own: nothing plays on
# the host's speakers.
export PULSE_SERVER="unix:$tmp/no-sound-server"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset DBUS_SESSION_BUS_ADDRESS
# Tests run on the simulated tuner, whatever receivers the machine has;
# the tests of the tuner choice set their own.
export FMRADIO_TUNER=simulated
# Test artefacts (screenshots) outlive the temporary folder.
export FMRADIO_ARTEFACTS="${FMRADIO_ARTEFACTS:-$PWD/artefacts}"
mkdir -p "$FMRADIO_ARTEFACTS"
# --xvfb: a real X server (for screenshots of real windows) instead of offscreen.
# The server picks a free display itself (-displayfd), so tests running in
# parallel never share or race for one; -noreset keeps it accepting clients
# when a test's last window program quits and the next one starts.
if [ "${1:-}" = "--xvfb" ]; then
  shift
  export QT_QPA_PLATFORM=xcb
  mkfifo "$tmp/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
  read -r display <"$tmp/display" || { cat "$tmp/xvfb.log" >&2; exit 1; }
  export DISPLAY=":$display"
  dbus-run-session -- "$@"
  exit $?
fi
dbus-run-session -- "$@"
