"""The shared Python 3 helpers for what the scripts took from Python 2 (_py2compat)."""
import io
import math
import os
import pickle
import shutil
import tempfile
import tracemalloc
import unittest
import unittest.mock

import app
import rootlib

rootlib.moduleImport("_importorder").install()

import _py2compat as compat  # noqa: E402


class DivisionTest(unittest.TestCase):
    def test_integers_floor_and_floats_divide(self):
        cases = [
            (7, 2, 3), (-7, 2, -4), (7, -2, -4), (-7, -2, 3), (6, 3, 2), (0, 5, 0), (True, 2, 0),
            (7.0, 2, 3.5), (7, 2.0, 3.5), (-7, 2.0, -3.5), (6.0, 3, 2.0), (1, 4.0, 0.25),
        ]
        for a, b, expected in cases:
            with self.subTest(a=a, b=b):
                result = compat.div(a, b)
                self.assertEqual(result, expected)
                self.assertIs(type(result), float if isinstance(a, float) or isinstance(b, float) else int)

    def test_division_by_zero_raises(self):
        for a, b in ((1, 0), (1.0, 0), (1, 0.0)):
            with self.subTest(a=a, b=b), self.assertRaises(ZeroDivisionError):
                compat.div(a, b)


class TextOfValuesTest(unittest.TestCase):
    def test_floats_to_twelve_digits(self):
        cases = [
            (0.1 + 0.2, "0.3"), (2.0, "2.0"), (-3.0, "-3.0"), (1.0 / 3, "0.333333333333"), (1e16, "1e+16"),
            (1.5e-7, "1.5e-07"), (123456789012.0, "123456789012.0"), (1234567890123.0, "1.23456789012e+12"),
            (math.inf, "inf"), (-math.inf, "-inf"), (math.nan, "nan"), (-0.0, "-0.0"),
            (5, "5"), (True, "True"), ("text", "text"), (None, "None"),
        ]
        for value, expected in cases:
            with self.subTest(value=value):
                self.assertEqual(compat.py2_str(value), expected)


class IntegerReadingTest(unittest.TestCase):
    def test_texts_python_2_read(self):
        cases = [
            # text, base, value
            ("42", None, 42), ("-7", None, -7), ("+3", None, 3), (" \t12\r\n", None, 12), ("007", None, 7),
            ("- 5", None, -5), ("+\v8\f", None, 8), ("0", None, 0), ("-0", None, 0),
            ("99999999999999999999", None, 99999999999999999999), (b" 12 ", None, 12), (bytearray(b"-3"), None, -3),
            ("ff", 16, 255), ("FF00", 16, 0xFF00), ("0xff", 16, 255), ("-0X10", 16, -16), (" 1a ", 16, 26),
            ("101", 2, 5), ("0b11", 2, 3), ("0o17", 8, 15), ("17", 8, 15), ("z", 36, 35), ("12", 10, 12),
        ]
        for text, base, expected in cases:
            with self.subTest(text=text, base=base):
                result = compat.py2_int(text, base)
                self.assertEqual(result, expected)
                self.assertIs(type(result), int)

    def test_texts_python_3_reads_and_python_2_refused(self):
        cases = [
            # Digit groups, other scripts' digits and spaces, and what no int reads.
            ("1_000", None), ("1_0", None), ("_1", None), ("ff_00", 16), ("0x_ff", 16), ("0b_1", 2),
            ("\u0661\u0662", None), ("\uff11\uff12", None), ("\u0968", None), ("\u212a", 36),
            ("\u00a012", None), ("12\u3000", None), ("\x1c12", None), ("12\x1f", None), ("\x8512", None),
            ("", None), ("  ", None), ("+", None), ("-", None), ("1 2", None), ("1.5", None), ("12L", None),
            ("0x10", None), ("0x", 16), ("0b", 2), ("g", 16), ("2", 2), ("12\x00", None), ("--1", None),
            (b"1_0", None), (b"\xa012", None),
        ]
        for text, base in cases:
            with self.subTest(text=text, base=base):
                with self.assertRaises(ValueError) as raised:
                    compat.py2_int(text, base)
                self.assertIn("invalid literal for int() with base %d" % (base or 10), str(raised.exception))

    def test_values_that_are_no_text_go_to_int(self):
        self.assertEqual(compat.py2_int(7), 7)
        self.assertEqual(compat.py2_int(7.9), 7)
        self.assertEqual(compat.py2_int(True), 1)
        for value, base, error in ((None, None, TypeError), (7, 16, TypeError), ([1], None, TypeError),
                                   ("1", 1, ValueError), ("1", 37, ValueError), (float("nan"), None, ValueError)):
            with self.subTest(value=value, base=base), self.assertRaises(error):
                compat.py2_int(value, base)


