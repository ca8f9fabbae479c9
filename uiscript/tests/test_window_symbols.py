"""The sample set draws what an element is for onto the pictures that were plain squares: every
picture in the symbol tables keeps the size of its plain picture and shows its symbol (an arrow
that points its way, a plus, a minus, a cross, an eye, a magnifier, a pair of arrows, a speech
bubble, or a word that reads back letter by letter), the character window's tab strip and the dungeon window's
page bar name their tabs with the chosen one raised, the race faces carry their class's initial,
every skill of the sample skill table has its icon where the client looks for it, and every
symbol picture is one a layout or a script shows, and every icon the affect row can load names its
affect (a skill buff by the skill that casts it)."""
import os
import re
import sys
import unittest

import test_layout_table as table
import app
import chr
import checkoutfixture
import configfixture  # noqa: E402
import player
import uiScriptNames
from uifixture import overridden
from bootstrapfixture import SAMPLE  # noqa: E402
import test_layout_text_fit as fit
import uiaffectshower  # noqa: E402

setUpModule, tearDownModule = fit.setUpModule, fit.tearDownModule

_LOADED_FOR_ITS_BODY = (configfixture, table)

window_symbols, game_phase_data = SAMPLE.window_symbols, SAMPLE.game_phase_data
# The tools' drawing module, loaded with the generator.
drawing = sys.modules["drawing"]
Canvas, GLYPHS = drawing.Canvas, drawing._GLYPHS
GLYPH_WIDTH, GLYPH_HEIGHT = drawing.GLYPH_WIDTH, drawing.GLYPH_HEIGHT
PICTURE_KEYS = ("default_image", "over_image", "down_image", "disable_image", "up_image", "image")


def mask(canvas, colour, left=0, right=None):
    """The set of (x, y) whose pixel has exactly this colour, between the columns left and right."""
    right = canvas.width if right is None else right
    return {(x, y) for y in range(canvas.height) for x in range(left, right)
            if canvas.pixels[y * canvas.width + x] == colour}


def read_word(points):
    """The letters the points spell in the tools' 5 x 7 font, at scale 2 or 1, or None when they
    spell nothing: each letter cell must be a glyph of the font and every point must lie in one."""
    if not points:
        return None
    left, top = min(x for x, _ in points), min(y for _, y in points)
    right = max(x for x, _ in points)
    for scale in (2, 1):
        step = (GLYPH_WIDTH + 1) * scale
        for start in range(left - (GLYPH_WIDTH - 1) * scale, left + 1):
            letters, covered, x0 = [], set(), start
            while x0 <= right:
                cells = tuple("".join("#" if (x0 + column * scale, top + row * scale) in points else "."
                                      for column in range(GLYPH_WIDTH)) for row in range(GLYPH_HEIGHT))
                letter = next((name for name, glyph in GLYPHS.items() if glyph == cells), None)
                if letter is None:
                    break
                letters.append(letter)
                covered.update((x0 + cx, top + cy) for cx in range(GLYPH_WIDTH * scale)
                               for cy in range(GLYPH_HEIGHT * scale))
                x0 += step
            word = "".join(letters).strip()
            if word and x0 > right and points <= covered:
                return word
    return None


def direction(points):
    """Where an arrow points: its tip lies opposite the heavier side of its bounding box."""
    xs, ys = [x for x, _ in points], [y for _, y in points]
    dx = sum(xs) / len(xs) - (min(xs) + max(xs)) / 2.0
    dy = sum(ys) / len(ys) - (min(ys) + max(ys)) / 2.0
    if abs(dx) > abs(dy):
        return "left" if dx > 0 else "right"
    return "up" if dy > 0 else "down"


