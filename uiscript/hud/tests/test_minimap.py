"""The minimap layout through the layout loader: the window hangs in the top right corner at
every screen width, the feature buttons carry their tooltips beside them, the four text lines
stand under the map and the closed state's button shows one picture in every state."""
import unittest


import wndMgr  # noqa: E402
import controlfixture as fx  # noqa: E402
import phasefixture as px  # noqa: E402
import sysdialogfixture as sx  # noqa: E402
from sysdialogfixture import ui  # noqa: E402

ROOT = "d:/quor vuva/ui/minimap/"
# The placeholder picture the feature buttons take their size from is this wide.
BUTTON_WIDTH = 60
# The frame pictures are drawn under their own names, so that a button keeps the name it was given.
FRAME_PICTURES = ["minimap_%s_%s.sub" % (stem, state) for stem in ("scaleup", "scaledown", "close")
                  for state in ("default", "over", "down")]
FRAME_PICTURES += ["atlas_open_%s.sub" % state for state in ("default", "over", "down")]
FRAME_PICTURES += ["minimap_open_default.sub"]


def setUpModule():
    sx.startDevice()
    for name in FRAME_PICTURES:
        px.subPicture(ROOT + name, 16, 16, fx.GREY, fx.WHITE)


def tearDownModule():
    sx.stopDevice()


def load(width, height):
    wndMgr.SetScreenSize(width, height)
    try:
        window = ui.ScriptWindow()
        with sx.pictures():
            ui.PythonScriptLoader().LoadScriptFile(window, "UIScript/MiniMap.py")
        return window
    finally:
        wndMgr.SetScreenSize(sx.SCREEN_WIDTH, sx.SCREEN_HEIGHT)


class MiniMapLayoutTest(unittest.TestCase):
    def test_the_window_touches_the_right_edge_at_every_width(self):
        for width, height, x in ((800, 600, 664), (1024, 768, 888), (1920, 1080, 1784)):
            with self.subTest(width=width):
                window = load(width, height)
                self.assertEqual(tuple(window.GetLocalPosition()), (x, 0))
                self.assertEqual((window.GetWidth(), window.GetHeight()), (136, 137))
                show = window.GetChild("MiniMapShowButton")
                self.assertEqual(window.GetChild("CloseWindow").GetGlobalPosition()[0] + 100,
                                 show.GetGlobalPosition()[0])
                self.assertEqual(width - show.GetGlobalPosition()[0], 36)

    def test_the_map_area_and_the_frame_buttons(self):
        window = load(800, 600)
        area = window.GetChild("MiniMapWindow")
        self.assertEqual((tuple(area.GetLocalPosition()), area.GetWidth(), area.GetHeight()), ((4, 5), 128, 128))
        cases = [("ScaleUpButton", (101, 116), "minimap_scaleup"), ("ScaleDownButton", (115, 103), "minimap_scaledown"),
                 ("MiniMapHideButton", (111, 6), "minimap_close"), ("AtlasShowButton", (12, 12), "atlas_open")]
        for name, place, stem in cases:
            with self.subTest(button=name):
                button = window.GetChild(name)
                self.assertEqual(tuple(button.GetLocalPosition()), place)
                self.assertEqual(button.GetUpVisualFileName().replace("\\", "/"), ROOT + stem + "_default.sub")

    def test_feature_buttons_and_their_tooltips(self):
        window = load(800, 600)
        # Name, place, tooltip offset given by the layout (None: the button's default one).
        cases = [("Button_1", (-5, 33), (55, 6)), ("Button_2", (-7, 62), (43, 5)), ("Button_3", (2, 88), (-60, 6)),
                 ("Button_4", (23, 109), (-65, 6)), ("Button_5", (53, 114), None)]
        for index, (name, place, offset) in enumerate(cases):
            with self.subTest(button=name):
                button = window.GetChild(name)
                self.assertEqual(tuple(button.GetLocalPosition()), place)
                tooltip = button.ToolTipText
                self.assertEqual(tooltip.GetText(), getattr(sx.uiScriptLocale, "MINI_MAP_BUTTON_TEXT_%d" % (index + 1)))
                x, y = offset if offset is not None else (0, -19)
                self.assertEqual(tuple(tooltip.GetLocalPosition()), (x + BUTTON_WIDTH // 2, y))

    def test_the_text_lines_start_empty_under_the_map(self):
        window = load(800, 600)
        for name, y in (("ServerInfo", 150), ("Time", 164), ("PositionInfo", 178), ("ObserverCount", 180)):
            with self.subTest(line=name):
                line = window.GetChild(name)
                self.assertEqual(tuple(line.GetLocalPosition()), (70, y))
                self.assertEqual(line.GetText(), "")

    def test_the_show_button_has_one_picture_in_every_state(self):
        window = load(800, 600)
        show = window.GetChild("MiniMapShowButton")
        picture = ROOT + "minimap_open_default.sub"
        self.assertEqual(tuple(show.GetLocalPosition()), (100, 4))
        self.assertEqual(show.GetUpVisualFileName().replace("\\", "/"), picture)
        self.assertEqual(show.GetOverVisualFileName().replace("\\", "/"), picture)
        self.assertEqual(show.GetDownVisualFileName().replace("\\", "/"), picture)


if __name__ == "__main__":
    unittest.main()
