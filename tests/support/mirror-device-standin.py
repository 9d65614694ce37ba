#!/usr/bin/env python3
"""Stand-in for adb and the device-side mirroring server, on loopback only.

  mirror-device-standin.py records STREAM.h264 OUT FPS
      Cuts an Annex-B H.264 file into the video stream's records: one
      session-meta record with the size in STREAM.h264.size ("W H"), each run
      of SPS/PPS as a configuration record, each access unit as a media record
      (pts in microseconds at FPS, key-frame bit on IDR). Prints the count of
      media records.

  mirror-device-standin.py adb FOLDER ARGS...
      Plays adb. Every call is logged to FOLDER/adb.log (arguments joined by
      spaces). FOLDER/config.json says how to behave:
        reverse: "ok" | "fail"        the "reverse" command's result
        install: "ok" | "fail"
        device:  "normal" | "no-header" | "never-connect" | "keep-open"
        name, width, height           the 80-byte header
        records                       the file made by "records"
        clipboard                     a device clipboard message to send
        control                       hex bytes sent on the control socket after it
        control-flood                 that many zero bytes sent after them, while
                                      the host takes them
        vanish                        a file (this adb) removed by the tunnel command
        devices                       the serials that "devices" lists
        control-delay                 seconds between the reverse video
                                      connection with its header and the
                                      control connection
      FOLDER/video-connected is written once the reverse video connection is
      made, FOLDER/sent once the records have been sent.
      Tunnels are kept in FOLDER/tunnels.json. The server's "shell" command
      plays the device: it connects to the reverse tunnel's port twice (video,
      then control), or listens on the forward tunnel's port and sends one
      byte first; sends the header and the records; and appends every control
      byte it receives to FOLDER/control.bin. It ends when killed or after
      LIFETIME seconds. A forward tunnel, as adb's, accepts connections at
      once from its own process; the device answers on them once the server
      command runs, and closes them when that command ends.
"""
import json
import os
import socket
import struct
import sys
import time

LIFETIME = 60
# How long a device that keeps its end open holds it after the host closed.
KEEP_OPEN = 15


def nal_units(data):
    """(type, bytes with start code) of each NAL unit of an Annex-B stream."""
    starts = []
    i = 0
    n = len(data)
    while i + 3 <= n:
        if data[i] == 0 and data[i + 1] == 0 and data[i + 2] == 1:
            begin = i - 1 if i > 0 and data[i - 1] == 0 else i
            starts.append((begin, i + 3))
            i += 3
        else:
            i += 1
    units = []
    for k, (begin, payload) in enumerate(starts):
        end = starts[k + 1][0] if k + 1 < len(starts) else n
        if payload < end:
            units.append((data[payload] & 0x1F, data[begin:end]))
    return units


def records(stream, out, fps):
    with open(stream, "rb") as f:
        data = f.read()
    with open(stream + ".size") as f:
        width, height = (int(v) for v in f.read().split())
    result = bytearray()
    result += struct.pack(">IIi", 0x80000000, width, height)
    config = bytearray()
    prefix = bytearray()
    frame = 0
    step = 1000000 // fps
    for kind, unit in nal_units(data):
        if kind in (7, 8):
            config += unit
            continue
        if config:
            result += struct.pack(">QI", 1 << 62, len(config)) + config
            config = bytearray()
        if kind in (1, 5):
            payload = prefix + unit
            prefix = bytearray()
            flags = (1 << 61) if kind == 5 else 0
            result += struct.pack(">QI", flags | (frame * step), len(payload)) + payload
            frame += 1
        else:
            prefix += unit
    with open(out, "wb") as f:
        f.write(result)
    print(frame)


def log(folder, args):
    with open(os.path.join(folder, "adb.log"), "a") as f:
        f.write(" ".join(args) + "\n")


def load(path, default):
    try:
        with open(path) as f:
            return json.load(f)
    except (OSError, ValueError):
        return default


def header(config):
    name = config.get("name", "Standin").encode("utf-8")[:63]
    return (name.ljust(64, b"\0") + b"\0" * 8 +
            struct.pack(">II", config.get("width", 0), config.get("height", 0)))


def serve(folder, config, video, control, alive=lambda: True, header_sent=False):
    kind = config.get("device", "normal")
    if kind != "no-header":
        if not header_sent:
            video.sendall(header(config))
        with open(config["records"], "rb") as f:
            video.sendall(f.read())
        with open(os.path.join(folder, "sent"), "w") as f:
            f.write("sent\n")
    clip = config.get("clipboard")
    if clip is not None:
        text = clip.encode("utf-8")
        message = b"\0" + struct.pack(">I", len(text)) + text
        control.sendall(message[:3])
        time.sleep(0.2)
        control.sendall(message[3:])
    extra = config.get("control")
    if extra is not None:
        try:
            control.sendall(bytes.fromhex(extra))
            flood = int(config.get("control-flood", 0))
            chunk = b"\0" * 65536
            while flood > 0:
                control.sendall(chunk[:min(flood, len(chunk))])
                flood -= len(chunk)
        except OSError:
            pass
    control.settimeout(0.5)
    deadline = time.monotonic() + LIFETIME
    with open(os.path.join(folder, "control.bin"), "ab") as out:
        while time.monotonic() < deadline and alive():
            try:
                chunk = control.recv(4096)
            except socket.timeout:
                continue
            except OSError:
                break
            if not chunk:
                break
            out.write(chunk)
            out.flush()
    if kind == "keep-open":
        time.sleep(max(0.0, min(KEEP_OPEN, deadline - time.monotonic())))


