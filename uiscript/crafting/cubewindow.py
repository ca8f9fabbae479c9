import localeInfo
import uiScriptLocale
import utils
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

BUTTON_IMAGES = {
    "default_image": "d:/quor vuva/ui/public/middle_button_01.sub",
    "over_image": "d:/quor vuva/ui/public/middle_button_02.sub",
    "down_image": "d:/quor vuva/ui/public/middle_button_03.sub",
}


def _grid(name, x):
    return {"name": name, "type": "grid_table", "x": x, "y": 0, "start_index": 0, "x_count": 1, "y_count": 3,
            "x_step": 32, "y_step": 32}


def _row(number, y):
    return {
        "name": "result%dboard" % number,
        "type": "window",
        "x": 25,
        "y": y,
        "width": 216,
        "height": 64,
        "children": (_grid("result%d" % number, 0),) + tuple(
            _grid("material%d%d" % (number, column), x) for column, x in enumerate((57, 90, 123, 156, 189), 1)),
    }


window = {
    "name": "CubeWindow",
    "style": ("movable", "float"),
    # Left of the inventory, moving in with it on a screen too short to hold it below the minimap.
    "x": SCREEN_WIDTH - 176 - 200 - 80 - utils.InventoryMoveIn(SCREEN_HEIGHT),
    "y": SCREEN_HEIGHT - 37 - 563,
    "width": 285,
    "height": 521,
    "children": (
        {
            "name": "board",
            "type": "expanded_image",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": 285,
            "height": 521,
            "image": uiScriptLocale.LOCALE_UISCRIPT_PATH + "new_cube_bg.tga",
            "children": (
                {
                    "name": "TitleBar",
                    "type": "titlebar",
                    "style": ("attach",),
                    "x": 5,
                    "y": 5,
                    "width": 273,
                    "color": "yellow",
                    "children": (
                        {"name": "TitleName", "type": "text", "x": 77, "y": 3, "text": uiScriptLocale.CUBE_TITLE,
                         "text_horizontal_align": "center"},
                    ),
                },
                {
                    "name": "CubeSlot",
                    "type": "grid_table",
                    "x": 14,
                    "y": 364,
                    "start_index": 0,
                    "x_count": 8,
                    "y_count": 3,
                    "x_step": 32,
                    "y_step": 32,
                    "image": "d:/quor vuva/ui/public/Slot_Base.sub",
                },
                {
                    "name": "NeedMoney",
                    "type": "text",
                    "x": 20,
                    "y": 468,
                    "width": 200,
                    "horizontal_align": "right",
                    "text_horizontal_align": "right",
                    "text": localeInfo.NumberToMoneyString(0),
                },
                {"name": "contentScrollbar", "type": "thin_scrollbar", "x": 253, "y": 38, "size": 315},
                _row(1, 41),
                _row(2, 147),
                _row(3, 253),
                dict({"name": "AcceptButton", "type": "button", "x": 148, "y": 32, "vertical_align": "bottom",
                      "text": uiScriptLocale.OK}, **BUTTON_IMAGES),
                dict({"name": "CancelButton", "type": "button", "x": 211, "y": 32, "vertical_align": "bottom",
                      "text": uiScriptLocale.CANCEL}, **BUTTON_IMAGES),
            ),
        },
    ),
}

# Beside the layout and the two modules it reads, only the grid helper stays.
del BUTTON_IMAGES, _row
