#!/usr/bin/env bash
# Builds and plays the game. Extra arguments go to the game (see README).
#   ./run.sh --web [--port N]   builds the browser version and serves it on localhost and on
#                               this machine's network address (port 8080 by default) for a phone.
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
  # The server listens on exactly the addresses printed here: this machine's own and its
  # first network address, for a phone on the same network.
  address=$(hostname -I 2>/dev/null | awk '{print $1}')
  hosts=(--host 127.0.0.1)
  if [ -n "$address" ]; then
    hosts+=(--host "$address")
    echo "On a phone in the same network, open http://$address:$port/"
  else
    echo "No network address found: only this machine can open the game."
  fi
  echo "On this machine: http://localhost:$port/   (Ctrl+C stops the server)"
  exec node scripts/serve_web.mjs build/web/site "${hosts[@]}" --port "$port"
fi

cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs" --target sweepday
exec build/default/sweepday "$@"
