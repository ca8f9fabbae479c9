"""The world TV: the channel list read from the client folder, the checks a source passes, where
the screen stands, the engine calls of a broadcast, the status poll, the remote's keys and the
broadcast catalog."""
import json
import os
import shutil
import tempfile
import unittest

import sysdialogfixture as sx
from sysdialogfixture import overridden

import sorel_world_tv as tv

# The channel list the install keeps in the client folder.
CHANNEL_FILE = "sorel_tv_channels.txt"


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class TVEngine(object):
    """The app module's TV view as the world TV uses it: records every call; `missing` names
    operations this engine lacks."""

    OPERATIONS = ("OpenWorldTV", "CloseWorldTV", "SetWorldTVControls", "GetWorldTVStatus", "GetWorldTVLinks",
                  "SelectWorldTVLink", "SetWorldTVAsset")

    def __init__(self, missing=(), accept=True):
        self.calls = []
        self.accept = accept
        self.status = 1
        self.links = "[]"
        self.now = 0.0
        for name in self.OPERATIONS:
            if name not in missing:
                setattr(self, name, self.__recorder(name))

    def __recorder(self, name):
        def call(*args):
            self.calls.append((name,) + args)
            if name == "OpenWorldTV":
                return self.accept
            if name == "GetWorldTVStatus":
                return self.status
            if name == "GetWorldTVLinks":
                return self.links
            return None
        return call

    def GetTime(self):
        return self.now

    def named(self, name):
        return [call[1:] for call in self.calls if call[0] == name]


class Background(object):
    def __init__(self, mapName="other_map"):
        self.mapName = mapName

    def GetCurrentMapName(self):
        return self.mapName

    def GetHeight(self, x, y):
        return 300.0 + x / 1000.0 + y / 100000.0


class Character(object):
    def __init__(self, position=(1000.0, 2000.0, 50.0)):
        self.position = position

    def GetPixelPosition(self, vid):
        return self.position


class Chat(object):
    CHAT_TYPE_INFO = 1

    def __init__(self):
        self.lines = []

    def AppendChat(self, kind, text):
        self.lines.append((kind, text))


def fresh_state():
    return dict(_opened=False, _panel=None, _origin=None, _yaw=0.0, _tilt=15.0, _volume=0.8, _muted=False,
                _assets_loaded=False)


def channel(name, category=None, video="abcdefghijk", **keys):
    row = dict(name=name, video=video, **keys)
    if category is not None:
        row["category"] = category
    return row


class WorldTVCase(unittest.TestCase):
    """Each test runs in its own client folder with a fresh module state and recording engine
    modules."""

    missing = ()

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.oldFolder = os.getcwd()
        os.chdir(self.folder.name)
        # The pictures fixture finds its placeholder in the working folder.
        shutil.copy(os.path.join(self.oldFolder, sx.PLACEHOLDER), sx.PLACEHOLDER)
        self.engine = TVEngine(self.missing)
        self.chat = Chat()
        self.background = Background()
        self.character = Character()
        self.contexts = [sx.pictures(), overridden(tv, **fresh_state()),
                         overridden(tv, app=self.engine, chat=self.chat, background=self.background,
                                    chr=self.character)]
        for context in self.contexts:
            context.__enter__()

    def tearDown(self):
        if tv._panel is not None:
            if tv._panel.catalog is not None:
                tv._panel.catalog.Hide()
            tv._panel.Hide()
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)
        os.chdir(self.oldFolder)
        self.folder.cleanup()

    def write(self, name, content):
        with open(os.path.join(self.folder.name, name), "wb") as file:
            file.write(content if isinstance(content, bytes) else content.encode("utf-8"))

    def write_channels(self, rows):
        self.write(CHANNEL_FILE, json.dumps(rows))


