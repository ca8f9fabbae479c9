import localeInfo

CONTENT_WIDTH = 225
TITLE_H = 23
BONUS_H = 93
GAP = 5
ONE_BLOCK_H = TITLE_H + GAP + BONUS_H
TITLEBAR_H = 24
PAD_TOP = 10
PAD_BOTTOM = 10
CONTENT_Y = TITLEBAR_H + PAD_TOP
BOARD_HEIGHT = 314
SCROLL_HEIGHT = BOARD_HEIGHT - CONTENT_Y - PAD_BOTTOM
if SCROLL_HEIGHT < ONE_BLOCK_H:
    SCROLL_HEIGHT = ONE_BLOCK_H
SCROLLBAR_WIDTH = 10
PAD_LEFT = 10
PAD_RIGHT = 10
GAP_CONTENT_SCROLL = 5
BOARD_WIDTH = PAD_LEFT + CONTENT_WIDTH + GAP_CONTENT_SCROLL + SCROLLBAR_WIDTH + PAD_RIGHT

window = {
    "name": "BiologLevelBonusBoard",
    "style": ("movable", "float", "ltr"),
    "x": 0,
    "y": 0,
    "width": BOARD_WIDTH,
    "height": BOARD_HEIGHT,
    "children": (
        {
            "name": "board",
            "type": "board_with_titlebar",
            "x": 0,
            "y": 0,
            "width": BOARD_WIDTH,
            "height": BOARD_HEIGHT,
            "title": localeInfo.BIOLOG_LEVEL_BONUS_TITLE,
            "children": (
                {
                    "name": "Content",
                    "type": "window",
                    "x": PAD_LEFT,
                    "y": CONTENT_Y,
                    "width": CONTENT_WIDTH,
                    "height": SCROLL_HEIGHT,
                },
                {
                    "name": "ScrollBar",
                    "type": "scrollbar_brown",
                    "x": PAD_LEFT + CONTENT_WIDTH + GAP_CONTENT_SCROLL,
                    "y": CONTENT_Y,
                    "size": SCROLL_HEIGHT,
                },
            ),
        },
    ),
}
