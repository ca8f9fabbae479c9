import uiScriptLocale
import localeInfo

MAIN_WIDTH = 270
MAIN_HEIGHT = 314
ROOT_PATH = "biolog_manager/"


def _slot(name, x, y, index):
    return {
        "name": name,
        "type": "slot",
        "x": x,
        "y": y,
        "width": 32,
        "height": 32,
        "slot": ({"index": index, "x": 0, "y": 0, "width": 32, "height": 32},),
    }


def _rewardLine(name, y):
    return {
        "name": name,
        "type": "text",
        "x": 0,
        "y": y,
        "text_horizontal_align": "center",
        "horizontal_align": "center",
        "text": "",
    }


def _button(name, x, stem):
    return {
        "name": name,
        "type": "button",
        "x": x,
        "y": 0,
        "default_image": ROOT_PATH + stem + "-n.png",
        "over_image": ROOT_PATH + stem + "-h.png",
        "down_image": ROOT_PATH + stem + "-d.png",
        "disable_image": ROOT_PATH + stem + "-d.png",
    }


window = {
    "name": "BiologWindow",
    "style": ("movable", "float"),
    "x": 0,
    "y": 0,
    "width": MAIN_WIDTH,
    "height": MAIN_HEIGHT,
    "children": (
        {
            "name": "board",
            "type": "board_with_titlebar",
            "x": 0,
            "y": 0,
            "width": MAIN_WIDTH,
            "height": MAIN_HEIGHT,
            "title": uiScriptLocale.QUEST_UI_TEXT_COLLECTION,
            "children": (
                {
                    "name": "AdditionalBG",
                    "type": "image",
                    "x": 9,
                    "y": 32,
                    "image": ROOT_PATH + "bg.png",
                    "children": (
                        {
                            "name": "ItemName",
                            "type": "text",
                            "x": 92,
                            "y": 114,
                            "text_horizontal_align": "center",
                            "text": "",
                        },
                        _slot("itemIcon", 35, 40, 0),
                        {
                            "name": "Ek_itemler",
                            "type": "window",
                            "x": 77,
                            "y": 33,
                            "width": 153,
                            "height": 42,
                            "children": (
                                {"name": "AdditionalCheckbox_0", "type": "checkboxbiolog", "x": 60, "y": 0},
                                _slot("EkItem_0", 34, 7, 0),
                                {"name": "AdditionalCheckbox_1", "type": "checkboxbiolog", "x": 135, "y": 0},
                                _slot("EkItem_1", 110, 7, 1),
                            ),
                        },
                        {
                            "name": "KalanAdet",
                            "type": "text",
                            "x": 203,
                            "y": 86,
                            "text_horizontal_align": "center",
                            "text": "",
                        },
                        {
                            "name": "BiologCooldownInfo",
                            "type": "text",
                            "x": 101,
                            "y": 86,
                            "text_horizontal_align": "center",
                            "text": "",
                        },
                        _rewardLine("odulOzellik_0", 175),
                        _rewardLine("odulOzellik_1", 198),
                        _rewardLine("odulOzellik_2", 221),
                        _rewardLine("odulOzellik_3", 244),
                        {
                            "name": "Butonlar",
                            "type": "window",
                            "x": 12,
                            "y": 114,
                            "width": 227,
                            "height": 25,
                            "children": (
                                _button("SubmitButton", 0, "btn1"),
                                _button("Shop", 78, "btn2"),
                                {"name": "CheckBoxReminder", "type": "checkboxbiologmessage", "x": 156, "y": 0},
                            ),
                        },
                    ),
                },
            ),
        },
        {
            "name": "Text_1",
            "type": "text",
            "x": 0,
            "y": 43,
            "text_horizontal_align": "center",
            "horizontal_align": "center",
            "text": localeInfo.NEW_BIYOLOG_HEADER_1,
        },
        {
            "name": "Text_2",
            "type": "text",
            "x": 0,
            "y": 177,
            "text_horizontal_align": "center",
            "horizontal_align": "center",
            "text": localeInfo.NEW_BIYOLOG_HEADER_2,
        },
    ),
}
