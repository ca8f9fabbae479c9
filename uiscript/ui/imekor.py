window = {
    "name": "IME",
    "x": 100,
    "y": 300,
    "width": 155,
    "height": 25,
    "children": (
        {
            "name": "Base_Board_01",
            "type": "image",
            "x": 0,
            "y": 0,
            "image": "d:/quor vuva/ui/public/HorizontalCandidateBoard.sub",
        },
        {
            "name": "CandidateList",
            "type": "candidate_list",
            "x": 7,
            "y": 10,
            "item_xsize": 16,
            "item_ysize": 16,
            "item_step": 16,
        },
    ),
}
