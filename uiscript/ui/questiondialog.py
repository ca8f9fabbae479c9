import uiScriptLocale
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

window = {
    "name": "QuestionDialog",
    "style": ("movable", "float"),
    "x": SCREEN_WIDTH // 2 - 125,
    "y": SCREEN_HEIGHT // 2 - 52,
    "width": 340,
    "height": 105,
    "children": (
        {
            "name": "board",
            "type": "board",
            "x": 0,
            "y": 0,
            "width": 340,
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
                    "x": -40,
                    "y": 63,
                    "width": 61,
                    "height": 21,
                    "horizontal_align": "center",
                    "text": uiScriptLocale.YES,
                    "default_image": "d:/quor vuva/ui/public/middle_button_01.sub",
                    "over_image": "d:/quor vuva/ui/public/middle_button_02.sub",
                    "down_image": "d:/quor vuva/ui/public/middle_button_03.sub",
                },
                {
                    "name": "cancel",
                    "type": "button",
                    "x": 40,
                    "y": 63,
                    "width": 61,
                    "height": 21,
                    "horizontal_align": "center",
                    "text": uiScriptLocale.NO,
                    "default_image": "d:/quor vuva/ui/public/middle_button_01.sub",
                    "over_image": "d:/quor vuva/ui/public/middle_button_02.sub",
                    "down_image": "d:/quor vuva/ui/public/middle_button_03.sub",
                },
            ),
        },
    ),
}
