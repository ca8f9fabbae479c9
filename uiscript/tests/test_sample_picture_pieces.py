"""A picture of the sample set has one size, whichever piece of the generator names it: two
pieces that give the same picture (the names compared as the packs compare them, without regard
to case or the kind of slash) at different sizes are found, so that what a window shows does not
hang on which piece happens to come last. The hide toggles of the costume windows and the affect
row are given once, at the affect button's 17 x 15."""
import struct
import unittest

from bootstrapfixture import SAMPLE  # noqa: E402

sample_images = SAMPLE.sample_images
HIDE_TOGGLES = tuple("hidecostume/button_%s_%d.tga" % (look, state) for look in ("show", "hide") for state in (0, 1))


def picture_size(data):
    """(width, height) of a TGA, PNG or DDS picture or of the part of its picture a sprite file
    cuts; None for anything else."""
    if isinstance(data, str):
        data = data.encode("latin-1")
    if data[:8] == b"\x89PNG\r\n\x1a\n":
        return struct.unpack(">II", data[16:24])
    if data[:4] == b"DDS ":
        height, width = struct.unpack("<II", data[12:20])
        return width, height
    if data.startswith(b"title subimage"):
        keys = dict(line.split(None, 1) for line in data.decode("ascii").splitlines() if " " in line)
        return int(keys["right"]) - int(keys["left"]), int(keys["bottom"]) - int(keys["top"])
    if len(data) > 18 and data[1] == 0 and data[2] in (2, 10):
        return struct.unpack("<HH", data[12:16])
    return None


def doubled_sizes(pieces):
    """The pictures that two pieces give at different sizes: (name, the sizes in piece order)."""
    sizes = {}
    for piece in pieces:
        for name, data in piece.items():
            size = picture_size(data)
            if size is not None:
                sizes.setdefault(name.lower().replace("\\", "/"), []).append(size)
    return sorted((name, found) for name, found in sizes.items() if len(set(found)) > 1)


class DoubledSizeFinderTest(unittest.TestCase):
    def test_cases(self):
        tga, png = sample_images.tga, sample_images.png
        sprite = sample_images.sub_sprite
        cases = (
            ("the same size in another colour", [{"a.tga": tga(4, 4, 0xFF000000)}, {"a.tga": tga(4, 4, 0xFFFFFFFF)}],
             []),
            ("another size", [{"a.tga": tga(4, 4, 0)}, {"a.tga": tga(4, 5, 0)}], [("a.tga", [(4, 4), (4, 5)])]),
            ("a name in other capitals and slashes", [{"d:\\UI\\A.png": png(2, 2, 0)}, {"d:/ui/a.png": png(3, 2, 0)}],
             [("d:/ui/a.png", [(2, 2), (3, 2)])]),
            ("a sprite cutting another part", [sprite("ui/b.sub", 8, 8, 0), {"ui/b.sub": sprite("ui/b.sub", 9, 8, 0)[
                "ui/b.sub"]}], [("ui/b.sub", [(8, 8), (9, 8)])]),
            ("a text beside a picture", [{"a.txt": b"hello"}, {"a.txt": b"other"}], []),
        )
        for label, pieces, expected in cases:
            with self.subTest(label):
                self.assertEqual(doubled_sizes(pieces), expected)


class SamplePicturePiecesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pieces = SAMPLE.plain_pack_pieces("SOREL105")

    def test_no_picture_is_given_at_two_sizes(self):
        self.assertEqual(doubled_sizes(self.pieces), [])

    def test_the_pictures_that_were_given_twice_have_the_size_their_windows_place_them_by(self):
        # Each size is what every window naming the picture fits: the whisper dialog's send button
        # stands 80 pixels from its right edge, the character window's stat value centres 20 pixels
        # into its slot with the plus button at 41, the selection's and the whisper's name slots
        # hold a 120 pixel field or a value centred 65 pixels in, the safebox steps its page tabs
        # 52 pixels apart, the information button's two states are one picture's and the cheque
        # sits beside the money's 16 x 14 icon.
        files = SAMPLE.sample_pack_files()
        cases = (
            ("d:/quor vuva/ui/public/xlarge_thin_button_01.sub", (60, 18)),
            ("d:/quor vuva/ui/public/close_button_01.sub", (14, 14)),
            ("d:/quor vuva/ui/public/small_thin_button_01.sub", (61, 18)),
            ("d:/quor vuva/ui/public/small_button_01.sub", (43, 21)),
            ("d:/quor vuva/ui/public/Parameter_Slot_00.sub", (40, 18)),
            ("d:/quor vuva/ui/public/parameter_slot_03.sub", (90, 18)),
            ("d:/quor vuva/ui/public/parameter_slot_04.sub", (114, 18)),
            ("d:/quor vuva/ui/public/Parameter_Slot_05.sub", (130, 18)),
            ("d:/quor vuva/ui/game/windows/tab_button_middle_01.sub", (52, 19)),
            ("d:/quor vuva/ui/pattern/q_mark_01.tga", (16, 16)),
            ("d:/quor vuva/ui/pattern/q_mark_02.tga", (16, 16)),
            ("d:/quor vuva/ui/game/windows/cheque_icon.sub", (16, 14)),
            ("d:/quor vuva/ui/game/belt_inventory/btn_expand_normal.tga", (10, 30)),
        )
        for name, size in cases:
            with self.subTest(name):
                self.assertEqual(picture_size(files[name]), size)

    def test_the_hide_toggles_have_one_size_the_affect_buttons(self):
        self.assertEqual([entry for entry in doubled_sizes(self.pieces) if entry[0] in HIDE_TOGGLES], [])
        files = SAMPLE.sample_pack_files()
        for name in HIDE_TOGGLES:
            with self.subTest(name):
                self.assertEqual(picture_size(files[name]), (17, 15))


if __name__ == "__main__":
    unittest.main()
