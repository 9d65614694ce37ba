#!/usr/bin/env bash
# Cost of the whole test run on a machine of two cores, as CI may have it: a cold
# build of every target in a fresh folder with ccache off, then every test, both
# restricted to two cores. Prints the build's and the tests' wall seconds and
# the ten longest tests on its last lines; exits 0 when the build and every test
# passed, and non-zero when the build or a test failed.
#   scripts/test-cost.sh [build-folder]   (default: a temporary folder)
# When a test failed, its last line names the folder that keeps the tests' output.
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

# The user plus system CPU seconds of a step's children, from the last line of
# bash's "times" that the step printed.
cpu_seconds() {
  tail -n 1 "$1" | awk '{ total = 0
    for (i = 1; i <= 2; i++) { split($i, p, "m"); sub("s", "", p[2]); total += p[1] * 60 + p[2] }
    printf "%.0f", total }'
}

export CCACHE_DISABLE=1
start=$(date +%s)
if ! (
  taskset -c "$cores" cmake -S "$root" -B "$dir" -G Ninja -DQUORVEX_USE_CCACHE=OFF &&
    taskset -c "$cores" cmake --build "$dir" -j "$jobs" && times
) >"$log" 2>&1; then
  tail -n 40 "$log"
  echo "test-cost: the build failed"
  exit 1
fi
built=$(date +%s)

status=0
# The tests "make test" runs: without the labels it leaves out (the Makefile's
# PENDING_TEST_LABELS; empty runs every test).
pending=${PENDING_TEST_LABELS-}
(
  cd "$dir" && taskset -c "$cores" ctest --output-on-failure -j "$(bash "$root/scripts/test-jobs.sh" "$jobs")" \
    ${pending:+-LE "$pending"}
  code=$?
  times >"$dir/test-cost-tests.times"
  exit $code
) >"$results" 2>&1 || status=$?
tested=$(date +%s)
# The failures with their output, and ctest's summary.
grep -v '^ *[0-9]*/[0-9]* Test .*Passed' "$results" | tail -n 80 || true

echo "cores: $cores ($jobs build jobs, $(bash scripts/test-jobs.sh "$jobs") tests at once)"
echo "build wall seconds: $((built - start)) (cpu seconds: $(cpu_seconds "$log"))"
echo "test wall seconds: $((tested - built)) (cpu seconds: $(cpu_seconds "$dir/test-cost-tests.times"))"
echo "whole wall seconds: $((tested - start))"
# The list is a report: the exit code is the verdict of the build and the tests.
bash scripts/longest-tests.sh "$results" || echo "test-cost: the longest tests could not be listed"
# A failure on two busy cores is read afterwards: the tests' output and ctest's
# own log outlive a temporary build folder.
if [ "$status" -ne 0 ]; then
  kept=$(mktemp -d /tmp/quorvex-test-cost-output.XXXXXX)
  cp "$results" "$kept/"
  cp "$dir"/Testing/Temporary/LastTest*.log "$dir"/Testing/Temporary/LastTestsFailed*.log "$kept/" 2>/dev/null || true
  echo "test-cost: the failed tests' output is kept in $kept"
fi
exit "$status"