class ChannelListTest(WorldTVCase):
    def test_the_file_gives_the_channels_or_the_fallback(self):
        fallback = [{"name": "Kanal 1", "video": tv._DEFAULT_VIDEO}]
        objects = [{"name": "K%d" % i} for i in range(50)]
        mixed = [1, "x", [2]] + objects
        cases = [
            ("missing", None, fallback),
            ("empty", "", fallback),
            ("malformed", "[{", fallback),
            ("not utf-8", b"[\"\xff\"]", fallback),
            ("object", '{"name": "x"}', []),
            ("number", "5", []),
            ("fifty objects", json.dumps(objects), objects[:40]),
            ("three non-objects", json.dumps(mixed), objects[:37]),
            ("deep nesting", "[" * 100000 + "]" * 100000, fallback),
        ]
        for label, content, expected in cases:
            with self.subTest(label):
                path = os.path.join(self.folder.name, CHANNEL_FILE)
                if os.path.exists(path):
                    os.remove(path)
                if content is not None:
                    self.write(CHANNEL_FILE, content)
                self.assertEqual(tv.channels(), expected)

    def test_a_list_larger_than_the_cap_is_not_read(self):
        rows = [{"name": "x" * 100}] * 1000
        self.write(CHANNEL_FILE, json.dumps(rows))
        self.assertGreater(os.path.getsize(CHANNEL_FILE), 64 * 1024)
        self.assertEqual(tv.channels(), [{"name": "Kanal 1", "video": tv._DEFAULT_VIDEO}])

    def test_a_list_that_links_out_of_the_client_folder_is_not_read(self):
        with tempfile.TemporaryDirectory() as outside:
            target = os.path.join(outside, "list.txt")
            with open(target, "w") as file:
                file.write('[{"name": "outside"}]')
            os.symlink(target, os.path.join(self.folder.name, CHANNEL_FILE))
            self.assertEqual(tv.channels(), [{"name": "Kanal 1", "video": tv._DEFAULT_VIDEO}])

    def test_the_default_video_is_a_video_identifier(self):
        self.assertRegex(tv._DEFAULT_VIDEO, r"\A[A-Za-z0-9_-]{11}\Z")


