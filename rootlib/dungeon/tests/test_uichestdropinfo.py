"""The chest drop information window over the real window manager, item table and player item
data, with the chest-drop lists in a small stand-in: its layout, the two list modes, the extra
entries of one chest, opening one chest or a stack with the slot check and the close rules,
the slot clicks with their modifier keys and the tooltips."""
import contextlib
import gc
import types
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn

import app  # noqa: E402
import item  # noqa: E402
import player  # noqa: E402
import uiChestDropInfo  # noqa: E402

# The real locale module over the sample data set's texts, loaded before the window modules.
L = localeInfo = configfixture.localeInfo
CHEST, OTHER_CHEST, SPECIAL_CHEST, POTION, SWORD = 50011, 50012, 200154, 27001, 19
EXTRAS = (71153, 27887, 99901, 99902, 99903, 99908)
CELL = 7


def setUpModule():
    sx.startDevice()
    loadItems([itemRecord(vnum, "Item %d" % vnum) for vnum in (CHEST, OTHER_CHEST, SPECIAL_CHEST, POTION) + EXTRAS]
              + [itemRecord(SWORD, "Sword", itemType=item.ITEM_TYPE_WEAPON, size=3)])


def tearDownModule():
    sx.stopDevice()


class Items(types.ModuleType):
    """The item module with the chest-drop lists answered from a table: (vnum, isChest) ->
    (last page, [(page, position, vnum, count)])."""

    def __init__(self, lists):
        super().__init__("item")
        self.lists = lists

    def __getattr__(self, name):
        return getattr(item, name)

    def GetDropInfo(self, vnum, isChest):
        lastPage, entries = self.lists.get((vnum, bool(isChest)), (0, []))
        return lastPage, list(entries)

    def HasDropInfo(self, vnum, isChest):
        return bool(self.lists.get((vnum, bool(isChest)), (0, []))[1])


LISTS = {
    (CHEST, True): (0, [(0, 0, POTION, 200), (0, 1, SWORD, 1), (0, 31, OTHER_CHEST, 2)]),
    (OTHER_CHEST, True): (0, [(0, 5, POTION, 3)]),
    (POTION, False): (0, [(0, 0, CHEST, 0), (0, 1, OTHER_CHEST, 0)]),
    (SPECIAL_CHEST, True): (0, [(0, 0, POTION, 1), (0, 12, SWORD, 1)]),
    (SWORD, True): (1, [(0, 0, POTION, 1), (1, 0, CHEST, 1)]),
}


class ChestDropInfoTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.net = RecordingStandIn()
        self.chat = RecordingStandIn(CHAT_TYPE_INFO=1)
        self.chr = RecordingStandIn(results={"IsGameMaster": 0, "RaceToJob": 1})
        self.pressed = set()
        self.stack.enter_context(overridden(uiChestDropInfo, net=self.net, chat=self.chat, chr=self.chr,
                                            item=Items(LISTS)))
        # The hide animation keeps a closed window shown for its frames: the tests see it at once.
        self.stack.enter_context(overridden(app, IsPressed=lambda key: key in self.pressed,
                                            QEL_ENABLE_ANIMATED_WINDOW=0))
        self.stack.enter_context(overridden(player, GetRace=lambda: 1, GetMainCharacterIndex=lambda: 1))
        self.window = uiChestDropInfo.ChestDropInfoWindow()

    def tearDown(self):
        self.window.Destroy()
        self.window = None
        player.SetItemData(CELL, 0, 0)
        gc.collect()
        self.stack.close()

    def tooltipLines(self):
        return [line.GetText() for line in self.window.ToolTipItem.childrenList if hasattr(line, "GetText")]

    def test_the_layout_and_the_chest_list(self):
        self.window.Open(CHEST, True)
        self.assertTrue(self.window.IsShow())
        self.assertEqual((self.window.GetWidth(), self.window.GetHeight()), (341, 405))
        self.assertEqual(tuple(self.window.GetGlobalPosition()), ((sx.SCREEN_WIDTH - 341) // 2,
                                                                  (sx.SCREEN_HEIGHT - 405) // 2))
        self.assertEqual(self.window.DropItemSlot.GetSlotCount(), 80)
        self.assertEqual(self.window.MainItemName.GetText(), "Item %d" % CHEST)
        self.assertTrue(self.window.MainItemSlot.IsShow())
        self.assertEqual(self.window.DropDict, {0: {0: (POTION, 200), 1: (SWORD, 1), 31: (OTHER_CHEST, 2)}})
        self.assertEqual((self.window.slotWindow, self.window.slotIndex), (player.INVENTORY, -1))

    def test_the_list_of_chests_hides_the_main_slot(self):
        self.window.Open(POTION, False)
        self.assertFalse(self.window.MainItemSlot.IsShow())
        self.assertEqual(self.window.MainItemName.GetText(), "Item %d" % POTION)
        self.assertEqual(self.window.DropDict, {0: {0: (CHEST, 0), 1: (OTHER_CHEST, 0)}})

    def test_an_item_without_a_list_shows_an_empty_grid(self):
        self.window.Open(SWORD + 1000, True)
        self.assertEqual((self.window.PageCount, self.window.DropDict), (0, {0: {}}))

    def test_the_special_chest_gains_its_extras_by_job(self):
        for job, jobItem in ((0, 99902), (1, 99901), (2, 99903), (3, 99908), (4, None)):
            with self.subTest(job=job):
                self.chr.results["RaceToJob"] = job
                self.window.Open(SPECIAL_CHEST, True)
                expected = {0: (POTION, 1), 12: (SWORD, 1), 13: (71153, 1), 14: (27887, 1)}
                if jobItem:
                    expected[15] = (jobItem, 1)
                self.assertEqual(self.window.DropDict, {0: expected})

    def test_extras_past_the_last_position_start_a_new_page(self):
        LISTS[(SPECIAL_CHEST, False)] = (0, [(0, 78, POTION, 0)])
        try:
            self.window.Open(SPECIAL_CHEST, False)
        finally:
            del LISTS[(SPECIAL_CHEST, False)]
        self.assertEqual(self.window.DropDict, {0: {78: (POTION, 0), 79: (71153, 1)},
                                                1: {0: (27887, 1), 1: (99901, 1)}})
        self.assertEqual((self.window.PageCount, self.window.ScrollPos), (1, 0))

    def test_a_failure_while_appending_extras_keeps_what_was_stored(self):
        self.chr.results["RaceToJob"] = lambda race: 1 // 0
        self.window.Open(SPECIAL_CHEST, True)
        self.assertEqual(self.window.DropDict, {0: {0: (POTION, 1), 12: (SWORD, 1)}})

    def test_opening_one_chest_and_the_close_rule(self):
        for count, closes in ((1, True), (2, False)):
            with self.subTest(count=count):
                self.net.calls[:] = []
                player.SetItemData(CELL, CHEST, count)
                self.window.Open(CHEST, True, player.INVENTORY, CELL)
                sx.clickAt(self.window.GetChild("open_chest_1"), 2, 2)
                self.assertEqual(self.net.calls, [("SendItemUsePacket", player.INVENTORY, CELL)])
                self.assertEqual(self.window.IsShow(), not closes)

    def test_opening_a_stack_and_the_close_rule(self):
        for count, closes in ((1000, True), (1001, False)):
            with self.subTest(count=count):
                self.net.calls[:] = []
                player.SetItemData(CELL, CHEST, count)
                self.window.Open(CHEST, True, player.INVENTORY, CELL)
                sx.clickAt(self.window.GetChild("open_chest_2"), 2, 2)
                self.assertEqual(self.net.calls, [("SendInstantChestOpenPacket", player.INVENTORY, CELL)])
                self.assertEqual(self.window.IsShow(), not closes)

    def test_without_special_storage_the_cell_alone_is_sent(self):
        player.SetItemData(CELL, CHEST, 5)
        self.window.Open(CHEST, True, player.INVENTORY, CELL)
        with overridden(app, QEL_ENABLE_SPECIAL_STORAGE=0):
            self.window.OnClickOpenChest()
            self.window.OnClickOpenChestAll()
        self.assertEqual(self.net.calls, [("SendItemUsePacket", CELL), ("SendInstantChestOpenPacket", CELL)])

    def test_without_the_multi_chest_the_stack_button_does_nothing(self):
        player.SetItemData(CELL, CHEST, 5)
        with configfixture.freshModule("uiChestDropInfo", QEL_ENABLE_MULTI_CHEST=0) as module, \
                overridden(module, net=self.net, chat=self.chat, chr=self.chr, item=Items(LISTS)):
            self.assertFalse(hasattr(module.ChestDropInfoWindow, "OnClickOpenChestAll"))
            window = module.ChestDropInfoWindow()
            try:
                window.Open(CHEST, True, player.INVENTORY, CELL)
                sx.clickAt(window.GetChild("open_chest_2"), 2, 2)
                self.assertEqual(self.net.calls, [])
                self.assertTrue(window.GetChild("open_chest_2").IsShow() and window.IsShow())
                sx.clickAt(window.GetChild("open_chest_1"), 2, 2)
                self.assertEqual(self.net.calls, [("SendItemUsePacket", player.INVENTORY, CELL)])
            finally:
                window.Destroy()

    def test_no_slot_opens_nothing_silently(self):
        player.SetItemData(CELL, CHEST, 5)
        self.window.Open(CHEST, True)
        self.window.OnClickOpenChest()
        self.window.OnClickOpenChestAll()
        self.assertEqual((self.net.calls, self.chat.calls), ([], []))

    def test_a_changed_slot_is_told_once_and_disables_opening(self):
        player.SetItemData(CELL, CHEST, 5)
        self.window.Open(CHEST, True, player.INVENTORY, CELL)
        player.SetItemData(CELL, POTION, 5)
        self.window.OnClickOpenChest()
        self.window.OnClickOpenChestAll()
        self.assertEqual(self.chat.calls, [("AppendChat", 1, L.CHEST_OPEN_SLOT_CHANGED)])
        self.assertEqual((self.net.calls, self.window.slotIndex), ([], -1))

    def test_the_list_of_chests_still_opens_the_given_slot(self):
        player.SetItemData(CELL, POTION, 5)
        self.window.Open(POTION, False, player.INVENTORY, CELL)
        self.window.OnClickOpenChest()
        self.assertEqual(self.net.calls, [("SendItemUsePacket", player.INVENTORY, CELL)])

    def test_a_game_masters_left_click_sends_the_item_command(self):
        self.window.Open(CHEST, True)
        self.window.OnClickDropItemSlot(0)
        self.assertEqual(self.net.calls, [])
        self.chr.results["IsGameMaster"] = 1
        for slot in (0, 2):
            self.window.OnClickDropItemSlot(slot)
        self.window.Open(POTION, False)
        self.window.OnClickDropItemSlot(1)
        self.assertEqual(self.net.calls, [("SendChatPacket", "/i %d 200" % POTION),
                                          ("SendChatPacket", "/i %d 0" % OTHER_CHEST)])

    def test_right_clicks_with_modifier_keys(self):
        cases = [((), 31, CHEST), ((app.DIK_LCONTROL,), 31, CHEST), ((app.DIK_LSHIFT,), 31, CHEST),
                 ((app.DIK_LALT,), 31, OTHER_CHEST), ((app.DIK_LALT,), 0, CHEST),
                 ((app.DIK_LALT, app.DIK_LCONTROL, app.DIK_LSHIFT), 0, CHEST),
                 ((app.DIK_LCONTROL, app.DIK_LSHIFT), 0, POTION), ((app.DIK_LALT,), 7, CHEST)]
        player.SetItemData(CELL, CHEST, 5)
        for keys, slot, shown in cases:
            with self.subTest(keys=keys, slot=slot):
                self.window.Open(CHEST, True, player.INVENTORY, CELL)
                self.pressed = set(keys)
                self.window.OnRightClickDropItemSlot(slot)
                self.assertEqual(self.window.ItemVnum, shown)
                self.assertEqual((self.window.slotWindow, self.window.slotIndex), (player.INVENTORY, CELL))
        # The slot still holds the shown chest; once another chest is shown it no longer does.
        self.window.OnClickOpenChest()
        self.assertEqual((self.net.calls, self.chat.calls), ([("SendItemUsePacket", player.INVENTORY, CELL)], []))
        self.pressed = {app.DIK_LALT}
        self.window.OnRightClickDropItemSlot(31)
        self.window.OnClickOpenChest()
        self.assertEqual(self.chat.calls, [("AppendChat", 1, L.CHEST_OPEN_SLOT_CHANGED)])

    def test_a_list_of_several_pages_shows_page_0(self):
        self.window.Open(SWORD, True)
        self.assertEqual(self.window.PageCount, 1)
        self.assertIsNone(self.window._ChestDropInfoWindow__Entry(1))
        self.window.OnClickDropItemSlot(1)
        self.assertEqual(self.net.calls, [])

    def test_the_tooltips(self):
        self.window.Open(CHEST, True)
        self.window.OverInDropItemSlot(5)
        self.assertFalse(self.window.ToolTipItem.IsShow())
        for slot, gm, lines in ((31, 0, [L.CHEST_DROP_INFO]), (0, 0, [L.CHEST_BASE_DROP_INFO]),
                                (1, 1, [L.GM_DROP_TOOLTIP])):
            with self.subTest(slot=slot):
                self.chr.results["IsGameMaster"] = gm
                self.window.OverInDropItemSlot(slot)
                self.assertTrue(self.window.ToolTipItem.IsShow())
                shown = self.tooltipLines()
                for line in lines:
                    self.assertIn(line, shown)
                self.window.OverOutItem()
                self.assertFalse(self.window.ToolTipItem.IsShow())
                self.assertEqual(self.tooltipLines(), [])
        self.window.OverInMainItemSlot(0)
        self.assertIn("Item %d" % CHEST, self.tooltipLines())

    def test_the_animated_window_switch_adds_the_flag(self):
        added = []
        with overridden(app, QEL_ENABLE_ANIMATED_WINDOW=1), overridden(self.window, AddFlag=added.append):
            self.window.Open(CHEST, True)
            self.window.Open(CHEST, True)
        self.assertEqual([flag for flag in added if flag == "animate"], ["animate", "animate"])

    def test_escape_and_the_title_bar_close(self):
        self.window.Open(CHEST, True)
        self.assertIs(self.window.OnPressEscapeKey(), True)
        self.assertFalse(self.window.IsShow())
        self.window.Open(CHEST, True)
        sx.clickAt(self.window.GetChild("board").titleBar.btnClose, 2, 2)
        self.assertFalse(self.window.IsShow())


if __name__ == "__main__":
    unittest.main()
