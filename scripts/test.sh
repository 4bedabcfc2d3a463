#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
build="${FMRADIO_BUILD_DIR:-build}"
cd "$build"
export FMRADIO_ARTEFACTS="$PWD/artefacts"
ctest --output-on-failure -j2 --timeout 300
