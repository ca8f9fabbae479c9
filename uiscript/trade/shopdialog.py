import uiScriptLocale
import utils
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

_SMALL_BUTTON = {
    "default_image": "d:/quor vuva/ui/public/small_button_01.sub",
    "over_image": "d:/quor vuva/ui/public/small_button_02.sub",
    "down_image": "d:/quor vuva/ui/public/small_button_03.sub",
}
_MIDDLE_BUTTON = {
    "default_image": "d:/quor vuva/ui/public/middle_button_01.sub",
    "over_image": "d:/quor vuva/ui/public/middle_button_02.sub",
    "down_image": "d:/quor vuva/ui/public/middle_button_03.sub",
}
_LARGE_BUTTON = {
    "default_image": "d:/quor vuva/ui/public/large_button_01.sub",
    "over_image": "d:/quor vuva/ui/public/large_button_02.sub",
    "down_image": "d:/quor vuva/ui/public/large_button_03.sub",
}


def _button(name, kind, x, images, width=None, text=None, **keys):
    element = {"name": name, "type": kind, "x": x, "y": 295}
    if width is not None:
        element.update(width=width, height=21)
    if text is not None:
        element["text"] = text
    element.update(keys)
    element.update(images)
    return element


# The dialog stands left of the inventory (and its side buttons) and moves in with it on a
# screen too short to hold the inventory below the minimap.
window = {
    "name": "ShopDialog",
    "x": SCREEN_WIDTH - 400 - utils.InventoryMoveIn(SCREEN_HEIGHT),
    "y": 10,
    "style": ("movable", "float"),
    "width": 184,
    "height": 328,
    "children": (
        {
            "name": "board",
            "type": "board",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": 184,
            "height": 328,
            "children": (
                {
                    "name": "TitleBar",
                    "type": "titlebar",
                    "style": ("attach",),
                    "x": 8,
                    "y": 8,
                    "width": 169,
                    "color": "gray",
                    "children": (
                        {
                            "name": "TitleName",
                            "type": "text",
                            "x": 84,
                            "y": 4,
                            "text": uiScriptLocale.SHOP_TITLE,
                            "text_horizontal_align": "center",
                        },
                    ),
                },
                {
                    "name": "ItemSlot",
                    "type": "grid_table",
                    "x": 12,
                    "y": 34,
                    "start_index": 0,
                    "x_count": 5,
                    "y_count": 8,
                    "x_step": 32,
                    "y_step": 32,
                    "image": "d:/quor vuva/ui/public/Slot_Base.sub",
                },
                _button("BuyButton", "toggle_button", 21, _MIDDLE_BUTTON, 61, uiScriptLocale.SHOP_BUY),
                _button("SellButton", "toggle_button", 104, _MIDDLE_BUTTON, 61, uiScriptLocale.SHOP_SELL),
                _button("CloseButton", "button", 0, _LARGE_BUTTON, text=uiScriptLocale.PRIVATE_SHOP_CLOSE_BUTTON,
                        horizontal_align="center"),
                _button("MiddleTab1", "radio_button", 21, _MIDDLE_BUTTON, 61),
                _button("MiddleTab2", "radio_button", 104, _MIDDLE_BUTTON, 61),
                _button("SmallTab1", "radio_button", 21, _SMALL_BUTTON, 43),
                _button("SmallTab2", "radio_button", 71, _SMALL_BUTTON, 43),
                _button("SmallTab3", "radio_button", 120, _SMALL_BUTTON, 43),
            ),
        },
    ),
}
