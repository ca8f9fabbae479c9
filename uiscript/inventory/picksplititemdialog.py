import uiScriptLocale
import localeInfo

ROOT_PATH = "d:/quor vuva/ui/public/"

window = {
    "name": "PickItemDialog",
    "x": 0,
    "y": 0,
    "style": ("movable", "float"),
    "width": 170,
    "height": 110,
    "children": (
        {
            "name": "board",
            "type": "board_with_titlebar",
            "x": 0,
            "y": 0,
            "width": 170,
            "height": 110,
            "title": localeInfo.PICK_ITEM_TITLE,
            "children": (
                {
                    "name": "RewardSlots",
                    "type": "slot",
                    "x": 15,
                    "y": 36,
                    "width": 32,
                    "height": 32,
                    "image": "d:/quor vuva/ui/public/Slot_Base.sub",
                    "slot": (
                        {"index": 0, "x": 0, "y": 0, "width": 32, "height": 32},
                    ),
                },
                {
                    "name": "money_slot",
                    "type": "expanded_image",
                    "x": 52,
                    "y": 35,
                    "x_scale": 1.15,
                    "y_scale": 1.0,
                    "image": "d:/quor vuva/ui/public/Parameter_Slot_03.sub",
                    "children": (
                        {
                            "name": "money_value",
                            "type": "editline_new",
                            "x": 3,
                            "y": 2,
                            "width": 60,
                            "height": 18,
                            "info_msg": " ",
                            "input_limit": 6,
                            "only_number": 1,
                        },
                    ),
                },
                {
                    "name": "accept_button",
                    "type": "button",
                    "x": 27,
                    "y": 75,
                    "text": uiScriptLocale.OK,
                    "default_image": ROOT_PATH + "Middle_Button_01.sub",
                    "over_image": ROOT_PATH + "Middle_Button_02.sub",
                    "down_image": ROOT_PATH + "Middle_Button_03.sub",
                },
                {
                    "name": "cancel_button",
                    "type": "button",
                    "x": 90,
                    "y": 75,
                    "text": uiScriptLocale.CANCEL,
                    "default_image": ROOT_PATH + "Middle_Button_01.sub",
                    "over_image": ROOT_PATH + "Middle_Button_02.sub",
                    "down_image": ROOT_PATH + "Middle_Button_03.sub",
                },
            ),
        },
    ),
}
