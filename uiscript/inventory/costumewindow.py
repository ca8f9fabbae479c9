import uiScriptLocale
import item
import app
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

_IMPORTED_ONLY = (app,)

COSTUME_START_INDEX = item.COSTUME_SLOT_START
BOARD_WIDTH = 134
BOARD_HEIGHT = 331
PARILTI = hasattr(item, "EQUIPMENT_GLOW_WEAPON")
if PARILTI:
    BOARD_HEIGHT = 369

_COSTUME_CELLS = (
    (item.COSTUME_SLOT_BODY, 60, 45, 32, 64),
    (item.COSTUME_SLOT_HAIR, 60, 9, 32, 32),
    (item.COSTUME_SLOT_MOUNT, 38, 126, 32, 32),
    (item.COSTUME_SLOT_WEAPON, 13, 13, 32, 96),
    (item.COSTUME_SLOT_PET, 70, 126, 32, 32),
    (item.EQUIPMENT_PVM_SHIELD, 6, 126, 32, 32),
) + tuple((getattr(item, "EQUIPMENT_RING_%d" % (ring + 1)), 6 + 32 * (ring % 3), 164 + 38 * (ring // 3), 32, 32)
          for ring in range(9))

_HIDE_COSTUME_BUTTONS = (
    ("CostumeBodyToolTipButton", 83, 42),
    ("CostumeHairToolTipButton", 83, 6),
    ("CostumeWeaponToolTipButton", 38, 10),
    ("CostumeAcceToolTipButton", 0, 0),
    ("CostumeWingToolTipButton", 0, 0),
    ("CostumePetToolTipButton", 94, 123),
    ("CostumeMountToolTipButton", 63, 123),
)


def _cells(table):
    return tuple({"index": index, "x": x, "y": y, "width": width, "height": height}
                 for index, x, y, width, height in table)


def _hide_costume_button(name, x, y):
    return {
        "name": name,
        "type": "toggle_button",
        "x": x,
        "y": y,
        "default_image": "HideCostume/button_show_0.tga",
        "over_image": "HideCostume/button_show_1.tga",
        "down_image": "HideCostume/button_show_0.tga",
        "tooltip_text": uiScriptLocale.HIDE_COSTUME_SYSTEM_TEXT,
    }


window = {
    "name": "CostumeWindow",
    "style": ("movable", "float"),
    "x": SCREEN_WIDTH - 175 - 140 + 8,
    "y": SCREEN_HEIGHT - 37 - 565,
    "width": BOARD_WIDTH,
    "height": BOARD_HEIGHT,
    "children": (
        {
            "name": "board",
            "type": "board",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": BOARD_WIDTH,
            "height": BOARD_HEIGHT,
            "children": (
                {
                    "name": "TitleBar",
                    "type": "titlebar",
                    "style": ("attach",),
                    "x": 8,
                    "y": 8,
                    "width": BOARD_WIDTH - 16,
                    "color": "yellow",
                    "children": (
                        {
                            "name": "TitleName",
                            "type": "text",
                            "x": 60,
                            "y": 3,
                            "text": uiScriptLocale.COSTUME_WINDOW_TITLE,
                            "text_horizontal_align": "center",
                        },
                    ),
                },
                {
                    "name": "Costume_Base",
                    "type": "image",
                    "x": 10,
                    "y": 33,
                    "image": "inventory/costume/new_costume_bg.png",
                    "children": (
                        {
                            "name": "CostumeSlot",
                            "type": "slot",
                            "x": 3,
                            "y": 3,
                            "width": 113,
                            "height": 287,
                            "slot": _cells(_COSTUME_CELLS),
                        },
                    ) + tuple(_hide_costume_button(name, x, y) for name, x, y in _HIDE_COSTUME_BUTTONS),
                },
            ),
        },
    ),
}

if PARILTI:
    _board = window["children"][0]
    _board["children"] = _board["children"] + (
        {
            "name": "GlowSlot",
            "type": "slot",
            "x": 31,
            "y": 326,
            "width": 72,
            "height": 32,
            "image": "d:/quor vuva/ui/public/slot_base.sub",
            "slot": _cells(((item.EQUIPMENT_GLOW_WEAPON, 0, 0, 32, 32), (item.EQUIPMENT_GLOW_ARMOR, 40, 0, 32, 32))),
        },
    )