class PlayTest(WorldTVCase):
    def test_a_source_that_is_neither_an_identifier_nor_https_only_writes_the_chat_line(self):
        for source in ("abcdefghij", "abcdefghijkl", "http://live.example/x", "HTTPS://live.example/x", "",
                       None, "abcdefghij\u00e7", "https://l\u00efve.example/", " abcdefghijk", 12345678901):
            with self.subTest(source=source):
                self.chat.lines.clear()
                tv.play(source)
                self.assertEqual(self.chat.lines, [(Chat.CHAT_TYPE_INFO, "This channel is not set up yet.")])
                self.assertEqual(self.engine.calls, [])
                self.assertIsNone(tv._origin)

    def test_the_engine_calls_of_a_first_play_in_order(self):
        self.write("sorel_hls_js.txt", b"player();")
        self.write("sorel_radio_card_js.txt", b"card();")
        tv.play("https://live.example/a")
        self.assertEqual(self.engine.calls, [
            ("SetWorldTVAsset", "sorel_hls.js", b"player();"),
            ("SetWorldTVAsset", "sorel_radio_card.js", b"card();"),
            ("OpenWorldTV", "https://live.example/a", 1000.0, 3200.0, 50.0, 0.0),
            ("SetWorldTVControls", 0.0, 15.0, 0.8),
        ])
        self.assertTrue(tv._opened)
        self.engine.calls.clear()
        tv.play("abcdefghijk")
        self.assertEqual([call[0] for call in self.engine.calls], ["OpenWorldTV", "SetWorldTVControls"])

    def test_page_scripts_missing_or_too_large_are_skipped_and_not_tried_again(self):
        self.write("sorel_radio_card_js.txt", b"x" * (524288 + 1))
        tv.play("abcdefghijk")
        self.assertEqual(self.engine.named("SetWorldTVAsset"), [])
        self.assertTrue(tv._assets_loaded)
        self.write("sorel_hls_js.txt", b"late();")
        tv.play("abcdefghijk")
        self.assertEqual(self.engine.named("SetWorldTVAsset"), [])

    def test_an_engine_without_tv_support_only_writes_the_chat_line(self):
        engine = TVEngine(missing=("SetWorldTVControls",))
        with overridden(tv, app=engine):
            tv.play("abcdefghijk")
        self.assertEqual(self.chat.lines, [(Chat.CHAT_TYPE_INFO, "TV: this client has no TV support.")])
        self.assertEqual(engine.calls, [])
        self.assertIsNone(tv._origin)

    def test_the_screen_stands_by_the_fixed_anchor_on_its_map_and_by_the_character_elsewhere(self):
        self.background.mapName = "varek2_map_c1"
        tv.play("abcdefghijk")
        self.assertEqual(tv._origin, (28900.0, 76700.0, self.background.GetHeight(28900.0, 75500.0)))
        tv.reset()
        self.background.mapName = "other_map"
        tv.play("abcdefghijk")
        self.assertEqual(tv._origin, (1000.0, 3200.0, 50.0))
        self.character.position = (5.0, 6.0, 7.0)
        tv.play("abcdefghijk")
        self.assertEqual(self.engine.named("OpenWorldTV")[-1], ("abcdefghijk", 1000.0, 3200.0, 50.0, 0.0))
        tv.reset()
        tv.play("abcdefghijk")
        self.assertEqual(tv._origin, (5.0, 6.0 + 1200.0, 7.0))

    def test_a_failing_map_lookup_counts_as_another_map(self):
        class Broken(object):
            def GetCurrentMapName(self):
                raise RuntimeError("no map")
        with overridden(tv, background=Broken()):
            self.assertIsNone(tv.fixed_origin())

    def test_a_refused_open_sends_no_controls(self):
        self.engine.accept = False
        tv.play("abcdefghijk")
        self.assertFalse(tv._opened)
        self.assertEqual(self.engine.named("SetWorldTVControls"), [])

    def test_mute_sends_volume_zero_and_keeps_the_volume(self):
        tv.play("abcdefghijk")
        tv._muted = True
        tv.controls()
        tv._muted = False
        tv.controls()
        self.assertEqual(self.engine.named("SetWorldTVControls")[-2:], [(0.0, 15.0, 0.0), (0.0, 15.0, 0.8)])

    def test_display_text_gives_code_page_1254_text(self):
        import _py2compat
        cases = [("\u015ei\u015fli", b"\xdei\xfeli"), ("\u20ac", b"?"), (5, b"5"), ("G\u0130ZLE", b"G\xddZLE"),
                 ("\u011e\u011f\u0131", b"\xd0\xf0\xfd"), ("\u00e7", b"\xe7")]
        for value, raw in cases:
            with self.subTest(value=value):
                self.assertEqual(_py2compat.text_bytes(tv.display_text(value)), raw)

    def test_turkish_defaults_are_converted_for_the_client_code_page_on_their_1254_bytes(self):
        import _py2compat

        class CodePage(object):
            def __init__(self, number):
                self.number = number

            def GetDefaultCodePage(self):
                return self.number

        class Locale(object):
            """The locale's letter conversion of 1254 bytes, without locale texts."""

            def __init__(self, number):
                target = b"\xfd\xdd\xf0\xd0\xfe\xde" if number == 1254 else \
                    b"iIgG\xba\xaa" if number == 1250 else b"iIgGsS"
                self.table = bytes.maketrans(b"\xfd\xdd\xf0\xd0\xfe\xde", target)

            def HarfDuzelt(self, text):
                return text.translate(self.table) if isinstance(text, bytes) else text

            def S105(self, key, default):
                return default
        cases = [(1254, b"G\xddZLE", b"Yay\xfdn \xfeu a\xe7\xfdlamad\xfd.", b"L\xfctfen"),
                 (1250, b"GIZLE", b"Yayin \xbau a\xe7ilamadi.", b"L\xfctfen"),
                 (1252, b"GIZLE", b"Yayin su a\xe7ilamadi.", b"L\xfctfen")]
        for number, hide, fail, wait in cases:
            with self.subTest(code_page=number), overridden(tv, localeInfo=Locale(number)), \
                    overridden(_py2compat, app=CodePage(number)):
                texts = [tv._turkish_default("NO_SUCH_KEY", text)
                         for text in ("G\u0130ZLE", "Yay\u0131n \u015fu a\u00e7\u0131lamad\u0131.", "L\u00fctfen")]
                self.assertEqual([_py2compat.text_bytes(text, number) for text in texts], [hide, fail, wait])


