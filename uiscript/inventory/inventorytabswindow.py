import uiScriptLocale
import app
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

_IMPORTED_ONLY = (uiScriptLocale, app)

WINDOW_WIDTH = 26
WINDOW_HEIGHT = 110
BUTTON_WIDTH = 22
BUTTON_HEIGHT = 22
BUTTON_X = 5
BUTTON_Y = 0
BUTTON_Y_GAP = 22

_CAPTIONS = ("I", "II", "III", "IV", "V")


def _page_tab(k):
    name = "Inventory_Tab_%02d" % (k + 1)
    return {
        "name": name,
        "type": "radio_button",
        "x": BUTTON_X,
        "y": BUTTON_Y + BUTTON_Y_GAP * k,
        "width": BUTTON_WIDTH,
        "height": BUTTON_HEIGHT,
        "default_image": "inventory/side_button.png",
        "over_image": "inventory/side_button.png",
        "down_image": "inventory/side_button.png",
        "children": (
            {"name": name + "_Print", "type": "text", "x": 3, "y": -2, "all_align": "center", "text": _CAPTIONS[k]},
        ),
    }


window = {
    "name": "InventoryTabWindow",
    "x": SCREEN_WIDTH - 176 - 26,
    "y": SCREEN_HEIGHT - 37 - 575 + 32,
    "style": ("float",),
    "width": WINDOW_WIDTH,
    "height": WINDOW_HEIGHT,
    "children": (
        {
            "name": "board",
            "type": "window",
            "x": 0,
            "y": 0,
            "width": WINDOW_WIDTH,
            "height": WINDOW_HEIGHT,
            "children": tuple(_page_tab(k) for k in range(5)),
        },
    ),
}
