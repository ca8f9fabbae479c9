import uiScriptLocale

ROOT_PATH = "dungeoninfo/"
SLOT_BASE_PATH = "d:/quor vuva/ui/public/Slot_Base.sub"

WINDOW_WIDTH = 635
WINDOW_HEIGHT = 360

TEXT_X = 14
TEXT_Y_START = 37
TEXT_Y_OFFSET = 24
LABEL_X = 14
TITLE_COLOR = 0xE6F2E8C1

DROP_GRID_COLS = 10
DROP_GRID_ROWS = 9
DROP_GRID_STEP = 32
DROP_GRID_X = (362 - DROP_GRID_COLS * DROP_GRID_STEP) // 2
DROP_GRID_Y = (318 - DROP_GRID_ROWS * DROP_GRID_STEP) // 2

_BUTTON_IMAGES = {
    "default_image": ROOT_PATH + "btn-n.png",
    "over_image": ROOT_PATH + "btn-h.png",
    "down_image": ROOT_PATH + "btn-d.png",
    "disable_image": ROOT_PATH + "btn-d.png",
}


def _title(name, y, text):
    return {
        "name": name,
        "type": "text",
        "x": 0,
        "y": y,
        "text": text,
        "horizontal_align": "center",
        "text_horizontal_align": "center",
        "color": TITLE_COLOR,
    }


def _label(name, row, text):
    return {
        "name": name,
        "type": "text",
        "x": LABEL_X,
        "y": TEXT_Y_START + TEXT_Y_OFFSET * row,
        "text": text,
        "color": TITLE_COLOR,
        "outline": 1,
    }


def _value(name, row):
    return {
        "name": name,
        "type": "text",
        "x": TEXT_X,
        "y": TEXT_Y_START + TEXT_Y_OFFSET * row,
        "text": "",
        "horizontal_align": "right",
        "text_horizontal_align": "right",
        "color": TITLE_COLOR,
        "outline": 1,
    }


def _button(name, x, text):
    button = {
        "name": name,
        "type": "button",
        "x": x,
        "y": 31,
        "vertical_align": "bottom",
        "text": text,
    }
    button.update(_BUTTON_IMAGES)
    return button


_LABELS = (
    ("label_region", uiScriptLocale.DUNGEON_WINDOW_LABEL_REGION),
    ("label_level", uiScriptLocale.DUNGEON_WINDOW_LABEL_LEVEL),
    ("label_cooldown", uiScriptLocale.DUNGEON_WINDOW_LABEL_COOLDOWN),
    ("label_type", uiScriptLocale.DUNGEON_WINDOW_LABEL_TYPE),
    ("label_element", uiScriptLocale.DUNGEON_WINDOW_LABEL_ELEMENT),
    ("label_bonus", uiScriptLocale.DUNGEON_WINDOW_LABEL_BONUS),
)
_VALUES = ("dungeon_region_text", "dungeon_level_text", "dungeon_cooldown_text", "dungeon_party_status_text",
           "dungeon_element_text", "dungeon_bonus_text")

window = {
    "name": "DungeonListWindow",
    "style": ("movable", "float"),
    "x": 0,
    "y": 0,
    "width": WINDOW_WIDTH,
    "height": WINDOW_HEIGHT,
    "children": (
        {
            "name": "board",
            "type": "board_with_titlebar",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": WINDOW_WIDTH,
            "height": WINDOW_HEIGHT,
            "title": uiScriptLocale.DUNGEON_WINDOW_TAB_DUNGEON,
            "children": (
                {
                    "name": "frame_left",
                    "type": "image",
                    "x": 9,
                    "y": 32,
                    "image": ROOT_PATH + "sol-thin.png",
                    "children": (
                        {
                            "name": "drop_grid_slot",
                            "type": "grid_table",
                            "x": DROP_GRID_X,
                            "y": DROP_GRID_Y,
                            "start_index": 0,
                            "x_count": DROP_GRID_COLS,
                            "y_count": DROP_GRID_ROWS,
                            "x_step": DROP_GRID_STEP,
                            "y_step": DROP_GRID_STEP,
                            "image": SLOT_BASE_PATH,
                        },
                    ),
                },
                {
                    "name": "frame_right",
                    "type": "image",
                    "x": 370,
                    "y": 32,
                    "image": ROOT_PATH + "sag-thin.png",
                    "children": (
                        _title("title_1", 10, uiScriptLocale.DUNGEON_WINDOW_TITLE_1),
                        _title("title_2", 184, uiScriptLocale.DUNGEON_WINDOW_TITLE_2),
                        _title("title_3", 265, uiScriptLocale.DUNGEON_WINDOW_TITLE_3),
                    ) + tuple(_label(name, row, text) for row, (name, text) in enumerate(_LABELS))
                      + tuple(_value(name, row) for row, name in enumerate(_VALUES)) + (
                        {
                            "name": "dungeon_ticket_name_text",
                            "type": "text",
                            "x": LABEL_X + 45,
                            "y": TEXT_Y_START + TEXT_Y_OFFSET * 8 - 4,
                            "text": uiScriptLocale.DUNGEON_WINDOW_LABEL_TICKET,
                            "color": TITLE_COLOR,
                            "outline": 1,
                        },
                        {
                            "name": "ticket_slot_bg",
                            "type": "image",
                            "x": 205,
                            "y": 216,
                            "image": SLOT_BASE_PATH,
                            "children": (
                                {
                                    "name": "ticket_slot",
                                    "type": "grid_table",
                                    "x": 0,
                                    "y": 0,
                                    "start_index": 0,
                                    "x_count": 1,
                                    "y_count": 1,
                                    "x_step": 32,
                                    "y_step": 32,
                                    "image": SLOT_BASE_PATH,
                                },
                            ),
                        },
                        _button("teleport_button", 8, uiScriptLocale.DUNGEON_WINDOW_TELEPORT_BUTTON_TOOLTIP),
                        _button("drop_button", 130, uiScriptLocale.DUNGEON_WINDOW_DROP_BUTTON_TOOLTIP),
                    ),
                },
            ),
        },
    ),
}
