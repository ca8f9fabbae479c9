"""The grp script module: primitives, colours, viewport, screenshots and text bars, drawn on a
real device and read back."""
import os
import re
import shutil
import tempfile
import unittest

import grp
import grp_fixture as fx


def setUpModule():
    fx.start()


def tearDownModule():
    fx.stop()


class ModuleTest(unittest.TestCase):
    def test_engine_module_replaces_the_standard_built_in_of_its_name(self):
        self.assertTrue(hasattr(grp, "RenderBar"))
        self.assertFalse(hasattr(grp, "getgrall"))


class PrimitiveTest(unittest.TestCase):
    def setUp(self):
        import grpTestDevice
        grpTestDevice.Clear()

    def test_bar_fills_its_rectangle(self):
        grp.SetColor(fx.GREEN)
        grp.RenderBar(10, 10, 20, 10)
        self.assertEqual(fx.pixel(10, 10), fx.GREEN)
        self.assertEqual(fx.pixel(29, 19), fx.GREEN)
        self.assertEqual(fx.pixel(30, 15), fx.BLACK)
        self.assertEqual(fx.pixel(15, 20), fx.BLACK)

    def test_box_draws_only_its_outline(self):
        grp.SetColor(fx.RED)
        grp.RenderBox(40, 10, 20, 20)
        self.assertEqual(fx.pixel(40, 20), fx.RED)
        self.assertEqual(fx.pixel(50, 10), fx.RED)
        self.assertEqual(fx.pixel(50, 20), fx.BLACK)

    def test_line_runs_from_the_corner_by_the_size(self):
        grp.SetDiffuseColor(0.0, 0.0, 1.0, 1.0)
        grp.RenderLine(10, 60, 60, 0)
        self.assertEqual(fx.pixel(30, 60), fx.BLUE)
        self.assertEqual(fx.pixel(30, 62), fx.BLACK)

    def test_round_box_leaves_its_corners_out(self):
        grp.SetColor(fx.WHITE)
        grp.RenderRoundBox(70, 40, 30, 20)
        self.assertEqual(fx.pixel(85, 40), fx.WHITE)
        self.assertEqual(fx.pixel(70, 50), fx.WHITE)
        self.assertEqual(fx.pixel(70, 40), fx.BLACK)

    def test_gradation_bar_runs_between_its_colours(self):
        grp.RenderGradationBar(0, 40, 100, 50, fx.RED, fx.BLUE)
        self.assertTrue(fx.near(fx.pixel(50, 40), fx.RED, 8))
        self.assertTrue(fx.near(fx.pixel(50, 89), fx.BLUE, 8))

    def test_up_button_has_a_light_top_and_a_dark_bottom(self):
        grp.SetColor(fx.GREEN)
        grp.RenderUpButton(20, 40, 30, 20)
        self.assertEqual(fx.pixel(35, 40), fx.WHITE)
        self.assertEqual(fx.pixel(20, 50), fx.WHITE)
        self.assertEqual(fx.pixel(35, 60), fx.BLACK)

    def test_viewport_is_given_in_fractions_of_the_back_buffer(self):
        grp.SetViewport(0.5, 0.5, 0.5, 0.5)
        grp.SetColor(fx.GREEN)
        grp.RenderBar(0, 0, fx.WIDTH, fx.HEIGHT)
        grp.RestoreViewport()
        self.assertEqual(fx.pixel(10, 10), fx.BLACK)
        self.assertEqual(fx.pixel(100, 80), fx.GREEN)
        grp.RenderBar(0, 0, 4, 4)
        self.assertEqual(fx.pixel(1, 1), fx.GREEN)

    def test_generate_color_packs_argb(self):
        self.assertEqual(grp.GenerateColor(1.0, 0.0, 0.0, 1.0) & 0xFFFFFFFF, fx.RED)
        self.assertEqual(grp.GenerateColor(0.0, 0.0, 1.0, 0.5) & 0xFFFFFFFF, 0x7F0000FF)
        # The packed value goes back into the colour setters as it is.
        grp.SetColor(grp.GenerateColor(0.0, 1.0, 0.0, 1.0))
        grp.RenderBar(0, 0, 4, 4)
        self.assertEqual(fx.pixel(1, 1), fx.GREEN)

    def test_camera_positions_are_three_floats(self):
        grp.SetEyeCamera(0.0, -100.0, 50.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0)
        self.assertEqual(grp.GetCameraPosition(), (0.0, -100.0, 50.0))
        self.assertEqual(grp.GetTargetPosition(), (0.0, 0.0, 0.0))

    def test_state_and_matrix_calls_run(self):
        grp.PushState()
        grp.SetPerspective(30.0, 1.3, 100.0, 1000.0)
        grp.PopState()
        grp.PopState()  # empty stack: nothing
        grp.PushMatrix()
        grp.Translate(1.0, 2.0, 3.0)
        grp.Rotate(45.0, 0.0, 0.0, 1.0)
        grp.PopMatrix()
        grp.SetGamma(1.0)
        grp.SetOmniLight()
        grp.SetAroundCamera(500.0, 30.0, 0.0, 100.0)
        grp.SetPositionCamera(0.0, 0.0, 0.0, 500.0, 20.0, 45.0)
        grp.SetCursorPosition(64, 48)
        grp.SetOrtho3d(128.0, 96.0, 1.0, 1000.0)
        grp.RenderBox3d(0.0, 0.0, 0.0, 10.0, 10.0, 10.0)
        grp.RenderBar3d(0, 0, 0, 10, 10, 10)
        grp.RenderCube(0.0, 0.0, 0.0, 10.0, 10.0, 10.0)
        grp.Culling()
        grp.ClearDepthBuffer()
        grp.Identity()
        grp.InitScreenEffect()
        grp.SetClearColor(0.0, 0.0, 0.0)
        grp.SetOrtho2d(128.0, 96.0, 1000.0)
        grp.SetGameRenderState()
        grp.SetInterfaceRenderState()
        self.assertIsInstance(grp.GetAvailableMemory(), int)
        self.assertEqual(len(grp.GetCursorPosition3d()), 3)


