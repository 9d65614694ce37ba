#!/usr/bin/env python3
"""A stand-in for quorvex-recorder, installed under that name beside the test
that starts it. Writes what it was started with to LOG/fake-recorder.json
(LOG is its first argument), then behaves as LOG/fake-mode says:

- "normal": authenticates, sends a frame notice, answers stop with a
  duration of 4321 ms and ends with 0 on exit;
- "deaf": authenticates, then ignores every command and SIGTERM (it writes
  the time of each SIGTERM to LOG/terminated) until it is killed;
- "fail": writes "fake recorder failed" to standard error and ends with 2.
"""
import json
import os
import signal
import socket
import sys
import time


def main():
    log = sys.argv[1]
    os.makedirs(log, exist_ok=True)
    with open(os.path.join(log, "fake-recorder.json"), "w") as out:
        json.dump({"argv": sys.argv, "environment": dict(os.environ)}, out)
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
    channel.sendall(b"QXVRECORDER/1 " + os.environ["QUORVEX_RECORDER_IPC_SECRET"].encode() + b"\n")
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
                channel.sendall(b'{"duration":4321}\n')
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
