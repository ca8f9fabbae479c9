"""The app module seen from a script: constants, argument handling, times, keys, cursors,
files and switches. The test runner's application object has no window (app.Create is not
called here), so the cursor table is empty and hardware cursors cannot be set."""
import os
import struct
import time
import unittest

import app

SHELL_FUNCTIONS = (
    "Abort CloseTextFile Create EnablePerformanceTime EnableSpecialCameraMode EnableTestServerFlag Exit "
    "ForceSetLocale GetAvailableTextureMemory GetCamera GetCameraPitch GetCameraRotation GetConnectData GetCursor "
    "GetCursorPosition GetDefaultCodePage GetDegreeDifference GetFaceCount GetFaceSpeed GetFileList GetGlobalDays "
    "GetGlobalTime GetGlobalTimeStamp GetImageInfo GetInfo GetLoad GetLocaleName GetLocalePath GetLocaleServiceName "
    "GetRandom GetRenderFPS GetRenderTime GetRotatingDirection GetTextFileLine GetTextFileLineCount GetTextLength "
    "GetTextWidth GetTime GetUpdateFPS GetUpdateTime HideCursor IsRADEVIR IsDevStage IsEnableTestServerFlag "
    "IsExistFile "
    "IsFileExist IsLiarCursorOn IsLiveStage IsPressed IsShowCursor IsTestStage IsVisibleNotice LoadCameraSetting "
    "LoadLocaleAddr LoadLocaleData "
    "Loop MoviePitchCamera MovieResetCamera MovieRotateCamera MovieZoomCamera OpenTextFile PitchCamera Process "
    "RenderGame RotateCamera RunPythonFile SaveCameraSetting SetArmorSpecularEnable SetRADEVIR SetCamera "
    "SetCameraMaxDistance SetCameraSetting SetCameraSpeed SetCenterPosition SetConnectData SetControlFP SetCursor "
    "SetDefaultCamera SetDefaultFontName SetFPS SetFrameSkip SetGuildSymbolPath SetHairColorEnable "
    "SetHardwareCursor SetMinFog SetMouseHandler SetRideHorseEnable SetSightRange SetSkillEffectUpgradeEnable "
    "SetSoftwareCursor SetSpecularSpeed SetTwoHandedWeaponAttSpeedDecreaseValue SetVisibleNotice "
    "SetWeaponSpecularEnable ShowCursor Sleep UpdateGame ZoomCamera testGetAccumulationTime "
    "testResetAccumulationTime testSetSpecularColor").split()


def int_constants():
    return {name: value for name, value in vars(app).items() if isinstance(value, int) and not name.startswith("__") or
            name.startswith("__KW_")}


class ConstantsTest(unittest.TestCase):
    def test_the_module_defines_its_317_constants(self):
        constants = int_constants()
        self.assertEqual(len(constants), 318)
        self.assertEqual(len([n for n in constants if n.startswith("DIK_")]), 114)

    def test_values(self):
        cases = [
            ("DIK_ESCAPE", 1), ("DIK_ESC", 1), ("DIK_1", 2), ("DIK_A", 30), ("DIK_RETURN", 28), ("DIK_F1", 59),
            ("DIK_F11", 87), ("DIK_NUMPADENTER", 156), ("DIK_PGUP", 201), ("DIK_PGDN", 209), ("DIK_APPS", 221),
            ("DIK_LALT", 56), ("DIK_RALT", 184), ("VK_LEFT", 37), ("VK_DELETE", 46), ("INFO_TEXTTAIL", 3),
            ("DEGREE_DIRECTION_LEFT", 2), ("NORMAL", 0), ("HVSIZE", 14), ("CAMERA_TO_NEGATIVE", -1),
            ("CAMERA_STOP", 0), ("PLAYER_PER_ACCOUNT", 5), ("QEL_MULTI_CHEST_MAX_LIMIT", 1000),
            ("QEL_ENABLE_MULTI_FARM_BLOCK_COUNT", 3), ("WIKI_WOLFMAN", 0), ("QEL_ENABLE_FPS_LIMIT", 0),
            ("ENABLE_COSTUME_SYSTEM", 1), ("QEL_ENABLE_EVOLUTION_SYSTEM", 1), ("__KW_CLIP_MASK__", 1),
            # The build the tests run in says whether it is a development build.
            ("DEVELOPMENT_BUILD", int(os.environ["CLIENT_DEVELOPMENT_BUILD"])),
        ]
        for name, value in cases:
            with self.subTest(name=name):
                self.assertEqual(getattr(app, name), value)

    def test_shell_functions_exist(self):
        missing = [name for name in SHELL_FUNCTIONS if not callable(getattr(app, name, None))]
        self.assertEqual(missing, [])


