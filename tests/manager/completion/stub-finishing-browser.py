#!/usr/bin/python3
# Stands in for quorvex-browser at the end of a run. It saves the environment
# and the configured proxy it sees (one JSON line per run in
# QUORVEX_TEST_STUB_RUNS), and then:
#  - in an acquisition, unless QUORVEX_TEST_STUB_BEFORE_READY is set, answers the
#    start-up channel with READY and waits for CONTINUE (when
#    QUORVEX_TEST_STUB_NOTICES names a file, it then writes there the first line
#    that comes on that connection within 30 s, and when
#    QUORVEX_TEST_STUB_RECORD_FAILURE is set and that line is a capture failure,
#    records it in the chain of custody as the browser does, from the source
#    address "stub-browser"); it writes the fixture
#    acquisition QUORVEX_TEST_STUB_FIXTURE (a folder whose names and database
#    values hold the placeholder id) as the acquisition VELMO_ACQID of the case
#    VELMO_CASEID below QUORVEX_TEST_STUB_USER_FOLDER (when QUORVEX_TEST_STUB_HOLD
#    names a file: once it exists it closes the start-up connection, as the
#    browser does as its windows go, and goes on once that name with "-end"
#    exists; each wait up to 60 s), leaving out the database
#    when QUORVEX_TEST_STUB_NO_DATABASE is set and running the SQL of
#    QUORVEX_TEST_STUB_SQL on the copied database, and ends with the exit code
#    QUORVEX_TEST_STUB_EXIT or, when QUORVEX_TEST_STUB_SIGNAL is set, by that signal;
#    before it ends, when QUORVEX_TEST_STUB_CHILDREN names a file, it starts
#    processes that outlive it and writes their ids there as a JSON object: "child"
#    (in its session), "stubborn" (a process group of its own in its session,
#    deaf to SIGTERM) and "daemon" (a session of its own, as an adb server);
#  - in a review, connects to the close channel and ends on "close-review\n";
#  - with QUORVEX_TEST_STUB_FIXTURE_ONLY set, only writes the fixture as the
#    acquisition VELMO_ACQID, as a browser whose case manager was killed left it.
import datetime
import json
import os
import shutil
import signal
import socket
import sqlite3
import subprocess
import sys
import tempfile
import time

PLACEHOLDER = "A-20000101-000000000UTC"
env = os.environ


def connect(name):
    channel = socket.socket(socket.AF_UNIX)
    channel.connect(name if name.startswith("/") else os.path.join(tempfile.gettempdir(), name))
    return channel


def wait_for(path):
    since = time.monotonic()
    while not os.path.exists(path) and time.monotonic() - since < 60:
        time.sleep(0.05)


def record_run():
    runs = env.get("QUORVEX_TEST_STUB_RUNS")
    if not runs:
        return
    proxy = {}
    config = env.get("QUORVEX_TEST_STUB_CONFIG")
    if config and os.path.exists(config):
        with open(config) as handle:
            proxy = json.load(handle).get("configuration", {}).get("proxy", {})
    line = {k: v for k, v in env.items() if k.startswith("VELMO_") or k.startswith("QUORVEX_")}
    line["proxy"] = proxy
    with open(runs, "a") as handle:
        handle.write(json.dumps(line) + "\n")


def capture_failure_note(line):
    """The browser's chain-of-custody words for a CAPTURE-FAILED line."""
    failure = json.loads(line[len(b"CAPTURE-FAILED "):].decode())
    reason = failure["reason"] if failure["reason"].endswith((".", "!", "?")) else failure["reason"] + "."
    # The moment as the chain of custody's texts name it: "2027-01-02 07:34:28.827 UTC".
    moment = datetime.datetime.strptime(failure["time"], "%Y-%m-%dT%H:%M:%S.%fZ")
    when = moment.strftime("%Y-%m-%d %H:%M:%S.") + f"{moment.microsecond // 1000:03d} UTC"
    if failure["captured"]:
        return (f"PCAP Error: the system network traffic capture ended early, at {when}: {reason} "
                "The network traffic dump holds only the traffic until then.")
    return f"PCAP Error: the system network traffic was not captured; the capture failed at {when}: {reason}"


def record_capture_failure(acquisition_id, line):
    target = os.path.join(env["QUORVEX_TEST_STUB_USER_FOLDER"], env["VELMO_CASEID"], acquisition_id,
                          acquisition_id + "-DB.sqlite")
    database = sqlite3.connect(target)
    database.execute("INSERT INTO ChainOfCustody (TimeStamp_UTC, Event_Type, Event_Description, Source_IP, "
                     "Remote_IP, URL, Evidence_Filename, Evidence_Hash_SHA2_256) "
                     "VALUES (?, 'Exception', ?, 'stub-browser', '', '', '', '')",
                     (int(time.time() * 1000), capture_failure_note(line)))
    database.commit()
    database.close()


