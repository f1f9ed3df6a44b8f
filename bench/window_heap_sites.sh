#!/usr/bin/env bash
# Where the window's heap goes: the walk of bench/window_figures.sh (map 9, WINDOW_SIZE, 1280x720
# unless set, under a private Xvfb with llvmpipe) run under heaptrack, and what was allocated at
# the heap's largest moment summed by the innermost function of the game's own code on each
# allocation's stack (the driver's libraries have no symbols, so their allocations count for the
# game's call that led to them). TOP lines (25 unless set). Needs the default build, Xvfb,
# sqlite3 and heaptrack.
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/default/sweepday}
size=${WINDOW_SIZE:-1280x720}
work=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb"; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" SDL_AUDIODRIVER=dummy LP_NUM_THREADS=${LP_NUM_THREADS:-4}

"$game" --headless --data-dir "$work/data" --script /dev/null >/dev/null 2>&1
sqlite3 "$work/data/progress.db" "INSERT OR REPLACE INTO prefs(key, type, value) VALUES('daytotal', 'int', 9)"
heaptrack -o "$work/trace" "$game" --data-dir "$work/data" --seed 1 --size "$size" \
  --script bench/window_walk.txt >/dev/null 2>&1
heaptrack_print -f "$work/trace.zst" -F "$work/stacks" --flamegraph-cost-type peak >/dev/null 2>&1
python3 -c "
import collections, re, sys
own = re.compile(r'\b(app|render|content|platform|game)::|^[A-Z][A-Za-z]+::')
sites, total = collections.Counter(), 0
for line in open(sys.argv[1]):
    stack, cost = line.rsplit(' ', 1)
    frames = stack.split(';')
    ours = [f for f in frames if own.search(f)]
    sites[(ours[-1] if ours else 'outside the game: ' + frames[-1])[:110]] += int(cost)
    total += int(cost)
print(f'heap at its largest: {total / 1e6:.2f} MB')
for site, cost in sites.most_common(int(sys.argv[2])):
    print(f'{cost / 1e6:6.2f} MB  {site}')
" "$work/stacks" "${TOP:-25}"
