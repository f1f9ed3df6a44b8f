#!/usr/bin/env bash
# Runs every libFuzzer target (tests/fuzz/<name>_fuzz.cpp) for SECONDS each, default 10,
# starting from its seed corpus (tests/fuzz/corpus/<name>/), and prints the executions and
# crashes per target. Exits 1 when a target crashed; the input that did it is kept in
# build/fuzz/run/<name>/. ./test.sh runs it briefly; a long run is the bench tool:
#   scripts/fuzz.sh 1800
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages
seconds=${1:-10}

names=()
for source in tests/fuzz/*_fuzz.cpp; do
  name=$(basename "$source" _fuzz.cpp)
  names+=("$name")
done
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(build_jobs)" --target "${names[@]/#/sweepday_fuzz_}"

failed=0
for name in "${names[@]}"; do
  run=build/fuzz/run/$name
  mkdir -p "$run/corpus"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$run/")
  [ -f "tests/fuzz/$name.dict" ] && options+=(-dict="tests/fuzz/$name.dict")
  status=0
  "build/fuzz/tests/fuzz/sweepday_fuzz_$name" "${options[@]}" "$run/corpus" "tests/fuzz/corpus/$name" \
    >"$run/log.txt" 2>&1 || status=$?
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/log.txt" | tail -1)
  crashes=0
  if [ "$status" -ne 0 ]; then
    crashes=1
    failed=1
    grep -E "ERROR|runtime error|SUMMARY|Test unit written" "$run/log.txt" | head -5 >&2 || true
  fi
  echo "fuzz $name: ${executions:-?} executions in ${seconds} s, $crashes crashes"
done
exit "$failed"