class ArgumentsTest(unittest.TestCase):
    def test_missing_or_wrong_arguments_do_nothing_and_return_none(self):
        calls = [
            lambda: app.SetFPS(), lambda: app.SetFPS("60"), lambda: app.Sleep(None), lambda: app.IsPressed(),
            lambda: app.SetCursor("x"), lambda: app.GetRandom(1), lambda: app.OpenTextFile(5),
            lambda: app.GetTextFileLine(), lambda: app.SetCameraSetting(1, 2, 3), lambda: app.SetConnectData("a"),
            lambda: app.ForceSetLocale("only"), lambda: app.SetSpecularSpeed("fast"), lambda: app.GetGlobalDays(),
            lambda: app.LoadLocaleData(), lambda: app.LoadLocaleData(7),
        ]
        for call in calls:
            with self.subTest(call=call):
                self.assertIsNone(call())

    def test_locale_data_from_a_missing_folder_is_refused(self):
        self.assertEqual(app.LoadLocaleData("locale/none"), 0)

    def test_get_text_length_without_text_is_zero(self):
        self.assertEqual(app.GetTextLength(), 0)
        self.assertEqual(app.GetTextLength("abc"), 4)


class TimeAndNumbersTest(unittest.TestCase):
    def test_random_takes_its_bounds_in_either_order(self):
        values = {app.GetRandom(9, 3) for _ in range(300)}
        self.assertTrue(values <= set(range(3, 10)), values)
        self.assertGreater(len(values), 3)
        self.assertEqual(app.GetRandom(-5, -5), -5)

    def test_global_days_to_a_moment_just_passed_is_almost_a_week(self):
        now = time.localtime()
        weekday = (now.tm_wday + 1) % 7  # app counts from Sunday
        hour, minute = now.tm_hour, now.tm_min - 1
        if minute < 0:
            self.skipTest("too close to the full hour")
        seconds = app.GetGlobalDays(weekday, hour, minute)
        self.assertAlmostEqual(seconds, 604800 - 60 - now.tm_sec, delta=2)

    def test_rotating_direction_and_degree_difference(self):
        self.assertNotEqual(app.GetRotatingDirection(10.0, 50.0), app.GetRotatingDirection(50.0, 10.0))
        self.assertIn(app.GetRotatingDirection(10.0, 50.0), (app.DEGREE_DIRECTION_RIGHT, app.DEGREE_DIRECTION_LEFT))
        self.assertAlmostEqual(app.GetDegreeDifference(350.0, 10.0), 20.0, places=3)

    def test_frame_statistics_before_the_loop_are_zero(self):
        for name in ("GetUpdateFPS", "GetRenderFPS", "GetFaceCount", "GetLoad", "GetUpdateTime"):
            with self.subTest(name=name):
                self.assertEqual(getattr(app, name)(), 0)
        self.assertEqual(app.GetRenderTime(), (0.0, 0))
        # Only now may a loop step run: it leaves the statistics of a real frame, whose update
        # time depends on how loaded the machine is.
        self.assertIs(type(app.Process()), int)


class KeysAndCursorsTest(unittest.TestCase):
    def tearDown(self):
        app.SetHardwareCursor()

    def test_is_pressed_outside_the_key_codes_is_zero(self):
        for key in (-1, 0, 255, 256, 300):
            with self.subTest(key=key):
                self.assertEqual(app.IsPressed(key), 0)

    def test_a_cursor_without_a_loaded_picture_is_refused_in_hardware_mode(self):
        with self.assertRaises(RuntimeError) as raised:
            app.SetCursor(99)
        self.assertIn("Wrong Cursor Name [99]", str(raised.exception))

    def test_software_mode_accepts_any_cursor_number(self):
        app.SetSoftwareCursor()
        app.SetCursor(99)
        self.assertEqual(app.GetCursor(), 99)

    def test_normal_brings_back_the_cursor_shown_before_a_passing_one(self):
        app.SetSoftwareCursor()
        cases = [
            ([app.ATTACK, app.TALK, app.NORMAL], app.ATTACK),
            ([app.TALK, app.ATTACK, app.NORMAL], app.NORMAL),
            ([app.BUY, app.DOOR, app.NORMAL], app.BUY),
        ]
        for sequence, shown in cases:
            with self.subTest(sequence=sequence):
                app.SetCursor(app.NORMAL)
                for number in sequence:
                    app.SetCursor(number)
                self.assertEqual(app.GetCursor(), shown)

    def test_cursor_visibility(self):
        app.SetSoftwareCursor()
        app.HideCursor()
        self.assertEqual(app.IsShowCursor(), 0)
        app.ShowCursor()
        self.assertEqual(app.IsShowCursor(), 1)
        self.assertEqual(app.IsLiarCursorOn(), 0)


