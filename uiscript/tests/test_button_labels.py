"""The sample set paints a word into the pictures of the buttons that stand for one, and only
where no layout or script gives the button a text: every button of every built-in layout and of
every layout file of the sample set that shows a labelled picture has no text, no script sets a
text on the child of that name, and each labelled picture keeps the size of its plain one."""
import re
import unittest

import test_layout_table as table
import chr
import checkoutfixture
import configfixture  # noqa: E402
import player
import uiScriptNames
from bootstrapfixture import SAMPLE  # noqa: E402
# The layouts load as in the text-fit test: over the sample pack, with its module set-up.
import test_layout_text_fit as fit
from test_layout_text_fit import SIZES, built_in, packed

setUpModule, tearDownModule = fit.setUpModule, fit.tearDownModule

board_frames, button_labels = SAMPLE.board_frames, SAMPLE.button_labels
Canvas = board_frames.Canvas

_LOADED_FOR_ITS_BODY = (configfixture,)
PICTURE_KEYS = ("default_image", "over_image", "down_image", "disable_image", "up_image")


def buttons(description, layout):
    """(layout, element) of every element below description that shows pictures."""
    found = []
    if isinstance(description, dict):
        if any(description.get(key) for key in PICTURE_KEYS):
            found.append((layout, description))
        for child in description.get("children", ()) or ():
            found += buttons(child, layout)
    return found


def doubled_texts(elements):
    """The elements that show a labelled picture and carry a text of their own."""
    labelled = button_labels.labelled_names()
    doubled = []
    for layout, element in elements:
        pictures = {str(element.get(key)).lower() for key in PICTURE_KEYS if element.get(key)}
        if pictures & set(labelled) and element.get("text"):
            doubled.append("%s %s" % (layout, element.get("name")))
    return doubled


def every_layout_element():
    width, height = SIZES[-1]
    elements = []
    # The names the loader gives the layouts it loads.
    uiScriptNames.publish({"SCREEN_WIDTH": width, "SCREEN_HEIGHT": height,
                           "PLAYER_NAME_MAX_LEN": chr.PLAYER_NAME_MAX_LEN,
                           "DRAGON_SOUL_EQUIPMENT_SLOT_START": player.DRAGON_SOUL_EQUIPMENT_SLOT_START})
    for name in table.present_layouts():
        elements += buttons(built_in(name, width, height), "uiscript/%s.py" % name)
    for name, text in sorted(table.sample_data_layouts().items()):
        elements += buttons(packed(text, width, height), name)
    uiScriptNames.withdraw()
    return elements


def scripts_setting_text(name):
    """The script files that set a text on a child bound by this element name."""
    bound = re.compile(r"([\w.\[\]\"']+)\s*=\s*[\w.]*GetChild\(\s*[\"']%s[\"']\s*\)" % re.escape(name))
    direct = re.compile(r"GetChild\(\s*[\"']%s[\"']\s*\)\.SetText\(" % re.escape(name))
    found = []
    for module, path in sorted(checkoutfixture.scriptSources("rootlib").items()):
        file_name = module + ".py"
        with open(path, encoding="utf-8", errors="replace") as stream:
            source = stream.read()
        names = set(bound.findall(source))
        if direct.search(source) or any(re.search(re.escape(variable) + r"\.SetText\(", source) for variable in names):
            found.append(file_name)
    return found


class ButtonLabelTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.elements = every_layout_element()
        cls.plain = SAMPLE.plain_pack_files("SOREL105")
        cls.files = SAMPLE.sample_pack_files()

    def test_no_button_with_a_labelled_picture_has_a_text_of_its_own(self):
        self.assertEqual(doubled_texts(self.elements), [])

    def test_every_labelled_picture_is_shown_by_a_layout(self):
        shown = {str(element.get(key)).lower() for _, element in self.elements for key in PICTURE_KEYS
                 if element.get(key)}
        self.assertEqual(sorted(set(button_labels.labelled_names()) - shown), [])

    def test_no_script_sets_a_text_on_a_labelled_button(self):
        labelled = set(button_labels.labelled_names())
        names = sorted({element.get("name") for _, element in self.elements
                        if {str(element.get(key)).lower() for key in PICTURE_KEYS if element.get(key)} & labelled})
        self.assertTrue(names)
        found = {name: scripts_setting_text(name) for name in names}
        self.assertEqual({name: files for name, files in found.items() if files}, {})

    def test_a_labelled_picture_keeps_its_size_and_shows_its_word(self):
        for names, word in button_labels.LABELS:
            for name in names:
                with self.subTest(picture=name):
                    key = button_labels.picture_of(self.files, name)
                    plain, labelled = Canvas.read(self.plain[key]), Canvas.read(self.files[key])
                    self.assertEqual((labelled.width, labelled.height), (plain.width, plain.height))
                    changed = sum(a != b for a, b in zip(plain.pixels, labelled.pixels))
                    self.assertGreater(changed, 4 * len(word))

    def test_a_button_with_a_labelled_picture_and_a_text_is_found(self):
        accept = "button/accept_n.png"
        description = {"name": "root", "children": [
            {"name": "labelled", "type": "button", "default_image": accept, "text": "OK"},
            {"name": "plain", "type": "button", "default_image": "d:/quor vuva/ui/public/large_button_01.sub",
             "text": "OK"},
            {"name": "picture", "type": "button", "default_image": accept.upper()}]}
        self.assertEqual(doubled_texts(buttons(description, "fixture")), ["fixture labelled"])

    def test_board_pieces_keep_their_size_and_face_outwards(self):
        cases = (("d:/quor vuva/ui/pattern/board_corner_lefttop.tga", {"left", "top"}),
                 ("d:/quor vuva/ui/pattern/ThinBoard_Line_Bottom.tga", {"bottom"}),
                 ("d:/quor vuva/ui/pattern/titlebar_left.tga", {"left", "top", "bottom"}),
                 ("render/board/right.tga", {"right"}),
                 ("zubshop/lite/common/board/lb_corner.png", {"left", "bottom"}),
                 ("d:/quor vuva/ui/pattern/board_base.tga", None))
        for name, sides in cases:
            with self.subTest(piece=name):
                self.assertEqual(board_frames.outer_sides(name), sides)
                plain, framed = Canvas.read(self.plain[name]), Canvas.read(self.files[name])
                self.assertEqual((framed.width, framed.height), (plain.width, plain.height))
                if sides is None:
                    self.assertEqual(framed.pixels, plain.pixels)
                    continue
                middle = framed.pixels[(framed.height // 2) * framed.width + framed.width // 2]
                edges = {"left": framed.pixels[(framed.height // 2) * framed.width],
                         "right": framed.pixels[(framed.height // 2) * framed.width + framed.width - 1],
                         "top": framed.pixels[framed.width // 2],
                         "bottom": framed.pixels[(framed.height - 1) * framed.width + framed.width // 2]}
                for side, colour in edges.items():
                    self.assertEqual(colour != middle, side in sides, side)


if __name__ == "__main__":
    unittest.main()
