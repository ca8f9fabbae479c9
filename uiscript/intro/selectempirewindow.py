import uiScriptLocale
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

ROOT_PATH = "d:/quor vuva/ui/public/"
LOCALE_PATH = uiScriptLocale.EMPIRE_PATH
ATALS_X = SCREEN_WIDTH * 282 // 800
ATALS_Y = SCREEN_HEIGHT * 170 // 600

EMPIRE_FOLDER = "d:/quor vuva/ui/intro/empire/"
SELECT_FOLDER = "d:/quor vuva/ui/intro/select/"
LINE_PATTERN = "d:/quor vuva/ui/intro/pattern/line_pattern.tga"
LIGHT_EDGE = 0xFFAAA6A1
DARK_EDGE = 0xFF2A2521


def _Pictures(folder, stem):
    return {
        "default_image": folder + stem + "_01.sub",
        "over_image": folder + stem + "_02.sub",
        "down_image": folder + stem + "_03.sub",
    }


def _Button(name, x, y, folder, stem, text=None):
    button = {"name": name, "type": "button", "x": x, "y": y}
    if text is not None:
        button["text"] = text
    button.update(_Pictures(folder, stem))
    return button


def _Image(name, x, y, image, **keys):
    image = {"name": name, "type": "expanded_image", "x": x, "y": y, "image": image}
    image.update(keys)
    return image


def _Line(name, x, y, width, height, color):
    return {"name": name, "type": "line", "x": x, "y": y, "width": width, "height": height, "color": color}


window = {
    "name": "SelectCharacterWindow",
    "x": 0,
    "y": 0,
    "width": SCREEN_WIDTH,
    "height": SCREEN_HEIGHT,
    "children": (
        _Image("BackGround", 0, 42, "d:/quor vuva/ui/intro/pattern/background_pattern.tga",
               rect=(0.0, 0.0, (SCREEN_WIDTH - 128) / 128.0, (SCREEN_HEIGHT - 128 - 84) / 128.0)),
        _Image("Alpha", 0, 0, SELECT_FOLDER + "background_alpha.sub",
               x_scale=SCREEN_WIDTH / 100.0, y_scale=SCREEN_HEIGHT / 69.0),
        _Image("Top_Line", 0, 0, LINE_PATTERN, rect=(0.0, 0.0, (SCREEN_WIDTH - 50) / 50.0, 0.0)),
        _Image("Bottom_Line", 0, SCREEN_HEIGHT - 42, LINE_PATTERN, rect=(0.0, 0.0, (SCREEN_WIDTH - 50) / 50.0, 0.0)),
        _Image("Title", SCREEN_WIDTH * 237 // 800, SCREEN_HEIGHT * 46 // 600, LOCALE_PATH + "title.sub",
               x_scale=SCREEN_WIDTH / 800.0, y_scale=SCREEN_HEIGHT / 600.0),
        {
            "name": "Atlas",
            "type": "image",
            "x": ATALS_X,
            "y": ATALS_Y,
            "image": EMPIRE_FOLDER + "atlas.sub",
            "children": (
                _Image("EmpireArea_A", 43, 201, EMPIRE_FOLDER + "empirearea_a.sub"),
                _Image("EmpireArea_B", 17, 16, EMPIRE_FOLDER + "empirearea_b.sub"),
                _Image("EmpireArea_C", 314, 33, EMPIRE_FOLDER + "empirearea_c.sub"),
                _Image("EmpireAreaFlag_A", 167, 235, EMPIRE_FOLDER + "empireareaflag_a.sub"),
                _Image("EmpireAreaFlag_B", 70, 42, EMPIRE_FOLDER + "empireareaflag_b.sub"),
                _Image("EmpireAreaFlag_C", 357, 78, EMPIRE_FOLDER + "empireareaflag_c.sub"),
            ),
        },
        _Button("left_button", ATALS_X + 160, ATALS_Y + 340, SELECT_FOLDER, "left_button"),
        _Button("right_button", ATALS_X + 160 + 130, ATALS_Y + 340, SELECT_FOLDER, "right_button"),
        {
            "name": "empire_board",
            "type": "thinboard",
            "x": SCREEN_WIDTH * 40 // 800,
            "y": SCREEN_HEIGHT * 211 // 600,
            "width": 208,
            "height": 314,
            "children": (
                {
                    "name": "flag_board",
                    "type": "bar",
                    "x": 24,
                    "y": 17,
                    "width": 159,
                    "height": 119,
                    "children": tuple(
                        _Image("EmpireFlag_" + suffix, 0, 0, EMPIRE_FOLDER + "empireflag_%s.sub" % suffix.lower(),
                               horizontal_align="center", vertical_align="center")
                        for suffix in "ABC"),
                },
                {
                    "name": "text_board",
                    "type": "bar",
                    "x": 10,
                    "y": 146,
                    "width": 189,
                    "height": 122,
                    "children": (
                        _Button("prev_text_button", 95, 95, ROOT_PATH, "Small_Button", uiScriptLocale.EMPIRE_PREV),
                        _Button("next_text_button", 140, 95, ROOT_PATH, "Small_Button", uiScriptLocale.EMPIRE_NEXT),
                        _Line("right_line", 188, -1, 0, 122, LIGHT_EDGE),
                        _Line("bottom_line", 0, 121, 189, 0, LIGHT_EDGE),
                        _Line("left_line", 0, 0, 0, 121, DARK_EDGE),
                        _Line("top_line", 0, 0, 189, 0, DARK_EDGE),
                    ),
                },
                _Button("select_button", 14, 277, ROOT_PATH, "Large_Button", uiScriptLocale.EMPIRE_SELECT),
                _Button("exit_button", 105, 277, ROOT_PATH, "Large_Button", uiScriptLocale.EMPIRE_EXIT),
            ),
        },
    ),
}
