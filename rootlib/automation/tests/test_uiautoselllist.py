"""The auto-sell list window over the real window manager, item table and player item data,
with its requests going out through the real network layer to the protocol peer, where they
are read back byte for byte: opening, the three buttons, adding by a drop and removing by a
click, the first-fit placement of the listed items, merging the server's numbers, the refusals
and the tooltip."""
import contextlib
import gc
import unittest

import net
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn
from peerfixture import Peer, Phases, chat, logIn
from sampletexts import GAME_TEXTS

import player  # noqa: E402
import uiautoselllist  # noqa: E402

SMALL, TALL, OTHER, SWORD = 27001, 19, 27002, 11
ZATEN = GAME_TEXTS["S105_OTOSAT_ZATEN"]
CIKARILDI = GAME_TEXTS["S105_OTOSAT_CIKARILDI"]


def setUpModule():
    global _peer, _pictures
    sx.startDevice()
    _pictures = sx.pictures()
    _pictures.__enter__()
    loadItems([itemRecord(SMALL, "Potion"), itemRecord(TALL, "Spear", size=3), itemRecord(OTHER, "Potion too"),
               itemRecord(SWORD, "Sword", size=2)])
    _peer = Peer()
    logIn(_peer, Phases())


def tearDownModule():
    net.Disconnect()
    net.SetHandler(0)
    _peer.close()
    _pictures.__exit__(None, None, None)
    sx.stopDevice()


class AutoSellListTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.mouse = RecordingStandIn(results={"isAttached": 0})
        self.chat = sx.Chat()
        self.stack.enter_context(overridden(uiautoselllist.mouseModule, mouseController=self.mouse))
        self.stack.enter_context(overridden(uiautoselllist, chat=self.chat))
        self.window = uiautoselllist.AutoSellListWindow()

    def tearDown(self):
        self.window.Hide()
        self.window.Destroy()
        self.window = None
        for cell in (3, 4):
            player.SetItemData(cell, 0, 0)
        gc.collect()
        self.stack.close()
        self.assertEqual(_peer.nothingMore(), [])

    def shown(self):
        return dict(self.window.slotToVnum)

    def carry(self, slotType, position):
        self.mouse.results.update(isAttached=1, GetAttachedType=slotType, GetAttachedSlotNumber=position)

    def test_the_layout_and_the_opening_request(self):
        window = self.window
        self.assertEqual((window.GetWidth(), window.GetHeight()), (469, 470))
        self.assertEqual(window.itemSlot.GetSlotCount(), uiautoselllist.MAX_SLOT)
        window.vnumList = [SMALL]
        window.Open()
        self.assertTrue(window.IsShow())
        self.assertEqual((window.vnumList, self.shown()), ([], {}))
        self.assertEqual(_peer.next(), chat("/otosat list"))
        self.assertTrue(window.OnPressEscapeKey())
        self.assertFalse(window.IsShow())

    def test_the_buttons_send_their_commands(self):
        self.window.Open()
        self.assertEqual(_peer.next(), chat("/otosat list"))
        for button in (self.window.btnStart, self.window.btnStop, self.window.btnClear):
            sx.clickAt(button)
        self.assertEqual([_peer.next() for _ in range(4)],
                         [chat("/otosat baslat"), chat("/otosat durdur"), chat("/otosat temizle"),
                          chat("/otosat list")])

    def test_the_listed_items_take_the_first_places_that_fit(self):
        self.window.AddVnums([SMALL, TALL, 0, OTHER, SMALL])
        self.assertEqual(self.window.vnumList, [SMALL, TALL, OTHER])
        self.assertEqual(self.shown(), {0: SMALL, 1: TALL, 2: OTHER})
        self.window.AddVnums([])
        self.assertEqual(self.shown(), {0: SMALL, 1: TALL, 2: OTHER})

    def test_more_items_than_fit_stay_listed_and_hidden(self):
        window = self.window
        window.vnumList = list(range(100000, 100000 + uiautoselllist.MAX_SLOT + 2))
        window.Refresh()
        self.assertEqual(len(self.shown()), uiautoselllist.MAX_SLOT)
        self.assertNotIn(100000 + uiautoselllist.MAX_SLOT, self.shown().values())
        window.OnSelectItemSlot(0)
        self.assertEqual(_peer.next(), chat("/otosat 100000"))
        self.assertEqual(self.shown()[167], 100000 + uiautoselllist.MAX_SLOT)
        self.assertEqual(self.chat.lines, [(self.chat.CHAT_TYPE_INFO, CIKARILDI)])

    def test_the_servers_numbers_are_capped(self):
        errors = []
        with overridden(uiautoselllist.dbg, TraceError=errors.append):
            self.window.AddVnums(list(range(100000, 100000 + uiautoselllist._VNUM_LIMIT + 5)))
            self.window.AddVnums([SMALL])
        self.assertEqual(len(self.window.vnumList), uiautoselllist._VNUM_LIMIT)
        self.assertNotIn(SMALL, self.window.vnumList)
        self.assertEqual(len(errors), 2)

    def test_a_tall_item_never_starts_in_the_last_two_rows(self):
        window = self.window
        # Every column full down to the last two rows: the spear stays hidden, a potion shows.
        window.vnumList = list(range(100000, 100000 + 10 * uiautoselllist.GRID_X)) + [TALL, SMALL]
        window.Refresh()
        self.assertNotIn(TALL, self.shown().values())
        self.assertEqual(self.shown()[10 * uiautoselllist.GRID_X], SMALL)

    def test_a_drop_from_the_inventory_adds_the_item_at_once(self):
        player.SetItemData(3, SWORD, 1)
        self.window.AddVnums([SMALL])
        self.carry(player.SLOT_TYPE_INVENTORY, 3)
        self.window.OnSelectEmptySlot(50)
        self.assertEqual(_peer.next(), chat("/otosat %d" % SWORD))
        self.assertEqual(self.shown(), {0: SMALL, 1: SWORD})
        self.assertEqual(self.mouse.named("DeattachObject"), [()])
        self.assertEqual(self.chat.lines, [])

    def test_refused_drops(self):
        player.SetItemData(3, SMALL, 1)
        cases = [("nothing carried", None, None, []),
                 ("not from the inventory", player.SLOT_TYPE_SAFEBOX, 3, []),
                 ("an empty inventory slot", player.SLOT_TYPE_INVENTORY, 4, []),
                 ("a listed item", player.SLOT_TYPE_INVENTORY, 3, [(self.chat.CHAT_TYPE_INFO, ZATEN)])]
        self.window.AddVnums([SMALL])
        for name, slotType, position, lines in cases:
            with self.subTest(name):
                self.chat.lines[:] = []
                self.mouse.calls[:] = []
                self.mouse.results["isAttached"] = 0
                if slotType is not None:
                    self.carry(slotType, position)
                self.window.OnSelectEmptySlot(10)
                self.assertEqual(self.chat.lines, lines)
                self.assertEqual(len(self.mouse.named("DeattachObject")), 0 if slotType is None else 1)
                self.assertEqual(self.window.vnumList, [SMALL])

    def test_a_click_on_a_listed_item_removes_it_and_the_rest_move_up(self):
        self.window.AddVnums([SMALL, TALL, OTHER])
        self.window.OnSelectItemSlot(0)
        self.assertEqual(_peer.next(), chat("/otosat %d" % SMALL))
        self.assertEqual(self.shown(), {0: TALL, 1: OTHER})
        self.window.OnSelectItemSlot(40)
        self.carry(player.SLOT_TYPE_INVENTORY, 3)
        self.window.OnSelectItemSlot(0)
        self.assertEqual(self.mouse.named("DeattachObject"), [()])
        self.assertEqual(self.shown(), {0: TALL, 1: OTHER})

    def test_the_tooltip_shows_a_bare_item(self):
        tooltip = RecordingStandIn()
        self.window.SetItemToolTip(tooltip)
        self.window.AddVnums([SWORD])
        self.window.OnOverInItem(5)
        self.assertEqual(tooltip.calls, [])
        self.window.OnOverInItem(0)
        self.window.OnOverOutItem()
        self.assertEqual(tooltip.calls, [("ClearToolTip",), ("AddItemData", SWORD, [0] * player.VAREK_SOCKET_MAX_NUM),
                                         ("ShowToolTip",), ("HideToolTip",)])

    def test_after_destroy_numbers_are_merged_and_nothing_is_drawn(self):
        self.window.Destroy()
        self.window.AddVnums([SMALL])
        self.assertEqual((self.window.vnumList, self.shown()), ([SMALL], {}))
        self.window.OnOverInItem(0)
        self.window.OnOverOutItem()


if __name__ == "__main__":
    unittest.main()
