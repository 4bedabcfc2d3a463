#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the kill -9 test of the station store for any number of rounds:
#   tests/crash/run-rounds.sh 10000 [BUILD_DIR]
set -euo pipefail
rounds="${1:?usage: $0 ROUNDS [BUILD_DIR]}"
here="$(cd "$(dirname "$0")" && pwd)"
build="${2:-$here/../../build}"
# QtTest stops a test function after 5 minutes unless told otherwise.
export QTEST_FUNCTION_TIMEOUT=$((rounds * 2000 + 60000))
FMRADIO_CRASH_ROUNDS="$rounds" exec "$here/../run-isolated.sh" "$build/tests/crash/tst_crashconsistency"
