import uiScriptLocale
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

ROOT_PATH = "d:/quor vuva/ui/public/"
LOCALE_PATH = uiScriptLocale.SELECT_PATH
BOARD_X = SCREEN_WIDTH * 65 // 800
BOARD_Y = SCREEN_HEIGHT * 215 // 600
PLUS_BUTTON_WIDTH = 20
TEMPORARY_HEIGHT = 5

INTRO_FOLDER = "d:/quor vuva/ui/intro/"
LINE_PATTERN = INTRO_FOLDER + "pattern/line_pattern.tga"
LINE_RECT = (0.0, 0.0, float(SCREEN_WIDTH - 50) / 50.0, 0.0)
PLUS_BUTTON = "d:/quor vuva/ui/game/windows/btn_plus_"
LIGHT_EDGE = 4289373857
DARK_EDGE = 4280952097


def _Button(name, x, y, images, kind="button", text=None):
    button = {"name": name, "type": kind, "x": x, "y": y}
    if text is not None:
        button["text"] = text
    button.update(zip(("default_image", "over_image", "down_image"), images))
    return button


def _Numbered(stem):
    return tuple(stem + "_0%d.sub" % n for n in (1, 2, 3))


def _ExpandedImage(name, x, y, image, **keys):
    element = {"name": name, "type": "expanded_image", "x": x, "y": y}
    element.update(keys)
    element["image"] = image
    return element


def _StatRow(name, y, text, colour):
    return {
        "name": name,
        "type": "text",
        "x": 15,
        "y": y,
        "text": text,
        "children": (
            {
                "name": name + "_gauge",
                "type": "gauge",
                "x": 30,
                "y": 4,
                "width": 100 + PLUS_BUTTON_WIDTH,
                "color": colour,
            },
            {
                "name": name + "_slot",
                "type": "slotbar",
                "x": 137 + PLUS_BUTTON_WIDTH,
                "y": -1,
                "width": 24,
                "height": 16,
                "children": (
                    {"name": name + "_value", "type": "text", "x": 0, "y": 1, "all_align": "center", "text": "99"},
                ),
            },
        ),
    }


def _Line(name, x, y, width, height, color):
    return {"name": name, "type": "line", "x": x, "y": y, "width": width, "height": height, "color": color}


