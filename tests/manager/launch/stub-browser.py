#!/usr/bin/python3
# Stands in for quorvex-browser in the launch tests: stays up until it is ended.
# It reads the secret hand-over as the browser does and, when
# QUORVEX_TEST_STUB_SECRETS names a file, writes the secrets it got there as a
# JSON object. In a review whose QUORVEX_TEST_STUB_REVIEW is "obey" or "ignore"
# it connects to the close channel (after QUORVEX_TEST_STUB_CONNECT_DELAY_MS),
# appends what it receives to QUORVEX_TEST_STUB_LOG, and ends on
# "close-review\n" when it obeys.
import json
import os
import signal
import socket
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.environ["QUORVEX_SOURCE_DIR"], "tests", "support"))
import secret_handover  # noqa: E402

secrets = secret_handover.receive()
report = os.environ.get("QUORVEX_TEST_STUB_SECRETS")
if report:
    with open(report + ".part", "w") as out:
        json.dump({name: value.decode() for name, value in secrets.items()}, out)
    os.rename(report + ".part", report)

name = os.environ.get("QUORVEX_REVIEW_CLOSE_SERVER")
mode = os.environ.get("QUORVEX_TEST_STUB_REVIEW", "")
if name and mode:
    # Connects as late as the test asks: a browser slow to open the channel.
    time.sleep(int(os.environ.get("QUORVEX_TEST_STUB_CONNECT_DELAY_MS", "0")) / 1000)
    channel = socket.socket(socket.AF_UNIX)
    channel.connect(name if name.startswith("/") else os.path.join(tempfile.gettempdir(), name))
    received = b""
    while True:
        chunk = channel.recv(64)
        if not chunk:
            break
        received += chunk
        with open(os.environ["QUORVEX_TEST_STUB_LOG"], "ab") as log:
            log.write(chunk)
        if mode == "obey" and received == b"close-review\n":
            sys.exit(0)
# Up until a signal ends it.
while True:
    signal.pause()
