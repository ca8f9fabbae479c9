import uiScriptLocale
import localeInfo

_IMPORTED_ONLY = (uiScriptLocale,)

BOARD_WIDTH = 181
BOARD_HEIGHT = 181
ACCEPT_BUTTON_AREA = 28
BONUS_SLOT_HEIGHT = 28
LEFT = 11

window = {
    "name": "BiyologWindow",
    "x": 0,
    "y": 0,
    "style": ("movable", "float", "ltr"),
    "width": BOARD_WIDTH,
    "height": BOARD_HEIGHT + 8 - 9 + 5 - 21 + ACCEPT_BUTTON_AREA - BONUS_SLOT_HEIGHT,
    "children": (
        {
            "name": "board",
            "type": "board",
            "style": ("attach", "ltr"),
            "x": 0,
            "y": 0,
            "width": BOARD_WIDTH,
            "height": BOARD_HEIGHT + 5 - 9 + 5 - 21 + ACCEPT_BUTTON_AREA - BONUS_SLOT_HEIGHT,
            "children": (
                {
                    "name": "TitleBar",
                    "type": "titlebar",
                    "style": ("attach",),
                    "x": 8,
                    "y": 7,
                    "width": BOARD_WIDTH - 16,
                    "color": "yellow",
                    "children": (
                        {
                            "name": "TitleName",
                            "type": "text",
                            "x": BOARD_WIDTH // 2 - 7,
                            "y": 3,
                            "text": localeInfo.NEW_BIYOLOG_7,
                            "text_horizontal_align": "center",
                        },
                    ),
                },
                {
                    "name": "BlackBoard",
                    "type": "thinboard_circle",
                    "x": 10,
                    "y": 31,
                    "width": 160,
                    "height": 119 - BONUS_SLOT_HEIGHT,
                },
                {
                    "name": "AcceptButton",
                    "type": "button",
                    "x": 0,
                    "y": 127,
                    "horizontal_align": "center",
                    "default_image": "button/accept_n.png",
                    "over_image": "button/accept_h.png",
                    "down_image": "button/accept_d.png",
                },
            ),
        },
    ),
}
