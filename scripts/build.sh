#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds into ./build (or $FMRADIO_BUILD_DIR).
#   scripts/build.sh --sanitize   the clang build with AddressSanitizer,
#                                 UndefinedBehaviorSanitizer and the fuzz
#                                 harnesses, into ./build-asan by default
#   scripts/build.sh TARGET...    only these targets (and what they need)
set -euo pipefail
cd "$(dirname "$0")/.."
sanitize=0
if [ "${1:-}" = "--sanitize" ]; then
  sanitize=1
  shift
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
if [ $sanitize -eq 1 ]; then
  build="${FMRADIO_BUILD_DIR:-build-asan}"
  CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFMRADIO_SANITIZE=ON >/dev/null
else
  build="${FMRADIO_BUILD_DIR:-build}"
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j"${FMRADIO_JOBS:-2}" "${targets[@]}"
