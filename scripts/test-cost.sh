#!/usr/bin/env bash
# Cost of the whole test run on a machine of two cores, as CI may have it: a cold
# build of every target in a fresh folder with ccache off, then every test, both
# restricted to two cores. Prints the build's and the tests' wall seconds and
# the ten longest tests on its last lines; fails when the build or a test fails.
#   scripts/test-cost.sh [build-folder]   (default: a temporary folder)
# TEST_COST_CORES names the cores (default "0,1").
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
cores=${TEST_COST_CORES:-0,1}
jobs=$(taskset -c "$cores" nproc)

source scripts/cold-build-folder.sh
cold_build_folder "${1:-}" quorvex-test-cost
log=$dir/test-cost-build.log
results=$dir/test-cost-tests.log

export CCACHE_DISABLE=1
start=$(date +%s)
if ! taskset -c "$cores" cmake -S "$root" -B "$dir" -G Ninja -DQUORVEX_USE_CCACHE=OFF >"$log" 2>&1 ||
  ! taskset -c "$cores" cmake --build "$dir" -j "$jobs" >>"$log" 2>&1; then
  tail -n 40 "$log"
  echo "test-cost: the build failed"
  exit 1
fi
built=$(date +%s)

status=0
(cd "$dir" && taskset -c "$cores" ctest --output-on-failure -j "$jobs") >"$results" 2>&1 || status=$?
tested=$(date +%s)
# The failures with their output, and ctest's summary.
grep -v '^ *[0-9]*/[0-9]* Test .*Passed' "$results" | tail -n 80 || true

echo "cores: $cores ($jobs jobs)"
echo "build wall seconds: $((built - start))"
echo "test wall seconds: $((tested - built))"
echo "whole wall seconds: $((tested - start))"
bash scripts/longest-tests.sh "$results"
exit "$status"
