import uiScriptLocale
import localeInfo

ROOT = "d:/quor vuva/ui/game/"

_SMALL_BUTTON = {
    "default_image": "d:/quor vuva/ui/public/small_button_01.sub",
    "over_image": "d:/quor vuva/ui/public/small_button_02.sub",
    "down_image": "d:/quor vuva/ui/public/small_button_03.sub",
}
# The lamp only shows state: lit is the pressed picture alone.
_ACCEPT_LIGHT = {
    "default_image": "d:/quor vuva/ui/game/windows/accept_button_off.sub",
    "over_image": "d:/quor vuva/ui/game/windows/accept_button_off.sub",
    "down_image": "d:/quor vuva/ui/game/windows/accept_button_on.sub",
}
_MONEY_FIELD = {
    "default_image": "d:/quor vuva/ui/public/parameter_slot_04.sub",
    "over_image": "d:/quor vuva/ui/public/parameter_slot_04.sub",
    "down_image": "d:/quor vuva/ui/public/parameter_slot_04.sub",
}


def _grid(name):
    return {"name": name, "type": "grid_table", "x": 0, "y": 0, "start_index": 0, "x_count": 6, "y_count": 4,
            "x_step": 32, "y_step": 32, "x_blank": 0, "y_blank": 0, "image": "d:/quor vuva/ui/public/slot_base.sub"}


def _value(name):
    return {"name": name, "type": "text", "x": 112, "y": 2, "text": "1234567", "text_horizontal_align": "right"}


def _button(name, kind, x, images, **keys):
    element = {"name": name, "type": kind, "x": x, "y": 133}
    element.update(keys)
    element.update(images)
    return element


window = {
    "name": "ExchangeDialog",
    "x": 0,
    "y": 0,
    "style": ("movable", "float"),
    "width": 418,
    "height": 198,
    "children": (
        {
            "name": "board",
            "type": "board",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": 418,
            "height": 198,
            "children": (
                {
                    "name": "TitleBar",
                    "type": "titlebar",
                    "style": ("attach",),
                    "x": 8,
                    "y": 8,
                    "width": 404,
                    "color": "gray",
                    "children": (
                        {
                            "name": "TitleName",
                            "type": "text",
                            "x": 192,
                            "y": 3,
                            "text": uiScriptLocale.EXCHANGE_TITLE,
                            "text_horizontal_align": "center",
                        },
                    ),
                },
                {"name": "Middle_Bar", "type": "image", "x": 207, "y": 31, "image": ROOT + "windows/middlebar.sub"},
                {"name": "Middle_Bar", "type": "image", "x": 207, "y": 60, "image": ROOT + "windows/middlebar.sub"},
                {
                    "name": "Owner",
                    "type": "window",
                    "x": 214,
                    "y": 34,
                    "width": 208,
                    "height": 150,
                    "children": (
                        _grid("Owner_Slot"),
                        _button("Owner_Money", "button", 0, _MONEY_FIELD, children=(_value("Owner_Money_Value"),)),
                        _button("Owner_Accept_Light", "button", 117, _ACCEPT_LIGHT),
                        _button("Owner_Accept_Button", "toggle_button", 138, _SMALL_BUTTON, text=localeInfo.UI_ACCEPT),
                    ),
                },
                {
                    "name": "Target",
                    "type": "window",
                    "x": 11,
                    "y": 34,
                    "width": 204,
                    "height": 150,
                    "children": (
                        _grid("Target_Slot"),
                        {
                            "name": "Target_Money",
                            "type": "image",
                            "x": 0,
                            "y": 133,
                            "image": "d:/quor vuva/ui/public/parameter_slot_04.sub",
                            "children": (_value("Target_Money_Value"),),
                        },
                        _button("Target_Accept_Light", "button", 117, _ACCEPT_LIGHT),
                    ),
                },
            ),
        },
    ),
}