class RoundingTest(unittest.TestCase):
    def test_half_away_from_zero(self):
        cases = [
            # value, ndigits, result
            (2.5, None, 3), (-2.5, None, -3), (0.5, None, 1), (-0.5, None, -1), (1.5, None, 2), (3.5, None, 4),
            (2.4999, None, 2), (-2.51, None, -3), (7, None, 7), (0.0, None, 0),
            (2.5, 0, 3.0), (0.125, 2, 0.13), (-0.125, 2, -0.13), (2.675, 2, 2.67), (1.005, 2, 1.0),
            (15.0, -1, 20.0), (-25.0, -1, -30.0), (1250, -2, 1300.0), (-1250, -2, -1300.0), (1249, -2, 1200.0),
            (5, -1, 10.0), (4, -1, 0.0), (7, 2, 7.0), (123, -5, 0.0), (1e300, 400, 1e300), (123.0, -400, 0.0),
        ]
        for value, ndigits, expected in cases:
            with self.subTest(value=value, ndigits=ndigits):
                result = compat.round_half_away(value, ndigits)
                self.assertEqual(result, expected)
                self.assertIs(type(result), int if ndigits is None else float)

    def test_values_without_a_rounding(self):
        self.assertTrue(math.isnan(compat.round_half_away(math.nan, 2)))
        self.assertEqual(compat.round_half_away(math.inf, 1), math.inf)
        cases = [(math.inf, OverflowError), (math.nan, ValueError), ("2.5", TypeError), (None, TypeError)]
        for value, error in cases:
            with self.subTest(value=value), self.assertRaises(error):
                compat.round_half_away(value)


