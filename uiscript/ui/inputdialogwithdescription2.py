import uiScriptLocale

# The height of the second description line: everything below it moves down by it.
TEMPORARY_HEIGHT = 16

window = {
    "name": "InputDialog_WithDescription",
    "x": 0,
    "y": 0,
    "style": ("movable", "float"),
    "width": 170,
    "height": 106 + TEMPORARY_HEIGHT,
    "children": (
        {
            "name": "Board",
            "type": "board_with_titlebar",
            "x": 0,
            "y": 0,
            "width": 170,
            "height": 106 + TEMPORARY_HEIGHT,
            "title": "",
            "children": (
                {
                    "name": "Description1",
                    "type": "text",
                    "x": 0,
                    "y": 34,
                    "text": "",
                    "horizontal_align": "center",
                    "text_horizontal_align": "center",
                },
                {
                    "name": "Description2",
                    "type": "text",
                    "x": 0,
                    "y": 34 + TEMPORARY_HEIGHT,
                    "text": "",
                    "horizontal_align": "center",
                    "text_horizontal_align": "center",
                },
                {
                    "name": "InputSlot",
                    "type": "slotbar",
                    "x": 0,
                    "y": 51 + TEMPORARY_HEIGHT,
                    "width": 90,
                    "height": 18,
                    "horizontal_align": "center",
                    "children": (
                        {
                            "name": "InputValue",
                            "type": "editline",
                            "x": 3,
                            "y": 3,
                            "width": 90,
                            "height": 18,
                            "input_limit": 12,
                        },
                    ),
                },
                {
                    "name": "AcceptButton",
                    "type": "button",
                    "x": -36,
                    "y": 74 + TEMPORARY_HEIGHT,
                    "horizontal_align": "center",
                    "text": uiScriptLocale.OK,
                    "default_image": "d:/quor vuva/ui/public/middle_button_01.sub",
                    "over_image": "d:/quor vuva/ui/public/middle_button_02.sub",
                    "down_image": "d:/quor vuva/ui/public/middle_button_03.sub",
                },
                {
                    "name": "CancelButton",
                    "type": "button",
                    "x": 35,
                    "y": 74 + TEMPORARY_HEIGHT,
                    "horizontal_align": "center",
                    "text": uiScriptLocale.CANCEL,
                    "default_image": "d:/quor vuva/ui/public/middle_button_01.sub",
                    "over_image": "d:/quor vuva/ui/public/middle_button_02.sub",
                    "down_image": "d:/quor vuva/ui/public/middle_button_03.sub",
                },
            ),
        },
    ),
}
