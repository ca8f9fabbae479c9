# The cell numbers are the position numbers of the server's equipment view, not inventory cells:
# 0 to 10 stand where the inventory's equipment page shows body armour to shield, 23 where it
# shows the belt.
_EQUIPMENT_CELLS = (
    (0, 39, 37, 32, 64),
    (1, 39, 2, 32, 32),
    (2, 39, 145, 32, 32),
    (3, 75, 67, 32, 32),
    (4, 3, 3, 32, 96),
    (5, 114, 67, 32, 32),
    (6, 114, 35, 32, 32),
    (7, 2, 145, 32, 32),
    (8, 75, 145, 32, 32),
    (9, 114, 2, 32, 32),
    (10, 75, 35, 32, 32),
    (23, 39, 106, 32, 32),
)

window = {
    "name": "EquipmentDialog",
    "style": ("movable", "float"),
    "x": 0,
    "y": 0,
    "width": 180,
    "height": 230,
    "children": (
        {
            "name": "Board",
            "type": "board_with_titlebar",
            "x": 0,
            "y": 0,
            "width": 180,
            "height": 230,
            "title": "Character Name",
            "children": (
                {
                    "name": "EquipmentBaseImage",
                    "type": "image",
                    "style": ("attach",),
                    "x": 0,
                    "y": 9,
                    "horizontal_align": "center",
                    "vertical_align": "center",
                    "image": "inventory/equipment_bg_without_ring.tga",
                    "children": (
                        {
                            "name": "EquipmentSlot",
                            "type": "slot",
                            "x": 3,
                            "y": 3,
                            "width": 150,
                            "height": 182,
                            "slot": tuple({"index": index, "x": x, "y": y, "width": width, "height": height}
                                          for index, x, y, width, height in _EQUIPMENT_CELLS),
                        },
                    ),
                },
            ),
        },
    ),
}
