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
# --sway: a real Wayland compositor instead: sway in headless mode, with
# one output of a phone's size (FMRADIO_SWAY_OUTPUT, default 720x1440 at
# scale 2). sway refuses to run as root, so it runs as nobody, in a runtime
# folder of its own that nobody owns; the test (and wtype, grim, swaymsg)
# reach it through the socket's absolute path, which root may always open.
if [ "${1:-}" = "--sway" ]; then
  shift
  sway_dir=$(mktemp -d "${TMPDIR:-/tmp}/fmradio-sway.XXXXXX")
  chmod 700 "$sway_dir"
  printf '%s\n' "xwayland disable" "default_border none" \
    "output HEADLESS-1 mode ${FMRADIO_SWAY_OUTPUT:-720x1440 scale 2}" >"$sway_dir/config"
  # It also ends with this script, however this script ends.
  runas=(setpriv --pdeathsig KILL)
  if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody:nogroup "$sway_dir"
    runas+=(--reuid=nobody --regid=nogroup --clear-groups)
  fi
  "${runas[@]}" env -i PATH="$PATH" HOME="$sway_dir" XDG_RUNTIME_DIR="$sway_dir" \
    WLR_BACKENDS=headless WLR_RENDERER=pixman sway -c "$sway_dir/config" >"$tmp/sway.log" 2>&1 &
  sway=$!
  trap 'kill $sway 2>/dev/null; wait $sway 2>/dev/null; rm -rf "$tmp" "$sway_dir"' EXIT
  for _ in $(seq 100); do
    [ -S "$sway_dir/wayland-1" ] && ls "$sway_dir"/sway-ipc.*.sock >/dev/null 2>&1 && break
    kill -0 $sway 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -S "$sway_dir/wayland-1" ]; then
    echo "run-isolated: sway did not start" >&2
    cat "$tmp/sway.log" >&2
    exit 1
  fi
  export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$sway_dir/wayland-1"
  SWAYSOCK=$(ls "$sway_dir"/sway-ipc.*.sock | head -n 1)
  export SWAYSOCK
  unset DISPLAY
  # The headless seat has no keyboard but those wtype brings for one run;
  # when a run ends and the seat has none left, clients lose the keyboard
  # focus and open menus close. A wtype that only waits keeps one there, as
  # a phone's seat keeps its keys.
  setpriv --pdeathsig KILL wtype -s 86400000 &
  seat_keyboard=$!
  trap 'kill $seat_keyboard $sway 2>/dev/null; wait $sway 2>/dev/null; rm -rf "$tmp" "$sway_dir"' EXIT
  dbus-run-session -- "$@"
  exit $?
fi
dbus-run-session -- "$@"
