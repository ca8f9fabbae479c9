import uiScriptLocale
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

WIDTH = 287
HEIGHT = 186

window = {
    "name": "MainWindow",
    "style": ("movable", "float"),
    "x": SCREEN_WIDTH // 2 - WIDTH // 2,
    "y": SCREEN_HEIGHT // 2 - HEIGHT // 2,
    "width": WIDTH,
    "height": HEIGHT,
    "children": (
        {
            "name": "Board",
            "type": "board_with_titlebar",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": WIDTH,
            "height": HEIGHT,
            "title": uiScriptLocale.SKILLCHOOSE_TITLE,
            "children": (
                {
                    "name": "JobImage",
                    "type": "image",
                    "x": 9,
                    "y": 32,
                    "image": "skill/warrior.png",
                },
                {
                    "name": "SelectButton1",
                    "type": "button",
                    "x": 10,
                    "y": 153,
                    "text": "",
                    "default_image": "skill/btn-n.png",
                    "over_image": "skill/btn-h.png",
                    "down_image": "skill/btn-d.png",
                },
                {
                    "name": "SelectButton2",
                    "type": "button",
                    "x": 146,
                    "y": 153,
                    "text": "",
                    "default_image": "skill/btn-n.png",
                    "over_image": "skill/btn-h.png",
                    "down_image": "skill/btn-d.png",
                },
            ),
        },
    ),
}
