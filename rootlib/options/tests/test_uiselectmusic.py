"""The music choice dialog: the default entry and the folder's music files, the refresh, the
name the select event receives, the message without a selection, and the refusal of names that
are not bare music files."""
import contextlib
import io
import os
import shutil
import unittest

import sysdialogfixture as sx
from sysdialogfixture import localeInfo, overridden

import uiSelectMusic
import rootlib

_py2compat = rootlib.moduleImport("_py2compat")

FOLDER = "Data/BGM"


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class Owner(object):
    def __init__(self):
        self.chosen = []

    def OnChangeMusic(self, name):
        self.chosen.append(name)


class Dbg(object):
    def __init__(self):
        self.errors = []

    def TraceError(self, text):
        self.errors.append(text)


class MusicNameTest(unittest.TestCase):
    def test_only_bare_music_file_names_pass(self):
        cases = [("theme.mp3", True), ("Theme.MP3", True), ("a.wav", True), ("b.ogg", True), (".mp3", False),
                 ("../x.mp3", False), ("a..b.mp3", False), ("sub/x.mp3", False), ("sub\\x.mp3", False),
                 ("c:x.mp3", False), ("/x.mp3", False), ("x.txt", False), ("x.mp3\n", False), ("", False),
                 (None, False), ("x\x01.mp3", False)]
        for name, expected in cases:
            with self.subTest(name=name):
                self.assertIs(_py2compat.is_music_file_name(name), expected)


class FileListDialogTest(unittest.TestCase):
    def setUp(self):
        os.makedirs(FOLDER)
        self.files(["b_song.mp3", "a_song.mp3"])
        self.dbg = Dbg()
        self.contexts = [sx.pictures(), overridden(uiSelectMusic, dbg=self.dbg),
                         contextlib.redirect_stdout(io.StringIO())]
        for context in self.contexts:
            context.__enter__()
        self.owner = Owner()
        self.dialog = uiSelectMusic.FileListDialog()
        self.dialog.SAFE_SetSelectEvent(self.owner.OnChangeMusic)

    def tearDown(self):
        self.dialog.Close()
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)
        shutil.rmtree("Data")

    def files(self, names):
        for name in names:
            with open(os.path.join(FOLDER, name), "w") as stream:
                stream.write("x")

    def names(self):
        return [item.GetText() for item in self.dialog.fileListBox.itemList]

    def choose(self, index):
        sx.clickAt(self.dialog.fileListBox.itemList[index], 2, 2)
        sx.clickAt(self.dialog.okButton)

    def test_the_list_is_the_default_then_the_folder_in_its_order(self):
        self.dialog.Open()
        self.assertEqual(self.names()[0], uiSelectMusic.DEFAULT_THEMA)
        self.assertEqual(sorted(self.names()[1:]), ["a_song.mp3", "b_song.mp3"])
        self.assertEqual(self.names()[1:], [name for name in os.listdir(FOLDER)])

    def test_a_new_file_appears_only_after_refresh(self):
        self.dialog.Open()
        self.files(["c_song.mp3"])
        self.dialog.Close()
        self.dialog.Open()
        self.assertNotIn("c_song.mp3", self.names())
        sx.clickAt(self.dialog.refreshButton)
        self.assertIn("c_song.mp3", self.names())

    def test_ok_hands_the_full_name_to_the_select_event(self):
        long = "a_very_long_music_file_name.mp3"
        self.files([long])
        self.dialog.Open()
        index = self.names().index(long)
        item = self.dialog.fileListBox.itemList[index]
        self.assertEqual(item.textLine.GetText(), long[:20])
        self.assertEqual(item.GetWidth(), 124)
        self.choose(index)
        self.assertEqual(self.owner.chosen, [long])
        self.assertFalse(self.dialog.IsShow())

    def test_the_default_entry_gives_the_default_theme_text(self):
        self.dialog.Open()
        self.choose(0)
        self.assertEqual(self.owner.chosen, [uiSelectMusic.DEFAULT_THEMA])

    def test_ok_without_a_selection_shows_the_message_and_stays(self):
        self.dialog.Open()
        sx.clickAt(self.dialog.okButton)
        self.assertEqual(self.owner.chosen, [])
        self.assertTrue(self.dialog.IsShow())
        self.assertTrue(self.dialog.popupDialog.IsShow())
        self.assertEqual(self.dialog.popupDialog.textLine.GetText(), localeInfo.MUSIC_NOT_SELECT_MUSIC)

    def test_escape_hides_both_and_cancel_only_the_dialog(self):
        self.dialog.Open()
        sx.clickAt(self.dialog.okButton)
        self.dialog.SetTop()
        sx.clickAt(self.dialog.cancelButton)
        self.assertFalse(self.dialog.IsShow())
        self.assertTrue(self.dialog.popupDialog.IsShow())
        self.dialog.Open()
        self.assertIs(self.dialog.OnPressEscapeKey(), True)
        self.assertFalse(self.dialog.IsShow())
        self.assertFalse(self.dialog.popupDialog.IsShow())

    def test_a_folder_with_a_music_name_is_listed_as_the_folder_search_gives_it(self):
        os.makedirs(os.path.join(FOLDER, "folder.mp3"))
        self.dialog.Open()
        self.assertEqual(sorted(self.names()[1:]), ["a_song.mp3", "b_song.mp3", "folder.mp3"])

    def test_a_refused_name_never_reaches_the_select_event(self):
        self.dialog.Open()
        self.dialog.fileListBox.AppendItem(uiSelectMusic.Item("../../etc/x.mp3"))
        self.choose(len(self.names()) - 1)
        self.assertEqual(self.owner.chosen, [])
        self.assertEqual(self.dbg.errors, ["uiSelectMusic: refused music name '../../etc/x.mp3'"])
        self.assertFalse(self.dialog.IsShow())

    def test_the_right_to_left_locale_reads_its_layout_and_mirrors_the_list(self):
        def builtInCopy(name):
            return "UIScript/MusicListWindow.py" if name.endswith("MusicListWindow.py") else name

        with sx.layoutsAsked(builtInCopy) as names, overridden(localeInfo, IsARABIC=lambda: True):
            dialog = self.dialog
            dialog.Open()
            listBox = dialog.fileListBox
            self.assertEqual(names, ["UIScript/PopupDialog.py",
                                     sx.uiScriptLocale.LOCALE_UISCRIPT_PATH + "MusicListWindow.py"])
            self.assertEqual(tuple(listBox.GetLocalPosition()),
                             (dialog.GetWidth() - listBox.GetWidth() - 10, 50))
            item = listBox.itemList[1]
            self.assertEqual(tuple(item.textLine.GetLocalPosition()), (6 * len(item.GetText()[:20]) + 6, 0))

    def test_no_folder_lists_the_default_alone(self):
        shutil.rmtree(FOLDER)
        self.dialog.Open()
        self.assertEqual(self.names(), [uiSelectMusic.DEFAULT_THEMA])
        os.makedirs(FOLDER)


if __name__ == "__main__":
    unittest.main()