class ModuleWithRemoteTest(WorldTVCase):
    def test_toggle_creates_once_then_hides_and_shows_the_same_remote(self):
        tv.toggle()
        remote = tv._panel
        self.assertTrue(remote.IsShow())
        tv.toggle()
        self.assertFalse(remote.IsShow())
        tv.toggle()
        self.assertIs(tv._panel, remote)
        self.assertTrue(remote.IsShow())
        self.assertEqual(self.engine.named("OpenWorldTV"), [])

    def test_play_channel_sets_the_name_and_the_status(self):
        tv.toggle()
        remote = tv._panel
        tv.play_channel({"name": "N" * 30, "video": "", "url": "https://live.example/x"})
        self.assertEqual(self.engine.named("OpenWorldTV")[0][0], "https://live.example/x")
        self.assertEqual(remote.channel_name, "N" * 24)
        self.assertEqual(remote.status.GetText(), tv.WAIT_TEXT)
        self.engine.accept = False
        tv.play_channel({"video": "abcdefghijk"})
        self.assertEqual(remote.channel_name, "Yayin")
        self.assertEqual(remote.status.GetText(), tv.FAIL_TEXT)

    def test_a_channel_without_a_source_keeps_the_running_broadcast(self):
        tv.toggle()
        tv.play_channel({"video": "abcdefghijk"})
        self.engine.calls.clear()
        tv.play_channel({"name": "Bos", "video": "", "url": ""})
        self.assertEqual(self.engine.calls, [])
        self.assertTrue(tv._opened)
        self.assertEqual(tv._panel.status.GetText(), "Waiting for the stream.")

    def test_update_polls_at_most_every_half_second_and_maps_the_status(self):
        tv.toggle()
        remote = tv._panel
        tv.play_channel({"name": "Kanal A", "video": "abcdefghijk"})
        self.engine.calls.clear()
        self.engine.now = 0.4
        tv.update()
        self.assertEqual(self.engine.calls, [])
        self.engine.now = 0.6
        tv.update()
        self.assertEqual(remote.last, 0.6)
        self.assertEqual([call[0] for call in self.engine.calls], ["SetWorldTVControls", "GetWorldTVStatus"])
        self.engine.now = 1.0
        tv.update()
        self.assertEqual(len(self.engine.named("GetWorldTVStatus")), 1)
        self.engine.now = 1.2
        tv.update()
        self.assertEqual(len(self.engine.named("GetWorldTVStatus")), 2)
        cases = [(0, "TV off"), (1, tv.WAIT_TEXT), (2, tv.WAIT_TEXT), (3, "Kanal A"), (4, tv.FAIL_TEXT),
                 (5, tv.FAIL_TEXT), (7, tv.WAIT_TEXT)]
        for status, text in cases:
            with self.subTest(status=status):
                self.engine.now += 1.0
                self.engine.status = status
                tv.update()
                self.assertEqual(remote.status.GetText(), text)

    def test_close_and_reset_turn_off_and_hide_the_remote_and_catalog(self):
        tv.toggle()
        remote = tv._panel
        tv.play_channel({"video": "abcdefghijk"})
        remote.show_catalog()
        tv.reset()
        self.assertFalse(tv._opened)
        self.assertIsNone(tv._origin)
        self.assertFalse(remote.IsShow())
        self.assertFalse(remote.catalog.IsShow())
        self.assertEqual(len(self.engine.named("CloseWorldTV")), 1)
        self.engine.calls.clear()
        tv.update()
        self.assertEqual(self.engine.calls, [])


