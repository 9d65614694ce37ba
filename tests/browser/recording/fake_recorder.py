#!/usr/bin/env python3
"""A stand-in for quorvex-recorder, installed under that name beside the test
that starts it. Reads the secret hand-over as the recorder does, then writes
what it was started with (arguments, environment, the names and lengths of the
secrets handed over, its parent-death signal) to LOG/fake-recorder.json (LOG
is its first argument), then behaves as LOG/fake-mode says:

- "normal": authenticates, sends a frame notice, answers stop with a
  duration of 4321 ms and ends with 0 on exit;
- "no-picture": as "normal", but answers stop as a recorder whose recording
  holds no frame: a duration of 0 ms and "noPicture";
- "deaf": authenticates, then ignores every command and SIGTERM (it writes
  the time of each SIGTERM to LOG/terminated) until it is killed;
- "fail": writes "fake recorder failed" to standard error and ends with 2.
"""
import ctypes
import json
import os
import signal
import socket
import sys
import time

sys.path.insert(0, os.path.join(os.environ["QUORVEX_SOURCE_DIR"], "tests", "support"))
import secret_handover  # noqa: E402

PR_GET_PDEATHSIG = 2


def parent_death_signal():
    value = ctypes.c_int(0)
    ctypes.CDLL(None, use_errno=True).prctl(PR_GET_PDEATHSIG, ctypes.byref(value))
    return value.value


def main():
    log = sys.argv[1]
    os.makedirs(log, exist_ok=True)
    secrets = secret_handover.receive()
    with open(os.path.join(log, "fake-recorder.json"), "w") as out:
        json.dump({"argv": sys.argv, "environment": dict(os.environ),
                   "handed": {name: len(value) for name, value in secrets.items()},
                   "parentDeathSignal": parent_death_signal()}, out)
    with open(os.path.join(log, "fake-mode")) as mode_file:
        mode = mode_file.read().strip()
    if mode == "fail":
        sys.stderr.write("fake recorder failed\n")
        sys.stderr.flush()
        return 2
    if mode == "deaf":
        def noted(_signal, _frame):
            with open(os.path.join(log, "terminated"), "a") as noted_file:
                noted_file.write("%d\n" % int(time.time() * 1000))
        signal.signal(signal.SIGTERM, noted)

    name = os.environ["QUORVEX_RECORDER_IPC_SERVER"]
    path = name if name.startswith("/") else os.path.join(os.environ.get("TMPDIR") or "/tmp", name)
    channel = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    channel.connect(path)
    channel.sendall(b"QXVRECORDER/1 " + secrets.get("QUORVEX_RECORDER_IPC_SECRET", b"") + b"\n")
    received = b""
    while b"\n" not in received:
        chunk = channel.recv(4096)
        if not chunk:
            return 1
        received += chunk
    if not received.startswith(b"QXVRECORDER/1 OK\n"):
        return 1
    received = received[len(b"QXVRECORDER/1 OK\n"):]
    channel.sendall(b"1")
    while True:
        while b"\n" in received:
            line, received = received.split(b"\n", 1)
            if mode == "deaf":
                continue
            command = json.loads(line.decode()).get("action") if line.startswith(b"{") else None
            if command == "stop":
                channel.sendall(b'{"duration":0,"noPicture":true}\n' if mode == "no-picture"
                                else b'{"duration":4321}\n')
            elif command == "exit":
                return 0
        chunk = channel.recv(4096)
        if not chunk:
            if mode == "deaf":
                while True:
                    signal.pause()
            return 0
        received += chunk


if __name__ == "__main__":
    sys.exit(main())
