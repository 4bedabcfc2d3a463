#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes one harness for SECONDS, starting from its seed corpus:
#   run-fuzzer.sh HARNESS CORPUS_DIR SECONDS
# New inputs go to a temporary folder, never into the repository's corpus.
# A crashing input is kept in $FMRADIO_ARTEFACTS (or ./artefacts) as
# crash-<harness>-<hash>; copy it into the corpus folder once it is fixed.
set -u
harness="$1" corpus="$2" seconds="$3"
artefacts="${FMRADIO_ARTEFACTS:-$PWD/artefacts}"
mkdir -p "$artefacts"
work=$(mktemp -d "${TMPDIR:-/tmp}/fmradio-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$harness" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=4096 \
  -print_final_stats=1 -artifact_prefix="$artefacts/crash-$(basename "$harness")-" \
  "$work" "$corpus" 2>"$work.log"
status=$?
# The statistics, and on failure the report, go to the test's log.
if [ $status -ne 0 ]; then cat "$work.log" >&2; else grep -E '^(stat::|Done|#[0-9]+ *DONE)' "$work.log" >&2; fi
rm -f "$work.log"
exit $status
