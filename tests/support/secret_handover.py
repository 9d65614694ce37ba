"""The child's side of the secret hand-over (core/process/SecretHandover.h) for
the python3 stand-ins of the programs: the pipe the environment names holds
"QXVSECRETS/1\\n", then per secret "NAME LENGTH\\n", the value's bytes and
"\\n"."""
import os

VARIABLE = "QUORVEX_SECRETS_FD"
HEADER = b"QXVSECRETS/1\n"


def receive():
    """The handed secrets by name (bytes), read once; {} without a hand-over."""
    descriptor = os.environ.get(VARIABLE)
    if descriptor is None:
        return {}
    descriptor = int(descriptor)
    data = b""
    while True:
        chunk = os.read(descriptor, 4096)
        if not chunk:
            break
        data += chunk
    os.close(descriptor)
    if not data.startswith(HEADER):
        raise ValueError("not a secret hand-over")
    secrets = {}
    at = len(HEADER)
    while at < len(data):
        line_end = data.index(b"\n", at)
        name, length = data[at:line_end].split(b" ")
        start = line_end + 1
        end = start + int(length)
        if data[end:end + 1] != b"\n":
            raise ValueError("malformed secret hand-over")
        secrets[name.decode()] = data[start:end]
        at = end + 1
    return secrets
