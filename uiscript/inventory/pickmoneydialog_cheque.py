import uiScriptLocale
import app

_MIDDLE_BUTTON = {
    "default_image": "d:/quor vuva/ui/public/middle_button_01.sub",
    "over_image": "d:/quor vuva/ui/public/middle_button_02.sub",
    "down_image": "d:/quor vuva/ui/public/middle_button_03.sub",
}


def _button(name, x, y, text):
    button = {"name": name, "type": "button", "x": x, "y": y, "text": text}
    button.update(_MIDDLE_BUTTON)
    return button


def _amountSlot(name, y, icon, valueName, limit, start, maxName, maxText, x=35):
    children = []
    if icon:
        children.append({"name": icon[0], "type": "image", "x": -22, "y": 2, "image": icon[1]})
    children.append({"name": valueName, "type": "editline", "x": 3, "y": 2, "width": 60, "height": 18,
                     "input_limit": limit, "only_number": 1, "text": start})
    children.append({"name": maxName, "type": "text", "x": 63, "y": 3, "text": maxText})
    return {"name": name, "type": "image", "x": x, "y": y,
            "image": "d:/quor vuva/ui/public/Parameter_Slot_02.sub", "children": tuple(children)}


if app.ENABLE_CHEQUE_SYSTEM:
    BOARD_WIDTH = 190
    BOARD_HEIGHT = 112

    window = {
        "name": "PickMoneyDialog",
        "x": 100,
        "y": 100,
        "style": ("movable", "float"),
        "width": BOARD_WIDTH,
        "height": BOARD_HEIGHT,
        "children": (
            {
                "name": "board",
                "type": "board_with_titlebar",
                "x": 0,
                "y": 0,
                "width": BOARD_WIDTH,
                "height": BOARD_HEIGHT,
                "title": uiScriptLocale.PICK_MONEY_TITLE,
                "children": (
                    _amountSlot("cheque_slot", 34, ("Cheque_Icon", "d:/quor vuva/ui/game/windows/cheque_icon.sub"),
                                "cheque_value", 2, "0", "cheque_max_value", "/ 99"),
                    _amountSlot("money_slot", 56, ("Money_Icon", "d:/quor vuva/ui/game/windows/money_icon.sub"),
                                "money_value", 6, "1", "max_value", "/ 999999"),
                    _button("accept_button", BOARD_WIDTH // 2 - 61 - 5, BOARD_HEIGHT - 32, uiScriptLocale.OK),
                    _button("cancel_button", BOARD_WIDTH // 2 + 5, BOARD_HEIGHT - 32, uiScriptLocale.CANCEL),
                ),
            },
        ),
    }
else:
    window = {
        "name": "PickMoneyDialog",
        "x": 100,
        "y": 100,
        "style": ("movable", "float"),
        "width": 170,
        "height": 90,
        "children": (
            {
                "name": "board",
                "type": "board_with_titlebar",
                "x": 0,
                "y": 0,
                "width": 170,
                "height": 90,
                "title": uiScriptLocale.PICK_MONEY_TITLE,
                "children": (
                    _amountSlot("money_slot", 34, None, "money_value", 6, "1", "max_value", "/ 999999", x=20),
                    _button("accept_button", 19, 58, uiScriptLocale.OK),
                    _button("cancel_button", 90, 58, uiScriptLocale.CANCEL),
                ),
            },
        ),
    }