class ArgumentTest(unittest.TestCase):
    def test_missing_or_wrong_arguments_give_none(self):
        for call in (lambda: grp.RenderBar(1, 2, 3), lambda: grp.RenderBar("x", 1, 2, 3), lambda: grp.SetColor(None),
                     lambda: grp.SetViewport(), lambda: grp.CreateTextBar("wide", 10)):
            with self.subTest(call=call):
                self.assertIsNone(call())

    def test_translate_names_the_wrong_axis(self):
        with self.assertRaisesRegex(RuntimeError, "grp.Translate:Wrong Y"):
            grp.Translate(1.0, "a", 2.0)
        with self.assertRaisesRegex(RuntimeError, "grp.Translate:Wrong Z"):
            grp.Translate(1.0, 2.0)

    def test_gradation_bar_raises_the_bad_argument_error(self):
        with self.assertRaises(TypeError):
            grp.RenderGradationBar(1, 2, 3)

    def test_alpha_and_colour_render_state_change_nothing(self):
        self.assertIsNone(grp.SetAlpha(0.5))
        self.assertIsNone(grp.SetColorRenderState("anything", 1))


class ScreenShotTest(unittest.TestCase):
    def setUp(self):
        import grpTestDevice
        self.pictures = tempfile.mkdtemp(prefix="grp-pictures-")
        os.environ["XDG_PICTURES_DIR"] = self.pictures
        grpTestDevice.Clear()
        grp.SetColor(fx.RED)
        grp.RenderBar(0, 0, fx.WIDTH, 40)

    def tearDown(self):
        del os.environ["XDG_PICTURES_DIR"]
        shutil.rmtree(self.pictures, ignore_errors=True)

    def test_screenshot_goes_to_the_pictures_folder(self):
        saved, path = grp.SaveScreenShot()
        self.assertEqual(saved, 1)
        folder = os.path.join(self.pictures, "VAREK2") + "/"
        self.assertTrue(path.startswith(folder), path)
        self.assertRegex(os.path.basename(path), r"^\d{4}_\d{6}\.jpg$")
        self.assertTrue(fx.near(fx.grpTestDevice.ReadPicturePixel(path, 60, 10), fx.RED, 24))
        self.assertTrue(fx.near(fx.grpTestDevice.ReadPicturePixel(path, 60, 80), fx.BLACK, 24))

    def test_prefixed_screenshot_stays_in_the_pictures_folder(self):
        saved, path = grp.SaveScreenShotToPath("album_")
        self.assertEqual(saved, 1)
        self.assertTrue(os.path.basename(path).startswith("album_"))
        self.assertEqual(os.path.dirname(path), self.pictures)
        self.assertTrue(os.path.isfile(path))

    def test_prefix_folder_is_not_created(self):
        saved, path = grp.SaveScreenShotToPath("missing/")
        self.assertEqual(saved, 0)
        self.assertTrue(path.startswith(os.path.join(self.pictures, "missing")))
        self.assertIn(b"Failed to save screenshot", fx.error_log())

    def test_prefix_leaving_the_pictures_folder_is_refused(self):
        outside = tempfile.mkdtemp(prefix="grp-outside-")
        try:
            for prefix in (outside + "/shot_", "../shot_", "a/../../shot_"):
                with self.subTest(prefix=prefix):
                    self.assertEqual(grp.SaveScreenShotToPath(prefix), (0, ""))
            self.assertEqual(os.listdir(outside), [])
        finally:
            shutil.rmtree(outside, ignore_errors=True)


