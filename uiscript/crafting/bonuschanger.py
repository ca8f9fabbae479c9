import localeInfo
import uiScriptLocale
import utils
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

_IMPORTED_ONLY = (uiScriptLocale,)

_PUBLIC = "d:/quor vuva/ui/public/"

window = {
    "name": "ChangerWindow",
    "style": ("movable", "float"),
    # Left of the inventory, moving in with it on a screen too short to hold it below the minimap.
    "x": SCREEN_WIDTH - 400 - utils.InventoryMoveIn(SCREEN_HEIGHT),
    # The root only stands here while hidden after loading; a zero screen height must not end the load.
    "y": 56000 // SCREEN_HEIGHT if SCREEN_HEIGHT else 0,
    "width": 0,
    "height": 0,
    "children": (
        {
            "name": "Board",
            "type": "board",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": 0,
            "height": 0,
            "children": (
                {
                    "name": "TitleBar",
                    "type": "titlebar",
                    "style": ("attach",),
                    "x": 8,
                    "y": 8,
                    "width": 0,
                    "color": "red",
                    "children": (
                        {
                            "name": "TitleName",
                            "type": "text",
                            "x": 0,
                            "y": 3,
                            "text": getattr(localeInfo, "EFSUN_EKLE", "Bonus Degistir"),
                            "horizontal_align": "center",
                            "text_horizontal_align": "center",
                        },
                    ),
                },
                {
                    "name": "AcceptButton",
                    "type": "button",
                    "x": -35,
                    "y": 32,
                    "horizontal_align": "center",
                    "vertical_align": "bottom",
                    "default_image": _PUBLIC + "acceptbutton00.sub",
                    "over_image": _PUBLIC + "acceptbutton01.sub",
                    "down_image": _PUBLIC + "acceptbutton02.sub",
                },
                {
                    "name": "CancelButton",
                    "type": "button",
                    "x": 35,
                    "y": 32,
                    "horizontal_align": "center",
                    "vertical_align": "bottom",
                    "default_image": _PUBLIC + "canclebutton00.sub",
                    "over_image": _PUBLIC + "canclebutton01.sub",
                    "down_image": _PUBLIC + "canclebutton02.sub",
                },
            ),
        },
    ),
}
