import uiScriptLocale
from uiScriptNames import SCREEN_HEIGHT

_IMPORTED_ONLY = (uiScriptLocale,)

MAX_RANK_COUNT = 8
ROW_HEIGHT = 30
BOARD_W = 334
Y = -10
X = 32
START_Y = 51


def MakeRow(index):
    y = START_Y + Y + ROW_HEIGHT * index
    n = str(index + 1)
    # Later children are drawn over earlier ones: the dark bar of a disconnected player lies on top.
    return (
        {
            "name": "bar" + n,
            "type": "bar",
            "x": 12,
            "y": y,
            "width": 310,
            "height": 24,
        },
        {
            "name": "Image" + n + "_Emp",
            "type": "expanded_image",
            "x": 1 + X,
            "y": y + 8,
        },
        {
            "name": "Name" + n,
            "type": "text",
            "text": "",
            "x": 45 + X,
            "y": y + 5,
            "color": 0xFFFFB96D,
            "outline": 1,
        },
        {
            "name": "Image" + n,
            "type": "expanded_image",
            "x": 16 + X,
            "y": y + 8,
        },
        {
            "name": "Gauge" + n,
            "type": "gauge",
            "x": 170 + X,
            "y": y + 9,
            "width": 110,
            "color": "orange",
        },
        {
            "name": "Point" + n,
            "type": "text",
            "text": "%0.0",
            "x": 0,
            "y": y + 5,
            "text_horizontal_align": "center",
            "horizontal_align": "center",
            "outline": 1,
        },
        {
            "name": "disconnected_text" + n,
            "type": "text",
            "text": "",
            "x": 257,
            "y": y + 5,
            "text_horizontal_align": "center",
            "outline": 1,
        },
        {
            "name": "bar2_" + n,
            "type": "bar",
            "x": 12,
            "y": y - 2,
            "width": 310,
            "height": 24,
        },
    )


rows = ()
for i in range(MAX_RANK_COUNT):
    rows = rows + MakeRow(i)

window = {
    "name": "MainBoard",
    "style": ("movable", "float"),
    "x": 20,
    "y": SCREEN_HEIGHT // 2 - 30,
    "width": BOARD_W,
    "height": 80,
    "children": (
        {
            "name": "Thinboard",
            "type": "thinboard",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": BOARD_W,
            "height": 80 + Y,
            "children": (
                {
                    "name": "Title",
                    "type": "text",
                    "x": 0,
                    "y": 8,
                    "text": "",
                    "text_horizontal_align": "center",
                    "horizontal_align": "center",
                    "outline": 1,
                },
            ) + rows,
        },
    ),
}
