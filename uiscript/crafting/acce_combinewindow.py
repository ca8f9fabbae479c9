import uiScriptLocale
import item
import app

_IMPORTED_ONLY = (app,)

COSTUME_START_INDEX = item.COSTUME_SLOT_START

window = {
    "name": "Acce_CombineWindow",
    "x": 0,
    "y": 0,
    "style": ("movable", "float"),
    "width": 215,
    "height": 270,
    "children": (
        {
            "name": "board",
            "type": "board",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": 215,
            "height": 270,
            "children": (
                {
                    "name": "TitleBar",
                    "type": "titlebar",
                    "style": ("attach",),
                    "x": 6,
                    "y": 6,
                    "width": 200,
                    "color": "yellow",
                    "children": (
                        {
                            "name": "TitleName",
                            "type": "text",
                            "x": 95,
                            "y": 3,
                            "text": uiScriptLocale.ACCE_COMBINE,
                            "text_horizontal_align": "center",
                        },
                    ),
                },
                {
                    "name": "Acce_Combine",
                    "type": "image",
                    "x": 9,
                    "y": 35,
                    "image": "d:/quor vuva/ui/acce/acce_combine.tga",
                    "children": (
                        {
                            "name": "AcceSlot",
                            "type": "slot",
                            "x": 3,
                            "y": 3,
                            "width": 200,
                            "height": 150,
                            "slot": (
                                {"index": 0, "x": 78, "y": 7, "width": 32, "height": 32},
                                {"index": 1, "x": 78, "y": 60, "width": 32, "height": 32},
                                {"index": 2, "x": 78, "y": 115, "width": 32, "height": 32},
                            ),
                        },
                        {
                            "name": "Main",
                            "type": "text",
                            "x": 97,
                            "y": 43,
                            "text": uiScriptLocale.ACCE_MAIN,
                            "text_horizontal_align": "center",
                        },
                        {
                            "name": "serve",
                            "type": "text",
                            "x": 97,
                            "y": 98,
                            "text": uiScriptLocale.ACCE_SERVE,
                            "text_horizontal_align": "center",
                        },
                        {
                            "name": "Result",
                            "type": "text",
                            "x": 97,
                            "y": 155,
                            "text": uiScriptLocale.ACCE_RESULT,
                            "text_horizontal_align": "center",
                        },
                    ),
                },
                {
                    "name": "NeedMoney",
                    "type": "text",
                    "x": 105,
                    "y": 215,
                    "text": "",
                    "text_horizontal_align": "center",
                },
                {
                    "name": "AcceptButton",
                    "type": "button",
                    "x": 40,
                    "y": 235,
                    "text": uiScriptLocale.OK,
                    "default_image": "d:/quor vuva/ui/public/middle_button_01.sub",
                    "over_image": "d:/quor vuva/ui/public/middle_button_02.sub",
                    "down_image": "d:/quor vuva/ui/public/middle_button_03.sub",
                },
                {
                    "name": "CancelButton",
                    "type": "button",
                    "x": 114,
                    "y": 235,
                    "text": uiScriptLocale.CANCEL,
                    "default_image": "d:/quor vuva/ui/public/middle_button_01.sub",
                    "over_image": "d:/quor vuva/ui/public/middle_button_02.sub",
                    "down_image": "d:/quor vuva/ui/public/middle_button_03.sub",
                },
            ),
        },
    ),
}
