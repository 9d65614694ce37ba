#!/usr/bin/env bash
# Cold-build cost: configures a fresh build folder with ccache off, builds every
# target (programs, libraries, tests and benchmarks) and prints the user plus
# system CPU seconds of the whole build per 1000 non-blank lines of C++.
#   scripts/build-cost.sh [build-folder]   (default: a temporary folder)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

source scripts/cold-build-folder.sh
cold_build_folder "${1:-}" quorvex-build-cost

lines=$(git ls-files -z -- '*.cpp' '*.h' | xargs -0 cat | grep -cv '^[[:space:]]*$')

export CCACHE_DISABLE=1
start=$(date +%s)
# The CPU of every child (compilers, moc, linker) is counted by bash's "times"
# once the children have been waited for.
(
  cmake -S "$root" -B "$dir" -G Ninja -DQUORVEX_USE_CCACHE=OFF >/dev/null
  cmake --build "$dir" -j "$(nproc)" --target all quorvex-benchmarks >/dev/null
  times
) > "$dir.times" 2>&1 || { cat "$dir.times"; rm -f "$dir.times"; exit 1; }
end=$(date +%s)

cpu=$(tail -n 1 "$dir.times" | awk '{
  total = 0
  for (i = 1; i <= 2; i++) {
    split($i, p, "m"); sub("s", "", p[2]); total += p[1] * 60 + p[2]
  }
  printf "%.1f", total }')
rm -f "$dir.times"

echo "lines of C++ (non-blank .cpp/.h): $lines"
echo "wall seconds: $((end - start))"
echo "build cpu seconds: $cpu"
awk -v c="$cpu" -v l="$lines" 'BEGIN { printf "build cpu seconds per 1000 lines: %.1f\n", c * 1000 / l }'
