import uiScriptLocale
import item
import app

_IMPORTED_ONLY = (item, app)

window = {
    "name": "Acce_CombineWindow",
    "x": 0,
    "y": 0,
    "style": ("movable", "float"),
    "width": 205,
    "height": 270,
    "children": (
        {
            "name": "board",
            "type": "board",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": 205,
            "height": 270,
            "children": (
                {
                    "name": "TitleBar",
                    "type": "titlebar",
                    "style": ("attach",),
                    "x": 6,
                    "y": 6,
                    "width": 190,
                    "color": "yellow",
                    "children": (
                        {
                            "name": "TitleName",
                            "type": "text",
                            "x": 95,
                            "y": 3,
                            "text": uiScriptLocale.ACCE_ABSORB,
                            "text_horizontal_align": "center",
                        },
                    ),
                },
                {
                    "name": "Acce_Combine",
                    "type": "image",
                    "x": 9,
                    "y": 35,
                    "image": "d:/quor vuva/ui/acce/Acce_absorb.tga",
                    "children": (
                        {
                            "name": "AcceSlot",
                            "type": "slot",
                            "x": 3,
                            "y": 3,
                            "width": 190,
                            "height": 200,
                            "slot": (
                                {"index": 0, "x": 26, "y": 41, "width": 31, "height": 31},
                                {"index": 1, "x": 125, "y": 8, "width": 31, "height": 96},
                                {"index": 2, "x": 75, "y": 126, "width": 31, "height": 31},
                            ),
                        },
                    ),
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
