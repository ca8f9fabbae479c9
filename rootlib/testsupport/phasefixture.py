"""Fixtures of the phase machine, main script and mouse controller tests: the configuration
switches those modules read, the pictures their layouts and cursors name (drawn in the test's
folder, which stands for the packs), and recording stand-ins for phase windows and engine
calls."""
import importlib
import os

import controlfixture as fx
from uifixture import constInfo, localeInfo, overridden

# The test host has no locale files: the texts the phase modules read, with plain values, for
# the whole test run (the popup dialog takes its default button text when its module loads).
LOCALE_TEXTS = {"UI_CANCEL": "Cancel", "UI_OK": "OK", "UI_CLOSE": "Close", "APP_TITLE": "SOREL105",
                "LOGIN_FAILURE_WRONG_MATRIX_CARD_NUMBER_TRIPLE": "Too many wrong tries"}
INTERFACE_TEXTS = {"MESSAGE": "Message", "OK": "OK", "YES": "Yes", "NO": "No", "CANCEL": "Cancel",
                   "LOGIN_CONNECTING": "Connecting", "PICK_MONEY_TITLE": "Money", "ZONE_MAP": "Map",
                   # The empire and character selection boards.
                   "EMPIRE_PREV": "Prev", "EMPIRE_NEXT": "Next", "EMPIRE_SELECT": "Select", "EMPIRE_EXIT": "Exit",
                   "SELECT_EMPIRE_NAME": "Empire", "SELECT_NO_GUILD": "No guild", "SELECT_NAME": "Name",
                   "SELECT_LEVEL": "Level", "SELECT_PLAYTIME": "Play time", "SELECT_HP": "HTH", "SELECT_SP": "INT",
                   "SELECT_ATT_GRADE": "STR", "SELECT_DEX_GRADE": "DEX", "SELECT_SELECT": "Start",
                   "SELECT_CREATE": "Create", "SELECT_EXIT": "Exit", "SELECT_DELETE": "Delete",
                   # The creation board.
                   "CREATE_PREV": "Prev", "CREATE_NEXT": "Next", "CREATE_HP": "HTH", "CREATE_SP": "INT",
                   "CREATE_ATT_GRADE": "STR", "CREATE_DEX_GRADE": "DEX", "CREATE_NAME": "Name", "CREATE_SHAPE": "Shape",
                   "CREATE_CREATE": "Create"}
uiScriptLocale = importlib.import_module("uiScriptLocale")
for _module, _texts in ((localeInfo, LOCALE_TEXTS), (uiScriptLocale, INTERFACE_TEXTS)):
    for _key, _text in _texts.items():
        if not hasattr(_module, _key):
            setattr(_module, _key, _text)

# The configuration switches the main script and the phase machine read, with their values.
CONFIG_SWITCHES = {
    "ENABLE_PASTE_FEATURE": True, "HAIR_COLOR_ENABLE": 1, "ARMOR_SPECULAR_ENABLE": 1, "WEAPON_SPECULAR_ENABLE": 1,
    "KEEP_ACCOUNT_CONNETION_ENABLE": 1, "ENABLE_UI_DEBUG_WINDOW": False,
}

PUBLIC = "d:/quor vuva/ui/public/"
PATTERN = "d:/quor vuva/ui/pattern/"
CURSOR = "d:/quor vuva/ui/cursor/"

CURSOR_FILES = ("cursor", "cursor_attack", "cursor_talk", "cursor_no", "cursor_pick", "cursor_door", "cursor_chair",
                "cursor_buy", "cursor_sell", "cursor_camera_rotate", "cursor_hsize", "cursor_vsize", "cursor_hvsize")


def configured(**values):
    """The configuration module with the switches set (and any given value in their place)."""
    return overridden(constInfo, **dict(CONFIG_SWITCHES, **values))


def subPicture(name, width, height, colour, frame=None):
    """A ".sub" sprite over a picture of its own, as the interface packs hold them."""
    name = name.lower()
    folder, base = os.path.split(name)
    os.makedirs(folder, exist_ok=True)
    image = base.replace(".sub", ".tga")
    if frame is None:
        fx.plainPicture(os.path.join(folder, image), width, height, colour)
    else:
        fx.framedPicture(os.path.join(folder, image), width, height, colour, frame)
    with open(name, "w") as stream:
        stream.write("title subimage\nversion 2.0\nimage %s\nleft 0\ntop 0\nright %d\nbottom %d\n" %
                     (image, width, height))


def drawDialogPictures():
    """The board pieces and the middle button pictures of the small dialogs."""
    os.makedirs(PATTERN, exist_ok=True)
    for name in ("LeftTop", "LeftBottom", "RightTop", "RightBottom"):
        fx.framedPicture((PATTERN + "Board_Corner_%s.tga" % name).lower(), 32, 32, 0xFF604020, fx.WHITE)
    for name, size in {"Left": (32, 128), "Right": (32, 128), "Top": (128, 32), "Bottom": (128, 32)}.items():
        fx.plainPicture((PATTERN + "Board_Line_%s.tga" % name).lower(), size[0], size[1], 0xFF806030)
    fx.plainPicture((PATTERN + "Board_Base.tga").lower(), 128, 128, 0xFF302010)
    for name in ("titlebar_left", "titlebar_center", "titlebar_right", "titlebar_right_02"):
        fx.plainPicture(PATTERN + name + ".tga", 32, 23, 0xFF802020)
    subPicture(PUBLIC + "middle_button_01.sub", 61, 21, fx.GREY, fx.WHITE)
    subPicture(PUBLIC + "middle_button_02.sub", 61, 21, fx.CYAN, fx.WHITE)
    subPicture(PUBLIC + "middle_button_03.sub", 61, 21, fx.BLUE, fx.WHITE)
    subPicture(PUBLIC + "Parameter_Slot_02.sub", 90, 18, fx.BLACK, fx.GREY)


def drawCursorPictures(missing=()):
    """One 32 by 32 picture per cursor file, each in a colour of its own (by its place in the
    list); the names in `missing` are left out."""
    for index, name in enumerate(CURSOR_FILES):
        if name not in missing:
            subPicture(CURSOR + name + ".sub", 32, 32, 0xFF000000 | (index * 0x131313 + 0x200000))


class PhaseWindow(object):
    """A phase window that records what the phase machine does with it, in one shared list."""

    def __init__(self, name, log, failOpen=False, failClose=False):
        self.name = name
        self.log = log
        self.failOpen = failOpen
        self.failClose = failClose

    def Open(self):
        self.log.append(("Open", self.name))
        if self.failOpen:
            raise RuntimeError("%s cannot open" % self.name)

    def Close(self):
        self.log.append(("Close", self.name))
        if self.failClose:
            raise RuntimeError("%s cannot close" % self.name)

    def Destroy(self):
        self.log.append(("Destroy", self.name))


class Calls(object):
    """Callables that record their calls, by name, in one list; `results` gives answers."""

    def __init__(self, results=None):
        self.calls = []
        self.results = dict(results or {})

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)

        def call(*args):
            self.calls.append((name,) + args)
            result = self.results.get(name)
            return result(*args) if callable(result) else result
        return call

    def named(self, name):
        return [call[1:] for call in self.calls if call[0] == name]
