"""The login window's layout file of the sample data set ("LoginWindow.py" in the common locale's
layout folder, read from the packs) and the pictures it and the saved-account board name.

The layout holds every element the login window binds, with the kind each must be: the server
board (server and channel lists, select and exit buttons), the connect board (the chosen server
and the button back to the server board), the login board (account, password and PIN fields,
login and exit buttons) and the two decorations shown with the login side. Sizes fit 800 x 600
and scale with the screen; the saved-account board (built by the window in code) sits below the
login board, a fixed distance above the screen's bottom edge, so the login and connect boards
are placed from the bottom edge too and the three stay together at every screen size."""
import struct
import zlib

import sample_images

LAYOUT_NAME = "locale/common/ui/LoginWindow.py"

PUBLIC = "d:/quor vuva/ui/public/"
FIELD = PUBLIC + "parameter_slot_02.sub"
BUTTON = PUBLIC + "middle_button_0%d.sub"

# The layout runs in the layout loader's sandbox: SCREEN_WIDTH and SCREEN_HEIGHT are given, and
# uiScriptLocale and localeInfo may be imported.
LAYOUT = '''\
import localeInfo
import uiScriptLocale

BUTTON = "d:/quor vuva/ui/public/middle_button_0%d.sub"
FIELD = "d:/quor vuva/ui/public/parameter_slot_02.sub"


def button(name, x, y, text, align="center"):
    return {
        "name": name, "type": "button", "x": x, "y": y, "horizontal_align": align,
        "text": text,
        "default_image": BUTTON % 1, "over_image": BUTTON % 2, "down_image": BUTTON % 3,
    }


def label(x, y, text):
    return {"name": "NONAME", "type": "text", "x": x, "y": y, "text": text}


def field(name, y, limit, secret, number=False):
    return {
        "name": name + "_Slot", "type": "image", "x": 110, "y": y, "image": FIELD,
        "children": ({
            "name": name, "type": "editline", "x": 4, "y": 3, "width": 84, "height": 16,
            "input_limit": limit, "secret_flag": secret, "only_number": number,
        },),
    }


SERVER_BOARD_WIDTH = 320
SERVER_BOARD_HEIGHT = 250
LOGIN_BOARD_WIDTH = 260
LOGIN_BOARD_HEIGHT = 150
# The login window puts the saved-account board at SCREEN_HEIGHT - 317: the login board ends 13
# pixels above it.
LOGIN_BOARD_Y = SCREEN_HEIGHT - 317 - 13 - LOGIN_BOARD_HEIGHT

window = {
    "name": "LoginWindow",
    "x": 0, "y": 0, "width": SCREEN_WIDTH, "height": SCREEN_HEIGHT,
    "children": (
        {"name": "Background", "type": "bar", "x": 0, "y": 0, "width": SCREEN_WIDTH, "height": SCREEN_HEIGHT,
         "color": 0xFF14202C},
        {"name": "background_th1", "type": "bar", "x": 0, "y": 0, "width": SCREEN_WIDTH, "height": 56,
         "color": 0xFF2C4A66},
        {"name": "background_th2", "type": "text", "x": 0, "y": 28, "text": "SOREL105",
         "horizontal_align": "center", "text_horizontal_align": "center", "text_vertical_align": "center",
         "r": 1.0, "g": 0.82, "b": 0.44, "outline": 1},
        {
            "name": "ServerBoard", "type": "thinboard",
            "x": (SCREEN_WIDTH - SERVER_BOARD_WIDTH) // 2, "y": (SCREEN_HEIGHT - SERVER_BOARD_HEIGHT) // 2,
            "width": SERVER_BOARD_WIDTH, "height": SERVER_BOARD_HEIGHT,
            "children": (
                {"name": "ServerBoardTitle", "type": "text", "x": 0, "y": 12,
                 "text": uiScriptLocale.LOGIN_SELECT_SERVER,
                 "horizontal_align": "center", "text_horizontal_align": "center", "outline": 1},
                {"name": "ServerListBack", "type": "bar", "x": 14, "y": 34, "width": 140, "height": 160,
                 "color": 0xC0000000},
                {"name": "ServerList", "type": "listbox", "x": 16, "y": 36, "width": 136, "height": 156},
                {"name": "ChannelListBack", "type": "bar", "x": 166, "y": 34, "width": 140, "height": 160,
                 "color": 0xC0000000},
                {"name": "ChannelList", "type": "listbox", "x": 168, "y": 36, "width": 136, "height": 156},
                button("ServerSelectButton", -40, 210, uiScriptLocale.OK),
                button("ServerExitButton", 40, 210, uiScriptLocale.LOGIN_EXIT),
            ),
        },
        {
            "name": "ConnectBoard", "type": "thinboard",
            "x": (SCREEN_WIDTH - LOGIN_BOARD_WIDTH) // 2, "y": LOGIN_BOARD_Y - 40, "width": LOGIN_BOARD_WIDTH,
            "height": 30,
            "children": (
                {"name": "ConnectName", "type": "text", "x": 10, "y": 8, "text": ""},
                button("SelectConnectButton", 70, 5, uiScriptLocale.LOGIN_SELECT_BUTTON, "right"),
            ),
        },
        {
            "name": "LoginBoard", "type": "thinboard",
            "x": (SCREEN_WIDTH - LOGIN_BOARD_WIDTH) // 2, "y": LOGIN_BOARD_Y,
            "width": LOGIN_BOARD_WIDTH, "height": LOGIN_BOARD_HEIGHT,
            "children": (
                label(20, 17, uiScriptLocale.LOGIN_ID),
                field("ID_EditLine", 14, 16, 0),
                label(20, 45, uiScriptLocale.LOGIN_PASSWORD),
                field("Password_EditLine", 42, 16, 1),
                label(20, 73, uiScriptLocale.LOGIN_PIN),
                field("Pin_EditLine", 70, 6, 1, True),
                button("LoginButton", -40, 110, uiScriptLocale.LOGIN_CONNECT),
                button("LoginExitButton", 40, 110, uiScriptLocale.LOGIN_EXIT),
            ),
        },
    ),
}
'''


