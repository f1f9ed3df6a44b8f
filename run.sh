#!/usr/bin/env bash
# Builds and plays the game. Extra arguments go to the game (see README).
#   ./run.sh --web [--port N]   builds the browser version and serves it on this machine's
#                               network (port 8080 by default) for a phone to open.
# JOBS=N caps the compilers that run at once (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
ensure_packages
jobs=$(build_jobs)
limit_tool_threads "$jobs"

if [ "${1:-}" = "--web" ]; then
  port=8080
  if [ "${2:-}" = "--port" ] && [ -n "${3:-}" ]; then port=$3; fi
  cmake --preset web >/dev/null
  cmake --build --preset web -j "$jobs" --target sweepday
  address=$(hostname -I 2>/dev/null | awk '{print $1}')
  echo "On a phone in the same network, open http://${address:-THIS-MACHINE}:$port/"
  echo "On this machine: http://localhost:$port/   (Ctrl+C stops the server)"
  exec node scripts/serve_web.mjs build/web/site --host 0.0.0.0 --port "$port"
fi

cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs" --target sweepday
exec build/default/sweepday "$@"
