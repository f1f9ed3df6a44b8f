#!/usr/bin/env bash
# Peak resident memory of a headless run on map 9, the largest: a fresh save moved to that map,
# then bench/headless_map9_walk.txt (the boot, three bushes cleaned). Needs the default build,
# sqlite3 and GNU time. Pass another sweepday binary to measure that one instead.
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/default/sweepday}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$game" --headless --data-dir "$data" --script /dev/null 2>/dev/null
sqlite3 "$data/progress.db" "INSERT OR REPLACE INTO prefs(key, type, value) VALUES('daytotal', 'int', 9)"
/usr/bin/time -v "$game" --headless --data-dir "$data" --script bench/headless_map9_walk.txt 2>&1 >/dev/null |
  grep -E "Maximum resident|Elapsed"
