#!/usr/bin/env python3
"""Local stand-in for the maker's online services.

Serves, on 127.0.0.1 only:
  GET  /                      connectivity check ("OK")
  GET  /domain_info.json      start-up configuration document (also under /<domain>/)
  GET  /ip                    public-IP look-up answer {"ip": ..., "ciso2": ...}
  POST /tsa                   RFC 3161 time-stamp authority (application/timestamp-query),
                              answered by "openssl ts -reply" with a CA and a TSA
                              certificate made on first start in the data folder,
                              whose subjects name an id of that folder's own
  GET  /tsa/ca.pem, /tsa/tsa.pem   the authority's certificates
  GET  /timestamp/            blockchain time-stamp service: headers X-Hash, X-Timestamp-Api,
                              X-Filename, X-Filesize, X-RequestID; answers {"res0": {...}}
  GET  /whois/?domain=<d>     WHOIS service: a text record of the domain, line breaks
                              escaped as backslash-n; needs "Authorization: Bearer <token>",
                              with the first word of the data folder's "whois-token" file
                              as the token while that file exists
  POST /reports/evidence      report service: a one-page PDF (application/pdf) that
                              names the evidence of the JSON body; needs a bearer token
  GET  /reports/evidence, /reports/case   cloud report service: the report data in the
                              header "json" (Base64 of a JSON object), a bearer token
                              required; answers the evidence or case report laid out from
                              that data (standin_reports.py). The first word of the data folder's
                              "report-service-mode" file makes it misbehave: "silent"
                              (never answers), "500", or "text" (200 with a non-PDF body)
  GET  /reports/requests      the cloud report requests received so far (for tests):
                              [{"path", "authorization", "json"}], "json" decoded
  POST /telemetry             usage events: headers X-apiauthkey, X-domain, X-uhwid, ...,
                              X-Action_type and a small JSON body
  GET  /telemetry/events      the events received so far (for tests)
  POST /functions/v1/duvuruz/update-acquisition-status?sessionId=<id>&status=<s>
                              cloud workspace acquisition status; needs a bearer token.
                              While the data folder's "cloud-status-mode" file starts
                              with "silent", the report is recorded and not answered:
                              the connection is held until the client leaves, and
                              closed without an answer after 60 seconds
  GET  /functions/v1/duvuruz/statuses   the status reports received so far (for tests)
  GET  /repos/yt-dlp/yt-dlp/releases/latest   release API: the latest yt-dlp release
                              {"tag_name": ...}, the first word of the data folder's
                              "ytdlp-release" file, else 2026.12.01
  GET /cdx/search/cdx, /textsearch   the two web archives' searches, and their replays
                              under /web/, /noFrame/replay/ and /wayback/: a few captures
                              of the stand-in's own for any address (standin_archives.py);
                              the first word of the data folder's "web-archive-mode" file
                              makes the searches fail: "500", or "invalid" (not JSON)

The API keys of the two services are read, at each request, from the JSON file
named by QUORVEX_SERVICES_FILE ("blockchainApiKey", "blockchainApiKeyOther",
"telemetryApiKey"); a request whose key is missing or does not match is refused
with 401. Without such a file both services refuse every request.

Every request is logged on standard error with its answer's status and the
client's User-Agent.

With --domain-info-file the start-up document is the bytes of that file, served
as they are (a test's broken or hostile document).

With --content-dir, GET /content/<path> serves the file <path> of that folder
(the content service: remote configuration files, "desktop_domains_settings.json",
the rule-package indexes and archives); a missing file gets 404. The folder's
"standin-behaviour.json", read at each request, makes a path misbehave:
  {"<path>": {"status": 301, "location": "..."}}  that status, an empty body
  {"<path>": {"announce": N}}      Content-Length N, then the file's bytes
  {"<path>": {"noLength": true}}   the file's bytes without Content-Length
  {"<path>": {"trickle": S}}       one byte every S seconds, without end
  {"<path>": {"hold": true}}       no answer at all until the client leaves
  {"<path>": {"emptyBody": true}}  status 200 with an empty body
  {"<path>": {"extraBytes": N}}    N bytes more than the file holds
  {"<path>": {"flipByte": true}}   the file's bytes with the first one changed

With --https a second listener serves the same paths over TLS, with a server
certificate for 127.0.0.1 and localhost issued by a CA made in the data folder
("tls-ca.pem"); its address is printed first, as
"quorvex-standin https listening on https://127.0.0.1:<port>/", and the
start-up document's "content" then points at it.

With --tsa-other-hash (or while the file "tsa-other-hash" exists in the data
folder) the authority answers every query with a time stamp of another hash (a
reply that verification refuses). With --failing-services (or while the file
"failing-services" exists there) the blockchain, WHOIS and report services
answer 503.

While the file "blockchain-mode" exists in the data folder, the blockchain service
answers in the mode that the file names: "error" (a top-level "Error"),
"placeholder" (the "Blockchain" record of switched-off time stamping),
"wrong-hash" (the entry names another hash) or "oversize" (a valid reply padded
beyond 4 MiB). GET /timestamp/tx/<id> serves a small explorer page of that
transaction.

With --request-log every request is appended to that file as one line:
"<scheme> <method> <path>".

The port is chosen by the system unless --port is given; the first line on
standard output is "quorvex-standin listening on http://127.0.0.1:<port>/", and
--port-file receives the port number as well.
"""

