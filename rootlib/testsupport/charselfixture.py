"""Fixtures of the empire, selection and creation window tests: the phase layouts written into
the locale's layout folder of the test's folder (which stands for the packs), the pictures they
name, description texts, a recording phase machine with its popup, the account's character
slots, and the kept screen pictures."""
import os
import re
import time

import app
import net
import checkoutfixture
import controlfixture as fx
from uifixture import overridden
import phasefixture as px
import localeInfo
import uiScriptLocale

# The test host has no locale files: the texts of the selection window, each its own key.
SELECT_KEYS = ("EMPIRE_A", "EMPIRE_B", "EMPIRE_C", "SELECT_NOT_JOIN_GUILD", "SELECT_DO_YOU_DELETE_REALLY",
               "SELECT_EMPTY_SLOT", "SELECT_DELEING", "SELECT_DELETED", "SELECT_CAN_NOT_DELETE", "SELECT_CHANGED_NAME",
               "SELECT_CHANGE_FAILURE_STRANGE_NAME", "SELECT_CHANGE_FAILURE_ALREADY_EXIST_NAME",
               "SELECT_CHANGE_FAILURE_STRANGE_INDEX", "SELECT_CHANGE_NAME_TITLE", "SELECT_INPUT_CHANGING_NAME",
               "INPUT_PRIVATE_CODE_DIALOG_TITLE", "INPUT_PRIVATE_CODE_DIALOG_DESCRIPTION",
               "STAT_TOOLTIP_CON", "STAT_TOOLTIP_INT", "STAT_TOOLTIP_STR", "STAT_TOOLTIP_DEX", "CREATE_INPUT_NAME",
               "CREATE_GM_NAME", "CREATE_ERROR_GM_NAME", "CREATE_ERROR_INSULT_NAME", "CREATE_EXIST_SAME_NAME",
               "CREATE_FAILURE")
for _key in SELECT_KEYS:
    if not hasattr(localeInfo, _key):
        setattr(localeInfo, _key, _key)
if not hasattr(localeInfo, "S105"):
    # The locale module's body stops before its text helpers without locale files: the keyed
    # text with its default, as the helper gives it.
    localeInfo.S105 = lambda key, default: getattr(localeInfo, key, default)

CHECKOUT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SUB_NAME = re.compile(r'"([^"]+\.(?:sub|tga))"')

LAYOUT_FILES = {}


class PackStandIn(object):
    """The packed files the layout loader reads layouts from: the layouts the tests wrote."""

    def Exist(self, name):
        return 1 if name.lower() in LAYOUT_FILES else 0

    def Get(self, name):
        return LAYOUT_FILES.get(name.lower())


def writeLayout(builtinName, fileName, source=None):
    """The built-in layout module's source (or `source`) as the locale's layout file of the
    packs; the context it returns serves it to the layout loader."""
    import utils
    from uifixture import overridden
    if source is None:
        with open(checkoutfixture.scriptSource("uiscript", builtinName)) as stream:
            source = stream.read()
    LAYOUT_FILES[(uiScriptLocale.LOCALE_UISCRIPT_PATH + fileName).lower()] = source.encode()
    return overridden(utils, pack=PackStandIn())


def drawPictures(names, width=40, height=24):
    """A framed picture for each name: ".sub" sprites with their own picture, ".tga" plain."""
    for index, name in enumerate(names):
        colour = 0xFF000000 | ((index * 0x3A5F27 + 0x402010) & 0xFFFFFF)
        if name.endswith(".sub"):
            px.subPicture(name, width, height, colour, fx.WHITE)
        else:
            folder = os.path.dirname(name.lower())
            if folder:
                os.makedirs(folder, exist_ok=True)
            fx.plainPicture(name.lower(), width, height, colour)


def writeText(path, text):
    path = path.lower()
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    with open(path, "w") as stream:
        stream.write(text)


class Popup(object):
    """The phase machine's popup dialog: records what it is asked to show and runs the close
    event of a shown message when it is closed, as the dialog does."""

    def __init__(self):
        self.messages = []
        self.closeEvent = None

    def Open(self, message, event=0, buttonName=""):
        self.messages.append((message, buttonName))
        self.closeEvent = event

    def Close(self):
        event, self.closeEvent = self.closeEvent, None
        if event:
            event()