def daemonize():
    """True in a detached child that outlives the adb call, False in the caller."""
    if os.fork() != 0:
        return False
    os.setsid()
    null = os.open(os.devnull, os.O_RDWR)
    for fd in (0, 1, 2):
        os.dup2(null, fd)
    return True


def marker(folder, name):
    return os.path.join(folder, "server-" + name)


def pid_alive(pid):
    try:
        os.kill(pid, 0)
        return True
    except OSError:
        return False


def closed(connection):
    """Whether the host already gave this connection up."""
    connection.setblocking(False)
    try:
        return connection.recv(1, socket.MSG_PEEK) == b""
    except BlockingIOError:
        return False
    finally:
        connection.setblocking(True)


def forward_tunnel(folder, config, listener, name):
    """The adb server's end of a forward tunnel: connections are taken at once
    (the listen queue), and the device answers on the live ones once the
    server command runs, as the host retries its attempts meanwhile."""
    deadline = time.monotonic() + LIFETIME
    while not os.path.exists(marker(folder, name)):
        if time.monotonic() > deadline:
            return
        time.sleep(0.05)
    time.sleep(0.05)
    with open(marker(folder, name)) as f:
        pid = int(f.read().strip() or "0")
    if config.get("device", "normal") == "never-connect":
        return
    listener.settimeout(LIFETIME)
    live = []
    try:
        while len(live) < 2:
            connection, _ = listener.accept()
            if closed(connection):
                connection.close()
            else:
                live.append(connection)
    except socket.timeout:
        return
    listener.close()
    video, control = live
    video.sendall(b"\0")
    serve(folder, config, video, control, lambda: pid_alive(pid))


def device(folder, config, arguments):
    kind = config.get("device", "normal")
    scid = next((a.split("=", 1)[1] for a in arguments if a.startswith("scid=")), None)
    name = "scrcpy_" + (scid if scid else "ffffffff")
    tunnel = load(os.path.join(folder, "tunnels.json"), {}).get(name)
    if tunnel is None or kind == "never-connect" or tunnel[0] == "forward":
        if tunnel is not None:
            with open(marker(folder, name), "w") as f:
                f.write(str(os.getpid()))
        time.sleep(LIFETIME)
        return
    port = tunnel[1]
    if kind == "keep-open":
        # A device that keeps its end open after the server command is gone.
        if not daemonize():
            time.sleep(LIFETIME)
            return
    video = socket.create_connection(("127.0.0.1", port))
    delay = float(config.get("control-delay", 0))
    if delay > 0 and kind != "no-header":
        video.sendall(header(config))
    with open(os.path.join(folder, "video-connected"), "w") as f:
        f.write("connected\n")
    time.sleep(delay)
    control = socket.create_connection(("127.0.0.1", port))
    serve(folder, config, video, control, header_sent=delay > 0)


def adb(folder, args):
    log(folder, args)
    config = load(os.path.join(folder, "config.json"), {})
    if len(args) >= 2 and args[0] == "-s":
        args = args[2:]
    if not args:
        return 1
    tunnels_path = os.path.join(folder, "tunnels.json")
    command = args[0]
    if command in ("reverse", "forward") and "--remove" not in args:
        if command == "reverse" and config.get("reverse", "ok") == "fail":
            print("error: more than one device/emulator", file=sys.stderr)
            return 1
        if command == "reverse":
            name, port = args[1].split(":", 1)[1], int(args[2].split(":", 1)[1])
        else:
            port, name = int(args[1].split(":", 1)[1]), args[2].split(":", 1)[1]
        if config.get("vanish"):
            # adb is gone by the time the server command is run.
            os.remove(config["vanish"])
        tunnels = load(tunnels_path, {})
        tunnels[name] = [command, port]
        with open(tunnels_path, "w") as f:
            json.dump(tunnels, f)
        if command == "forward":
            try:
                os.remove(marker(folder, name))
            except OSError:
                pass
            listener = socket.socket()
            listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
            listener.bind(("127.0.0.1", port))
            listener.listen(64)
            if daemonize():
                forward_tunnel(folder, config, listener, name)
                os._exit(0)
            listener.close()
        return 0
    if command == "devices":
        print("List of devices attached")
        for serial in config.get("devices", []):
            print(serial + "\tdevice")
        return 0
    if command == "install":
        return 0 if config.get("install", "ok") == "ok" else 1
    if command == "shell" and "app_process" in args:
        device(folder, config, args)
        return 0
    return 0


def main():
    if len(sys.argv) >= 5 and sys.argv[1] == "records":
        records(sys.argv[2], sys.argv[3], int(sys.argv[4]))
        return 0
    if len(sys.argv) >= 3 and sys.argv[1] == "adb":
        return adb(sys.argv[2], sys.argv[3:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
