import uiScriptLocale
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

ROOT_PATH = "d:/quor vuva/ui/game/treasure_hunt/event/reward_list/"
WINDOW_WIDTH = 250
WINDOW_HEIGHT = 304
OUTLINE_WIDTH = 228
OUTLINE_HEIGHT = 260
SLOT_WIDTH = 45
SLOT_HEIGHT = 45


def _centred_text(name, text):
    return {
        "name": name, "type": "text", "x": 0, "y": 0, "text": text,
        "horizontal_align": "center", "vertical_align": "center",
        "text_horizontal_align": "center", "text_vertical_align": "center",
    }


def _button(name, x, y, default, over, down):
    return {"name": name, "type": "button", "x": x, "y": y, "default_image": ROOT_PATH + default,
            "over_image": ROOT_PATH + over, "down_image": ROOT_PATH + down}


window = {
    "name": "treasure_hunt_event_reward_list_window",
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
            "title": uiScriptLocale.TREASURE_HUNT_EVENT_REWARD_LIST_TITLE,
            "children": (
                {
                    "name": "outline_window", "type": "window", "style": ("not_pick",),
                    "x": 0, "y": 0, "width": WINDOW_WIDTH, "height": WINDOW_HEIGHT,
                    "children": (
                        {
                            "name": "desc_background_window", "type": "thinboard", "style": ("not_pick",),
                            "x": 10, "y": 32, "width": OUTLINE_WIDTH, "height": OUTLINE_HEIGHT,
                        },
                    ),
                },
                {"name": "reward_slots_bg", "type": "image", "x": 12, "y": 160, "image": ROOT_PATH + "slots_bg.sub"},
                {
                    "name": "reward_slots", "type": "slot", "x": 18, "y": 167, "width": 225, "height": 96,
                    "slot": tuple({"index": i, "x": SLOT_WIDTH * (i % 5), "y": SLOT_HEIGHT * (i // 5),
                                   "width": SLOT_WIDTH, "height": SLOT_HEIGHT} for i in range(15)),
                },
                {
                    "name": "accumulate_count_bg", "type": "image", "x": 19, "y": 41,
                    "image": ROOT_PATH + "accumulate_count_bg.sub",
                    "children": (_centred_text("accumulate_count_bg_text",
                                               uiScriptLocale.TREASURE_HUNT_EVENT_REWARD_LIST_ACCUMULATE_COUNT),),
                },
                {
                    "name": "accumulate_count_text_bg", "type": "image", "x": 162, "y": 40,
                    "image": ROOT_PATH + "accumulate_count_text_bg.sub",
                    "children": (_centred_text("accumulate_count_text", "1"),),
                },
                _button("accumulate_prev_bt", 138, 42, "accumulate_count_prev_default.sub",
                        "accumulate_count_prev_over.sub", "accumulate_count_prev_down.sub"),
                _button("accumulate_next_bt", 210, 42, "accumulate_count_next_default.sub",
                        "accumulate_count_next_over.sub", "accumulate_count_next_down.sub"),
                _button("accumulate_reward_bt", 19, 135, "reward_on_btn_default.sub", "reward_on_btn_over.sub",
                        "reward_on_btn_down.sub"),
                _button("accumulate_reward_off_bt", 19, 135, "reward_off_btn_default.sub", "reward_off_btn_default.sub",
                        "reward_off_btn_default.sub"),
                _button("desc_prev_bt", 158, 137, "accumulate_reward_list_prev_default.sub",
                        "accumulate_reward_list_prev_default.sub", "accumulated_reward_list_prev_down.sub"),
                _button("desc_next_bt", 200, 137, "accumulate_reward_list_next_default.sub",
                        "accumulate_reward_list_next_default.sub", "accumulate_reward_list_next_down.sub"),
            ),
        },
    ),
}
