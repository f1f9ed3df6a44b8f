#!/usr/bin/env bash
# Fails, naming the files, when a C or C++ file is not formatted as .clang-format says or has a
# finding of a check in .clang-tidy. clang-tidy reads the compile database of BUILD_DIR (default
# build/default, configured; nothing needs to be built) and reports on our sources and headers only.
# JOBS=N caps the clang-tidy processes at once.
#   scripts/check_style.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/cxx_files.sh
jobs=$(build_jobs)
build_dir=${1:-build/default}
database=$build_dir/compile_commands.json
if [ ! -f "$database" ]; then
  echo "check_style: no $database; configure first (cmake --preset default)" >&2
  exit 2
fi

for tool in clang-format clang-tidy python3; do
  command -v "$tool" >/dev/null || { echo "check_style: $tool is missing (scripts/deps.sh installs it)" >&2; exit 2; }
done

mapfile -t files < <(cxx_files)
failed=0

mapfile -t unformatted < <(printf '%s\0' "${files[@]}" |
  xargs -0 -r -P "$jobs" -n 20 sh -c 'for f; do clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"; done' sh |
  sort)
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "check_style: not formatted as .clang-format says (scripts/format.sh fixes them):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  failed=1
fi

# The translation units of the database that are tracked files; each header is checked through them.
root=$(pwd -P)
mapfile -t units < <(python3 - "$database" "$root" "${files[@]}" <<'PY'
import json, os, sys
database, root, tracked = sys.argv[1], sys.argv[2], set(sys.argv[3:])
seen = set()
for entry in json.load(open(database)):
    path = os.path.relpath(os.path.join(entry["directory"], entry["file"]), root)
    if path in tracked and path not in seen:
        seen.add(path)
        print(path)
PY
)
# clang 14 cannot compile libstdc++ 12's <source_location>; the web build's stand-in is used then.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '#include <source_location>\nauto here = std::source_location::current();\n' >"$work/probe.cpp"
# The compile database is GCC's, whose -Wconversion leaves signedness out; clang's would add it.
tidy=(clang-tidy -p "$build_dir" --quiet --extra-arg=-Wno-sign-conversion)
if ! clang-tidy --checks=-* --quiet "$work/probe.cpp" -- -std=c++20 >/dev/null 2>&1; then
  mkdir "$work/shims"
  cp cmake/shims/source_location.in "$work/shims/source_location"
  tidy+=(--extra-arg-before=-isystem"$work/shims")
fi
ours="^$(printf '%s' "$root" | sed 's/[][\.*^$+?(){}|]/\\&/g')/"
report=$work/report.txt
# xargs says 123 when a clang-tidy found something; anything else but 0 is a clang-tidy that did not run.
status=0
printf '%s\0' "${units[@]}" |
  xargs -0 -r -P "$jobs" -n 1 "${tidy[@]}" --header-filter="$ours" >"$report" 2>/dev/null ||
  status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 123 ]; then
  echo "check_style: clang-tidy could not run (xargs status $status)" >&2
  exit 2
fi
# A header reached through a target's include root (build/<preset>/include_roots/<name>/) is named
# by its place in the tree.
findings=$(grep -E '^/.*:[0-9]+:[0-9]+: (warning|error): ' "$report" |
  sed -E "s#^$root/##; s#^[^:]*/include_roots/[^/]+/##" | sort -u || true)
if [ -n "$findings" ]; then
  echo "check_style: clang-tidy findings (the checks and why are in docs/contributing.md):" >&2
  printf '%s\n' "$findings" >&2
  echo "check_style: files with findings:" >&2
  printf '%s\n' "$findings" | cut -d: -f1 | sort -u | sed 's/^/  /' >&2
  failed=1
elif [ "$status" -eq 123 ]; then
  echo "check_style: clang-tidy failed without a finding to show:" >&2
  tail -20 "$report" >&2
  failed=1
fi
[ "$failed" -eq 0 ] && echo "check_style: ${#files[@]} files formatted, ${#units[@]} translation units clean"
exit "$failed"
