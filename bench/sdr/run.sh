#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the software receiver benchmark: ours against GNU Radio and gr-rds on
# the same generated recordings. Installs GNU Radio and gr-rds where missing
# (the tests never need them), builds the benchmark and runs it.
#   bench/sdr/run.sh [--seconds S]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/scripts/install-deps.sh"
missing=()
for p in gnuradio gr-rds; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends "${missing[@]}" >&2
fi
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j2 --target fmradio-sdr-bench >/dev/null
# GNU Radio's Python modules are the distribution's.
PATH="/usr/bin:$PATH" exec "$root/build/bench/sdr/fmradio-sdr-bench" --gnuradio "$root/bench/sdr/gr_fm.py" "$@"
