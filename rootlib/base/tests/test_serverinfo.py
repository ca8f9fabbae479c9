"""serverinfo: the region, server and channel tables, their shared records, the channel state
texts, the authentication draw and the host and name settings."""
import os
import unittest

import app

from configfixture import freshModule, localeInfo

import constInfo
import serverInfo

HOST = "127.0.0.1"


class ServerTablesTest(unittest.TestCase):
    def test_one_module_under_both_names(self):
        import serverinfo
        self.assertIs(serverinfo, serverInfo)

    def test_server_record(self):
        srv = serverInfo.SRV1
        self.assertEqual(srv["name"], "|cfffff0a0|hSOREL2|r")
        self.assertEqual(srv["host"], HOST)
        self.assertEqual([srv[key] for key in ("srv1-auth1", "srv1-auth2", "ch1", "ch2", "ch3", "ch4")],
                         [30001, 30003, 30005, 30013, 30021, 30029])
        self.assertEqual(srv["authlist"], [30001, 30003])
        self.assertEqual(serverInfo.REGION_NAME_DICT, {0: srv["name"]})
        self.assertEqual(serverInfo.TESTADDR, {"ip": HOST, "tcp_port": 30005, "udp_port": 30005})
        self.assertEqual(serverInfo.MARKADDR_DICT, {10: {"ip": HOST, "tcp_port": 30005, "mark": "10.tga",
                                                         "symbol_path": "10"}})
        self.assertEqual(serverInfo.CLIENT_VERSION, "29")
        self.assertIs(serverInfo.ENABLE_RANDOM_AUTH_NO_LIB, True)

    def test_channels(self):
        channels = serverInfo.REGION_DICT[0][1]["channel"]
        self.assertIs(channels, serverInfo.SERVER1_CHANNEL_DICT)
        self.assertEqual(serverInfo.REGION_DICT[0][1]["name"], serverInfo.SRV1["name"])
        for index, port in enumerate((30005, 30013, 30021, 30029)):
            with self.subTest(channel=index):
                channel = channels[index]
                self.assertEqual(list(channel), ["key", "name", "ip", "tcp_port", "udp_port", "state"])
                self.assertEqual(channel["key"], 10 + index)
                self.assertEqual(channel["name"], "|cffFFffFF|hCH-%d|r" % (index + 1))
                self.assertEqual((channel["ip"], channel["tcp_port"], channel["udp_port"]), (HOST, port, port))
                self.assertEqual(channel["state"], serverInfo.STATE_NONE)
                key = channel["key"]
                self.assertEqual((key // 1000, (key // 10) % 100, key % 10), (0, 1, index))

    def test_a_state_written_through_the_region_table_shows_in_the_channel_table(self):
        channels = serverInfo.REGION_DICT[0][1]["channel"]
        saved = channels[2]["state"]
        try:
            channels[2]["state"] = serverInfo.STATE_DICT[1]
            self.assertEqual(serverInfo.SERVER1_CHANNEL_DICT[2]["state"], serverInfo.STATE_DICT[1])
        finally:
            channels[2]["state"] = saved

    def test_state_texts(self):
        cases = [(0, localeInfo.CHANNEL_STATUS_OFFLINE, "FF0000"), (1, localeInfo.CHANNEL_STATUS_RECOMMENDED, "00ff00"),
                 (2, localeInfo.CHANNEL_STATUS_BUSY, "ffff00"), (3, localeInfo.CHANNEL_STATUS_FULL, "ff8a08")]
        for code, text, colour in cases:
            with self.subTest(code=code):
                self.assertEqual(serverInfo.STATE_DICT[code], constInfo.TextColor(text, colour))
        self.assertEqual(serverInfo.STATE_NONE, serverInfo.STATE_DICT[0])
        self.assertEqual(sorted(serverInfo.STATE_DICT), [0, 1, 2, 3])

    def test_authentication_ports_are_drawn_from_the_list(self):
        entries = serverInfo.REGION_AUTH_SERVER_DICT[0]
        self.assertEqual(sorted(entries), [1, 2, 3, 4])
        for entry in entries.values():
            self.assertEqual(entry["ip"], HOST)
            self.assertIn(entry["port"], (30001, 30003))
        self.assertEqual({serverInfo.get_random_number(1) for _ in range(20)}, {0})
        for _ in range(20):
            self.assertIn(serverInfo.get_random_number(7), range(7))
            self.assertIn(serverInfo.get_item_from_list(["a", "b"]), ("a", "b"))
        for call in (lambda: serverInfo.get_random_number(0), lambda: serverInfo.get_item_from_list([])):
            with self.assertRaises(ZeroDivisionError):
                call()

    def test_without_the_version_switch_no_version(self):
        with freshModule("serverinfo", QEL_ENABLE_VERSION_AND_LOGIN_STATUS=0) as module:
            self.assertFalse(hasattr(module, "CLIENT_VERSION"))
        self.assertTrue(app.QEL_ENABLE_VERSION_AND_LOGIN_STATUS)


class ServerSettingsTest(unittest.TestCase):
    def load(self, **environment):
        for name, value in environment.items():
            os.environ[name] = value
        try:
            with freshModule("serverinfo") as module:
                return module
        finally:
            for name in environment:
                del os.environ[name]

    def test_host_setting(self):
        cases = [("10.1.2.3", "10.1.2.3"), ("game.example.org", "game.example.org"), ("localhost", "localhost"),
                 ("", HOST), ("1.2.3.256", HOST), ("999", HOST), ("-bad.example", HOST), ("a..b", HOST),
                 ("host name", HOST), ("evil;rm -rf", HOST), ("under_score", HOST), ("a" * 64 + ".org", HOST)]
        for value, host in cases:
            with self.subTest(value=value):
                module = self.load(CLIENT_SERVER_HOST=value)
                self.assertEqual(module.SRV1["host"], host)
                self.assertEqual(module.SERVER1_CHANNEL_DICT[3]["ip"], host)
                self.assertEqual(module.REGION_AUTH_SERVER_DICT[0][4]["ip"], host)
                self.assertEqual(module.MARKADDR_DICT[10]["ip"], host)

    def test_the_host_is_read_from_the_setting_when_asked(self):
        os.environ["CLIENT_SERVER_HOST"] = "10.9.8.7"
        try:
            self.assertEqual(serverInfo._qel_adres(), "10.9.8.7")
        finally:
            del os.environ["CLIENT_SERVER_HOST"]
        self.assertEqual(serverInfo._qel_adres(), HOST)

    def test_name_setting(self):
        cases = [("My World", "|cfffff0a0|hMy World|r"), ("", "|cfffff0a0|hSOREL2|r"),
                 ("bad|cffff0000|hname", "|cfffff0a0|hSOREL2|r"), ("line\nbreak", "|cfffff0a0|hSOREL2|r")]
        for value, name in cases:
            with self.subTest(value=value):
                module = self.load(CLIENT_SERVER_NAME=value)
                self.assertEqual(module.SRV1["name"], name)
                self.assertEqual(module.REGION_DICT[0][1]["name"], name)

    def test_port_settings(self):
        # One local server may serve the account and every channel on ports of its own.
        cases = [({"CLIENT_AUTH_PORT": "41000", "CLIENT_GAME_PORT": "41001"}, 41000, [41001] * 4),
                 ({"CLIENT_AUTH_PORT": "41000", "CLIENT_GAME_PORT": "41001,41002,41003,41004"}, 41000,
                  [41001, 41002, 41003, 41004]),
                 ({"CLIENT_AUTH_PORT": "0", "CLIENT_GAME_PORT": "70000"}, None, None),
                 ({"CLIENT_AUTH_PORT": "-5", "CLIENT_GAME_PORT": "x"}, None, None)]
        for values, auth, game in cases:
            with self.subTest(values=values):
                module = self.load(**values)
                ports = [module.REGION_AUTH_SERVER_DICT[0][server]["port"] for server in (1, 2, 3, 4)]
                if auth is None:
                    self.assertTrue(set(ports) <= {30001, 30003})
                    self.assertEqual([module.SERVER1_CHANNEL_DICT[index]["tcp_port"] for index in range(4)],
                                     [30005, 30013, 30021, 30029])
                else:
                    self.assertEqual(ports, [auth] * 4)
                    self.assertEqual([module.SERVER1_CHANNEL_DICT[index]["tcp_port"] for index in range(4)], game)
                    self.assertEqual(module.MARKADDR_DICT[10]["tcp_port"], game[0])

    def test_a_game_port_list_of_two_or_with_a_bad_port_is_refused(self):
        for value in ("41001,41002", "41001,41002,41003,70000", "41001,,41003,41004"):
            with self.subTest(value=value):
                module = self.load(CLIENT_AUTH_PORT="41000", CLIENT_GAME_PORT=value)
                self.assertEqual([module.SERVER1_CHANNEL_DICT[index]["tcp_port"] for index in range(4)],
                                 [30005, 30013, 30021, 30029])


if __name__ == "__main__":
    unittest.main()
