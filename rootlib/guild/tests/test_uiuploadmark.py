"""The guild mark and symbol choosers over the real window manager, layouts, file listing and
picture reader: the upload folder's files by extension, the size checks with their messages,
the hand-over of the bare file name, and the refresh."""
import gc
import os
import struct
import unittest

import configfixture
import controlfixture as fx
import sysdialogfixture as sx
from uifixture import overridden, workingFolder

import _py2compat
import uiUploadMark

L = configfixture.localeInfo


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


def bmp(name, width, height):
    """An uncompressed 24-bit Windows bitmap, rows bottom-up and padded to four bytes."""
    row = (width * 3 + 3) // 4 * 4
    pixels = (b"\x40\x80\xc0" * width + bytes(row - width * 3)) * height
    header = struct.pack("<2sIHHIIiiHHIIiiII", b"BM", 54 + len(pixels), 0, 0, 54, 40, width, height, 1, 24, 0,
                         len(pixels), 2835, 2835, 0, 0)
    with open(name, "wb") as stream:
        stream.write(header + pixels)


class Owner(object):
    def __init__(self):
        self.chosen = []

    def OnSelect(self, fileName):
        self.chosen.append(fileName)


class ChooserCase(unittest.TestCase):
    FILES = ()

    def setUp(self):
        self.folder = workingFolder()
        self.folder.__enter__()
        os.makedirs("Data/upload")
        for name, width, height in self.FILES:
            path = "Data/upload/" + name
            if name.endswith(".bmp"):
                bmp(path, width, height)
            elif width:
                fx.plainPicture(path, width, height, fx.RED)
            else:
                with open(path, "wb") as stream:
                    stream.write(b"no picture")
        self.owner = Owner()
        self.dialogs = []

    def tearDown(self):
        for dialog in self.dialogs:
            dialog.Close()
        self.dialogs = []
        gc.collect()
        self.folder.__exit__(None, None, None)

    def open(self, kind):
        dialog = kind()
        dialog.SAFE_SetSelectEvent(self.owner.OnSelect)
        dialog.Open()
        self.dialogs.append(dialog)
        return dialog

    def choose(self, dialog, listBox, name):
        for item in listBox.itemList:
            if item.GetText() == name:
                listBox.SelectItem(item)
        sx.clickAt(dialog.okButton)
        return dialog.popupDialog.textLine.GetText() if dialog.popupDialog.IsShow() else None


class MarkChooserTest(ChooserCase):
    FILES = (("two.bmp", 16, 12), ("one.jpg", 16, 12), ("six.tga", 16, 12), ("wide.tga", 17, 12),
             ("tall.tga", 16, 13), ("both.tga", 17, 13), ("x.bmp", 0, 0), ("notes.txt", 16, 12))

    def test_the_list_holds_bmp_then_tga_then_jpg_with_previews_of_fitting_marks(self):
        dialog = self.open(uiUploadMark.MarkSelectDialog)
        items = dialog.markListBox.itemList
        kinds = [item.GetText().rsplit(".", 1)[1] for item in items]
        self.assertEqual(kinds, sorted(kinds, key=("bmp", "tga", "jpg").index))
        self.assertEqual(len(items), 7)
        previews = {item.GetText(): bool(item.imgBox) for item in items}
        self.assertEqual({name for name, shown in previews.items() if shown}, {"two.bmp", "one.jpg", "six.tga"})
        self.assertEqual(dialog.markListBox.itemList[0].GetWidth(), 6 * (len(items[0].GetText()) + 4))

    def test_each_check_reports_and_a_fitting_mark_is_handed_over(self):
        dialog = self.open(uiUploadMark.MarkSelectDialog)
        sx.clickAt(dialog.okButton)
        self.assertEqual(dialog.popupDialog.textLine.GetText(), L.GUILDMARK_UPLOADER_ERROR_SELECT)
        for name, message in (("x.bmp", L.GUILDMARK_UPLOADER_ERROR_FILE_FORMAT),
                              ("wide.tga", L.GUILDMARK_UPLOADER_ERROR_16_WIDTH),
                              ("tall.tga", L.GUILDMARK_UPLOADER_ERROR_12_HEIGHT),
                              ("both.tga", L.GUILDMARK_UPLOADER_ERROR_16_WIDTH)):
            with self.subTest(name=name):
                self.assertEqual(self.choose(dialog, dialog.markListBox, name), message)
                self.assertTrue(dialog.IsShow())
        dialog.popupDialog.Hide()
        self.assertIsNone(self.choose(dialog, dialog.markListBox, "one.jpg"))
        self.assertEqual((self.owner.chosen, dialog.IsShow()), (["one.jpg"], False))

    def test_refresh_lists_new_files_and_forgets_the_selection(self):
        dialog = self.open(uiUploadMark.MarkSelectDialog)
        fx.plainPicture("Data/upload/late.tga", 16, 12, fx.BLUE)
        dialog.markListBox.SelectItem(dialog.markListBox.itemList[0])
        dialog.Close()
        dialog.Open()
        self.assertNotIn("late.tga", [item.GetText() for item in dialog.markListBox.itemList])
        sx.clickAt(dialog.refreshButton)
        self.assertIn("late.tga", [item.GetText() for item in dialog.markListBox.itemList])
        sx.clickAt(dialog.okButton)
        self.assertEqual(dialog.popupDialog.textLine.GetText(), L.GUILDMARK_UPLOADER_ERROR_SELECT)
        self.assertTrue(dialog.OnPressEscapeKey())
        self.assertEqual((dialog.IsShow(), dialog.popupDialog.IsShow()), (False, False))


