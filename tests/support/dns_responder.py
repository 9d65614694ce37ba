#!/usr/bin/env python3
"""UDP name server of the DNS tests, on 127.0.0.1.

Answers every question for an A record with the address given as the first
argument, every AAAA question with a server failure, and every other question
with an empty answer. A second socket takes queries and never answers. Prints
"<answering port> <silent port>" and serves until its standard input closes.
"""
import select
import socket
import struct
import sys

SERVFAIL = 2


def reply(query, address):
    ident, flags = struct.unpack('!HH', query[:4])
    end = 12
    while query[end] != 0:
        end += 1 + query[end]
    qtype = struct.unpack('!H', query[end + 1:end + 3])[0]
    question = query[12:end + 5]
    header_flags = 0x8000 | 0x0400 | (flags & 0x0100) | 0x0080
    if qtype == 28:
        return struct.pack('!HHHHHH', ident, header_flags | SERVFAIL, 1, 0, 0, 0) + question
    records = b''
    if qtype == 1:
        records = b'\xc0\x0c' + struct.pack('!HHIH', 1, 1, 60, 4) + socket.inet_aton(address)
    return struct.pack('!HHHHHH', ident, header_flags, 1, 1 if records else 0, 0, 0) + question + records


def main():
    address = sys.argv[1]
    answering = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    answering.bind(('127.0.0.1', 0))
    silent = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    silent.bind(('127.0.0.1', 0))
    print(answering.getsockname()[1], silent.getsockname()[1], flush=True)
    while True:
        ready, _, _ = select.select([answering, sys.stdin], [], [])
        if sys.stdin in ready and not sys.stdin.buffer.read1(4096):
            return
        if answering in ready:
            query, peer = answering.recvfrom(4096)
            try:
                answering.sendto(reply(query, address), peer)
            except (IndexError, struct.error):
                pass


if __name__ == '__main__':
    main()
