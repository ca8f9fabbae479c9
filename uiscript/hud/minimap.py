import uiScriptLocale
from uiScriptNames import SCREEN_WIDTH

ROOT = "d:/quor vuva/ui/minimap/"


def _Button(name, x, y, images, **keys):
    button = {"name": name, "type": "button", "x": x, "y": y,
              "default_image": images[0], "over_image": images[1], "down_image": images[2]}
    button.update(keys)
    return button


def _FrameButton(name, x, y, stem):
    return _Button(name, x, y, [ROOT + stem + "_%s.sub" % state for state in ("default", "over", "down")])


def _FeatureButton(name, x, y, stem, text, *tooltipOffset):
    keys = {"tooltip_text": text}
    if tooltipOffset:
        keys["tooltip_x"], keys["tooltip_y"] = tooltipOffset
    return _Button(name, x, y, ["minimap/%s.png" % suffix for suffix in stem], **keys)


def _TextLine(name, y):
    return {"name": name, "type": "text", "x": 70, "y": y, "text": "", "text_horizontal_align": "center",
            "outline": 1}


window = {
    "name": "MiniMap",
    "x": SCREEN_WIDTH - 136,
    "y": 0,
    "width": 136,
    "height": 137,
    "children": (
        {
            "name": "OpenWindow",
            "type": "window",
            "x": 0,
            "y": 0,
            "width": 136,
            "height": 137,
            "children": (
                {"name": "OpenWindowBGI", "type": "image", "x": 0, "y": 0, "image": ROOT + "minimap.sub"},
                {"name": "MiniMapWindow", "type": "window", "x": 4, "y": 5, "width": 128, "height": 128},
                _FrameButton("ScaleUpButton", 101, 116, "minimap_scaleup"),
                _FrameButton("ScaleDownButton", 115, 103, "minimap_scaledown"),
                _FrameButton("MiniMapHideButton", 111, 6, "minimap_close"),
                _FrameButton("AtlasShowButton", 12, 12, "atlas_open"),
                _FeatureButton("Button_1", -5, 33, ("btn_ranking_normal", "btn_ranking_hover", "btn_ranking_down"),
                               uiScriptLocale.MINI_MAP_BUTTON_TEXT_1, 55, 6),
                _FeatureButton("Button_2", -7, 62,
                               ("btn_battlepass_normal", "btn_battlepass_hover", "btn_battlepass_down"),
                               uiScriptLocale.MINI_MAP_BUTTON_TEXT_2, 43, 5),
                _FeatureButton("Button_3", 2, 88, ("btn_bio_normal", "btn_bio_hover", "btn_bio_down"),
                               uiScriptLocale.MINI_MAP_BUTTON_TEXT_3, -60, 6),
                _FeatureButton("Button_4", 23, 109, ("btn_timer_normal", "btn_timer_hover", "btn_timer_down"),
                               uiScriptLocale.MINI_MAP_BUTTON_TEXT_4, -65, 6),
                _FeatureButton("Button_5", 53, 114, ("event_1", "event_2", "event_3"),
                               uiScriptLocale.MINI_MAP_BUTTON_TEXT_5),
                _TextLine("ServerInfo", 150),
                _TextLine("Time", 164),
                _TextLine("PositionInfo", 178),
                _TextLine("ObserverCount", 180),
            ),
        },
        {
            "name": "CloseWindow",
            "type": "window",
            "x": 0,
            "y": 0,
            "width": 132,
            "height": 48,
            "children": (
                _Button("MiniMapShowButton", 100, 4, [ROOT + "minimap_open_default.sub"] * 3),
            ),
        },
    ),
}