class CodePageTextTest(unittest.TestCase):
    def test_the_engine_code_page_is_the_default(self):
        # The test host's locale keeps the default code page 949.
        self.assertEqual(app.GetDefaultCodePage(), 949)
        self.assertEqual(compat.text_bytes("hangul \uac00"), b"hangul \xb0\xa1")
        self.assertEqual(compat.byte_length("\uac00\uac00a"), 5)

    def test_bytes_in_each_code_page(self):
        cases = [
            ("abc", 1252, b"abc"), ("\xe9", 1252, b"\xe9"), ("\u20ac", 1252, b"\x80"), ("\xe9", 65001, b"\xc3\xa9"),
            ("\u65e5\u672c", 932, b"\x93\xfa\x96{"), ("\uac00", 949, b"\xb0\xa1"), ("\u4e2d", 936, b"\xd6\xd0"),
            ("\u4e2d", 950, b"\xa4\xa4"), ("\u0639", 1256, b"\xda"), ("\u0e01", 874, b"\xa1"),
            # A character the code page cannot hold counts as the '?' the engine writes for it.
            ("\uac00", 1252, b"?"),
            # Bytes the engine could not decode arrive as escapes and count as those bytes.
            ("a\udc80b", 949, b"a\x80b"), ("\udcff", 1252, b"\xff"),
            # A code page without a converter is read as UTF-8, as the engine does.
            ("\xe9", 12345, b"\xc3\xa9"),
            (b"\xb0\xa1", 1252, b"\xb0\xa1"),
        ]
        for text, code_page, expected in cases:
            with self.subTest(text=text, code_page=code_page):
                self.assertEqual(compat.text_bytes(text, code_page), expected)
                self.assertEqual(compat.byte_length(text, code_page), len(expected))

    def test_cuts_keep_whole_characters(self):
        cases = [
            ("\uac00\uac00a", 3, 949, "\uac00"), ("\uac00\uac00a", 4, 949, "\uac00\uac00"),
            ("\uac00\uac00a", 5, 949, "\uac00\uac00a"), ("\uac00\uac00a", 50, 949, "\uac00\uac00a"),
            ("\uac00", 1, 949, ""), ("abc", 0, 949, ""), ("abc", -3, 949, ""), ("abcdef", 3, 1252, "abc"),
            ("\xe9\xe9", 3, 65001, "\xe9"), ("\xe9\xe9", 3, 1252, "\xe9\xe9"), (b"abcdef", 4, 949, b"abcd"),
        ]
        for text, limit, code_page, expected in cases:
            with self.subTest(text=text, limit=limit, code_page=code_page):
                self.assertEqual(compat.cut_bytes(text, limit, code_page), expected)

    def test_tails_from_a_byte_position(self):
        cases = [
            ("abcdef", 2, 949, "cdef"), ("abc", 0, 949, "abc"), ("abc", 3, 949, ""), ("abc", 9, 949, ""),
            ("abc", -2, 949, "abc"), ("\uac00\uac00a", 2, 949, "\uac00a"), (b"abcd", 1, 949, b"bcd"),
            # A cut inside a character keeps its trailing byte as an escape.
            ("\uac00 a", 1, 949, "\udca1 a"), ("\xe9x", 1, 65001, "\udca9x"),
        ]
        for text, start, code_page, expected in cases:
            with self.subTest(text=text, start=start, code_page=code_page):
                tail = compat.bytes_from(text, start, code_page)
                self.assertEqual(tail, expected)
                self.assertEqual(compat.text_bytes(tail, code_page), compat.text_bytes(text, code_page)[max(start, 0):])

    def test_lower_case_of_ascii_letters_only(self):
        cases = [("Long SWORD+9", "long sword+9"), ("\xc7\xd6\u0130", "\xc7\xd6\u0130"), ("", ""), ("az@[`{", "az@[`{")]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(compat.lower_ascii(text), expected)


class FileNameTest(unittest.TestCase):
    def test_plain_names_under_the_client_folder(self):
        cases = [
            ("screenshot.jpg", "screenshot.jpg"), ("Temp\\syserr.txt", "Temp/syserr.txt"), ("a/b/c.txt", "a/b/c.txt"),
            ("..name", "..name"), ("a/..b/c", "a/..b/c"), ("name..", "name.."),
        ]
        for name, expected in cases:
            with self.subTest(name=name):
                self.assertEqual(compat.safe_file_name(name), expected)

    def test_names_that_leave_the_client_folder_are_refused(self):
        cases = ["", "/etc/passwd", "\\\\server\\share", "C:\\Windows\\x.ini", "c:x", "..", "../x", "a/../x",
                 "a\\..\\x", "a/..", "a\0b", None, b"bytes.txt", 5]
        for name in cases:
            with self.subTest(name=name):
                self.assertIsNone(compat.safe_file_name(name))


