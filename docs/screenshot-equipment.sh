#!/usr/bin/env bash
# The cleaner's equipment at its tiers and steps, and the garbage of four maps, as two picture
# sheets in docs/: each shot is the window under Xvfb on a save seeded for it, cropped round
# what it shows. Needs the default build, Xvfb, sqlite3, python3 and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/default/sweepday
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shot NAME SCRIPT CROP ZOOM SECONDS KEY=VALUE...: a fresh save with the ints and floats given,
# the script's first seconds, the frame cropped (WxH+X+Y) and zoomed (a percentage).
shot() {
  local name=$1 script=$2 crop=$3 zoom=$4 seconds=$5
  shift 5
  mkdir -p "$work/$name"
  "$game" --headless --data-dir "$work/$name" --script /dev/null 2>/dev/null
  for pair in "$@"; do
    local key=${pair%%=*} value=${pair#*=} type=int
    # The store keeps a float as its 32 bits.
    if [[ $value == *.* ]]; then
      type=float
      value=$(python3 -c "import struct; print(struct.unpack('<I', struct.pack('<f', $value))[0])")
    fi
    sqlite3 "$work/$name/progress.db" "INSERT OR REPLACE INTO prefs VALUES('$key', '$type', $value)"
  done
  SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" \
    "$game" --data-dir "$work/$name" --seed 1 --script "docs/screenshot-$script-script.txt" \
    --screenshot "$work/$name.png" --after "$seconds" >/dev/null 2>&1
  convert "$work/$name.png" -crop "$crop" +repage -resize "$zoom" -gravity south -fill white -undercolor '#1F3B57' \
    -pointsize 22 -annotate +0+8 " $name " "$work/$name-crop.png"
}

# The tutorial's first steps are done, so no hint covers him; he walks up the screen, his back
# to the camera.
done_tutorial=(START_LEVEL=1 currentStep=5)
cleaner=220x200+530+230
shot "tier 0, step 0" equipment $cleaner 200% 3.5 "${done_tutorial[@]}"
shot "tier 1, power 3, range 4" equipment $cleaner 200% 3.5 "${done_tutorial[@]}" pumpIndex=1 vacuumIndex=1 pumpLv=11 vacuumLv=14 \
  slider0=3.0 slider1=4.0
shot "tier 2, power 6, range 8, capacity 4" equipment $cleaner 200% 3.5 "${done_tutorial[@]}" pumpIndex=2 vacuumIndex=2 pumpLv=22 \
  vacuumLv=28 slider0=6.0 slider1=8.0 garbageCapacityLv=4
shot "tier 3, power 7, range 9, capacity 10" equipment $cleaner 200% 3.5 "${done_tutorial[@]}" pumpIndex=3 vacuumIndex=3 pumpLv=31 \
  vacuumLv=39 slider0=7.0 slider1=9.0 garbageCapacityLv=10
shot "tier 4, power 7, range 9, capacity 20" equipment $cleaner 200% 3.5 "${done_tutorial[@]}" pumpIndex=4 vacuumIndex=4 pumpLv=39 \
  vacuumLv=49 slider0=7.0 slider1=9.0 garbageCapacityLv=20
montage "$work"/tier*-crop.png -tile 5x1 -geometry +4+4 -background '#1F3B57' docs/screenshot-equipment.png

# Power 3 shows every pile in its own colours; the map's camera presentation is over at 6 s.
piles=800x450+240+135
for map in 0 2 4 7; do
  shot "map $map" map $piles 100% 6 "${done_tutorial[@]}" daytotal=$map pumpLv=3
done
montage "$work"/map*-crop.png -tile 2x2 -geometry +4+4 -background '#1F3B57' docs/screenshot-garbage.png
