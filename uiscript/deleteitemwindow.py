# The bulk delete and sell window: an 11 x 9 grid of 32-pixel cells, the summed sale value on
# a frame below it and the sell, delete and clear buttons beside that.
import localeInfo

ROOT = "d:/quor vuva/ui/public/"
X_COUNT = 11
Y_COUNT = 9
BOARD_WIDTH = 21 + X_COUNT * 32
BOARD_HEIGHT = 74 + Y_COUNT * 32
BOTTOM_Y = 32 + Y_COUNT * 32 + 8


def _button(name, x, text):
    return {
        "name": name,
        "type": "button",
        "x": x,
        "y": BOTTOM_Y,
        "text": text,
        "default_image": ROOT + "middle_button_01.sub",
        "over_image": ROOT + "middle_button_02.sub",
        "down_image": ROOT + "middle_button_03.sub",
    }


window = {
    "name": "DeleteItemWindow",
    "style": ("movable", "float"),
    "x": 0,
    "y": 0,
    "width": BOARD_WIDTH,
    "height": BOARD_HEIGHT,
    "children": (
        {
            "name": "Board",
            "type": "board",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": BOARD_WIDTH,
            "height": BOARD_HEIGHT,
            "children": (
                {
                    "name": "TitleBar",
                    "type": "titlebar",
                    "style": ("attach",),
                    "x": 8,
                    "y": 8,
                    "width": BOARD_WIDTH - 16,
                    "color": "yellow",
                    "children": (
                        {
                            "name": "TitleName",
                            "type": "text",
                            "x": 0,
                            "y": 3,
                            "text": localeInfo.DELETE_ITEM_TITLE,
                            "horizontal_align": "center",
                            "text_horizontal_align": "center",
                        },
                    ),
                },
                {
                    "name": "ItemSlot",
                    "type": "grid_table",
                    "x": 10,
                    "y": 32,
                    "start_index": 0,
                    "x_count": X_COUNT,
                    "y_count": Y_COUNT,
                    "x_step": 32,
                    "y_step": 32,
                    "image": ROOT + "Slot_Base.sub",
                },
                {
                    "name": "TotalPrice",
                    "type": "image",
                    "x": 10,
                    "y": BOTTOM_Y + 2,
                    "image": ROOT + "Parameter_Slot_05.sub",
                    "children": (
                        {
                            "name": "TotalPriceText",
                            "type": "text",
                            "x": 0,
                            "y": 2,
                            "text": "",
                            "horizontal_align": "center",
                            "text_horizontal_align": "center",
                        },
                    ),
                },
                _button("SellButton", 152, localeInfo.DELETE_ITEM_SELL),
                _button("DeleteButton", 223, localeInfo.DELETE_ITEM_DELETE),
                _button("ClearButton", 294, localeInfo.DELETE_ITEM_CLEAR),
            ),
        },
    ),
}
