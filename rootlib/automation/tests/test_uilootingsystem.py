"""The loot filter window over the real window manager and layout loader: its layout, the
catalogue of topics with their options and ranges and where they are placed, the widgets'
corrections and toggles, the three questions, scrolling, the premium gate, and the settings
file under the client's data folder with what it hands to the engine."""
import contextlib
import gc
import importlib
import json
import os
import shutil
import tempfile
import unittest

# The window writes into the working folder: every test runs in a folder of its own.
_WORKING = tempfile.mkdtemp(prefix="lootfilter")
_STARTED_IN = os.getcwd()
os.chdir(_WORKING)

import sysdialogfixture as sx  # noqa: E402
from sysdialogfixture import overridden  # noqa: E402
from gamefixture import RecordingStandIn  # noqa: E402
from sampletexts import INTERFACE_TEXTS  # noqa: E402

import app  # noqa: E402
import chr  # noqa: E402
import ime  # noqa: E402
import wndMgr  # noqa: E402
import ui  # noqa: E402
import uilootingsystem  # noqa: E402

TOPIC_KEYS = ["weapon", "armor", "head", "common", "costume", "ds", "unique", "refine", "potion", "fish_mining",
              "mount_pet", "skill_book", "etc", "event"]
JOBS = ["warrior", "sura", "assassin", "shaman"]
TOPS_OFF = [0, 130, 260, 390, 574, 683, 756, 829, 920, 1011, 1102, 1193, 1302, 1429]
TOPS_ON = [0, 148, 296, 444, 628, 737, 810, 883, 974, 1065, 1156, 1247, 1356, 1483]
HEIGHTS_OFF = [105, 105, 105, 153, 89, 57, 57, 57, 57, 57, 73, 73, 105, 23]
NAME = "Hero"


def setUpModule():
    sx.startDevice()
    ime.Enable()


def tearDownModule():
    ime.Disable()
    sx.stopDevice()
    os.chdir(_STARTED_IN)
    shutil.rmtree(_WORKING, ignore_errors=True)


def options(topic):
    return [option.GetKey() for category in topic.GetCategory() for option in category.GetOptions()]


def ranges(topic):
    return [(r.GetKey(), r.min, r.max) for category in topic.GetCategory() for r in category.GetRanges()]


def first(window, key):
    return next(topic for topic in window.topic_dict if topic.GetKey() == key)


def weaponRefine(window):
    return first(window, "weapon").GetCategory()[0].GetRanges()[0]


class LootFilterCase(unittest.TestCase):
    switches = {}

    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        shutil.rmtree("data", ignore_errors=True)
        self.name = NAME
        self.affect = False
        self.player = RecordingStandIn(results={"GetName": lambda: self.name,
                                                "CheckAffect": lambda kind, point: self.affect})
        self.item = RecordingStandIn()
        self.chat = sx.Chat()
        self.stack.enter_context(overridden(uilootingsystem, player=self.player, item=self.item, chat=self.chat))
        self.stack.enter_context(overridden(app, **dict({"ENABLE_WOLFMAN_CHARACTER": 0}, **self.switches)))
        self.window = None

    def tearDown(self):
        if self.window is not None:
            for name in ("init_question_dialog", "save_question_dialog", "close_question_dialog"):
                dialog = getattr(self.window, name)
                if dialog:
                    dialog.Close()
            self.window.Hide()
        self.window = None
        # The window manager hands the focus back to the window that held it before.
        for _ in range(8):
            wndMgr.KillFocus()
        gc.collect()
        self.stack.close()
        shutil.rmtree("data", ignore_errors=True)

    def build(self):
        self.window = uilootingsystem.LootingSystem()
        return self.window

    def handed(self):
        return [args[0] for args in self.item.named("SaveLootingSettings")]

    def path(self, name=NAME):
        return os.path.join(_WORKING, "data", "looting", name)

    def writeFile(self, content, name=NAME):
        os.makedirs(os.path.dirname(self.path(name)), exist_ok=True)
        with open(self.path(name), "wb") as f:
            f.write(content if isinstance(content, bytes) else json.dumps(content).encode())

    def saved(self, name=NAME):
        with open(self.path(name), "rb") as f:
            return json.loads(f.read())

    def save(self):
        self.window._LootingSystem__OnClickSaveButton()
        self.window.save_question_dialog.acceptButton.CallEvent()


