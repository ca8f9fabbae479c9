import uiScriptLocale
import item
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

_IMPORTED_ONLY = (uiScriptLocale,)

EQUIPMENT_START_INDEX = 90

_BELT_PATH = "d:/quor vuva/ui/game/belt_inventory/"


def _button_images(kind):
    return {
        "default_image": _BELT_PATH + "btn_%s_normal.tga" % kind,
        "over_image": _BELT_PATH + "btn_%s_over.tga" % kind,
        "down_image": _BELT_PATH + "btn_%s_down.tga" % kind,
        "disable_image": _BELT_PATH + "btn_%s_disabled.tga" % kind,
    }


_expand = {"name": "ExpandBtn", "type": "button", "x": 2, "y": 15}
_expand.update(_button_images("expand"))
_minimize = {"name": "MinimizeBtn", "type": "button", "x": 2, "y": 15, "width": 10}
_minimize.update(_button_images("minimize"))

window = {
    "name": "BeltInventoryWindow",
    "x": SCREEN_WIDTH - 176 - 148,
    "y": SCREEN_HEIGHT - 37 - 565 + 209 + 32,
    "width": 148,
    "height": 139,
    "type": "image",
    "image": _BELT_PATH + "bg.tga",
    "children": (
        _expand,
        {
            "name": "BeltInventoryLayer",
            "x": 5,
            "y": 0,
            "width": 148,
            "height": 139,
            "children": (
                _minimize,
                {
                    "name": "BeltInventoryBoard",
                    "type": "board",
                    "style": ("attach", "float"),
                    "x": 10,
                    "y": 0,
                    "width": 138,
                    "height": 139,
                    "children": (
                        {
                            "name": "BeltInventorySlot",
                            "type": "grid_table",
                            "x": 5,
                            "y": 5,
                            "start_index": item.BELT_INVENTORY_SLOT_START,
                            "x_count": 4,
                            "y_count": 4,
                            "x_step": 32,
                            "y_step": 32,
                            "image": "d:/quor vuva/ui/public/Slot_Base.sub",
                        },
                    ),
                },
            ),
        },
    ),
}
