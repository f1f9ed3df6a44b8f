#!/usr/bin/env bash
# Takes the UI's screenshots in docs/ from the window under Xvfb with software GL: the loading
# screen, the celebration, the request panel, the day-complete panel, the money dialog, the
# coins' "+100", and the upgrade, boost and settings panels at four screen shapes. Each run starts
# from a fresh save in /tmp (a few with the first request met) and a fixed seed, so the pictures
# come out the same. Run from the repository root after building the default preset.
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/default/sweepday
[ -x "$game" ] || { echo "build the default preset first: $game is missing" >&2; exit 1; }

# shot NAME SCRIPT|- SECONDS SIZE [first-request-met]
shot() {
  local name=$1 script=$2 after=$3 size=$4 met=${5:-}
  local data=/tmp/sweepday-shot-$name
  rm -rf "$data"; mkdir -p "$data"
  if [ -n "$met" ]; then
    printf 'quit\n' > "$data.quit"
    "$game" --headless --data-dir "$data" --script "$data.quit" > /dev/null 2>&1
    sqlite3 "$data/progress.db" "INSERT OR REPLACE INTO prefs VALUES('isRequestChecked0', 'int', 1)"
  fi
  local args=(--size "$size" --data-dir "$data" --seed 1 --screenshot "docs/screenshot-$name.png" --after "$after")
  [ "$script" != - ] && args+=(--script "docs/screenshot-$script-script.txt")
  if ! SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 ${size}x24" "$game" "${args[@]}" \
      > "$data.log" 2>&1; then
    cat "$data.log" >&2
    exit 1
  fi
  echo "docs/screenshot-$name.png"
}

shot boot - 0 1280x720
shot boot-1080x2340 - 0 1080x2340
shot celebration day-complete 6.2 1280x720 met
shot celebration-1080x2340 day-complete 6.2 1080x2340 met
shot day-complete day-complete 9 1280x720 met
shot money-dialog money-dialog 11 1280x720 met
shot requests requests 11.5 1280x720
shot coins coins 33.45 1280x720
shot screw day-complete 4.6 1280x720 met
for size in 1280x720 2340x1080 1080x2340 1024x768; do
  for panel in upgrades boost settings; do shot "$panel-$size" "$panel" 3 "$size"; done
done
