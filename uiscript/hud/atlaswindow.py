import uiScriptLocale
from uiScriptNames import SCREEN_WIDTH

ROOT = "d:/quor vuva/ui/minimap/"

window = {
    "name": "AtlasWindow",
    "style": ("movable", "float"),
    "x": SCREEN_WIDTH - 136 - 256 - 10,
    "y": 0,
    "width": 271,
    "height": 294,
    "children": (
        {
            "name": "board",
            "type": "board_with_titlebar",
            "x": 0,
            "y": 0,
            "width": 271,
            "height": 294,
            "title": uiScriptLocale.ZONE_MAP,
        },
    ),
}
