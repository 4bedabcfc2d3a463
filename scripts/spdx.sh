#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file names its licence in an SPDX line at its top (under the
# "#!" line of a script). Lists the files without one and fails; with --add
# puts the line into them.
#   scripts/spdx.sh [--add] [SOURCE_DIR]
set -euo pipefail
add=0
if [ "${1:-}" = "--add" ]; then
  add=1
  shift
fi
cd "${1:-$(dirname "$0")/..}"
tag="SPDX-License-Identifier: GPL-3.0-or-later"

missing=0
while IFS= read -r -d '' file; do
  head -n 3 "$file" | grep -q "SPDX-License-Identifier:" && continue
  if [ $add -eq 0 ]; then
    echo "no SPDX line: ${file#./}"
    missing=1
    continue
  fi
  case "$file" in
    *.cpp | *.h | *.c) line="// $tag" ;;
    *) line="# $tag" ;;
  esac
  tmp="$(mktemp)"
  if head -n 1 "$file" | grep -q '^#!'; then
    { head -n 1 "$file"; echo "$line"; tail -n +2 "$file"; } >"$tmp"
  else
    { echo "$line"; cat "$file"; } >"$tmp"
  fi
  chmod --reference="$file" "$tmp"
  mv "$tmp" "$file"
  echo "added: ${file#./}"
done < <(find . \( -path './build*' -o -path './.git' -o -path './artefacts' -o -path '*/corpus' \) -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' -o -name '*.sh' -o -name '*.py' \
  -o -name '*.cmake' -o -name 'CMakeLists.txt' \) -print0 | sort -z)
exit $missing
