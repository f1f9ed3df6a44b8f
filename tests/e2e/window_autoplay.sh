#!/usr/bin/env bash
# The window's autopilot for DAYS days from a fresh save (or from a copy of SAVE_DIR's save), in a
# private Xvfb with Mesa's software renderer and SDL's dummy sound device, so the renderer, the
# window, the input and the mixing run as for a player. It passes when the window exits cleanly,
# the sanitizers report nothing of ours, and it played the same days as the headless autopilot on
# the same save and seed: both step the game by the same fixed frame, so the window changes
# nothing in the game.
#
# The run is bounded by its work, not by the clock of a machine that may be loaded: it may use at
# most CPU_MS_PER_FRAME of processor time (all its threads) for each frame the headless run took,
# and it is stopped as hung when it uses no processor time for STALL_SECONDS.
#
#   tests/e2e/window_autoplay.sh GAME [DAYS] [WIDTHxHEIGHT] [SAVE_DIR]
set -euo pipefail
game=$(realpath "$1")
days=${2:-1}
size=${3:-640x360}
save=${4:-}
cpu_ms_per_frame=${CPU_MS_PER_FRAME:-200}
stall_seconds=${STALL_SECONDS:-60}
here=$(dirname "$(realpath "$0")")

work=$(mktemp -d)
xvfb=""
window=""
cleanup() {
  [ -n "$window" ] && kill -KILL "$window" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "window_autoplay: $*" >&2
  exit 1
}

mkdir -p "$work/headless" "$work/window"
if [ -n "$save" ]; then
  for dir in "$work/headless" "$work/window"; do cp "$save"/progress.db* "$dir"/ && chmod u+w "$dir"/*; done
fi

# The reference: the same days headless, and how many frames they took.
"$game" --headless --autoplay --days "$days" --size "$size" --data-dir "$work/headless" >"$work/headless.out" \
  2>"$work/headless.err" || { cat "$work/headless.err" >&2; fail "the headless autopilot failed"; }
grep '^{' "$work/headless.out" >"$work/expected" || true
[ "$(wc -l <"$work/expected")" -eq "$days" ] || fail "the headless autopilot reported $(wc -l <"$work/expected") days, not $days"
# Each day's seconds run from its start to the next day's; the boot's loading comes on top.
game_seconds=$(python3 -c "
import json, sys
print(round(sum(json.loads(line)['seconds'] for line in open(sys.argv[1])), 1))" "$work/expected")
frames=$(python3 -c "print(int(60 * ($game_seconds + 10)))")
cpu_seconds=$(((frames * cpu_ms_per_frame + 999) / 1000))

width=${size%x*}
height=${size#*x}
Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
# The server writes its display number once it accepts connections, however long a busy machine
# takes; a server that fails to start has exited.
while [ ! -s "$work/display" ]; do
  kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start"
  sleep 0.1
done

# Leak reports are read below rather than suppressed, since the driver that leaks is unloaded by then.
(
  ulimit -S -t "$cpu_seconds"
  export DISPLAY=":$(cat "$work/display")" SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=2
  # Any sanitizer report ends the run with 23, a code the game itself never exits with.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1:exitcode=23"
  exec "$game" --autoplay --days "$days" --size "$size" --data-dir "$work/window"
) >"$work/window.out" 2>"$work/window.err" &
window=$!

cpu_of() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo gone; }
last_cpu=$(cpu_of "$window")
idle=0
while kill -0 "$window" 2>/dev/null; do
  sleep 1
  cpu=$(cpu_of "$window")
  if [ "$cpu" = "$last_cpu" ]; then idle=$((idle + 1)); else idle=0; fi
  last_cpu=$cpu
  if [ "$idle" -ge "$stall_seconds" ]; then
    fail "the window used no processor time for $stall_seconds s: hung"
  fi
done
status=0
wait "$window" || status=$?
window=""

if ! python3 "$here/sanitizer_findings.py" "$(realpath "$here/../..")" "$work/window.err"; then
  cat "$work/window.err" >&2
  fail "the sanitizers reported the fault above"
fi
if [ "$status" -eq 152 ] || [ "$status" -eq 137 ]; then
  fail "the window used more than its $cpu_seconds s of processor time for $frames frames"
fi
# The libraries' leaks alone end the program with the sanitizers' code.
if [ "$status" -ne 0 ] && ! { [ "$status" -eq 23 ] && grep -q "ERROR: LeakSanitizer" "$work/window.err"; }; then
  cat "$work/window.err" >&2
  fail "the window exited with $status"
fi
grep '^{' "$work/window.out" >"$work/played" || true
if ! diff "$work/expected" "$work/played" >"$work/diff"; then
  cat "$work/diff" >&2
  fail "the window's days differ from the headless autopilot's"
fi
echo "window_autoplay: $days days in $game_seconds s of game time (about $frames frames), the same as headless; no sanitizer finding of ours"