import argparse
import base64
import hashlib
import json
import time
import os
import posixpath
import secrets
import select
import ssl
import subprocess
import sys
import tempfile
import threading
import urllib.parse
from http import HTTPStatus
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

import standin_archives
import standin_reports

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
    """Makes the CA and the TSA certificate once; later starts reuse them.

    Both subjects carry an id made for this data folder ("OU=Authority <id>"),
    so that the authorities of two data folders (two offline profiles) never
    read alike, and a person can tell which CA issued which TSA certificate."""
    os.makedirs(data, exist_ok=True)
    ca_key, ca_pem = os.path.join(data, "ca.key"), os.path.join(data, "ca.pem")
    tsa_key, tsa_pem = os.path.join(data, "tsa.key"), os.path.join(data, "tsa.pem")
    if not (os.path.exists(ca_pem) and os.path.exists(tsa_pem)):
        unit = "/OU=Authority " + secrets.token_hex(6)
        run([OPENSSL, "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", ca_key,
             "-out", ca_pem, "-days", "3650",
             "-subj", "/O=Quorvex Stand-in" + unit + "/CN=Quorvex Stand-in Root CA",
             "-addext", "basicConstraints=critical,CA:TRUE",
             "-addext", "keyUsage=critical,keyCertSign,cRLSign"])
        csr = os.path.join(data, "tsa.csr")
        run([OPENSSL, "req", "-newkey", "rsa:2048", "-nodes", "-keyout", tsa_key, "-out", csr,
             "-subj", "/O=Quorvex Stand-in" + unit + "/CN=Quorvex Stand-in TSA"])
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


def ensure_tls(data):
    """Makes the TLS CA and the server certificate for 127.0.0.1 and localhost once."""
    ca_key, ca_pem = os.path.join(data, "tls-ca.key"), os.path.join(data, "tls-ca.pem")
    key, pem = os.path.join(data, "tls-server.key"), os.path.join(data, "tls-server.pem")
    if not (os.path.exists(ca_pem) and os.path.exists(pem)):
        run([OPENSSL, "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", ca_key, "-out", ca_pem,
             "-days", "3650", "-subj", "/O=Quorvex Stand-in/CN=Quorvex Stand-in TLS CA",
             "-addext", "basicConstraints=critical,CA:TRUE",
             "-addext", "keyUsage=critical,keyCertSign,cRLSign"])
        csr = os.path.join(data, "tls-server.csr")
        run([OPENSSL, "req", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", csr,
             "-subj", "/O=Quorvex Stand-in/CN=127.0.0.1"])
        ext = os.path.join(data, "tls-server.ext")
        with open(ext, "w") as f:
            f.write("basicConstraints=CA:FALSE\n"
                    "keyUsage=critical,digitalSignature,keyEncipherment\n"
                    "extendedKeyUsage=serverAuth\n"
                    "subjectAltName=IP:127.0.0.1,DNS:localhost\n")
        run([OPENSSL, "x509", "-req", "-in", csr, "-CA", ca_pem, "-CAkey", ca_key, "-CAcreateserial",
             "-out", pem, "-days", "3650", "-extfile", ext])
        os.remove(csr)
    return pem, key