window = {
    "name": "CreateCharacterWindow",
    "x": 0,
    "y": 0,
    "width": SCREEN_WIDTH,
    "height": SCREEN_HEIGHT,
    "children": (
        _ExpandedImage("BackGroundPattern", 0, 42, INTRO_FOLDER + "pattern/background_pattern.tga",
                       rect=(0.0, 0.0, float(SCREEN_WIDTH - 128) / 128, float(SCREEN_HEIGHT - 128 - 84) / 128)),
        _ExpandedImage("Alpha", 0, 0, INTRO_FOLDER + "select/background_alpha.sub",
                       x_scale=float(SCREEN_WIDTH) / 100.0, y_scale=float(SCREEN_HEIGHT) / 69.0,
                       x_origin=0.0, y_origin=0.0),
        _ExpandedImage("Top_Line", 0, 0, LINE_PATTERN, rect=LINE_RECT),
        _ExpandedImage("Bottom_Line", 0, SCREEN_HEIGHT - 42, LINE_PATTERN, rect=LINE_RECT),
        _ExpandedImage("BackGround", 0, 0, INTRO_FOLDER + "pattern/intro_background.dds",
                       x_scale=float(SCREEN_WIDTH) / 800.0, y_scale=float(SCREEN_HEIGHT) / 600.0, mode="MODULATE"),
        _Button("left_button", SCREEN_WIDTH * 440 // 800, SCREEN_HEIGHT * 510 // 600,
                _Numbered(INTRO_FOLDER + "select/left_button")),
        _Button("right_button", SCREEN_WIDTH * 570 // 800, SCREEN_HEIGHT * 510 // 600,
                _Numbered(INTRO_FOLDER + "select/right_button")),
        {"name": "name_warrior", "type": "image", "x": BOARD_X - 27, "y": BOARD_Y - 174 + 25,
         "image": LOCALE_PATH + "name_warrior.sub"},
        {"name": "name_assassin", "type": "image", "x": BOARD_X - 27, "y": BOARD_Y - 174 + 25,
         "image": LOCALE_PATH + "name_assassin.sub"},
        {"name": "name_sura", "type": "image", "x": BOARD_X - 27, "y": BOARD_Y - 174 + 25,
         "image": LOCALE_PATH + "name_sura.sub"},
        {"name": "name_shaman", "type": "image", "x": BOARD_X - 27, "y": BOARD_Y - 174 + 25,
         "image": LOCALE_PATH + "name_shaman.sub"},
        {
            "name": "character_board",
            "type": "thinboard",
            "x": BOARD_X,
            "y": BOARD_Y,
            "width": 208,
            "height": 300 + TEMPORARY_HEIGHT,
            "children": (
                {
                    "name": "text_board", "type": "bar", "x": 8, "y": 10, "width": 189, "height": 122,
                    "children": (
                        _Button("prev_button", 95, 95, _Numbered(ROOT_PATH + "Small_Button"),
                                text=uiScriptLocale.CREATE_PREV),
                        _Button("next_button", 140, 95, _Numbered(ROOT_PATH + "Small_Button"),
                                text=uiScriptLocale.CREATE_NEXT),
                        _Line("right_line", 188, -1, 0, 122, LIGHT_EDGE),
                        _Line("bottom_line", 0, 121, 189, 0, LIGHT_EDGE),
                        _Line("left_line", 0, 0, 0, 121, DARK_EDGE),
                        _Line("top_line", 0, 0, 189, 0, DARK_EDGE),
                    ),
                },
                _StatRow("hth", 138, uiScriptLocale.CREATE_HP, "red"),
                _StatRow("int", 157, uiScriptLocale.CREATE_SP, "pink"),
                _StatRow("str", 176, uiScriptLocale.CREATE_ATT_GRADE, "purple"),
                _StatRow("dex", 195, uiScriptLocale.CREATE_DEX_GRADE, "blue"),
                _Button("hth_button", 184, 139, (PLUS_BUTTON + "up.sub", PLUS_BUTTON + "over.sub",
                                                 PLUS_BUTTON + "down.sub")),
                _Button("int_button", 184, 158, (PLUS_BUTTON + "up.sub", PLUS_BUTTON + "over.sub",
                                                 PLUS_BUTTON + "down.sub")),
                _Button("str_button", 184, 177, (PLUS_BUTTON + "up.sub", PLUS_BUTTON + "over.sub",
                                                 PLUS_BUTTON + "down.sub")),
                _Button("dex_button", 184, 196, (PLUS_BUTTON + "up.sub", PLUS_BUTTON + "over.sub",
                                                 PLUS_BUTTON + "down.sub")),
                {
                    "name": "character_name", "type": "text", "x": 43, "y": 217 + TEMPORARY_HEIGHT,
                    "text": uiScriptLocale.CREATE_NAME, "text_horizontal_align": "center",
                    "children": (
                        {"name": "character_name_slot", "type": "image", "x": 39, "y": -2,
                         "image": "d:/quor vuva/ui/public/parameter_slot_04.sub"},
                        {"name": "character_name_value", "type": "editline", "x": 42, "y": 0, "input_limit": 12,
                         "width": 90, "height": 20},
                    ),
                },
                {"name": "character_name", "type": "text", "x": 43, "y": 241 + TEMPORARY_HEIGHT,
                 "text": uiScriptLocale.CREATE_SHAPE, "text_horizontal_align": "center"},
                _Button("shape_button_01", 79, 239 + TEMPORARY_HEIGHT, _Numbered(ROOT_PATH + "Middle_Button"),
                        "radio_button", "1"),
                _Button("shape_button_02", 139, 239 + TEMPORARY_HEIGHT, _Numbered(ROOT_PATH + "Middle_Button"),
                        "radio_button", "2"),
                _Button("create_button", 11, 265 + TEMPORARY_HEIGHT, _Numbered(ROOT_PATH + "Large_Button"),
                        text=uiScriptLocale.CREATE_CREATE),
                _Button("cancel_button", 109, 265 + TEMPORARY_HEIGHT, _Numbered(ROOT_PATH + "Large_Button"),
                        text=uiScriptLocale.CANCEL),
            ),
        },
    ),
}
