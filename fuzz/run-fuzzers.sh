#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz harness (or the ones named) for SECONDS each, one after
# the other, in the sanitizer build:
#   fuzz/run-fuzzers.sh 600 [settings skin ...]
# The sanitizer build is made first when missing (scripts/build.sh --sanitize).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
seconds="${1:?usage: $0 SECONDS [HARNESS...]}"
shift
build="${FMRADIO_ASAN_BUILD_DIR:-$here/../build-asan}"
[ -d "$build/fuzz" ] || FMRADIO_BUILD_DIR="$build" "$here/../scripts/build.sh" --sanitize
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in "$build"/fuzz/fuzz_*; do names+=("$(basename "$f" | sed 's/^fuzz_//')"); done
fi
failed=0
for name in "${names[@]}"; do
  echo "== $name: $seconds s" >&2
  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions="$here/../tests/sanitizer/lsan.supp" \
    "$here/run-fuzzer.sh" "$build/fuzz/fuzz_$name" "$here/corpus/$name" "$seconds" || failed=1
done
exit $failed