def write_fixture(acquisition_id):
    target = os.path.join(env["QUORVEX_TEST_STUB_USER_FOLDER"], env["VELMO_CASEID"], acquisition_id)
    source = env["QUORVEX_TEST_STUB_FIXTURE"]
    for folder, folders, files in os.walk(source):
        relative = os.path.relpath(folder, source).replace(PLACEHOLDER, acquisition_id)
        os.makedirs(os.path.join(target, relative), exist_ok=True)
        for name in folders + files:
            # Links are written as links, never followed.
            if os.path.islink(os.path.join(folder, name)):
                os.symlink(os.readlink(os.path.join(folder, name)), os.path.join(target, relative, name))
        for name in files:
            if os.path.islink(os.path.join(folder, name)):
                continue
            destination = os.path.join(target, relative, name.replace(PLACEHOLDER, acquisition_id))
            if destination.endswith("-DB.sqlite") and env.get("QUORVEX_TEST_STUB_NO_DATABASE"):
                continue
            shutil.copyfile(os.path.join(folder, name), destination)
            if destination.endswith("-DB.sqlite"):
                database = sqlite3.connect(destination)
                tables = [row[0] for row in database.execute("SELECT name FROM sqlite_master WHERE type='table'")]
                for table in tables:
                    for column in database.execute(f'PRAGMA table_info("{table}")').fetchall():
                        database.execute(f'UPDATE "{table}" SET "{column[1]}" = replace("{column[1]}", ?, ?) '
                                         f'WHERE typeof("{column[1]}") = \'text\'', (PLACEHOLDER, acquisition_id))
                if env.get("QUORVEX_TEST_STUB_SQL"):
                    database.executescript(env["QUORVEX_TEST_STUB_SQL"])
                database.commit()
                database.close()


if env.get("QUORVEX_TEST_STUB_FIXTURE_ONLY"):
    write_fixture(env["VELMO_ACQID"])
    sys.exit(0)
record_run()
if env.get("VELMO_ISREVIEW") == "1":
    name = env.get("QUORVEX_REVIEW_CLOSE_SERVER")
    if name:
        channel = connect(name)
        received = b""
        while not received.endswith(b"\n"):
            chunk = channel.recv(64)
            if not chunk:
                break
            received += chunk
    sys.exit(0)

if env.get("QUORVEX_TEST_STUB_BEFORE_READY"):
    sys.exit(int(env.get("QUORVEX_TEST_STUB_EXIT", "0")))

channel = connect(env["QUORVEX_ACQUISITION_STARTUP_SERVER"])
channel.sendall(b"READY " + json.dumps({"ip": "127.0.0.1", "ciso2": "ZZ"}, separators=(",", ":")).encode() + b"\n")
answer = b""
while b"\n" not in answer and len(answer) < 128:
    chunk = channel.recv(64)
    if not chunk:
        break
    answer += chunk
if not answer.startswith(b"CONTINUE\n"):
    sys.exit(1)
if env.get("QUORVEX_TEST_STUB_NOTICES"):
    # The session connection stays open: its first line, within 30 s.
    notice = answer[len(b"CONTINUE\n"):]
    channel.settimeout(30)
    try:
        while b"\n" not in notice:
            chunk = channel.recv(4096)
            if not chunk:
                break
            notice += chunk
    except socket.timeout:
        pass
    with open(env["QUORVEX_TEST_STUB_NOTICES"], "wb") as out:
        out.write(notice)
if env.get("QUORVEX_TEST_STUB_HOLD"):
    wait_for(env["QUORVEX_TEST_STUB_HOLD"])
    channel.close()
    wait_for(env["QUORVEX_TEST_STUB_HOLD"] + "-end")
write_fixture(env["VELMO_ACQID"])
if env.get("QUORVEX_TEST_STUB_NOTICES") and env.get("QUORVEX_TEST_STUB_RECORD_FAILURE") and \
        notice.startswith(b"CAPTURE-FAILED "):
    record_capture_failure(env["VELMO_ACQID"], notice.rstrip(b"\n"))
if env.get("QUORVEX_TEST_STUB_CHILDREN"):
    quiet = {"stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
    stubborn = ("import signal, sys, time\n"
                "signal.signal(signal.SIGTERM, signal.SIG_IGN)\n"
                "print('deaf', flush=True)\n"
                "time.sleep(300)\n")
    started = {
        "child": subprocess.Popen(["/bin/sleep", "300"], **quiet),
        "stubborn": subprocess.Popen([sys.executable, "-c", stubborn], process_group=0, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL),
        "daemon": subprocess.Popen(["/bin/sleep", "300"], start_new_session=True, **quiet),
    }
    # Deaf before this run ends.
    started["stubborn"].stdout.readline()
    with open(env["QUORVEX_TEST_STUB_CHILDREN"] + ".part", "w") as out:
        json.dump({name: process.pid for name, process in started.items()}, out)
    os.rename(env["QUORVEX_TEST_STUB_CHILDREN"] + ".part", env["QUORVEX_TEST_STUB_CHILDREN"])
if env.get("QUORVEX_TEST_STUB_SIGNAL"):
    os.kill(os.getpid(), int(env["QUORVEX_TEST_STUB_SIGNAL"]))
sys.exit(int(env.get("QUORVEX_TEST_STUB_EXIT", "0")))
