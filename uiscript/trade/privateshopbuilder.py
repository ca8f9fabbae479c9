import uiScriptLocale

_MIDDLE_BUTTON = {
    "default_image": "d:/quor vuva/ui/public/middle_button_01.sub",
    "over_image": "d:/quor vuva/ui/public/middle_button_02.sub",
    "down_image": "d:/quor vuva/ui/public/middle_button_03.sub",
}


def _button(name, x, text):
    element = {"name": name, "type": "button", "x": x, "y": 321, "width": 61, "height": 21, "text": text}
    element.update(_MIDDLE_BUTTON)
    return element


window = {
    "name": "PrivateShopBuilder",
    "x": 0,
    "y": 0,
    "style": ("movable", "float"),
    "width": 184,
    "height": 354,
    "children": (
        {
            "name": "board",
            "type": "board",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": 184,
            "height": 354,
            "children": (
                {
                    "name": "TitleBar",
                    "type": "titlebar",
                    "style": ("attach",),
                    "x": 8,
                    "y": 8,
                    "width": 169,
                    "color": "gray",
                    "children": (
                        {
                            "name": "TitleName",
                            "type": "text",
                            "x": 84,
                            "y": 4,
                            "text": uiScriptLocale.PRIVATE_SHOP_TITLE,
                            "text_horizontal_align": "center",
                        },
                    ),
                },
                {
                    "name": "NameSlot",
                    "type": "slotbar",
                    "x": 13,
                    "y": 35,
                    "width": 157,
                    "height": 18,
                    "children": (
                        {
                            "name": "NameLine",
                            "type": "text",
                            "x": 3,
                            "y": 3,
                            "width": 157,
                            "height": 15,
                            "input_limit": 25,
                            "text": "1234567890123456789012345",
                        },
                    ),
                },
                {
                    "name": "ItemSlot",
                    "type": "grid_table",
                    "x": 12,
                    "y": 60,
                    "start_index": 0,
                    "x_count": 5,
                    "y_count": 8,
                    "x_step": 32,
                    "y_step": 32,
                    "image": "d:/quor vuva/ui/public/Slot_Base.sub",
                },
                _button("OkButton", 21, uiScriptLocale.OK),
                _button("CloseButton", 104, uiScriptLocale.CLOSE),
            ),
        },
    ),
}
