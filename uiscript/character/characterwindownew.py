import uiScriptLocale
import app
from uiScriptNames import SCREEN_HEIGHT

_IMPORTED_ONLY = (app,)

QUEST_ICON_BACKGROUND = "d:/quor vuva/ui/game/quest/slot_base.sub"
SMALL_VALUE_FILE = "d:/quor vuva/ui/public/Parameter_Slot_00.sub"
MIDDLE_VALUE_FILE = "d:/quor vuva/ui/public/Parameter_Slot_01.sub"
LARGE_VALUE_FILE = "d:/quor vuva/ui/public/Parameter_Slot_03.sub"
ICON_SLOT_FILE = "d:/quor vuva/ui/public/Slot_Base.sub"
FACE_SLOT_FILE = "d:/quor vuva/ui/game/windows/box_face.sub"
ROOT_PATH = "d:/quor vuva/ui/game/windows/"
LOCALE_PATH = uiScriptLocale.WINDOWS_PATH
PATTERN_PATH = "d:/quor vuva/ui/pattern/"
QUEST_BOARD_WINDOW_WIDTH = 231
QUEST_BOARD_WINDOW_HEIGHT = 310
QUEST_BOARD_PATTERN_X_COUNT = 12
QUEST_BOARD_PATTERN_Y_COUNT = 17

