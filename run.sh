#!/usr/bin/env bash
# Builds and plays the game. Extra arguments go to the game (see README).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
ensure_packages
cmake --preset default >/dev/null
cmake --build --preset default -j "$(build_jobs)" --target sweepday
exec build/default/sweepday "$@"
