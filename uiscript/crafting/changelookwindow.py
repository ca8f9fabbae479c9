import uiScriptLocale
import utils
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

BUTTON_ROOT = "d:/quor vuva/ui/public/"

window = {
    "name": "ChangeLookWindow",
    # Left of the inventory, moving in with it on a screen too short to hold it below the minimap.
    "x": SCREEN_WIDTH - 176 - 287 - 10 - utils.InventoryMoveIn(SCREEN_HEIGHT),
    "y": SCREEN_HEIGHT - 37 - 525,
    "style": ("movable", "float"),
    "width": 206,
    "height": 264,
    "children": (
        {
            "name": "board",
            "type": "board",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": 206,
            "height": 264,
            "children": (
                {
                    "name": "TitleBar",
                    "type": "titlebar",
                    "style": ("attach",),
                    "x": 8,
                    "y": 8,
                    "width": 190,
                    "color": "yellow",
                    "children": (
                        {
                            "name": "TitleName",
                            "type": "text",
                            "x": 0,
                            "y": 3,
                            "text": uiScriptLocale.CHANGELOOK_TITLE,
                            "horizontal_align": "center",
                            "text_horizontal_align": "center",
                        },
                    ),
                },
                {
                    "name": "ChangeLook_SlotImg",
                    "type": "image",
                    "x": 9,
                    "y": 32,
                    "image": "d:/quor vuva/ui/game/changelook/ingame_convert.tga",
                    "children": (
                        {
                            "name": "ChangeLookSlot",
                            "type": "slot",
                            "x": 3,
                            "y": 3,
                            "width": 190,
                            "height": 200,
                            "slot": (
                                {"index": 0, "x": 25, "y": 20, "width": 32, "height": 96},
                                {"index": 1, "x": 125, "y": 20, "width": 32, "height": 96},
                                {"index": 2, "x": 75, "y": 126, "width": 32, "height": 32},
                            ),
                        },
                        {
                            "name": "TargetText",
                            "type": "text",
                            "x": 44,
                            "y": 7,
                            "text": uiScriptLocale.CHANGELOOK_SLOT_TARGET,
                            "text_horizontal_align": "center",
                        },
                        {
                            "name": "SourceText",
                            "type": "text",
                            "x": 144,
                            "y": 7,
                            "text": uiScriptLocale.CHANGELOOK_SLOT_SOURCE,
                            "text_horizontal_align": "center",
                        },
                    ),
                },
                {
                    "name": "Cost",
                    "type": "text",
                    "x": 102,
                    "y": 210,
                    "text": "",
                    "text_horizontal_align": "center",
                },
                {
                    "name": "AcceptButton",
                    "type": "button",
                    "x": 33,
                    "y": 230,
                    "text": uiScriptLocale.CHANGELOOK_REFINE,
                    "default_image": BUTTON_ROOT + "middle_button_01.sub",
                    "over_image": BUTTON_ROOT + "middle_button_02.sub",
                    "down_image": BUTTON_ROOT + "middle_button_03.sub",
                },
                {
                    "name": "CancelButton",
                    "type": "button",
                    "x": 108,
                    "y": 230,
                    "text": uiScriptLocale.CHANGELOOK_CANCEL,
                    "default_image": BUTTON_ROOT + "middle_button_01.sub",
                    "over_image": BUTTON_ROOT + "middle_button_02.sub",
                    "down_image": BUTTON_ROOT + "middle_button_03.sub",
                },
            ),
        },
    ),
}
