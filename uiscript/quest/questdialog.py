window = {
    "name": "QuestDialog",
    "style": ("float",),
    "x": 0,
    "y": 0,
    "width": 800,
    "height": 450,
    "children": (
        {
            "name": "board",
            "type": "thinboard",
            "style": ("attach", "ignore_size"),
            "x": 0,
            "y": 0,
            "horizontal_align": "center",
            "vertical_align": "center",
            "width": 350,
            "height": 300,
        },
    ),
}
