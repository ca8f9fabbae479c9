import uiScriptLocale

BOARD_WIDTH = 491
BOARD_HEIGHT = 154

_SELECT_BUTTON = "d:/quor vuva/ui/game/myshop_deco/select_btn_0%d.sub"

window = {
    "name": "shout",
    "x": 0,
    "y": 0,
    "style": ("movable", "float"),
    "width": BOARD_WIDTH,
    "height": BOARD_HEIGHT,
    "children": (
        {
            "name": "board",
            "type": "board_with_titlebar",
            "x": 0,
            "y": 0,
            "width": BOARD_WIDTH,
            "height": BOARD_HEIGHT,
            "title": uiScriptLocale.AUTO_CHAT_TITLE,
            "children": (
                {
                    "name": "oyuncu",
                    "type": "thinboard",
                    "x": 10,
                    "y": 32,
                    "width": 470,
                    "height": 111,
                    "children": (
                        {
                            "name": "bilgi",
                            "type": "text",
                            "x": 13,
                            "y": 8,
                            "text": uiScriptLocale.MESSAGE_TEXT,
                        },
                        {
                            "name": "yazibar",
                            "type": "thinboard",
                            "x": 10,
                            "y": 28,
                            "width": 450,
                            "height": 40,
                            "children": (
                                {
                                    "name": "CommentValue",
                                    "type": "editline_new",
                                    "x": 15,
                                    "y": 13,
                                    "width": 440,
                                    "height": 20,
                                    "input_limit": 90,
                                    "text": "",
                                    "info_msg": uiScriptLocale.MESSAGE_INFO,
                                },
                            ),
                        },
                        {
                            "name": "baslat",
                            "type": "button",
                            "x": 10,
                            "y": 76,
                            "default_image": _SELECT_BUTTON % 1,
                            "over_image": _SELECT_BUTTON % 2,
                            "down_image": _SELECT_BUTTON % 3,
                            "text": uiScriptLocale.MESSAGE_START,
                        },
                        {
                            "name": "durdur",
                            "type": "button",
                            "x": 161,
                            "y": 76,
                            "default_image": _SELECT_BUTTON % 1,
                            "over_image": _SELECT_BUTTON % 2,
                            "down_image": _SELECT_BUTTON % 3,
                            "text": uiScriptLocale.MESSAGE_STOP,
                        },
                        {
                            "name": "temizle",
                            "type": "button",
                            "x": 312,
                            "y": 76,
                            "default_image": _SELECT_BUTTON % 1,
                            "over_image": _SELECT_BUTTON % 2,
                            "down_image": _SELECT_BUTTON % 3,
                            "text": uiScriptLocale.MESSAGE_CLEAR,
                        },
                    ),
                },
            ),
        },
    ),
}
