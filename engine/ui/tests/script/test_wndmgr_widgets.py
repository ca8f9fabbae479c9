"""wndMgr: widget methods with their kind checks (the methods that need a device are tested
in test_wndmgr_drag)."""
import unittest

import wndMgr
import wndMgrTest


def tearDownModule():
    wndMgrTest.Update()


class Owner:
    pass


class WidgetCase(unittest.TestCase):
    def setUp(self):
        self.owner = Owner()
        self.handles = []

    def tearDown(self):
        for handle in self.handles:
            wndMgr.Destroy(handle)

    def make(self, register):
        handle = register(self.owner, "UI")
        self.assertNotEqual(handle, 0)
        self.handles.append(handle)
        return handle


class RegistrationTest(WidgetCase):
    def test_every_kind_registers(self):
        for register in (wndMgr.RegisterTextLine, wndMgr.RegisterMarkBox, wndMgr.RegisterImageBox,
                         wndMgr.RegisterExpandedImageBox, wndMgr.RegisterAniImageBox, wndMgr.RegisterButton,
                         wndMgr.RegisterRadioButton, wndMgr.RegisterToggleButton, wndMgr.RegisterDragButton,
                         wndMgr.RegisterBox, wndMgr.RegisterBar, wndMgr.RegisterLine, wndMgr.RegisterBar3D,
                         wndMgr.RegisterNumberLine, wndMgr.RegisterRenderTarget, wndMgr.RegisterCircle,
                         wndMgr.RegisterMoveTextLine, wndMgr.RegisterMoveImageBox, wndMgr.RegisterMoveScaleImageBox):
            with self.subTest(register=register.__name__):
                self.make(register)


class TextTest(WidgetCase):
    def test_text_lines_and_moving_text_lines(self):
        for register in (wndMgr.RegisterTextLine, wndMgr.RegisterMoveTextLine):
            with self.subTest(register=register.__name__):
                line = self.make(register)
                wndMgr.SetText(line, "hello")
                self.assertEqual(wndMgr.GetText(line), "hello")
                self.assertEqual(len(wndMgr.GetTextSize(line)), 2)
                self.assertIsInstance(wndMgr.GetCursorPosition(line), int)

    def test_font_colour_arguments(self):
        line = self.make(wndMgr.RegisterTextLine)
        self.assertIsNone(wndMgr.SetFontColor(line, 0xFFFF8000))
        self.assertIsNone(wndMgr.SetFontColor(line, 1.0, 0.5, 0.0))
        for args in ((1.0, 1.0), (), (1.0, 1.0, 1.0, 1.0), ("red",)):
            with self.subTest(args=args):
                self.assertIsNone(wndMgr.SetFontColor(line, *args))

    def test_text_methods_refuse_other_kinds(self):
        image = self.make(wndMgr.RegisterImageBox)
        self.assertIsNone(wndMgr.SetText(image, "x"))
        self.assertIsNone(wndMgr.GetText(image))


class ImageTest(WidgetCase):
    def test_load_failure_is_reported(self):
        box = self.make(wndMgr.RegisterImageBox)
        with self.assertRaises(RuntimeError) as raised:
            wndMgr.LoadImage(box, "missing.tga")
        self.assertEqual(str(raised.exception), "Failed to load image (filename: missing.tga)")

    def test_kind_checked_methods_ignore_other_kinds(self):
        box = self.make(wndMgr.RegisterImageBox)
        plain = self.make(wndMgr.Register)
        self.assertIsNone(wndMgr.SetRenderingMode(box, wndMgr.RENDERING_MODE_MODULATE))
        self.assertIsNone(wndMgr.SetRenderingRect(box, 0.0, 0.0, 0.1, 0.1))
        self.assertIsNone(wndMgr.SetClipRect(box, 0.0, 0.0, 1.0, 1.0, 1))
        self.assertEqual(wndMgr.GetMove(plain), 0)
        self.assertIsNone(wndMgr.SetScale(box, 2.0, 2.0))

    def test_animation_delay_out_of_range_is_held(self):
        box = self.make(wndMgr.RegisterAniImageBox)
        for delay in (6.9, -3.0, 1e30, float("nan"), float("inf")):
            with self.subTest(delay=delay):
                self.assertIsNone(wndMgr.SetDelay(box, delay))

    def test_moving_boxes(self):
        for register in (wndMgr.RegisterMoveImageBox, wndMgr.RegisterMoveScaleImageBox, wndMgr.RegisterMoveTextLine):
            with self.subTest(register=register.__name__):
                box = self.make(register)
                wndMgr.SetMovePosition(box, 50.0, 40.0)
                wndMgr.SetMoveSpeed(box, 2.0)
                wndMgr.MoveStart(box)
                self.assertEqual(wndMgr.GetMove(box), 1)
                wndMgr.MoveStop(box)
                self.assertEqual(wndMgr.GetMove(box), 0)


class ButtonTest(WidgetCase):
    def test_visuals_and_states(self):
        for register in (wndMgr.RegisterButton, wndMgr.RegisterRadioButton, wndMgr.RegisterToggleButton,
                         wndMgr.RegisterDragButton):
            with self.subTest(register=register.__name__):
                button = self.make(register)
                wndMgr.SetUpVisual(button, "up.tga")
                self.assertEqual(wndMgr.GetUpVisualFileName(button), "up.tga")
                wndMgr.Down(button)
                self.assertEqual(wndMgr.IsDown(button), 1)
                wndMgr.SetUp(button)
                self.assertEqual(wndMgr.IsDown(button), 0)

    def test_button_methods_refuse_other_kinds(self):
        line = self.make(wndMgr.RegisterTextLine)
        self.assertIsNone(wndMgr.IsDown(line))
        self.assertIsNone(wndMgr.SetRestrictMovementArea(self.make(wndMgr.RegisterButton), 0, 0, 10, 10))


if __name__ == "__main__":
    unittest.main()
