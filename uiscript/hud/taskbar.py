import uiScriptLocale
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

ROOT = "d:/quor vuva/ui/game/"
Y_ADD_POSITION = 0

_COIN_FRAMES = tuple("locale/common/ui/mall/coin_%04d.sub" % frame
                     for frame in list(range(0, 10)) + list(range(11, 17)))


# Below about 830 pixels the layout's places for the mouse-mode buttons and the quick-slot board
# run the right button into the calendar button: there the three close up in equal gaps between
# the experience switch (the task bar sets it at the experience board's right edge, where the
# background board starts) and the calendar. That row alone is a few pixels wider than 800, so
# the calendar and the menu buttons also move into the margin right of the system button.
_EXP_BOARD_RIGHT = 263
_EXP_SWITCH_WIDTH = 16
_MOUSE_BUTTON_WIDTH = 32
_QUICKSLOT_BOARD_WIDTH = 283
_MENU_MARGIN = 10


def _isNarrow():
    right = SCREEN_WIDTH // 2 + 128 + 66 + 11
    return right + _MOUSE_BUTTON_WIDTH > SCREEN_WIDTH - 178


_MENU_X = SCREEN_WIDTH + (_MENU_MARGIN if _isNarrow() else 0)
_CALENDAR_X = _MENU_X - 178


def _barPlaces():
    if not _isNarrow():
        return SCREEN_WIDTH // 2 - 128, SCREEN_WIDTH // 2 - 128 + 32 + 10, SCREEN_WIDTH // 2 + 128 + 66 + 11
    start = _EXP_BOARD_RIGHT + _EXP_SWITCH_WIDTH
    gap = (_CALENDAR_X - start - 2 * _MOUSE_BUTTON_WIDTH - _QUICKSLOT_BOARD_WIDTH) // 4
    left = start + gap
    board = left + _MOUSE_BUTTON_WIDTH + gap
    return left, board, board + _QUICKSLOT_BOARD_WIDTH + gap


_LEFT_MOUSE_X, _QUICKSLOT_BOARD_X, _RIGHT_MOUSE_X = _barPlaces()


def _frames(folder):
    return tuple("D:/Quor Vuva/UI/Pattern/%s/%02d.tga" % (folder, frame) for frame in range(1, 8))


def _button(name, x, y, tooltip, up, over, down):
    element = {
        "name": name,
        "type": "button",
        "x": x,
        "y": y,
        "default_image": up,
        "over_image": over,
        "down_image": down,
    }
    if tooltip is not None:
        element["tooltip_text"] = tooltip
    return element


def _taskbarButton(name, x, tooltip, picture):
    return _button(name, x, 3 + Y_ADD_POSITION, tooltip, ROOT + "TaskBar/%s_01.sub" % picture,
                   ROOT + "TaskBar/%s_02.sub" % picture, ROOT + "TaskBar/%s_03.sub" % picture)


def _gauge(name, folder):
    return {"name": name, "type": "ani_image", "x": 0, "y": 0, "delay": 6, "images": _frames(folder)}


def _bar(name, color):
    return {"name": name, "type": "bar", "x": 0, "y": 0, "width": 95, "height": 13, "color": color}


def _label(name, x, picture):
    return {"name": name, "type": "image", "x": x, "y": 3, "image": "d:/quor vuva/ui/game/taskbar/%s.sub" % picture}


def _grid(name, x, startIndex, labels):
    return {
        "name": name,
        "type": "grid_table",
        "x": x,
        "y": 3,
        "start_index": startIndex,
        "x_count": 4,
        "y_count": 1,
        "x_step": 32,
        "y_step": 32,
        "image": "d:/quor vuva/ui/Public/Slot_Base.sub",
        "image_r": 1.0,
        "image_g": 1.0,
        "image_b": 1.0,
        "image_a": 1.0,
        "children": tuple(
            _label(labelName, 3 + 32 * index, picture)
            for index, (labelName, picture) in enumerate(labels)
        ),
    }


def _expGauge(name, x):
    return {"name": name, "type": "expanded_image", "x": x, "y": 9, "image": ROOT + "TaskBar/EXP_Gauge_Point.sub"}


