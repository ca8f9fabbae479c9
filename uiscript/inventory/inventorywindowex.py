import uiScriptLocale
import localeInfo
import item
import utils
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

_EQUIPMENT_CELLS = (
    (item.EQUIPMENT_BODY, 38, 33, 32, 64),
    (item.EQUIPMENT_HEAD, 38, 1, 32, 32),
    (item.EQUIPMENT_SHOES, 38, 144, 32, 32),
    (item.EQUIPMENT_WRIST, 74, 65, 32, 32),
    (item.EQUIPMENT_WEAPON, 2, 1, 32, 96),
    (item.EQUIPMENT_NECK, 114, 65, 32, 32),
    (item.EQUIPMENT_EAR, 114, 33, 32, 32),
    (item.EQUIPMENT_UNIQUE1, 2, 144, 32, 32),
    (item.EQUIPMENT_UNIQUE2, 74, 144, 32, 32),
    (item.EQUIPMENT_ARROW, 114, 1, 32, 32),
    (item.EQUIPMENT_SHIELD, 74, 33, 32, 32),
    (item.EQUIPMENT_BELT, 38, 105, 32, 32),
    (item.EQUIPMENT_RING_10, 2, 105, 32, 32),
    (item.EQUIPMENT_RING_11, 74, 105, 32, 32),
)

_COSTUME_CELLS = (
    (item.COSTUME_SLOT_BODY, 78, 55, 32, 64),
    (item.COSTUME_SLOT_HAIR, 78, 13, 32, 32),
    (item.COSTUME_SLOT_MOUNT, 60, 136, 32, 32),
    (item.COSTUME_SLOT_WING, 15, 136, 32, 32),
    (item.COSTUME_SLOT_WEAPON, 34, 13, 32, 96),
    (item.COSTUME_SLOT_PET, 104, 136, 32, 32),
)

# Body, hair, weapon, sash, wing, pet and mount, in the order the panel lists them.
_HIDE_COSTUME_BUTTONS = (
    ("BodyToolTipButton", 99, 49),
    ("HairToolTipButton", 99, 13),
    ("WeaponToolTipButton", 54, 17),
    ("AcceToolTipButton", 24, -3),
    ("WingToolTipButton", 134, 128),
    ("PetToolTipButton", 100, 128),
    ("MountToolTipButton", 66, 128),
)

_SMALL_TAB_IMAGES = {
    "default_image": "d:/quor vuva/ui/game/windows/tab_button_small_01.sub",
    "over_image": "d:/quor vuva/ui/game/windows/tab_button_small_02.sub",
    "down_image": "d:/quor vuva/ui/game/windows/tab_button_small_03.sub",
}
_HALF_TAB_IMAGES = {
    "default_image": "d:/quor vuva/ui/game/windows/tab_button_large_half_01.sub",
    "over_image": "d:/quor vuva/ui/game/windows/tab_button_large_half_02.sub",
    "down_image": "d:/quor vuva/ui/game/windows/tab_button_large_half_03.sub",
}
_PAGE_TOOLTIPS = (
    uiScriptLocale.INVENTORY_PAGE_BUTTON_TOOLTIP_1,
    uiScriptLocale.INVENTORY_PAGE_BUTTON_TOOLTIP_2,
    uiScriptLocale.INVENTORY_PAGE_BUTTON_TOOLTIP_3,
    uiScriptLocale.INVENTORY_PAGE_BUTTON_TOOLTIP_4,
)
_PAGE_CAPTIONS = ("I", "II", "III", "IV")


def _cells(table):
    return tuple({"index": index, "x": x, "y": y, "width": width, "height": height}
                 for index, x, y, width, height in table)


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


def _button(name, x, y, images, tooltip):
    default, over, down = images
    return {"name": name, "type": "button", "x": x, "y": y, "tooltip_text": tooltip,
            "default_image": default, "over_image": over, "down_image": down}


def _hide_costume_button(name, x, y):
    return {
        "name": name,
        "type": "toggle_button",
        "x": x,
        "y": y,
        "default_image": "HideCostume/button_show_0.tga",
        "over_image": "HideCostume/button_show_1.tga",
        "down_image": "HideCostume/button_show_0.tga",
        "tooltip_text": uiScriptLocale.HIDE_COSTUME_SYSTEM_TEXT,
    }


def _panel_page(number, image, slot_cells, children=()):
    return {
        "name": "Unique%d_Base" % number,
        "type": "expanded_image",
        "x": 10,
        "y": 33,
        "image": image,
        "children": (
            {
                "name": "Unique%d_Slot" % number,
                "type": "slot",
                "x": 3,
                "y": 3,
                "width": 150,
                "height": 182,
                "slot": slot_cells,
            },
        ) + tuple(children),
    }


