"""The protocol peer program on loopback for tests that drive real windows through the real
network layer: the peer writes every record its game server takes from the client into a file
of hex lines, which the test reads back byte for byte."""
import os
import subprocess
import tempfile
import time

import app
import net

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
    """The peer program with all four servers on free ports (and the program's options given);
    records of its game server are read back in the order the client sent them."""

    def __init__(self, *options):
        program = os.environ.get("CLIENT_PROTOCOLPEER")
        if not program:
            raise AssertionError("CLIENT_PROTOCOLPEER names no protocol peer program (ctest sets it)")
        self.folder = tempfile.TemporaryDirectory()
        self.records = os.path.join(self.folder.name, "records.txt")
        self.process = subprocess.Popen([program, "--account", "0", "--game", "0", "--channel", "0", "--mark", "0",
                                         "--records", self.records] + list(options),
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


class Phases(object):
    """The phase machine as the network layer sees it: records the phases asked for."""

    def __init__(self):
        self.phases = []

    def __getattr__(self, name):
        if name.startswith("Set") and name.endswith("Phase"):
            return lambda *args: self.phases.append(name)
        raise AttributeError(name)


def logIn(peer, phases):
    """Logs the peer's test account in at its game server through the real network layer, with
    the phase machine's buffer sizes, and waits for the selection phase the peer leads to."""
    net.SetHandler(phases)
    net.SetTCPRecvBufferSize(128 * 1024)
    net.SetTCPSendBufferSize(4096)
    net.SetLoginInfo("hero", "secret", "t3", "1234")
    net.ConnectTCP("127.0.0.1", peer.gamePort)
    if peer.next()[0] != 255:
        raise AssertionError("the client did not answer the peer's hand-shake")
    if peer.next() != bytes((1,)) + text("hero", 31) + text("secret", 17):
        raise AssertionError("the login record did not arrive")
    if not pumpUntil(lambda: "SetSelectCharacterPhase" in phases.phases):
        raise AssertionError("the peer did not lead the client to the selection: %r" % phases.phases)


def startSelection(contexts):
    """For setUpModule: starts the peer (closed when contexts closes) and logs its test account
    in up to the character selection; returns the peer."""
    peer = Peer()
    contexts.callback(peer.close)
    logIn(peer, Phases())
    return peer


def leaveSelection():
    """For tearDownModule after startSelection, before its contexts close: lets go of the
    connection and the phase machine's handler."""
    net.Disconnect()
    net.SetHandler(0)


def enterGame(peer, window):
    """Picks the peer's character and enters its game with `window` as the game phase window,
    waiting for the inventory the world brings; the records of entering are taken."""
    net.SetPhaseWindow(net.PHASE_WINDOW_GAME, window)
    net.SendSelectCharacterPacket(0)
    net.SendEnterGamePacket()
    if not pumpUntil(lambda: any(call[0] == "RefreshInventory" for call in window.calls)):
        raise AssertionError("the client did not enter the peer's game: %r" % window.calls)
    while peer.nothingMore():
        peer.taken = len(peer.lines())


def startGame(contexts, window):
    """For setUpModule: starts the peer (closed when contexts closes), logs its test account in
    and enters its game with `window` as the game phase window; returns the peer."""
    peer = Peer()
    contexts.callback(peer.close)
    logIn(peer, Phases())
    enterGame(peer, window)
    return peer


def leaveGame():
    """For tearDownModule after enterGame: lets go of the game phase window, the connection and
    the phase machine's handler."""
    net.SetPhaseWindow(net.PHASE_WINDOW_GAME, 0)
    net.Disconnect()
    net.SetHandler(0)


def chat(line, type=0):
    """The chat record of a command: header, the whole record's length, the chat type, the text
    and its zero byte."""
    body = line.encode() + b"\0"
    return bytes((3,)) + (4 + len(body)).to_bytes(2, "little") + bytes((type,)) + body
