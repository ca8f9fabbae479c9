"""The grpImage script module: image instances by handle, drawn and read back."""
import unittest

import grpImage
import grpTestDevice
import grp_fixture as fx


def setUpModule():
    fx.start()
    fx.write_tga("red.tga", 4, 4, fx.RED)
    fx.write_tga("green.tga", 8, 2, fx.GREEN)


def tearDownModule():
    fx.stop()


class ImageTest(unittest.TestCase):
    def setUp(self):
        grpTestDevice.Clear()
        self.handles = []

    def tearDown(self):
        for handle in self.handles:
            grpImage.Delete(handle)

    def generate(self, name, expanded=False):
        handle = (grpImage.GenerateExpanded if expanded else grpImage.Generate)(name)
        self.handles.append(handle)
        return handle

    def test_image_is_drawn_at_its_position(self):
        image = self.generate("red.tga")
        self.assertEqual((grpImage.GetWidth(image), grpImage.GetHeight(image)), (4, 4))
        grpImage.SetPosition(image, 20.0, 30.0)
        grpImage.Render(image)
        self.assertEqual(fx.pixel(20, 30), fx.RED)
        self.assertEqual(fx.pixel(23, 33), fx.RED)
        self.assertEqual(fx.pixel(24, 30), fx.BLACK)

    def test_diffuse_colour_tints_the_image(self):
        image = self.generate("red.tga")
        grpImage.SetDiffuseColor(image, 1.0, 1.0, 1.0, 0.0)
        grpImage.Render(image)
        self.assertEqual(fx.pixel(1, 1), fx.BLACK)

    def test_file_name_changes_the_picture(self):
        image = self.generate("red.tga")
        grpImage.SetFileName(image, "green.tga")
        self.assertEqual(grpImage.GetWidth(image), 8)
        grpImage.Render(image)
        self.assertEqual(fx.pixel(6, 1), fx.GREEN)
        with self.assertRaisesRegex(RuntimeError, r"Resource is not an image \(filename: notes.txt\)"):
            grpImage.SetFileName(image, "notes.txt")

    def test_expanded_image_scales_and_crops(self):
        image = self.generate("red.tga", expanded=True)
        grpImage.SetScale(image, 2.0, 2.0)
        grpImage.SetPosition(image, 40.0, 40.0)
        grpImage.Render(image)
        self.assertEqual(fx.pixel(47, 47), fx.RED)
        self.assertEqual(fx.pixel(48, 47), fx.BLACK)
        grpImage.SetOrigin(image, 0.0, 0.0)
        grpImage.SetRotation(image, 0.0)
        grpImage.SetRenderingRect(image, 0.0, 0.0, -0.5, 0.0)

    def test_empty_name_gives_no_handle(self):
        self.assertEqual(grpImage.Generate(""), 0)
        self.assertEqual(grpImage.GenerateExpanded(""), 0)

    def test_missing_or_unknown_file_raises(self):
        with self.assertRaisesRegex(RuntimeError, r"Cannot load image \(filename: nothere.tga\)"):
            grpImage.Generate("nothere.tga")
        with self.assertRaisesRegex(RuntimeError, r"Resource is not an image \(filename: notes.txt\)"):
            grpImage.GenerateExpanded("notes.txt")

    def test_handles_are_checked(self):
        plain = self.generate("red.tga")
        for call in (
            lambda: grpImage.GetWidth(0),
            lambda: grpImage.Render(123456),
            lambda: grpImage.SetPosition(plain, "x", 1.0),
            lambda: grpImage.SetOrigin(plain, 1.0, 1.0),
            lambda: grpImage.DeleteExpanded(plain),
            lambda: grpImage.GenerateFromHandle(99999),
            lambda: grpImage.Render(),
        ):
            with self.subTest(call=call):
                with self.assertRaises(TypeError):
                    call()

    def test_handle_of_another_kind_is_refused(self):
        import grpText
        text = grpText.Generate()
        try:
            with self.assertRaises(TypeError):
                grpImage.Render(text)
            image = self.generate("red.tga")
            self.assertIsNone(grpText.GetText(image))
        finally:
            grpText.Destroy(text)

    def test_deleted_handle_is_stale(self):
        image = grpImage.Generate("red.tga")
        grpImage.Delete(image)
        with self.assertRaises(TypeError):
            grpImage.Render(image)
        with self.assertRaises(TypeError):
            grpImage.Delete(image)
        self.assertIn(b"is not the handle of a live image", fx.error_log())
        # A new image never takes the old number.
        self.assertNotEqual(self.generate("red.tga"), image)

    def test_expanded_image_is_deleted_by_either_call(self):
        first = grpImage.GenerateExpanded("red.tga")
        second = grpImage.GenerateExpanded("red.tga")
        grpImage.DeleteExpanded(first)
        grpImage.Delete(second)
        for handle in (first, second):
            with self.assertRaises(TypeError):
                grpImage.GetWidth(handle)


if __name__ == "__main__":
    unittest.main()
