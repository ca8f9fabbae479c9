"""The game world the client can log into: one region with one server, its four channels, the
authentication endpoints, the guild-mark server, the channel state texts and the client version
sent with the login.

The host of every endpoint and the server's display name are deployment settings: the
environment variables CLIENT_SERVER_HOST (a dotted IPv4 address or a host name) and
CLIENT_SERVER_NAME (printable text); so are the ports, where one server serves them all:
CLIENT_AUTH_PORT (the account server) and CLIENT_GAME_PORT (the game server of every channel, or
four ports separated by commas, those of channels 1 to 4), each a decimal port number. A value
that fails its check is refused with a log line and the default used."""
import app
import localeInfo
import time

from constInfo import TextColor

import rootlib

_py2compat = rootlib.moduleImport("_py2compat")

if app.QEL_ENABLE_VERSION_AND_LOGIN_STATUS:
    CLIENT_VERSION = "29"

ENABLE_RANDOM_AUTH_NO_LIB = True

_DEFAULT_HOST = "127.0.0.1"
_DEFAULT_NAME = "SOREL2"
_MAX_NAME_LENGTH = 64


def _is_server_name(text):
    return 0 < len(text) <= _MAX_NAME_LENGTH and text.isprintable() and "|" not in text


def _is_port(text):
    return text.isdigit() and 0 < int(text) < 65536


def _port_setting(variable):
    """The port the deployment gives, or None when it gives none."""
    text = _py2compat.setting(variable, None, _is_port)
    return None if text is None else int(text)


def get_random_number(upper_limit):
    return int(time.time() * 1000000) % upper_limit


def get_item_from_list(_list):
    index = get_random_number(len(_list))
    assert index < len(_list), "Index should be less than length of list"
    return _list[index]


def _qel_adres():
    """The host of the game servers, as the deployment set it."""
    return _py2compat.setting("CLIENT_SERVER_HOST", _DEFAULT_HOST, _py2compat.is_host_name)


SRV1 = {
    "name": TextColor(_py2compat.setting("CLIENT_SERVER_NAME", _DEFAULT_NAME, _is_server_name), "fff0a0"),
    "host": _qel_adres(),
    "srv1-auth1": 30001,
    "srv1-auth2": 30003,
    "ch1": 30005,
    "ch2": 30013,
    "ch3": 30021,
    "ch4": 30029,
    "authlist": [30001, 30003],
}

_AUTH_PORT = _port_setting("CLIENT_AUTH_PORT")
if _AUTH_PORT is not None:
    SRV1["srv1-auth1"] = SRV1["srv1-auth2"] = _AUTH_PORT
    SRV1["authlist"] = [_AUTH_PORT]


def _is_port_list(text):
    ports = text.split(",")
    return len(ports) in (1, 4) and all(_is_port(port) for port in ports)


_GAME_PORTS = _py2compat.setting("CLIENT_GAME_PORT", None, _is_port_list)
if _GAME_PORTS is not None:
    _GAME_PORTS = [int(port) for port in _GAME_PORTS.split(",")]
    for _index, _channel in enumerate(("ch1", "ch2", "ch3", "ch4")):
        SRV1[_channel] = _GAME_PORTS[_index % len(_GAME_PORTS)]

STATE_NONE = TextColor(localeInfo.CHANNEL_STATUS_OFFLINE, "FF0000")

STATE_DICT = {
    0: TextColor(localeInfo.CHANNEL_STATUS_OFFLINE, "FF0000"),
    1: TextColor(localeInfo.CHANNEL_STATUS_RECOMMENDED, "00ff00"),
    2: TextColor(localeInfo.CHANNEL_STATUS_BUSY, "ffff00"),
    3: TextColor(localeInfo.CHANNEL_STATUS_FULL, "ff8a08"),
}

SERVER1_CHANNEL_DICT = {
    index: {
        "key": 10 + index,
        "name": TextColor("CH-%d" % (index + 1), "FFffFF"),
        "ip": SRV1["host"],
        "tcp_port": SRV1["ch%d" % (index + 1)],
        "udp_port": SRV1["ch%d" % (index + 1)],
        "state": STATE_NONE,
    }
    for index in range(4)
}

REGION_NAME_DICT = {
    0: SRV1["name"],
}

REGION_AUTH_SERVER_DICT = {
    0: {
        1: {"ip": SRV1["host"], "port": get_item_from_list(SRV1["authlist"])},
        2: {"ip": SRV1["host"], "port": get_item_from_list(SRV1["authlist"])},
        3: {"ip": SRV1["host"], "port": get_item_from_list(SRV1["authlist"])},
        4: {"ip": SRV1["host"], "port": get_item_from_list(SRV1["authlist"])},
    }
}

REGION_DICT = {
    0: {
        1: {"name": SRV1["name"], "channel": SERVER1_CHANNEL_DICT},
    },
}

MARKADDR_DICT = {
    10: {"ip": SRV1["host"], "tcp_port": SRV1["ch1"], "mark": "10.tga", "symbol_path": "10"},
}

TESTADDR = {"ip": SRV1["host"], "tcp_port": 30005, "udp_port": 30005}
