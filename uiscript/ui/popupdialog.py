import uiScriptLocale
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

window = {
    "name": "PopupDialog",
    "style": ("float",),
    "x": (SCREEN_WIDTH - 280) // 2,
    "y": (SCREEN_HEIGHT - 105) // 2,
    "width": 280,
    "height": 105,
    "children": (
        {
            "name": "board",
            "type": "board",
            "x": 0,
            "y": 0,
            "width": 280,
            "height": 105,
            "children": (
                {
                    "name": "message",
                    "type": "text",
                    "x": 0,
                    "y": 38,
                    "text": uiScriptLocale.MESSAGE,
                    "horizontal_align": "center",
                    "text_horizontal_align": "center",
                    "text_vertical_align": "center",
                },
                {
                    "name": "accept",
                    "type": "button",
                    "x": 0,
                    "y": 63,
                    "width": 61,
                    "height": 21,
                    "horizontal_align": "center",
                    "text": uiScriptLocale.OK,
                    "default_image": "d:/quor vuva/ui/public/middle_button_01.sub",
                    "over_image": "d:/quor vuva/ui/public/middle_button_02.sub",
                    "down_image": "d:/quor vuva/ui/public/middle_button_03.sub",
                },
            ),
        },
    ),
}
