"""The dragon soul, crafting cube and switchbot windows' data that the client reads from the
packs: the dragon soul refine window's layout of the common locale folder (a board with its
title bar, the three mode buttons, a row of five refine slots with a base image that marks the
locked ones, the result slot, the fee and the refine button), and the placeholder pictures of
the dragon soul window, both crafting cubes and the switchbot."""
import sample_images
from sample_images import png, sub_sprite, framed_tga, tga

LOCALE_UI = "locale/common/ui/"
REFINE_LAYOUT_NAME = LOCALE_UI + "dragonsoulrefinewindow.py"
REFINE_SLOT_COUNT = 5

REFINE_LAYOUT = '''\
import uiScriptLocale
import localeInfo

ROOT_PATH = "d:/quor vuva/ui/dragonsoul/"
PUBLIC = "d:/quor vuva/ui/public/"


def _modeButton(name, x, text):
    return {"name": name, "type": "toggle_button", "x": x, "y": 36, "text": text,
            "default_image": PUBLIC + "small_button_01.sub", "over_image": PUBLIC + "small_button_02.sub",
            "down_image": PUBLIC + "small_button_03.sub"}


window = {
    "name": "DragonSoulRefineWindow",
    "style": ("movable", "float"),
    "x": SCREEN_WIDTH - 176 - 287 - 10 - 240,
    "y": SCREEN_HEIGHT - 37 - 40 - 525,
    "width": 240,
    "height": 230,
    "children": (
        {
            "name": "DragonSoulRefineWindowBaseImage",
            "type": "expanded_image",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": 240,
            "height": 230,
            "image": ROOT_PATH + "dragon_soul_refine_bg.tga",
            "children": (
                {
                    "name": "TitleBar",
                    "type": "titlebar",
                    "style": ("attach",),
                    "x": 8,
                    "y": 7,
                    "width": 224,
                    "color": "yellow",
                    "children": (
                        {"name": "TitleName", "type": "text", "x": 112, "y": 3,
                         "text": uiScriptLocale.DRAGONSOUL_REFINE_WINDOW_TITLE, "text_horizontal_align": "center"},
                    ),
                },
                _modeButton("GradeButton", 20, uiScriptLocale.DRAGONSOUL_REFINE_GRADE),
                _modeButton("StepButton", 98, uiScriptLocale.DRAGONSOUL_REFINE_STEP),
                _modeButton("StrengthButton", 176, uiScriptLocale.DRAGONSOUL_REFINE_STRENGTH),
                {
                    "name": "RefineSlot",
                    "type": "slot",
                    "x": 24,
                    "y": 70,
                    "width": 192,
                    "height": 32,
                    "image": PUBLIC + "slot_base.sub",
                    "slot": tuple({"index": index, "x": 40 * index, "y": 0, "width": 32, "height": 32}
                                  for index in range(%(slots)d)),
                },
                {
                    "name": "ResultSlot",
                    "type": "slot",
                    "x": 104,
                    "y": 114,
                    "width": 32,
                    "height": 32,
                    "slot": ({"index": 0, "x": 0, "y": 0, "width": 32, "height": 32},),
                },
                {
                    "name": "Money_Slot",
                    "type": "text",
                    "x": 120,
                    "y": 160,
                    "text": localeInfo.NumberToMoneyString(0),
                    "text_horizontal_align": "center",
                },
                {
                    "name": "DoRefineButton",
                    "type": "button",
                    "x": 90,
                    "y": 190,
                    "text": uiScriptLocale.DRAGONSOUL_REFINE_BUTTON,
                    "default_image": PUBLIC + "middle_button_01.sub",
                    "over_image": PUBLIC + "middle_button_02.sub",
                    "down_image": PUBLIC + "middle_button_03.sub",
                },
            ),
        },
    ),
}
''' % {"slots": REFINE_SLOT_COUNT}


def layout_files():
    return {REFINE_LAYOUT_NAME: REFINE_LAYOUT}


_DRAGON_SOUL = "d:/quor vuva/ui/dragonsoul/"
_STATES = (0xFF505050, 0xFF707070, 0xFF303030)


def _dragon_soul_pictures():
    files = {_DRAGON_SOUL + "dragon_soul_bg.tga": framed_tga(287, 525, 0xFF201828, 0xFF8070A0),
             _DRAGON_SOUL + "dragon_soul_refine_bg.tga": framed_tga(240, 230, 0xFF201828, 0xFF8070A0)}
    for number in range(1, 7):
        for state, fill in enumerate(_STATES, 1):
            files[_DRAGON_SOUL + "btn_soul_%02d_%d.tga" % (number, state)] = framed_tga(40, 20, fill, 0xFFC0C0C0)
        files[_DRAGON_SOUL + "tap%02d.tga" % number] = framed_tga(267, 30, 0xFF302040 + 0x100000 * number, 0xFFE0D0A0)
    for state, fill in enumerate(_STATES, 1):
        files[_DRAGON_SOUL + "s_button0%d.tga" % state] = framed_tga(48, 20, fill, 0xFFC0C0C0)
        files[_DRAGON_SOUL + "m_button0%d.tga" % state] = framed_tga(56, 24, fill, 0xFFC0C0C0)
        for deck in (1, 2):
            files[_DRAGON_SOUL + "deck%d_%d.tga" % (deck, state)] = framed_tga(32, 48, fill, 0xFFD0B070)
    return files


