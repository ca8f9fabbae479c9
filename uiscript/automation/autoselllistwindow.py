import localeInfo

GRID_X = 14
GRID_Y = 12
BOARD_WIDTH = 21 + GRID_X * 32
IZGARA_Y = 44
BUTON_W = 68
BUTON_Y = IZGARA_Y + GRID_Y * 32 + 8
BUTON_X1 = (BOARD_WIDTH - (BUTON_W * 3 + 20)) // 2
BUTON_X2 = BUTON_X1 + BUTON_W + 10
BUTON_X3 = BUTON_X2 + BUTON_W + 10
BOARD_HEIGHT = BUTON_Y + 34


def _button(name, x, text):
    return {"name": name, "type": "button", "x": x, "y": BUTON_Y, "text": text,
            "default_image": "deleteitem/btn_norm.png", "over_image": "deleteitem/btn_hover.png",
            "down_image": "deleteitem/btn_down.png"}


window = {
    "name": "AutoSellListWindow",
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
                        {"name": "TitleName", "type": "text", "x": 0, "y": 3,
                         "text": localeInfo.S105("S105_OTOSAT_BASLIK", "Oto Sat Listem"),
                         "horizontal_align": "center", "text_horizontal_align": "center"},
                    ),
                },
                {"name": "HelpText", "type": "text", "x": 13, "y": 28,
                 "text": localeInfo.S105("S105_OTOSAT_ACIKLAMA", "Eklemek icin surukle, cikarmak icin tikla"),
                 "text_horizontal_align": "left"},
                {"name": "ItemSlot", "type": "grid_table", "x": 10, "y": 44, "start_index": 0, "x_count": GRID_X,
                 "y_count": GRID_Y, "x_step": 32, "y_step": 32, "image": "d:/quor vuva/ui/public/Slot_Base.sub"},
                _button("StartButton", BUTON_X1, localeInfo.S105("S105_OTOSAT_BASLAT", "Ba\u015flat")),
                _button("StopButton", BUTON_X2, localeInfo.S105("S105_OTOSAT_DURDUR", "Durdur")),
                _button("ClearButton", BUTON_X3, localeInfo.S105("S105_OTOSAT_TEMIZLE", "Temizle")),
            ),
        },
    ),
}
