import uiScriptLocale

ROOT = "d:/quor vuva/ui/game/taskbar/"


def _button(name, x, tooltip, picture):
    return {
        "name": name,
        "type": "button",
        "x": x,
        "y": 0,
        "tooltip_text": tooltip,
        "tooltip_x": -40,
        "tooltip_y": 9,
        "default_image": ROOT + picture + "_01.sub",
        "over_image": ROOT + picture + "_02.sub",
        "down_image": ROOT + picture + "_03.sub",
    }


window = {
    "name": "RightButtonWindow",
    "x": 0,
    "y": 0,
    "width": 64,
    "height": 32,
    "children": (
        _button("button_move_and_attack", 0, uiScriptLocale.MOUSEBUTTON_ATTACK, "Mouse_Button_Attack"),
        _button("button_camera", 32, uiScriptLocale.MOUSEBUTTON_CAMERA, "Mouse_Button_Camera"),
        _button("button_skill", 64, uiScriptLocale.MOUSEBUTTON_SKILL, "Mouse_Button_Skill"),
    ),
}
