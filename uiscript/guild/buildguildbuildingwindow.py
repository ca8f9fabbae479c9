import uiScriptLocale
from uiScriptNames import SCREEN_HEIGHT

ROOT_PATH = "d:/quor vuva/ui/public/"
MIDDLE_VALUE_FILE = "d:/quor vuva/ui/public/Parameter_Slot_03.sub"
TEMP_X = 110


def _images(stem):
    return {"default_image": ROOT_PATH + stem + "_01.sub", "over_image": ROOT_PATH + stem + "_02.sub",
            "down_image": ROOT_PATH + stem + "_03.sub"}


def _costRow(stem, y, text):
    return {"name": "Building%sTitle" % stem, "type": "text", "x": 30, "y": y, "text": text,
            "text_horizontal_align": "center", "children": (
                {"name": "Building%sSlot" % stem, "type": "slotbar", "x": 25, "y": -4, "width": 60, "height": 17,
                 "children": (
                     {"name": "Building%sValue" % stem, "type": "text", "x": 0, "y": 1, "all_align": "center",
                      "text": "50000000"},)},)}


def _positionRow(titleName, text, y, stem):
    return {"name": titleName, "type": "text", "x": 150, "y": y, "text": text, "text_horizontal_align": "center",
            "children": (
                {"name": "BuildingPosition%sSlot" % stem, "type": "image", "x": 23, "y": -3,
                 "image": MIDDLE_VALUE_FILE, "children": (
                     {"name": "BuildingPosition%sValue" % stem, "type": "text", "x": 0, "y": 0, "all_align": "center",
                      "text": "999"},)},)}


def _rotationRow(axis, y):
    return (
        {"name": "BuildingRotation%sTitle" % axis, "type": "text", "x": 150, "y": y, "text": axis,
         "text_horizontal_align": "center"},
        {"name": "BuildingRotation%s" % axis, "type": "sliderbar", "x": 158, "y": y},
    )


window = {
    "name": "BuildGuildBuildingWindow",
    "style": ("movable", "float"),
    "x": 10,
    "y": SCREEN_HEIGHT - 240 - 50,
    "width": 355 + TEMP_X,
    "height": 240,
    "children": (
        {
            "name": "Board",
            "type": "board_with_titlebar",
            "x": 0,
            "y": 0,
            "width": 355 + TEMP_X,
            "height": 240,
            "title": uiScriptLocale.GUILD_BUILDING_TITLE,
            "children": (
                {
                    "name": "BuildingCategoryTitle",
                    "type": "text",
                    "x": 65,
                    "y": 33,
                    "text_horizontal_align": "center",
                    "text": uiScriptLocale.GUILD_BUILDING_CATEGORY_TITLE,
                },
                {
                    "name": "BuildingCategoryBar",
                    "type": "slotbar",
                    "x": 15,
                    "y": 50,
                    "width": 100,
                    "height": 80,
                    "children": (
                        {"name": "CategoryList", "type": "listbox", "x": 0, "y": 1, "width": 100, "height": 80},
                    ),
                },
                _costRow("Price", 143, uiScriptLocale.GUILD_BUILDING_PRICE),
                _costRow("MaterialStone", 163, uiScriptLocale.GUILD_BUILDING_STONE),
                _costRow("MaterialLog", 183, uiScriptLocale.GUILD_BUILDING_LOG),
                _costRow("MaterialPlywood", 203, uiScriptLocale.GUILD_BUILDING_PLY),
                {
                    "name": "temp_window",
                    "type": "window",
                    "style": ("not_pick",),
                    "x": TEMP_X,
                    "y": 0,
                    "width": 355,
                    "height": 240,
                    "children": (
                        {
                            "name": "BuildingListTitle",
                            "type": "text",
                            "x": 75,
                            "y": 33,
                            "text_horizontal_align": "center",
                            "text": uiScriptLocale.GUILD_BUILDING_LIST_TITLE,
                        },
                        {
                            "name": "BuildingListBar",
                            "type": "slotbar",
                            "x": 15,
                            "y": 50,
                            "width": 120,
                            "height": 172,
                            "children": (
                                {
                                    "name": "BuildingList",
                                    "type": "listbox",
                                    "x": 0,
                                    "y": 1,
                                    "width": 105,
                                    "height": 172,
                                },
                                {
                                    "name": "ListScrollBar",
                                    "type": "scrollbar",
                                    "x": 15,
                                    "y": 2,
                                    "size": 170,
                                    "horizontal_align": "right",
                                },
                            ),
                        },
                        {
                            "name": "BuildingPositionTitle",
                            "type": "text",
                            "x": 250,
                            "y": 33,
                            "text_horizontal_align": "center",
                            "text": uiScriptLocale.GUILD_BUILDING_POSITION,
                        },
                        dict(
                            {
                                "name": "PositionButton",
                                "type": "radio_button",
                                "x": 280,
                                "y": 50,
                                "text": uiScriptLocale.GUILD_BUILDING_CHANGE,
                            },
                            **_images("Big_Button"),
                        ),
                        _positionRow("BuildingPositionXTitle", "X", 53, "X"),
                        _positionRow("BuildingPositionY", "Y", 73, "Y"),
                        {
                            "name": "BuildingRotationTitle",
                            "type": "text",
                            "x": 250,
                            "y": 95,
                            "text_horizontal_align": "center",
                            "text": uiScriptLocale.GUILD_BUILDING_DIRECTION,
                        },
                    ) + _rotationRow("X", 115) + _rotationRow("Y", 135) + _rotationRow("Z", 155) + (
                        dict(
                            {
                                "name": "PreviewButton",
                                "type": "toggle_button",
                                "x": 200,
                                "y": 60,
                                "vertical_align": "bottom",
                                "text": uiScriptLocale.GUILD_BUILDING_PREVIEW,
                            },
                            **_images("Large_Button"),
                        ),
                        dict(
                            {
                                "name": "AcceptButton",
                                "type": "button",
                                "x": 200,
                                "y": 35,
                                "text": uiScriptLocale.ACCEPT,
                                "vertical_align": "bottom",
                            },
                            **_images("Small_Button"),
                        ),
                        dict(
                            {
                                "name": "CancelButton",
                                "type": "button",
                                "x": 245,
                                "y": 35,
                                "text": uiScriptLocale.CANCEL,
                                "vertical_align": "bottom",
                            },
                            **_images("Small_Button"),
                        ),
                    ),
                },
            ),
        },
    ),
}
