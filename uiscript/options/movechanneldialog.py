import localeInfo
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

window = {
    "name": "MoveChannelDialog",
    "style": ("movable", "float", "ltr"),
    "x": SCREEN_WIDTH // 2 - 90,
    "y": SCREEN_HEIGHT // 2 - 100,
    "width": 0,
    "height": 0,
    "children": (
        {
            "name": "MoveChannelBoard",
            "type": "board",
            "style": ("attach", "ltr"),
            "x": 0,
            "y": 0,
            "width": 0,
            "height": 0,
            "children": (
                {
                    "name": "MoveChannelTitle",
                    "type": "titlebar",
                    "style": ("attach",),
                    "x": 8,
                    "y": 8,
                    "width": 165,
                    "children": (
                        {
                            "name": "TitleName",
                            "type": "text",
                            "x": 0,
                            "y": -2,
                            "text": localeInfo.MOVE_CHANNEL_TITLE,
                            "all_align": "center",
                        },
                    ),
                },
                {
                    "name": "BlackBoard",
                    "type": "thinboard_circle",
                    "x": 10,
                    "y": 33,
                    "width": 0,
                    "height": 0,
                },
                {
                    "name": "AcceptButton",
                    "type": "button",
                    "x": 0,
                    "y": 31,
                    "vertical_align": "bottom",
                    "horizontal_align": "center",
                    "width": 61,
                    "height": 21,
                    "default_image": "button/accept_n.png",
                    "over_image": "button/accept_h.png",
                    "down_image": "button/accept_d.png",
                },
            ),
        },
    ),
}