class RemoteTest(WorldTVCase):
    def setUp(self):
        WorldTVCase.setUp(self)
        tv.toggle()
        self.remote = tv._panel

    def visible_keys(self):
        return [key.ButtonText.GetText() for key in self.remote.chan_buttons if key.IsShow()]

    def test_window_and_key_places(self):
        import wndMgr
        self.assertEqual((self.remote.GetWidth(), self.remote.GetHeight()), (176, 520))
        self.assertEqual(self.remote.GetLocalPosition(), (30, max((wndMgr.GetScreenHeight() - 520) // 2, 0)))
        places = [key.GetLocalPosition() for key in self.remote.chan_buttons]
        self.assertEqual(places, [(28, 81), (90, 81), (28, 109), (90, 109), (28, 137), (90, 137), (28, 165),
                                  (90, 165)])
        self.assertEqual(self.remote.list_button.GetLocalPosition(), (59, 441))
        self.assertEqual(self.remote.status.GetLocalPosition(), (88, 200))
        self.assertEqual(len(self.remote.parts), 1 + 24)

    def test_the_keypad_shows_the_category_rows_and_cuts_their_labels(self):
        self.write_channels([channel("Spor Bir", kisa=""), channel("Haber Bir", "Haber", kisa="HB"),
                             channel("S" * 40, kisa="K" * 20), {"video": "abcdefghijk"}, channel("Diger", "Film")])
        self.remote.select_category("Spor")
        self.assertEqual(self.visible_keys(), ["Spor Bir", "K" * 14, "Kanal"])
        self.assertEqual(self.remote.status.GetText(), "Spor Bir")
        self.remote.select_category("Haber")
        self.assertEqual(self.visible_keys(), ["HB"])
        self.write_channels([channel("S" * 40)])
        self.remote.select_category("Spor")
        self.assertEqual(self.remote.status.GetText(), "S" * 27)
        self.remote.select_category("Muzik")
        self.assertEqual(self.visible_keys(), [])
        self.assertEqual(self.remote.status.GetText(), "No stream added.")
        self.remote.watch()
        self.assertEqual(self.remote.status.GetText(), "No channel on this key.")
        self.assertEqual(self.engine.named("OpenWorldTV"), [])

    def test_a_category_of_nine_rows_pages_with_the_list_key(self):
        rows = [channel("C%d" % i, video="video%06d" % i) for i in range(9)]
        self.write_channels(rows)
        self.remote.select_category("Spor")
        self.assertEqual(self.remote.list_button.ButtonText.GetText(), "PAGE 1")
        self.remote.show_catalog()
        self.assertEqual(self.remote.list_button.ButtonText.GetText(), "PAGE 2")
        self.assertEqual(self.visible_keys(), ["C8"])
        self.remote.watch()
        self.assertEqual(self.engine.named("OpenWorldTV")[-1][0], "video000008")
        self.remote.show_catalog()
        self.assertEqual(self.remote.page, 0)
        self.assertIsNone(self.remote.catalog)

    def test_a_category_of_eight_rows_opens_the_catalog(self):
        self.write_channels([channel("C%d" % i) for i in range(8)])
        self.remote.select_category("Spor")
        self.assertEqual(self.remote.list_button.ButtonText.GetText(), "LIST")
        self.remote.show_catalog()
        self.assertTrue(self.remote.catalog.IsShow())

    def test_without_the_link_list_the_list_key_does_nothing(self):
        engine = TVEngine(missing=("GetWorldTVLinks",))
        with overridden(tv, app=engine):
            self.remote.show_catalog()
        self.assertIsNone(self.remote.catalog)

    def test_the_channel_keys_play_their_rows(self):
        self.write_channels([channel("A", video="aaaaaaaaaaa"), channel("B", video="bbbbbbbbbbb")])
        self.remote.select_category("Spor")
        self.remote.chan_buttons[1].eventFunc(*self.remote.chan_buttons[1].eventArgs)
        self.assertEqual(self.remote.index, 1)
        self.assertEqual(self.engine.named("OpenWorldTV")[-1][0], "bbbbbbbbbbb")
        self.remote.step(1)
        self.assertEqual(self.engine.named("OpenWorldTV")[-1][0], "aaaaaaaaaaa")
        self.remote.step(-1)
        self.assertEqual(self.remote.index, 1)
        self.remote.choose(5)
        self.assertEqual(self.remote.status.GetText(), "No channel on this key.")
        self.assertEqual(self.remote.index, 1)

    def test_volume_tilt_and_rotation_keep_their_bounds(self):
        tv.play("abcdefghijk")
        steps = [(self.remote.volume, 0.1, 2, "_volume", 1.0), (self.remote.volume, 0.1, 1, "_volume", 1.0),
                 (self.remote.volume, -0.1, 10, "_volume", 0.0), (self.remote.tilt, 3, 10, "_tilt", 45),
                 (self.remote.tilt, 3, 2, "_tilt", 45), (self.remote.tilt, -3, 40, "_tilt", -30),
                 (self.remote.rotate, -5, 1, "_yaw", 355), (self.remote.rotate, 5, 73, "_yaw", 0)]
        for method, delta, count, name, value in steps:
            for _ in range(count):
                method(delta)
            self.assertEqual(getattr(tv, name), value, (name, delta, count))
        self.remote.mute()
        self.assertEqual(self.engine.named("SetWorldTVControls")[-1], (0, -30, 0.0))
        self.remote.mute()
        self.assertEqual(self.engine.named("SetWorldTVControls")[-1], (0, -30, 0.0 + tv._volume))

    def test_escape_and_hide_only_hide_the_remote_and_off_closes_the_broadcast(self):
        tv.play("abcdefghijk")
        self.assertTrue(self.remote.OnPressEscapeKey())
        self.assertFalse(self.remote.IsShow())
        self.assertTrue(tv._opened)
        self.remote.Show()
        off = self.remote.parts[1]
        off.eventFunc(*off.eventArgs)
        self.assertFalse(self.remote.IsShow())
        self.assertFalse(tv._opened)
        self.assertEqual(len(self.engine.named("CloseWorldTV")), 1)

    def test_a_locale_page_text_without_its_placeholder_falls_back(self):
        self.write_channels([channel("C%d" % i) for i in range(9)])
        import localeInfo
        texts = {"S105_TV_SAYFA_BUYUK": "PAGE"}
        with overridden(localeInfo, S105=lambda key, fallback: texts.get(key, fallback)):
            self.remote.select_category("Spor")
        self.assertEqual(self.remote.list_button.ButtonText.GetText(), "SAYFA 1")


class CatalogTest(WorldTVCase):
    def setUp(self):
        WorldTVCase.setUp(self)
        tv.toggle()
        self.remote = tv._panel

    def open_with(self, names):
        self.engine.links = names if isinstance(names, str) else json.dumps(names)
        self.remote.show_catalog()
        return self.remote.catalog

    def shown(self, catalog):
        return [key.ButtonText.GetText() for key in catalog.buttons if key.IsShow()]

    def test_pages_of_the_link_list(self):
        cases = [
            ([], 1, "No list yet. Refresh in a moment.", 0),
            (["L%d" % i for i in range(12)], 1, "Page 1 / 1", 12),
            (["L%d" % i for i in range(13)], 2, "Page 2 / 2", 1),
            (["L%d" % i for i in range(80)], 7, "Page 7 / 7", 8),
            ("not json", 1, "No list yet. Refresh in a moment.", 0),
            ('{"a": 1}', 1, "No list yet. Refresh in a moment.", 0),
        ]
        for names, pages, lastLine, lastCount in cases:
            with self.subTest(names=str(names)[:20]):
                catalog = self.open_with(names)
                self.assertEqual(catalog.page, 0)
                catalog.turn(-1)
                self.assertEqual(catalog.page, 0)
                for _ in range(pages + 1):
                    catalog.turn(1)
                self.assertEqual(catalog.page, pages - 1)
                self.assertEqual(catalog.info.GetText(), lastLine)
                self.assertEqual(len(self.shown(catalog)), lastCount)

    def test_choosing_an_entry_opens_its_link_and_tells_the_remote(self):
        names = ["L%d" % i for i in range(15)] + ["X" * 60]
        catalog = self.open_with(names)
        self.assertEqual((catalog.GetWidth(), catalog.GetHeight()), (390, 440))
        catalog.turn(1)
        self.assertEqual(self.shown(catalog)[3], "X" * 52)
        catalog.buttons[3].eventFunc(*catalog.buttons[3].eventArgs)
        self.assertEqual(self.engine.named("SelectWorldTVLink"), [(15,)])
        self.assertEqual(self.remote.channel_name, "X" * 24)
        self.assertEqual(self.remote.status.GetText(), tv.WAIT_TEXT)
        self.assertFalse(catalog.IsShow())
        catalog.choose(5)
        self.assertEqual(self.engine.named("SelectWorldTVLink"), [(15,)])

    def test_each_opening_starts_at_the_first_page_and_escape_hides(self):
        catalog = self.open_with(["L%d" % i for i in range(30)])
        catalog.turn(2)
        self.assertTrue(catalog.OnPressEscapeKey())
        self.assertFalse(catalog.IsShow())
        self.remote.show_catalog()
        self.assertIs(self.remote.catalog, catalog)
        self.assertEqual(catalog.page, 0)
        self.assertTrue(catalog.IsShow())


class RealEngineTest(WorldTVCase):
    """The module against the engine's own TV view, which allows no host unless the deployment
    lists it."""

    def setUp(self):
        WorldTVCase.setUp(self)
        import app
        self.real = overridden(tv, app=app)
        self.real.__enter__()
        tv.toggle()

    def tearDown(self):
        tv.close()
        self.real.__exit__(None, None, None)
        WorldTVCase.tearDown(self)

    def test_an_address_whose_host_the_engine_refuses_shows_the_failure(self):
        tv.play_channel({"name": "Yabanci", "url": "https://not-allowed.example/live"})
        self.assertFalse(tv._opened)
        self.assertEqual(tv._panel.status.GetText(), tv.FAIL_TEXT)
        self.assertEqual(tv._panel.channel_name, "Yabanci")

    def test_the_catalog_of_a_closed_tv_waits_for_a_list(self):
        tv._panel.show_catalog()
        catalog = tv._panel.catalog
        self.assertEqual(catalog.items, [])
        self.assertEqual(catalog.info.GetText(), "No list yet. Refresh in a moment.")
        self.assertFalse(any(key.IsShow() for key in catalog.buttons))


class SampleDataTest(WorldTVCase):
    def test_the_sample_data_holds_every_picture_of_the_remote_and_the_catalog(self):
        import wndMgr
        from bootstrapfixture import SAMPLE
        files = dict(SAMPLE.interface_pictures(), **SAMPLE.sample_images.whisper_pictures(),
                     **SAMPLE.sample_images.common_dialog_pictures(),
                     **SAMPLE.sample_images.world_tv_pictures(SAMPLE.LOCALE_LAYOUT_FOLDER))
        names = set()

        def recorded(function):
            def load(hWnd, name, *args):
                names.add(name.lower())
                return function(hWnd, name, *args)
            return load
        with overridden(wndMgr, **{name: recorded(getattr(wndMgr, name)) for name in sx.PICTURE_FUNCTIONS}):
            tv._panel = tv.Remote()
            tv._panel.catalog = tv.Catalog(tv._panel)
        self.assertIn("sorel_remote_red_42x34_0.tga", names)
        for name in names:
            with self.subTest(name=name):
                self.assertIn(name, files)
                self.assertIn(name.replace(".sub", ".tga"), files)
        self.assertIn(SAMPLE.LOCALE_LAYOUT_FOLDER + "WebWindow.py", files)


if __name__ == "__main__":
    unittest.main()
