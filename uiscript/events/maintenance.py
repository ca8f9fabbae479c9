import localeInfo
from uiScriptNames import SCREEN_WIDTH

BOARD_W = 256
BOARD_H = 106
ASSET = "d:/quor vuva/ui/sorel_maintenance/"


def label(name, x, y, text, font, color):
    return {
        "name": name,
        "type": "text",
        "x": x,
        "y": y,
        "text": text,
        "fontname": font,
        "color": color,
        "text_horizontal_align": "center",
        "outline": 1,
    }


window = {
    "name": "MaintenanceWindow",
    "style": ("movable", "float"),
    "x": SCREEN_WIDTH // 2 - BOARD_W // 2,
    "y": 0,
    "width": BOARD_W,
    "height": BOARD_H,
    "children": (
        {
            "name": "Thinboard",
            "type": "window",
            "x": 0,
            "y": 0,
            "width": BOARD_W,
            "height": BOARD_H,
            "children": (
                {
                    "name": "panel_background",
                    "type": "image",
                    "style": ("not_pick",),
                    "x": 0,
                    "y": 0,
                    "image": ASSET + "panel.tga",
                },
                {
                    "name": "logo",
                    "type": "image",
                    "style": ("not_pick",),
                    "x": 27,
                    "y": 13,
                    "image": "minimap/sorel2_logo.png",
                },
                label(
                    "maintitle", 175, 15, localeInfo.S105("S105_BAKIM_BASLIK", "PLANLI BAKIM"), "Tahoma:13", 4292918654
                ),
                label(
                    "remaining_label",
                    128,
                    45,
                    localeInfo.S105("S105_BAKIM_KALAN", "BAKIMA KALAN"),
                    "Tahoma:12",
                    4293452500,
                ),
                label("message2", 128, 57, "", "Arial:24", 4294955916),
                label("message1", 128, 81, "", "Tahoma:12", 4293452500),
            ),
        },
    ),
}
