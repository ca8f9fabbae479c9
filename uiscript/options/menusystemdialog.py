import uiScriptLocale

MAIN_WIDTH = 169
MAIN_HEIGHT = 320
# Crosswise on purpose: BUTTON_Y is the buttons' x, BUTTON_X their vertical step.
BUTTON_Y = 10
BUTTON_X = 28


_BUTTON_TEXTS = (
    uiScriptLocale.FAST_MENU_BUTTON_1, uiScriptLocale.FAST_MENU_BUTTON_2, uiScriptLocale.FAST_MENU_BUTTON_3,
    uiScriptLocale.FAST_MENU_BUTTON_4, uiScriptLocale.FAST_MENU_BUTTON_5, uiScriptLocale.FAST_MENU_BUTTON_6,
    uiScriptLocale.FAST_MENU_BUTTON_7, uiScriptLocale.FAST_MENU_BUTTON_8, uiScriptLocale.FAST_MENU_BUTTON_9,
    uiScriptLocale.FAST_MENU_BUTTON_10,
)


def _menuButton(number):
    return {
        "name": "MenuButton%d" % number,
        "type": "button",
        "x": BUTTON_Y,
        "y": 34 + BUTTON_X * (number - 1),
        "text": _BUTTON_TEXTS[number - 1],
        "default_image": "d:/quor vuva/ui/game/myshop_deco/select_btn_01.sub",
        "over_image": "d:/quor vuva/ui/game/myshop_deco/select_btn_02.sub",
        "down_image": "d:/quor vuva/ui/game/myshop_deco/select_btn_03.sub",
    }


window = {
    "name": "MenuSystemWindow",
    "style": ("movable", "float"),
    "x": 0,
    "y": 0,
    "width": MAIN_WIDTH,
    "height": MAIN_HEIGHT,
    "children": (
        {
            "name": "board",
            "type": "board",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": MAIN_WIDTH,
            "height": MAIN_HEIGHT,
            "children": (
                {
                    "name": "titlebar",
                    "type": "titlebar",
                    "x": 8,
                    "y": 8,
                    "width": MAIN_WIDTH - 16,
                    "color": "gray",
                    "children": (
                        {
                            "name": "TitleName",
                            "type": "text",
                            "x": 0,
                            "y": -2,
                            "text": uiScriptLocale.FAST_MENU_TITLE,
                            "all_align": "center",
                        },
                    ),
                },
            ) + tuple(_menuButton(number) for number in range(1, 11)),
        },
    ),
}
