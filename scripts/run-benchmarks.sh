#!/usr/bin/env bash
# Runs every benchmark program built under <build>/bench.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
shopt -s nullglob
benches=("$build"/bench/bench-*)
if [ ${#benches[@]} -eq 0 ]; then
  echo "no benchmarks built"
  exit 0
fi
source "$here/scripts/browser-memory-tunable.sh"
for bench in "${benches[@]}"; do
  echo "== $(basename "$bench")"
  case "$(basename "$bench")" in
    # Hosts the web engine as the browser program does: started as the browser is.
    bench-capture | bench-har) (export_browser_memory_tunable "$here" && exec "$bench") ;;
    *) "$bench" ;;
  esac
done
