# The dialog sizes the board, the title bar and itself to its preview tooltip and material rows;
# the sizes here only stand until the first opening. The texts and buttons hang from the board's
# bottom edge, below the last material row.
import uiScriptLocale

ROOT = "d:/quor vuva/ui/public/"

window = {
    "name": "EvolutionDialog",
    "style": ("movable", "float"),
    "x": 0,
    "y": 0,
    "width": 300,
    "height": 200,
    "children": (
        {
            "name": "Board",
            "type": "board",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": 300,
            "height": 200,
            "children": (
                {
                    "name": "TitleBar",
                    "type": "titlebar",
                    "style": ("attach",),
                    "x": 8,
                    "y": 8,
                    "width": 284,
                    "color": "yellow",
                    "children": (
                        {
                            "name": "TitleName",
                            "type": "text",
                            "x": 0,
                            "y": 3,
                            "text": uiScriptLocale.EVOLUTION_DIALOG_TITLE,
                            "horizontal_align": "center",
                            "text_horizontal_align": "center",
                        },
                    ),
                },
                {
                    "name": "SuccessPercentage",
                    "type": "text",
                    "x": 0,
                    "y": 65,
                    "text": uiScriptLocale.REFINE_INFO,
                    "horizontal_align": "center",
                    "vertical_align": "bottom",
                    "text_horizontal_align": "center",
                },
                {
                    "name": "Cost",
                    "type": "text",
                    "x": 0,
                    "y": 49,
                    "text": uiScriptLocale.REFINE_COST,
                    "horizontal_align": "center",
                    "vertical_align": "bottom",
                    "text_horizontal_align": "center",
                },
                {
                    "name": "AcceptButton",
                    "type": "button",
                    "x": -35,
                    "y": 30,
                    "text": uiScriptLocale.OK,
                    "horizontal_align": "center",
                    "vertical_align": "bottom",
                    "default_image": ROOT + "Middle_Button_01.sub",
                    "over_image": ROOT + "Middle_Button_02.sub",
                    "down_image": ROOT + "Middle_Button_03.sub",
                },
                {
                    "name": "CancelButton",
                    "type": "button",
                    "x": 35,
                    "y": 30,
                    "text": uiScriptLocale.CANCEL,
                    "horizontal_align": "center",
                    "vertical_align": "bottom",
                    "default_image": ROOT + "Middle_Button_01.sub",
                    "over_image": ROOT + "Middle_Button_02.sub",
                    "down_image": ROOT + "Middle_Button_03.sub",
                },
            ),
        },
    ),
}
