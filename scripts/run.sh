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
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the radio in a virtual X server (xvfb-run)." >&2
  exec xvfb-run -a dbus-run-session -- "$build/fmradio" "$@"
fi
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- "$build/fmradio" "$@"
fi
exec "$build/fmradio" "$@"