# The window stands at the right edge with its bottom above the task bar, below the minimap;
# a screen too short to hold it there (800 x 600 put it over the minimap, 2 pixels above the top)
# has it stand at the top, just left of the minimap.
_WINDOW_X = SCREEN_WIDTH - utils.InventoryMoveIn(SCREEN_HEIGHT) - 176
_WINDOW_Y = 0 if utils.InventoryMovedIn(SCREEN_HEIGHT) else SCREEN_HEIGHT - 37 - 565

window = {
    "name": "InventoryWindow",
    "style": ("movable", "float"),
    "x": _WINDOW_X,
    "y": _WINDOW_Y,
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
                    "x": 38,
                    "y": 8,
                    "width": 130,
                    "color": "yellow",
                    "children": (
                        {
                            "name": "TitleName",
                            "type": "text",
                            "x": 65,
                            "y": 3,
                            "text": uiScriptLocale.INVENTORY_TITLE,
                            "text_horizontal_align": "center",
                        },
                    ),
                },
                {
                    "name": "ShortButton",
                    "type": "button",
                    "x": 7,
                    "y": 8,
                    "default_image": "inventory/yenile_n.png",
                    "over_image": "inventory/yenile_h.png",
                    "down_image": "inventory/yenile_d.png",
                    "disable_image": "inventory/yenile_d.png",
                    "tooltip_text": localeInfo.NEW_CLEAR,
                },
                {
                    "name": "Equipment_Base",
                    "type": "image",
                    "x": 10,
                    "y": 33,
                    "image": "inventory/inventory_1.png",
                    "children": (
                        {
                            "name": "Equipment_Slot",
                            "type": "slot",
                            "x": 3,
                            "y": 3,
                            "width": 150,
                            "height": 182,
                            "slot": _cells(_EQUIPMENT_CELLS),
                        },
                        _button("DSSButton", 114, 107, ("d:/quor vuva/ui/dragonsoul/dss_inventory_button_01.tga",
                                                        "d:/quor vuva/ui/dragonsoul/dss_inventory_button_02.tga",
                                                        "d:/quor vuva/ui/dragonsoul/dss_inventory_button_03.tga"),
                                uiScriptLocale.TASKBAR_DRAGON_SOUL),
                        _button("ShopButton", 117, 108, ("inventory/private_button_01.png",
                                                         "inventory/private_button_02.png",
                                                         "inventory/private_button_03.png"),
                                uiScriptLocale.INVENTORY_SHOP),
                        _button("MallButton", 117, 147, ("d:/quor vuva/ui/game/TaskBar/Mall_Button_01.tga",
                                                         "d:/quor vuva/ui/game/TaskBar/Mall_Button_02.tga",
                                                         "d:/quor vuva/ui/game/TaskBar/Mall_Button_03.tga"),
                                uiScriptLocale.STORAGE_TITLE),
                        _button("CostumeButton", 77, 4, ("d:/quor vuva/ui/game/taskbar/costume_Button_01.tga",
                                                         "d:/quor vuva/ui/game/taskbar/costume_Button_02.tga",
                                                         "d:/quor vuva/ui/game/taskbar/costume_Button_03.tga"),
                                uiScriptLocale.COSTUME_TITLE),
                    ),
                },
                _panel_page(0, "inventory/inventory_2.png", _cells(_COSTUME_CELLS),
                            (_hide_costume_button(name, x, y) for name, x, y in _HIDE_COSTUME_BUTTONS)),
                _panel_page(1, "inventory/inventory_3.png", ()),
                _panel_page(2, "inventory/inventory_4.png", ()),
                _panel_page(3, "inventory/inventory_5.png", ()),
                _tab("Equipment_Tab_01", 86, 161, "I", _SMALL_TAB_IMAGES),
                _tab("Equipment_Tab_02", 118, 161, "II", _SMALL_TAB_IMAGES),
            ),
        },
    ) + tuple(_tab("Inventory_Tab_%02d" % (page + 1), 9 + 39 * page, 223, _PAGE_CAPTIONS[page], _HALF_TAB_IMAGES,
                   _PAGE_TOOLTIPS[page]) for page in range(4)) + (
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
                    "y": 2,
                    "image": "d:/quor vuva/ui/game/windows/money_icon.sub",
                },
                {
                    "name": "Money",
                    "type": "cool_text",
                    "x": 3,
                    "y": 2,
                    "horizontal_align": "right",
                    "text_horizontal_align": "right",
                    "text": "123456789",
                },
            ),
        },
    ),
}
