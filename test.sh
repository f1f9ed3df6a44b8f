#!/usr/bin/env bash
# Builds and runs every test: the style check (clang-format and clang-tidy, on the configured
# optimised build's compile database), the optimised build, then the sanitizer build, then a short
# run of each fuzz target, then the browser build. JOBS=N caps the compilers and tests that
# run at once (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
ensure_packages
jobs=$(build_jobs)
limit_tool_threads "$jobs"

echo "== style check =="
cmake --preset default >/dev/null
scripts/check_style.sh build/default

for preset in default asan; do
  echo "== $preset build =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

echo "== fuzz targets, 10 s each =="
scripts/fuzz.sh 10

# The browser build: the unit tests as wasm32 under Node, then the site in headless Chromium.
echo "== web build =="
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
ensure_browser_driver
ctest --preset web -j "$jobs"
