import uiScriptLocale
import localeInfo

_IMPORTED_ONLY = (uiScriptLocale,)

MAINBOARD_WIDTH = 830
MAINBOARD_HEIGHT = 385
PATH = "ranking/"

window = {
    "name": "RankingWindow",
    "style": ("movable", "float"),
    "x": 0,
    "y": 0,
    "width": MAINBOARD_WIDTH,
    "height": MAINBOARD_HEIGHT,
    "children": (
        {
            "name": "EventBoard",
            "type": "board",
            "style": ("attach", "ltr"),
            "x": 0,
            "y": 0,
            "width": MAINBOARD_WIDTH,
            "height": MAINBOARD_HEIGHT,
            "children": (
                {
                    "name": "EventBoardTitleBar",
                    "type": "titlebar",
                    "style": ("attach",),
                    "x": 6,
                    "y": 7,
                    "width": MAINBOARD_WIDTH - 13,
                    "children": (
                        {
                            "name": "title_text",
                            "type": "text",
                            "x": MAINBOARD_WIDTH // 2,
                            "y": 3,
                            "text": localeInfo.NEW_RANKING_TITLE,
                            "text_horizontal_align": "center",
                        },
                        {
                            "name": "InfoButton",
                            "type": "button",
                            "x": 0,
                            "y": 0,
                            "default_image": "d:/quor vuva/ui/pattern/q_mark_01.tga",
                            "over_image": "d:/quor vuva/ui/pattern/q_mark_02.tga",
                            "down_image": "d:/quor vuva/ui/pattern/q_mark_01.tga",
                        },
                    ),
                },
                {
                    "name": "EventBoard",
                    "type": "thinboard",
                    "x": 9,
                    "y": 31,
                    "width": MAINBOARD_WIDTH - 19,
                    "height": MAINBOARD_HEIGHT - 41,
                },
                {
                    "name": "backgroundImg",
                    "type": "image",
                    "x": 235,
                    "y": 39,
                    "image": PATH + "sag-panel.png",
                },
                {
                    "name": "TextImg",
                    "type": "image",
                    "x": 612,
                    "y": 39,
                    "image": PATH + "detay-img.png",
                    "children": (
                        {
                            "name": "TimeText",
                            "type": "text",
                            "x": 25,
                            "y": 6,
                            "outline": 1,
                            "text": "",
                        },
                        {
                            "name": "WinnerText",
                            "type": "text",
                            "x": 25,
                            "y": 31,
                            "outline": 1,
                            "text": "",
                        },
                        {
                            "name": "rewardItems",
                            "type": "grid_table",
                            "x": 158,
                            "y": 10,
                            "start_index": 0,
                            "x_count": 1,
                            "y_count": 1,
                            "x_step": 32,
                            "y_step": 32,
                            "image": "d:/quor vuva/ui/public/Slot_Base.sub",
                        },
                        {
                            "name": "RewardButton",
                            "type": "button",
                            "x": 146,
                            "y": 18,
                            "default_image": PATH + "btn-n.png",
                            "over_image": PATH + "btn-h.png",
                            "down_image": PATH + "btn-d.png",
                            "text": "",
                        },
                    ),
                },
                {
                    "name": "RenderImg",
                    "type": "image",
                    "x": 612,
                    "y": 95,
                    "image": PATH + "render.png",
                },
                {
                    "name": "ListBoxNEW",
                    "type": "listboxex",
                    "x": 235,
                    "y": 68,
                    "width": 370,
                    "height": 283,
                },
            ),
        },
    ),
}