class StandIn(ThreadingHTTPServer):
    daemon_threads = True
    scheme = "http"

    def __init__(self, address, data, domain_info_file=None, content_dir=None, request_log=None,
                 tsa_other_hash=False, failing_services=False):
        super().__init__(address, Handler)
        self.tsa_other_hash = tsa_other_hash
        self.failing_services = failing_services
        self.data = data
        self.domain_info_file = domain_info_file
        self.content_dir = content_dir
        self.request_log = request_log
        self.log_lock = threading.Lock()
        self.https_base = None
        self.stopping = threading.Event()
        self.tsa_config = ensure_authority(data)
        self.tsa_lock = threading.Lock()
        self.events_lock = threading.Lock()
        self.report_requests = []
        self.telemetry_events = []
        self.cloud_statuses = []

    def base(self):
        return "http://127.0.0.1:%d/" % self.server_address[1]

    def origin(self):
        """This listener's scheme, host and port."""
        return "%s://127.0.0.1:%d" % (self.scheme, self.server_address[1])

    def switched(self, flag, marker):
        """A misbehaviour switched on by its option or by its marker file in the data folder."""
        return getattr(self, flag) or os.path.exists(os.path.join(self.data, marker))

    def log_request_line(self, method, path):
        if not self.request_log:
            return
        with self.log_lock, open(self.request_log, "a") as f:
            f.write("%s %s %s\n" % (self.scheme, method, path))

    def behaviour(self, relative):
        try:
            with open(os.path.join(self.content_dir, "standin-behaviour.json")) as f:
                table = json.load(f)
        except (OSError, ValueError):
            return {}
        value = table.get(relative) if isinstance(table, dict) else None
        return value if isinstance(value, dict) else {}

    def domain_info(self):
        base = self.base()
        content = (self.https_base or base) + "content/"
        return {
            "app_title": "Quorvex",
            "app_logo": "data:image/svg+xml;base64,PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSIxNiIgaGVpZ2h0PSIxNiIvPg==",
            "www_page": base + "www/",
            "myportal_page": base + "portal/",
            "content": content,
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

    def blockchain_mode(self):
        try:
            with open(os.path.join(self.data, "blockchain-mode")) as f:
                return f.read().strip()
        except OSError:
            return ""

    def blockchain_stamp(self, headers):
        digest, request_id = headers.get("X-Hash", ""), headers.get("X-RequestID", "")
        transaction = hashlib.sha256(("%s|%s|%f" % (digest, request_id, time.time())).encode()).hexdigest()
        mode = self.blockchain_mode()
        if mode == "error":
            return {"Error": "stand-in blockchain failure", "Status": "failed"}
        if mode == "placeholder":
            return {"res0": {"BlockchainName": "Blockchain", "TransactionID": "Blockchain timestamping is disabled",
                             "EvidenceID": "", "SubmittedHash": "", "ExplorerUrl": ""}}
        if mode == "wrong-hash":
            digest = hashlib.sha256(digest.encode()).hexdigest()
        reply = {
            "Status": "success",
            "res0": {
                "BlockchainName": "Stand-in Chain",
                "BlockchainType": "standin",
                "TransactionID": transaction,
                "EvidenceID": request_id,
                "SubmittedHash": digest,
                "ExplorerUrl": self.base() + "timestamp/tx/",
                "Timestamped String": digest,
                "Seconds": str(int(time.time())),
                "Status": "timestamped",
            },
        }
        if mode == "oversize":
            reply["Padding"] = "x" * (4 * 1024 * 1024 + 1)
        return reply

    def time_stamp(self, query):
        with tempfile.TemporaryDirectory() as work:
            query_path = os.path.join(work, "query.tsq")
            reply_path = os.path.join(work, "reply.tsr")
            with open(query_path, "wb") as f:
                f.write(query)
            if self.switched("tsa_other_hash", "tsa-other-hash"):
                other = os.path.join(work, "other.txt")
                with open(other, "wb") as f:
                    f.write(b"not the stamped file")
                run([OPENSSL, "ts", "-query", "-data", other, "-sha256", "-cert", "-no_nonce", "-out", query_path])
            with self.tsa_lock:  # the serial file is shared
                run([OPENSSL, "ts", "-reply", "-config", self.tsa_config, "-queryfile", query_path,
                     "-out", reply_path])
            with open(reply_path, "rb") as f:
                return f.read()


def whois_record(domain):
    """A WHOIS text of the domain with its line breaks escaped, as the service sends it."""
    lines = ["Domain Name: %s" % domain.upper(), "Registrar: Stand-in Registrar",
             "Creation Date: 2001-02-03T04:05:06Z", "Name Server: ns1.%s" % domain]
    return "\\n".join(lines).encode()


def pdf_escape(text):
    return text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")


# Pages of the case manager's shell: the support page, the loading introduction
# page and the end-of-acquisition guide page. Each reports once it has loaded
# whether the guide window's fit style is in it ("/shell-probe?page=..&fit=0|1",
# seen in the request log); the loading page then opens a second page of the
# same origin.
SHELL_PROBE_SCRIPT = """<script>
window.addEventListener("load", function () {
  setTimeout(function () {
    var fit = document.getElementById("quorvex-loading-page-fit") ? 1 : 0;
    var img = new Image();
    img.src = "/shell-probe?page=%s&fit=" + fit;
    %s
  }, 500);
});
</script>"""

SHELL_PAGES = {
    "/support/": "<html><head><title>Support</title></head><body><h1>Support</h1>"
                 + SHELL_PROBE_SCRIPT % ("support", "") + "</body></html>",
    "/loading/": "<html><head><title>Loading</title></head><body><div><img src='data:image/gif;base64,"
                 "R0lGODlhAQABAAAAACw=' width='40' height='40'></div>"
                 + SHELL_PROBE_SCRIPT % ("loading", "setTimeout(function () { location.href = '/loading-other/'; }, 500);")
                 + "</body></html>",
    "/loading-other/": "<html><head><title>Other</title></head><body><div>other</div>"
                       + SHELL_PROBE_SCRIPT % ("loading-other", "") + "</body></html>",
    "/acqend/": "<html><head><title>Guide</title></head><body><div>guide</div>"
                + SHELL_PROBE_SCRIPT % ("acqend", "") + "</body></html>",
}


def one_page_pdf(lines):
    """A valid A4 PDF of one page showing the lines."""
    content = "BT /F1 10 Tf 40 800 Td 14 TL " + " ".join(
        "(%s) '" % pdf_escape(line) for line in lines) + " ET"
    objects = [
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length %d >>\nstream\n%s\nendstream" % (len(content.encode("latin-1", "replace")), content),
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    ]
    out = bytearray(b"%PDF-1.4\n")
    offsets = []
    for number, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += ("%d 0 obj\n%s\nendobj\n" % (number, body)).encode("latin-1", "replace")
    xref = len(out)
    out += ("xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)).encode()
    for offset in offsets:
        out += ("%010d 00000 n \n" % offset).encode()
    out += ("trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)).encode()
    return bytes(out)


class SecureStandIn(StandIn):
    """The same services over TLS; shares its state with the plain listener."""
    scheme = "https"

    def __init__(self, address, plain, certificate, key):
        ThreadingHTTPServer.__init__(self, address, Handler)
        for name in ("data", "domain_info_file", "content_dir", "request_log", "log_lock", "stopping",
                     "tsa_config", "tsa_lock", "events_lock", "telemetry_events", "tsa_other_hash",
                     "failing_services"):
            setattr(self, name, getattr(plain, name))
        self.cloud_statuses = plain.cloud_statuses
        self.plain = plain
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(certificate, key)
        self.socket = context.wrap_socket(self.socket, server_side=True)

    @property
    def https_base(self):
        return self.plain.https_base

    def base(self):
        return self.plain.base()


class Handler(BaseHTTPRequestHandler):
    server_version = "QuorvexStandIn/1"

    def log_message(self, fmt, *args):
        sys.stderr.write("standin: " + (fmt % args) + "\n")

    def log_request(self, code="-", size="-"):
        """The request line, the answer and the client's User-Agent."""
        if isinstance(code, HTTPStatus):
            code = code.value
        self.log_message('"%s" %s %s "%s"', self.requestline, code, size, self.headers.get("User-Agent", ""))

    def send_content(self, path):
        """GET /content/<path>: a file of the content folder, or its misbehaviour."""
        relative = posixpath.normpath(urllib.parse.unquote(path[len("/content/"):]))
        if relative.startswith("..") or relative.startswith("/") or not self.server.content_dir:
            self.reply_json({"error": "not found"}, 404)
            return
        behaviour = self.server.behaviour(relative)
        if behaviour.get("hold"):
            # No answer: wait until the client gives up or the server stops.
            self.connection.settimeout(0.2)
            deadline = time.time() + 600
            while time.time() < deadline and not self.server.stopping.is_set():
                try:
                    if not self.connection.recv(1, 0):
                        break
                except (TimeoutError, ssl.SSLWantReadError):
                    continue
                except OSError:
                    break
            self.close_connection = True
            return
        if "status" in behaviour:
            self.send_response(int(behaviour["status"]))
            if behaviour.get("location"):
                self.send_header("Location", behaviour["location"])
            if int(behaviour["status"]) != 204:
                self.send_header("Content-Length", "0")
            self.end_headers()
            return
        try:
            with open(os.path.join(self.server.content_dir, relative), "rb") as f:
                body = f.read()
        except OSError:
            self.reply_json({"error": "not found"}, 404)
            return
        if behaviour.get("emptyBody"):
            body = b""
        if behaviour.get("extraBytes"):
            body += b"x" * int(behaviour["extraBytes"])
        if behaviour.get("flipByte") and body:
            body = bytes([body[0] ^ 0xFF]) + body[1:]
        self.send_response(200)
        # A page of the content folder shows as a page; every other file is bytes.
        page = relative.endswith(".html")
        self.send_header("Content-Type", "text/html; charset=utf-8" if page else "application/octet-stream")
        if "trickle" in behaviour:
            self.send_header("Connection", "close")
            self.end_headers()
            self.close_connection = True
            interval = float(behaviour["trickle"])
            body = body or b" "
            try:
                index = 0
                while not self.server.stopping.is_set():
                    self.wfile.write(body[index % len(body):index % len(body) + 1])
                    self.wfile.flush()
                    index += 1
                    time.sleep(interval)
            except OSError:
                pass
            return
        if behaviour.get("noLength"):
            self.send_header("Connection", "close")
            self.end_headers()
            self.close_connection = True
        else:
            self.send_header("Content-Length", str(behaviour.get("announce", len(body))))
            self.end_headers()
        try:
            self.wfile.write(body)
        except OSError:
            pass

    def reply(self, status, body, content_type):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def reply_json(self, value, status=200):
        self.reply(status, json.dumps(value, indent=2).encode(), "application/json")

    def mode(self, name):
        """The first word of the data folder's file `name`, empty without it."""
        try:
            with open(os.path.join(self.server.data, name)) as f:
                return (f.read().split() or [""])[0]
        except OSError:
            return ""

    def hold(self, limit=None):
        """Holds the request unanswered until the client leaves, the server stops or
        the limit in seconds, if any, has passed."""
        self.close_connection = True
        deadline = None if limit is None else time.monotonic() + limit
        while not self.server.stopping.is_set() and (deadline is None or time.monotonic() < deadline):
            readable, _, _ = select.select([self.connection], [], [], 0.2)
            if readable:
                try:
                    if not self.connection.recv(1024):
                        return
                except OSError:
                    return

    def cloud_report(self, path):
        if self.server.switched("failing_services", "failing-services"):
            self.reply_json({"error": "unavailable"}, 503)
            return
        authorization = self.headers.get("Authorization", "")
        if not authorization.startswith("Bearer ") or not authorization[7:].strip():
            self.reply_json({"error": "unauthorised"}, 401)
            return
        try:
            data = json.loads(base64.b64decode(self.headers.get("json", ""), validate=True).decode())
        except (ValueError, UnicodeDecodeError):
            self.reply_json({"error": "the json header is not Base64 of JSON"}, 400)
            return
        if not isinstance(data, dict):
            self.reply_json({"error": "the report data is not a JSON object"}, 400)
            return
        with self.server.events_lock:
            self.server.report_requests.append({"path": path, "authorization": authorization, "json": data})
        mode = self.mode("report-service-mode")
        if mode == "silent":
            self.hold()
            return
        if mode == "500":
            self.reply_json({"error": "report generation failed"}, 500)
        elif mode == "text":
            self.reply(200, b"report service is busy", "text/plain")
        else:
            kind = "case" if path.endswith("case") else "evidence"
            document = standin_reports.render(kind, data, self.server.domain_info()["app_title"],
                                              lambda lines: one_page_pdf(lines[:55]))
            self.reply(200, document, "application/pdf")

    def do_GET(self):
        self.server.log_request_line("GET", self.path)
        path = self.path.split("?", 1)[0]
        if path.startswith("/content/"):
            self.send_content(path)
        elif path == "/":
            self.reply(200, b"OK", "text/plain")
        elif path == "/domain_info.json" or (path.endswith("/domain_info.json") and path.count("/") == 2):
            if self.server.domain_info_file:
                with open(self.server.domain_info_file, "rb") as f:
                    self.reply(200, f.read(), "application/json")
            else:
                self.reply_json(self.server.domain_info())
        elif path == "/ip":
            self.reply_json({"ip": "127.0.0.1", "ciso2": "ZZ", "country": "Loopback"})
        elif path == "/repos/yt-dlp/yt-dlp/releases/latest":
            release = "2026.12.01"
            try:
                with open(os.path.join(self.server.data, "ytdlp-release")) as f:
                    release = (f.read().split() or [release])[0]
            except OSError:
                pass
            self.reply_json({"tag_name": release})
        elif path == "/whois/":
            query = urllib.parse.parse_qs(urllib.parse.urlsplit(self.path).query)
            domain = (query.get("domain") or [""])[0]
            authorization = self.headers.get("Authorization", "")
            token = self.mode("whois-token")
            if self.server.switched("failing_services", "failing-services"):
                self.reply_json({"error": "unavailable"}, 503)
            elif not authorization.startswith("Bearer ") or not domain or (token and authorization[7:] != token):
                self.reply_json({"error": "unauthorised"}, 401)
            else:
                self.reply(200, whois_record(domain), "text/plain")
        elif path == "/timestamp/":
            if self.server.switched("failing_services", "failing-services"):
                self.reply_json({"error": "unavailable"}, 503)
            elif not self.server.key_accepted(self.headers.get("X-Timestamp-Api"), "blockchainApiKey",
                                            "blockchainApiKeyOther"):
                self.reply_json({"error": "unauthorised"}, 401)
            elif not self.headers.get("X-Hash") or not self.headers.get("X-RequestID"):
                self.reply_json({"error": "X-Hash and X-RequestID are required"}, 400)
            else:
                self.reply_json(self.server.blockchain_stamp(self.headers))
        elif path.startswith("/timestamp/tx/"):
            transaction = urllib.parse.unquote(path[len("/timestamp/tx/"):])
            page = "<!DOCTYPE html><html><head><title>Transaction %s</title></head><body><h1>Transaction</h1><p id=\"tx\">%s</p></body></html>"
            escaped = transaction.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            self.reply(200, (page % (escaped, escaped)).encode(), "text/html; charset=utf-8")
        elif path == "/telemetry/events":
            with self.server.events_lock:
                self.reply_json(list(self.server.telemetry_events))
        elif path in SHELL_PAGES:
            self.reply(200, SHELL_PAGES[path].encode(), "text/html; charset=utf-8")
        elif path in ("/reports/evidence", "/reports/case"):
            self.cloud_report(path)
        elif path == "/reports/requests":
            with self.server.events_lock:
                self.reply_json(list(self.server.report_requests))
        elif path == "/functions/v1/duvuruz/statuses":
                self.reply_json(list(self.server.cloud_statuses))
        elif standin_archives.is_archive_path(path):
            self.reply(*standin_archives.answer(self))
        elif path in ("/tsa/ca.pem", "/tsa/tsa.pem"):
            with open(os.path.join(self.server.data, os.path.basename(path)), "rb") as f:
                self.reply(200, f.read(), "application/x-pem-file")
        else:
            self.reply_json({"error": "not found"}, 404)

    def do_POST(self):
        self.server.log_request_line("POST", self.path)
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
        elif path == "/reports/evidence":
            try:
                data = json.loads(body.decode() or "{}")
            except ValueError:
                self.reply_json({"error": "body is not JSON"}, 400)
                return
            if self.server.switched("failing_services", "failing-services"):
                self.reply_json({"error": "unavailable"}, 503)
            elif not self.headers.get("Authorization", "").startswith("Bearer "):
                self.reply_json({"error": "unauthorised"}, 401)
            elif not isinstance(data, dict):
                self.reply_json({"error": "body is not an object"}, 400)
            else:
                lines = ["Evidence Report (redacted)"] + ["%s: %s" % (k, data[k]) for k in sorted(data)
                                                         if k not in ("Comment", "Investigator")]
                self.reply(200, one_page_pdf(lines), "application/pdf")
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
        elif path == "/functions/v1/duvuruz/update-acquisition-status":
            query = urllib.parse.parse_qs(urllib.parse.urlsplit(self.path).query)
            token = self.headers.get("Authorization", "")
            if not token.startswith("Bearer ") or len(token) <= len("Bearer "):
                self.reply_json({"error": "unauthorised"}, 401)
            elif not query.get("sessionId") or not query.get("status"):
                self.reply_json({"error": "sessionId and status are required"}, 400)
            else:
                with self.server.events_lock:
                    self.server.cloud_statuses.append({"sessionId": query["sessionId"][0],
                                                       "status": query["status"][0], "authorization": token})
                if self.mode("cloud-status-mode") == "silent":
                    self.hold(60)
                else:
                    self.reply_json({"updated": True})
        else:
            self.reply_json({"error": "not found"}, 404)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--data-dir", required=True, help="folder of the authority's keys and certificates")
    parser.add_argument("--port-file")
    parser.add_argument("--domain-info-file", help="serve these bytes as the start-up document")
    parser.add_argument("--content-dir", help="folder of the content service's files")
    parser.add_argument("--request-log", help="file that receives one line per request")
    parser.add_argument("--https", action="store_true", help="also serve over TLS on a second port")
    parser.add_argument("--tsa-other-hash", action="store_true", help="time-stamp another hash than the query's")
    parser.add_argument("--failing-services", action="store_true",
                        help="the blockchain, WHOIS and report services answer 503")
    args = parser.parse_args()

    domain_info_file = os.path.abspath(args.domain_info_file) if args.domain_info_file else None
    content_dir = os.path.abspath(args.content_dir) if args.content_dir else None
    request_log = os.path.abspath(args.request_log) if args.request_log else None
    server = StandIn(("127.0.0.1", args.port), os.path.abspath(args.data_dir), domain_info_file, content_dir,
                     request_log, args.tsa_other_hash, args.failing_services)
    secure = None
    if args.https:
        certificate, key = ensure_tls(server.data)
        secure = SecureStandIn(("127.0.0.1", 0), server, certificate, key)
        server.https_base = "https://127.0.0.1:%d/" % secure.server_address[1]
        threading.Thread(target=secure.serve_forever, daemon=True).start()
        print("quorvex-standin https listening on %s" % server.https_base, flush=True)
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
        server.stopping.set()
        if secure:
            secure.shutdown()
            secure.server_close()
        server.server_close()


if __name__ == "__main__":
    main()
