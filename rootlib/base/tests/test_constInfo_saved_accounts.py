"""The saved-account store of constInfo: slot names, the registry store and the file store,
every value kept protected for the user (never in plain text), plain values left by an older
client read back and protected at their next save."""
import contextlib
import json
import os
import stat
import unittest

import app
import dbg

from configfixture import USER_FOLDER, freshModule, registryFile, registryText

import constInfo

SAB = constInfo.SAB
KEY = SAB.regPath


def slotName(slot, field):
    return SAB.regName % (slot, field)


class SlotNamesTest(unittest.TestCase):
    def test_names_of_a_slot(self):
        cases = [(3, "id", "slot03_id"), (3, "pwd", "slot03_pwd"), (3, "pin", "slot03_pin"), (0, "id", "slot00_id"),
                 (12, "id", "slot12_id"), (100, "id", "slot100_id")]
        for slot, field, name in cases:
            with self.subTest(slot=slot, field=field):
                self.assertEqual(slotName(slot, field), name)
        self.assertEqual((SAB.ST_CACHE, SAB.ST_FILE, SAB.ST_REGISTRY, SAB.storeType, SAB.slotCount), (0, 1, 2, 2, 16))
        self.assertEqual(SAB.btnName["Remove"] % 4, "SaveAccountButton_Remove_04")
        self.assertEqual((SAB.regValueId, SAB.regValuePwd, SAB.regValuePin), ("id", "pwd", "pin"))
        self.assertEqual(KEY, "SOFTWARE\\Varek2")
        with self.assertRaises(TypeError):
            constInfo.GetSABDataFile("three")

    def test_slot_files_live_in_the_application_data_folder(self):
        self.assertEqual(constInfo.GetSABDataFile(3), os.path.join(os.environ["XDG_CONFIG_HOME"], "Varek2",
                                                                   "slot03_id.do.not.share.it.txt"))
        appdata = os.path.join(USER_FOLDER, "Roaming")
        os.environ["AppData"] = appdata
        try:
            self.assertEqual(constInfo.GetSABDataFile(4), os.path.join(
                appdata, "Varek2", "slot04_id.do.not.share.it.txt"))
        finally:
            del os.environ["AppData"]


class RegistryStoreTest(unittest.TestCase):
    def setUp(self):
        for field in ("id", "pwd", "pin"):
            constInfo.DelWinRegKeyValue(KEY, slotName(3, field))

    def test_values_round_trip_protected(self):
        record = {"id": "account", "pwd": "pass word \uac00", "pin": "1234"}
        for field, value in record.items():
            self.assertIs(constInfo.SetWinRegKeyValue(KEY, slotName(3, field), value), True)
        for field, value in record.items():
            self.assertEqual(constInfo.GetWinRegKeyValue(KEY, slotName(3, field)), value)
        stored = registryText()
        for value in (b"account", b"1234", b"pass word"):
            self.assertNotIn(value, stored)
        self.assertIn(b"slot03_pwd", stored)
        self.assertEqual(stat.S_IMODE(os.stat(registryFile()).st_mode), 0o600)

    def test_missing_values_and_deletion(self):
        self.assertIsNone(constInfo.GetWinRegKeyValue(KEY, slotName(3, "id")))
        self.assertIsNone(constInfo.GetWinRegKeyValue("SOFTWARE\\NoSuchKey", "value"))
        self.assertIs(constInfo.DelWinRegKeyValue(KEY, slotName(3, "id")), False)
        self.assertIs(constInfo.DelWinRegKeyValue("SOFTWARE\\NewKey", "value"), False)
        self.assertIn(b"K\tSOFTWARE\\\\NewKey\n", registryText())
        constInfo.SetWinRegKeyValue(KEY, slotName(3, "id"), "someone")
        self.assertIs(constInfo.DelWinRegKeyValue(KEY, slotName(3, "id")), True)
        self.assertIsNone(constInfo.GetWinRegKeyValue(KEY, slotName(3, "id")))

    def test_a_plain_value_is_read_and_protected_at_the_next_save(self):
        self.assertTrue(app.SetUserRegistryValue(KEY, slotName(3, "pwd"), "older plain"))
        self.assertIn(b"older plain", registryText())
        value = constInfo.GetWinRegKeyValue(KEY, slotName(3, "pwd"))
        self.assertEqual(value, "older plain")
        constInfo.SetWinRegKeyValue(KEY, slotName(3, "pwd"), value)
        self.assertNotIn(b"older plain", registryText())
        self.assertEqual(constInfo.GetWinRegKeyValue(KEY, slotName(3, "pwd")), "older plain")

    def test_only_texts_are_stored(self):
        for value in (5, None, b"bytes"):
            with self.subTest(value=value), self.assertRaises(TypeError):
                constInfo.SetWinRegKeyValue(KEY, slotName(3, "id"), value)
        with self.assertRaises(TypeError):
            constInfo.GetWinRegKeyValue(KEY)


@contextlib.contextmanager
def anotherUsersKey():
    """The user's key file replaced by another one for the block; the user's own comes back."""
    keyFile = os.path.join(os.environ["XDG_CONFIG_HOME"], "sorel105", "protect.key")
    app.ProtectUserData("")
    os.rename(keyFile, keyFile + ".own")
    try:
        app.ProtectUserData("")
        yield
    finally:
        os.replace(keyFile + ".own", keyFile)


def changedCharacter(sealed, replacement):
    return sealed[:9] + (replacement if sealed[9] != replacement else "B") + sealed[10:]