class FilesTest(unittest.TestCase):
    def setUp(self):
        with open("lines.txt", "wb") as f:
            f.write(b"first\r\nsecond\r\nthird")

    def tearDown(self):
        os.remove("lines.txt")

    def test_text_files_by_handle(self):
        handle = app.OpenTextFile("lines.txt")
        self.assertEqual(app.GetTextFileLineCount(handle), 3)
        self.assertEqual(app.GetTextFileLine(handle, 1), "second")
        self.assertEqual(app.GetTextFileLine(handle, 3), "")
        self.assertEqual(app.GetTextFileLine(handle, -1), "")
        app.CloseTextFile(handle)
        self.assertIsNone(app.GetTextFileLineCount(handle), "a closed handle is refused")
        self.assertIsNone(app.GetTextFileLine(123456, 0), "a handle never handed out is refused")

    def test_an_unreadable_text_file_gives_an_empty_one(self):
        handle = app.OpenTextFile("no such file.txt")
        self.assertEqual(app.GetTextFileLineCount(handle), 0)
        app.CloseTextFile(handle)

    def test_file_existence_stays_inside_the_client_folder(self):
        cases = [("lines.txt", 1), ("nothere.txt", 0), ("/etc/passwd", 0),
                 ("../" + os.path.basename(os.getcwd()) + "/lines.txt", 0)]
        for name, expected in cases:
            with self.subTest(name=name):
                self.assertEqual(app.IsFileExist(name), expected)

    def test_file_list_matches_the_pattern_without_case(self):
        with open("Other.TXT", "w") as f:
            f.write("x")
        try:
            self.assertEqual(sorted(app.GetFileList("*.txt")), ["Other.TXT", "lines.txt"])
            self.assertEqual(app.GetFileList("l?nes.*"), ["lines.txt"])
            self.assertEqual(app.GetFileList("*.none"), [])
            self.assertEqual(app.GetFileList("../*"), [])
            self.assertEqual(app.GetFileList("/etc/*"), [])
        finally:
            os.remove("Other.TXT")

    def test_run_python_file_reports_success(self):
        with open("ok_script.py", "w") as f:
            f.write("import builtins\nbuiltins.app_test_ran = 1\n")
        with open("bad_script.py", "w") as f:
            f.write("raise ValueError('bad script')\n")
        try:
            self.assertEqual(app.RunPythonFile("ok_script.py"), 1)
            import builtins
            self.assertEqual(builtins.app_test_ran, 1)
            self.assertEqual(app.RunPythonFile("bad_script.py"), 0)
            self.assertEqual(app.RunPythonFile("missing_script.py"), 0)
        finally:
            os.remove("ok_script.py")
            os.remove("bad_script.py")

    def test_image_info_of_a_file_that_is_no_image(self):
        self.assertEqual(app.GetImageInfo("lines.txt"), (0, 0, 0))


# The test value of the locale-address key (CLIENT_LOCALE_ADDR_KEY is not set in the tests).
LOCALE_ADDR_KEY = (0x61636F4C, 0x6441656C, 0x54207264, 0x21747365)


def xtea_encipher(data, key):
    out = bytearray()
    for at in range(0, len(data), 8):
        v0, v1 = struct.unpack_from("<II", data, at)
        total, delta = 0, 0x9E3779B9
        for _ in range(32):
            v0 = (v0 + ((((v1 << 4) ^ (v1 >> 5)) + v1) ^ (total + key[total & 3]))) & 0xFFFFFFFF
            total = (total + delta) & 0xFFFFFFFF
            v1 = (v1 + ((((v0 << 4) ^ (v0 >> 5)) + v0) ^ (total + key[(total >> 11) & 3]))) & 0xFFFFFFFF
        out += struct.pack("<II", v0, v1)
    return bytes(out)


