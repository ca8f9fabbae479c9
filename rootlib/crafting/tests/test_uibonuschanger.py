"""The bonus changer window over the real player item data, item table and window manager: its
layout, the pair it accepts or refuses, the request each press sends, the per-frame watcher
that redraws and refits on a changed target, and closing with the configuration flag."""
import contextlib
import gc
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn
from uifixture import MISSING

import constInfo  # noqa: E402
import item  # noqa: E402
import player  # noqa: E402
import uiBonusChanger  # noqa: E402

# The real locale module over the sample data set's texts, loaded before the window modules.
L = localeInfo = configfixture.localeInfo
SWORD, ARMOUR, POTION, CHANGER = 19, 11209, 27001, 71084
CHANGER_CELL, TARGET_CELL = 3, 5


def setUpModule():
    sx.startDevice()
    loadItems([itemRecord(SWORD, "Sword+9", itemType=item.ITEM_TYPE_WEAPON, size=2),
               itemRecord(ARMOUR, "Armour", itemType=item.ITEM_TYPE_ARMOR, size=2),
               itemRecord(POTION, "Potion"), itemRecord(CHANGER, "Changer")])


def tearDownModule():
    sx.stopDevice()


class BonusChangerTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.net = RecordingStandIn()
        self.chat = RecordingStandIn(CHAT_TYPE_INFO=1)
        self.stack.enter_context(overridden(uiBonusChanger, net=self.net, chat=self.chat))
        self.stack.enter_context(overridden(constInfo, QEL_ENABLE_BONUS_CHANGER=True, IS_BONUS_CHANGER=False))
        player.SetItemData(CHANGER_CELL, CHANGER, 1)
        self.seedTarget(SWORD)
        self.window = uiBonusChanger.ChangerWindow()
        self.window.LoadWindow()
        self.window.Hide()

    def tearDown(self):
        self.window.Destroy()
        self.window = None
        for cell in (CHANGER_CELL, TARGET_CELL):
            self.seedTarget(0, cell)
        gc.collect()
        self.stack.close()

    def seedTarget(self, vnum, cell=TARGET_CELL, sockets=(0, 0, 0, 0), attributes=()):
        player.SetItemData(cell, vnum, 1 if vnum else 0)
        for index, value in enumerate(sockets):
            player.SetItemVarekSocket(player.INVENTORY, cell, index, value)
        for index in range(player.ATTRIBUTE_SLOT_MAX_NUM):
            pair = attributes[index] if index < len(attributes) else (0, 0)
            player.SetItemAttribute(player.INVENTORY, cell, index, *pair)

    def addPair(self):
        self.window.AddItems(player.INVENTORY, CHANGER_CELL, player.INVENTORY, TARGET_CELL, CHANGER)

    def recordTooltip(self):
        drawn = []
        real = self.window.newToolTip.AddRefineItemData

        def record(vnum, sockets, attributes=0):
            drawn.append((vnum, list(sockets), list(attributes)))
            return real(vnum, sockets, attributes)
        self.window.newToolTip.AddRefineItemData = record
        return drawn

    def test_the_layout_places_the_buttons_and_the_root_by_screen_size(self):
        # An 800 x 600 screen has the inventory, and the window left of it, move in by the minimap's width.
        for (width, height), x, y in (((800, 600), 800 - 400 - 136, 93), ((1024, 768), 1024 - 400, 72),
                                      ((1920, 1080), 1920 - 400, 51)):
            with self.subTest(size=(width, height)):
                with overridden(uiBonusChanger.ui.wndMgr, GetScreenWidth=lambda: width,
                                GetScreenHeight=lambda: height):
                    window = uiBonusChanger.ChangerWindow()
                    window.LoadWindow()
                self.assertEqual(tuple(window.GetLocalPosition()), (x, y))
                self.assertEqual(window.GetChild("TitleName").GetText(), L.EFSUN_EKLE)
                window.Destroy()
        self.addPair()
        board = self.window.board
        boardX, boardY = board.GetGlobalPosition()
        for name, offset in (("AcceptButton", -35), ("CancelButton", 35)):
            button = self.window.GetChild(name)
            x, y = button.GetGlobalPosition()
            self.assertEqual(x - boardX, (board.GetWidth() - button.GetWidth()) // 2 + offset)
            self.assertEqual(boardY + board.GetHeight() - y, 32)
            self.assertEqual(button.GetText(), "")

    def test_a_missing_title_text_falls_back(self):
        with overridden(localeInfo, EFSUN_EKLE=MISSING):
            window = uiBonusChanger.ChangerWindow()
            window.LoadWindow()
        self.assertEqual(window.GetChild("TitleName").GetText(), "Bonus Degistir")
        window.Destroy()

    def test_a_weapon_or_armour_is_accepted_centred_and_shown(self):
        for vnum in (SWORD, ARMOUR):
            with self.subTest(vnum=vnum):
                self.window.Close()
                self.seedTarget(vnum, sockets=(1, 2, 0, 0), attributes=[(item.APPLY_MAX_HP, 500)])
                drawn = self.recordTooltip()
                self.addPair()
                self.assertEqual(drawn, [(vnum, [1, 2, 0, 0], [(item.APPLY_MAX_HP, 500)] + [(0, 0)] * 6)])
                self.assertTrue(self.window.IsShow())
                self.assertTrue(constInfo.IS_BONUS_CHANGER)
                self.assertEqual((self.window.ChangerPosition, self.window.ItemPosition), (CHANGER_CELL, TARGET_CELL))
                tooltip = self.window.newToolTip
                size = (tooltip.GetWidth() + 20, tooltip.GetHeight() + 70)
                self.assertEqual((self.window.GetWidth(), self.window.GetHeight()), size)
                self.assertEqual((self.window.board.GetWidth(), self.window.board.GetHeight()), size)
                self.assertEqual(self.window.titleBar.GetWidth(), size[0] - 16)
                self.assertEqual(tuple(self.window.GetGlobalPosition()),
                                 ((sx.SCREEN_WIDTH - size[0]) // 2, (sx.SCREEN_HEIGHT - size[1]) // 2))
                self.assertEqual(tuple(tooltip.GetLocalPosition()), (10, 33))
                self.assertTrue(tooltip.IsShow())

    def test_another_target_is_refused_with_one_line_but_its_values_are_kept(self):
        self.addPair()
        self.window.Close()
        self.seedTarget(POTION)
        self.window.AddItems(2, 7, player.INVENTORY, TARGET_CELL, 99)
        self.assertEqual(self.chat.calls, [("AppendChat", 1, uiBonusChanger.uiScriptLocale.CHANGER_INVALID_TARGET)])
        self.assertFalse(self.window.IsShow())
        self.assertEqual((self.window.ChangerPosition, self.window.ItemPosition), (None, None))
        self.assertEqual((self.window.Inv1, self.window.srcSlotPos, self.window.Inv2, self.window.dstSlotPos,
                          self.window.srcItemVID), (2, 7, player.INVENTORY, TARGET_CELL, 99))
        self.assertFalse(constInfo.IS_BONUS_CHANGER)

    def test_the_refusal_text_falls_back_to_the_turkish_key(self):
        self.seedTarget(POTION)
        with overridden(uiBonusChanger.uiScriptLocale, CHANGER_INVALID_TARGET=MISSING):
            self.addPair()
        self.assertEqual(self.chat.calls, [("AppendChat", 1, L.S105("S105_BONUS_HEDEF_GECERSIZ",
                                                                    "Hedef gecerli degil."))])

    def test_each_press_sends_one_request_and_none_without_a_pair(self):
        self.window.ChangeBonus()
        self.assertEqual(self.net.calls, [])
        self.addPair()
        for _ in range(3):
            self.window.ChangeBonus()
        request = ("SendItemUseToItemPacket", player.INVENTORY, CHANGER_CELL, player.INVENTORY, TARGET_CELL)
        self.assertEqual(self.net.calls, [request] * 3)
        sx.clickAt(self.window.ChangeBonusButton, 2, 2)
        self.assertEqual(len(self.net.calls), 4)
        self.window.Close()
        self.window.ChangeBonus()
        self.assertEqual(len(self.net.calls), 4)

    def test_the_watcher_redraws_only_on_a_change_and_keeps_the_corner(self):
        self.addPair()
        drawn = self.recordTooltip()
        self.window.OnUpdate()
        self.window.OnUpdate()
        self.assertEqual(len(drawn), 1)
        self.window.SetPosition(40, 50)
        changes = [lambda: player.SetItemAttribute(player.INVENTORY, TARGET_CELL, 0, item.APPLY_MAX_HP, 900),
                   lambda: player.SetItemVarekSocket(player.INVENTORY, TARGET_CELL, 3, 28030),
                   lambda: player.SetItemData(TARGET_CELL, ARMOUR, 1),
                   lambda: player.SetItemData(TARGET_CELL, 0, 0)]
        for number, change in enumerate(changes, 2):
            change()
            self.window.OnUpdate()
            self.window.OnUpdate()
            self.assertEqual(len(drawn), number)
            self.assertEqual(tuple(self.window.GetLocalPosition()), (40, 50))
            tooltip = self.window.newToolTip
            self.assertEqual(self.window.GetWidth(), tooltip.GetWidth() + 20)
        self.assertEqual(drawn[1][2][0], (item.APPLY_MAX_HP, 900))
        self.assertEqual(drawn[2][1], [0, 0, 0, 28030])
        self.assertEqual(drawn[-1][0], 0)
        self.assertTrue(self.window.IsShow())

    def test_close_resets_the_pair_and_the_flag_once(self):
        calls = []
        with overridden(constInfo, EfsunVurgula=lambda: calls.append("open"),
                        EfsunVurguKapat=lambda: calls.append("close")):
            self.addPair()
            self.window.OnUpdate()
            sx.clickAt(self.window.GetChild("CancelButton"), 2, 2)
            self.assertFalse(self.window.IsShow())
            self.assertEqual((self.window.ChangerPosition, self.window.ItemPosition, self.window.lastTooltipKey),
                             (None, None, None))
            self.assertFalse(constInfo.IS_BONUS_CHANGER)
            constInfo.IS_BONUS_CHANGER = True
            self.window.Close()
            self.assertTrue(constInfo.IS_BONUS_CHANGER)
        self.assertEqual(calls, ["open", "close"])

    def test_failing_hooks_and_an_absent_switch_are_borne(self):
        def fail():
            raise ValueError("hook")
        with overridden(constInfo, EfsunVurgula=fail, EfsunVurguKapat=fail, QEL_ENABLE_BONUS_CHANGER=MISSING):
            self.addPair()
            self.assertTrue(self.window.IsShow())
            self.assertFalse(constInfo.IS_BONUS_CHANGER)
            self.window.Close()
            self.assertFalse(self.window.IsShow())

    def test_escape_and_the_title_bar_close_the_window(self):
        self.addPair()
        self.assertIs(self.window.OnPressEscapeKey(), True)
        self.assertFalse(self.window.IsShow())
        self.addPair()
        sx.clickAt(self.window.titleBar.btnClose, 2, 2)
        self.assertFalse(self.window.IsShow())

    def test_destroy_drops_the_children_and_closes(self):
        self.addPair()
        self.window.Destroy()
        self.assertEqual((self.window.board, self.window.titleBar, self.window.newToolTip), (None, None, None))
        self.assertFalse(self.window.IsShow())
        self.assertFalse(constInfo.IS_BONUS_CHANGER)


if __name__ == "__main__":
    unittest.main()
