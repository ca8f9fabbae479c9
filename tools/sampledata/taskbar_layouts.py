"""The task bar's companion layouts that the client reads from the packs: the expanded task bar
(its board, the dragon-soul button and ten menu buttons), the gift box (its icon and tooltip
area) and the energy bar (its board, three state pictures and tooltip area). Each file holds the
elements the windows bind by name, placed just above the task bar's right end."""

UI_FOLDER = "locale/common/ui/"
EXPANDED = "d:/quor vuva/ui/game/expanded_taskbar/"
ENERGY = "d:/quor vuva/ui/game/energy/"
MENU_BUTTON_COUNT = 10
BUTTON_STEP = 34


def _element(fields, indent):
    pad = " " * indent
    lines = [pad + "{"]
    for key, value in fields:
        lines.append('%s    "%s": %s,' % (pad, key, value))
    lines.append(pad + "},")
    return "\n".join(lines) + "\n"


def _button(name, x, picture):
    return _element((("name", '"%s"' % name), ("type", '"button"'), ("x", x), ("y", 2),
                     ("default_image", '"%s"' % (picture % 1)), ("over_image", '"%s"' % (picture % 2)),
                     ("down_image", '"%s"' % (picture % 3))), 8)


def _window(name, x, y, width, height, children):
    return ('window = {\n    "name": "%s",\n    "x": %s,\n    "y": %s,\n    "width": %d,\n    "height": %d,\n'
            '    "children": (\n%s    ),\n}\n' % (name, x, y, width, height, "".join(children)))


def expanded_taskbar():
    width = 2 + BUTTON_STEP * (MENU_BUTTON_COUNT + 1)
    children = [_element((("name", '"ExpanedTaskBar_Board"'), ("type", '"image"'), ("x", 0), ("y", 0),
                          ("image", '"%sboard.sub"' % EXPANDED)), 8),
                _button("DragonSoulButton", 2, EXPANDED + "menu_button_0%d.sub")]
    for number in range(1, MENU_BUTTON_COUNT + 1):
        children.append(_button("Menu_Button_%d" % number, 2 + BUTTON_STEP * (number - 1),
                                EXPANDED + "menu_button_0%d.sub"))
    return _window("ExpandedTaskBar", "SCREEN_WIDTH - %d" % width, "SCREEN_HEIGHT - 37 - 40", width, 37, children)


def gift_box():
    children = [
        _element((("name", '"GiftBox_Icon"'), ("type", '"image"'), ("x", 0), ("y", 0),
                  ("image", '"d:/quor vuva/ui/game/giftbox/gift.sub"')), 8),
        _element((("name", '"GiftBox_ToolTip"'), ("type", '"window"'), ("x", 0), ("y", 0), ("width", 32),
                  ("height", 32)), 8),
    ]
    return _window("GiftBox", "SCREEN_WIDTH - 42", "SCREEN_HEIGHT - 37 - 40 - 36", 32, 32, children)


def energy_bar():
    children = [_element((("name", '"EnergyGauge_Board"'), ("type", '"image"'), ("x", 0), ("y", 0),
                          ("image", '"%sboard.sub"' % ENERGY)), 8)]
    for state in ("Empty", "Hungry", "Full"):
        children.append(_element((("name", '"EnergyGauge_%s"' % state), ("type", '"image"'), ("x", 8), ("y", 8),
                                  ("image", '"%sgauge_%s.sub"' % (ENERGY, state.lower()))), 8))
    children.append(_element((("name", '"EnergyGauge_ToolTip"'), ("type", '"window"'), ("x", 0), ("y", 0),
                              ("width", 48), ("height", 48)), 8))
    return _window("EnergyBar", "SCREEN_WIDTH - 48 - 190", "SCREEN_HEIGHT - 37 - 50", 48, 48, children)


def layout_files():
    """Pack file name to layout text."""
    return {UI_FOLDER + "ExpandedTaskBar.py": expanded_taskbar(),
            UI_FOLDER + "giftbox.py": gift_box(),
            UI_FOLDER + "EnergyBar.py": energy_bar()}
