#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the radio (arguments, such as
# --tuner=simulated, go to the radio).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Only the radio itself: the tests, fuzzers and benchmarks are not needed to run it.
scripts/build.sh fmradio
build="${FMRADIO_BUILD_DIR:-build}"
radio="$build/fmradio"

# A second start reaches the running radio over the session bus. Without one
# the radio gets a bus of its own at a fixed place, which a second start of
# this script finds again; it ends with the radio that started it.
own_bus=""
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [ -n "${XDG_RUNTIME_DIR:-}" ] && [ -S "$XDG_RUNTIME_DIR/bus" ]; then
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
fi
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  socket="${XDG_RUNTIME_DIR:-${TMPDIR:-/tmp}}/fmradio-bus-$(id -u)"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$socket"
  if ! dbus-send --session --dest=org.freedesktop.DBus --type=method_call / org.freedesktop.DBus.Peer.Ping \
    2>/dev/null; then
    rm -f "$socket"
    own_bus=$(dbus-daemon --session --address="$DBUS_SESSION_BUS_ADDRESS" --fork --print-pid)
    trap 'kill "$own_bus" 2>/dev/null || true; rm -f "$socket"' EXIT
    echo "No session bus: the radio's own is $DBUS_SESSION_BUS_ADDRESS" >&2
  fi
fi

running() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.vesk.FMRADIO 2>/dev/null | grep -q "boolean true"
}

status=0
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && ! running; then
  echo "No display found: starting the radio in a virtual X server (xvfb-run)." >&2
  xvfb-run -a "$radio" "$@" || status=$?
else
  # Commands for a running radio need no display.
  "$radio" "$@" || status=$?
fi
exit "$status"
