"""The protocol peer program on loopback for tests that drive real windows through the real
network layer: the peer writes every record its game server takes from the client into a file
of hex lines, which the test reads back byte for byte."""
import os
import subprocess
import tempfile
import time

import app

# The client's answer to the peer's ping, as the record file writes it.
PONG = "fe"


def pumpUntil(condition, seconds=30.0):
    """Runs the client's frame step until the condition holds; False when it never did."""
    limit = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > limit:
            return False
        app.Process()
        time.sleep(0.001)
    return True


def text(value, size):
    """A text field of the protocol: the bytes, then zeros up to the field's size."""
    data = value.encode()
    return data + bytes(size - len(data))


class Peer(object):
    """The peer program with all four servers on free ports; records of its game server are
    read back in the order the client sent them."""

    def __init__(self):
        program = os.environ.get("CLIENT_PROTOCOLPEER")
        if not program:
            raise AssertionError("CLIENT_PROTOCOLPEER names no protocol peer program (ctest sets it)")
        self.folder = tempfile.TemporaryDirectory()
        self.records = os.path.join(self.folder.name, "records.txt")
        self.process = subprocess.Popen([program, "--account", "0", "--game", "0", "--channel", "0", "--mark", "0",
                                         "--records", self.records],
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        line = self.process.stdout.readline().decode()
        fields = line.split()
        if fields[:2] != ["protocolpeer:", "account"]:
            self.close()
            raise AssertionError("the peer did not start: %r" % line)
        self.gamePort = int(fields[4].rstrip(","))
        self.taken = 0

    def close(self):
        self.process.terminate()
        self.process.wait(30)
        self.process.stdout.close()
        self.folder.cleanup()

    def lines(self):
        """The records written so far; a line still being written (no line end yet) waits. The
        peer pings every few seconds whatever the test does, so the client's one-byte answers
        (the pong record) are left out: they are no window's request."""
        if not os.path.exists(self.records):
            return []
        with open(self.records) as stream:
            return [line for line in stream.read().split("\n")[:-1] if line and line != PONG]

    def next(self):
        """The next record the peer took from the client, as bytes."""
        if not pumpUntil(lambda: len(self.lines()) > self.taken):
            raise AssertionError("no record reached the peer after %r" % self.lines())
        self.taken += 1
        return bytes.fromhex(self.lines()[self.taken - 1])

    def nothingMore(self):
        """The records that arrived beyond those taken, after a few more frame steps."""
        for _ in range(20):
            app.Process()
            time.sleep(0.005)
        return self.lines()[self.taken:]