def png(width, height, colour_at):
    """A 32-bit RGBA PNG picture; colour_at(x, y) gives each ARGB pixel."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            colour = colour_at(x, y)
            rows += bytes(((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF, (colour >> 24) & 0xFF))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows)))
            + chunk(b"IEND", b""))


def png_free_tga(width, height, argb):
    return sample_images.tga(width, height, argb)


def _framed(fill, frame, width, height):
    return lambda x, y: frame if x in (0, width - 1) or y in (0, height - 1) else fill


# The saved-account slot buttons: normal, under the mouse, pressed.
_SLOT_BUTTON_SIZE = (95, 19)
_SLOT_BUTTON_FILLS = {1: 0xFF3A4A5A, 2: 0xFF5A6A7A, 3: 0xFF2A3440}


THIN_BOARD = "d:/quor vuva/ui/pattern/ThinBoard_"
DECO = "d:/quor vuva/ui/ingame/deco_%s.png"


def files():
    """The layout file, the thin boards' frame pieces and decorations and the pictures of the
    saved-account board, by pack file name."""
    entries = {LAYOUT_NAME: LAYOUT}
    for corner in ("LeftTop", "LeftBottom", "RightTop", "RightBottom"):
        entries[THIN_BOARD + "Corner_%s.tga" % corner] = png_free_tga(16, 16, 0xFF8AA0B8)
    for line in ("Left", "Right", "Top", "Bottom"):
        entries[THIN_BOARD + "Line_%s.tga" % line] = png_free_tga(16, 16, 0xFF5A7088)
    # The corner ornaments are small marks in the frame's colour.
    for place in ("l_top", "b_left", "b_right", "r_top"):
        entries[DECO % place] = png(8, 8, lambda x, y: 0xFF8AA0B8 if x + y < 8 else 0)
    width, height = _SLOT_BUTTON_SIZE
    for state, fill in _SLOT_BUTTON_FILLS.items():
        entries["locale/common/ui/button/%02d.png" % state] = png(width, height,
                                                                  _framed(fill, 0xFFC0C0C0, width, height))
    return entries