class Stream(object):
    """The phase machine as the phase windows see it: records the phases asked for."""

    def __init__(self):
        self.phases = []
        self.slot = 0
        self.isAutoSelect = 0
        self.popupWindow = Popup()

    def __getattr__(self, name):
        if name.startswith("Set") and name.endswith("Phase"):
            return lambda *args: self.phases.append(name)
        raise AttributeError(name)

    def GetCharacterSlot(self):
        return self.slot

    def SetCharacterSlot(self, slot):
        self.slot = slot


def releasePhaseWindows():
    """The network layer holds its phase windows until they are replaced: the windows of the
    finished tests go while the drawing device they release into is still there."""
    for kind in range(net.PHASE_WINDOW_EMPIRE + 1):
        net.SetPhaseWindow(kind, 0)


def character(id, name, race=0, level=1, minutes=0, st=0, ht=0, dx=0, iq=0, form=0, changeName=0, hair=0,
              acce=0, wing=0, guildName=""):
    """One slot of the account's character list."""
    return {net.ACCOUNT_CHARACTER_SLOT_ID: id, net.ACCOUNT_CHARACTER_SLOT_NAME: name,
            net.ACCOUNT_CHARACTER_SLOT_RACE: race, net.ACCOUNT_CHARACTER_SLOT_LEVEL: level,
            net.ACCOUNT_CHARACTER_SLOT_PLAYTIME: minutes, net.ACCOUNT_CHARACTER_SLOT_STR: st,
            net.ACCOUNT_CHARACTER_SLOT_HTH: ht, net.ACCOUNT_CHARACTER_SLOT_DEX: dx, net.ACCOUNT_CHARACTER_SLOT_INT: iq,
            net.ACCOUNT_CHARACTER_SLOT_FORM: form, net.ACCOUNT_CHARACTER_SLOT_CHANGE_NAME_FLAG: changeName,
            net.ACCOUNT_CHARACTER_SLOT_HAIR: hair, net.ACCOUNT_CHARACTER_SLOT_ACCE: acce,
            net.ACCOUNT_CHARACTER_SLOT_WING: wing, net.ACCOUNT_CHARACTER_SLOT_GUILD_NAME: guildName}


class Account(object):
    """The account's character slots as the network layer serves them: the test host runs no
    network loop, so the slot getters read this table; a slot it lacks reads as empty."""

    def __init__(self, slots):
        self.slots = {index: dict(entry) for index, entry in slots.items()}

    def integer(self, slot, key):
        return self.slots.get(slot, {}).get(key, 0)

    def string(self, slot, key):
        return self.slots.get(slot, {}).get(key, "")

    def serving(self):
        return overridden(net, GetAccountCharacterSlotDataInteger=self.integer,
                          GetAccountCharacterSlotDataString=self.string)


PICTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures")
CHANNEL_TOLERANCE = 12


def assertScreen(testCase, name, frames=1):
    """Draws `frames` frames with the mouse away and compares the screen with the kept picture
    `name` (CLIENT_UPDATE_PICTURES=1 writes it anew)."""
    import grpTestDevice
    from picturefixture import writePng, readPng
    fx.moveAway()
    for _ in range(frames):
        fx.frame()
    width, height, argb = grpTestDevice.ReadPixels()
    # Little-endian ARGB words are B, G, R, A in memory; the picture keeps R, G, B.
    rgb = bytearray(width * height * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = argb[2::4], argb[1::4], argb[0::4]
    rows = [bytes(rgb[y * width * 3:(y + 1) * width * 3]) for y in range(height)]
    path = os.path.join(PICTURES, name + ".png")
    if os.environ.get("CLIENT_UPDATE_PICTURES"):
        writePng(path, width, height, rows)
    keptWidth, keptHeight, kept = readPng(path)
    testCase.assertEqual((keptWidth, keptHeight), (width, height))
    differing = sum(1 for row, keptRow in zip(rows, kept) for a, b in zip(row, keptRow)
                    if abs(a - b) > CHANNEL_TOLERANCE)
    testCase.assertEqual(differing, 0)


def pumpUntil(condition, seconds=30.0):
    limit = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > limit:
            return False
        app.Process()
        time.sleep(0.001)
    return True
