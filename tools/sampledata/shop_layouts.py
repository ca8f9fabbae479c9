"""The trade, shop and storage windows' layouts that the client reads from the packs: the item
mall's page board ("uiscript/mallpagedialog.py"), a board with a title bar that leaves room for
the 600 x 480 page at (10, 30), and the storage password dialog of the common locale folder,
which is the built-in reference layout of that dialog."""
import os

_CHECKOUT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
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


def password_layout():
    with open(os.path.join(_CHECKOUT, "uiscript", "passworddialog.py"), encoding="utf-8") as stream:
        return stream.read()


def layout_files():
    return {MALL_PAGE_LAYOUT_NAME: MALL_PAGE_LAYOUT, PASSWORD_LAYOUT_NAME: password_layout()}
