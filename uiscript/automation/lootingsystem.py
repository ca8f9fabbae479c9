import uiScriptLocale
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

PATTERN_PATH = "d:/quor vuva/ui/pattern/"
WINDOW_WIDTH = 316
WINDOW_HEIGHT = 462
PATTERN_WINDOW_WIDTH = 294
PATTERN_WINDOW_HEIGHT = 390
PATTERN_X_COUNT = (PATTERN_WINDOW_WIDTH - 32) // 16
PATTERN_Y_COUNT = (PATTERN_WINDOW_HEIGHT - 32) // 16

_LARGE_BUTTON = "d:/quor vuva/ui/public/large_button_0%d.sub"


def _tile(name, kind, x, y, image, rect=None):
    tile = {"name": name, "type": kind, "style": ("ltr",), "x": x, "y": y, "image": PATTERN_PATH + image}
    if rect is not None:
        tile["rect"] = rect
    return tile


def _button(name, x, text):
    return {"name": name, "type": "button", "x": x, "y": 428, "default_image": _LARGE_BUTTON % 1,
            "over_image": _LARGE_BUTTON % 2, "down_image": _LARGE_BUTTON % 3, "text": text}


window = {
    "name": "LootingSystem",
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
            "title": uiScriptLocale.LOOTING_SYSTEM_TITLE,
            "children": (
                {
                    "name": "base_pattern",
                    "type": "window",
                    "style": ("attach", "ltr"),
                    "x": 10,
                    "y": 32,
                    "width": PATTERN_WINDOW_WIDTH,
                    "height": PATTERN_WINDOW_HEIGHT,
                    "children": (
                        _tile("pattern_left_top_img", "image", 0, 0, "border_A_left_top.tga"),
                        _tile("pattern_right_top_img", "image", PATTERN_WINDOW_WIDTH - 16, 0,
                              "border_A_right_top.tga"),
                        _tile("pattern_left_bottom_img", "image", 0, PATTERN_WINDOW_HEIGHT - 16,
                              "border_A_left_bottom.tga"),
                        _tile("pattern_right_bottom_img", "image", PATTERN_WINDOW_WIDTH - 16,
                              PATTERN_WINDOW_HEIGHT - 16, "border_A_right_bottom.tga"),
                        _tile("pattern_top_cetner_img", "expanded_image", 16, 0, "border_A_top.tga",
                              (0.0, 0.0, PATTERN_X_COUNT, 0)),
                        _tile("pattern_left_center_img", "expanded_image", 0, 16, "border_A_left.tga",
                              (0.0, 0.0, 0, PATTERN_Y_COUNT)),
                        _tile("pattern_right_center_img", "expanded_image", PATTERN_WINDOW_WIDTH - 16, 16,
                              "border_A_right.tga", (0.0, 0.0, 0, PATTERN_Y_COUNT)),
                        _tile("pattern_bottom_center_img", "expanded_image", 16, PATTERN_WINDOW_HEIGHT - 16,
                              "border_A_bottom.tga", (0.0, 0.0, PATTERN_X_COUNT, 0)),
                        _tile("pattern_center_img", "expanded_image", 16, 16, "border_A_center.tga",
                              (0.0, 0.0, PATTERN_X_COUNT, PATTERN_Y_COUNT)),
                    ),
                },
                {
                    "name": "object_area_window",
                    "type": "window",
                    "style": ("attach",),
                    "x": 15,
                    "y": 37,
                    "width": 270,
                    "height": 380,
                },
                {"name": "scroll_bar", "type": "scrollbar", "x": 286, "y": 36, "size": 380},
                _button("init_button", 11, uiScriptLocale.LOOTING_SYSTEM_INIT),
                _button("save_button", 217, uiScriptLocale.LOOTING_SYSTEM_SAVE),
            ),
        },
    ),
}