class LocaleAddrTest(unittest.TestCase):
    def write(self, plain):
        with open("addr.bin", "wb") as f:
            f.write(xtea_encipher(plain, LOCALE_ADDR_KEY))

    def tearDown(self):
        if os.path.exists("addr.bin"):
            os.remove("addr.bin")

    def test_the_stated_bytes_after_the_length_word(self):
        self.write(struct.pack("<I", 9) + b"127.0.0.1" + b"\0" * 3)
        self.assertEqual(app.LoadLocaleAddr("addr.bin"), b"127.0.0.1")

    def test_bad_files_are_refused(self):
        cases = [
            struct.pack("<I", 100) + b"short" + b"\0" * 7,  # states more than it holds
        ]
        for plain in cases:
            with self.subTest(plain=plain):
                self.write(plain)
                self.assertIsNone(app.LoadLocaleAddr("addr.bin"))
        with open("addr.bin", "wb") as f:
            f.write(b"12345")  # not whole blocks
        self.assertIsNone(app.LoadLocaleAddr("addr.bin"))
        self.assertIsNone(app.LoadLocaleAddr("missing.bin"))
        self.assertIsNone(app.LoadLocaleAddr("/etc/hostname"))


class LocaleAndSwitchesTest(unittest.TestCase):
    def test_locale_values(self):
        self.assertEqual(app.GetLocaleServiceName(), "EUROPE")
        self.assertIsInstance(app.GetDefaultCodePage(), int)
        app.ForceSetLocale("de", "locale/de")
        self.assertEqual((app.GetLocaleName(), app.GetLocalePath()), ("de", "locale/de"))

    def test_stage_is_live(self):
        self.assertEqual((app.IsDevStage(), app.IsTestStage(), app.IsLiveStage()), (0, 0, 1))

    def test_flags_are_stored(self):
        self.assertEqual(app.IsEnableTestServerFlag(), 0)
        app.EnableTestServerFlag()
        self.assertEqual(app.IsEnableTestServerFlag(), 1)
        self.assertEqual(app.IsVisibleNotice(), 1)
        app.SetVisibleNotice(0)
        self.assertEqual(app.IsVisibleNotice(), 0)
        app.testResetAccumulationTime()
        self.assertEqual(app.testGetAccumulationTime(), 0)

    def test_connect_data_round_trip(self):
        app.SetConnectData("127.0.0.1", 13000)
        self.assertEqual(app.GetConnectData(), ("127.0.0.1", 13000))

    def test_info_of_an_unknown_kind_is_empty(self):
        self.assertEqual(app.GetInfo(42), "")

    def test_actor_info_counts_the_characters(self):
        info = app.GetInfo(app.INFO_ACTOR)
        self.assertTrue(info.startswith("Actor: Inst - UC "), info)
        self.assertRegex(info, r"Container - Live \d+, Dead \d+$")


if __name__ == "__main__":
    unittest.main()


class WebPageAndWorldTVTest(unittest.TestCase):
    """The web page, world TV and logo functions join the module's own table; the application
    object of the host owns the page mode and the movie player they work on."""

    def test_the_functions_are_part_of_the_module(self):
        names = ("ShowWebPage MoveWebPage HideWebPage IsWebPageMode OpenWorldTV CloseWorldTV SetWorldTVControls "
                 "GetWorldTVStatus GetWorldTVLinks SelectWorldTVLink SetWorldTVAsset OnLogoOpen OnLogoUpdate "
                 "OnLogoRender OnLogoClose").split()
        missing = [name for name in names if not callable(getattr(app, name, None))]
        self.assertEqual(missing, [])
        self.assertTrue(callable(app.Create), "the shell's own functions stay")

    def test_a_page_window_opens_and_closes_on_the_application(self):
        self.assertEqual(app.IsWebPageMode(), 0)
        # Not an https address: the browser is not started, the page window still stands.
        app.ShowWebPage("http://shop.example/", (10, 20, 300, 400))
        try:
            self.assertEqual(app.IsWebPageMode(), 1)
            app.MoveWebPage((0, 0, 100, 100))
            self.assertEqual(app.IsWebPageMode(), 1)
        finally:
            app.HideWebPage()
        self.assertEqual(app.IsWebPageMode(), 0)

    def test_without_the_deployment_settings_no_tv_source_is_allowed(self):
        self.assertFalse(app.OpenWorldTV("https://live.example.tv/a.m3u8", 0.0, 0.0, 0.0, 0.0))
        self.assertEqual(app.GetWorldTVStatus(), 0)
        self.assertEqual(app.GetWorldTVLinks(), "[]")


