#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs the whole test suite; then
# builds again with the sanitizers (build-asan/) and runs the whole suite
# there too, the fuzz harnesses included. FMRADIO_SANITIZE_PASS=0 skips
# the second run. A test that fails is run once more before it counts as
# failed: on a loaded machine a test that waits on other processes can miss
# its time; a real fault fails both times.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
build="${FMRADIO_BUILD_DIR:-build}"
(
  cd "$build"
  export FMRADIO_ARTEFACTS="$PWD/artefacts"
  ctest --output-on-failure -j2 --timeout 300 --repeat until-pass:2
)
[ "${FMRADIO_SANITIZE_PASS:-1}" = 0 ] && exit 0
echo "== the same suite under AddressSanitizer and UndefinedBehaviorSanitizer" >&2
asan="${FMRADIO_ASAN_BUILD_DIR:-build-asan}"
FMRADIO_BUILD_DIR="$asan" scripts/build.sh --sanitize
cd "$asan"
export FMRADIO_ARTEFACTS="$PWD/artefacts"
ctest --output-on-failure -j2 --timeout 600 --repeat until-pass:2
