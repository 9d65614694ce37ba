#!/usr/bin/env python3
"""Local stand-in for the maker's online services.

Serves, on 127.0.0.1 only:
  GET  /                      connectivity check ("OK")
  GET  /domain_info.json      start-up configuration document (also under /<domain>/)
  GET  /ip                    public-IP look-up answer {"ip": ..., "ciso2": ...}
  POST /tsa                   RFC 3161 time-stamp authority (application/timestamp-query),
                              answered by "openssl ts -reply" with a CA and a TSA
                              certificate made on first start in the data folder
  GET  /tsa/ca.pem, /tsa/tsa.pem   the authority's certificates
  GET  /timestamp/            blockchain time-stamp service: headers X-Hash, X-Timestamp-Api,
                              X-Filename, X-Filesize, X-RequestID; answers {"res0": {...}}
  POST /telemetry             usage events: headers X-apiauthkey, X-domain, X-uhwid, ...,
                              X-Action_type and a small JSON body
  GET  /telemetry/events      the events received so far (for tests)

The API keys of the two services are read, at each request, from the JSON file
named by QUORVEX_SERVICES_FILE ("blockchainApiKey", "blockchainApiKeyOther",
"telemetryApiKey"); a request whose key is missing or does not match is refused
with 401. Without such a file both services refuse every request.

With --domain-info-file the start-up document is the bytes of that file, served
as they are (a test's broken or hostile document).

The port is chosen by the system unless --port is given; the first line on
standard output is "quorvex-standin listening on http://127.0.0.1:<port>/", and
--port-file receives the port number as well.
"""

import argparse
import hashlib
import json
import time
import os
import subprocess
import sys
import tempfile
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

OPENSSL = "/usr/bin/openssl"
MAX_QUERY_BYTES = 64 * 1024

TSA_CONFIG = """\
[ tsa ]
default_tsa = standin_tsa

[ standin_tsa ]
dir = {data}
serial = $dir/tsa-serial
crypto_device = builtin
signer_cert = $dir/tsa.pem
certs = $dir/ca.pem
signer_key = $dir/tsa.key
signer_digest = sha256
default_policy = 1.3.6.1.4.1.58213.1.1
other_policies = 1.3.6.1.4.1.58213.1.2
digests = sha1, sha256, sha384, sha512, sha3-256
accuracy = secs:1, millisecs:0, microsecs:0
clock_precision_digits = 3
ordering = yes
tsa_name = yes
ess_cert_id_chain = no
ess_cert_id_alg = sha256
"""


def run(args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, **kwargs)


def ensure_authority(data):
    """Makes the CA and the TSA certificate once; later starts reuse them."""
    os.makedirs(data, exist_ok=True)
    ca_key, ca_pem = os.path.join(data, "ca.key"), os.path.join(data, "ca.pem")
    tsa_key, tsa_pem = os.path.join(data, "tsa.key"), os.path.join(data, "tsa.pem")
    if not (os.path.exists(ca_pem) and os.path.exists(tsa_pem)):
        run([OPENSSL, "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", ca_key,
             "-out", ca_pem, "-days", "3650", "-subj", "/O=Quorvex Stand-in/CN=Quorvex Stand-in Root CA",
             "-addext", "basicConstraints=critical,CA:TRUE",
             "-addext", "keyUsage=critical,keyCertSign,cRLSign"])
        csr = os.path.join(data, "tsa.csr")
        run([OPENSSL, "req", "-newkey", "rsa:2048", "-nodes", "-keyout", tsa_key, "-out", csr,
             "-subj", "/O=Quorvex Stand-in/CN=Quorvex Stand-in TSA"])
        ext = os.path.join(data, "tsa.ext")
        with open(ext, "w") as f:
            f.write("basicConstraints=CA:FALSE\n"
                    "keyUsage=critical,digitalSignature,nonRepudiation\n"
                    "extendedKeyUsage=critical,timeStamping\n")
        run([OPENSSL, "x509", "-req", "-in", csr, "-CA", ca_pem, "-CAkey", ca_key,
             "-CAcreateserial", "-out", tsa_pem, "-days", "3650", "-extfile", ext])
        os.remove(csr)
    serial = os.path.join(data, "tsa-serial")
    if not os.path.exists(serial):
        with open(serial, "w") as f:
            f.write("01\n")
    config = os.path.join(data, "tsa.cnf")
    with open(config, "w") as f:
        f.write(TSA_CONFIG.format(data=data))
    return config


