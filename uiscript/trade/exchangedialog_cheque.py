import uiScriptLocale
import localeInfo

ROOT = "d:/quor vuva/ui/game/"
BOARD_WIDTH = 290
BOARD_HEIGHT = 189

_SMALL_BUTTON = {
    "default_image": "d:/quor vuva/ui/public/small_button_01.sub",
    "over_image": "d:/quor vuva/ui/public/small_button_02.sub",
    "down_image": "d:/quor vuva/ui/public/small_button_03.sub",
}
_ACCEPT_LIGHT = {
    "default_image": "d:/quor vuva/ui/game/windows/accept_button_off.sub",
    "over_image": "d:/quor vuva/ui/game/windows/accept_button_off.sub",
    "down_image": "d:/quor vuva/ui/game/windows/accept_button_on.sub",
}
_SMALL_FIELD = "d:/quor vuva/ui/public/parameter_slot_02.sub"
_MONEY_FIELD = {"default_image": _SMALL_FIELD, "over_image": _SMALL_FIELD, "down_image": _SMALL_FIELD}


def _grid(name):
    return {"name": name, "type": "grid_table", "x": 0, "y": 0, "start_index": 0, "x_count": 4, "y_count": 3,
            "x_step": 32, "y_step": 32, "x_blank": 0, "y_blank": 0, "image": "d:/quor vuva/ui/public/slot_base.sub"}


def _value(name):
    return {"name": name, "type": "text", "x": 59, "y": 2, "text": "1234567", "text_horizontal_align": "right"}


def _field(name, kind, y):
    element = {"name": name, "type": kind, "x": 0, "y": y, "children": (_value(name + "_Value"),)}
    if kind == "button":
        element.update(_MONEY_FIELD)
    else:
        element["image"] = _SMALL_FIELD
    return element


def _light(name):
    element = {"name": name, "type": "button", "x": 95, "y": 102}
    element.update(_ACCEPT_LIGHT)
    return element


def _unit(name, y, text):
    return {"name": name, "type": "text", "x": 67, "y": y, "text": text}


_ACCEPT_BUTTON = {"name": "Owner_Accept_Button", "type": "toggle_button", "x": 85, "y": 124,
                  "text": uiScriptLocale.EXCHANGE_ACCEPT}
_ACCEPT_BUTTON.update(_SMALL_BUTTON)

window = {
    "name": "ExchangeDialog",
    "x": 0,
    "y": 0,
    "style": ("movable", "float"),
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
                    "width": 276,
                    "color": "gray",
                    "children": (
                        {
                            "name": "TitleName",
                            "type": "text",
                            "x": 133,
                            "y": 3,
                            "text": uiScriptLocale.EXCHANGE_TITLE,
                            "text_horizontal_align": "center",
                        },
                    ),
                },
                {
                    "name": "Middle_Bar",
                    "type": "expanded_image",
                    "x": BOARD_WIDTH // 2 - 3,
                    "y": 31,
                    "x_scale": 1.0,
                    "y_scale": 1.16,
                    "image": ROOT + "windows/middlebar.sub",
                },
                {
                    "name": "Owner",
                    "type": "window",
                    "x": 150,
                    "y": 33,
                    "width": 130,
                    "height": 146,
                    "children": (
                        _grid("Owner_Slot"),
                        _field("Owner_Cheque", "button", 102),
                        _field("Owner_Money", "button", 124),
                        _light("Owner_Accept_Light"),
                        _ACCEPT_BUTTON,
                        _unit("strOwner_Cheque", 104, localeInfo.CHEQUE_SYSTEM_UNIT_WON),
                        _unit("strOwner_Zave", 126, localeInfo.CHEQUE_SYSTEM_UNIT_ZAVE),
                    ),
                },
                {
                    "name": "Target",
                    "type": "window",
                    "x": 10,
                    "y": 33,
                    "width": 130,
                    "height": 130,
                    "children": (
                        _grid("Target_Slot"),
                        _field("Target_Cheque", "image", 102),
                        _field("Target_Money", "image", 124),
                        _light("Target_Accept_Light"),
                        _unit("strTarget_Cheque", 104, localeInfo.CHEQUE_SYSTEM_UNIT_WON),
                        _unit("strTarget_Zave", 126, localeInfo.CHEQUE_SYSTEM_UNIT_ZAVE),
                    ),
                },
            ),
        },
    ),
}
