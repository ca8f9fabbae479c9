import uiScriptLocale
import localeInfo
import app
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

BOARD_WIDTH = 272
BOARD_HEIGHT = 290
NEW_COLOR_1 = 0xE6F2E8C1
NEW_COLOR_2 = 0xFF91C575

_IMPORTED_ONLY = (uiScriptLocale, app)

_CHOICE_IMAGES = {"default_image": "auto_hunt/n.png", "over_image": "auto_hunt/h.png", "down_image": "auto_hunt/d.png"}
_BUTTON_IMAGES = {"default_image": "auto_hunt/btn-n.png", "over_image": "auto_hunt/btn-h.png",
                  "down_image": "auto_hunt/btn-d.png"}


def _text(name, x, y, text, **keys):
    return dict({"name": name, "type": "text", "x": x, "y": y, "text": text}, **keys)


def _heading(name, y, text):
    return _text(name, 0, y, text, text_horizontal_align="center", horizontal_align="center")


def _radio(name, x, y, text, images):
    return dict({"name": name, "type": "radio_button", "x": x, "y": y, "text": text}, **images)


window = {
    "name": "AutoHuntWindow",
    "style": ("movable", "float"),
    "x": SCREEN_WIDTH // 2 - BOARD_WIDTH // 2,
    "y": SCREEN_HEIGHT // 2 - BOARD_HEIGHT // 2,
    "width": BOARD_WIDTH,
    "height": BOARD_HEIGHT,
    "children": (
        {
            "name": "board",
            "type": "board_with_titlebar",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": BOARD_WIDTH,
            "height": BOARD_HEIGHT,
            "title": localeInfo.AUTO_TOOLTIP_TITLE,
            "children": (
                {"name": "bg", "type": "image", "style": ("attach",), "x": 9, "y": 32,
                 "image": "auto_hunt/tek-bg.png"},
                _heading("settingsTitle", 41, localeInfo.AUTO_TOOLTIP_SETTINGS_1),
                _text("textAutoLogin", 23, 68, localeInfo.AUTO_TOOLTIP_LINE7),
                _radio("AutoLoginBtn", 138, 63, localeInfo.AUTO_TOOLTIP_LINE11, _CHOICE_IMAGES),
                _radio("AutoLoginBtn2", 199, 63, localeInfo.AUTO_TOOLTIP_LINE10, _CHOICE_IMAGES),
                _text("textDistance", 23, 96, localeInfo.AUTO_HUNT_TEXTS_5),
                _radio("DistanceBtn", 138, 91, localeInfo.AUTO_TOOLTIP_LINE11, _CHOICE_IMAGES),
                _radio("DistanceBtn2", 199, 91, localeInfo.AUTO_TOOLTIP_LINE10, _CHOICE_IMAGES),
                _heading("detailTitle", 142, localeInfo.AUTO_HUNT_TEXTS_TITLE),
                _text("detailText1", 23, 169, localeInfo.AUTO_HUNT_TEXTS_3),
                _text("detailTextValue1", 249, 169, "0", text_horizontal_align="right", color=NEW_COLOR_1),
                _text("detailText3", 23, 200, localeInfo.AUTO_HUNT_TEXTS_6),
                _text("detailTextValue3", 249, 200, "0", text_horizontal_align="right", color=NEW_COLOR_2),
                _heading("settingsTitle2", 228, localeInfo.AUTO_TOOLTIP_SETTINGS_2),
                _radio("startBtn", 16, 250, localeInfo.AUTO_HUNT_START, _BUTTON_IMAGES),
                _radio("stopBtn", 137, 250, localeInfo.AUTO_HUNT_STOP, _BUTTON_IMAGES),
            ),
        },
    ),
}