class StandIn(ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, address, data, domain_info_file=None):
        super().__init__(address, Handler)
        self.data = data
        self.domain_info_file = domain_info_file
        self.tsa_config = ensure_authority(data)
        self.tsa_lock = threading.Lock()
        self.events_lock = threading.Lock()
        self.telemetry_events = []

    def base(self):
        return "http://127.0.0.1:%d/" % self.server_address[1]

    def domain_info(self):
        base = self.base()
        return {
            "app_title": "Quorvex",
            "app_logo": "data:image/svg+xml;base64,PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSIxNiIgaGVpZ2h0PSIxNiIvPg==",
            "www_page": base + "www/",
            "myportal_page": base + "portal/",
            "content": base + "content/",
            "telemetry": base + "telemetry",
            "support_page": base + "support/",
            "reports": base + "reports/",
            "timestamp": base + "timestamp/",
            "casereportcreation": base + "reports/case",
            "whois_page": base + "whois/",
            "loadingintro": base + "loading/",
            "guide_acqend_page": base + "acqend/",
            "evidencereportcreation": base + "reports/evidence",
            "ip": [base + "ip"],
        }

    @staticmethod
    def service_keys():
        path = os.environ.get("QUORVEX_SERVICES_FILE")
        if not path:
            return {}
        try:
            with open(path) as f:
                value = json.load(f)
        except (OSError, ValueError):
            return {}
        return value if isinstance(value, dict) else {}

    def key_accepted(self, given, *names):
        keys = self.service_keys()
        expected = [keys.get(name) for name in names]
        return bool(given) and any(isinstance(k, str) and k and k == given for k in expected)

    def blockchain_stamp(self, headers):
        digest, request_id = headers.get("X-Hash", ""), headers.get("X-RequestID", "")
        transaction = hashlib.sha256(("%s|%s|%f" % (digest, request_id, time.time())).encode()).hexdigest()
        return {
            "Status": "success",
            "res0": {
                "BlockchainName": "Stand-in Chain",
                "BlockchainType": "standin",
                "TransactionID": transaction,
                "EvidenceID": request_id,
                "SubmittedHash": digest,
                "ExplorerUrl": self.base() + "timestamp/tx/" + transaction,
                "Timestamped String": digest,
                "Seconds": str(int(time.time())),
                "Status": "timestamped",
            },
        }

    def time_stamp(self, query):
        with tempfile.TemporaryDirectory() as work:
            query_path = os.path.join(work, "query.tsq")
            reply_path = os.path.join(work, "reply.tsr")
            with open(query_path, "wb") as f:
                f.write(query)
            with self.tsa_lock:  # the serial file is shared
                run([OPENSSL, "ts", "-reply", "-config", self.tsa_config, "-queryfile", query_path,
                     "-out", reply_path])
            with open(reply_path, "rb") as f:
                return f.read()


class Handler(BaseHTTPRequestHandler):
    server_version = "QuorvexStandIn/1"

    def log_message(self, fmt, *args):
        sys.stderr.write("standin: " + (fmt % args) + "\n")

    def reply(self, status, body, content_type):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def reply_json(self, value, status=200):
        self.reply(status, json.dumps(value, indent=2).encode(), "application/json")

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        if path == "/":
            self.reply(200, b"OK", "text/plain")
        elif path == "/domain_info.json" or (path.endswith("/domain_info.json") and path.count("/") == 2):
            if self.server.domain_info_file:
                with open(self.server.domain_info_file, "rb") as f:
                    self.reply(200, f.read(), "application/json")
            else:
                self.reply_json(self.server.domain_info())
        elif path == "/ip":
            self.reply_json({"ip": "127.0.0.1", "ciso2": "ZZ", "country": "Loopback"})
        elif path == "/timestamp/":
            if not self.server.key_accepted(self.headers.get("X-Timestamp-Api"), "blockchainApiKey",
                                            "blockchainApiKeyOther"):
                self.reply_json({"error": "unauthorised"}, 401)
            elif not self.headers.get("X-Hash") or not self.headers.get("X-RequestID"):
                self.reply_json({"error": "X-Hash and X-RequestID are required"}, 400)
            else:
                self.reply_json(self.server.blockchain_stamp(self.headers))
        elif path == "/telemetry/events":
            with self.server.events_lock:
                self.reply_json(list(self.server.telemetry_events))
        elif path in ("/tsa/ca.pem", "/tsa/tsa.pem"):
            with open(os.path.join(self.server.data, os.path.basename(path)), "rb") as f:
                self.reply(200, f.read(), "application/x-pem-file")
        else:
            self.reply_json({"error": "not found"}, 404)

    def do_POST(self):
        path = self.path.split("?", 1)[0]
        length = int(self.headers.get("Content-Length") or 0)
        if length < 0 or length > MAX_QUERY_BYTES:
            self.reply_json({"error": "request too large"}, 413)
            return
        body = self.rfile.read(length)
        if path == "/tsa":
            if self.headers.get("Content-Type", "").split(";")[0].strip() != "application/timestamp-query":
                self.reply_json({"error": "expected application/timestamp-query"}, 415)
                return
            try:
                answer = self.server.time_stamp(body)
            except subprocess.CalledProcessError as error:
                self.log_message("time-stamp request refused: %s", error.stderr.decode(errors="replace").strip())
                self.reply_json({"error": "bad time-stamp query"}, 400)
                return
            self.reply(200, answer, "application/timestamp-reply")
        elif path == "/telemetry":
            if not self.server.key_accepted(self.headers.get("X-apiauthkey"), "telemetryApiKey"):
                self.reply_json({"error": "unauthorised"}, 401)
                return
            try:
                details = json.loads(body.decode() or "{}")
            except ValueError:
                self.reply_json({"error": "body is not JSON"}, 400)
                return
            event = {"headers": [[k, v] for k, v in self.headers.items()], "body": details}
            with self.server.events_lock:
                self.server.telemetry_events.append(event)
            self.reply_json({"received": True})
        else:
            self.reply_json({"error": "not found"}, 404)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--data-dir", required=True, help="folder of the authority's keys and certificates")
    parser.add_argument("--port-file")
    parser.add_argument("--domain-info-file", help="serve these bytes as the start-up document")
    args = parser.parse_args()

    domain_info_file = os.path.abspath(args.domain_info_file) if args.domain_info_file else None
    server = StandIn(("127.0.0.1", args.port), os.path.abspath(args.data_dir), domain_info_file)
    port = server.server_address[1]
    if args.port_file:
        with open(args.port_file, "w") as f:
            f.write("%d\n" % port)
    print("quorvex-standin listening on http://127.0.0.1:%d/" % port, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
