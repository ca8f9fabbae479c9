import uiScriptLocale
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

ROOT_PATH = "d:/quor vuva/ui/game/guild/"
LOCALE_PATH = uiScriptLocale.GUILD_PATH

# The six tab buttons carry no picture: they are click areas over the strip of tab images.
_TAB_BUTTONS = ((6, 53), (61, 67), (130, 60), (192, 60), (254, 60), (316, 55))


def _tabImage(number):
    return {"name": "Tab_%02d" % number, "type": "image", "x": 0, "y": 0, "width": 376, "height": 37,
            "image": LOCALE_PATH + "tab_%d.sub" % number}


def _tabButton(number, x, width):
    return {"name": "Tab_Button_%02d" % number, "type": "radio_button", "x": x, "y": 5, "width": width, "height": 27}


window = {
    "name": "GuildWindow",
    "style": ("movable", "float"),
    "x": (SCREEN_WIDTH - 376) // 2,
    "y": (SCREEN_HEIGHT - 356) // 2,
    "width": 376,
    "height": 356,
    "children": (
        {
            "name": "Board",
            "type": "board_with_titlebar",
            "x": 0,
            "y": 0,
            "width": 376,
            "height": 356,
            "title": uiScriptLocale.GUILD_NAME,
            "children": (
                {
                    "name": "TabControl",
                    "type": "window",
                    "x": 0,
                    "y": 328,
                    "width": 376,
                    "height": 37,
                    "children": tuple(_tabImage(number) for number in range(1, 7))
                    + tuple(_tabButton(number, x, width) for number, (x, width) in enumerate(_TAB_BUTTONS, 1)),
                },
            ),
        },
    ),
}
