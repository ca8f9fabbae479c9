"""The app module's user registry and per-user protection, seen from a script: texts cross in
the code page, missing values answer None, and arguments that are no texts raise TypeError."""
import atexit
import os
import shutil
import tempfile
import unittest

import app

FOLDER = tempfile.mkdtemp(prefix="app-user-store-")
atexit.register(shutil.rmtree, FOLDER, True)
os.environ["XDG_CONFIG_HOME"] = FOLDER


class UserRegistryTest(unittest.TestCase):
    def test_values_are_set_read_and_deleted(self):
        self.assertIsNone(app.GetUserRegistryValue("SOFTWARE\\Test", "name"))
        self.assertIs(app.SetUserRegistryValue("SOFTWARE\\Test", "name", "value \uac00"), True)
        self.assertEqual(app.GetUserRegistryValue("software\\test", "NAME"), "value \uac00")
        self.assertIs(app.DeleteUserRegistryValue("SOFTWARE\\Test", "name"), True)
        self.assertIs(app.DeleteUserRegistryValue("SOFTWARE\\Test", "name"), False)
        self.assertIsNone(app.GetUserRegistryValue("SOFTWARE\\Test", "name"))
        self.assertTrue(os.path.isfile(os.path.join(FOLDER, "sorel105", "registry")))

    def test_bad_arguments_raise(self):
        calls = [
            lambda: app.GetUserRegistryValue("key"),
            lambda: app.GetUserRegistryValue("key", 5),
            lambda: app.SetUserRegistryValue("key", "name", None),
            lambda: app.SetUserRegistryValue("k", "n", "v", 1),
            lambda: app.DeleteUserRegistryValue(),
            lambda: app.ProtectUserData(3),
            lambda: app.UnprotectUserData(),
        ]
        for call in calls:
            with self.subTest(call=call), self.assertRaises(TypeError):
                call()


class UserDataProtectionTest(unittest.TestCase):
    def test_protected_texts_round_trip(self):
        for text in ("", "password", "pin \uac00 1234"):
            with self.subTest(text=text):
                sealed = app.ProtectUserData(text)
                self.assertIsInstance(sealed, str)
                self.assertNotIn("password", sealed)
                self.assertEqual(app.UnprotectUserData(sealed), text)

    def test_plain_texts_are_not_protected_values(self):
        for text in ("", "plain password", "cGxhaW4=", "\uac00"):
            with self.subTest(text=text):
                self.assertIsNone(app.UnprotectUserData(text))
                self.assertIs(app.IsProtectedUserData(text), False)

    def test_a_value_sealed_elsewhere_keeps_the_protected_form(self):
        sealed = app.ProtectUserData("pwd")
        self.assertIs(app.IsProtectedUserData(sealed), True)
        self.assertIs(app.IsProtectedUserData(sealed[:-1] + "!"), True)
        with self.assertRaises(TypeError):
            app.IsProtectedUserData(None)


if __name__ == "__main__":
    unittest.main()
