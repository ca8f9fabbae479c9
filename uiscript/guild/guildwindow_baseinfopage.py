import uiScriptLocale

RESOURCE_NAME_POS = 132

_RESOURCE_TEXTS = (uiScriptLocale.GUILD_WATER_STONE, uiScriptLocale.GUILD_VAREK_STONE, uiScriptLocale.GUILD_WATER,
                   uiScriptLocale.GUILD_CRYSTAL, uiScriptLocale.GUILD_MINENAL, uiScriptLocale.GUILD_GEM)


def _resourceSlot(number, text):
    return {"name": "ResourceSlot%d" % number, "type": "slotbar", "x": 5 + 31 * (number - 1), "y": 38, "width": 27,
            "height": 18, "children": (
                {"name": "ResourceName%d" % number, "type": "text", "x": 0, "y": -16, "text": text,
                 "horizontal_align": "center", "text_horizontal_align": "center"},
                {"name": "ResourceValue%d" % number, "type": "text", "x": 0, "y": 0, "text": "999",
                 "all_align": "center"},
            )}


def _resourceHeading(number, text):
    return {"name": "ResourceName%d" % number, "type": "text", "x": RESOURCE_NAME_POS + 29 * (number - 1), "y": 20,
            "text": text, "text_horizontal_align": "center"}


window = {
    "name": "GuildWindow_BaseInfoPage",
    "x": 8,
    "y": 30,
    "width": 360,
    "height": 298,
    "children": (
        {"name": "BaseName", "type": "text", "x": 90, "y": 10, "text": uiScriptLocale.GUILD_BASENAME},
        {"name": "BaseNameSlot", "type": "slotbar", "x": 180, "y": 3, "width": 105, "height": 24,
         "text": uiScriptLocale.GUILD_BASENAME, "children": (
             {"name": "BaseNameValue", "type": "text", "x": 0, "y": 0, "text": uiScriptLocale.GUILD_BASENAME,
              "fontsize": "LARGE", "all_align": "center"},)},
        {
            "name": "HorizontalBar1",
            "type": "horizontalbar",
            "x": 0,
            "y": 32,
            "width": 337,
            "horizontal_align": "center",
            "children": ({"name": "ResourceInformationName", "type": "text", "x": 0, "y": 0,
                          "text": uiScriptLocale.GUILD_RESOURCE_INFO, "all_align": "center"},)
            + tuple(_resourceSlot(number, text) for number, text in enumerate(_RESOURCE_TEXTS, 1))
            + ({"name": "ResourceBasket", "type": "bar", "x": 195, "y": 21, "width": 142, "height": 39, "children": (
                {"name": "ResourceBasketDescription1", "type": "text", "x": 0, "y": 5,
                 "text": uiScriptLocale.GUILD_DROP_RESOURCE1, "horizontal_align": "center",
                 "text_horizontal_align": "center"},
                {"name": "ResourceBasketDescription2", "type": "text", "x": 0, "y": 21,
                 "text": uiScriptLocale.GUILD_DROP_RESOURCE2, "horizontal_align": "center",
                 "text_horizontal_align": "center"},
            )},),
        },
        {
            "name": "HorizontalBar1",
            "type": "horizontalbar",
            "x": 0,
            "y": 95,
            "width": 337,
            "horizontal_align": "center",
            "children": (
                {"name": "ResourceInformationName", "type": "text", "x": 0, "y": 0,
                 "text": uiScriptLocale.GUILD_BUILDING_INFO, "all_align": "center"},
                {"name": "BuildingName", "type": "text", "x": 16, "y": 20, "text": uiScriptLocale.GUILD_BUILDING_NAME},
                {"name": "Grade", "type": "text", "x": 89, "y": 20, "text": uiScriptLocale.GUILD_BUILDING_GRADE},
            )
            + tuple(_resourceHeading(number, text) for number, text in enumerate(_RESOURCE_TEXTS, 1))
            + ({"name": "Power", "type": "text", "x": 303, "y": 20, "text": uiScriptLocale.GUILD_BUILDING_OPERATE},),
        },
        {
            "name": "RefreshButton",
            "type": "button",
            "x": 337,
            "y": 5,
            "default_image": "d:/quor vuva/ui/game/guild/Refresh_Button_01.sub",
            "over_image": "d:/quor vuva/ui/game/guild/Refresh_Button_02.sub",
            "down_image": "d:/quor vuva/ui/game/guild/Refresh_Button_03.sub",
            "tooltip_text": uiScriptLocale.GUILD_BUILDING_REFRESH,
        },
    ),
}
