import uiScriptLocale
import localeInfo
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

_IMPORTED_ONLY = (localeInfo,)

PATTERN_PATH = "d:/quor vuva/ui/pattern/"
CHATTING_PATH = "d:/quor vuva/ui/chat/"

WINDOW_WIDTH = 341
WINDOW_HEIGHT = 405

PATTERN_WINDOW_WIDTH = WINDOW_WIDTH - 22
PATTERN_WINDOW_HEIGHT = WINDOW_HEIGHT - 46

PATTERN_X_COUNT = (PATTERN_WINDOW_WIDTH - 32) // 16
PATTERN_Y_COUNT = (PATTERN_WINDOW_HEIGHT - 32) // 16

MIDDLE_BUTTON_WIDTH = 65
MIDDLE_BUTTON_HEIGHT = 25

window = {
    "name": "ChestDropInfoWindow",
    "style": ("movable", "float"),
    "x": SCREEN_WIDTH // 2 - WINDOW_WIDTH // 2,
    "y": SCREEN_HEIGHT // 2 - WINDOW_HEIGHT // 2,
    "width": WINDOW_WIDTH,
    "height": WINDOW_HEIGHT,
    "children": (
        {
            "name": "board",
            "type": "board_with_titlebar",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": WINDOW_WIDTH,
            "height": WINDOW_HEIGHT,
            "title": uiScriptLocale.CHEST_DROP_TITLE,
            "children": (
                {
                    "name": "base_pattern",
                    "type": "window",
                    "style": ("attach", "ltr"),
                    "x": 9,
                    "y": 31,
                    "width": PATTERN_WINDOW_WIDTH,
                    "height": PATTERN_WINDOW_HEIGHT,
                    "children": (),
                },
                {
                    "name": "TopImage",
                    "type": "image",
                    "x": 10,
                    "y": 32,
                    "image": "chest/image.png",
                },
                {
                    "name": "main_item_name",
                    "type": "text",
                    "x": 0,
                    "y": 90,
                    "horizontal_align": "center",
                    "text_horizontal_align": "center",
                    "text": "",
                },
                {
                    "name": "drop_item_slot",
                    "type": "grid_table",
                    "x": 10,
                    "y": 110,
                    "start_index": 0,
                    "x_count": 10,
                    "y_count": 8,
                    "x_step": 32,
                    "y_step": 32,
                    "image": "d:/quor vuva/ui/public/Slot_Base.sub",
                },
                {
                    "name": "open_chest_1",
                    "type": "button",
                    "x": 10,
                    "y": 371,
                    "text": uiScriptLocale.CHEST_OPEN_BUTTON,
                    "default_image": "chest/btn-n.png",
                    "over_image": "chest/btn-h.png",
                    "down_image": "chest/btn-d.png",
                },
                {
                    "name": "open_chest_2",
                    "type": "button",
                    "x": 173,
                    "y": 371,
                    "text": uiScriptLocale.CHEST_OPEN_ALL_BUTTON,
                    "default_image": "chest/btn-n.png",
                    "over_image": "chest/btn-h.png",
                    "down_image": "chest/btn-d.png",
                },
                {
                    "name": "main_item_slot",
                    "type": "slot",
                    "x": 221,
                    "y": 45,
                    "width": 32,
                    "height": 32,
                    "slot": ({"index": 0, "x": 0, "y": 0, "width": 32, "height": 32},),
                },
            ),
        },
    ),
}
