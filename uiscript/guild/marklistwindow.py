import uiScriptLocale
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

_SMALL_BUTTON = {
    "default_image": "d:/quor vuva/ui/public/small_button_01.sub",
    "over_image": "d:/quor vuva/ui/public/small_button_02.sub",
    "down_image": "d:/quor vuva/ui/public/small_button_03.sub",
}

window = {
    "name": "MarkListWindow",
    "x": SCREEN_WIDTH - 170,
    "y": SCREEN_HEIGHT - 400 - 50,
    "style": ("movable", "float"),
    "width": 170,
    "height": 300,
    "children": (
        {"name": "board", "type": "board_with_titlebar", "x": 0, "y": 0, "width": 170, "height": 300,
         "title": uiScriptLocale.MARKLIST_TITLE},
        {"name": "ScrollBar", "type": "scrollbar", "x": 27, "y": 40, "size": 220, "horizontal_align": "right"},
        dict({"name": "ok", "type": "button", "x": 15, "y": 265, "width": 61, "height": 21, "text": uiScriptLocale.OK},
             **_SMALL_BUTTON),
        dict({"name": "cancel", "type": "button", "x": 60, "y": 265, "width": 41, "height": 21,
              "text": uiScriptLocale.CANCEL}, **_SMALL_BUTTON),
        dict({"name": "refresh", "type": "button", "x": 115, "y": 265, "width": 41, "height": 21,
              "text": uiScriptLocale.MARKLIST_REFRESH}, **_SMALL_BUTTON),
    ),
}
