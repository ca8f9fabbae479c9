import uiScriptLocale

ROOT_PATH = "d:/quor vuva/ui/game/cube/"
ROOT_PATH_I3C = "cube/"
PATTERN_PATH = "d:/quor vuva/ui/pattern/"

LIST_WINDOW_WIDTH = 547
LIST_WINDOW_HEIGHT = 252
LIST_WINDOW_PATTERN_X_COUNT = (LIST_WINDOW_WIDTH - 32) // 16
LIST_WINDOW_PATTERN_Y_COUNT = (LIST_WINDOW_HEIGHT - 32) // 16

WINDOW_WIDTH = 565
WINDOW_HEIGHT = 458

window = {
    "name": "CubeRenewalWindow",
    "style": ("movable", "float"),
    "x": 0,
    "y": 0,
    "width": WINDOW_WIDTH,
    "height": WINDOW_HEIGHT,
    "children": (
        {
            "name": "board",
            "type": "board_with_titlebar",
            "style": ("ltr", "attach"),
            "x": 0,
            "y": 0,
            "width": WINDOW_WIDTH,
            "height": WINDOW_HEIGHT,
            "title": uiScriptLocale.CUBE_RENEWAL_TITLE,
            "children": (
                {
                    "name": "item_list_board",
                    "type": "window",
                    "style": ("ltr",),
                    "x": 9,
                    "y": 31,
                    "width": LIST_WINDOW_WIDTH,
                    "height": LIST_WINDOW_HEIGHT,
                    "children": (
                        {"name": "ListWindowLeftTop", "type": "image", "x": 0, "y": 0,
                         "image": PATTERN_PATH + "border_A_left_top.tga"},
                        {"name": "ListWindowRightTop", "type": "image", "x": 531, "y": 0,
                         "image": PATTERN_PATH + "border_A_right_top.tga"},
                        {"name": "ListWindowLeftBottom", "type": "image", "x": 0, "y": 236,
                         "image": PATTERN_PATH + "border_A_left_bottom.tga"},
                        {"name": "ListWindowRightBottom", "type": "image", "x": 531, "y": 236,
                         "image": PATTERN_PATH + "border_A_right_bottom.tga"},
                        {"name": "ListWindowTopCenterImg", "type": "expanded_image", "x": 16, "y": 0,
                         "image": PATTERN_PATH + "border_A_top.tga",
                         "rect": (0.0, 0.0, LIST_WINDOW_PATTERN_X_COUNT, 0)},
                        {"name": "ListWindowLeftCenterImg", "type": "expanded_image", "x": 0, "y": 16,
                         "image": PATTERN_PATH + "border_A_left.tga",
                         "rect": (0.0, 0.0, 0, LIST_WINDOW_PATTERN_Y_COUNT)},
                        {"name": "ListWindowRightCenterImg", "type": "expanded_image", "x": 531, "y": 16,
                         "image": PATTERN_PATH + "border_A_right.tga",
                         "rect": (0.0, 0.0, 0, LIST_WINDOW_PATTERN_Y_COUNT)},
                        {"name": "ListWindowBottomCenterImg", "type": "expanded_image", "x": 16, "y": 236,
                         "image": PATTERN_PATH + "border_A_bottom.tga",
                         "rect": (0.0, 0.0, LIST_WINDOW_PATTERN_X_COUNT, 0)},
                        {"name": "ListWindowCenterImg", "type": "expanded_image", "x": 16, "y": 16,
                         "image": PATTERN_PATH + "border_A_center.tga",
                         "rect": (0.0, 0.0, LIST_WINDOW_PATTERN_X_COUNT, LIST_WINDOW_PATTERN_Y_COUNT)},
                        {"name": "item_list_window", "type": "window", "x": 3, "y": 3, "width": 541, "height": 242},
                    ),
                },
                {
                    "name": "cube_list_scroll_bar",
                    "type": "scrollbar_brown",
                    "x": 25,
                    "y": 37,
                    "size": 240,
                    "horizontal_align": "right",
                },
                {
                    "name": "item_slot",
                    "type": "image",
                    "style": ("ltr", "attach"),
                    "x": 9,
                    "y": 282,
                    "image": ROOT_PATH_I3C + "slot_x10.png",
                    "children": (
                        {
                            "name": "result_qty_window",
                            "type": "window",
                            "x": 24,
                            "y": 115,
                            "width": 36,
                            "height": 16,
                            "children": (
                                {"name": "result_qty", "type": "editline", "x": 3, "y": 1, "width": 36, "height": 16,
                                 "input_limit": 4, "only_number": 1, "text": ""},
                            ),
                        },
                        {
                            "name": "qty_sub_button",
                            "type": "button",
                            "x": 7,
                            "y": 117,
                            "default_image": ROOT_PATH + "cube_qty_sub_default.sub",
                            "over_image": ROOT_PATH + "cube_qty_sub_over.sub",
                            "down_image": ROOT_PATH + "cube_qty_sub_down.sub",
                        },
                        {
                            "name": "qty_add_button",
                            "type": "button",
                            "x": 62,
                            "y": 117,
                            "default_image": ROOT_PATH + "cube_qty_add_default.sub",
                            "over_image": ROOT_PATH + "cube_qty_add_over.sub",
                            "down_image": ROOT_PATH + "cube_qty_add_down.sub",
                        },
                    ) + tuple({
                        "name": "material_qty_window_%d" % number,
                        "type": "window",
                        "x": 80 + 46 * (number - 1),
                        "y": 115,
                        "width": 45,
                        "height": 16,
                        "children": (
                            {"name": "material_qty_text_%d" % number, "type": "text", "x": 0, "y": -1,
                             "horizontal_align": "center", "text_horizontal_align": "center",
                             "vertical_align": "center", "text_vertical_align": "center", "text": ""},
                        ),
                    } for number in range(1, 11)),
                },
                {
                    "name": "search_icon",
                    "type": "button",
                    "x": 17,
                    "y": 427,
                    "default_image": ROOT_PATH_I3C + "search_1.png",
                    "over_image": ROOT_PATH_I3C + "search_2.png",
                    "down_image": ROOT_PATH_I3C + "search_3.png",
                },
                {
                    "name": "search_textbg",
                    "type": "image",
                    "x": 39,
                    "y": 426,
                    "image": ROOT_PATH_I3C + "search_box.png",
                    "children": (
                        {"name": "search_editline", "type": "editline_new", "x": 4, "y": 2, "width": 100,
                         "height": 15, "input_limit": 15, "info_msg": uiScriptLocale.SEARCH_TEXT},
                    ),
                },
                {"name": "zave_icon", "type": "image", "x": 344, "y": 429, "image": ROOT_PATH + "cube_zave_icon.sub"},
                {
                    "name": "zave_textbg",
                    "type": "image",
                    "x": 362,
                    "y": 426,
                    "image": ROOT_PATH + "cube_zave_textbg.sub",
                    "children": (
                        {"name": "zave_text", "type": "text", "x": 4, "y": 2, "horizontal_align": "right",
                         "text_horizontal_align": "right", "text": ""},
                    ),
                },
                {
                    "name": "button_ok",
                    "type": "button",
                    "x": 460,
                    "y": 425,
                    "default_image": "button/accept_n.png",
                    "over_image": "button/accept_h.png",
                    "down_image": "button/accept_d.png",
                },
            ),
        },
    ),
}
