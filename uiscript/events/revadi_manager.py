from uiScriptNames import SCREEN_HEIGHT

MAX_RANK_COUNT = 8
ROW_HEIGHT = 30
BOARD_W = 334
Y = -10
X = 32
START_Y = 51


def MakeRow(index):
    y = START_Y + Y + ROW_HEIGHT * index
    n = str(index + 1)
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
            "name": "Mark" + n,
            "type": "mark",
            "x": -10 + X,
            "y": y + 6,
        },
        {
            "name": "Name" + n,
            "type": "text",
            "x": 14 + X,
            "y": y + 5,
            "text": "",
            "color": 4294949229,
            "outline": 1,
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
            "x": 0,
            "y": y + 5,
            "text": "%0.0",
            "text_horizontal_align": "center",
            "horizontal_align": "center",
            "outline": 1,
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