def sign(points):
    """"plus", "minus" or "close" by the symbol's shape: a cross of bars, one bar, or two
    diagonals (the middle of each side of the bounding box empty)."""
    xs, ys = [x for x, _ in points], [y for _, y in points]
    width, height = max(xs) - min(xs) + 1, max(ys) - min(ys) + 1
    cx, cy = (min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2
    if height * 2 < width:
        return "minus"
    if (cx, min(ys)) in points and (min(xs), cy) in points and (min(xs), min(ys)) not in points:
        return "plus"
    if (min(xs), min(ys)) in points and (max(xs), max(ys)) in points and (cx, min(ys)) not in points:
        return "close"
    return None


def bubble(points):
    """Whether the figure is a speech bubble: a body wider than high with its tail, narrower than
    the body, hanging from its left half below it."""
    xs, ys = [x for x, _ in points], [y for _, y in points]
    rows = {y: [x for x, yy in points if yy == y] for y in set(ys)}
    widest = max(len(row) for row in rows.values())
    cx = (min(xs) + max(xs)) / 2.0
    low = rows[max(ys)]
    body = [y for y, row in rows.items() if len(row) * 10 >= widest * 9]
    return (max(xs) - min(xs) > max(body) - min(body) and max(low) < cx and len(low) * 2 < widest
            and max(ys) > max(body) + 2)


def figure(canvas, points):
    """"eye", "magnifier", "swap" or "bubble" by the figure's shape: a wide lens round a dark pupil;
    a ring round a hole with a handle to the lower right; an arrow pointing left over one pointing
    right; a speech bubble."""
    xs, ys = [x for x, _ in points], [y for _, y in points]
    cx, cy = (min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2
    pupil = canvas.pixels[cy * canvas.width + cx] == window_symbols.SHADOW
    if pupil and max(xs) - min(xs) > 2 * (max(ys) - min(ys)):
        return "eye"
    upper = {(x, y) for x, y in points if y < canvas.height // 2}
    lower = points - upper
    if upper and lower and direction(upper) == "left" and direction(lower) == "right":
        return "swap"
    if bubble(points):
        return "bubble"
    ring = {(x, y) for x, y in points if x < canvas.width * 0.7 and y < canvas.height * 0.7}
    rx = [x for x, _ in ring]
    ry = [y for _, y in ring]
    middle = ((min(rx) + max(rx)) // 2, (min(ry) + max(ry)) // 2)
    if middle not in points and (max(xs), max(ys)) in points:
        return "magnifier"
    return None


def shown(canvas, symbol):
    """The symbol the picture shows, in the form of the table's entries; None for none."""
    kind = symbol[0]
    right = symbol[2] if kind == "caption" else symbol[1] if kind == "bubble" else None
    points = mask(canvas, window_symbols.SYMBOL, 0, right)
    if not points:
        return None
    if kind == "arrow":
        return ("arrow", direction(points))
    if kind in ("word", "caption"):
        return (kind, read_word(points)) + symbol[2:]
    if kind in ("eye", "magnifier", "swap"):
        return (figure(canvas, points),)
    if kind == "bubble":
        # Nothing of it lies under the quick slots over the picture's right part.
        whole = mask(canvas, window_symbols.SYMBOL)
        return ("bubble" if bubble(points) else figure(canvas, points), symbol[1] if whole == points else None)
    if kind == "captions":
        words = []
        for word, centre in symbol[1]:
            half = drawing.text_width(word) // 2 + 3
            words.append((read_word({(x, y) for x, y in points if abs(x - centre) <= half}), centre))
        return (kind, tuple(words), min(y for _, y in points))
    return (sign(points),)


def pictures_of(description):
    """The picture names of description and every element below it, in lower case."""
    if not isinstance(description, dict):
        return set()
    found = {str(description[key]).lower() for key in PICTURE_KEYS if description.get(key)}
    # An animation's frames.
    found |= {str(frame).lower() for frame in description.get("images", ()) or ()}
    for child in description.get("children", ()) or ():
        found |= pictures_of(child)
    return found


def layout_pictures():
    """Every picture a built-in layout or a layout file of the sample set names."""
    width, height = fit.SIZES[-1]
    uiScriptNames.publish({"SCREEN_WIDTH": width, "SCREEN_HEIGHT": height,
                           "PLAYER_NAME_MAX_LEN": chr.PLAYER_NAME_MAX_LEN,
                           "DRAGON_SOUL_EQUIPMENT_SLOT_START": player.DRAGON_SOUL_EQUIPMENT_SLOT_START})
    try:
        found = set()
        for name in table.present_layouts():
            found |= pictures_of(fit.built_in(name, width, height))
        for name, text in sorted(table.sample_data_layouts().items()):
            found |= pictures_of(fit.packed(text, width, height))
        return found
    finally:
        uiScriptNames.withdraw()


def element(description, name):
    """The element of that name at or below description."""
    if description.get("name") == name:
        return description
    for child in description.get("children", ()) or ():
        found = element(child, name) if isinstance(child, dict) else None
        if found:
            return found
    return None


def named_forms(name):
    """The forms in which a script may name a picture: its file name, that name with its number
    put in by a format ("page_%d.png"), or its stem as a table entry or a stem to which a state
    number is added ("change_btn_s")."""
    base = os.path.basename(name)
    stem = os.path.splitext(base)[0]
    return (base, re.sub(r"\d+", "%d", base), '"%s"' % stem, '"%s"' % re.sub(r"_\d+$", "", stem))


class WindowSymbolTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.plain = SAMPLE.plain_pack_files("SOREL105")
        cls.files = SAMPLE.sample_pack_files()

    def picture(self, name):
        key = SAMPLE.button_labels.picture_of(self.files, name)
        plain, drawn = Canvas.read(self.plain[key]), Canvas.read(self.files[key])
        self.assertEqual((drawn.width, drawn.height), (plain.width, plain.height))
        return plain, drawn

    def test_each_picture_shows_its_symbol_and_keeps_its_size(self):
        for names, symbol in window_symbols.SYMBOLS:
            for name in names:
                with self.subTest(picture=name):
                    plain, drawn = self.picture(name)
                    self.assertIsNone(shown(plain, symbol))
                    self.assertEqual(shown(drawn, symbol), symbol)

    def test_a_symbol_changes_only_the_pixels_it_covers(self):
        # Every state of a button keeps its face around the symbol and its shadow.
        drawn_colours = {window_symbols.SYMBOL, window_symbols.SHADOW}
        for names, _ in window_symbols.SYMBOLS:
            for name in names:
                with self.subTest(picture=name):
                    plain, drawn = self.picture(name)
                    changed = [(a, b) for a, b in zip(plain.pixels, drawn.pixels) if a != b]
                    self.assertTrue(changed)
                    self.assertEqual([b for _, b in changed if b not in drawn_colours], [])

    def test_each_tab_strip_names_its_tabs_and_raises_the_chosen_one(self):
        # The character window's tabs and the dungeon window's page bar.
        for name, tabs, top, _, chosen in window_symbols.tab_strip_names():
            with self.subTest(strip=name):
                _, strip = self.picture(name)
                for index, (word, left, width) in enumerate(tabs):
                    self.assertEqual(read_word(mask(strip, window_symbols.SYMBOL, left, left + width)), word)
                    face = strip.pixels[(top + 3) * strip.width + left + 2]
                    raised = window_symbols.TAB_CHOSEN if index == chosen else window_symbols.TAB_FACE
                    self.assertEqual(face, raised, word)

    def test_each_race_face_carries_its_class_initial(self):
        for name, job in window_symbols.FACES:
            with self.subTest(face=name):
                plain, drawn = self.picture(name)
                self.assertEqual(len(set(plain.pixels)), 1)
                self.assertEqual(read_word(mask(drawn, window_symbols.SYMBOL)), window_symbols.initial(job))

    def test_the_face_frame_shows_the_race_face_through_its_middle(self):
        # The character windows lay the frame over the face, the face 4 pixels in from its edge.
        for layout in ("characterwindow", "characterwindownew"):
            with self.subTest(layout=layout):
                width, height = fit.SIZES[-1]
                board = fit.built_in(layout, width, height)
                frame, face = element(board, "Face_Slot"), element(board, "Face_Image")
                inset = (face["x"] - frame["x"], face["y"] - frame["y"])
                self.assertEqual(inset, (4, 4))
                picture = Canvas.read(self.files[SAMPLE.button_labels.picture_of(self.files, frame["image"])])
                size = picture.width
                alpha = [[picture.pixels[y * size + x] >> 24 for x in range(size)] for y in range(size)]
                self.assertTrue(all(alpha[y][x] == 0xFF for y in range(size) for x in range(size)
                                    if min(x, y, size - 1 - x, size - 1 - y) < 4))
                self.assertTrue(all(alpha[y][x] == 0 for y in range(4, size - 4) for x in range(4, size - 4)))

    def test_no_word_is_drawn_where_the_extended_stats_cover_their_bar(self):
        width, height = fit.SIZES[-1]
        block = element(fit.built_in("characterwindownew", width, height), "Status_Extent")
        bar, icon = element(block, "Status_Extent_Label"), element(block, "MSPD_IMG")
        picture = Canvas.read(self.files[SAMPLE.button_labels.picture_of(self.files, bar["image"])])
        # The icons stand over the bar's rows from the fifth down, too few above them for a word.
        self.assertLess(icon["y"] - bar["y"], GLYPH_HEIGHT)
        self.assertEqual(mask(picture, window_symbols.SYMBOL), set())

    def test_every_skill_has_an_icon_with_its_initials_for_each_grade_the_client_reads(self):
        rows = [line.split("\t") for line in game_phase_data.skill_desc().splitlines()]
        self.assertEqual(len(rows), len(game_phase_data.skills()))
        # One icon per skill: no two skills of a kind share their initials.
        marks = {(row[1], game_phase_data.initials(row[2])) for row in rows}
        self.assertEqual(len(marks), len(rows))
        folders = {"WARRIOR": "warrior", "ASSASSIN": "assassin", "SURA": "sura", "SHAMAN": "shaman",
                   "PASSIVE": "passive", "SUPPORT": "common/support", "HORSE": "common/horse", "GUILD": "common/guild"}
        graded = ("WARRIOR", "ASSASSIN", "SURA", "SHAMAN", "PASSIVE")
        for row in rows:
            number, kind, name, icon = int(row[0]), row[1], row[2], row[12]
            with self.subTest(skill=number):
                self.assertNotIn(str(number), name)
                folder = "d:/quor vuva/ui/skill/%s/" % ("common/support" if number == 130 else folders[kind])
                names = ([folder + icon + "_%02d.sub" % grade for grade in (1, 2, 3)]
                         if kind in graded or number == 130 else [folder + icon + ".sub"])
                rims = set()
                for sprite in names:
                    key = SAMPLE.button_labels.picture_of(self.files, sprite)
                    picture = Canvas.read(self.files[key])
                    self.assertEqual((picture.width, picture.height), (32, 32))
                    self.assertEqual(read_word(mask(picture, 0xFFFFFFFF)), game_phase_data.initials(name))
                    rims.add(picture.pixels[0])
                self.assertEqual(len(rims), len(names))

    def test_every_affect_icon_names_its_affect(self):
        # The table as each arrangement of the row builds it, with every affect its switches add.
        switches = ("QEL_ENABLE_AUTO_HUNT", "QEL_ENABLE_NEW_BRAVE_CAPE", "QEL_ENABLE_RENEWAL_PICKUP_AFFECT",
                    "QEL_ENABLE_AFFECT_POTION", "QEL_ENABLE_ATTRACT_RANGER", "QEL_ENABLE_UNLIMITED_SKILL",
                    "QEL_ENABLE_TITLE_SYSTEM", "ENABLE_ZUBSHOP_RENEWAL", "EXTEND_ZUBSHOP_ULTIMATE",
                    "ENABLE_TREASURE_HUNT")
        icons = set(uiaffectshower.LovePointImage.FILE_DICT.values()) | {"affect/0.png", "affect/16.png"}
        icons |= set(uiaffectshower._HORSE_FILES.values())
        tables = []
        for renewal in (0, 1):
            with overridden(app, QEL_ENABLE_RENEWAL_AFFECT_SHOWER=renewal, **{name: 1 for name in switches}):
                tables.append(uiaffectshower._buildAffectDataDict(uiaffectshower.AffectShower.MALL_DESC_IDX_START))
        for affects in tables:
            icons |= {record[1] for record in affects.values()}
        self.assertIn("d:/quor vuva/ui/skill/common/affect/treasure_hunt_refine_buff.sub", icons)
        words = window_symbols.symbol_names()
        self.assertEqual(sorted(name for name in icons if name.lower() not in words), [])
        # A skill buff reads as the skill that casts it, and its icon carries that skill's initials.
        buffs = {key: record for key, record in tables[1].items() if player.AffectIndexToSkillIndex(key)}
        self.assertEqual(len(buffs), len(game_phase_data.SKILL_BUFFS))
        for key, (description, icon, _, _) in sorted(buffs.items()):
            with self.subTest(affect=key):
                name = game_phase_data.skill_name(player.AffectIndexToSkillIndex(key))
                self.assertEqual(description, name)
                picture = Canvas.read(self.files[SAMPLE.button_labels.picture_of(self.files, icon)])
                self.assertEqual(read_word(mask(picture, window_symbols.SYMBOL)), game_phase_data.initials(name))

    def test_every_symbol_picture_is_shown_by_a_layout_or_a_script(self):
        shown_by_layouts = layout_pictures()
        sources = []
        for module, path in sorted(checkoutfixture.scriptSources("rootlib").items()):
            with open(path, encoding="utf-8", errors="replace") as stream:
                sources.append(stream.read().lower())
        # The sample set's own texts (the encyclopedia's article names its pictures).
        sources += [data.lower() for data in self.files.values() if isinstance(data, str)]
        source = "\n".join(sources)
        missing = [name for name in sorted(window_symbols.symbol_names())
                   if name not in shown_by_layouts and not any(form in source for form in named_forms(name))]
        self.assertEqual(missing, [])

    def test_the_chat_button_bubble_stays_clear_of_the_quick_slots_over_it(self):
        width, height = fit.SIZES[-1]
        board = element(fit.built_in("taskbar", width, height), "quickslot_board")
        free = element(board, "quick_slot_2")["x"] - element(board, "ExpandButton")["x"]
        self.assertEqual(window_symbols.CHAT_BUTTON_FREE, free)

    def test_the_readers_tell_a_wrong_picture(self):
        # A word drawn one letter short and an arrow turned the other way are told apart.
        canvas = Canvas(40, 16, 0xFF303030)
        canvas.text(2, 4, "VI", window_symbols.SYMBOL)
        self.assertEqual(read_word(mask(canvas, window_symbols.SYMBOL)), "VI")
        canvas = Canvas(16, 16, 0xFF303030)
        canvas.polygon([(12, 8), (4, 3), (4, 13)], window_symbols.SYMBOL)
        self.assertEqual(direction(mask(canvas, window_symbols.SYMBOL)), "right")
        self.assertIsNone(read_word(set()))
        # A body without its tail, or with the tail on the right, is no speech bubble.
        body = {(x, y) for x in range(5, 27) for y in range(6, 20)}
        self.assertTrue(bubble(body | {(x, y) for y in range(20, 27) for x in range(7, 12 - (y - 20) // 2)}))
        self.assertFalse(bubble(body))
        self.assertFalse(bubble(body | {(x, y) for y in range(20, 27) for x in range(20, 25 - (y - 20) // 2)}))


if __name__ == "__main__":
    unittest.main()