class TextBarTest(unittest.TestCase):
    def setUp(self):
        import grpTestDevice
        grpTestDevice.Clear()

    def test_text_bar_draws_text_and_measures_it(self):
        bar = grp.CreateTextBar(64, 16)
        self.assertNotEqual(bar, 0)
        grp.TextBarSetTextColor(bar, 255, 255, 255)
        grp.TextBarTextOut(bar, 0, 0, "WWW")
        width, height = grp.TextBarGetTextExtent(bar, "WWW")
        self.assertGreater(width, 10)
        self.assertGreater(height, 5)
        grp.RenderTextBar(bar, 10, 10)
        lit = [fx.pixel(x, y) for x in range(10, 10 + width) for y in range(10, 26)]
        self.assertTrue(any(p != fx.BLACK for p in lit))
        grp.ClearTextBar(bar)
        grp.DestroyTextBar(bar)

    def test_bar_that_cannot_be_made_is_zero(self):
        self.assertEqual(grp.CreateTextBar(0, 0), 0)
        self.assertEqual(grp.CreateBigTextBar(-5, 10, 20), 0)

    def test_handle_zero_does_nothing(self):
        self.assertEqual(grp.TextBarGetTextExtent(0, "abc"), (0, 0))
        for call in (
            lambda: grp.RenderTextBar(0, 1, 1),
            lambda: grp.TextBarTextOut(0, 1, 1, "x"),
            lambda: grp.ClearTextBar(0),
            lambda: grp.DestroyTextBar(0),
            lambda: grp.SetTextBarClipRect(0, 0, 0, 1, 1),
        ):
            with self.subTest(call=call):
                self.assertIsNone(call())

    def test_stale_handle_is_refused(self):
        bar = grp.CreateBigTextBar(32, 16, 14)
        grp.DestroyTextBar(bar)
        self.assertIsNone(grp.TextBarGetTextExtent(bar, "abc"))
        self.assertIsNone(grp.TextBarTextOut(bar + 1000, 0, 0, "abc"))
        self.assertIn(b"is not the handle of a live text bar", fx.error_log())


if __name__ == "__main__":
    unittest.main()
