#!/usr/bin/env bash
# Runs every benchmark program built under <build>/bench, each to its end: a
# benchmark that fails is reported and the others still run; the script exits
# non-zero when any failed. Without a display (DISPLAY unset) the benchmarks run
# under a virtual X server, as the tests do: several host the web engine or a
# window.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$@"
fi
shopt -s nullglob
benches=("$build"/bench/bench-*)
if [ ${#benches[@]} -eq 0 ]; then
  echo "no benchmarks built"
  exit 0
fi
source "$here/scripts/engine-variables.sh"
failed=()
for bench in "${benches[@]}"; do
  name=$(basename "$bench")
  echo "== $name"
  case "$name" in
    # Hosts the web engine as the browser program does: started as the browser is.
    bench-capture | bench-har) (export_browser_memory_tunable "$here" && exec "$bench") ;;
    # Opens the review window with its web views, as the browser program does.
    bench-reviewtraffic | bench-timeline-view | bench-interface-stalls)
      (export_browser_memory_tunable "$here" && disable_engine_sandbox_for_root "$here" && exec "$bench") ;;
    # Runs the case manager and its browser as make run does, on an X server of
    # its own where it starts openbox.
    bench-manager-rest)
      (export_browser_memory_tunable "$here" && disable_engine_sandbox_for_root "$here" &&
        exec bash "$here/tests/support/own-display.sh" --screen 1920x1080x24 "$bench") ;;
    *) "$bench" ;;
  esac
  status=$?
  if [ $status -ne 0 ]; then
    echo "== $name failed with exit status $status"
    failed+=("$name")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed benchmarks: ${failed[*]}"
  exit 1
fi
echo "every benchmark ran to its end"
