import uiScriptLocale

_MIDDLE_BUTTON = {
    "default_image": "d:/quor vuva/ui/public/middle_button_01.sub",
    "over_image": "d:/quor vuva/ui/public/middle_button_02.sub",
    "down_image": "d:/quor vuva/ui/public/middle_button_03.sub",
}

window = {
    "name": "ChangeGradeNameDialog",
    "x": 0,
    "y": 0,
    "style": ("movable", "float"),
    "width": 170,
    "height": 90,
    "children": (
        {
            "name": "Board",
            "type": "board_with_titlebar",
            "x": 0,
            "y": 0,
            "width": 170,
            "height": 90,
            "title": uiScriptLocale.GUILD_GRADE_CHANGE_GRADE_NAME,
            "children": (
                {
                    "name": "GradeNameSlot",
                    "type": "image",
                    "horizontal_align": "center",
                    "x": 0,
                    "y": 34,
                    "image": "d:/quor vuva/ui/public/Parameter_Slot_02.sub",
                    "children": (
                        {"name": "GradeNameValue", "type": "editline", "x": 3, "y": 3, "width": 60, "height": 18,
                         "input_limit": 8},
                    ),
                },
                dict({"name": "AcceptButton", "type": "button", "x": 19, "y": 58, "text": uiScriptLocale.OK},
                     **_MIDDLE_BUTTON),
                dict({"name": "CancelButton", "type": "button", "x": 90, "y": 58, "text": uiScriptLocale.CANCEL},
                     **_MIDDLE_BUTTON),
            ),
        },
    ),
}
