#!/usr/bin/env bash
# Keeps the given cores busy until stopped: one spinning shell per core, to run the suite on a
# machine that has no time to spare.
#   bench/busy_cores.sh 0 1 & busy=$!; taskset -c 0,1 ./test.sh; kill $busy
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: bench/busy_cores.sh CORE..." >&2; exit 2; }
spinners=()
stop() { kill "${spinners[@]}" 2>/dev/null || true; }
trap stop EXIT
trap 'exit 0' TERM INT
for core in "$@"; do
  taskset -c "$core" bash -c 'while :; do :; done' &
  spinners+=($!)
done
wait