window = {
    "name": "TaskBar",
    "x": 0,
    "y": SCREEN_HEIGHT - 37,
    "width": SCREEN_WIDTH,
    "height": 37,
    "children": (
        {
            "name": "Base_Board_01",
            "type": "expanded_image",
            "x": 263,
            "y": 0,
            "rect": (0.0, 0.0, float(SCREEN_WIDTH - 263 - 256) / 256.0, 0.0),
            "image": "d:/quor vuva/ui/pattern/TaskBar_Base.tga",
        },
        {
            "name": "Gauge_Board",
            "type": "image",
            "x": 0,
            "y": -10 + Y_ADD_POSITION,
            "image": ROOT + "taskbar/gauge.sub",
            "children": (
                {"name": "RampageGauge", "type": "ani_image", "x": 8, "y": 4, "width": 40, "height": 40,
                 "delay": 6, "images": _COIN_FRAMES},
                {"name": "RampageGauge2", "type": "ani_image", "x": 8, "y": 4, "width": 40, "height": 40,
                 "delay": 6, "images": _COIN_FRAMES},
                {
                    "name": "HPGauge_Board",
                    "type": "window",
                    "x": 59,
                    "y": 14,
                    "width": 95,
                    "height": 11,
                    "children": (
                        _bar("HPRecoveryGaugeBar", 0x55FF0000),
                        _gauge("HPGauge", "HPGauge"),
                        _bar("HPPoisonRecoveryGaugeBar", 0x55008000),
                        _gauge("HPPoisonGauge", "HPPoisonGauge"),
                    ),
                },
                {
                    "name": "SPGauge_Board",
                    "type": "window",
                    "x": 59,
                    "y": 24,
                    "width": 95,
                    "height": 11,
                    "children": (
                        _bar("SPRecoveryGaugeBar", 0x550000FF),
                        _gauge("SPGauge", "SPGauge"),
                    ),
                },
                {
                    "name": "STGauge_Board",
                    "type": "window",
                    "x": 59,
                    "y": 38,
                    "width": 95,
                    "height": 6,
                    "children": (_gauge("STGauge", "STGauge"),),
                },
            ),
        },
        {
            "name": "EXP_Gauge_Board",
            "type": "image",
            "x": 158,
            "y": 0 + Y_ADD_POSITION,
            "image": ROOT + "taskbar/exp_gauge.sub",
            "children": (
                _expGauge("EXPGauge_01", 5),
                _expGauge("EXPGauge_02", 30),
                _expGauge("EXPGauge_03", 55),
                _expGauge("EXPGauge_04", 80),
            ),
        },
        _taskbarButton("LeftMouseButton", _LEFT_MOUSE_X, None, "Mouse_Button_Move"),
        _taskbarButton("RightMouseButton", _RIGHT_MOUSE_X, None, "Mouse_Button_Move"),
        _taskbarButton("CharacterButton", _MENU_X - 144, uiScriptLocale.TASKBAR_CHARACTER, "Character_Button"),
        _taskbarButton("InventoryButton", _MENU_X - 110, uiScriptLocale.TASKBAR_INVENTORY, "Inventory_Button"),
        _taskbarButton("MessengerButton", _MENU_X - 76, uiScriptLocale.TASKBAR_MESSENGER, "Community_Button"),
        _taskbarButton("SystemButton", _MENU_X - 42, uiScriptLocale.TASKBAR_SYSTEM, "System_Button"),
        _button("CalendarButton", _CALENDAR_X, 3 + Y_ADD_POSITION, uiScriptLocale.CALENDAR_TITLE,
                "event_calendar/calendario_1.tga", "event_calendar/calendario_2.tga",
                "event_calendar/calendario_3.tga"),
        {
            "name": "quickslot_board",
            "type": "window",
            "x": _QUICKSLOT_BOARD_X,
            "y": 0 + Y_ADD_POSITION,
            "width": _QUICKSLOT_BOARD_WIDTH,
            "height": 37,
            "children": (
                _button("ExpandButton", 128, 1, uiScriptLocale.TASKBAR_EXPAND, ROOT + "TaskBar/Chat_Button_01.sub",
                        ROOT + "TaskBar/Chat_Button_02.sub", ROOT + "TaskBar/Chat_Button_03.sub"),
                _grid("quick_slot_1", 0, 0, (("slot_1", "1"), ("slot_2", "2"), ("slot_3", "3"), ("slot_4", "4"))),
                _grid("quick_slot_2", 142, 4, (("slot_5", "f1"), ("slot_6", "f2"), ("slot_7", "f3"),
                                               ("slot_8", "f4"))),
                {
                    "name": "QuickSlotBoard",
                    "type": "window",
                    "x": 272,
                    "y": 0,
                    "width": 11,
                    "height": 37,
                    "children": (
                        {"name": "QuickSlotNumberBox", "type": "image", "x": 1, "y": 15,
                         "image": ROOT + "taskbar/QuickSlot_Button_Board.sub"},
                        _button("QuickPageUpButton", 1, 9, uiScriptLocale.TASKBAR_PREV_QUICKSLOT,
                                ROOT + "TaskBar/QuickSlot_UpButton_01.sub", ROOT + "TaskBar/QuickSlot_UpButton_02.sub",
                                ROOT + "TaskBar/QuickSlot_UpButton_03.sub"),
                        {"name": "QuickPageNumber", "type": "image", "x": 3, "y": 15,
                         "image": "d:/quor vuva/ui/game/taskbar/1.sub"},
                        _button("QuickPageDownButton", 1, 24, uiScriptLocale.TASKBAR_NEXT_QUICKSLOT,
                                ROOT + "TaskBar/QuickSlot_DownButton_01.sub",
                                ROOT + "TaskBar/QuickSlot_DownButton_02.sub",
                                ROOT + "TaskBar/QuickSlot_DownButton_03.sub"),
                    ),
                },
            ),
        },
    ),
}
