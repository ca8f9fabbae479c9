"""The earlier wheel of fortune: the same windows as the wheel module in use, with the older
layout (a wider window, a 10 x 10 reward grid) and the older spin speed and preview interval. No
module imports it; its classes are its own and build their children from its own widgets."""
import ui
import math
import constInfo
import localeInfo
import chat
import uiCommon
import app
import item
import net
import wndMgr
import nonplayer
import background
import chr
import player
import uiItemShopNew

import uiwheeloffortune

# The module's globals are those of the wheel's earlier copy, whether its own code reads them or
# the shared classes do; this keeps the unused-import check quiet about them.
_MODULE_GLOBALS = (ui, math, constInfo, chat, uiCommon, item, net, wndMgr, nonplayer, background, chr, player,
                   uiItemShopNew)

IMG_DIR = uiwheeloffortune.IMG_DIR
WHEEL_COUNT = uiwheeloffortune.WHEEL_COUNT
SLOT_SIZE_X = 10
SLOT_SIZE_Y = 10
SLOT_X = 452
SLOT_Y = 130
SLOT_IMAGE = uiwheeloffortune.SLOT_IMAGE
BUTTON_X = 455
BUTTON_XS = 53
BUTTON_Y = 65
ButtonName = [localeInfo.WHEEL_TIP0, localeInfo.WHEEL_TIP1, localeInfo.WHEEL_TIP2,
              localeInfo.WHEEL_TIP3, localeInfo.WHEEL_TIP4, localeInfo.WHEEL_TIP5]
TICKET_X = 391
TICKET_Y = 371


def _FrameStepFactor():
    """The factor of the per-frame animation steps under the engine's frame-rate limit. The
    engine runs without the limit; a build that sets it supplies the ratio as app.GetFPSRatio."""
    if not app.QEL_ENABLE_FPS_LIMIT:
        return 1.0
    ratio = getattr(app, "GetFPSRatio", None)
    return ratio() if ratio else 1.0


class WheelFortuneIcon(uiwheeloffortune.WheelFortuneIcon):
    """The animated screen icon; a click opens or closes the interface's wheel window."""


class WheelFortuneWindow(uiwheeloffortune.WheelFortuneWindow):
    """The wheel window in the older layout, turning at 1.0 degree per frame and remaining round
    and reshuffling its preview every 0.15 seconds."""

    def __init__(self):
        # The older numbers are the instance's own, set before the shared construction reads them.
        self.BG_POSITION = (9, 33)
        self.WINDOW_WIDTH = 782
        self.WINDOW_EXTRA_HEIGHT = 43
        self.HIGHLIGHT = ("single_test.png", 165, 40)
        self.CIRCLE = ("calistir.png", 179, 175)
        self.START_BUTTON_VISUALS = ("wheel_n.png", "wheel_d.png", "wheel_h.png")
        self.SPIN_CHECK_POSITION = (15, 15)
        self.SPIN_CHECK_TEXT_POSITION = (38, 16)
        self.TITLE_IMAGE = "title_6.png"
        self.TITLE_POSITIONS = ((443, 0), (443, 64))
        self.TITLE_TEXT_POSITION = (0, 5)
        self.SLOT_GRID = (SLOT_X, SLOT_Y, SLOT_SIZE_X, SLOT_SIZE_Y)
        self.BUTTON_ROW = (BUTTON_X, BUTTON_XS, BUTTON_Y)
        self.BUTTON_NAMES = ButtonName
        self.TICKET_POSITION = (TICKET_X, TICKET_Y)
        self.PRIZE_ICON_POSITIONS = ((205, 65), (275, 90), (320, 160), (320, 235), (275, 290),
                                     (205, 320), (130, 295), (90, 235), (85, 160), (130, 90))
        # The highlight is created at (165, 40), which is not the place of segment 0 here: the
        # first placement moves it by a pixel or two.
        self.HIGHLIGHT_PLACEMENTS = ((164, 38, 0), (230, 63, 35), (270, 120, 70), (266, 188, 110),
                                     (226, 241, 142), (160, 262, 180), (98, 243, 215), (56, 189, 250),
                                     (53, 119, 285), (96, 61, 324))
        self.PREVIEW_INTERVAL = 0.15
        self.TURN_FACTOR = 0.5
        uiwheeloffortune.WheelFortuneWindow.__init__(self)
        # The earlier prize icons carry their segment number.
        for i in range(len(self.PRIZE_ICON_POSITIONS)):
            self.__children["wheelItem%d" % i].index = i

    def _NewPrizeIcon(self):
        return ImageBoxSpecial()

    def _NewMessageWindow(self):
        return MessageWindow()

    def _TurnPerFrame(self):
        return uiwheeloffortune.WheelFortuneWindow._TurnPerFrame(self) * _FrameStepFactor()


class ImageBoxSpecial(uiwheeloffortune.ImageBoxSpecial):
    """A prize icon cycling through up to three items; its fade step follows the frame-rate
    limit when the engine has one."""

    def __init__(self):
        uiwheeloffortune.ImageBoxSpecial.__init__(self)
        if app.QEL_ENABLE_FPS_LIMIT:
            self.increaseValue *= _FrameStepFactor()


CreateWindow = uiwheeloffortune.CreateWindow


class MultiTextLine(uiwheeloffortune.MultiTextLine):
    """A text cut at its line breaks into stacked text lines of one style."""


class MessageWindow(uiwheeloffortune.MessageWindow):
    """Announces a won prize with its icon, count and name."""

    def _NewTextLines(self):
        return MultiTextLine()
