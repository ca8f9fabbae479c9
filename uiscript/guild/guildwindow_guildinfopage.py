import uiScriptLocale

SMALL_VALUE_FILE = "d:/quor vuva/ui/public/Parameter_Slot_01.sub"
LARGE_VALUE_FILE = "d:/quor vuva/ui/public/Parameter_Slot_03.sub"
XLARGE_VALUE_FILE = "d:/quor vuva/ui/public/Parameter_Slot_04.sub"

_SMALL_BUTTON = {
    "default_image": "d:/quor vuva/ui/public/small_button_01.sub",
    "over_image": "d:/quor vuva/ui/public/small_button_02.sub",
    "down_image": "d:/quor vuva/ui/public/small_button_03.sub",
}
_LARGE_BUTTON = {
    "default_image": "d:/quor vuva/ui/public/large_button_01.sub",
    "over_image": "d:/quor vuva/ui/public/large_button_02.sub",
    "down_image": "d:/quor vuva/ui/public/large_button_03.sub",
}


def _row(name, y, label, slotName, slotX, slotY, image, valueName, value):
    return {"name": name, "type": "text", "x": 3, "y": y, "text": label, "children": (
        {"name": slotName, "type": "image", "x": slotX, "y": slotY, "image": image, "children": (
            {"name": valueName, "type": "text", "x": 0, "y": -1, "text": value, "all_align": "center"},)},)}


def _enemySlot(number):
    return {"name": "EnemyGuildSlot%d" % number, "type": "image", "x": 4, "y": 27 + 26 * (number - 1),
            "image": XLARGE_VALUE_FILE, "children": (
                {"name": "EnemyGuildName%d" % number, "type": "text", "x": 0, "y": -1,
                 "text": uiScriptLocale.GUILD_INFO_ENEMY_GUILD_EMPTY, "all_align": "center"},)}


def _enemyCancel(number):
    return dict({"name": "EnemyGuildCancel%d" % number, "type": "button", "x": 310, "y": 111 + 26 * (number - 1),
                 "text": uiScriptLocale.CANCEL}, **_SMALL_BUTTON)


window = {
    "name": "GuildWindow_GuildInfoPage",
    "x": 8,
    "y": 30,
    "width": 360,
    "height": 298,
    "children": (
        {
            "name": "Guild_Info_Title_Bar",
            "type": "horizontalbar",
            "x": 5,
            "y": 10,
            "width": 167,
            "children": (
                {"name": "Guild_Info_Point_Value", "type": "text", "x": 8, "y": 1, "text": uiScriptLocale.GUILD_INFO},
                _row("GuildName", 31, uiScriptLocale.GUILD_INFO_NAME, "GuildNameSlot", 70, -2, LARGE_VALUE_FILE,
                     "GuildNameValue", uiScriptLocale.GUILD_INFO_NAME_VALUE),
                _row("GuildMaster", 57, uiScriptLocale.GUILD_INFO_MASTER, "GuildMasterNameSlot", 70, -2,
                     LARGE_VALUE_FILE, "GuildMasterNameValue", uiScriptLocale.GUILD_INFO_MASTER_VALUE),
                {"name": "GuildLevel", "type": "text", "x": 3, "y": 93, "text": uiScriptLocale.GUILD_INFO_LEVEL,
                 "children": (
                     {"name": "GuildLevelSlot", "type": "slotbar", "x": 70, "y": -2, "width": 45, "height": 17,
                      "children": (
                          {"name": "GuildLevelValue", "type": "text", "x": 0, "y": 0, "text": "30",
                           "all_align": "center"},)},)},
                _row("CurrentExperience", 119, uiScriptLocale.GUILD_INFO_CUR_EXP, "CurrentExperienceSlot", 70, -2,
                     LARGE_VALUE_FILE, "CurrentExperienceValue", "10000000"),
                _row("LastExperience", 145, uiScriptLocale.GUILD_INFO_REST_EXP, "LastExperienceSlot", 70, -2,
                     LARGE_VALUE_FILE, "LastExperienceValue", "123123123123"),
                _row("GuildMemberCount", 171, uiScriptLocale.GUILD_INFO_MEMBER_NUM, "GuildMemberCountSlot", 70, -2,
                     LARGE_VALUE_FILE, "GuildMemberCountValue", "30 / 32"),
                _row("GuildMemberLevelAverage", 197, uiScriptLocale.GUILD_INFO_MEMBER_AVG_LEVEL,
                     "GuildMemberLevelAverageSlot", 108, -1, SMALL_VALUE_FILE, "GuildMemberLevelAverageValue", "53"),
            ),
        },
        dict({"name": "OfferButton", "type": "button", "x": 127, "y": 100, "text": uiScriptLocale.GUILD_INFO_OFFER_EXP},
             **_SMALL_BUTTON),
        {
            "name": "Guild_Mark_Title_Bar",
            "type": "horizontalbar",
            "x": 188,
            "y": 10,
            "width": 167,
            "children": (
                {"name": "Guild_Mark_Title", "type": "text", "x": 8, "y": 1, "text": uiScriptLocale.GUILD_MARK},
                {"name": "LargeGuildMarkSlot", "type": "slotbar", "x": 5, "y": 24, "width": 49, "height": 37,
                 "children": ({"name": "LargeGuildMark", "type": "mark", "x": 1, "y": 1},)},
            ),
        },
        dict({"name": "UploadGuildMarkButton", "type": "button", "x": 260, "y": 33,
              "text": uiScriptLocale.GUILD_INFO_UPLOAD_MARK}, **_LARGE_BUTTON),
        dict({"name": "UploadGuildSymbolButton", "type": "button", "x": 260, "y": 56,
              "text": uiScriptLocale.GUILD_INFO_UPLOAD_SYMBOL}, **_LARGE_BUTTON),
        {
            "name": "Guild_Mark_Title_Bar",
            "type": "horizontalbar",
            "x": 188,
            "y": 85,
            "width": 167,
            "children": ({"name": "Guild_Mark_Title", "type": "text", "x": 8, "y": 1,
                          "text": uiScriptLocale.GUILD_INFO_ENEMY_GUILD},)
            + tuple(_enemySlot(number) for number in range(1, 7)),
        },
    )
    + tuple(_enemyCancel(number) for number in range(1, 7))
    + (dict({"name": "DeclareWarButton", "type": "button", "x": 265, "y": 266,
             "text": uiScriptLocale.GUILD_INFO_DECALRE_WAR}, **_LARGE_BUTTON),),
}
