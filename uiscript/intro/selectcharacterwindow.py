import uiScriptLocale
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

ROOT_PATH = "d:/quor vuva/ui/public/"
LOCALE_PATH = uiScriptLocale.SELECT_PATH
BOARD_X = SCREEN_WIDTH * 65 // 800
BOARD_Y = SCREEN_HEIGHT * 220 // 600
BOARD_ITEM_ADD_POSITION = -40

SELECT_FOLDER = "d:/quor vuva/ui/intro/select/"
EMPIRE_FOLDER = "d:/quor vuva/ui/intro/empire/"
LINE_PATTERN = "d:/quor vuva/ui/intro/pattern/line_pattern.tga"
LINE_RECT = (0.0, 0.0, (SCREEN_WIDTH - 50) / 50.0, 0.0)


def _Pictures(stem):
    return {"default_image": stem + "_01.sub", "over_image": stem + "_02.sub", "down_image": stem + "_03.sub"}


def _Button(name, x, y, stem, text=None, textHeight=None):
    button = {"name": name, "type": "button", "x": x, "y": y}
    if text is not None:
        button["text"] = text
    if textHeight is not None:
        button["text_height"] = textHeight
    button.update(_Pictures(stem))
    return button


def _Image(name, x, y, image, kind="image", **keys):
    element = {"name": name, "type": kind, "x": x, "y": y}
    element.update(keys)
    element["image"] = image
    return element


def _NameSlot(name, y, textName, text):
    return _Image(name, 100, y, ROOT_PATH + "Parameter_Slot_03.sub", children=(
        {"name": textName, "type": "text", "x": 0, "y": 0, "text": text, "all_align": "center"},
    ))


def _StatusRow(row, y, label, slotX, slotPicture, valueX, gauge=None):
    children = []
    if gauge is not None:
        (gaugeName, colour) = gauge
        children.append({"name": gaugeName, "type": "gauge", "x": 30, "y": 4, "width": 100, "color": colour})
    children.append(_Image(row + "_slot", slotX, -2, ROOT_PATH + slotPicture))
    children.append({"name": row + "_value", "type": "text", "x": valueX, "y": 0, "text": "",
                     "text_horizontal_align": "center"})
    return {"name": row, "type": "text", "x": 17, "y": y + BOARD_ITEM_ADD_POSITION, "text": label,
            "children": tuple(children)}


window = {
    "name": "SelectCharacterWindow",
    "x": 0,
    "y": 0,
    "width": SCREEN_WIDTH,
    "height": SCREEN_HEIGHT,
    "children": (
        _Image("BackGroundPattern", 0, 42, "d:/quor vuva/ui/intro/pattern/background_pattern.tga", "expanded_image",
               rect=(0.0, 0.0, (SCREEN_WIDTH - 128) / 128.0, (SCREEN_HEIGHT - 128 - 84) / 128.0)),
        _Image("Alpha", 0, 0, SELECT_FOLDER + "background_alpha.sub", "expanded_image",
               x_scale=SCREEN_WIDTH / 100.0, y_scale=SCREEN_HEIGHT / 69.0),
        _Image("Top_Line", 0, 0, LINE_PATTERN, "expanded_image", rect=LINE_RECT),
        _Image("Bottom_Line", 0, SCREEN_HEIGHT - 42, LINE_PATTERN, "expanded_image", rect=LINE_RECT),
        _Image("BackGround", 0, 0, "d:/quor vuva/ui/intro/pattern/intro_background.dds", "expanded_image",
               x_scale=SCREEN_WIDTH / 800.0, y_scale=SCREEN_HEIGHT / 600.0, mode="MODULATE"),
        _Image("name_warrior", BOARD_X - 27, BOARD_Y - 174 + 25, LOCALE_PATH + "name_warrior.sub"),
        _Image("name_assassin", BOARD_X - 27, BOARD_Y - 174 + 25, LOCALE_PATH + "name_assassin.sub"),
        _Image("name_sura", BOARD_X - 27, BOARD_Y - 174 + 25, LOCALE_PATH + "name_sura.sub"),
        _Image("name_shaman", BOARD_X - 27, BOARD_Y - 174 + 25, LOCALE_PATH + "name_shaman.sub"),
        {
            "name": "character_board",
            "type": "thinboard",
            "x": BOARD_X,
            "y": BOARD_Y,
            "width": 208,
            "height": 363 + BOARD_ITEM_ADD_POSITION,
            "children": (
                _Image("EmpireFlag_A", 21, 12, EMPIRE_FOLDER + "empireflag_a.sub", "expanded_image",
                       x_scale=0.5, y_scale=0.5),
                _Image("EmpireFlag_B", 21, 12, EMPIRE_FOLDER + "empireflag_b.sub", "expanded_image",
                       x_scale=0.5, y_scale=0.5),
                _Image("EmpireFlag_C", 21, 12, EMPIRE_FOLDER + "empireflag_c.sub", "expanded_image",
                       x_scale=0.5, y_scale=0.5),
                _NameSlot("EmpireNameSlot", 12, "EmpireName", uiScriptLocale.SELECT_EMPIRE_NAME),
                _NameSlot("GuildNameSlot", 33, "GuildName", uiScriptLocale.SELECT_NO_GUILD),
                _StatusRow("character_name", 103, uiScriptLocale.SELECT_NAME, 43, "Parameter_Slot_05.sub", 108),
                _StatusRow("character_level", 129, uiScriptLocale.SELECT_LEVEL, 43, "Parameter_Slot_05.sub", 108),
                _StatusRow("character_play_time", 155, uiScriptLocale.SELECT_PLAYTIME, 83,
                           "Parameter_Slot_03.sub", 128),
                _StatusRow("character_hth", 181, uiScriptLocale.SELECT_HP, 134, "Parameter_Slot_00.sub", 153,
                           ("gauge_hth", "red")),
                _StatusRow("character_int", 207, uiScriptLocale.SELECT_SP, 134, "Parameter_Slot_00.sub", 153,
                           ("gauge_int", "pink")),
                _StatusRow("character_str", 233, uiScriptLocale.SELECT_ATT_GRADE, 134, "Parameter_Slot_00.sub", 153,
                           ("gauge_str", "purple")),
                _StatusRow("character_dex", 259, uiScriptLocale.SELECT_DEX_GRADE, 134, "Parameter_Slot_00.sub", 153,
                           ("gauge_dex", "blue")),
                _Button("start_button", 14, 289 + BOARD_ITEM_ADD_POSITION, ROOT_PATH + "XLarge_Button",
                        uiScriptLocale.SELECT_SELECT, 6),
                _Button("create_button", 14, 289 + BOARD_ITEM_ADD_POSITION, ROOT_PATH + "XLarge_Button",
                        uiScriptLocale.SELECT_CREATE, 6),
                _Button("exit_button", 105, 324 + BOARD_ITEM_ADD_POSITION, ROOT_PATH + "Large_Button",
                        uiScriptLocale.SELECT_EXIT),
                _Button("delete_button", 14, 324 + BOARD_ITEM_ADD_POSITION, ROOT_PATH + "Large_Button",
                        uiScriptLocale.SELECT_DELETE),
            ),
        },
        _Button("left_button", SCREEN_WIDTH * 450 // 800, SCREEN_HEIGHT * 505 // 600, SELECT_FOLDER + "left_button"),
        _Button("right_button", SCREEN_WIDTH * 580 // 800, SCREEN_HEIGHT * 505 // 600, SELECT_FOLDER + "right_button"),
    ),
}