_CUBE = "d:/quor vuva/ui/game/cube/"
_PATTERN = sample_images.PATTERN


def _cube_pictures():
    files = {LOCALE_UI + "new_cube_bg.tga": framed_tga(285, 521, 0xFF181818, 0xFF907050),
             "cube/slot_x10.png": png(546, 140, 0xFF202020)}
    for state in (1, 2, 3):
        files["cube/search_%d.png" % state] = png(18, 18, _STATES[state - 1])
    files["cube/search_box.png"] = png(110, 20, 0xFF101010)
    for face in ("tab1", "tab2"):
        files["cube/cube_menu_%s.png" % face] = png(510, 18, 0xFF403020)
    files["cube/cube_menu_tab3_default.png"] = png(470, 18, 0xFF302418)
    files["cube/cube_menu_tab3_select.png"] = png(470, 18, 0xFF604830)
    for state, fill in zip(("n", "h", "d"), _STATES):
        files["button/accept_%s.png" % state] = png(88, 25, fill)
    for tab in ("tab1", "tab2"):
        for sign, colour in (("minus", 0xFFC04040), ("plus", 0xFF40C040)):
            files.update(sub_sprite(_CUBE + "cube_menu_%s_%s.sub" % (tab, sign), 10, 10, colour))
    files.update(sub_sprite(_CUBE + "cube_zave_icon.sub", 16, 14, 0xFFD0A020))
    files.update(sub_sprite(_CUBE + "cube_zave_textbg.sub", 90, 20, 0xFF101010))
    for button in ("sub", "add"):
        for state, fill in zip(("default", "over", "down"), _STATES):
            files.update(sub_sprite(_CUBE + "cube_qty_%s_%s.sub" % (button, state), 14, 14, fill))
    for piece, size in (("left_top", (16, 16)), ("right_top", (16, 16)), ("left_bottom", (16, 16)),
                        ("right_bottom", (16, 16)), ("top", (16, 16)), ("left", (16, 16)), ("right", (16, 16)),
                        ("bottom", (16, 16)), ("center", (16, 16))):
        files[_PATTERN + "border_A_%s.tga" % piece] = tga(size[0], size[1], 0xFF302820)
    return files


_SWITCHBOT = "switchbot/"


def _switchbot_pictures():
    files = {}
    for stem, size in (("btn_small", (30, 20)), ("btn_big", (91, 25)), ("save_attr", (24, 24)),
                       ("search_attr", (20, 20)), ("delete_attr", (20, 20)), ("load_attr", (20, 20))):
        for state, fill in enumerate(_STATES, 1):
            files.update(sub_sprite(_SWITCHBOT + "%s_0%d.sub" % (stem, state), size[0], size[1], fill))
    return files


def pictures():
    return {**_dragon_soul_pictures(), **_cube_pictures(), **_switchbot_pictures()}


def files():
    return {**layout_files(), **pictures()}


# Texts of these windows that no earlier window reads; an entry of the main table wins.
GAME_TEXTS = [
]
INTERFACE_TEXTS = [
    ("DRAGONSOUL_PAGE_BUTTON_2", "Page 2"),
    ("DRAGONSOUL_PAGE_BUTTON_3", "Page 3"),
    ("DRAGONSOUL_PAGE_BUTTON_4", "Page 4"),
    ("DRAGONSOUL_TAP_TITLE_2", "Dragon soul kind 2"),
    ("DRAGONSOUL_TAP_TITLE_3", "Dragon soul kind 3"),
    ("DRAGONSOUL_TAP_TITLE_4", "Dragon soul kind 4"),
    ("DRAGONSOUL_TAP_TITLE_5", "Dragon soul kind 5"),
    ("DRAGONSOUL_TAP_TITLE_6", "Dragon soul kind 6"),
    ("DRAGONSOUL_REFINE_WINDOW_TITLE", "Dragon soul refine"),
    ("DRAGONSOUL_REFINE_GRADE", "Grade"),
    ("DRAGONSOUL_REFINE_STEP", "Step"),
    ("DRAGONSOUL_REFINE_STRENGTH", "Strength"),
    ("DRAGONSOUL_REFINE_BUTTON", "Refine"),
]