class UnopenedValueTest(unittest.TestCase):
    """Only a value an older client stored in the clear is read as plain text: a protected value
    that does not open here is refused with a log line, never used as its sealed text."""

    def setUp(self):
        self.errors = []
        real = dbg.TraceError
        dbg.TraceError = self.errors.append
        self.addCleanup(setattr, dbg, "TraceError", real)
        constInfo.DelJsonSABData(7)
        constInfo.DelWinRegKeyValue(KEY, slotName(7, "pwd"))

    def cases(self):
        sealed = app.ProtectUserData("secret")
        return [("plain text of an older client", "older-pwd", None, "older-pwd", False),
                ("protected here", sealed, None, "secret", False),
                ("a character changed within the alphabet", changedCharacter(sealed, "A"), None, "", True),
                ("a character changed outside the alphabet", changedCharacter(sealed, "!"), None, "", True),
                ("cut short", sealed[:-4], None, "", True),
                ("protected under another key", sealed, anotherUsersKey, "", True)]

    def storeAndRead(self, stored, context):
        with (context() if context else contextlib.nullcontext()):
            app.SetUserRegistryValue(KEY, slotName(7, "pwd"), stored)
            registry = constInfo.GetWinRegKeyValue(KEY, slotName(7, "pwd"))
            path = constInfo.GetSABDataFile(7)
            constInfo.CreateSABDataFolder(path)
            with open(path, "w", encoding="utf-8") as f:
                json.dump(["id", stored, "pin"], f)
            record = constInfo.GetJsonSABData(7)
        return registry, record[1]

    def test_values_that_do_not_open(self):
        for name, stored, context, value, refused in self.cases():
            with self.subTest(name):
                self.errors.clear()
                self.assertEqual(self.storeAndRead(stored, context), (value, value))
                self.assertEqual(len(self.errors), 2 if refused else 0, self.errors)
                for line in self.errors:
                    self.assertIn("cannot be opened for this user", line)
                    self.assertNotIn(stored, line)
        self.assertIn("SOFTWARE\\Varek2\\slot07_pwd", self.errors[0])
        self.assertIn("slot07_id.do.not.share.it.txt field 1", self.errors[1])


class FileStoreTest(unittest.TestCase):
    def setUp(self):
        constInfo.DelJsonSABData(5)

    def write(self, text):
        path = constInfo.GetSABDataFile(5)
        constInfo.CreateSABDataFolder(path)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def test_a_record_round_trips_protected(self):
        path = constInfo.GetSABDataFile(5)
        self.assertEqual(constInfo.GetJsonSABData(5), ("", "", ""))
        self.assertFalse(constInfo.IsExistSABDataFile(path))
        constInfo.SetJsonSABData(5, ("account", "secret", "0000"))
        self.assertEqual(constInfo.GetJsonSABData(5), ("account", "secret", "0000"))
        with open(path, encoding="utf-8") as f:
            text = f.read()
        fields = json.loads(text)
        self.assertEqual(len(fields), 3)
        self.assertTrue(text.startswith('["') and text.endswith('"]') and '", "' in text and "\n" not in text)
        for value in ("account", "secret", "0000"):
            self.assertNotIn(value, text)
        self.assertEqual(stat.S_IMODE(os.stat(path).st_mode), 0o600)
        self.assertEqual(os.listdir(os.path.dirname(path)), [os.path.basename(path)])
        constInfo.DelJsonSABData(5)
        self.assertFalse(constInfo.IsExistSABDataFile(path))
        constInfo.DelJsonSABData(5)

    def test_documents_that_are_no_record(self):
        cases = ['["a", "b"]', '["a", "b", "c", "d"]', "not json", "", '{"a": 1, "b": 2, "c": 3}', '"abc"']
        for text in cases:
            with self.subTest(text=text):
                self.write(text)
                self.assertEqual(constInfo.GetJsonSABData(5), ("", "", ""))
        for text in ("5", "true", "null"):
            with self.subTest(text=text), self.assertRaises(TypeError):
                self.write(text)
                constInfo.GetJsonSABData(5)

    def test_plain_and_numeric_fields_are_read_as_texts(self):
        self.write('["plain id", 5, "pin"]')
        self.assertEqual(constInfo.GetJsonSABData(5), ("plain id", "5", "pin"))
        constInfo.SetJsonSABData(5, constInfo.GetJsonSABData(5))
        with open(constInfo.GetSABDataFile(5), encoding="utf-8") as f:
            self.assertNotIn("plain id", f.read())
        self.assertEqual(constInfo.GetJsonSABData(5), ("plain id", "5", "pin"))

    def test_a_failed_write_leaves_the_old_record(self):
        constInfo.SetJsonSABData(5, ("account", "secret", "0000"))
        with self.assertRaises(TypeError):
            constInfo.SetJsonSABData(5, 7)
        self.assertEqual(constInfo.GetJsonSABData(5), ("account", "secret", "0000"))

    def test_without_the_pin_system_records_are_pairs(self):
        with freshModule("constInfo", QEL_ENABLE_PIN_SYSTEM=0) as module:
            module.DelJsonSABData(6)
            self.assertEqual(module.GetJsonSABData(6), ("", ""))
            module.SetJsonSABData(6, ("account", "secret"))
            self.assertEqual(module.GetJsonSABData(6), ("account", "secret"))
            module.DelJsonSABData(6)


if __name__ == "__main__":
    unittest.main()
