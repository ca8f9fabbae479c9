import uiScriptLocale

ADD_HEIGHT = 17
LOCALE_PATH = uiScriptLocale.WINDOWS_PATH

_SLOT_BASE = "d:/quor vuva/ui/public/Slot_Base.sub"
_GAUGE_FRAMES = tuple("D:/Quor Vuva/UI/Pattern/SPGauge/%02d.tga" % frame for frame in range(1, 8))


def _slotTable(name, y, startIndex, rows):
    return {"name": name, "type": "grid_table", "x": 36, "y": y, "start_index": startIndex, "x_count": 9,
            "y_count": rows, "x_step": 32, "y_step": 32, "image": _SLOT_BASE}


window = {
    "name": "GuildWindow_GuildSkillPage",
    "x": 8,
    "y": 30,
    "width": 360,
    "height": 298,
    "children": (
        {"name": "Passive_Skill_Bar", "type": "horizontalbar", "x": 0, "y": 3 + ADD_HEIGHT, "width": 320,
         "horizontal_align": "center", "children": (
             {"name": "Passive_Skill_Title", "type": "text", "x": 7, "y": -1, "vertical_align": "center",
              "text_vertical_align": "center", "text": uiScriptLocale.GUILD_SKILL_PASSIVE},
             {"name": "Passive_Skill_Plus_Label", "type": "image", "x": 240, "y": 2,
              "image": LOCALE_PATH + "label_uppt.sub", "children": (
                  {"name": "Skill_Plus_Value", "type": "text", "x": 63, "y": 0, "text": "99",
                   "text_horizontal_align": "center"},)},
         )},
        _slotTable("Passive_Skill_Slot_Table", 29 + ADD_HEIGHT, 200, 1),
        {"name": "Active_Skill_Bar", "type": "horizontalbar", "x": 0, "y": 70 + ADD_HEIGHT, "width": 320,
         "horizontal_align": "center", "children": (
             {"name": "Active_Skill_Title", "type": "text", "x": 7, "y": -1, "vertical_align": "center",
              "text_vertical_align": "center", "text": uiScriptLocale.GUILD_SKILL_ACTIVE},)},
        _slotTable("Active_Skill_Slot_Table", 96 + ADD_HEIGHT, 210, 1),
        {"name": "Affect_Bar", "type": "horizontalbar", "x": 0, "y": 137 + ADD_HEIGHT, "width": 320,
         "horizontal_align": "center", "children": (
             {"name": "Affect_Title", "type": "text", "x": 0, "y": -1, "all_align": "center",
              "text": uiScriptLocale.GUILD_SKILL_STATE},)},
        _slotTable("Affect_Slot_Table", 167 + ADD_HEIGHT, 0, 2),
        {"name": "Dragon_God_Power_Title", "type": "text", "x": 20, "y": 243 + ADD_HEIGHT + 5,
         "text": uiScriptLocale.GUILD_SKILL_POWER},
        {"name": "Dragon_God_Power_Gauge_Slot", "type": "image", "x": 65, "y": 243 + ADD_HEIGHT + 5,
         "image": "d:/quor vuva/ui/game/guild/gauge.sub"},
        {"name": "Dragon_God_Power_Gauge", "type": "ani_image", "x": 69, "y": 243 + ADD_HEIGHT + 5, "delay": 6,
         "images": _GAUGE_FRAMES},
        {"name": "Dragon_God_Power_Slot", "type": "image", "x": 255, "y": 241 + ADD_HEIGHT - 4,
         "image": "d:/quor vuva/ui/public/Parameter_Slot_03.sub", "children": (
             {"name": "Dragon_God_Power_Value", "type": "text", "x": 0, "y": -1, "all_align": "center",
              "text": "3000 / 3000"},)},
        {"name": "Heal_GSP_Button", "type": "button", "x": 257, "y": 241 + ADD_HEIGHT + 17,
         "text": uiScriptLocale.GUILD_SKIlL_HEAL_GSP,
         "default_image": "d:/quor vuva/ui/public/large_button_01.sub",
         "over_image": "d:/quor vuva/ui/public/large_button_02.sub",
         "down_image": "d:/quor vuva/ui/public/large_button_03.sub"},
    ),
}