class LayoutAndCatalogueTest(LootFilterCase):
    def test_the_layout_binds_its_children_and_sets_the_events(self):
        window = self.build()
        self.assertEqual((window.GetWidth(), window.GetHeight()), (316, 462))
        self.assertEqual(window.GetLocalPosition(), (800 // 2 - 158, 600 // 2 - 231))
        self.assertIs(window.mask_window, window.GetChild("object_area_window"))
        self.assertEqual((window.mask_window.GetWidth(), window.mask_window.GetHeight()), (270, 380))
        self.assertEqual(window.scroll_bar.GetScrollStep(), uilootingsystem.SCROLL_STEP)
        self.assertEqual(window.init_button.GetText(), INTERFACE_TEXTS["LOOTING_SYSTEM_INIT"])
        self.assertEqual(window.save_button.GetText(), INTERFACE_TEXTS["LOOTING_SYSTEM_SAVE"])
        self.assertFalse(hasattr(window, "board"))
        self.assertFalse(hasattr(window, "message_bg"))
        self.assertFalse(window.IsShow())
        import lootingsystem
        self.assertEqual((lootingsystem.PATTERN_X_COUNT, lootingsystem.PATTERN_Y_COUNT), (16, 22))
        tiles = {tile["name"]: tile for tile in lootingsystem.window["children"][0]["children"][0]["children"]}
        self.assertEqual(tiles["pattern_center_img"]["rect"], (0.0, 0.0, 16, 22))
        self.assertEqual(tiles["pattern_right_bottom_img"]["x"], 278)

    def test_the_catalogue_without_and_with_the_wolfman(self):
        for wolfman, jobs, tops, total in ((0, JOBS, TOPS_OFF, 1116), (1, JOBS + ["wolfman"], TOPS_ON, 1132)):
            with self.subTest(wolfman=wolfman), overridden(app, ENABLE_WOLFMAN_CHARACTER=wolfman):
                window = self.build()
                self.assertEqual([topic.GetKey() for topic in window.topic_dict], TOPIC_KEYS)
                for key in ("weapon", "armor", "head"):
                    self.assertEqual(options(first(window, key)), jobs)
                self.assertEqual(options(first(window, "skill_book")), jobs + ["public"])
                self.assertEqual(sum(len(options(topic)) for topic in window.topic_dict), 58 + 4 * wolfman)
                self.assertEqual([topic.y for topic in window.topic_dict], tops)
                self.assertEqual(window.scroll_value, total)
                if not wolfman:
                    self.assertEqual([topic.GetHeight() for topic in window.topic_dict], HEIGHTS_OFF)
                self.window = None
                gc.collect()

    def test_options_ranges_and_labels(self):
        window = self.build()
        self.assertEqual(options(first(window, "costume")), ["weapon", "armor", "hair", "acce", "aura", "etc"])
        self.assertEqual(options(first(window, "mount_pet")), ["charged_pet", "mount", "free_pet", "egg"])
        self.assertEqual(first(window, "event").GetCategory(), [])
        for topic in window.topic_dict:
            expected = [("refine", 0, 200), ("wearing_level", 0, 120)] if topic.GetKey() in TOPIC_KEYS[:4] else []
            self.assertEqual(ranges(topic), expected, topic.GetKey())
        mountPet = first(window, "mount_pet")
        self.assertEqual(mountPet.title_text.GetText(), mountPet.GetCategory()
                         [0].GetOptions()[1].option_title.GetText())
        # Every label the catalogue names is an interface text of the sample set.
        labels = [entry[1:4] for entry in uilootingsystem._CATALOGUE]
        keys = {key for entry in labels for key in entry if key}
        for topic in window.topic_dict:
            for category in topic.GetCategory():
                for option in category.GetOptions():
                    self.assertIn(option.option_title.GetText(), INTERFACE_TEXTS.values())
        self.assertEqual([key for key in sorted(keys) if key not in INTERFACE_TEXTS], [])

    def test_the_weapon_topic_is_placed_as_worked_out(self):
        window = self.build()
        weapon = first(window, "weapon")
        category = weapon.GetCategory()[0]
        self.assertEqual(weapon.title_img.GetLocalPosition(), (0, 0))
        self.assertEqual(weapon.state_btn.GetLocalPosition(), (225, 2))
        self.assertEqual(category.title.GetLocalPosition(), (4, 30))
        self.assertEqual([o.option_title.GetLocalPosition() for o in category.GetOptions()],
                         [(10, 48), (144, 48), (10, 66), (144, 66)])
        self.assertEqual([r.desc_title.GetLocalPosition() for r in category.GetRanges()], [(4, 86), (4, 105)])
        self.assertEqual(category.GetRanges()[0].range_img.GetLocalPosition(), (144, 85))


class WidgetTest(LootFilterCase):
    def test_range_corrections(self):
        window = self.build()
        window.Open()
        refine = weaponRefine(window)
        wearing = first(window, "weapon").GetCategory()[0].GetRanges()[1]
        cases = [(refine, "250", "200", "200", "200"), (refine, "50", "10", "10", "10"),
                 (wearing, "0", "999", "0", "120"), (refine, "", "150", "0", "200"), (refine, "007", "50", "7", "50")]
        for filterRange, low, high, shownLow, shownHigh in cases:
            with self.subTest(low=low, high=high):
                filterRange.range_min_value.SetText(low)
                filterRange.range_max_value.SetText(high)
                filterRange.range_min_value.SetFocus()
                filterRange.range_min_value.OnIMEReturn()
                self.assertEqual((filterRange.range_min_value.GetText(), filterRange.range_max_value.GetText()),
                                 (shownLow, shownHigh))
                self.assertFalse(filterRange.range_min_value.IsFocus())
        refine.range_min_value.SetText("")
        self.assertEqual(refine.GetMinValue(), 0)
        refine.SetMaxValue(35)
        self.assertEqual((refine.range_max_value.GetText(), refine.GetMaxValue()), ("35", 35))

    def test_a_range_row_its_fresh_fields_and_the_tab_key(self):
        window = self.build()
        filterRange = uilootingsystem.Range(window, ui.Window(), "range", 0, 200, "refine")
        fields = (filterRange.range_min_value, filterRange.range_max_value)
        self.assertEqual([(field.GetText(), field.IsFocus()) for field in fields], [("0", False), ("200", False)])
        self.assertEqual([field.GetLocalPosition() for field in fields], [(2, 3), (50, 3)])
        self.assertEqual(filterRange.GetHeight(), 16)
        filterRange.Arrange(4, 100)
        filterRange.UpdatePosition(40)
        self.assertEqual((filterRange.desc_title.GetLocalPosition(), filterRange.range_img.GetLocalPosition()),
                         ((4, 60), (144, 59)))
        self.assertEqual((filterRange.x, filterRange.y), (4, 100))
        fields[0].SetText("250")
        self.assertEqual(filterRange.GetMinValue(), 250)
        fields[0].SetFocus()
        fields[0].OnIMETab()
        self.assertEqual([(field.GetText(), field.IsFocus()) for field in fields], [("200", False), ("200", False)])

    def test_escape_in_a_range_field_asks_to_leave(self):
        window = self.build()
        window.Open()
        field = weaponRefine(window).range_max_value
        field.SetFocus()
        self.assertTrue(field.OnPressEscapeKey())
        self.assertIsNotNone(window.close_question_dialog)
        self.assertTrue(window.IsShow())

    def test_a_click_toggles_an_option_and_a_topic(self):
        window = self.build()
        window.Open()
        option = first(window, "weapon").GetCategory()[0].GetOptions()[0]
        self.assertIs(option.IsChecked(), True)
        sx.clickAt(option.option_title, 20, 5)
        self.assertIs(option.IsChecked(), False)
        self.assertTrue(option.option_btn.name.endswith("uncheck_box.sub"))
        option.SetChecked(0)
        self.assertEqual(option.IsChecked(), 0)
        topic = first(window, "weapon")
        sx.clickAt(topic.state_btn)
        self.assertIs(topic.GetState(), False)
        self.assertEqual(topic.state_btn.GetText(), INTERFACE_TEXTS["LOOTING_SYSTEM_OFF"])
        topic.SetState(True)
        self.assertEqual(topic.state_btn.GetText(), INTERFACE_TEXTS["LOOTING_SYSTEM_ON"])
        topic.EventProgress("mouse_over_in")
        self.assertTrue(topic.toolTip.IsShow())
        topic.EventProgress("something else")
        self.assertTrue(topic.toolTip.IsShow())
        topic.EventProgress("mouse_over_out")
        self.assertFalse(topic.toolTip.IsShow())

    def test_an_option_keeps_its_place_and_the_state_it_is_given(self):
        parent = ui.Window()
        option = uilootingsystem.Option(parent, "option", "warrior")
        self.assertEqual((option.option_title.GetLocalPosition(), option.GetKey(), option.GetHeight()),
                         ((0, 0), "warrior", 16))
        self.assertEqual(option.option_btn.GetLocalPosition(), (105, 1))
        self.assertTrue(option.option_btn.name.endswith("/check_box.sub"))
        # (place after Arrange, scrolled by, place shown)
        for scrolled, shown in ((30, (10, 18)), (0, (10, 48))):
            with self.subTest(scrolled=scrolled):
                option.Arrange(10, 48)
                option.UpdatePosition(scrolled)
                self.assertEqual(option.option_title.GetLocalPosition(), shown)
                self.assertEqual((option.x, option.y), (10, 48))
        # (value given, value read back, picture shown)
        for value, picture in ((0, "/uncheck_box.sub"), (1, "/check_box.sub")):
            with self.subTest(value=value):
                option.SetChecked(value)
                self.assertIs(option.IsChecked(), value)
                self.assertTrue(option.option_btn.name.endswith(picture))
        # The click handler stores a boolean whatever it was given.
        option._Option__ToggleChecked()
        self.assertIs(option.IsChecked(), False)

    def test_without_the_clipping_switch_an_option_sets_no_mask(self):
        parent = ui.Window()
        masked = []
        with overridden(app, **{"__KW_CLIP_MASK__": 0}), \
                overridden(ui.Window, SetClippingMaskWindow=lambda self, parent: masked.append(self)):
            uilootingsystem.Option(parent, "option", "warrior")
        self.assertEqual(masked, [])

    def test_category_geometry(self):
        window = self.build()
        cases = [(0, 0, 30, 16), (1, 0, 48, 16), (3, 0, 66, 32), (0, 2, 69, 48), (5, 2, 123, 80)]
        for optionCount, rangeCount, maxY, height in cases:
            with self.subTest(options=optionCount, ranges=rangeCount):
                category = uilootingsystem.Category(window.mask_window, "title")
                for index in range(optionCount):
                    category.AddOption("option", "o%d" % index)
                for index in range(rangeCount):
                    category.AddRange(window, "range", 0, 10)
                category.Arrange(0, 30)
                self.assertEqual((category.GetPositionMaxY(), category.GetHeight()), (maxY, height))
                category.UpdatePosition(50)
                self.assertEqual(category.title.GetLocalPosition(), (4, -20))
        self.assertEqual(category.GetRanges()[0].GetKey(), "")

    def test_scrolling_moves_every_topic(self):
        window = self.build()
        window.Open()
        window.scroll_bar.SetPos(1.0)
        last = window.topic_dict[-1]
        self.assertEqual(last.title_img.GetLocalPosition(), (0, TOPS_OFF[-1] - 1116))
        self.assertEqual(last.y, TOPS_OFF[-1])
        position = window.scroll_bar.GetPos()
        self.assertTrue(window.OnMouseWheel(-120))
        self.assertEqual(window.scroll_bar.GetPos(), position)
        self.assertTrue(window.OnMouseWheel(120))
        self.assertLess(window.scroll_bar.GetPos(), position)
        self.assertTrue(window.OnMouseWheelButtonDown())
        window.scroll_bar = None
        self.assertIs(window.OnMouseWheel(120), False)
        self.assertIs(window.OnMouseWheelButtonUp(), False)


class QuestionTest(LootFilterCase):
    def test_opening_twice_reloads_nothing(self):
        window = self.build()
        window.Open()
        self.assertEqual(len(self.handed()), 2)
        window.Open()
        self.assertEqual(len(self.handed()), 2)

    def test_closing_asks_and_cancelling_keeps_the_changes(self):
        window = self.build()
        window.Open()
        first(window, "weapon").SetState(False)
        window.GetChild("board").titleBar.btnClose.CallEvent()
        dialog = window.close_question_dialog
        self.assertEqual(dialog.textLine.GetText(), INTERFACE_TEXTS["LOOTING_SYSTEM_EXIT_WITHOUT_SAVING"])
        dialog.cancelButton.CallEvent()
        self.assertIsNone(window.close_question_dialog)
        self.assertTrue(window.IsShow())
        self.assertIs(first(window, "weapon").GetState(), False)
        window.Close()
        window.close_question_dialog.acceptButton.CallEvent()
        self.assertFalse(window.IsShow())
        self.assertFalse(os.path.exists(self.path()))

    def test_one_question_at_a_time(self):
        window = self.build()
        window.Open()
        window.Close()
        closing = window.close_question_dialog
        window._LootingSystem__OnClickInitButton()
        window._LootingSystem__OnClickSaveButton()
        self.assertEqual((window.init_question_dialog, window.save_question_dialog), (None, None))
        closing.cancelButton.CallEvent()
        window._LootingSystem__OnClickInitButton()
        window._LootingSystem__OnClickSaveButton()
        window.Close()
        self.assertEqual((window.save_question_dialog, window.close_question_dialog), (None, None))

    def test_reset_restores_the_defaults_without_saving(self):
        window = self.build()
        window.Open()
        first(window, "ds").SetState(False)
        first(window, "ds").GetCategory()[0].GetOptions()[1].SetChecked(False)
        weaponRefine(window).SetMinValue(77)
        window._LootingSystem__OnClickInitButton()
        window.init_question_dialog.acceptButton.CallEvent()
        self.assertIsNone(window.init_question_dialog)
        self.assertTrue(window.IsShow())
        self.assertIs(first(window, "ds").GetState(), True)
        self.assertIs(first(window, "ds").GetCategory()[0].GetOptions()[1].IsChecked(), True)
        self.assertEqual(weaponRefine(window).GetMinValue(), 0)
        self.assertFalse(os.path.exists(self.path()))

    def test_escape_hides_at_once_and_an_open_question_stays(self):
        window = self.build()
        window.Open()
        window._LootingSystem__OnClickSaveButton()
        self.assertTrue(window.OnPressEscapeKey())
        self.assertFalse(window.IsShow())
        self.assertTrue(window.save_question_dialog.IsShow())
        window.save_question_dialog.acceptButton.CallEvent()
        self.assertTrue(os.path.exists(self.path()))


class SettingsTest(LootFilterCase):
    def test_without_a_file_the_engine_gets_the_empty_record(self):
        window = self.build()
        self.assertEqual(self.handed(), ["{}"])
        self.assertTrue(os.path.isdir(os.path.join(_WORKING, "data", "looting")))
        self.assertFalse(os.path.exists(self.path()))
        window.Open()
        self.assertEqual(self.handed(), ["{}", "{}"])

    def test_saving_writes_every_topic_and_hands_it_over(self):
        window = self.build()
        window.Open()
        first(window, "etc").GetCategory()[0].GetOptions()[7].SetChecked(False)
        first(window, "costume").SetState(False)
        refine = weaponRefine(window)
        refine.SetMinValue(150)
        refine.SetMaxValue(100)
        armourRefine = first(window, "armor").GetCategory()[0].GetRanges()
        armourRefine[0].SetMaxValue(250)
        armourRefine[1].SetMaxValue(999)
        first(window, "head").GetCategory()[0].GetRanges()[0].range_min_value.SetText("")
        self.save()
        self.assertFalse(window.IsShow())
        record = self.saved()
        self.assertEqual(list(record), TOPIC_KEYS)
        self.assertEqual(record["event"], {"onoff": True})
        self.assertEqual(record["costume"]["onoff"], False)
        self.assertEqual(record["etc"]["select"]["etc"], False)
        self.assertEqual(record["costume"]["select"]["etc"], True)
        self.assertEqual((record["weapon"]["refine_min"], record["weapon"]["refine_max"]), (100, 100))
        self.assertEqual((refine.range_min_value.GetText(), refine.range_max_value.GetText()), ("100", "100"))
        self.assertEqual((record["armor"]["refine_max"], record["armor"]["wearing_level_max"]), (200, 120))
        self.assertEqual(record["head"]["refine_min"], 0)
        self.assertEqual(sorted(record["weapon"]), ["onoff", "refine_max", "refine_min", "select",
                                                    "wearing_level_max", "wearing_level_min"])
        with open(self.path(), "rb") as f:
            self.assertIn(b'\n    "weapon": {\n        "onoff": true', f.read())
        self.assertEqual(json.loads(self.handed()[-1]), record)
        self.assertNotIn("\n", self.handed()[-1])
        self.assertEqual(os.listdir(os.path.dirname(self.path())), [NAME])

        # The next window shows what was saved and hands it over again.
        self.window = None
        gc.collect()
        self.item.calls[:] = []
        window = self.build()
        self.assertEqual(self.handed()[0], "{}")
        self.assertEqual(json.loads(self.handed()[1]), record)
        self.assertIs(first(window, "costume").GetState(), False)
        self.assertIs(first(window, "etc").GetCategory()[0].GetOptions()[7].IsChecked(), False)
        self.assertEqual(weaponRefine(window).GetMaxValue(), 100)

    def test_opening_again_discards_unsaved_changes(self):
        self.writeFile({"weapon": {"onoff": False}})
        window = self.build()
        window.Open()
        first(window, "weapon").SetState(True)
        window.OnPressEscapeKey()
        window.Open()
        self.assertIs(first(window, "weapon").GetState(), False)

    def test_a_partial_record_sets_only_what_it_names(self):
        self.writeFile({"weapon": {"onoff": False, "select": {"sura": False}, "refine_max": 90}})
        window = self.build()
        self.assertIs(first(window, "weapon").GetState(), False)
        self.assertIs(first(window, "armor").GetState(), True)
        self.assertEqual([o.IsChecked() for o in first(window, "weapon").GetCategory()[0].GetOptions()],
                         [True, False, True, True])
        self.assertEqual((weaponRefine(window).GetMinValue(), weaponRefine(window).GetMaxValue()), (0, 90))

    def test_unreadable_content_gives_the_defaults(self):
        cases = [
            ("empty", b""),
            ("not json", b"{weapon"),
            ("not utf-8", b"\xff\xfe\x00"),
            ("a list", b"[1, 2]"),
            ("a topic that is no object", b'{"weapon": 1}'),
            ("no onoff", b'{"weapon": {"select": {}}}'),
            ("select no object", b'{"weapon": {"onoff": 1, "select": 2}}'),
            ("a text level", b'{"weapon": {"onoff": 1, "refine_min": "x"}}'),
            ("too large", b'{"weapon": {"onoff": false}, "pad": "' + b"a" * (256 * 1024) + b'"}'),
        ]
        for name, content in cases:
            with self.subTest(name):
                self.writeFile(content)
                self.item.calls[:] = []
                window = self.build()
                self.assertEqual(self.handed(), ["{}"])
                self.assertIs(first(window, "weapon").GetState(), True)
                self.assertEqual(weaponRefine(window).GetMaxValue(), 200)
                self.assertEqual(window.filter_dict, {})
                self.window = None
                gc.collect()

    def test_a_file_just_under_the_cap_is_read(self):
        record = {"weapon": {"onoff": False}, "pad": {"onoff": "a" * (256 * 1024 - 64)}}
        content = json.dumps(record).encode()
        self.assertLessEqual(len(content), 256 * 1024)
        self.writeFile(content)
        window = self.build()
        self.assertIs(first(window, "weapon").GetState(), False)

    def test_the_file_name_comes_only_from_a_plain_character_name(self):
        outside = os.path.join(_WORKING, "outside")
        for name in ("../outside", "../../outside", "a/b", "a\\b", "", ".hidden", "..", "c:x", "bad\x01name"):
            with self.subTest(name=name):
                self.name = name
                self.item.calls[:] = []
                window = self.build()
                self.assertEqual(self.handed(), ["{}"])
                window.Open()
                window._LootingSystem__OnClickSaveButton()
                with self.assertRaises(OSError):
                    window._LootingSystem__SaveAccept()
                self.assertTrue(window.IsShow())
                self.assertEqual(self.handed(), ["{}", "{}"])
                self.assertEqual(os.listdir(os.path.join(_WORKING, "data", "looting")), [])
                self.assertFalse(os.path.exists(outside))
                window.Hide()
                self.window = None
                gc.collect()

    def test_a_settings_folder_that_leads_out_is_refused(self):
        elsewhere = tempfile.mkdtemp(prefix="lootelsewhere")
        self.addCleanup(shutil.rmtree, elsewhere, True)
        os.makedirs("data")
        os.symlink(elsewhere, os.path.join("data", "looting"))
        with open(os.path.join(elsewhere, NAME), "w") as f:
            f.write('{"weapon": {"onoff": false}}')
        window = self.build()
        self.assertEqual(self.handed(), ["{}"])
        self.assertIs(first(window, "weapon").GetState(), True)
        with self.assertRaises(OSError):
            window._LootingSystem__SaveFile()
        with open(os.path.join(elsewhere, NAME)) as f:
            self.assertEqual(f.read(), '{"weapon": {"onoff": false}}')

    def test_a_settings_folder_that_cannot_be_made_is_logged_and_the_save_fails(self):
        with open("data", "w") as f:
            f.write("a file where the data folder belongs")
        self.addCleanup(os.remove, os.path.join(_WORKING, "data"))
        traced = []
        with overridden(uilootingsystem.dbg, TraceError=traced.append):
            window = self.build()
            self.assertEqual(self.handed(), ["{}"])
            self.assertIs(first(window, "weapon").GetState(), True)
            self.assertTrue(any("settings folder cannot be made" in line for line in traced), traced)
            with self.assertRaises(OSError):
                window._LootingSystem__SaveFile()

    def test_two_characters_keep_their_own_files(self):
        self.writeFile({"weapon": {"onoff": False}}, "Other")
        window = self.build()
        self.assertIs(first(window, "weapon").GetState(), True)
        self.save()
        self.assertEqual(sorted(os.listdir(os.path.dirname(self.path()))), ["Hero", "Other"])
        self.assertEqual(self.saved("Other"), {"weapon": {"onoff": False}})


class PremiumTest(LootFilterCase):
    def setUp(self):
        LootFilterCase.setUp(self)
        self.stack.enter_context(overridden(app, ENABLE_PREMIUM_LOOT_FILTER=1))
        importlib.reload(uilootingsystem)
        self.stack.enter_context(overridden(uilootingsystem, player=self.player, item=self.item, chat=self.chat))
        self.addCleanup(self.reloadPlain)

    def reloadPlain(self):
        with overridden(app, ENABLE_PREMIUM_LOOT_FILTER=0):
            importlib.reload(uilootingsystem)

    def test_without_the_voucher_saving_is_refused(self):
        window = self.build()
        self.assertEqual(window.board.GetHeight(), 462 + 30)
        self.assertTrue(window.message_bg.IsShow())
        window.Open()
        self.assertEqual(window.message_text.GetText(), INTERFACE_TEXTS["LOOTING_SYSTEM_MESSAGE_ENABLE_VOUCHER"])
        window._LootingSystem__OnClickSaveButton()
        self.assertIsNone(window.save_question_dialog)
        self.assertEqual(self.chat.lines, [(self.chat.CHAT_TYPE_INFO,
                                            INTERFACE_TEXTS["LOOTING_SYSTEM_MESSAGE_ENABLE_VOUCHER"])])
        self.assertEqual(self.player.named("CheckAffect")[-1], (chr.NEW_AFFECT_LOOTING_SYSTEM, 0))

    def test_with_the_voucher_the_filter_is_saved(self):
        self.affect = True
        window = self.build()
        window.Open()
        self.assertEqual(window.message_text.GetText(),
                         INTERFACE_TEXTS["LOOTING_SYSTEM_MESSAGE_POSSIBLE_ITEM_PICKUP"])
        self.save()
        self.assertEqual(list(self.saved()), TOPIC_KEYS)
        self.assertEqual(self.chat.lines, [])


class SamplePicturesTest(LootFilterCase):
    def setUp(self):
        LootFilterCase.setUp(self)
        self.stack.close()
        self.stack.enter_context(overridden(uilootingsystem, player=self.player, item=self.item, chat=self.chat))
        os.makedirs("sample", exist_ok=True)
        os.chdir("sample")
        self.addCleanup(os.chdir, _WORKING)
        import samplepicturesfixture
        samplepicturesfixture.writeSamplePack()
        self.missing = self.stack.enter_context(samplepicturesfixture.missingPictures())

    def test_the_sample_data_holds_every_picture_the_window_loads(self):
        window = self.build()
        window.Open()
        self.assertEqual(sorted(self.missing), [])


class ShapeTest(unittest.TestCase):
    def test_the_class_follows_the_switches_when_loaded(self):
        self.assertFalse(hasattr(uilootingsystem.LootingSystem, "_LootingSystem__RefreshMessageText"))
        self.assertTrue(hasattr(uilootingsystem.LootingSystem, "OnMouseWheelButtonUp"))
        try:
            with overridden(app, __KW_MOUSE_WHEEL_TOP_WINDOW__=0):
                importlib.reload(uilootingsystem)
                self.assertFalse(hasattr(uilootingsystem.LootingSystem, "OnMouseWheelButtonUp"))
        finally:
            importlib.reload(uilootingsystem)


if __name__ == "__main__":
    unittest.main()
