#!/usr/bin/env bash
# The window's frame rate and its own memory while the player walks on map 9, the largest, in a
# 1280 x 720 window under a private Xvfb with Mesa's software renderer (LP_NUM_THREADS rasteriser
# threads, 4 unless set). Prints the frames per second of the walk (between its two `state`
# lines) and, sampled each second of it, the
# largest heap and anonymous mappings of the process (what the program and the driver allocate;
# the shared libraries' own pages are left out). Needs the default build, Xvfb and sqlite3.
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/default/sweepday}
work=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb"; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" SDL_AUDIODRIVER=dummy LP_NUM_THREADS=${LP_NUM_THREADS:-4}

"$game" --headless --data-dir "$work/data" --script /dev/null 2>/dev/null
sqlite3 "$work/data/progress.db" "INSERT OR REPLACE INTO prefs(key, type, value) VALUES('daytotal', 'int', 9)"
"$game" --data-dir "$work/data" --seed 1 --script bench/window_walk.txt >"$work/state" 2>/dev/null &
game_pid=$!

# The walk starts ten seconds in: sample the memory each second of it and keep the largest.
sleep 10
for _ in $(seq 14); do
  awk '
    /^[0-9a-f]+-[0-9a-f]+ / { kind = ($6 == "[heap]") ? "heap" : ($6 == "" ? "anonymous" : "") }
    /^Rss:/ && kind != "" { kb[kind] += $2 }
    END { print kb["heap"] + 0, kb["anonymous"] + 0 }
  ' "/proc/$game_pid/smaps"
  sleep 1
done | awk '$1 + $2 > top { top = $1 + $2; heap = $1; anonymous = $2 }
  END { printf "largest of the samples: heap %.1f MB, anonymous mappings %.1f MB, together %.1f MB\n",
               heap / 1024, anonymous / 1024, top / 1024 }'
wait "$game_pid"
python3 -c "
import json, sys
start, end = (json.loads(line) for line in open(sys.argv[1]).readlines()[:2])
frames, seconds = end['frame'] - start['frame'], end['time'] - start['time']
print(f'walk: {frames} frames in {seconds:.1f} s, {frames / seconds:.1f} frames per second')
" "$work/state"
