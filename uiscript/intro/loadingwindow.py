import uiScriptLocale
from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT

window = {
    "x": 0,
    "y": 0,
    "width": SCREEN_WIDTH,
    "height": SCREEN_HEIGHT,
    "children": (
        {
            "name": "BackGround",
            "type": "expanded_image",
            "x": 0,
            "y": 0,
            "image": "d:/quor vuva/ui/intro/pattern/Line_Pattern.tga",
            "x_scale": float(SCREEN_WIDTH) / 800.0,
            "y_scale": float(SCREEN_HEIGHT) / 600.0,
        },
        {
            "name": "ErrorMessage",
            "type": "text",
            "x": 10,
            "y": 10,
            "text": uiScriptLocale.LOAD_ERROR,
        },
        {
            "name": "GageBoard",
            "type": "window",
            "style": ("ltr",),
            "x": float(SCREEN_WIDTH) * 400.0 / 800.0 - 200.0,
            "y": float(SCREEN_HEIGHT) * 500.0 / 600.0,
            "width": 400,
            "height": 80,
            "children": (
                {
                    "name": "BackGage",
                    "type": "expanded_image",
                    "x": 40,
                    "y": 25,
                    "image": uiScriptLocale.LOCALE_UISCRIPT_PATH + "loading/gauge_empty.dds",
                },
                {
                    "name": "FullGage",
                    "type": "expanded_image",
                    "x": 40,
                    "y": 25,
                    "image": uiScriptLocale.LOCALE_UISCRIPT_PATH + "loading/gauge_full.dds",
                },
            ),
        },
    ),
}
