#!/usr/bin/env bash
# Screenshots of the ten maps (docs/screenshot-world-mapN-WxH.png) with the window under Xvfb:
# on an upright phone (390 x 844) at the start of the day, and on a desktop (1280 x 720) after a
# walk to the far fence (docs/screenshot-world-script.txt), where the world beyond shows.
# Needs the default build, Xvfb and sqlite3; JOBS shots at a time (3 unless set).
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/default/sweepday}
jobs=${JOBS:-3}

shot() {  # map size script seconds
  local work
  work=$(mktemp -d)
  printf 'quit\n' >"$work/quit.txt"
  "$game" --headless --data-dir "$work/data" --script "$work/quit.txt" >/dev/null 2>&1
  sqlite3 "$work/data/progress.db" "INSERT OR REPLACE INTO prefs VALUES('daytotal', 'int', $1)"
  SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 ${2}x24" \
    "$game" --size "$2" --data-dir "$work/data" --seed 1 --script "$3" \
    --screenshot "docs/screenshot-world-map$1-$2.png" --after "$4" >/dev/null 2>&1
  rm -rf "$work"
}

for map in 0 1 2 3 4 5 6 7 8 9; do
  shot "$map" 390x844 docs/screenshot-map-script.txt 6 &
  shot "$map" 1280x720 docs/screenshot-world-script.txt 10.5 &
  while [ "$(jobs -r | wc -l)" -ge "$jobs" ]; do sleep 0.2; done
done
wait
