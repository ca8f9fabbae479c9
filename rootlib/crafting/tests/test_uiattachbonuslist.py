"""The bonus type list window over the real window manager, item table, player item data and
tooltip text map, with the switchbot's attribute table in a stand-in: the offered types and
their cache, the row texts and sizes, the choice handed to the owner, the popup for no choice,
closing and the placement beside the owner."""
import contextlib
import gc
import sys
import unittest
from unittest import mock

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import ui, overridden
from gamedatafixture import itemRecord, loadItems

import item  # noqa: E402
import player  # noqa: E402
import uiAttachBonusList  # noqa: E402
import uiToolTip  # noqa: E402

# The real locale module over the sample data set's texts, loaded before the window modules.
L = localeInfo = configfixture.localeInfo
SWORD, ARMOUR = 19, 11209
CELL = 4
AFFECTS = uiToolTip.ItemToolTip.AFFECT_DICT


class Switchbot(object):
    """The switchbot's attribute table: vnum -> {apply type: maximum value}; an item with no set
    answers -1, a type outside the set 0."""

    def __init__(self, sets):
        self.sets = sets
        self.queries = 0

    def GetVnumAttributeMaxValue(self, vnum, applyType):
        self.queries += 1
        if vnum not in self.sets:
            return -1
        if applyType == item.APPLY_STR and vnum == ARMOUR:
            raise RuntimeError("no value")
        return self.sets[vnum].get(applyType, 0)


def setUpModule():
    sx.startDevice()
    loadItems([itemRecord(SWORD, "Sword", itemType=item.ITEM_TYPE_WEAPON, size=2),
               itemRecord(ARMOUR, "Armour", itemType=item.ITEM_TYPE_ARMOR, size=2), itemRecord(27001, "Potion")])


def tearDownModule():
    sx.stopDevice()


class Owner(object):
    def __init__(self):
        self.chosen = []

    def OnChange(self, applyType, text, slot):
        self.chosen.append((applyType, text, slot))


