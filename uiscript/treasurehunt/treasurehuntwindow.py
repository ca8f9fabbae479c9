import uiScriptLocale
import localeInfo
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

# The game texts are imported beside the layout's own, though every text here is a layout text.
_IMPORTED_ONLY = (localeInfo,)

PUBLIC_PATH = "d:/quor vuva/ui/public/"
PATTERN_PATH = "d:/quor vuva/ui/pattern/"
ROOT_PATH = "d:/quor vuva/ui/game/treasure_hunt/event/"

WINDOW_WIDTH = 314
WINDOW_HEIGHT = 272
MAIN_WINDOW_WIDTH = 292
MAIN_WINDOW_HEIGHT = 202
MAIN_WINDOW_PATTERN_X_COUNT = (MAIN_WINDOW_WIDTH - 32) // 16
MAIN_WINDOW_PATTERN_Y_COUNT = (MAIN_WINDOW_HEIGHT - 32) // 16
SLOT_WIDTH = 32
SLOT_HEIGHT = 32

_LARGE_BUTTON = ("d:/quor vuva/ui/public/large_button_01.sub", "d:/quor vuva/ui/public/large_button_02.sub",
                 "d:/quor vuva/ui/public/large_button_03.sub")
_LARGE_BUTTON_OFF = "d:/quor vuva/ui/public/large_button_03.sub"


def _centred_text(name, text):
    return {
        "name": name, "type": "text", "x": 0, "y": 0, "text": text,
        "horizontal_align": "center", "vertical_align": "center",
        "text_horizontal_align": "center", "text_vertical_align": "center",
    }


def _button(name, x, y, text, images):
    return {
        "name": name, "type": "button", "x": x, "y": y, "text": text,
        "default_image": images[0], "over_image": images[1], "down_image": images[2],
    }


window = {
    "name": "treasure_hunt_event_window",
    "style": ("movable", "float"),
    "x": SCREEN_WIDTH // 2 - WINDOW_WIDTH // 2,
    "y": SCREEN_HEIGHT // 2 - WINDOW_HEIGHT // 2,
    "width": WINDOW_WIDTH,
    "height": WINDOW_HEIGHT,
    "children": (
        {
            "name": "board",
            "type": "board_with_titlebar",
            "x": 0,
            "y": 0,
            "width": WINDOW_WIDTH,
            "height": WINDOW_HEIGHT,
            "title": uiScriptLocale.TREASURE_HUNT_EVENT_TITLE,
            "children": (
                {
                    "name": "outline_window", "type": "window", "style": ("ltr", "attach"),
                    "x": 10, "y": 32, "width": MAIN_WINDOW_WIDTH, "height": MAIN_WINDOW_HEIGHT,
                    "children": (
                        {
                            "name": "desc_window_background", "type": "thinboard", "style": ("not_pick",),
                            "x": 0, "y": 0, "width": MAIN_WINDOW_WIDTH, "height": MAIN_WINDOW_HEIGHT,
                        },
                    ),
                },
                {
                    "name": "reward_bg", "type": "image", "x": 13, "y": 34, "image": ROOT_PATH + "main_title.sub",
                    "children": (_centred_text("reward_list_text", uiScriptLocale.TREASURE_HUNT_EVENT_REWARD_LIST),),
                },
                {
                    "name": "reward_slot_bg", "type": "image", "x": 20, "y": 62, "image": ROOT_PATH + "reward_slot.sub",
                    "children": (
                        {
                            "name": "reward_slot", "type": "slot", "x": 1, "y": 1, "width": 160, "height": 160,
                            "slot": tuple({"index": i, "x": SLOT_WIDTH * (i % 5), "y": SLOT_HEIGHT * (i // 5),
                                           "width": SLOT_WIDTH, "height": SLOT_HEIGHT} for i in range(25)),
                        },
                    ),
                },
                {
                    "name": "gold_bg", "type": "image", "x": 192, "y": 34, "image": ROOT_PATH + "gold_count_bg.sub",
                    "children": (_centred_text("gold_title_text", uiScriptLocale.TREASURE_HUNT_EVENT_GOLD),),
                },
                {"name": "gold_icon_bg", "type": "image", "x": 211, "y": 66, "image": ROOT_PATH + "gold_icon.sub"},
                {
                    "name": "gold_count_bg", "type": "image", "x": 234, "y": 67, "width": 39, "height": 18,
                    "image": ROOT_PATH + "gold_text_bg.sub",
                    "children": (_centred_text("gold_count_text", "0"),),
                },
                _button("reward_set_button", 202, 97, uiScriptLocale.TREASURE_HUNT_BTN_SET_REWARD, _LARGE_BUTTON),
                _button("reward_set_button_off", 202, 97, uiScriptLocale.TREASURE_HUNT_BTN_SET_REWARD,
                        (_LARGE_BUTTON_OFF,) * 3),
                {
                    "name": "accumulate_count_bg", "type": "image", "x": 192, "y": 132,
                    "image": ROOT_PATH + "accumulate_count_bg.sub",
                    "children": (_centred_text("accumulate_count_title_text",
                                               uiScriptLocale.TREASURE_HUNT_EVENT_ACCUMULATE_COUNT),),
                },
                {
                    "name": "accumulate_count_help_button", "type": "button", "x": 216, "y": 167,
                    "default_image": PATTERN_PATH + "q_mark_01.tga", "over_image": PATTERN_PATH + "q_mark_02.tga",
                    "down_image": PATTERN_PATH + "q_mark_01.tga",
                },
                {
                    "name": "accumulate_count_text_bg", "type": "image", "x": 236, "y": 166, "width": 35, "height": 18,
                    "image": ROOT_PATH + "gold_text_bg.sub",
                    "children": (_centred_text("accumulate_count_text", "0"),),
                },
                _button("accumulate_reward_list_button", 202, 197, uiScriptLocale.TREASURE_HUNT_BTN_ROUND_LIST,
                        _LARGE_BUTTON),
                {"name": "main_bg_line", "type": "image", "style": ("ltr",), "x": 189, "y": 32,
                 "image": ROOT_PATH + "main_bg_line.sub"},
                _button("reward_button", 7, 238, uiScriptLocale.TREASURE_HUNT_BTN_SEARCH, _LARGE_BUTTON),
                _button("reward_off_button", 7, 238, uiScriptLocale.TREASURE_HUNT_BTN_SEARCH, (_LARGE_BUTTON_OFF,) * 3),
                {"name": "key_img", "type": "image", "style": ("ltr",), "x": 93, "y": 240,
                 "image": ROOT_PATH + "key_icon.sub"},
                {
                    "name": "key_count_text_bg", "type": "image", "x": 113, "y": 240, "width": 35, "height": 18,
                    "image": ROOT_PATH + "key_count_text_bg.sub",
                    "children": (_centred_text("key_count_text", "0"),),
                },
                _button("reset_button", 145, 239, uiScriptLocale.TREASURE_HUNT_BTN_RESET, _LARGE_BUTTON),
                _button("reset_off_button", 145, 239, uiScriptLocale.TREASURE_HUNT_BTN_RESET, (_LARGE_BUTTON_OFF,) * 3),
            ),
        },
    ),
}
