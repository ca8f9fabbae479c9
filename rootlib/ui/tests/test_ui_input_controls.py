"""Check boxes, gauges and slider bars over the real window manager. The controls load their
pictures by fixed asset names; the tests map those names to pictures they write themselves."""
import contextlib
import io
import unittest

import grp
import wndMgr
import wndMgrTest
import controlfixture as fx
from uifixture import ui, freshUi, overridden

DEVICE_WIDTH, DEVICE_HEIGHT = 160, 120

REFINE_BOX = "d:/quor vuva/ui/game/refine/checkbox.png"
BIOLOG_BOX = "biolog_manager/check_red.png"
SLIDER_TRACK = "d:/quor vuva/ui/game/windows/sliderbar.sub"
SLIDER_CURSOR = "d:/quor vuva/ui/game/windows/sliderbar_cursor.sub"
OPTION_TRACK = "d:/quor vuva/ui/game/windows/slidebar01.png"
OPTION_CURSOR = "d:/quor vuva/ui/game/windows/slidebar_button01.tga"
HUNT_TRACK = "auto_hunt/slider_bg.png"
HUNT_CURSOR = "auto_hunt/slider.png"
CHAT_BOX = "d:/quor vuva/ui/chat/chattingoption_check_box_off.sub"

PICTURES = {
    REFINE_BOX: "box14.tga", BIOLOG_BOX: "box14.tga", CHAT_BOX: "box14.tga",
    SLIDER_TRACK: "track100.tga", OPTION_TRACK: "track100.tga", HUNT_TRACK: "track100.tga",
    SLIDER_CURSOR: "cursor10.tga", OPTION_CURSOR: "cursor10.tga", HUNT_CURSOR: "cursor10.tga",
}


def setUpModule():
    fx.startDevice(DEVICE_WIDTH, DEVICE_HEIGHT)
    fx.plainPicture("box14.tga", 14, 14, fx.GREY)
    fx.plainPicture("track100.tga", 100, 8, fx.BLUE)
    fx.framedPicture("cursor10.tga", 10, 8, fx.YELLOW, fx.WHITE)


def tearDownModule():
    fx.stopDevice()


@contextlib.contextmanager
def assetPictures():
    """The engine's picture loaders see the test's pictures under the controls' asset names."""
    def mapped(function):
        def load(hWnd, name, *args):
            return function(hWnd, PICTURES.get(name, name), *args)
        return load
    names = ("LoadImage", "SetUpVisual", "SetOverVisual", "SetDownVisual")
    with overridden(wndMgr, **{name: mapped(getattr(wndMgr, name)) for name in names}):
        yield


class PicturesTestCase(unittest.TestCase):
    def setUp(self):
        self.pictures = assetPictures()
        self.pictures.__enter__()
        self.recorder = fx.Recorder()

    def tearDown(self):
        self.pictures.__exit__(None, None, None)
        fx.release(799, 599)
        fx.moveAway()


