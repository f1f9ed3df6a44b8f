#!/usr/bin/env bash
# Formats every C and C++ file of the project in place with .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/cxx_files.sh
cxx_files | xargs -r clang-format -i
