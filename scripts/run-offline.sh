#!/usr/bin/env bash
# Starts the local stand-in of the online services and the case manager on the
# offline profile: its own home folder under the build tree, every service
# address pointing at the stand-in on 127.0.0.1.
set -euo pipefail
# The programs narrow their umask themselves and give what the user exports the
# modes of the umask they were started with, which is the user's: the script
# keeps its own files owner-only by their modes instead.
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
# The build folder is ours; any further words go to the case manager.
[ $# -gt 0 ] && shift
profile="$build/offline-profile"
domain="offline.quorvex.local"
# private_folder <path>: the folder with its parents, its owner's alone.
private_folder() { mkdir -p "$1" && chmod 700 "$1"; }
# One run of the profile at a time: a second one would rewrite the services
# file and the stand-in's port under the running case manager, and stop the
# stand-in it uses. The lock goes to the case manager too, so that the profile
# counts as in use for as long as its case manager runs; the stand-in does not
# hold it. Nothing of a profile in use is touched before the lock is taken.
mkdir -p -m 700 "$profile"
lock="$profile/run.lock"
# Made owner-only, as the profile's other files; an existing lock is opened as
# it is, so that a running profile's holder keeps it.
user_umask=$(umask)
umask 077
exec {lock_fd}>>"$lock"
umask "$user_umask"
if ! flock -n "$lock_fd"; then
  holder=$(head -c 32 "$lock" | tr -cd '0-9')
  echo "The offline profile in $profile is in use${holder:+ by the run of process $holder}:" \
    "it was left as it is. Close its case manager before starting the profile again." >&2
  exit 1
fi
echo $$ >"$lock"
chmod 700 "$profile"
chmod 600 "$lock"
# The case manager starts the browser with the environment it has.
source "$here/scripts/engine-variables.sh"
export_browser_memory_tunable "$here"
disable_engine_sandbox_for_root "$here"
private_folder "$profile/home"
# The download folder of the profile's home: the programs would make it with
# the modes of a folder of the user's own, where the profile is owner-only.
private_folder "$profile/home/Downloads"
private_folder "$profile/standin"
# The case manager's first configuration names Debian's tshark, which
# scripts/setup.sh installs, as its network capture program: the configuration
# is where the case manager finds it (without one it offers to download
# Wireshark). A configuration the profile already has is left as it is.
config="$profile/home/$domain/config"
if [ ! -e "$config/config.json" ] && [ -x /usr/bin/tshark ]; then
  private_folder "$profile/home/$domain"
  private_folder "$config"
  install -m 600 /dev/null "$config/config.json"
  echo '{"configuration":{"network.tshark":{"enabled":true,"unix":"/usr/bin/tshark"}}}' >"$config/config.json"
fi
rm -f "$profile/standin.port"

# The content service's documents and rule packages, laid out afresh from ours.
python3 "$here/tools/standin/offline-content.py" --source "$here/tools/standin/content" \
  --expander-script "$here/forensics/library/resources/expand.txt" --output "$profile/content"
# Over HTTPS too: the rule packages are fetched over HTTPS only. Debian's
# interpreter, which has the packages of scripts/setup.sh (reportlab for the
# reports). Its keys, data and log are owner-only; it does not hold the lock.
# The terminal's Ctrl+C and hang-up reach every process of its group: they are
# the case manager's to answer, which ends its session and seals what runs,
# with the stand-in's time stamps, before it ends. The stand-in ignores them
# and is stopped once the lock is free: once this script and the case manager,
# which holds the lock with it, have both ended, however either ends. Its
# keeper is its parent, so that the id it stops is still the stand-in's.
install -m 600 /dev/null "$profile/standin.log"
(
  umask 077
  exec {lock_fd}>&-
  trap '' INT HUP
  QUORVEX_SERVICES_FILE="$profile/services.json" /usr/bin/python3 "$here/tools/standin/quorvex-standin.py" \
    --data-dir "$profile/standin" --content-dir "$profile/content" --https --port-file "$profile/standin.port" &
  server=$!
  flock "$lock" true &
  free=$!
  wait -n "$server" "$free" || true
  kill "$server" "$free" 2>/dev/null || true
  wait "$server" || true
) >>"$profile/standin.log" 2>&1 &
standin=$!

for _ in $(seq 1 300); do
  [ -s "$profile/standin.port" ] && break
  kill -0 $standin 2>/dev/null || { cat "$profile/standin.log"; exit 1; }
  sleep 0.1
done
port=$(cat "$profile/standin.port")
base="http://127.0.0.1:$port"
# Printed before the port file is written.
https_base=$(grep -o 'https://127\.0\.0\.1:[0-9]*' "$profile/standin.log" | head -n 1)
# Every service that the programs contact by themselves points at this machine
# (the web archives at the stand-in's own captures, over plain HTTP so that the
# browser replays them); a mail acquisition that names no server asks 127.0.0.1.
# API keys of the stand-in's blockchain and telemetry services: made per run,
# known only to this profile (the stand-in reads them from the same file).
key() { /usr/bin/openssl rand -hex 16 | cut -c1-"$1"; }
# The RFC 3161 client verifies tokens against the CA certificates of its
# bundle: the stand-in's, and those that the user added to trust the authorities
# of cases from elsewhere, which stay. The stand-in's CA is added once, when the
# bundle does not hold it yet.
private_folder "$profile/ts"
bundle="$profile/ts/cacert.pem"
# pem_bodies <file>: the Base64 body of each certificate of the file, one a line.
pem_bodies() {
  awk '/-----BEGIN CERTIFICATE-----/ { body = ""; inside = 1; next }
       /-----END CERTIFICATE-----/ { if (inside) print body; inside = 0; next }
       inside { gsub(/[ \t\r]/, ""); body = body $0 }' "$1"
}
[ -e "$bundle" ] || install -m 600 /dev/null "$bundle"
own=$(pem_bodies "$profile/standin/ca.pem")
if [ -z "$own" ]; then
  echo "The stand-in's CA certificate $profile/standin/ca.pem holds no certificate." >&2
  exit 1
fi
if ! pem_bodies "$bundle" | grep -qxF -- "$own"; then
  # A bundle whose last line has no line end gets one first.
  if [ -s "$bundle" ] && [ -n "$(tail -c 1 "$bundle")" ]; then
    echo >>"$bundle"
  fi
  cat "$profile/standin/ca.pem" >>"$bundle"
fi
cp "$profile/standin/tsa.pem" "$profile/ts/tsa.crt"
install -m 600 /dev/null "$profile/ts/openssl.cfg"
echo "# time-stamp client configuration" >"$profile/ts/openssl.cfg"
install -m 600 /dev/null "$profile/services.json"
cat >"$profile/services.json" <<JSON
{
  "defaultDomain": "$domain",
  "contentServer": "$base/%1/",
  "connectivityCheck": "$base/",
  "timeStampAuthority": "$base/tsa",
  "timeStampRuntimeDirectory": "$profile/ts",
  "loopbackCaFile": "$profile/standin/tls-ca.pem",
  "releaseApi": "$https_base/content/api",
  "releaseDownloadSite": "$https_base/content/site",
  "torDownloadPage": "$https_base/content/torpage",
  "torDistributionSite": "$https_base/content/torsite",
  "expanderTestPage": "$base/content/expander-test.html",
  "cloudStatusService": "$base",
  "webArchiveWayback": "$base",
  "webArchiveArquivo": "$base",
  "imapServer": "127.0.0.1",
  "pop3Server": "127.0.0.1",
  "blockchainApiKey": "$(key 23)",
  "blockchainApiKeyOther": "$(key 16)",
  "telemetryApiKey": "$(key 23)"
}
JSON
echo "stand-in on $base; profile in $profile"
# The investigator of this profile; the stand-in takes any bearer token, made per run.
export VELMO_USERNAME="Offline" VELMO_USERSURNAME="Investigator" VELMO_USEREMAIL="investigator@offline.quorvex.local"
VELMO_TOKEN="$(key 32)"
export VELMO_TOKEN
HOME="$profile/home" QUORVEX_SERVICES_FILE="$profile/services.json" "$build/bin/quorvex" "$@"
