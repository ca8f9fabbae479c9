import uiScriptLocale
import localeInfo

VISIBLE_COUNT = 11
PANEL_WIDTH = 39
TOP_PADDING = 5
BOTTOM_PADDING = 5
BUTTON_X = 1
BUTTON_STEP_Y = 36
PANEL_HEIGHT = TOP_PADDING + BUTTON_STEP_Y * VISIBLE_COUNT + BOTTOM_PADDING

_TOOLTIPS = (
    uiScriptLocale.FAST_MENU_BUTTON_1,
    uiScriptLocale.FAST_MENU_BUTTON_2,
    uiScriptLocale.FAST_MENU_BUTTON_3,
    uiScriptLocale.FAST_MENU_BUTTON_4,
    uiScriptLocale.FAST_MENU_BUTTON_5,
    uiScriptLocale.FAST_MENU_BUTTON_6,
    localeInfo.S105("S105_OTOSAT_ENVANTER_IPUCU", "Oto Sil / Sat\u0131\u015f Listesi"),
    "Wiki",
    localeInfo.S105("S105_ENV_UZAK_MARKET", "Uzak Market"),
    "TV",
    localeInfo.S105("S105_ENV_LEYLA", "Leyla (Dazada Koyu)"),
)


def _side_button(n):
    return {
        "name": "SideButton_%02d" % n,
        "type": "button",
        "x": BUTTON_X,
        "y": TOP_PADDING + BUTTON_STEP_Y * (n - 1),
        "tooltip_text": _TOOLTIPS[n - 1],
        "tooltip_x": -60,
        "tooltip_y": 8,
        "default_image": "inventory/menu/btn-%d-n.png" % n,
        "over_image": "inventory/menu/btn-%d-h.png" % n,
        "down_image": "inventory/menu/btn-%d-d.png" % n,
    }


window = {
    "name": "InventorySideButtons",
    "x": 0,
    "y": 0,
    "style": ("float",),
    "width": PANEL_WIDTH + 6,
    "height": PANEL_HEIGHT + 20,
    "children": (
        {
            "name": "Board",
            "type": "window",
            "x": 6,
            "y": 6,
            "width": PANEL_WIDTH,
            "height": PANEL_HEIGHT,
            "children": tuple(_side_button(n) for n in range(1, VISIBLE_COUNT + 1)),
        },
    ),
}
