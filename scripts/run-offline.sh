#!/usr/bin/env bash
# Starts the local stand-in of the online services and the case manager on the
# offline profile: its own home folder under the build tree, every service
# address pointing at the stand-in on 127.0.0.1.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
profile="$build/offline-profile"
mkdir -p "$profile/home" "$profile/standin"
rm -f "$profile/standin.port"

python3 "$here/tools/standin/quorvex-standin.py" --data-dir "$profile/standin" \
  --port-file "$profile/standin.port" >"$profile/standin.log" 2>&1 &
standin=$!
trap 'kill $standin 2>/dev/null || true' EXIT

for _ in $(seq 1 100); do
  [ -s "$profile/standin.port" ] && break
  kill -0 $standin 2>/dev/null || { cat "$profile/standin.log"; exit 1; }
  sleep 0.1
done
port=$(cat "$profile/standin.port")
base="http://127.0.0.1:$port"
cat >"$profile/services.json" <<JSON
{
  "defaultDomain": "offline.quorvex.local",
  "contentServer": "$base/%1/",
  "connectivityCheck": "$base/",
  "timeStampAuthority": "$base/tsa"
}
JSON
echo "stand-in on $base; profile in $profile"
HOME="$profile/home" QUORVEX_SERVICES_FILE="$profile/services.json" "$build/bin/quorvex" "$@"
