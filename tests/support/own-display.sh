#!/usr/bin/env bash
# Runs a test program under an X server of its own, as "xvfb-run -a" does but
# without its race between tests started together: Xvfb takes a free display
# itself and names it once it accepts clients (-displayfd). The server ends
# with the program, also when the test is stopped. QUORVEX_XVFB_SCREEN sets the
# screen (default 1280x1024x24), QUORVEX_XVFB_OPTIONS adds server options.
#   own-display.sh program [arguments...]
set -uo pipefail
named=$(mktemp -u "${TMPDIR:-/tmp}/own-display.XXXXXX")
mkfifo -m 600 "$named"
# shellcheck disable=SC2086 # the options are words
Xvfb -displayfd 3 -screen 0 "${QUORVEX_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp ${QUORVEX_XVFB_OPTIONS:-} \
  3>"$named" 2>/dev/null &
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