class CompositeCheckBoxTest(PicturesTestCase):
    def test_new_boxes_are_off(self):
        for cls in (ui.checkBoxRefine, ui.CheckBoxBiolog):
            with self.subTest(cls=cls.__name__):
                box = cls()
                self.assertFalse(box.IsShow())
                self.assertFalse(box.GetCheckStatus())
                self.assertEqual(box.eventFunc, {"ON_CHECK": None, "ON_UNCHECK": None})
                self.assertTrue(box.backgroundImage.IsShow())
                self.assertFalse(box.checkImage.IsShow())
                self.assertTrue(box.textInfo.IsShow())
                box.SetCheckStatus(True)
                self.assertTrue(box.GetCheckStatus())

    def test_size_follows_box_and_label(self):
        # (class, label offset, height from (text height, image height))
        cases = [(ui.checkBoxRefine, (17, -1), max), (ui.CheckBoxBiolog, (20, -2), lambda t, i: t + i)]
        for cls, offset, height in cases:
            with self.subTest(cls=cls.__name__):
                box = cls()
                self.assertEqual(box.textInfo.GetLocalPosition(), offset)
                self.assertEqual((box.GetWidth(), box.GetHeight()), (14, height(0, 14)))
                box.SetTextInfo("Label")
                textWidth, textHeight = box.textInfo.GetTextSize()
                self.assertEqual((box.GetWidth(), box.GetHeight()), (14 + textWidth, height(textHeight, 14)))

    def test_release_toggles_then_calls(self):
        for cls in (ui.checkBoxRefine, ui.CheckBoxBiolog):
            with self.subTest(cls=cls.__name__):
                box = cls()
                box.SetPosition(10, 10)
                box.Show()
                seen = []
                box.SetEvent(lambda *args: seen.append((box.GetCheckStatus(),) + args), "ON_CHECK", 7)
                fx.click(15, 15)
                self.assertEqual(seen, [(True, "ON_CHECK", 7)])
                fx.click(15, 15)
                self.assertEqual(seen, [(True, "ON_CHECK", 7)])
                self.assertFalse(box.GetCheckStatus())
                box.SetEvent(lambda *args: seen.append(args), "ON_UNCHECK")
                box.OnMouseLeftButtonUp()
                box.OnMouseLeftButtonUp()
                self.assertEqual(seen[-1], ("ON_UNCHECK",))

    def test_unknown_key(self):
        refine = ui.checkBoxRefine()
        stream = io.StringIO()
        with contextlib.redirect_stdout(stream):
            refine.SetEvent(print, "ON_CLICK")
        self.assertEqual(stream.getvalue(), "[ERROR] ui SetEvent, Can`t Find has_key : ON_CLICK\n")
        self.assertEqual(refine.eventFunc, {"ON_CHECK": None, "ON_UNCHECK": None})
        biolog = ui.CheckBoxBiolog()
        stream = io.StringIO()
        with contextlib.redirect_stdout(stream):
            biolog.SetEvent(print, "ON_CLICK")
        self.assertEqual(stream.getvalue(), "")
        for box in (refine, biolog):
            with self.assertRaises(IndexError):
                box.SetEvent(print)

    def test_after_finaliser(self):
        refine = ui.checkBoxRefine()
        refine.SetEvent(print, "ON_CHECK")
        ui.checkBoxRefine.__del__(refine)
        self.assertIsNone(refine.checkImage)
        self.assertFalse(refine.GetCheckStatus())
        self.assertIsNone(refine.OnMouseLeftButtonUp())
        self.assertIsNone(refine.SetBaseCheckImage("box14.tga"))
        self.assertEqual(refine.eventFunc, {"ON_CHECK": None, "ON_UNCHECK": None})
        biolog = ui.CheckBoxBiolog()
        biolog.SetEvent(print, "ON_CHECK")
        ui.CheckBoxBiolog.__del__(biolog)
        self.assertIs(biolog.eventFunc["ON_CHECK"], print)


class CheckBoxBiologMessageTest(PicturesTestCase):
    def test_click_flips_state_and_visuals(self):
        visuals = []
        button = ui.CheckBoxBiologMessage()
        self.assertFalse(button.GetCheckStatus())
        button.SetPosition(0, 0)
        button.SetSize(20, 20)
        button.Show()
        button.SetCheckEvent(self.recorder.callback("on"), "ON_CHECK", 1)
        button.SetCheckEvent(self.recorder.callback("off"), "ON_UNCHECK")
        button.SetCheckEvent(self.recorder.callback("other"), "ON_CLICK")
        with overridden(wndMgr, SetUpVisual=lambda hWnd, name: visuals.append(name)):
            button._CheckBoxBiologMessage__OnClick()
            self.assertTrue(button.GetCheckStatus())
            button._CheckBoxBiologMessage__OnClick()
        self.assertFalse(button.GetCheckStatus())
        self.assertEqual(visuals, ["biolog_manager/down.png", "biolog_manager/norm.png"])
        self.assertEqual(self.recorder.calls, [("on", "ON_CHECK", 1), ("off", "ON_UNCHECK")])

    def test_set_check_status_stores_its_argument(self):
        button = ui.CheckBoxBiologMessage()
        button.SetCheckStatus(1)
        self.assertEqual(button.GetCheckStatus(), 1)
        button.SetTextInfo("caption")
        self.assertEqual(button.GetText(), "caption")


class CheckBoxNewTest(PicturesTestCase):
    def setUp(self):
        super().setUp()
        self.parent = ui.Window()
        self.parent.SetSize(100, 100)
        self.parent.Show()

    def test_click_calls_without_changing_the_state(self):
        box = ui.CheckBoxNew(self.parent, 10, 10, self.recorder.callback("click"))
        self.assertTrue(box.IsShow())
        self.assertFalse(box.GetCheck())
        self.assertFalse(box.mouseReflector.IsShow())
        self.assertEqual((box.mouseReflector.GetWidth(), box.mouseReflector.GetHeight()), (14, 14))
        fx.move(15, 15)
        self.assertTrue(box.mouseReflector.IsShow())
        fx.press(15, 15)
        self.assertTrue(box.mouseReflector.isDown)
        fx.release(15, 15)
        self.assertFalse(box.mouseReflector.isDown)
        self.assertEqual(self.recorder.calls, [("click",)])
        self.assertFalse(box.GetCheck())
        box.SetCheck(True)
        self.assertTrue(box.GetCheck() and box.image.IsShow())
        fx.moveAway()
        self.assertFalse(box.mouseReflector.IsShow())

    def test_disabled_box_ignores_the_mouse(self):
        box = ui.CheckBoxNew(self.parent, 10, 10, self.recorder.callback("click"))
        box.Disable()
        fx.click(15, 15)
        self.assertEqual(self.recorder.calls, [])
        self.assertFalse(box.mouseReflector.IsShow())
        box.SetCheck(1)
        self.assertIs(box.GetCheck(), True)

    def test_reflector_draws_an_inset_bar(self):
        bars = []
        reflector = ui.MouseReflector(parent=self.parent)
        reflector.SetPosition(5, 6)
        reflector.SetSize(20, 10)
        colours = []
        with overridden(grp, RenderBar=lambda *args: bars.append(args), SetColor=colours.append):
            reflector.OnRender()
            reflector.Down()
            reflector.Down()
            reflector.OnRender()
            reflector.Up()
            reflector.OnRender()
        self.assertEqual(bars, [(7, 8, 16, 6)] * 3)
        self.assertEqual(colours, [ui.HALF_WHITE_COLOR, ui.WHITE_COLOR, ui.HALF_WHITE_COLOR])
        self.assertEqual((reflector.width, reflector.height), (0, 0))


