import uiScriptLocale
from uiScriptNames import SCREEN_HEIGHT

QUEST_ICON_BACKGROUND = "d:/quor vuva/ui/game/quest/slot_base.sub"
SMALL_VALUE_FILE = "d:/quor vuva/ui/public/Parameter_Slot_00.sub"
MIDDLE_VALUE_FILE = "d:/quor vuva/ui/public/Parameter_Slot_01.sub"
LARGE_VALUE_FILE = "d:/quor vuva/ui/public/Parameter_Slot_03.sub"
ICON_SLOT_FILE = "d:/quor vuva/ui/public/Slot_Base.sub"
FACE_SLOT_FILE = "d:/quor vuva/ui/game/windows/box_face.sub"
ROOT_PATH = "d:/quor vuva/ui/game/windows/"
LOCALE_PATH = uiScriptLocale.WINDOWS_PATH

_GROUP_TEXT_COLOR = 4294960045


def _value_text(name, x, y, text, **extra):
    element = {"name": name, "type": "text", "x": x, "y": y, "text": text,
               "r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0, "text_horizontal_align": "center"}
    element.update(extra)
    return element


def _title_bar(name, x, width, text):
    return {"name": name, "type": "titlebar", "style": ("attach",), "x": x, "y": 7, "width": width, "color": "red",
            "children": ({"name": "TitleName", "type": "text", "x": 0, "y": -1, "text": text, "all_align": "center"},)}


def _stat_row(prefix, y):
    return {"name": prefix + "_Label", "type": "window", "x": 50, "y": y, "width": 60, "height": 20,
            "children": (
                {"name": prefix + "_Slot", "type": "image", "x": 0, "y": 0, "image": SMALL_VALUE_FILE},
                _value_text(prefix + "_Value", 20, 3, "999"),
                {"name": prefix + "_Plus", "type": "button", "x": 41, "y": 3,
                 "default_image": ROOT_PATH + "btn_plus_up.sub", "over_image": ROOT_PATH + "btn_plus_over.sub",
                 "down_image": ROOT_PATH + "btn_plus_down.sub"},
            )}


def _minus_button(prefix, y):
    return {"name": prefix + "_Minus", "type": "button", "x": 9, "y": y,
            "default_image": ROOT_PATH + "btn_minus_up.sub", "over_image": ROOT_PATH + "btn_minus_over.sub",
            "down_image": ROOT_PATH + "btn_minus_down.sub"}


def _value_row(rowName, prefix, x, y, width, slotFile, valueX, text):
    return {"name": rowName, "type": "window", "x": x, "y": y, "width": width, "height": 20,
            "children": (
                {"name": prefix + "_Slot", "type": "image", "x": 0, "y": 0, "image": slotFile},
                _value_text(prefix + "_Value", valueX, 3, text),
            )}


def _skill_slot(position, grade):
    # Odd positions fill the left block, even ones the right; each grade is one column further.
    row = (position - 1) // 2
    x = (1 if position % 2 else 113) + 37 * grade
    return {"index": position + 20 * grade, "x": x, "y": 4 + 36 * row, "width": 32, "height": 32}


def _group_button(name, x, text):
    return {"name": name, "type": "radio_button", "x": x, "y": 2, "text": text, "text_color": _GROUP_TEXT_COLOR,
            "default_image": ROOT_PATH + "skill_tab_button_01.sub", "over_image": ROOT_PATH + "skill_tab_button_02.sub",
            "down_image": ROOT_PATH + "skill_tab_button_03.sub"}


def _quest_texts():
    texts = []
    for row in range(5):
        texts.append({"name": "Quest_Name_%02d" % row, "type": "text", "x": 60, "y": 14 + 60 * row, "text": "Isim"})
        texts.append({"name": "Quest_LastTime_%02d" % row, "type": "text", "x": 60, "y": 30 + 60 * row,
                      "text": "Kalan Sure"})
        texts.append({"name": "Quest_LastCount_%02d" % row, "type": "text", "x": 60, "y": 46 + 60 * row,
                      "text": "Kalan Adet"})
    return tuple(texts)


_CHARACTER_PAGE = {
    "name": "Character_Page", "type": "window", "style": ("attach",), "x": 0, "y": 0, "width": 250, "height": 304,
    "children": (
        _title_bar("Character_TitleBar", 61, 185, uiScriptLocale.CHARACTER_MAIN),
        {"name": "Guild_Name_Slot", "type": "image", "x": 60, "y": 34, "image": LARGE_VALUE_FILE,
         "children": ({"name": "Guild_Name", "type": "text", "x": 0, "y": 0, "text": "Lonca Adi",
                       "r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0, "all_align": "center"},)},
        {"name": "Character_Name_Slot", "type": "image", "x": 153, "y": 34, "image": LARGE_VALUE_FILE,
         "children": ({"name": "Character_Name", "type": "text", "x": 0, "y": 0, "text": "Karakter Adi",
                       "r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0, "all_align": "center"},)},
        {"name": "Status_Header", "type": "window", "x": 3, "y": 31, "width": 0, "height": 0,
         "children": (
             {"name": "Status_Lv", "type": "window", "x": 9, "y": 30, "width": 37, "height": 42,
              "children": (
                  {"name": "Level_Header", "type": "image", "x": 0, "y": 0, "image": LOCALE_PATH + "label_level.sub"},
                  _value_text("Level_Value", 19, 19, "999", fontsize="LARGE"),
              )},
             {"name": "Status_CurExp", "type": "window", "x": 53, "y": 30, "width": 87, "height": 42,
              "children": (
                  {"name": "Exp_Slot", "type": "image", "x": 0, "y": 0, "image": LOCALE_PATH + "label_cur_exp.sub"},
                  _value_text("Exp_Value", 46, 19, "12345678901", fontsize="LARGE"),
              )},
             {"name": "Status_RestExp", "type": "window", "x": 150, "y": 30, "width": 50, "height": 20,
              "children": (
                  {"name": "RestExp_Slot", "type": "image", "x": 0, "y": 0,
                   "image": LOCALE_PATH + "label_last_exp.sub"},
                  _value_text("RestExp_Value", 46, 19, "12345678901", fontsize="LARGE"),
              )},
         )},
        {"name": "Face_Image", "type": "image", "x": 11, "y": 11,
         "image": "d:/quor vuva/ui/game/windows/face_warrior.sub"},
        {"name": "Face_Slot", "type": "image", "x": 7, "y": 7, "image": FACE_SLOT_FILE},
        {"name": "Status_Standard", "type": "window", "x": 3, "y": 100, "width": 200, "height": 250,
         "children": (
             {"name": "Character_Bar_01", "type": "horizontalbar", "x": 12, "y": 8, "width": 223},
             {"name": "Character_Bar_01_Text", "type": "image", "x": 13, "y": 9,
              "image": LOCALE_PATH + "label_std.sub"},
             {"name": "Status_Plus_Label", "type": "image", "x": 150, "y": 11, "image": LOCALE_PATH + "label_uppt.sub",
              "children": (_value_text("Status_Plus_Value", 62, 0, "99"),)},
             {"name": "Status_Standard_ItemList1", "type": "image", "x": 17, "y": 31,
              "image": LOCALE_PATH + "label_std_item1.sub"},
             {"name": "Status_Standard_ItemList2", "type": "image", "x": 100, "y": 30,
              "image": LOCALE_PATH + "label_std_item2.sub"},
             _stat_row("HTH", 32),
             _stat_row("INT", 55),
             _stat_row("STR", 78),
             _stat_row("DEX", 101),
             _minus_button("HTH", 35),
             _minus_button("INT", 58),
             _minus_button("STR", 81),
             _minus_button("DEX", 104),
             _value_row("HEL_Label", "HP", 145, 32, 50, LARGE_VALUE_FILE, 45, "9999/9999"),
             _value_row("SP_Label", "SP", 145, 55, 50, LARGE_VALUE_FILE, 45, "9999/9999"),
             _value_row("ATT_Label", "ATT", 145, 78, 50, LARGE_VALUE_FILE, 45, "999"),
             _value_row("DEF_Label", "DEF", 145, 101, 50, LARGE_VALUE_FILE, 45, "999"),
         )},
        {"name": "Status_Extent", "type": "window", "x": 3, "y": 221, "width": 200, "height": 50,
         "children": (
             {"name": "Status_Extent_Bar", "type": "horizontalbar", "x": 12, "y": 6, "width": 223},
             {"name": "Status_Extent_Label", "type": "image", "x": 13, "y": 8, "image": LOCALE_PATH + "label_ext.sub"},
             {"name": "Status_Extent_ItemList1", "type": "image", "x": 11, "y": 31,
              "image": LOCALE_PATH + "label_ext_item1.sub"},
             {"name": "Status_Extent_ItemList2", "type": "image", "x": 128, "y": 32,
              "image": LOCALE_PATH + "label_ext_item2.sub"},
             _value_row("MOV_Label", "MSPD", 66, 33, 50, MIDDLE_VALUE_FILE, 26, "999"),
             _value_row("ASPD_Label", "ASPD", 66, 56, 50, MIDDLE_VALUE_FILE, 26, "999"),
             _value_row("CSPD_Label", "CSPD", 66, 79, 50, MIDDLE_VALUE_FILE, 26, "999"),
             _value_row("MATT_Label", "MATT", 183, 33, 50, MIDDLE_VALUE_FILE, 26, "999-999"),
             _value_row("MDEF_Label", "MDEF", 183, 56, 50, MIDDLE_VALUE_FILE, 26, "999"),
             _value_row("ER_Label", "ER", 183, 79, 50, MIDDLE_VALUE_FILE, 26, "999"),
         )},
    ),
}

_SKILL_PAGE = {
    "name": "Skill_Page", "type": "window", "style": ("attach",), "x": 0, "y": 24, "width": 250, "height": 304,
    "children": (
        {"name": "Skill_Active_Title_Bar", "type": "horizontalbar", "x": 15, "y": 17, "width": 223,
         "children": (
             {"name": "Active_Skill_Point_Label", "type": "image", "x": 145, "y": 3,
              "image": LOCALE_PATH + "label_uppt.sub",
              "children": (_value_text("Active_Skill_Point_Value", 62, 0, "99"),)},
             _group_button("Skill_Group_Button_1", 5, "Group1"),
             _group_button("Skill_Group_Button_2", 50, "Group2"),
             {"name": "Active_Skill_Group_Name", "type": "text", "x": 7, "y": 1, "text": "Active",
              "vertical_align": "center", "text_vertical_align": "center", "color": _GROUP_TEXT_COLOR},
         )},
        {"name": "Skill_ETC_Title_Bar", "type": "horizontalbar", "x": 15, "y": 200, "width": 223,
         "children": (
             {"name": "Support_Skill_Group_Name", "type": "text", "x": 7, "y": 1,
              "text": uiScriptLocale.SKILL_SUPPORT_TITLE, "vertical_align": "center", "text_vertical_align": "center",
              "color": _GROUP_TEXT_COLOR},
             {"name": "Support_Skill_Point_Label", "type": "image", "x": 145, "y": 3,
              "image": LOCALE_PATH + "label_uppt.sub",
              "children": (_value_text("Support_Skill_Point_Value", 62, 0, "99"),)},
         )},
        {"name": "Skill_Board", "type": "image", "x": 13, "y": 38,
         "image": "d:/quor vuva/ui/game/windows/skill_board.sub"},
        {"name": "Skill_Active_Slot", "type": "slot", "x": 16, "y": 38, "width": 223, "height": 223,
         "image": ICON_SLOT_FILE,
         "slot": tuple(_skill_slot(position, grade) for side in (1, 0) for position in range(1, 9)
                       if position % 2 == side for grade in range(3))},
        {"name": "Skill_ETC_Slot", "type": "grid_table", "x": 18, "y": 221, "start_index": 101,
         "x_count": 6, "y_count": 2, "x_step": 32, "y_step": 32, "x_blank": 5, "y_blank": 4, "image": ICON_SLOT_FILE},
    ),
}

_EMOTICON_PAGE = {
    "name": "Emoticon_Page", "type": "window", "style": ("attach",), "x": 0, "y": 24, "width": 250, "height": 304,
    "children": (
        {"name": "Action_Bar", "type": "horizontalbar", "x": 12, "y": 11, "width": 223},
        {"name": "Action_Bar_Text", "type": "text", "x": 15, "y": 13, "text": uiScriptLocale.CHARACTER_NORMAL_ACTION},
        {"name": "SoloEmotionSlot", "type": "grid_table", "x": 30, "y": 33, "horizontal_align": "center",
         "start_index": 1, "x_count": 6, "y_count": 3, "x_step": 32, "y_step": 32, "x_blank": 0, "y_blank": 0,
         "image": ICON_SLOT_FILE},
        {"name": "Reaction_Bar", "type": "horizontalbar", "x": 12, "y": 158, "width": 223},
        {"name": "Reaction_Bar_Text", "type": "text", "x": 15, "y": 160,
         "text": uiScriptLocale.CHARACTER_MUTUAL_ACTION},
        {"name": "DualEmotionSlot", "type": "grid_table", "x": 30, "y": 180,
         "start_index": 51, "x_count": 6, "y_count": 3, "x_step": 32, "y_step": 32, "x_blank": 0, "y_blank": 0,
         "image": ICON_SLOT_FILE},
    ),
}

_QUEST_PAGE = {
    "name": "Quest_Page", "type": "window", "style": ("attach",), "x": 0, "y": 24, "width": 250, "height": 304,
    "children": (
        {"name": "Quest_Slot", "type": "grid_table", "x": 18, "y": 20, "start_index": 0, "x_count": 1, "y_count": 5,
         "x_step": 32, "y_step": 32, "y_blank": 28, "image": QUEST_ICON_BACKGROUND},
        {"name": "Quest_ScrollBar", "type": "scrollbar", "x": 25, "y": 12, "size": 290, "horizontal_align": "right"},
    ) + _quest_texts(),
}

window = {
    "name": "CharacterWindow",
    "style": ("movable", "float"),
    "x": 24,
    "y": (SCREEN_HEIGHT - 37 - 361) // 2,
    "width": 253,
    "height": 361,
    "children": (
        {
            "name": "board",
            "type": "board",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": 253,
            "height": 361,
            "children": (
                _title_bar("Skill_TitleBar", 8, 238, uiScriptLocale.CHARACTER_SKILL),
                _title_bar("Emoticon_TitleBar", 8, 238, uiScriptLocale.CHARACTER_ACTION),
                _title_bar("Quest_TitleBar", 8, 238, uiScriptLocale.CHARACTER_QUEST),
                {"name": "TabControl", "type": "window", "x": 0, "y": 328, "width": 250, "height": 31,
                 "children": (
                     {"name": "Tab_01", "type": "image", "x": 0, "y": 0, "width": 250, "height": 31,
                      "image": LOCALE_PATH + "tab_1.sub"},
                     {"name": "Tab_02", "type": "image", "x": 0, "y": 0, "width": 250, "height": 31,
                      "image": LOCALE_PATH + "tab_2.sub"},
                     {"name": "Tab_03", "type": "image", "x": 0, "y": 0, "width": 250, "height": 31,
                      "image": LOCALE_PATH + "tab_3.sub"},
                     {"name": "Tab_04", "type": "image", "x": 0, "y": 0, "width": 250, "height": 31,
                      "image": LOCALE_PATH + "tab_4.sub"},
                     {"name": "Tab_Button_01", "type": "radio_button", "x": 6, "y": 5, "width": 53, "height": 27},
                     {"name": "Tab_Button_02", "type": "radio_button", "x": 61, "y": 5, "width": 67, "height": 27},
                     {"name": "Tab_Button_03", "type": "radio_button", "x": 130, "y": 5, "width": 61, "height": 27},
                     {"name": "Tab_Button_04", "type": "radio_button", "x": 192, "y": 5, "width": 55, "height": 27},
                 )},
                _CHARACTER_PAGE,
                _SKILL_PAGE,
                _EMOTICON_PAGE,
                _QUEST_PAGE,
            ),
        },
    ),
}