window = {
    "name": "CharacterWindow",
    "style": ("movable", "float"),
    "x": 24,
    "y": (SCREEN_HEIGHT - 37 - 361) // 2,
    "width": 253,
    "height": 378,
    "children": (
        {
            "name": "board",
            "type": "board",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": 253,
            "height": 378,
            "children": [
                {
                    "name": "Skill_TitleBar",
                    "type": "titlebar",
                    "style": ("attach",),
                    "x": 8,
                    "y": 7,
                    "width": 238,
                    "color": "red",
                    "children": (
                        {"name": "TitleName", "type": "text", "x": 0, "y": -2,
                         "text": uiScriptLocale.CHARACTER_SKILL, "all_align": "center"},
                    ),
                },
                {
                    "name": "Emoticon_TitleBar",
                    "type": "titlebar",
                    "style": ("attach",),
                    "x": 8,
                    "y": 7,
                    "width": 238,
                    "color": "red",
                    "children": (
                        {"name": "TitleName", "type": "text", "x": 0, "y": -2,
                         "text": uiScriptLocale.CHARACTER_ACTION, "all_align": "center"},
                    ),
                },
                {
                    "name": "Quest_TitleBar",
                    "type": "titlebar",
                    "style": ("attach",),
                    "x": 8,
                    "y": 7,
                    "width": 238,
                    "color": "red",
                    "children": (
                        {"name": "TitleName", "type": "text", "x": 0, "y": -2,
                         "text": uiScriptLocale.CHARACTER_QUEST, "all_align": "center"},
                    ),
                },
                {
                    "name": "TabControl",
                    "type": "window",
                    "x": 0,
                    "y": 342,
                    "width": 250,
                    "height": 31,
                    "children": tuple(
                        {"name": "Tab_0%d" % tab, "type": "expanded_image", "x": 0, "y": 0, "width": 250, "height": 31,
                         "image": ROOT_PATH + "char_tab_0%d.sub" % tab}
                        for tab in (1, 2, 3, 4)
                    ) + tuple(
                        {"name": "Tab_Button_0%d" % (number + 1), "type": "radio_button",
                         "x": x, "y": 5, "width": width, "height": 27}
                        for number, (x, width) in enumerate(((6, 53), (61, 67), (130, 61), (192, 55)))
                    ),
                },
                {
                    "name": "Character_Page",
                    "type": "window",
                    "style": ("attach",),
                    "x": 0,
                    "y": 0,
                    "width": 250,
                    "height": 304,
                    "children": (
                        {
                            "name": "Character_TitleBar",
                            "type": "titlebar",
                            "style": ("attach",),
                            "x": 61,
                            "y": 7,
                            "width": 185,
                            "color": "red",
                            "children": (
                                {"name": "TitleName", "type": "text", "x": 0, "y": -2,
                                 "text": uiScriptLocale.CHARACTER_MAIN, "all_align": "center"},
                            ),
                        },
                        {
                            "name": "Guild_Name_Slot",
                            "type": "image",
                            "x": 60,
                            "y": 34,
                            "image": LARGE_VALUE_FILE,
                            "children": (
                                {"name": "Guild_Name", "type": "text", "x": 0, "y": -1, "text": "?? ??",
                                 "r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0, "all_align": "center"},
                            ),
                        },
                        {
                            "name": "Character_Name_Slot",
                            "type": "button",
                            "x": 153,
                            "y": 34,
                            "default_image": LARGE_VALUE_FILE,
                            "over_image": LARGE_VALUE_FILE,
                            "down_image": LARGE_VALUE_FILE,
                            "children": (
                                {"name": "Character_Name", "type": "text", "x": 0, "y": -1, "text": "??? ??",
                                 "r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0, "all_align": "center"},
                            ),
                        },
                        {"name": "Lv_Exp_BackImg", "type": "image", "x": 9, "y": 59,
                         "image": ROOT_PATH + "level_exp_info.sub"},
                        {"name": "Lv_ToolTip", "type": "button", "x": 9, "y": 59, "width": 55, "height": 25},
                        {"name": "Exp_ToolTip", "type": "button", "x": 61, "y": 59, "width": 180, "height": 25},
                        {"name": "Level_Value", "type": "text", "x": 36, "y": 83, "fontsize": "MEDIUM", "text": "999",
                         "r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0, "text_horizontal_align": "center"},
                        {
                            "name": "Status_CurExp",
                            "type": "window",
                            "x": 61,
                            "y": 83,
                            "width": 87,
                            "height": 42,
                            "children": (
                                {"name": "Exp_Value", "type": "text", "x": 46, "y": 0, "fontsize": "MEDIUM",
                                 "text": "2500000000", "r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0,
                                 "text_horizontal_align": "center"},
                            ),
                        },
                        {"name": "slash", "type": "text", "x": 152, "y": 83, "text": "/",
                         "text_horizontal_align": "center"},
                        {
                            "name": "Status_RestExp",
                            "type": "window",
                            "x": 152,
                            "y": 83,
                            "width": 50,
                            "height": 20,
                            "children": (
                                {"name": "RestExp_Value", "type": "text", "x": 46, "y": 0, "fontsize": "MEDIUM",
                                 "text": "2500000000", "r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0,
                                 "text_horizontal_align": "center"},
                            ),
                        },
                        {"name": "Face_Image", "type": "image", "x": 11, "y": 11,
                         "image": "d:/quor vuva/ui/game/windows/face_warrior.sub"},
                        {"name": "Face_Slot", "type": "image", "x": 7, "y": 7, "image": FACE_SLOT_FILE},
                        {"name": "passive_expanded_btn", "type": "button", "x": 166, "y": 107,
                         "default_image": ROOT_PATH + "passive_expanded_button_01.sub",
                         "over_image": ROOT_PATH + "passive_expanded_button_02.sub",
                         "down_image": ROOT_PATH + "passive_expanded_button_03.sub"},
                        {"name": "change_base_button", "type": "radio_button", "x": 8, "y": 107,
                         "default_image": ROOT_PATH + "old_level_btn_03.sub",
                         "over_image": ROOT_PATH + "old_level_btn_03.sub",
                         "down_image": ROOT_PATH + "old_level_btn_01.sub"},
                        {"name": "change_conqueror_button", "type": "radio_button", "x": 87, "y": 107,
                         "default_image": ROOT_PATH + "new_level_btn_03.sub",
                         "over_image": ROOT_PATH + "new_level_btn_03.sub",
                         "down_image": ROOT_PATH + "new_level_btn_01.sub"},
                        {
                            "name": "Status_Standard",
                            "type": "window",
                            "x": 3,
                            "y": 100,
                            "width": 250,
                            "height": 250,
                            "children": (
                                {"name": "Base_Info_bar", "type": "image", "x": 6, "y": 5,
                                 "image": ROOT_PATH + "base_info_bar.sub"},
                                {"name": "Char_Info_Status_img", "type": "image", "x": 12, "y": 7,
                                 "image": ROOT_PATH + "char_info_status_img.sub"},
                                {
                                    "name": "Status_Plus_Label",
                                    "type": "image",
                                    "x": 191,
                                    "y": 8,
                                    "image": ROOT_PATH + "char_info_status_plus_img.sub",
                                    "children": (
                                        {"name": "Status_Plus_Btn_Img", "type": "image", "x": 19, "y": 0,
                                         "image": ROOT_PATH + "char_info_status_value_img.sub"},
                                        {"name": "Status_Plus_Value", "type": "text", "x": 31, "y": -2,
                                         "text": "270", "r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0,
                                         "text_horizontal_align": "center"},
                                    ),
                                },
                                {
                                    "name": "base_info",
                                    "type": "window",
                                    "x": 0,
                                    "y": 26,
                                    "width": 150,
                                    "height": 150,
                                    # Four rows (slot frame, value, plus button), then the four icons.
                                    "children": tuple(
                                        element
                                        for row, stat in enumerate(("HTH", "INT", "STR", "DEX"))
                                        for element in (
                                            {"name": stat + "_Slot", "type": "image", "x": 48, "y": 31 * row,
                                             "image": SMALL_VALUE_FILE},
                                            {"name": stat + "_Value", "type": "text", "x": 68, "y": 31 * row + 2,
                                             "text": "999", "r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0,
                                             "text_horizontal_align": "center"},
                                            {"name": stat + "_Plus", "type": "button", "x": 90, "y": 31 * row + 3,
                                             "default_image": ROOT_PATH + "btn_plus_up.sub",
                                             "over_image": ROOT_PATH + "btn_plus_over.sub",
                                             "down_image": ROOT_PATH + "btn_plus_down.sub"},
                                        )
                                    ) + tuple(
                                        {"name": stat + "_IMG", "type": "image", "x": 20, "y": 31 * row - 3,
                                         "image": ROOT_PATH + "char_info_%s.sub" % picture}
                                        for row, (stat, picture) in enumerate(
                                            (("HTH", "con"), ("INT", "int"), ("STR", "str"), ("DEX", "dex")))
                                    ),
                                },
                                {
                                    "name": "sungma_info",
                                    "type": "window",
                                    "x": 0,
                                    "y": 26,
                                    "width": 150,
                                    "height": 150,
                                    "children": tuple(
                                        element
                                        for row, stat in enumerate(("str", "hp", "move", "immune"))
                                        for element in (
                                            {"name": "sungma_%s_slot" % stat, "type": "image", "x": 50,
                                             "y": 31 * row, "image": SMALL_VALUE_FILE},
                                            {"name": "sungma_%s_value" % stat, "type": "text", "x": 70,
                                             "y": 31 * row + 2, "text": "999", "r": 1.0, "g": 1.0, "b": 1.0,
                                             "a": 1.0, "text_horizontal_align": "center"},
                                            {"name": "sungma_%s_plus" % stat, "type": "button", "x": 91,
                                             "y": 31 * row + 3,
                                             "default_image": ROOT_PATH + "btn_plus_up.sub",
                                             "over_image": ROOT_PATH + "btn_plus_over.sub",
                                             "down_image": ROOT_PATH + "btn_plus_down.sub"},
                                        )
                                    ) + tuple(
                                        {"name": "SUNGMA_%s_IMG" % stat.upper(), "type": "image", "x": 20,
                                         "y": 31 * row - 2, "image": ROOT_PATH + "char_info_sungma_%s.sub" % stat}
                                        for row, stat in enumerate(("str", "hp", "move", "immune"))
                                    ),
                                },
                            ) + tuple(
                                {"name": stat + "_Minus", "type": "button", "x": 7, "y": 28 + 31 * row,
                                 "default_image": ROOT_PATH + "btn_minus_up.sub",
                                 "over_image": ROOT_PATH + "btn_minus_over.sub",
                                 "down_image": ROOT_PATH + "btn_minus_down.sub"}
                                for row, stat in enumerate(("HTH", "INT", "STR", "DEX"))
                            ) + tuple(
                                {"name": icon, "type": "image", "x": 116, "y": 23 + 31 * row,
                                 "image": ROOT_PATH + "char_info_%s.sub" % picture}
                                for row, (icon, picture) in enumerate(
                                    (("HEL_IMG", "hp"), ("SP_IMG", "sp"), ("ATT_IMG", "att"), ("DEF_IMG", "def")))
                            ) + tuple(
                                {
                                    "name": label,
                                    "type": "window",
                                    "x": 145,
                                    "y": 26 + 31 * row,
                                    "width": 50,
                                    "height": 20,
                                    "children": (
                                        {"name": stat + "_Slot", "type": "image", "x": -1, "y": 0,
                                         "image": LARGE_VALUE_FILE},
                                        {"name": stat + "_Value", "type": "text", "x": 44, "y": 2, "text": text,
                                         "r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0, "text_horizontal_align": "center"},
                                    ),
                                }
                                for row, (label, stat, text) in enumerate(
                                    (("HEL_Label", "HP", "9999/9999"), ("SP_Label", "SP", "9999/9999"),
                                     ("ATT_Label", "ATT", "999"), ("DEF_Label", "DEF", "999")))
                            ),
                        },
                        {
                            "name": "Status_Extent",
                            "type": "window",
                            "x": 3,
                            "y": 245,
                            "width": 253,
                            "height": 125,
                            "children": (
                                {"name": "Status_Extent_Label", "type": "image", "x": 13, "y": 0,
                                 "image": ROOT_PATH + "status_extent_bar.sub"},
                            ) + tuple(
                                {"name": icon, "type": "image", "x": x, "y": y,
                                 "image": ROOT_PATH + "char_info_%s.sub" % picture}
                                for icon, (x, y), picture in (
                                    ("MSPD_IMG", (20, 5), "movespeed"), ("ASPD_IMG", (20, 36), "attspeed"),
                                    ("CSPD_IMG", (20, 67), "magspeed"), ("MATT_IMG", (116, 5), "magatt"),
                                    ("MDEF_IMG", (116, 36), "magdef"), ("ER_IMG", (116, 67), "hitpct"))
                            ) + tuple(
                                {
                                    "name": label,
                                    "type": "window",
                                    "x": x,
                                    "y": y,
                                    "width": 50,
                                    "height": 20,
                                    "children": (
                                        {"name": stat + "_Slot", "type": "image", "x": -3, "y": 0,
                                         "image": MIDDLE_VALUE_FILE},
                                        {"name": stat + "_Value", "type": "text", "x": 23, "y": 2, "text": text,
                                         "r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0, "text_horizontal_align": "center"},
                                    ),
                                }
                                for label, (x, y), stat, text in (
                                    ("MOV_Label", (50, 8), "MSPD", "999"), ("ASPD_Label", (50, 39), "ASPD", "999"),
                                    ("CSPD_Label", (50, 70), "CSPD", "999"), ("MATT_Label", (147, 8), "MATT",
                                                                              "999-999"),
                                    ("MDEF_Label", (147, 39), "MDEF", "999"), ("ER_Label", (147, 70), "ER", "999"))
                            ),
                        },
                    ),
                },
                {
                    "name": "Skill_Page",
                    "type": "window",
                    "style": ("attach",),
                    "x": 0,
                    "y": 18,
                    "width": 250,
                    "height": 315,
                    "children": (
                        {
                            "name": "Skill_Active_Title_Bar",
                            "type": "horizontalbar",
                            "x": 15,
                            "y": 17,
                            "width": 223,
                            "children": (
                                {
                                    "name": "Active_Skill_Point_Label",
                                    "type": "image",
                                    "x": 175,
                                    "y": 3,
                                    "image": ROOT_PATH + "char_info_status_plus_img.sub",
                                    "children": (
                                        {"name": "Active_Skill_Plus_Img", "type": "image", "x": 19, "y": 0,
                                         "image": ROOT_PATH + "char_info_status_value_img.sub"},
                                        {"name": "Active_Skill_Point_Value", "type": "text", "x": 31, "y": -2,
                                         "text": "99", "r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0,
                                         "text_horizontal_align": "center"},
                                    ),
                                },
                                {"name": "Skill_Group_Button_1", "type": "radio_button", "x": 0, "y": 0,
                                 "text": "Group1", "text_y": 0, "text_color": 4294960045,
                                 "default_image": "d:/quor vuva/ui/game/windows/skill_tab_button_01.sub",
                                 "over_image": "d:/quor vuva/ui/game/windows/skill_tab_button_02.sub",
                                 "down_image": "d:/quor vuva/ui/game/windows/skill_tab_button_03.sub"},
                                {"name": "Skill_Group_Button_2", "type": "radio_button", "x": 45, "y": 0,
                                 "text": "Group2", "text_y": 0, "text_color": 4294960045,
                                 "default_image": "d:/quor vuva/ui/game/windows/skill_tab_button_01.sub",
                                 "over_image": "d:/quor vuva/ui/game/windows/skill_tab_button_02.sub",
                                 "down_image": "d:/quor vuva/ui/game/windows/skill_tab_button_03.sub"},
                                {"name": "Active_Skill_Group_Name", "type": "text", "x": 6, "y": -1,
                                 "text": "Active", "vertical_align": "center", "text_vertical_align": "center",
                                 "color": 4294960045},
                            ),
                        },
                        {
                            "name": "Skill_ETC_Title_Bar",
                            "type": "horizontalbar",
                            "x": 15,
                            "y": 193,
                            "width": 223,
                            "children": (
                                {
                                    "name": "Support_Skill_Point_Label",
                                    "type": "image",
                                    "x": 145,
                                    "y": 3,
                                    "image": ROOT_PATH + "char_info_status_plus_img.sub",
                                    "children": (
                                        {"name": "Support_Skill_Point_Value", "type": "text", "x": 0, "y": 0,
                                         "text": "", "r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0,
                                         "text_horizontal_align": "center"},
                                    ),
                                },
                                {"name": "Support_Skill_ToolTip", "type": "image", "x": 4, "y": 1,
                                 "image": ROOT_PATH + "support_skill_bar_icon.sub"},
                                {"name": "Support_Skill_ToolTip2", "type": "text", "x": 23, "y": 1,
                                 "text": uiScriptLocale.SKILL_SUPPORT_TITLE},
                            ),
                        },
                        {"name": "Skill_Board", "type": "image", "x": 13, "y": 38,
                         "image": "d:/quor vuva/ui/game/windows/skill_board.sub"},
                        {
                            "name": "Skill_Active_Slot",
                            "type": "slot",
                            "x": 16,
                            "y": 38,
                            "width": 223,
                            "height": 223,
                            "image": ICON_SLOT_FILE,
                            # Odd skill positions in the left block, even ones in the right; the three
                            # columns of a row are its three grade cells, 20 numbers apart.
                            "slot": tuple(
                                {"index": position + 20 * grade, "x": left + 37 * grade,
                                 "y": 4 + 36 * ((position - 1) // 2), "width": 32, "height": 32}
                                for left, positions in ((1, (1, 3, 5)), (113, (2, 4, 6)))
                                for position in positions
                                for grade in (0, 1, 2)
                            ),
                        },
                        {"name": "Skill_ETC_Slot", "type": "grid_table", "x": 17, "y": 216, "start_index": 101,
                         "x_count": 6, "y_count": 3, "x_step": 32, "y_step": 32, "x_blank": 5, "y_blank": 4,
                         "image": ICON_SLOT_FILE},
                    ),
                },
            ],
        },
    ),
}

window["children"][0]["children"].append({
    "name": "Quest_Page",
    "type": "window",
    "style": ("attach",),
    "x": 0,
    "y": 24,
    "width": 250,
    "height": 304,
    "children": (
        {"name": "Quest_Slot", "type": "grid_table", "x": 18, "y": 20, "start_index": 0, "x_count": 1,
         "y_count": 5, "x_step": 32, "y_step": 32, "y_blank": 28, "image": QUEST_ICON_BACKGROUND},
        {"name": "Quest_ScrollBar", "type": "scrollbar", "x": 25, "y": 12, "size": 290,
         "horizontal_align": "right"},
    ) + tuple(
        element
        for row in range(5)
        for element in (
            {"name": "Quest_Name_0%d" % row, "type": "text", "x": 60, "y": 14 + 60 * row, "text": "Isim"},
            {"name": "Quest_LastTime_0%d" % row, "type": "text", "x": 60, "y": 30 + 60 * row, "text": "Kalan Sure"},
            {"name": "Quest_LastCount_0%d" % row, "type": "text", "x": 60, "y": 46 + 60 * row,
             "text": "Kalan Adet"},
        )
    ),
})

window["children"][0]["children"].append({
    "name": "Emoticon_Page",
    "type": "window",
    "style": ("attach",),
    "x": 0,
    "y": 24,
    "width": 250,
    "height": 304,
    "children": (
        {"name": "Action_Baqqsr", "type": "horizontalbar", "x": 15, "y": 11, "width": 223},
        {"name": "Action_Bar_Img", "type": "image", "x": 18, "y": 12, "image": ROOT_PATH + "action_bar_img.sub"},
        {"name": "Action_Bar_Img_Text", "type": "text", "x": 37, "y": 12, "text": uiScriptLocale.DUYGULAR_1},
        {"name": "SoloEmotionSlot", "type": "grid_table", "x": 30, "y": 33, "horizontal_align": "center",
         "start_index": 1, "x_count": 6, "y_count": 3, "x_step": 32, "y_step": 32, "x_blank": 0, "y_blank": 0,
         "image": ICON_SLOT_FILE},
        {"name": "Reaction_Bar", "type": "horizontalbar", "x": 15, "y": 138, "width": 223},
        {"name": "Reaction_Bar_Img", "type": "image", "x": 18, "y": 139,
         "image": ROOT_PATH + "reaction_bar_img.sub"},
        {"name": "Reaction_Bar_Img_Text", "type": "text", "x": 37, "y": 139, "text": uiScriptLocale.DUYGULAR_2},
        {"name": "DualEmotionSlot", "type": "grid_table", "x": 30, "y": 160, "start_index": 51, "x_count": 6,
         "y_count": 1, "x_step": 32, "y_step": 32, "x_blank": 0, "y_blank": 0, "image": ICON_SLOT_FILE},
        {"name": "Special_Action_Bar", "type": "horizontalbar", "x": 15, "y": 201, "width": 223},
        {"name": "Special_Action_Bar_Img", "type": "image", "x": 18, "y": 202,
         "image": ROOT_PATH + "special_action_bar_img.sub"},
        {"name": "Special_Action_Bar_Img_Text", "type": "text", "x": 37, "y": 202,
         "text": uiScriptLocale.DUYGULAR_3},
        {"name": "SpecialEmotionSlot", "type": "grid_table", "x": 30, "y": 223, "start_index": 51, "x_count": 6,
         "y_count": 2, "x_step": 32, "y_step": 32, "x_blank": 0, "y_blank": 0, "image": ICON_SLOT_FILE},
    ),
})
