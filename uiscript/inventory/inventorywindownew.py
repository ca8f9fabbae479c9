import uiScriptLocale
import localeInfo
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

WINDOW_WIDTH = 197
WINDOW_HEIGHT = 421
adres = "specialstorage/"

_TAB_IMAGE = "d:/quor vuva/ui/game/windows/tab_button_large_half_0%d.sub"
_TAB_TEXTS = ("I", "II", "III", "IV")
_CATEGORY_IMAGES = ("item", "book", "stone", "enchant", "chest")


def _page_tab(number, tooltip):
    name = "Inventory_Tab_%02d" % number
    return {
        "name": name,
        "type": "radio_button",
        "x": 18 + 40 * (number - 1),
        "y": 332,
        "default_image": _TAB_IMAGE % 1,
        "over_image": _TAB_IMAGE % 2,
        "down_image": _TAB_IMAGE % 3,
        "tooltip_text": tooltip,
        "children": (
            {"name": name + "_Print", "type": "text", "x": 0, "y": 0, "all_align": "center",
             "text": _TAB_TEXTS[number - 1]},
        ),
    }


def _category_button(number):
    image = adres + _CATEGORY_IMAGES[number - 1]
    return {
        "name": "Inventory_Special_%d" % number,
        "type": "radio_button",
        "x": 17 + 33 * (number - 1),
        "y": 356,
        "default_image": image + "_n.png",
        "over_image": image + "_h.png",
        "down_image": image + "_d.png",
    }


window = {
    "name": "InventoryWindow",
    "x": SCREEN_WIDTH - 176 + 15 - 287 - 10,
    "y": SCREEN_HEIGHT - 37 - 525,
    "style": ("movable", "float"),
    "width": WINDOW_WIDTH,
    "height": WINDOW_HEIGHT,
    "children": (
        {
            "name": "board",
            "type": "board",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": WINDOW_WIDTH,
            "height": WINDOW_HEIGHT,
            "children": (
                {
                    "name": "TitleBar",
                    "type": "titlebar",
                    "style": ("attach",),
                    "x": 38,
                    "y": 8,
                    "width": 151,
                    "color": "yellow",
                    "children": (
                        {"name": "TitleName", "type": "text", "x": 65, "y": 3,
                         "text": uiScriptLocale.INVENTORY_TITLE, "text_horizontal_align": "center"},
                    ),
                },
                {
                    "name": "ShortButton",
                    "type": "button",
                    "x": 7,
                    "y": 8,
                    "default_image": "inventory/yenile_n.png",
                    "over_image": "inventory/yenile_h.png",
                    "down_image": "inventory/yenile_d.png",
                    "disable_image": "inventory/yenile_d.png",
                    "tooltip_text": localeInfo.NEW_CLEAR,
                },
                {"name": "thinboard", "type": "thinboard", "style": ("attach",), "x": 9, "y": 32, "width": 178,
                 "height": 379},
                {
                    "name": "ItemSlot",
                    "type": "grid_table",
                    "x": 18,
                    "y": 40,
                    "start_index": 0,
                    "x_count": 5,
                    "y_count": 9,
                    "x_step": 32,
                    "y_step": 32,
                    "image": "d:/quor vuva/ui/public/Slot_Base.sub",
                },
                _page_tab(1, uiScriptLocale.INVENTORY_PAGE_BUTTON_TOOLTIP_1),
                _page_tab(2, uiScriptLocale.INVENTORY_PAGE_BUTTON_TOOLTIP_2),
                _page_tab(3, uiScriptLocale.INVENTORY_PAGE_BUTTON_TOOLTIP_3),
                _page_tab(4, uiScriptLocale.INVENTORY_PAGE_BUTTON_TOOLTIP_4),
                _category_button(1),
                _category_button(2),
                _category_button(3),
                _category_button(4),
                _category_button(5),
            ),
        },
    ),
}
