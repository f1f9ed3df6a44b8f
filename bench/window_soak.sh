#!/usr/bin/env bash
# The window's autopilot for DAYS days (20 unless given) under ASan+UBSan, from a fresh save and
# from a copy of each SAVE_DIR given, the runs side by side. Each run is the suite's
# tests/e2e/window_autoplay.sh: the window must play the same days as the headless autopilot on
# that save, exit cleanly and bring no sanitizer finding of ours. Prints, for each run, its days,
# frames, wall time and peak memory (GNU time's largest resident set of the run's processes).
#   bench/window_soak.sh [DAYS] [SAVE_DIR...]
set -euo pipefail
cd "$(dirname "$0")/.."
days=${1:-20}
shift || true
game=build/asan/sweepday
[ -x "$game" ] || { echo "bench/window_soak.sh: build $game first (cmake --build --preset asan)" >&2; exit 2; }
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

starts=("" "$@")
pids=()
for i in "${!starts[@]}"; do
  /usr/bin/time -f "%e %M" -o "$logs/time.$i" tests/e2e/window_autoplay.sh "$game" "$days" 640x360 "${starts[$i]}" \
    >"$logs/out.$i" 2>"$logs/err.$i" &
  pids+=($!)
done
failed=0
for i in "${!starts[@]}"; do
  name=${starts[$i]:-a fresh save}
  if wait "${pids[$i]}"; then
    read -r seconds kilobytes <"$logs/time.$i"
    echo "== $name: $(tail -n 1 "$logs/out.$i" | sed 's/^window_autoplay: //')"
    grep -h "^sanitizer_findings" "$logs/out.$i" || true
    echo "   wall time ${seconds} s, peak memory $((kilobytes / 1024)) MB"
  else
    echo "== $name: FAILED" >&2
    tail -n 40 "$logs/err.$i" >&2
    failed=1
  fi
done
exit "$failed"
