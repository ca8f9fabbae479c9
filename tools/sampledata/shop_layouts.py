"""The trade and shop windows' layouts that the client reads from the packs: the item mall's
page board ("uiscript/mallpagedialog.py"), a board with a title bar that leaves room for the
600 x 480 page at (10, 30)."""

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


def layout_files():
    return {MALL_PAGE_LAYOUT_NAME: MALL_PAGE_LAYOUT}
