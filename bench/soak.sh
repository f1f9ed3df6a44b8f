#!/usr/bin/env bash
# The 100-day soak: the autopilot plays 100 days from a fresh save on the SQLite store, in the
# optimised build and then in the sanitizer build (leaks, overflows and undefined behaviour
# stop it). Prints the first, the last and the first-on-the-last-map day of each run, and the
# peak memory of the whole run (GNU time). DAYS (default 100) and the presets can be given:
#   bench/soak.sh [DAYS] [PRESET...]
set -euo pipefail
cd "$(dirname "$0")/.."
days=${1:-100}
shift || true
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(default asan)
for preset in "${presets[@]}"; do
  soak=build/$preset/sweepday_soak
  [ -x "$soak" ] || { echo "bench/soak.sh: build $soak first (cmake --build --preset $preset)" >&2; exit 2; }
  log=$(mktemp)
  /usr/bin/time -v "$soak" "$days" >"$log" 2>"$log.err" || { cat "$log.err" >&2; exit 1; }
  echo "== $preset: $days days =="
  tail -n 1 "$log"
  grep -E "Maximum resident|Elapsed" "$log.err"
  rm -f "$log" "$log.err"
done