class GaugeTest(unittest.TestCase):
    def setUp(self):
        self.rects = []
        self.patch = overridden(ui.ExpandedImageBox, SetRenderingRect=lambda box, *rect: self.rects.append(rect))
        self.patch.__enter__()

    def tearDown(self):
        self.patch.__exit__(None, None, None)

    def test_make_gauge(self):
        loaded = []
        gauge = ui.Gauge()
        with overridden(ui.ImageBox, LoadImage=lambda box, name: loaded.append(name)):
            gauge.MakeGauge(200, "red")
        self.assertFalse(gauge.IsShow())
        self.assertEqual((gauge.width, gauge.GetWidth(), gauge.GetHeight()), (200, 200, 7))
        self.assertEqual(gauge.imgRight.GetLocalPosition(), (184, 0))
        self.assertEqual(gauge.imgCenter.GetLocalPosition(), (16, 0))
        self.assertEqual(gauge.imgGauge.GetLocalPosition(), (12, 0))
        self.assertEqual(self.rects, [(0.0, 0.0, 9.5, 0.0), (0.0, 0.0, 0.0, 0.0)])
        self.assertEqual(loaded[-1], "d:/quor vuva/ui/pattern/gauge_red.tga")
        self.assertFalse(gauge.aniGauge.IsShow())

    def test_percentage(self):
        gauge = ui.Gauge()
        gauge.MakeGauge(200, "red")
        cases = [((50, 100), 4.5), ((150, 100), 10.0), ((5, 0), -1.0), ((-50, 100), -6.5)]
        for args, fraction in cases:
            with self.subTest(args=args):
                del self.rects[:]
                gauge.SetPercentage(*args)
                self.assertEqual(self.rects, [(0.0, 0.0, fraction, 0.0)])
        gauge.SetPercentage(30, 100)
        self.assertEqual(gauge.GetPrevalue(), 30)

    def test_narrow_gauge(self):
        gauge = ui.Gauge()
        gauge.MakeGauge(30, "red")
        self.assertEqual(gauge.width, 48)
        self.assertEqual(gauge.imgRight.GetLocalPosition(), (14, 0))
        self.assertEqual(self.rects[0], (0.0, 0.0, -1.125, 0.0))
        self.assertEqual(gauge.GetWidth(), 30)

    def test_percentage_before_make_gauge(self):
        with self.assertRaises(AttributeError):
            ui.Gauge().SetPercentage(1, 2)

    def test_damage_trail(self):
        gauge = ui.Gauge()
        gauge.MakeGauge(200, "red")
        gauge.Show()
        gauge.SetDMGPercentage(7, 40, 60, 200)
        self.assertEqual(gauge.targetID, 7)
        self.assertFalse(gauge.aniGauge.IsShow())
        gauge.SetDMGPercentage(7, 40, 60, 200)
        self.assertAlmostEqual(gauge.minValue, 70.4)
        self.assertAlmostEqual(gauge.curValue, 105.6)
        self.assertTrue(gauge.aniGauge.IsShow())
        self.assertEqual(gauge.aniGauge.GetWidth(), 105)
        gauge.OnUpdate()
        self.assertAlmostEqual(gauge.curValue, 105.3)
        for _ in range(200):
            fx.frame()
        self.assertLessEqual(gauge.curValue, 70.4)
        self.assertGreater(gauge.curValue, 70.4 - 0.3 - 1e-9)
        gauge.SetDMGPercentage(8, 40, 60, 200)
        self.assertFalse(gauge.aniGauge.IsShow())

    def test_trail_steps(self):
        gauge = ui.Gauge()
        gauge.MakeGauge(200, "red")
        gauge.aniGauge.Show()
        gauge.minValue, gauge.curValue = 10, 25
        seen = []
        for _ in range(6):
            gauge.OnUpdate()
            seen.append(round(gauge.curValue, 6))
        self.assertEqual(seen, [23.5, 22.0, 20.5, 19.0, 18.7, 18.4])
        gauge.curValue = 10
        gauge.OnUpdate()
        self.assertEqual(gauge.curValue, 10)

    def test_switch_off(self):
        with freshUi(configValues={"QEL_ENABLE_POISON_GAUGE_EFFECT": False}) as fresh:
            gauge = fresh.Gauge()
            self.assertFalse(hasattr(gauge, "targetID"))
            gauge.MakeGauge(100, "red")
            self.assertFalse(hasattr(gauge, "aniGauge"))
            gauge.SetPercentage(1, 2)
            self.assertFalse(hasattr(gauge, "preVaule"))