class SymbolChooserTest(ChooserCase):
    FILES = (("banner.jpg", 64, 128), ("small.jpg", 64, 127), ("banner.bmp", 64, 128))

    def test_only_jpg_files_are_listed_and_checked_for_64_by_128(self):
        dialog = self.open(uiUploadMark.SymbolSelectDialog)
        self.assertEqual(sorted(item.GetText() for item in dialog.symbolListBox.itemList), ["banner.jpg", "small.jpg"])
        self.assertEqual(dialog.board.titleName.GetText(), L.SYMBOLLIST_TITLE)
        self.assertEqual(self.choose(dialog, dialog.symbolListBox, "small.jpg"), L.GUILDMARK_UPLOADER_ERROR_128_HEIGHT)
        dialog.popupDialog.Hide()
        self.choose(dialog, dialog.symbolListBox, "banner.jpg")
        self.assertEqual(self.owner.chosen, ["banner.jpg"])
        self.assertEqual(dialog.symbolListBox.itemList[0].GetWidth(), 6 * 10 + 4)


class EmptyFolderTest(ChooserCase):
    FILES = (("banner.bmp", 64, 128),)

    def test_an_empty_list_says_so_on_every_opening(self):
        dialog = self.open(uiUploadMark.SymbolSelectDialog)
        for _ in range(2):
            self.assertEqual(dialog.popupDialog.textLine.GetText(), L.GUILDMARK_UPLOADER_ERROR_PATH)
            self.assertTrue(dialog.popupDialog.IsShow())
            dialog.Close()
            dialog.Open()


class LocaleAndCancelTest(ChooserCase):
    FILES = (("ab.jpg", 16, 12),)

    def test_in_the_arabic_locale_only_the_mark_list_stands_from_the_right(self):
        with overridden(uiUploadMark.localeInfo, IsARABIC=lambda: True):
            mark = self.open(uiUploadMark.MarkSelectDialog)
            symbol = self.open(uiUploadMark.SymbolSelectDialog)
        listBox = mark.markListBox
        self.assertEqual(listBox.GetLocalPosition(), (mark.GetWidth() - listBox.GetWidth() - 10, 50))
        self.assertEqual(listBox.itemList[0].textLine.GetLocalPosition(), (6 * 6 + 20, 0))
        self.assertEqual(symbol.symbolListBox.GetLocalPosition(), (15, 50))
        self.assertEqual(symbol.symbolListBox.itemList[0].textLine.GetLocalPosition(), (1, 2))

    def test_cancel_hides_the_dialog_and_leaves_a_shown_message(self):
        dialog = self.open(uiUploadMark.MarkSelectDialog)
        dialog.okButton.CallEvent()
        self.assertTrue(dialog.popupDialog.IsShow())
        dialog.cancelButton.CallEvent()
        self.assertEqual((dialog.IsShow(), dialog.popupDialog.IsShow()), (False, True))
        self.assertEqual(self.owner.chosen, [])


class CodePage(object):
    def __init__(self, number):
        self.number = number

    def GetDefaultCodePage(self):
        return self.number


class NameLengthTest(ChooserCase):
    # Two Korean letters take two bytes each in code page 949: the name is 8 bytes long.
    NAME = "\ud55c\uae00.jpg"

    def test_entry_widths_count_the_names_code_page_bytes(self):
        mark = uiUploadMark.MarkItem(self.NAME)
        symbol = uiUploadMark.SymbolItem(self.NAME)
        with overridden(_py2compat, app=CodePage(949)):
            mark.SetSize(0, 16)
            symbol.SetSize(0, 16)
        self.assertEqual(mark.GetWidth(), 6 * (8 + 4))
        self.assertEqual(symbol.GetWidth(), 6 * 8 + 4)


if __name__ == "__main__":
    unittest.main()
