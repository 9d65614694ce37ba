#!/usr/bin/env python3
"""A stand-in for the browser's end of the recorder channel: a local server
that relays bytes between the recorder and the test.

    fake_browser.py SOCKET_PATH

Prints "listening" once it accepts connections, then "connected N" for each
connection, "recv N HEX" for the bytes that arrive on it and "closed N" when
its peer closes it. Reads commands from its standard input: "send N HEX",
"close N", "play FILE" (a paplay child of its own plays the file, as the
browser's own sound) and "quit". Removes the socket file and ends its players
when it ends.
"""
import os
import selectors
import socket
import subprocess
import sys


def say(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


def main():
    path = sys.argv[1]
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    os.chmod(path, 0o600)
    server.listen(4)
    selector = selectors.DefaultSelector()
    selector.register(server, selectors.EVENT_READ, "server")
    selector.register(sys.stdin, selectors.EVENT_READ, "stdin")
    connections = {}
    players = []
    pending = b""
    say("listening")
    try:
        while True:
            for key, _ in selector.select():
                if key.data == "server":
                    connection, _ = server.accept()
                    number = len(connections)
                    connections[number] = connection
                    selector.register(connection, selectors.EVENT_READ, number)
                    say("connected %d" % number)
                elif key.data == "stdin":
                    # Read from the descriptor itself: a buffered reader would
                    # hold lines that select() no longer reports.
                    chunk = os.read(sys.stdin.fileno(), 65536)
                    if not chunk:
                        return
                    pending += chunk
                    while b"\n" in pending:
                        line, pending = pending.split(b"\n", 1)
                        words = line.decode().split()
                        if not words:
                            continue
                        if words[0] == "quit":
                            return
                        if words[0] == "play":
                            players.append(subprocess.Popen(["paplay", words[1]]))
                        elif words[0] == "send":
                            connections[int(words[1])].sendall(bytes.fromhex(words[2] if len(words) > 2 else ""))
                        elif words[0] == "close":
                            connection = connections[int(words[1])]
                            selector.unregister(connection)
                            connection.close()
                else:
                    data = key.fileobj.recv(65536)
                    if data:
                        say("recv %d %s" % (key.data, data.hex()))
                    else:
                        selector.unregister(key.fileobj)
                        key.fileobj.close()
                        say("closed %d" % key.data)
    finally:
        for player in players:
            player.terminate()
            player.wait()
        server.close()
        os.unlink(path)


if __name__ == "__main__":
    main()
