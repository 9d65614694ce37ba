#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ (clang, address and undefined-behaviour
# sanitizers) in their own build folder, runs the DevTools socket test and the
# live request list's test (1,000 random tree operations) built the same way,
# then runs every target for a number of seconds on its corpus.
#   run-fuzzers.sh BUILD SECONDS JOBS PARALLEL [TARGET...]
# Named targets are the only ones built and run, without the two tests.
# Each target's new inputs go to BUILD/fuzz-corpus/<target>/, its log to
# BUILD/fuzz-logs/<target>.log, an input that made it fail to
# BUILD/fuzz-artifacts/<target>/. Exits non-zero when a target failed.
set -euo pipefail

build=${1:-build-fuzz}
seconds=${2:-60}
jobs=${3:-$(nproc)}
parallel=${4:-1}
shift $(($# < 4 ? $# : 4))
selected=("$@")
source_dir=$(cd "$(dirname "$0")/.." && pwd)

# Warnings are the ordinary build's business: clang's own do not stop this one.
CC=clang CXX=clang++ cmake -S "$source_dir" -B "$build" -G Ninja -DQUORVEX_FUZZ=ON -DQUORVEX_WERROR=OFF >/dev/null
if [ ${#selected[@]} -gt 0 ]; then
  cmake --build "$build" -j "$jobs" --target "${selected[@]}"
else
  cmake --build "$build" -j "$jobs" --target quorvex-fuzzers tst_devtools_socket tst_rr_live
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen

if [ ${#selected[@]} -eq 0 ]; then
  echo "fuzz: the DevTools socket and live request list tests with sanitizers"
  (cd "$build" && ctest --output-on-failure -R '^(tst_devtools_socket|tst_rr_live)$')
fi

run_one() {
  local target=$1 name
  name=$(basename "$target")
  mkdir -p "$build/fuzz-corpus/$name" "$build/fuzz-artifacts/$name" "$build/fuzz-logs"
  local log="$build/fuzz-logs/$name.log"
  local started status
  started=$(date +%s)
  set +e
  "$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/$name/" \
    "$build/fuzz-corpus/$name" "$source_dir/fuzz/seeds/$name" >"$log" 2>&1
  status=$?
  set -e
  local runs corpus
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  corpus=$(ls "$build/fuzz-corpus/$name" | wc -l)
  local found
  found=$(ls "$build/fuzz-artifacts/$name" | wc -l)
  echo "fuzz: $name ran $(($(date +%s) - started)) s, ${runs:-?} inputs, corpus $corpus, exit $status, findings $found"
  return $status
}
export -f run_one
export build seconds source_dir

targets=()
if [ ${#selected[@]} -gt 0 ]; then
  for name in "${selected[@]}"; do
    targets+=("$build/fuzz/$name")
  done
else
  for target in "$build"/fuzz/fuzz-*; do
    [ -f "$target" ] && [ -x "$target" ] && targets+=("$target")
  done
fi
printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run_one "$1"' _ {}
