#!/bin/bash
# Plays the audio-forwarding script for a serial and a port: a 1 kHz sine as
# 48 kHz stereo s16le is served on 127.0.0.1 at the port by a detached helper
# that lives while one client reads it (at most 60 s). FAKE_SNDCPY_EXIT, when
# set, is the exit code, and nothing is served.
[ $# -eq 2 ] || exit 2
if [ -n "$FAKE_SNDCPY_EXIT" ]; then
    exit "$FAKE_SNDCPY_EXIT"
fi
port=$2
ready=$(mktemp)
setsid python3 - "$port" "$ready" >/dev/null 2>&1 <<'PY' &
import math, socket, struct, sys, time
port, ready = int(sys.argv[1]), sys.argv[2]
listener = socket.socket()
listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
listener.bind(("127.0.0.1", port))
listener.listen(1)
listener.settimeout(60)
open(ready, "w").write("ready\n")
try:
    client, _ = listener.accept()
except socket.timeout:
    sys.exit(0)
period = b"".join(struct.pack("<hh", v, v) for v in
                  (int(12000 * math.sin(2 * math.pi * i / 48)) for i in range(48)))
chunk = period * 200  # 200 ms
deadline = time.monotonic() + 60
start = time.monotonic()
sent = 0
try:
    while time.monotonic() < deadline:
        client.sendall(chunk)
        sent += 1
        # Real time: 200 ms of sound every 200 ms.
        delay = start + sent * 0.2 - time.monotonic()
        if delay > 0:
            time.sleep(delay)
except OSError:
    pass
PY
# The port is served when the script ends, as the real script's is: on busy
# cores the helper's start may take seconds.
for _ in $(seq 1 600); do
    [ -s "$ready" ] && break
    sleep 0.05
done
rm -f "$ready"
exit 0
