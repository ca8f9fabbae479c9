import uiScriptLocale

CONTENT_WIDTH = 470
PAD_LEFT = 10
HEADER_H = 20
CONTENT_Y = 10
BOARD_WIDTH = CONTENT_WIDTH + PAD_LEFT + PAD_LEFT + 14
BOARD_HEIGHT = 306

_HEADER_COLOR = 0xFFFEFEFE


def _heading(x, text):
    return {"type": "text", "x": x, "y": 2, "text": text, "color": _HEADER_COLOR}


def _centredHeading(x, text):
    return {"type": "window", "x": x, "y": 2, "width": 50, "height": 14, "children": (
        {"type": "text", "x": 0, "y": 0, "text_horizontal_align": "center", "all_align": "center", "text": text,
         "color": _HEADER_COLOR},)}


window = {
    "name": "GuildWarScoreRankTable",
    "x": 0,
    "y": 0,
    "style": ("movable", "float"),
    "width": BOARD_WIDTH,
    "height": BOARD_HEIGHT,
    "children": (
        {
            "name": "Board",
            "type": "thinboard",
            "x": 0,
            "y": 0,
            "width": BOARD_WIDTH,
            "height": BOARD_HEIGHT,
            "children": (
                {
                    "name": "HeaderBar",
                    "type": "thinboard_circle",
                    "x": PAD_LEFT,
                    "y": CONTENT_Y,
                    "width": CONTENT_WIDTH,
                    "height": HEADER_H,
                    "children": (
                        _heading(7, "#"),
                        _heading(34, uiScriptLocale.GUILD_WAR_STATISTICS_CLASS),
                        _heading(91, uiScriptLocale.GUILD_WAR_STATISTICS_NAME),
                        _centredHeading(172, uiScriptLocale.GUILD_WAR_STATISTICS_KILL),
                        _centredHeading(224, uiScriptLocale.GUILD_WAR_STATISTICS_DEATH),
                        _centredHeading(274, uiScriptLocale.GUILD_WAR_STATISTICS_ASSIST),
                        _heading(341, uiScriptLocale.GUILD_WAR_STATISTICS_DAMAGE),
                        _heading(437, uiScriptLocale.GUILD_WAR_STATISTICS_KDA),
                    ),
                },
            ),
        },
    ),
}
