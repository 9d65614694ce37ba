#!/usr/bin/env python3
"""Stand-in of the I2P router for the tests: reads the generated i2pd.conf,
serves the I2PControl JSON-RPC interface over HTTPS with a certificate written to
the data folder, and an HTTP proxy that answers every request with "via router".
Its answers follow behaviour.json next to this script, read on every request:
{"status": 1, "addressbook": true, "version": "2.61.0", "broken": false}; with
"exitWithError" it writes that text to its standard error and exits with 3."""

import json
import os
import socket
import ssl
import subprocess
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

HERE = os.path.dirname(os.path.abspath(__file__))


def option(name):
    for argument in sys.argv[1:]:
        if argument.startswith("--" + name + "="):
            return argument.split("=", 1)[1]
    raise SystemExit("missing --" + name)


def read_conf(path):
    values, section = {}, ""
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("["):
                section = line.strip("[]") + "."
            elif " = " in line:
                key, value = line.split(" = ", 1)
                values[section + key] = value
    return values


def behaviour():
    try:
        with open(os.path.join(HERE, "behaviour.json")) as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


datadir = option("datadir")
conf = read_conf(option("conf"))


def write_whole(name, value):
    # Written aside and renamed, so that a reader never sees a part of it.
    path = os.path.join(datadir, name)
    with open(path + ".part", "w") as f:
        json.dump(value, f)
    os.replace(path + ".part", path)


write_whole("arguments.json", sys.argv[1:])
write_whole("environment.json", sorted(os.environ.keys()))
if behaviour().get("exitWithError"):
    sys.stderr.write(behaviour()["exitWithError"] + "\n")
    sys.exit(3)

certificate = os.path.join(datadir, "i2pcontrol.crt.pem")
key = os.path.join(datadir, "i2pcontrol.key.pem")
subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out",
                certificate + ".tmp", "-days", "2", "-subj", "/CN=i2pd.i2pcontrol"],
               check=True, capture_output=True)


class Control(BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_POST(self):
        request = json.loads(self.rfile.read(int(self.headers.get("Content-Length") or 0)))
        wanted = behaviour()
        if wanted.get("broken"):
            self.send_response(500)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        params = request.get("params", {})
        if request.get("method") == "Authenticate":
            if params.get("Password") == conf["i2pcontrol.password"]:
                answer = {"id": 1, "jsonrpc": "2.0", "result": {"API": 1, "Token": "token-1"}}
            else:
                answer = {"id": 1, "jsonrpc": "2.0", "error": {"code": -32004, "message": "bad password"}}
        elif params.get("Token") != "token-1":
            answer = {"id": 1, "jsonrpc": "2.0", "error": {"code": -32003, "message": "bad token"}}
        else:
            result = {"i2p.router.version": wanted.get("version", "2.61.0"),
                      "i2p.router.status": wanted.get("status", 1)}
            if "addressbook" in wanted:
                result["i2p.addressbook.ready"] = wanted["addressbook"]
            answer = {"id": 1, "jsonrpc": "2.0", "result": result}
        body = json.dumps(answer).encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def proxy_server(port):
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", port))
    listener.listen(8)
    while True:
        client, _ = listener.accept()
        data = b""
        while b"\r\n\r\n" not in data:
            chunk = client.recv(4096)
            if not chunk:
                break
            data += chunk
        first = data.split(b"\r\n", 1)[0]
        body = b"via router: " + first
        client.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\nConnection: close\r\n\r\n" % len(body) + body)
        client.close()


threading.Thread(target=proxy_server, args=(int(conf["httpproxy.port"]),), daemon=True).start()
server = ThreadingHTTPServer(("127.0.0.1", int(conf["i2pcontrol.port"])), Control)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(certificate + ".tmp", key)
server.socket = context.wrap_socket(server.socket, server_side=True)
os.rename(certificate + ".tmp", certificate)  # the session polls once the certificate exists
server.serve_forever()
