import uiScriptLocale
import localeInfo

_IMPORTED_ONLY = (uiScriptLocale,)

GRID_X = 11
GRID_Y = 9
BOARD_WIDTH = 21 + GRID_X * 32
BOARD_HEIGHT = 74 + GRID_Y * 32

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
                    "color": "gray",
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
                    "y": 33,
                    "start_index": 0,
                    "x_count": GRID_X,
                    "y_count": GRID_Y,
                    "x_step": 32,
                    "y_step": 32,
                    "image": "d:/quor vuva/ui/public/Slot_Base.sub",
                },
                {
                    "name": "TotalPriceTextBackground",
                    "type": "image",
                    "x": 171,
                    "y": 325,
                    "image": "deleteitem/price.png",
                    "children": (
                        {
                            "name": "TotalPriceText",
                            "type": "text",
                            "x": 0,
                            "y": -1,
                            "text": "0 Zave",
                            "horizontal_align": "center",
                            "vertical_align": "center",
                            "text_horizontal_align": "center",
                            "text_vertical_align": "center",
                        },
                    ),
                },
                {
                    "name": "SellButton",
                    "type": "button",
                    "x": 10,
                    "y": 325,
                    "text": localeInfo.DELETE_ITEM_SELL,
                    "default_image": "deleteitem/sell_n.png",
                    "over_image": "deleteitem/sell_h.png",
                    "down_image": "deleteitem/sell_d.png",
                },
                {
                    "name": "DeleteButton",
                    "type": "button",
                    "x": 61,
                    "y": 325,
                    "default_image": "deleteitem/destroy_n.png",
                    "over_image": "deleteitem/destroy_h.png",
                    "down_image": "deleteitem/destroy_d.png",
                },
                {
                    "name": "ClearButton",
                    "type": "button",
                    "x": 99,
                    "y": 325,
                    "text": localeInfo.DELETE_ITEM_CLEAR,
                    "default_image": "deleteitem/btn_norm.png",
                    "over_image": "deleteitem/btn_hover.png",
                    "down_image": "deleteitem/btn_down.png",
                },
            ),
        },
    ),
}
