"""The encyclopedia window over the real toolkit: opening and closing (with the search lines'
focus released) and the item page an item number opens."""
import contextlib
import gc
import unittest

import configfixture
import sysdialogfixture as sx
from gamedatafixture import itemRecord, loadItems

import ime
import uiwiki

localeInfo = configfixture.localeInfo
SWORD = 19


def setUpModule():
    sx.startDevice()
    ime.Enable()
    loadItems([itemRecord(SWORD, "Sword")])


def tearDownModule():
    ime.Disable()
    sx.stopDevice()


class WikiCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.window = uiwiki.EncyclopediaofGame()

    def tearDown(self):
        self.window.Destroy()
        self.window = None
        ime.SetText("")
        gc.collect()
        self.stack.close()

    def test_open_and_close(self):
        self.assertFalse(self.window.IsShow())
        self.window.Open()
        self.assertTrue(self.window.IsShow())
        search = self.window.children["itemSearch"]
        search.SetFocus()
        self.assertTrue(search.IsFocus())
        self.window.Close()
        self.assertFalse(self.window.IsShow())
        self.assertFalse(search.IsFocus())

    def test_item_number_opens_its_page(self):
        self.window.children["itemSearch"].SetText("swo")
        self.window.searchItemWithName(SWORD)
        self.assertTrue(self.window.IsShow())
        self.assertEqual(self.window.children["itemSearch"].GetText(), "")
        lines = self.window.children["articleLines"]
        self.assertEqual(lines[0].GetText(), "Sword")
        self.assertTrue(self.window.children["articleIcon"].IsShow())
        self.window.searchItemWithName(4242)
        self.assertEqual(lines[0].GetText(), localeInfo.WIKI_UNKOWN_ITEM % 4242)
        self.assertFalse(self.window.children["articleIcon"].IsShow())

    def test_destroy_resets_the_search_state(self):
        self.window.searchItemWithName(SWORD)
        self.window.Destroy()
        self.assertEqual((self.window.searchVnum, self.window.children, self.window.resultEntries), (0, {}, []))
        self.window.searchItemWithName(SWORD)


if __name__ == "__main__":
    unittest.main()
