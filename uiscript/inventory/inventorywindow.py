import uiScriptLocale
import item
import app
import utils
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

_EQUIPMENT_CELLS = (
    (item.EQUIPMENT_BODY, 39, 37, 32, 64),
    (item.EQUIPMENT_HEAD, 39, 2, 32, 32),
    (item.EQUIPMENT_SHOES, 39, 145, 32, 32),
    (item.EQUIPMENT_WRIST, 75, 67, 32, 32),
    (item.EQUIPMENT_WEAPON, 3, 3, 32, 96),
    (item.EQUIPMENT_NECK, 114, 84, 32, 32),
    (item.EQUIPMENT_EAR, 114, 52, 32, 32),
    (item.EQUIPMENT_UNIQUE1, 2, 113, 32, 32),
    (item.EQUIPMENT_UNIQUE2, 75, 113, 32, 32),
    (item.EQUIPMENT_ARROW, 114, 1, 32, 32),
    (item.EQUIPMENT_SHIELD, 75, 35, 32, 32),
)

_SMALL_TAB_IMAGES = {
    "default_image": "d:/quor vuva/ui/game/windows/tab_button_small_01.sub",
    "over_image": "d:/quor vuva/ui/game/windows/tab_button_small_02.sub",
    "down_image": "d:/quor vuva/ui/game/windows/tab_button_small_03.sub",
}
_LARGE_TAB_IMAGES = {
    "default_image": "d:/quor vuva/ui/game/windows/tab_button_large_01.sub",
    "over_image": "d:/quor vuva/ui/game/windows/tab_button_large_02.sub",
    "down_image": "d:/quor vuva/ui/game/windows/tab_button_large_03.sub",
}


def _tab(name, x, y, caption, images, tooltip=None):
    element = {
        "name": name,
        "type": "radio_button",
        "x": x,
        "y": y,
        "children": (
            {"name": name + "_Print", "type": "text", "x": 0, "y": 0, "all_align": "center", "text": caption},
        ),
    }
    element.update(images)
    if tooltip is not None:
        element["tooltip_text"] = tooltip
    return element


window = {
    "name": "InventoryWindow",
    "style": ("movable", "float"),
    "x": SCREEN_WIDTH - 176 - 200,
    "y": SCREEN_HEIGHT - 37 - 565,
    "width": 176,
    "height": 565,
    "children": (
        {
            "name": "board",
            "type": "board",
            "style": ("attach",),
            "x": 0,
            "y": 0,
            "width": 176,
            "height": 565,
            "children": (
                {
                    "name": "TitleBar",
                    "type": "titlebar",
                    "style": ("attach",),
                    "x": 8,
                    "y": 7,
                    "width": 161,
                    "color": "yellow",
                    "children": (
                        {
                            "name": "TitleName",
                            "type": "text",
                            "x": 77,
                            "y": 3,
                            "text": uiScriptLocale.INVENTORY_PAGE_BUTTON_TOOLTIP_2,
                            "text_horizontal_align": "center",
                        },
                    ),
                },
                {
                    "name": "Equipment_Base",
                    "type": "image",
                    "x": 10,
                    "y": 33,
                    "image": "d:/quor vuva/ui/game/windows/equipment_base.sub",
                    "children": (
                        {
                            "name": "EquipmentSlot",
                            "type": "slot",
                            "x": 3,
                            "y": 3,
                            "width": 150,
                            "height": 182,
                            "slot": tuple(
                                {"index": index, "x": x, "y": y, "width": width, "height": height}
                                for index, x, y, width, height in _EQUIPMENT_CELLS
                            ),
                        },
                        _tab("Equipment_Tab_01", 86, 161, "I", _SMALL_TAB_IMAGES),
                        _tab("Equipment_Tab_02", 118, 161, "II", _SMALL_TAB_IMAGES),
                    ),
                },
                _tab("Inventory_Tab_01", 10, 224, "I", _LARGE_TAB_IMAGES,
                     uiScriptLocale.INVENTORY_PAGE_BUTTON_TOOLTIP_1),
                _tab(
                    "Inventory_Tab_02", 88, 224, "II", _LARGE_TAB_IMAGES, uiScriptLocale.INVENTORY_PAGE_BUTTON_TOOLTIP_2
                ),
                {
                    "name": "ItemSlot",
                    "type": "grid_table",
                    "x": 8,
                    "y": 246,
                    "start_index": 0,
                    "x_count": 5,
                    "y_count": 9,
                    "x_step": 32,
                    "y_step": 32,
                    "image": "d:/quor vuva/ui/public/Slot_Base.sub",
                },
                {
                    "name": "Money_Slot",
                    "type": "button",
                    "x": 8,
                    "y": 28,
                    "horizontal_align": "center",
                    "vertical_align": "bottom",
                    "default_image": "d:/quor vuva/ui/public/parameter_slot_05.sub",
                    "over_image": "d:/quor vuva/ui/public/parameter_slot_05.sub",
                    "down_image": "d:/quor vuva/ui/public/parameter_slot_05.sub",
                    "children": (
                        {
                            "name": "Money_Icon",
                            "type": "image",
                            "x": -18,
                            "y": 20,
                            "image": "d:/quor vuva/ui/game/windows/money_icon.sub",
                        },
                        {
                            "name": "Money",
                            "type": "text",
                            "x": 3,
                            "y": 3,
                            "horizontal_align": "right",
                            "text_horizontal_align": "right",
                            "text": "123456789",
                        },
                    ),
                },
            ),
        },
    ),
}

if app.ENABLE_CHEQUE_SYSTEM:
    utils.ReplaceElement("Money_Slot", {
        "name": "Money_Slot",
        "type": "button",
        "x": 75,
        "y": 28,
        "vertical_align": "bottom",
        "default_image": "d:/quor vuva/ui/public/gold_slot.sub",
        "over_image": "d:/quor vuva/ui/public/gold_slot.sub",
        "down_image": "d:/quor vuva/ui/public/gold_slot.sub",
        "children": (
            {
                "name": "Money",
                "type": "text",
                "x": 3,
                "y": 3,
                "horizontal_align": "right",
                "text_horizontal_align": "right",
                "text": "123456789",
            },
        ),
    }, window)
    utils.AppendChildren("board", (
        {
            "name": "Money_Icon",
            "type": "image",
            "vertical_align": "bottom",
            "x": 57,
            "y": 26,
            "image": "d:/quor vuva/ui/game/windows/money_icon.sub",
        },
        {
            "name": "Cheque_Icon",
            "type": "image",
            "vertical_align": "bottom",
            "x": 10,
            "y": 26,
            "image": "d:/quor vuva/ui/game/windows/cheque_icon.sub",
        },
        {
            "name": "Cheque_Slot",
            "type": "button",
            "x": 28,
            "y": 28,
            "vertical_align": "bottom",
            "default_image": "d:/quor vuva/ui/public/cheque_slot.sub",
            "over_image": "d:/quor vuva/ui/public/cheque_slot.sub",
            "down_image": "d:/quor vuva/ui/public/cheque_slot.sub",
            "children": (
                {
                    "name": "Cheque",
                    "type": "text",
                    "x": 3,
                    "y": 3,
                    "horizontal_align": "right",
                    "text_horizontal_align": "right",
                    "text": "99",
                },
            ),
        },
    ), window)
