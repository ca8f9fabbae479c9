import uiScriptLocale
import utils
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

_ROOT = "d:/quor vuva/ui/public/"

window = {
    "name": "EvolutionDialog",
    "style": ("movable", "float"),
    # Left of the inventory, moving in with it on a screen too short to hold it below the minimap.
    "x": SCREEN_WIDTH - 497 - utils.InventoryMoveIn(SCREEN_HEIGHT),
    # A zero screen height must not end the load: the dialog then starts at the top.
    "y": 54250 // SCREEN_HEIGHT if SCREEN_HEIGHT else 0,
    "width": 0,
    "height": 31,
    "children": (
        {
            "name": "Board",
            "type": "board",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": 0,
            "height": 31,
            "children": (
                {
                    "name": "TitleBar",
                    "type": "titlebar",
                    "style": ("attach",),
                    "x": 8,
                    "y": 7,
                    "width": 0,
                    "color": "red",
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
                    "y": 51,
                    "text": uiScriptLocale.REFINE_COST,
                    "horizontal_align": "center",
                    "vertical_align": "bottom",
                    "text_horizontal_align": "center",
                },
                {
                    "name": "AcceptButton",
                    "type": "button",
                    "x": -35,
                    "y": 33,
                    "text": uiScriptLocale.OK,
                    "horizontal_align": "center",
                    "vertical_align": "bottom",
                    "default_image": _ROOT + "Middle_Button_01.sub",
                    "over_image": _ROOT + "Middle_Button_02.sub",
                    "down_image": _ROOT + "Middle_Button_03.sub",
                },
                {
                    "name": "CancelButton",
                    "type": "button",
                    "x": 35,
                    "y": 33,
                    "text": uiScriptLocale.CANCEL,
                    "horizontal_align": "center",
                    "vertical_align": "bottom",
                    "default_image": _ROOT + "Middle_Button_01.sub",
                    "over_image": _ROOT + "Middle_Button_02.sub",
                    "down_image": _ROOT + "Middle_Button_03.sub",
                },
            ),
        },
    ),
}
