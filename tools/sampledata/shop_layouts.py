"""The trade, shop and storage windows' layouts that the client reads from the packs: the item
mall's page board ("uiscript/mallpagedialog.py"), a board with a title bar that leaves room for
the 600 x 480 page at (10, 30); the storage password dialog of the common locale folder, which
is the built-in reference layout of that dialog; and the trade log's list window (nine rows of
35 pixels, five page buttons between the first, previous, next and last buttons, and the two
delete buttons), its list row (selection mark, names, date, address and gold) and its detail
window (both traders' 6 x 4 grids and gold, the loading dots and the arrow between the sides)."""
import layout_sources

PASSWORD_LAYOUT_NAME = "locale/common/ui/passworddialog.py"

MALL_PAGE_LAYOUT_NAME = "uiscript/mallpagedialog.py"

MALL_PAGE_LAYOUT = '''\
import uiScriptLocale

window = {
    "name": "MallPageDialog",
    "x": (SCREEN_WIDTH - 620) // 2,
    "y": (SCREEN_HEIGHT - 520) // 2,
    "style": ("movable", "float"),
    "width": 620,
    "height": 520,
    "children": (
        {
            "name": "board",
            "type": "board",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": 620,
            "height": 520,
            "children": (
                {
                    "name": "titlebar",
                    "type": "titlebar",
                    "style": ("attach",),
                    "x": 8,
                    "y": 8,
                    "width": 604,
                    "color": "gray",
                    "children": (
                        {
                            "name": "TitleName",
                            "type": "text",
                            "x": 302,
                            "y": 3,
                            "text": uiScriptLocale.SYSTEM_MALL,
                            "text_horizontal_align": "center",
                        },
                    ),
                },
            ),
        },
    ),
}
'''


TRADE_LOG_WINDOW_NAME = "uiscript/exchange_log/window.py"
TRADE_LOG_ROW_NAME = "uiscript/exchange_log/log.py"
TRADE_LOG_DETAIL_NAME = "uiscript/exchange_log/fake_exchange.py"

TRADE_LOG_WINDOW = '''\
import localeInfo

SMALL = "d:/quor vuva/ui/public/small_button_0%d.sub"
MIDDLE = "d:/quor vuva/ui/public/middle_button_0%d.sub"


def button(name, x, y, text="", images=SMALL):
    return {"name": name, "type": "button", "x": x, "y": y, "text": text,
            "default_image": images % 1, "over_image": images % 2, "down_image": images % 3}


window = {
    "name": "ExchangeLogWindow",
    "x": 0,
    "y": 0,
    "style": ("movable", "float"),
    "width": 420,
    "height": 420,
    "children": (
        {
            "name": "board",
            "type": "board_with_titlebar",
            "x": 0,
            "y": 0,
            "width": 420,
            "height": 420,
            "title": localeInfo.EXCHANGELOG_TITLE,
            "children": (
                {"name": "listbox", "type": "listbox_new", "x": 10, "y": 35, "width": 400, "height": 315},
                button("first_prev_button", 12, 358, "<<"),
                button("prev_button", 55, 358, "<"),
                button("page_0", 98, 358),
                button("page_1", 141, 358),
                button("page_2", 184, 358),
                button("page_3", 227, 358),
                button("page_4", 270, 358),
                button("next_button", 313, 358, ">"),
                button("last_next_button", 356, 358, ">>"),
                button("delete_selected", 120, 386, "Delete", MIDDLE),
                button("delete_all", 240, 386, "Delete all", MIDDLE),
            ),
        },
    ),
}
'''

TRADE_LOG_ROW = '''\
window = {
    "name": "ExchangeLogRow",
    "x": 0,
    "y": 0,
    "width": 400,
    "height": 33,
    "children": (
        {"name": "board", "type": "image", "x": 0, "y": 0, "image": "exchange_log/row.png"},
        {
            "name": "content",
            "type": "image",
            "x": 36,
            "y": 0,
            "image": "exchange_log/content.png",
            "children": (
                {"name": "owner", "type": "text", "x": 4, "y": 2, "text": ""},
                {"name": "target", "type": "text", "x": 4, "y": 17, "text": ""},
                {"name": "date", "type": "text", "x": 130, "y": 2, "text": ""},
                {"name": "ip", "type": "text", "x": 130, "y": 17, "text": ""},
                {"name": "gold", "type": "text", "x": 356, "y": 10, "text": "", "text_horizontal_align": "right"},
            ),
        },
        {"name": "select_btn", "type": "image", "x": 11, "y": 7, "image": "exchange_log/not_selected.png"},
    ),
}
'''

TRADE_LOG_DETAIL = '''\
import localeInfo

SLOT = "d:/quor vuva/ui/public/slot_base.sub"


def grid(name, x):
    return {"name": name, "type": "grid_table", "x": x, "y": 34, "start_index": 0, "x_count": 6, "y_count": 4,
            "x_step": 32, "y_step": 32, "image": SLOT}


window = {
    "name": "ExchangeLogDetail",
    "x": 0,
    "y": 0,
    "style": ("movable", "float"),
    "width": 418,
    "height": 200,
    "children": (
        {
            "name": "board",
            "type": "board_with_titlebar",
            "x": 0,
            "y": 0,
            "width": 418,
            "height": 200,
            "title": localeInfo.EXCHANGELOG_TITLE,
            "children": (
                grid("target_slot", 11),
                grid("owner_slot", 214),
                {"name": "direction", "type": "image", "x": 203, "y": 90,
                 "image": "d:/quor vuva/ui/game/windows/attach_varek_arrow.sub"},
                {"name": "target_gold", "type": "text", "x": 11, "y": 170, "text": ""},
                {"name": "owner_gold", "type": "text", "x": 214, "y": 170, "text": ""},
                {"name": "loadingText", "type": "text", "x": 209, "y": 90, "text": "",
                 "text_horizontal_align": "center"},
            ),
        },
    ),
}
'''


def password_layout():
    with open(layout_sources.layout_path("passworddialog"), encoding="utf-8") as stream:
        return stream.read()


def layout_files():
    return {MALL_PAGE_LAYOUT_NAME: MALL_PAGE_LAYOUT, PASSWORD_LAYOUT_NAME: password_layout(),
            TRADE_LOG_WINDOW_NAME: TRADE_LOG_WINDOW, TRADE_LOG_ROW_NAME: TRADE_LOG_ROW,
            TRADE_LOG_DETAIL_NAME: TRADE_LOG_DETAIL}
