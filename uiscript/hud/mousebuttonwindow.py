import uiScriptLocale
import localeInfo

ROOT = "d:/quor vuva/ui/game/taskbar/"


def _button(name, y, tooltip, tooltipX, up, over, down):
    return {
        "name": name,
        "type": "button",
        "x": 0,
        "y": y,
        "tooltip_text": tooltip,
        "tooltip_x": tooltipX,
        "tooltip_y": 9,
        "default_image": up,
        "over_image": over,
        "down_image": down,
    }


window = {
    "name": "ButtonWindow",
    "x": 0,
    "y": 0,
    "width": 32,
    "height": 128,
    "children": (
        _button("button_move_and_attack", 0, uiScriptLocale.MOUSEBUTTON_ATTACK, -40,
                ROOT + "Mouse_Button_Attack_01.sub", ROOT + "Mouse_Button_Attack_02.sub",
                ROOT + "Mouse_Button_Attack_03.sub"),
        _button("button_auto_attack", 32, uiScriptLocale.MOUSEBUTTON_AUTO_ATTACK, -65,
                ROOT + "Mouse_Button_Auto_Attack_01.sub", ROOT + "Mouse_Button_Auto_Attack_02.sub",
                ROOT + "Mouse_Button_Auto_Attack_03.sub"),
        _button("button_camera", 64, uiScriptLocale.MOUSEBUTTON_CAMERA, -40,
                ROOT + "Mouse_Button_Camera_01.sub", ROOT + "Mouse_Button_Camera_02.sub",
                ROOT + "Mouse_Button_Camera_03.sub"),
        _button("button_queue", 96, localeInfo.QUEUE_TARGET_ADD_TASKBAR, -75,
                "taskbar/varek_queue_1.png", "taskbar/varek_queue_2.png", "taskbar/varek_queue_3.png"),
    ),
}