class BonusListTest(unittest.TestCase):
    SETS = {SWORD: {item.APPLY_MAX_HP: 2000, item.APPLY_STR: 12, item.APPLY_INT: 0, 71: 20, 72: 20},
            ARMOUR: {item.APPLY_MAX_HP: 1500, item.APPLY_STR: 10}}

    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.switchbot = Switchbot(self.SETS)
        self.stack.enter_context(mock.patch.dict(sys.modules, {"switchbot": self.switchbot}))
        uiAttachBonusList._AVAIL_APPLY_CACHE.clear()
        player.SetItemData(CELL, SWORD, 1)
        player.SetItemData(CELL + 1, ARMOUR, 1)
        self.owner = Owner()
        self.window = uiAttachBonusList.AttachBonusList()
        self.window.SAFE_SetSelectEvent(self.owner.OnChange)

    def tearDown(self):
        self.window.Hide()
        self.window = None
        for cell in (CELL, CELL + 1):
            player.SetItemData(cell, 0, 0)
        uiAttachBonusList._AVAIL_APPLY_CACHE.clear()
        gc.collect()
        self.stack.close()

    def rows(self):
        return [(row.GetID(), row.GetText()) for row in self.window.fileListBox.GetItems()]

    def text(self, applyType):
        return uiAttachBonusList._RowText(uiAttachBonusList.GetAffectString(applyType, 0))

    def test_the_item_set_decides_the_rows(self):
        self.window.Open(1, CELL)
        self.assertTrue(self.window.IsShow())
        self.assertEqual(self.rows(), [(item.APPLY_MAX_HP, self.text(item.APPLY_MAX_HP)),
                                       (item.APPLY_STR, self.text(item.APPLY_STR))])
        self.assertEqual(uiAttachBonusList._AVAIL_APPLY_CACHE, {SWORD: [item.APPLY_MAX_HP, item.APPLY_STR]})
        # A failing query leaves its type out.
        self.window.Open(1, CELL + 1)
        self.assertEqual([row[0] for row in self.rows()], [item.APPLY_MAX_HP])

    def test_an_item_without_a_set_or_an_empty_cell_offers_nothing(self):
        for cell in (CELL + 2, CELL + 10):
            player.SetItemData(CELL + 2, 27001, 1)
            self.window.Open(0, cell)
            self.assertEqual(self.rows(), [])
        player.SetItemData(CELL + 2, 0, 0)
        self.assertEqual(uiAttachBonusList._AVAIL_APPLY_CACHE, {27001: [], 0: []})

    def test_without_the_switchbot_every_candidate_is_offered(self):
        with mock.patch.dict(sys.modules, {"switchbot": None}):
            self.window.Open(0, CELL)
        expected = sorted(applyType for applyType in AFFECTS if applyType and applyType not in (71, 72))
        self.assertEqual([row[0] for row in self.rows()], expected)

    def test_the_cache_answers_and_empties_past_300(self):
        self.window.Open(0, CELL)
        queries = self.switchbot.queries
        self.window.Open(0, CELL)
        self.assertEqual(self.switchbot.queries, queries)
        cache = uiAttachBonusList._AVAIL_APPLY_CACHE
        cache.clear()
        cache.update({100000 + index: [] for index in range(300)})
        self.window.Open(0, CELL)
        self.assertEqual(len(cache), 301)
        self.window.Open(0, CELL + 1)
        self.assertEqual(list(cache), [ARMOUR])

    def test_row_texts_lose_the_value_marks(self):
        cases = [("+0% Strength", " Strength"), ("Strength +0", "Strength "), ("Level 10 bonus", "Level 1bonus"),
                 ("", ""), (None, "")]
        for text, row in cases:
            with self.subTest(text=text):
                self.assertEqual(uiAttachBonusList._RowText(text), row)

    def test_the_bonus_text(self):
        self.assertIsNone(uiAttachBonusList.GetAffectString(0, 50))
        self.assertEqual(uiAttachBonusList.GetAffectString(250, 3), "UNKNOWN_TYPE[250] 3")
        with overridden(uiToolTip.ItemToolTip, AFFECT_DICT={5: "not a function"}):
            self.assertEqual(uiAttachBonusList.GetAffectString(5, 3), "UNKNOWN_VALUE[5] 3")
        self.assertEqual(uiAttachBonusList.GetAffectString(item.APPLY_MAX_HP, 7), AFFECTS[item.APPLY_MAX_HP](7))

    def test_a_long_row_shows_28_characters_and_hands_over_all(self):
        long = "A" * 40
        row = uiAttachBonusList.Item(long, 99)
        row.SetSize(100, 16)
        self.assertEqual((row.textLine.GetText(), row.GetWidth(), row.GetHeight()), ("A" * 28, 172, 16))
        self.window.Open(2, CELL)
        self.window.fileListBox.AppendItem(row)
        self.window.fileListBox.SelectItem(row)
        sx.clickAt(self.window.okButton, 2, 2)
        self.assertEqual(self.owner.chosen, [(99, long, 2)])
        self.assertFalse(self.window.IsShow())

    def test_ok_without_a_choice_opens_the_popup_and_keeps_the_list(self):
        self.window.Open(0, CELL)
        sx.clickAt(self.window.okButton, 2, 2)
        popup = self.window.popupDialog
        self.assertTrue(popup.IsShow())
        self.assertEqual(popup.textLine.GetText(), L.NEW_ATTRIBUTE_TEXT_2)
        self.assertTrue(self.window.IsShow())
        self.assertEqual(self.owner.chosen, [])
        sx.clickAt(popup.okButton, 2, 2)
        self.assertFalse(popup.IsShow())

    def test_reopening_for_another_slot_drops_the_choice(self):
        self.window.Open(0, CELL)
        self.window.fileListBox.SelectIndex(1)
        self.window.Open(3, CELL)
        self.assertIsNone(self.window.fileListBox.GetSelectedItem())
        self.window.fileListBox.SelectIndex(0)
        self.window._AttachBonusList__OnOK()
        self.assertEqual(self.owner.chosen, [(item.APPLY_MAX_HP, self.text(item.APPLY_MAX_HP), 3)])

    def test_cancel_the_close_button_and_escape_hide_list_and_popup(self):
        for close in (lambda: sx.clickAt(self.window.cancelButton, 2, 2),
                      lambda: sx.clickAt(self.window.board.titleBar.btnClose, 2, 2),
                      self.window.OnPressEscapeKey):
            self.window.Open(0, CELL)
            self.window._AttachBonusList__OnOK()
            close()
            self.assertFalse(self.window.IsShow())
            self.assertFalse(self.window.popupDialog.IsShow())
        self.assertIs(self.window.OnPressEscapeKey(), True)

    def test_placement_beside_the_owner(self):
        parent = ui.Window()
        parent.SetSize(200, 100)
        cases = [((100, 50), (302, 50)), ((sx.SCREEN_WIDTH - 250, 20), (sx.SCREEN_WIDTH - 180, 20)),
                 ((100, sx.SCREEN_HEIGHT - 50), (302, sx.SCREEN_HEIGHT - 300))]
        for (x, y), placed in cases:
            with self.subTest(parent=(x, y)):
                parent.SetPosition(x, y)
                self.window.Open(0, CELL, parent)
                self.assertEqual(tuple(self.window.GetGlobalPosition()), placed)
        with overridden(uiAttachBonusList.wndMgr, GetScreenWidth=lambda: 100):
            self.window.Open(0, CELL, parent)
        self.assertEqual(tuple(self.window.GetGlobalPosition())[0], 0)
        self.window.Open(0, CELL)
        self.assertEqual(tuple(self.window.GetGlobalPosition()),
                         (sx.SCREEN_WIDTH // 2 + 125, sx.SCREEN_HEIGHT // 2 - 230))


if __name__ == "__main__":
    unittest.main()
