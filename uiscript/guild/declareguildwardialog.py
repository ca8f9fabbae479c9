import app
import uiScriptLocale

MAIN_WIDTH = 230
if app.QEL_ENABLE_GUILD_WAR_OPTION:
    MAIN_HEIGHT = 300
    Y_BUTTON_PLUS = 173
else:
    MAIN_HEIGHT = 130
    Y_BUTTON_PLUS = 0

_SMALL_BUTTON = {
    "default_image": "d:/quor vuva/ui/public/small_button_01.sub",
    "over_image": "d:/quor vuva/ui/public/small_button_02.sub",
    "down_image": "d:/quor vuva/ui/public/small_button_03.sub",
}
_MIDDLE_BUTTON = {
    "default_image": "d:/quor vuva/ui/public/middle_button_01.sub",
    "over_image": "d:/quor vuva/ui/public/middle_button_02.sub",
    "down_image": "d:/quor vuva/ui/public/middle_button_03.sub",
}


def _inputRow(labelName, label, slotName, valueName, y, limit):
    return (
        {"name": labelName, "type": "text", "x": 15, "y": y, "text": label},
        {"name": slotName, "type": "slotbar", "x": 80, "y": y - 3, "width": 130, "height": 18, "children": (
            {"name": valueName, "type": "editline", "x": 3, "y": 3, "width": 90, "height": 18, "input_limit": limit},)},
    )


def _classRow(labelName, label, key, y):
    return (
        {"name": labelName, "type": "text", "x": 15, "y": y, "text": label},
        dict({"name": key + "_on_button", "type": "radio_button", "x": 80, "y": y,
              "text": uiScriptLocale.GUILD_WAR_OPTION_ACTIVE}, **_SMALL_BUTTON),
        dict({"name": key + "_off_button", "type": "radio_button", "x": 125, "y": y,
              "text": uiScriptLocale.GUILD_WAR_OPTION_PASSIVE}, **_SMALL_BUTTON),
    )


window = {
    "name": "InputDialog",
    "x": 0,
    "y": 0,
    "style": ("movable", "float"),
    "width": MAIN_WIDTH,
    "height": MAIN_HEIGHT,
    "children": (
        {
            "name": "Board",
            "type": "board_with_titlebar",
            "x": 0,
            "y": 0,
            "width": MAIN_WIDTH,
            "height": MAIN_HEIGHT,
            "title": uiScriptLocale.GUILD_WAR_DECLARE,
            "children": _inputRow("InputName", uiScriptLocale.GUILD_WAR_ENEMY, "InputSlot", "InputValue", 40, 16)
            + _inputRow("InputNameScore", uiScriptLocale.GUILD_WAR_OPTION_SCORE, "InputSlotScore", "InputValueScore",
                        65, 3)
            + _inputRow("InputNameUser", uiScriptLocale.GUILD_WAR_OPTION_MAX_PLAYER, "InputSlotUser", "InputValueUser",
                        90, 3)
            + _inputRow("InputNameMinSeviye", uiScriptLocale.GUILD_WAR_OPTION_MIN_LEVEL, "InputSlotMinSeviye",
                        "InputValueMinSeviye", 115, 2)
            + _classRow("WarriorStatusText", uiScriptLocale.GUILD_WAR_OPTION_WARRIOR, "warrior", 140)
            + _classRow("AssassinStatusText", uiScriptLocale.GUILD_WAR_OPTION_ASSASSIN, "assassin", 165)
            + _classRow("SuraStatusText", uiScriptLocale.GUILD_WAR_OPTION_SURA, "sura", 190)
            + _classRow("ShamanStatusText", uiScriptLocale.GUILD_WAR_OPTION_SHAMAN, "shaman", 215)
            + (
                {"name": "GameType", "x": 15, "y": 65 + Y_BUTTON_PLUS, "width": 245, "height": 20, "children": (
                    {"name": "GameTypeLabel", "type": "text", "x": 0, "y": 3,
                     "text": uiScriptLocale.GUILD_WAR_BATTLE_TYPE},
                    dict({"name": "NormalButton", "type": "radio_button", "x": 65, "y": 0,
                          "text": uiScriptLocale.GUILD_WAR_NORMAL}, **_SMALL_BUTTON),
                    dict({"name": "WarpButton", "type": "radio_button", "x": 110, "y": 0,
                          "text": uiScriptLocale.GUILD_WAR_WARP}, **_SMALL_BUTTON),
                    dict({"name": "CTFButton", "type": "radio_button", "x": 155, "y": 0,
                          "text": uiScriptLocale.GUILD_WAR_CTF}, **_SMALL_BUTTON),
                )},
                dict({"name": "AcceptButton", "type": "button", "x": -36, "y": 94 + Y_BUTTON_PLUS,
                      "horizontal_align": "center", "text": uiScriptLocale.OK}, **_MIDDLE_BUTTON),
                dict({"name": "CancelButton", "type": "button", "x": 35, "y": 94 + Y_BUTTON_PLUS,
                      "horizontal_align": "center", "text": uiScriptLocale.CANCEL}, **_MIDDLE_BUTTON),
            ),
        },
    ),
}
