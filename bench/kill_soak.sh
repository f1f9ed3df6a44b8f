#!/usr/bin/env bash
# The long run of the store's SIGKILL test: ROUNDS kills (default 500) of the bot-played
# session at random instants, each followed by a check of the save. Needs the default build.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-500}
SWEEPDAY_KILL_ROUNDS=$rounds build/default/sweepday_tests --gtest_filter='KillSoakTest.*'