class AnswerKindsTest(unittest.TestCase):
    """Each function answers with the type it always had, and the few whose bad arguments are
    answered differently from the module's None keep their own answer."""

    def test_result_types(self):
        cases = [
            ("GetTime", (), float), ("GetGlobalTime", (), int), ("GetGlobalTimeStamp", (), int),
            ("GetFaceSpeed", (), float), ("GetCameraPitch", (), float), ("GetCameraRotation", (), float),
            ("GetAvailableTextureMemory", (), int), ("GetDegreeDifference", (1.0, 2.0), float),
            ("IsShowCursor", (), int), ("IsLiarCursorOn", (), int), ("IsDevStage", (), int),
            ("IsTestStage", (), int), ("IsLiveStage", (), int), ("IsRADEVIR", (), int),
            ("IsExistFile", ("none.txt",), int), ("IsFileExist", ("none.txt",), int),
            ("LoadCameraSetting", ("none.txt",), int), ("GetInfo", (app.INFO_EFFECT,), str),
            ("GetLocaleName", (), str), ("GetDefaultCodePage", (), int), ("GetGlobalDays", (0,), int),
            ("GetCamera", (), tuple), ("GetCursorPosition", (), tuple), ("GetConnectData", (), tuple),
            ("GetImageInfo", ("none.tga",), tuple), ("GetFileList", ("*.nothing",), list),
            ("IsEnableTestServerFlag", (), int), ("IsVisibleNotice", (), int), ("testGetAccumulationTime", (), int),
        ]
        for name, args, kind in cases:
            with self.subTest(name=name):
                self.assertIs(type(getattr(app, name)(*args)), kind)

    def test_truth_values_are_numbers(self):
        self.assertEqual(app.IsLiveStage(), 1)
        self.assertEqual(app.IsDevStage(), 0)
        self.assertEqual(app.IsFileExist("none.txt"), 0)

    def test_get_text_length_of_anything_but_text_is_zero(self):
        for argument in (5, None, b"abc", 1.5):
            with self.subTest(argument=argument):
                self.assertEqual(app.GetTextLength(argument), 0)

    def test_global_days_keeps_the_default_time_for_an_unreadable_hour_or_minute(self):
        cases = [((3, "x"), (3, 23, 59)), ((3, 10, None), (3, 10, 59)), ((3, None, 5), (3, 23, 5))]
        for given, meant in cases:
            with self.subTest(given=given):
                self.assertAlmostEqual(app.GetGlobalDays(*given), app.GetGlobalDays(*meant), delta=1)

    def test_functions_without_arguments_ignore_extra_ones(self):
        self.assertEqual(app.IsLiveStage(1, 2), 1)
        self.assertEqual(app.GetRenderTime("x"), (0.0, 0))

    def test_world_tv_refuses_extra_and_inexact_arguments(self):
        calls = [
            lambda: app.GetWorldTVLinks(1), lambda: app.SelectWorldTVLink(1.5), lambda: app.SelectWorldTVLink(1, 2),
            lambda: app.SetWorldTVControls(1, 2, 3, 4),
            lambda: app.SetWorldTVAsset("a.js", b"x", 1), lambda: app.OpenWorldTV("https://a.example/", 0, 0, 0, 0, 0),
        ]
        for call in calls:
            with self.subTest(call=call):
                with self.assertRaises(TypeError):
                    call()

    def test_web_page_and_logo_functions_answer_none_to_bad_arguments(self):
        calls = [
            lambda: app.ShowWebPage(), lambda: app.ShowWebPage("https://a.example/", (1, 2, 3, "x")),
            lambda: app.MoveWebPage(None), lambda: app.OnLogoOpen(5),
        ]
        for call in calls:
            with self.subTest(call=call):
                self.assertIsNone(call())
