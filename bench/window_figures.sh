#!/usr/bin/env bash
# The window's frame rate and its own memory while the player walks on map 9, the largest, in a
# 1280 x 720 window (SIZE=WxH for another) under a private Xvfb with Mesa's software renderer (LP_NUM_THREADS rasteriser
# threads, 4 unless set). Prints the frames per second of the walk (between its two `state`
# lines) and the heap and anonymous mappings of the process (what the program and the driver
# allocate; the shared libraries' own pages are left out), sampled SAMPLES_PER_SECOND times a
# second (10 unless set) from the start: the largest sample of the boot (its first ten seconds)
# and of the walk, and the median of the walk's. Needs the default build, Xvfb and sqlite3.
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/default/sweepday}
rate=${SAMPLES_PER_SECOND:-10}
size=${SIZE:-1280x720}
work=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb"; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" SDL_AUDIODRIVER=dummy LP_NUM_THREADS=${LP_NUM_THREADS:-4}

"$game" --headless --data-dir "$work/data" --script /dev/null 2>/dev/null
sqlite3 "$work/data/progress.db" "INSERT OR REPLACE INTO prefs(key, type, value) VALUES('daytotal', 'int', 9)"
"$game" --size "$size" --data-dir "$work/data" --seed 1 --script bench/window_walk.txt >"$work/state" 2>/dev/null &
game_pid=$!

# One line per sample while the game runs: seconds since its start, heap kB, anonymous kB.
start=$(date +%s.%N)
while [ -r "/proc/$game_pid/smaps" ]; do
  now=$(date +%s.%N)
  # A mapping that grows while the file is read is listed twice; the later entry counts.
  awk -v at="$(echo "$now - $start" | bc)" '
    /^[0-9a-f]+-[0-9a-f]+ / { split($1, range, "-"); from = range[1]; kind[from] = ($6 == "[heap]") ? "heap" : ($6 == "" ? "anonymous" : "") }
    /^Rss:/ { rss[from] = $2 }
    END {
      for (from in kind) if (kind[from] != "") kb[kind[from]] += rss[from]
      if (NR) print at, kb["heap"] + 0, kb["anonymous"] + 0
    }
  ' "/proc/$game_pid/smaps" 2>/dev/null >>"$work/samples" || true
  sleep "$(echo "1 / $rate" | bc -l)"
done
wait "$game_pid"
[ -n "${SAMPLES_FILE:-}" ] && cp "$work/samples" "$SAMPLES_FILE"
# The walk starts ten seconds in (bench/window_walk.txt) and ends when the game quits.
python3 -c "
import statistics, sys
rows = [tuple(float(x) for x in line.split()) for line in open(sys.argv[1])]
for name, part in (('boot', [r for r in rows if r[0] < 10]), ('walk', [r for r in rows if r[0] >= 10])):
    if not part:
        continue
    at, heap, anonymous = max(part, key=lambda r: r[1] + r[2])
    median = statistics.median(r[1] + r[2] for r in part)
    print(f'{name}: {len(part)} samples, largest at {at:.1f} s heap {heap / 1024:.1f} MB + anonymous '
          f'{anonymous / 1024:.1f} MB = {(heap + anonymous) / 1024:.1f} MB, median {median / 1024:.1f} MB')
" "$work/samples"
python3 -c "
import json, sys
start, end = (json.loads(line) for line in open(sys.argv[1]).readlines()[:2])
frames, seconds = end['frame'] - start['frame'], end['time'] - start['time']
print(f'walk: {frames} frames in {seconds:.1f} s, {frames / seconds:.1f} frames per second')
" "$work/state"
