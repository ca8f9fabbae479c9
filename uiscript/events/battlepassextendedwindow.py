import uiScriptLocale
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

WINDOW_WIDTH = 484
WINDOW_HEIGHT = 540

_BUTTON_IMAGES = {
    "default_image": "battlepass/btn-n.png",
    "over_image": "battlepass/btn-h.png",
    "down_image": "battlepass/btn-d.png",
    "disable_image": "battlepass/btn-d.png",
}


def _category_button(index, x, text):
    button = {
        "name": "btn_category_%d" % index,
        "type": "button",
        "x": x,
        "y": 110,
        "text": text,
    }
    button.update(_BUTTON_IMAGES)
    return button


window = {
    "name": "BattlePassWindow",
    "style": ("movable", "float"),
    "x": (SCREEN_WIDTH - WINDOW_WIDTH) // 2,
    "y": (SCREEN_HEIGHT - WINDOW_HEIGHT) // 2,
    "width": WINDOW_WIDTH,
    "height": WINDOW_HEIGHT + 30,
    "children": (
        {
            "name": "board",
            "type": "board_with_titlebar",
            "x": 0,
            "y": 0,
            "width": WINDOW_WIDTH + 4,
            "height": WINDOW_HEIGHT + 2,
            "title": uiScriptLocale.BATTLE_PASS_TITLE,
            "children": (
                {
                    "name": "TopImage",
                    "type": "image",
                    "x": 10,
                    "y": 33,
                    "image": "battlepass/img.png",
                    "children": (
                        {
                            "name": "TopImageTitleText",
                            "type": "text",
                            "x": 0,
                            "y": 51,
                            "horizontal_align": "center",
                            "text_horizontal_align": "center",
                            "vertical_align": "center",
                            "text_vertical_align": "center",
                            "text": uiScriptLocale.BATTLE_PASS_MISSION_TITLE,
                        },
                    ),
                },
                _category_button(0, 10, uiScriptLocale.BATTLE_PASS_CATEGORY_COMMON),
                _category_button(1, 128, uiScriptLocale.BATTLE_PASS_CATEGORY_STONE),
                _category_button(2, 246, uiScriptLocale.BATTLE_PASS_CATEGORY_MONSTER),
                _category_button(3, 364, uiScriptLocale.BATTLE_PASS_CATEGORY_OTHER),
                {
                    "name": "BorderMissions",
                    "type": "window",
                    "x": 10,
                    "y": 162,
                    "width": WINDOW_WIDTH - 17,
                    "height": WINDOW_HEIGHT - 171,
                },
            ),
        },
    ),
}
