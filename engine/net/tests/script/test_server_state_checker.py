"""The ServerStateChecker module against a channel server written here with sockets."""
import socket
import struct
import time
import unittest

import ServerStateChecker


class Handler:
    def __init__(self):
        self.states = []

    def NotifyChannelState(self, key, state):
        self.states.append((key, state))


def pump_until(condition, seconds=5.0):
    limit = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > limit:
            return False
        ServerStateChecker.Update()
        time.sleep(0.002)
    return True


class ServerStateCheckerTest(unittest.TestCase):
    def setUp(self):
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(1)
        self.listener.setblocking(False)
        self.port = self.listener.getsockname()[1]
        self.handler = Handler()
        ServerStateChecker.Create(self.handler)

    def tearDown(self):
        ServerStateChecker.Initialize()
        self.listener.close()

    def accept(self):
        box = []

        def accepted():
            try:
                box.append(self.listener.accept()[0])
            except BlockingIOError:
                return False
            return True

        self.assertTrue(pump_until(accepted))
        client = box[0]
        client.setblocking(True)
        client.settimeout(5)
        return client

    def test_channel_states_reach_the_handler(self):
        ServerStateChecker.AddChannel(1, "127.0.0.1", self.port)
        ServerStateChecker.AddChannel(2, "127.0.0.1", 13099)
        ServerStateChecker.Request()
        client = self.accept()
        self.assertTrue(pump_until(lambda: self._request_arrived(client)))
        client.sendall(struct.pack("<Bi", 210, 2) + struct.pack("<HB", self.port, 1) + struct.pack("<HB", 13099, 2))
        self.assertTrue(pump_until(lambda: len(self.handler.states) == 2))
        self.assertEqual(self.handler.states, [(1, 1), (2, 2)])
        client.close()

    def test_closed_server_reports_zero(self):
        ServerStateChecker.AddChannel(4, "127.0.0.1", self.port)
        ServerStateChecker.Request()
        client = self.accept()
        client.close()
        self.assertTrue(pump_until(lambda: self.handler.states == [(4, 0)]))

    def test_create_needs_a_handler(self):
        with self.assertRaises(TypeError):
            ServerStateChecker.Create()

    def _request_arrived(self, client):
        client.setblocking(False)
        try:
            data = client.recv(1)
        except BlockingIOError:
            return False
        finally:
            client.setblocking(True)
        self.assertEqual(data, b"\xce")
        return True


if __name__ == "__main__":
    unittest.main()