class SliderBarTest(PicturesTestCase):
    def slider(self, cls):
        slider = cls()
        slider.SetPosition(20, 20)
        slider.Show()
        slider.SetEvent(self.recorder.callback("change"))
        return slider

    def drag(self, slider, toX):
        x, y = slider.cursor.GetGlobalPosition()
        fx.press(x + 5, y + 2)
        wndMgrTest.MouseMove(toX + 5, y + 2)
        wndMgrTest.LeftButtonUp(toX + 5, y + 2)

    def test_new_slider(self):
        for cls in (ui.SliderBar, ui.SliderBarGameOption, ui.SliderBarHunt):
            with self.subTest(cls=cls.__name__):
                slider = cls()
                self.assertEqual(slider.GetSliderPos(), 1.0)
                self.assertEqual((slider.GetWidth(), slider.GetHeight()), (100, 8))
                self.assertTrue(slider.cursor.IsShow())
                self.assertIsNone(slider.eventChange)

    def test_positions_and_page_size(self):
        # (class, page size, position asked, cursor position)
        cases = [(ui.SliderBar, 90, 0.5, (45, 0)), (ui.SliderBar, 90, 0.999, (89, 0)),
                 (ui.SliderBar, 90, 1.5, (90, 0)), (ui.SliderBarGameOption, 90, 0.5, (45, 0)),
                 (ui.SliderBarHunt, 86, 0.5, (45, 2))]
        for cls, pageSize, pos, cursor in cases:
            with self.subTest(cls=cls.__name__, pos=pos):
                slider = self.slider(cls)
                self.assertEqual(slider.pageSize, pageSize)
                slider.SetSliderPos(pos)
                self.assertEqual(slider.GetSliderPos(), pos)
                self.assertEqual(slider.cursor.GetLocalPosition(), cursor)
                self.assertEqual(self.recorder.calls, [])

    def test_drag_reports_the_fraction(self):
        cases = [(ui.SliderBar, 30, 30 / 90), (ui.SliderBar, 500, 1.0), (ui.SliderBar, -500, 0.0),
                 (ui.SliderBarHunt, 500, 1.0), (ui.SliderBarHunt, -500, 0.0)]
        for cls, offset, expected in cases:
            with self.subTest(cls=cls.__name__, offset=offset):
                self.recorder.calls.clear()
                slider = self.slider(cls)
                slider.SetSliderPos(0.0)
                self.drag(slider, slider.cursor.GetGlobalLeft() + offset)
                self.assertAlmostEqual(slider.GetSliderPos(), expected)
                self.assertIn(("change",), self.recorder.calls)

    def test_disable_hides_the_cursor(self):
        slider = self.slider(ui.SliderBar)
        slider.Disable()
        self.assertFalse(slider.cursor.IsShow())
        self.assertTrue(slider.backGroundImage.IsShow())
        slider.Enable()
        self.assertTrue(slider.cursor.IsShow())

    def test_zero_page_size_leaves_the_position_and_calls_nothing(self):
        # A cursor as wide as the track (pictures that did not load) has no travel: a move
        # keeps the position instead of raising a division by zero on every drag step.
        for cls in (ui.SliderBar, ui.SliderBarGameOption, ui.SliderBarHunt):
            with self.subTest(cls=cls.__name__):
                self.recorder.calls.clear()
                slider = self.slider(cls)
                slider.SetSliderPos(0.25)
                slider.pageSize = 0
                getattr(slider, "_%s__OnMove" % cls.__name__)()
                self.assertEqual(slider.GetSliderPos(), 0.25)
                self.assertEqual(self.recorder.calls, [])

    def test_page_size_100_and_the_cursor_at_25(self):
        slider = self.slider(ui.SliderBarGameOption)
        slider.pageSize = 100
        slider.cursor.SetPosition(25, 0)
        slider._SliderBarGameOption__OnMove()
        self.assertEqual(slider.GetSliderPos(), 0.25)
        self.assertEqual(self.recorder.calls, [("change",)])


if __name__ == "__main__":
    unittest.main()
