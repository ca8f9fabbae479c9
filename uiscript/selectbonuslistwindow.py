import uiScriptLocale
import localeInfo

SMALL_BUTTON = "d:/quor vuva/ui/public/small_button_0%d.sub"

window = {
    "name": "BonusListWindow",
    "x": SCREEN_WIDTH // 2 + 125,
    "y": SCREEN_HEIGHT // 2 - 230,
    "style": ("movable", "float"),
    "width": 180,
    "height": 300,
    "children": (
        {
            "name": "board",
            "type": "board_with_titlebar",
            "x": 0,
            "y": 0,
            "width": 180,
            "height": 300,
            "title": localeInfo.NEW_ATTRIBUTE_TEXT_3,
        },
        {
            "name": "ScrollBar",
            "type": "scrollbar",
            "x": 27,
            "y": 40,
            "size": 220,
            "horizontal_align": "right",
        },
        {
            "name": "ok",
            "type": "button",
            "x": 15,
            "y": 265,
            "width": 61,
            "height": 21,
            "text": uiScriptLocale.OK,
            "default_image": SMALL_BUTTON % 1,
            "over_image": SMALL_BUTTON % 2,
            "down_image": SMALL_BUTTON % 3,
        },
        {
            "name": "cancel",
            "type": "button",
            "x": 60,
            "y": 265,
            "width": 41,
            "height": 21,
            "text": uiScriptLocale.CANCEL,
            "default_image": SMALL_BUTTON % 1,
            "over_image": SMALL_BUTTON % 2,
            "down_image": SMALL_BUTTON % 3,
        },
    ),
}
