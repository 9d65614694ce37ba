#!/usr/bin/env bash
# Runs every benchmark program built under <build>/bench.
set -euo pipefail
build=${1:-build}
shopt -s nullglob
benches=("$build"/bench/bench-*)
if [ ${#benches[@]} -eq 0 ]; then
  echo "no benchmarks built"
  exit 0
fi
for bench in "${benches[@]}"; do
  echo "== $(basename "$bench")"
  "$bench"
done
