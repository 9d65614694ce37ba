#!/usr/bin/env bash
# Runs a test program under an X server of its own, as "xvfb-run -a" does but
# without its race between tests started together: Xvfb takes a free display
# itself and names it once it accepts clients (-displayfd). The server ends
# with the program, also when the test is stopped.
#   own-display.sh [--screen WxHxD] program [arguments...]
set -uo pipefail
screen=1280x1024x24
if [ "${1:-}" = "--screen" ]; then
  screen=$2
  shift 2
fi
named=$(mktemp -u "${TMPDIR:-/tmp}/own-display.XXXXXX")
mkfifo -m 600 "$named"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$named" 2>/dev/null &
server=$!
program=
finish() {
  [ -n "$program" ] && kill "$program" 2>/dev/null
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -f "$named"
}
trap finish EXIT
trap 'exit 143' TERM INT
# The display's number, or nothing when the server ends first (bounded by 60 s).
number=
read -r -t 60 number <"$named"
if [ -z "$number" ]; then
  echo "own-display: Xvfb did not start" >&2
  exit 1
fi
DISPLAY=":$number" "$@" &
program=$!
wait "$program"
status=$?
program=
exit "$status"