class ClientFolderPathTest(unittest.TestCase):
    """Developer-tool paths, where the drive "D:" stands for the client folder."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = os.path.realpath(self.folder.name)
        os.makedirs(os.path.join(self.root, "Quor Vuva", "Effect"))
        os.makedirs(os.path.join(self.root, "outside"))

    def tearDown(self):
        self.folder.cleanup()

    def path(self, *steps):
        return os.path.join(self.root, *steps)

    def test_paths_inside_the_client_folder(self):
        cases = [
            ("D:\\", self.root),
            ("d:", self.root),
            ("D:\\Quor Vuva\\", self.path("Quor Vuva")),
            ("D:/quor vuva/effect/", self.path("Quor Vuva", "Effect")),
            ("D:\\QUOR VUVA\\effect\\hit.mse", self.path("Quor Vuva", "Effect", "hit.mse")),
            ("D:\\Quor Vuva\\\\.\\new\\", self.path("Quor Vuva", ".", "new")),
            ("relative\\x", self.path("relative", "x")),
            ("", self.root),
        ]
        for name, expected in cases:
            with self.subTest(name=name):
                self.assertEqual(compat.client_folder_path(name, self.root), expected)

    def test_paths_that_leave_the_client_folder_are_refused(self):
        os.symlink(self.path("..", "elsewhere"), self.path("Quor Vuva", "away"))
        os.symlink(self.path("outside"), self.path("Quor Vuva", "inside"))
        cases = ["C:\\Windows\\", "c:", "/etc", "\\\\server\\share", "D:\\Quor Vuva\\..\\", "D:\\..\\..\\etc\\",
                 "D:\\Quor Vuva\\away\\", "D:\\a\0b", None, 5]
        for name in cases:
            with self.subTest(name=name):
                self.assertIsNone(compat.client_folder_path(name, self.root))
        self.assertEqual(compat.client_folder_path("D:\\Quor Vuva\\inside\\", self.root),
                         self.path("Quor Vuva", "inside"))

    def test_the_working_folder_is_the_default(self):
        previous = os.getcwd()
        os.chdir(self.root)
        try:
            self.assertEqual(compat.client_folder_path("D:\\Quor Vuva\\"), self.path("Quor Vuva"))
        finally:
            os.chdir(previous)

    def test_real_paths_inside_a_folder(self):
        os.symlink(self.path("..", "elsewhere"), self.path("Quor Vuva", "away"))
        os.symlink(self.path("outside"), self.path("Quor Vuva", "inside"))
        folder = self.path("Quor Vuva")
        cases = [
            ("Effect", self.path("Quor Vuva", "Effect")),
            ("Effect/hit.mse", self.path("Quor Vuva", "Effect", "hit.mse")),
            ("", folder),
            (".", folder),
            ("Effect/..", folder),
            ("inside", None),
            ("away", None),
            ("..", None),
            ("../outside", None),
            (self.path("outside"), None),
            (self.path("Quor Vuva", "Effect"), self.path("Quor Vuva", "Effect")),
        ]
        for name, expected in cases:
            with self.subTest(name=name):
                self.assertEqual(compat.path_inside(folder, name), expected)
        # The folder itself is taken as it really is.
        self.assertEqual(compat.path_inside(self.path("Quor Vuva", "inside"), "x"), self.path("outside", "x"))


class WebAddressTest(unittest.TestCase):
    def test_addresses(self):
        long_path = "http://example.com/"
        cases = [
            ("http://example.com", True), ("https://example.com/path?q=1#part", True), ("HTTPS://Example.com", True),
            ("http://127.0.0.1:8080/x", True), ("http://[::1]/", True),
            (long_path + "a" * (2048 - len(long_path)), True), (long_path + "a" * (2049 - len(long_path)), False),
            ("ftp://example.com", False), ("file:///etc/passwd", False), ("javascript:alert(1)", False),
            ("example.com", False), ("http://", False), ("http:///path", False), ("https://exa mple.com", False),
            ("http://example.com/\tx", False), ("http://example.com/a\nb", False), ("http://example.com/\x7f", False),
            ("http://example.com/\x85", False), ("http://example.com/\u3000", False), ("http://[::1", False),
            ("http://example.com:99999/", False), ("", False), (None, False), (b"http://example.com", False),
        ]
        for address, expected in cases:
            with self.subTest(address=address if address is None or len(address) < 60 else address[:60]):
                self.assertIs(compat.is_web_address(address), expected)


class DeploymentSettingTest(unittest.TestCase):
    def test_host_names(self):
        good = ["127.0.0.1", "0.0.0.0", "255.255.255.255", "localhost", "game.example.org", "a-b.c9", "x" * 63 + ".org",
                ".".join(["a" * 61] * 4)]
        bad = ["", "256.1.1.1", "1.2.3", "1.2.3.4.5", "01234", "-a.org", "a-.org", "a..b", ".a", "a b", "a_b",
               "h\u00f6st", "x" * 64 + ".org", ".".join(["a" * 63] * 4), "a;b", "a/b", None, 5]
        for name in good:
            with self.subTest(name=name):
                self.assertTrue(compat.is_host_name(name))
        for name in bad:
            with self.subTest(name=name):
                self.assertFalse(compat.is_host_name(name))

    def test_settings_from_the_environment(self):
        import os
        os.environ.pop("TEST_SETTING", None)
        self.assertEqual(compat.setting("TEST_SETTING", "default", compat.is_host_name), "default")
        cases = [("game.example.org", "game.example.org"), ("bad host", "default"), ("", "default")]
        for value, expected in cases:
            with self.subTest(value=value):
                os.environ["TEST_SETTING"] = value
                try:
                    self.assertEqual(compat.setting("TEST_SETTING", "default", compat.is_host_name), expected)
                finally:
                    del os.environ["TEST_SETTING"]
        with open("Temp/syserr.txt", "rb") as log:
            self.assertIn(b"setting TEST_SETTING: the value is refused (is_host_name)", log.read())


class PlainPickleTest(unittest.TestCase):
    def test_plain_data_round_trips_at_protocol_zero(self):
        value = {"a": [1, 2.5, True, None, ("x", -3)], "b": {"nested": ["\uac00"]}, "c": 12345678901234567890}
        stream = io.BytesIO()
        compat.dump_plain(value, stream)
        self.assertNotEqual(stream.getvalue()[:1], b"\x80")  # no protocol header: protocol 0
        stream.seek(0)
        self.assertEqual(compat.load_plain(stream), value)
        with open("plain.pickle", "wb") as f:
            compat.dump_plain(value, f)
        with open("plain.pickle", "rb") as f:
            self.assertEqual(compat.load_plain(f), value)

    def test_files_the_old_runtime_wrote(self):
        cases = [
            # A dict of byte strings (in the code page), a number and a flag.
            (b"(dp0\nS'name'\np1\nS'\\xb0\\xa1'\np2\nsS'level'\np3\nI12\nsS'on'\np4\nI01\ns.",
             {"name": "\uac00", "level": 12, "on": True}),
            (b"L12345678901234567890L\n.", 12345678901234567890),
            (b"(lp0\nVtext\np1\naF0.5\naNa.", ["text", 0.5, None]),
            (b"(I1\nI2\ntp0\n.", (1, 2)),
        ]
        for data, expected in cases:
            with self.subTest(data=data):
                self.assertEqual(compat.loads_plain(data), expected)

    def test_anything_but_plain_data_is_refused(self):
        cases = [
            b"cos\nsystem\n(S'echo unpickled'\ntR.",                     # a function call
            b"(i__main__\nThing\n(dp0\nb.",                              # an instance of a class
            b"c__builtin__\nset\np0\n((lp1\nI1\natp2\nRp3\n.",           # a set
            pickle.dumps(b"bytes", protocol=0),                          # bytes
            pickle.dumps(complex(1, 2), protocol=2),
            pickle.dumps(b"bytes", protocol=3),                          # bytes, without a class
            pickle.dumps(bytearray(b"array"), protocol=5),
        ]
        for data in cases:
            with self.subTest(data=data), self.assertRaises(pickle.UnpicklingError):
                compat.loads_plain(data)

    def test_sizes_a_damaged_pickle_declares_cost_no_memory(self):
        cases = (
            # A memo index far past the pickle, in the text form and in the binary one: the
            # unpickler would make its memo that long.
            b"(dp0\nI0\nI1\nsp5000000\n.",
            b"(dp0\nI0\nI1\nsr\x40\x4b\x4c\x00.",
            # A byte array of eight million bytes in a file of a few: made before it is read.
            b"\x80\x05\x96\x00\x12\x7a\x00\x00\x00\x00\x00.",
        )
        for data in cases:
            with self.subTest(data=data):
                tracemalloc.start()
                try:
                    try:
                        compat.loads_plain(data)
                    except (pickle.UnpicklingError, EOFError, ValueError):
                        pass
                    peak = tracemalloc.get_traced_memory()[1]
                finally:
                    tracemalloc.stop()
                self.assertLess(peak, 4 * 1024 * 1024)

    def test_damaged_data_raises(self):
        for data in (b"", b"(dp0\nS'name'\n", b"(lp0\nI1\naI"):
            with self.subTest(data=data), self.assertRaises((pickle.UnpicklingError, EOFError, ValueError)):
                compat.loads_plain(data)


class ReplaceFileTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        self.path = os.path.join(folder, "file.txt")
        self.temporary = self.path + ".tmp"
        with open(self.path, "w") as stream:
            stream.write("old")

    def read(self):
        with open(self.path) as stream:
            return stream.read()

    def test_the_new_text_takes_the_files_place_with_the_permissions_given(self):
        with open(self.temporary, "w") as stream:
            stream.write("left by a write that did not finish")
        compat.replace_file(self.path, "new", self.temporary, 0o600)
        self.assertEqual(self.read(), "new")
        self.assertEqual(os.stat(self.path).st_mode & 0o777, 0o600)
        self.assertFalse(os.path.lexists(self.temporary))

    def test_a_failure_half_way_keeps_the_old_file_and_leaves_no_temporary(self):
        original = os.fsync

        def diskFull(fd):
            raise OSError(28, "No space left on device")
        os.fsync = diskFull
        try:
            with self.assertRaises(OSError):
                compat.replace_file(self.path, "new", self.temporary)
        finally:
            os.fsync = original
        self.assertEqual(self.read(), "old")
        self.assertFalse(os.path.lexists(self.temporary))


class StartProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)
        self.program = os.path.join(self.folder, "program")
        self.record = os.path.join(self.folder, "record")
        with open(self.program, "w") as stream:
            stream.write('#!/bin/sh\nfor argument in "$@"; do echo "$argument"; done > "%s"\n'
                         'echo "$START_PROGRAM_TEST" >> "%s"\n' % (self.record, self.record))
        os.chmod(self.program, 0o700)

    def test_the_arguments_reach_the_program_as_they_are_without_a_shell(self):
        arguments = ["plain", "two words", "; touch %s" % os.path.join(self.folder, "ran"), "$HOME", "*"]
        with unittest.mock.patch.dict(os.environ, START_PROGRAM_TEST="inherited"):
            pid = compat.start_program(self.program, [self.program] + arguments)
        self.assertEqual(os.waitpid(pid, 0)[1], 0)
        with open(self.record) as stream:
            self.assertEqual(stream.read().split("\n")[:-1], arguments + ["inherited"])
        self.assertFalse(os.path.exists(os.path.join(self.folder, "ran")))

    def test_without_an_argument_list_the_program_gets_no_arguments(self):
        with unittest.mock.patch.dict(os.environ, START_PROGRAM_TEST="alone"):
            self.assertEqual(os.waitpid(compat.start_program(self.program), 0)[1], 0)
        with open(self.record) as stream:
            self.assertEqual(stream.read(), "alone\n")

    def test_a_program_that_cannot_start_raises_os_error(self):
        for program in (os.path.join(self.folder, "missing"), self.folder):
            with self.subTest(program=program), self.assertRaises(OSError):
                compat.start_program(program)


class MixedComparisonTest(unittest.TestCase):
    def test_compare_as_python_2_did(self):
        cases = [
            (None, 0, -1), (0, None, 1), (None, None, 0), (-5, None, 1), (None, -5.5, -1), (1, 1.0, 0), (True, 1, 0),
            (2, "a", -1), ("a", 2, 1), ("a", "b", -1), ("b", "a", 1), ([1], (1,), -1), ({}, [], -1),
            ((None, 1), (0, 0), -1), ((1, None), (1, None), 0), ([2, "x"], [2, 3], 1), (3, 2, 1),
        ]
        for a, b, expected in cases:
            with self.subTest(a=a, b=b):
                self.assertEqual(compat.compare(a, b), expected)

    def test_sorting_mixed_values(self):
        values = [3, None, "b", 1.5, "a", None, (1,), -2]
        self.assertEqual(sorted(values, key=compat.sort_key), [None, None, -2, 1.5, 3, "a", "b", (1,)])
        self.assertEqual(max([None, 2, 1], key=compat.sort_key), 2)
        self.assertIsNone(min([0, None, -1], key=compat.sort_key))


if __name__ == "__main__":
    unittest.main()
