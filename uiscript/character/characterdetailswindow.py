import localeInfo
import uiScriptLocale
from uiScriptNames import SCREEN_HEIGHT

_IMPORTED_ONLY = (uiScriptLocale,)

MAINBOARD_WIDTH = 247
MAINBOARD_HEIGHT = 379
TITLEBAR_Y = 8
TITLEBAR_HEIGHT = 23
CONTENT_START_Y = TITLEBAR_Y + TITLEBAR_HEIGHT + 5
CONTENT_MARGIN_BOTTOM = 10
CONTENT_HEIGHT = MAINBOARD_HEIGHT - CONTENT_START_Y - CONTENT_MARGIN_BOTTOM
THINBOARD_WIDTH = MAINBOARD_WIDTH - 15
THINBOARD_HEIGHT = CONTENT_HEIGHT + 7
CORNER_SIZE = 16
LIST_WINDOW_PATTERN_X_COUNT = (THINBOARD_WIDTH - CORNER_SIZE * 2) // 16
LIST_WINDOW_PATTERN_Y_COUNT = (THINBOARD_HEIGHT - CORNER_SIZE * 2) // 16
PATTERN_PATH = "d:/quor vuva/ui/pattern/"
DETAILS_WINDOW_TITLE = localeInfo.DETAILS_TITLE

window = {
    "name": "CharacterDetailsWindow",
    "style": ("float",),
    "x": 274,
    "y": (SCREEN_HEIGHT - MAINBOARD_HEIGHT - 18) // 2,
    "width": MAINBOARD_WIDTH,
    "height": MAINBOARD_HEIGHT,
    "children": (
        {
            "name": "MainBoard",
            "type": "board",
            "x": 0,
            "y": 0,
            "width": MAINBOARD_WIDTH,
            "height": MAINBOARD_HEIGHT,
        },
        {
            "name": "Details_TitleBar",
            "type": "titlebar",
            "style": ("attach",),
            "x": 8,
            "y": TITLEBAR_Y,
            "width": MAINBOARD_WIDTH - 16,
            "color": "red",
            "children": (
                {
                    "name": "TitleName",
                    "type": "text",
                    "x": 0,
                    "y": -2,
                    "text": DETAILS_WINDOW_TITLE,
                    "all_align": "center",
                },
            ),
        },
        {
            "name": "bonus_window",
            "type": "window",
            "x": (MAINBOARD_WIDTH - THINBOARD_WIDTH) // 2,
            "y": CONTENT_START_Y - 5,
            "width": THINBOARD_WIDTH,
            "height": THINBOARD_HEIGHT,
            "children": (
                {"name": "LeftTop", "type": "image", "x": 0, "y": 0,
                 "image": PATTERN_PATH + "border_A_left_top.tga"},
                {"name": "RightTop", "type": "image", "x": THINBOARD_WIDTH - CORNER_SIZE, "y": 0,
                 "image": PATTERN_PATH + "border_A_right_top.tga"},
                {"name": "LeftBottom", "type": "image", "x": 0, "y": THINBOARD_HEIGHT - CORNER_SIZE,
                 "image": PATTERN_PATH + "border_A_left_bottom.tga"},
                {"name": "RightBottom", "type": "image", "x": THINBOARD_WIDTH - CORNER_SIZE,
                 "y": THINBOARD_HEIGHT - CORNER_SIZE, "image": PATTERN_PATH + "border_A_right_bottom.tga"},
                {"name": "Top", "type": "expanded_image", "x": CORNER_SIZE, "y": 0,
                 "image": PATTERN_PATH + "border_A_top.tga",
                 "rect": (0.0, 0.0, LIST_WINDOW_PATTERN_X_COUNT, 0)},
                {"name": "Left", "type": "expanded_image", "x": 0, "y": CORNER_SIZE,
                 "image": PATTERN_PATH + "border_A_left.tga",
                 "rect": (0.0, 0.0, 0, LIST_WINDOW_PATTERN_Y_COUNT)},
                {"name": "Right", "type": "expanded_image", "x": THINBOARD_WIDTH - CORNER_SIZE, "y": CORNER_SIZE,
                 "image": PATTERN_PATH + "border_A_right.tga",
                 "rect": (0.0, 0.0, 0, LIST_WINDOW_PATTERN_Y_COUNT)},
                {"name": "Bottom", "type": "expanded_image", "x": CORNER_SIZE, "y": THINBOARD_HEIGHT - CORNER_SIZE,
                 "image": PATTERN_PATH + "border_A_bottom.tga",
                 "rect": (0.0, 0.0, LIST_WINDOW_PATTERN_X_COUNT, 0)},
                {"name": "Center", "type": "expanded_image", "x": CORNER_SIZE, "y": CORNER_SIZE,
                 "image": PATTERN_PATH + "border_A_center.tga",
                 "rect": (0.0, 0.0, LIST_WINDOW_PATTERN_X_COUNT, LIST_WINDOW_PATTERN_Y_COUNT)},
            ),
        },
    ),
}
