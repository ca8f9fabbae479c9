import uiScriptLocale
import app
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT, DRAGON_SOUL_EQUIPMENT_SLOT_START

_ROOT_PATH = "d:/quor vuva/ui/dragonsoul/"


def _page_buttons():
    if app.ENABLE_DS_GRADE_MYTH:
        return tuple({
            "name": "Inventory_Tab_%02d" % number,
            "type": "radio_button",
            "x": 16 + 43 * (number - 1),
            "y": 331,
            "default_image": _ROOT_PATH + "btn_soul_%02d_1.tga" % number,
            "over_image": _ROOT_PATH + "btn_soul_%02d_2.tga" % number,
            "down_image": _ROOT_PATH + "btn_soul_%02d_3.tga" % number,
        } for number in range(1, 7))
    texts = (uiScriptLocale.DRAGONSOUL_PAGE_BUTTON_1, uiScriptLocale.DRAGONSOUL_PAGE_BUTTON_2,
             uiScriptLocale.DRAGONSOUL_PAGE_BUTTON_3, uiScriptLocale.DRAGONSOUL_PAGE_BUTTON_4,
             uiScriptLocale.DRAGONSOUL_PAGE_BUTTON_5)
    return tuple({
        "name": "Inventory_Tab_%02d" % number,
        "type": "radio_button",
        "x": 16 + 51 * (number - 1),
        "y": 332,
        "default_image": _ROOT_PATH + "s_button01.tga",
        "over_image": _ROOT_PATH + "s_button02.tga",
        "down_image": _ROOT_PATH + "s_button03.tga",
        "children": (
            {
                "name": "Inventory_Tab_%02d_Print" % number,
                "type": "text",
                "x": 0,
                "y": 0,
                "all_align": "center",
                "text": texts[number - 1],
                "color": 0xFFF1E6C0,
            },
        ),
    } for number in range(1, 6))


_EQUIPMENT_SLOTS = ((128, 53), (59, 93), (59, 179), (128, 219), (194, 179), (194, 93))

if app.ENABLE_DS_GRADE_MYTH:
    _ROOT = (SCREEN_WIDTH - 175 - 287, SCREEN_HEIGHT - 37 - 40 - 525, 525)
else:
    _ROOT = (SCREEN_WIDTH - 176 - 287 - 10, SCREEN_HEIGHT - 37 - 505, 505)

window = {
    "name": "InventoryWindow",
    "style": ("movable", "float"),
    "x": _ROOT[0],
    "y": _ROOT[1],
    "width": 287,
    "height": _ROOT[2],
    "children": (
        {
            "name": "board",
            "type": "board",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": 287,
            "height": _ROOT[2],
            "children": (
                {
                    "name": "Equipment_Base",
                    "type": "expanded_image",
                    "x": 0,
                    "y": 0,
                    "image": _ROOT_PATH + "dragon_soul_bg.tga",
                },
            ) + _page_buttons() + (
                {
                    "name": "ItemSlot",
                    "type": "grid_table",
                    "x": 15,
                    "y": 355,
                    "start_index": 0,
                    "x_count": 8,
                    "y_count": 4,
                    "x_step": 32,
                    "y_step": 32,
                },
                {
                    "name": "EquipmentSlot",
                    "type": "slot",
                    "x": 0,
                    "y": 0,
                    "width": 287,
                    "height": 280,
                    "slot": tuple({"index": DRAGON_SOUL_EQUIPMENT_SLOT_START + index, "x": x, "y": y,
                                   "width": 32, "height": 32}
                                  for index, (x, y) in enumerate(_EQUIPMENT_SLOTS)),
                },
                {
                    "name": "deck1",
                    "type": "toggle_button",
                    "x": 21,
                    "y": 230,
                    "default_image": _ROOT_PATH + "deck1_1.tga",
                    "over_image": _ROOT_PATH + "deck1_2.tga",
                    "down_image": _ROOT_PATH + "deck1_3.tga",
                },
                {
                    "name": "deck2",
                    "type": "toggle_button",
                    "x": 234,
                    "y": 230,
                    "default_image": _ROOT_PATH + "deck2_1.tga",
                    "over_image": _ROOT_PATH + "deck2_2.tga",
                    "down_image": _ROOT_PATH + "deck2_3.tga",
                },
                {
                    "name": "TitleBar",
                    "type": "titlebar",
                    "style": ("attach",),
                    "x": 8,
                    "y": 7,
                    "width": 271,
                    "color": "yellow",
                    "children": (
                        {
                            "name": "TitleName",
                            "type": "text",
                            "x": 130,
                            "y": 3,
                            "text": uiScriptLocale.DRAGONSOUL_TITLE,
                            "text_horizontal_align": "center",
                        },
                    ),
                },
                {
                    "name": "TabControl",
                    "type": "window",
                    "x": 10,
                    "y": 279,
                    "width": 267,
                    "height": 30,
                    "children": tuple({
                        "name": "Tab_%02d" % number,
                        "type": "expanded_image",
                        "x": 0,
                        "y": 0,
                        "width": 267,
                        "height": 30,
                        "image": _ROOT_PATH + "tap%02d.tga" % number,
                    } for number in range(1, 7)) + tuple({
                        "name": "Tab_Button_%02d" % number,
                        "type": "radio_button",
                        "x": 2 + 40 * (number - 1),
                        "y": 2,
                        "width": 36,
                        "height": 27,
                    } for number in range(1, 7)),
                },
                {
                    "name": "tab_text_area",
                    "type": "text",
                    "x": 18,
                    "y": 315,
                    "text": uiScriptLocale.DRAGONSOUL_TAP_TITLE_1,
                    "color": 0xFFC0C0C0,
                },
                {
                    "name": "activate",
                    "type": "toggle_button",
                    "x": 217,
                    "y": 492,
                    "text": uiScriptLocale.DRAGONSOUL_ACTIVATE,
                    "default_image": _ROOT_PATH + "m_button01.tga",
                    "over_image": _ROOT_PATH + "m_button02.tga",
                    "down_image": _ROOT_PATH + "m_button03.tga",
                },
            ),
        },
    ),
}

# The module leaves the layout, its picture folder and the two modules it reads behind.
del _page_buttons, _EQUIPMENT_SLOTS, _ROOT
