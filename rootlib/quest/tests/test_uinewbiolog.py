"""The biologist mission window: its layout and children, the state reports and server
commands that fill it, the cooldown text, the requests it sends, the level bonus board beside
it and the bonus choice dialog."""
import contextlib
import gc
import unittest
import weakref

import app

import sysdialogfixture as sx
from sysdialogfixture import overridden, localeInfo
import gamedatafixture as gd

import ui
import uinewbiolog


def setUpModule():
    sx.startDevice()
    gd.loadItems([gd.itemRecord(27001, "Red Potion"), gd.itemRecord(50300, "Soul Stone"),
                  gd.itemRecord(30006, "Orc Tooth"), gd.itemRecord(71035, "Brave Heart"),
                  gd.itemRecord(70022, "Essence")])


def tearDownModule():
    sx.stopDevice()


class App(object):
    """The application module with a game clock and held keys of the test's choosing; the
    slide-in animation is off so that positions read back as set."""
    QEL_ENABLE_ANIMATED_WINDOW = 0

    def __init__(self):
        self.now = 1000.0
        self.held = set()

    def GetTime(self):
        return self.now

    def IsPressed(self, key):
        return key in self.held

    def __getattr__(self, name):
        return getattr(app, name)


class Dbg(object):
    def __init__(self):
        self.errors = []

    def TraceError(self, text):
        self.errors.append(text)


class ToolTip(object):
    NORMAL_COLOR = 0xFFC2C2C2

    def __init__(self):
        self.calls = []

    def GetAffectString(self, affectType, affectValue):
        return "affect %d %d" % (affectType, affectValue)

    def __getattr__(self, name):
        def call(*args):
            self.calls.append((name,) + args)
        return call


class Interface(object):
    def __init__(self):
        self.calls = []

    def OpenChestDropWindow(self, vnum, isMain):
        self.calls.append(("drop", vnum, isMain))

    def InstantSearch(self, name):
        self.calls.append(("search", name))


class Items(object):
    """The item module with drop lists of the test's choosing."""

    def __init__(self, module, drops):
        self.module = module
        self.drops = drops

    def HasDropInfo(self, vnum, isMain):
        return (vnum, bool(isMain)) in self.drops

    def __getattr__(self, name):
        return getattr(self.module, name)


class BiologTestCase(unittest.TestCase):
    def setUp(self):
        self.net = sx.Net()
        self.chat = sx.Chat()
        self.app = App()
        self.dbg = Dbg()
        self.context = overridden(uinewbiolog, net=self.net, chat=self.chat, app=self.app, dbg=self.dbg)
        self.context.__enter__()
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        self.window = uinewbiolog.NewBiologWindow()
        self.toolTip = ToolTip()
        self.window.SetItemToolTip(self.toolTip)

    def tearDown(self):
        self.window.Hide()
        self.window.bonusSelect.Close()
        self.window.Destroy()
        self.window = None
        self.pictures.__exit__(None, None, None)
        self.context.__exit__(None, None, None)

    def report(self, pairs, needitem=27001, soulvnum=50300, givecount=7, reqcount=10, time=0, state=0):
        self.window.ResetAff()
        for pair in pairs:
            self.window.UpdateAff(*pair)
        self.window.UpdateInfo(needitem, soulvnum, givecount, reqcount, 0, time, state)

    def shownLines(self):
        return [line.GetText() if line.IsShow() else None for line in self.window.odulData]


class NewBiologWindowTest(BiologTestCase):
    def test_the_layout_binds_every_child(self):
        window = self.window
        self.assertEqual((window.GetWidth(), window.GetHeight()), (270, 314))
        self.assertFalse(window.istveadet.IsShow())
        self.assertEqual(len(window.odulData), 4)
        self.assertTrue(window.ExpandBtn.IsShow())
        self.assertFalse(window.MinimizeBtn.IsShow())
        self.assertEqual(tuple(window.ExpandBtn.GetLocalPosition()), (257, 105))
        self.assertFalse(window.levelBonusBoard.IsShow())
        self.assertFalse(window.bonusSelect.IsShow())
        self.assertEqual(self.net.sent, [])

    def test_opening_centres_and_asks_for_the_state(self):
        self.window.SetPosition(3, 4)
        self.window.Open()
        self.assertTrue(self.window.IsShow())
        self.assertNotEqual(tuple(self.window.GetGlobalPosition()), (3, 4))
        self.assertEqual(self.net.texts(), ["/update_biolog"])
        self.window.Shop()
        self.assertEqual(self.net.texts()[-1], "/open_range_npc 6")
        self.assertIsNone(self.window.OnPressEscapeKey())
        self.assertFalse(self.window.IsShow())
        self.assertIn(("HideToolTip",), self.toolTip.calls)

    def test_bonus_lines(self):
        resist = localeInfo.ALL_PLAYER_RESIST.format(10)
        attack = localeInfo.ALL_PLAYER_ATT.format(5)
        for pairs, lines in (
                ([(0, 0)] * 4, [None] * 4),
                ([(78, 10), (79, 10), (80, 10), (81, 10)], [resist, None, None, None]),
                ([(1, 500), (59, 5), (0, 0), (0, 0)], [attack, None, None, None]),
                ([(1, 500), (2, 0), (0, 7), (5, 3)], ["affect 1 500", None, None, "affect 5 3"])):
            with self.subTest(pairs=pairs):
                self.report(pairs)
                self.assertEqual(self.shownLines(), lines)

    def test_without_a_tooltip_a_report_still_sets_icon_and_cooldown(self):
        self.window.SetItemToolTip(None)
        self.report([(1, 500), (78, 3), (0, 0), (0, 0)], time=60)
        self.assertEqual(self.shownLines()[0], localeInfo.ALL_PLAYER_RESIST.format(3))
        self.assertEqual(self.window.iconVnum, 27001)
        self.assertEqual(self.window.remainingTime, 1060.0)

    def test_item_and_count_by_state(self):
        for state, icon, name, count in (
                (1, 50300, "Soul Stone", "0/1 " + localeInfo.UI_ADDITEM_COUNT_TEXT),
                (2, 50300, "Soul Stone", localeInfo.NEW_BIYOLOG_7),
                (3, 27001, "Red Potion", "7/10 " + localeInfo.UI_ADDITEM_COUNT_TEXT),
                (0, 27001, "Red Potion", "7/10 " + localeInfo.UI_ADDITEM_COUNT_TEXT)):
            with self.subTest(state=state):
                self.report([(0, 0)] * 4, state=state)
                self.assertEqual(self.window.iconVnum, icon)
                self.assertEqual(self.window.istveadet.GetText(), name)
                self.assertEqual(self.window.KalanAdet.GetText(), count)

    def test_the_cooldown_text(self):
        for left, text in ((3725.5, "|cFFDB1A1A|h 01:02:05"), (0.4, "|cFFDB1A1A|h 00:00:00"),
                           (0, "|cFF1EBD11|h" + localeInfo.NEW_BIYOLOG_1),
                           (-5, "|cFF1EBD11|h" + localeInfo.NEW_BIYOLOG_1),
                           (400000, "|cFFDB1A1A|h 111:06:40")):
            with self.subTest(left=left):
                self.window.remainingTime = self.app.now + left
                self.window.OnUpdate()
                self.assertEqual(self.window.LeftTime.GetText(), text)
        self.report([(0, 0)] * 4, time=90)
        self.app.now += 30
        self.window.OnUpdate()
        self.assertEqual(self.window.LeftTime.GetText(), "|cFFDB1A1A|h 00:01:00")

    def test_the_mission_list(self):
        window = self.window
        window.BiologListClear()
        window.BiologListMission("10", "27001", "50300", "1", "500", "0", "0", "0", "0", "0", "0")
        window.BiologListMission("20", "x", "50300", "1", "500", "0", "0", "0", "0", "0", "0")
        window.BiologListMission("30", "30006", "0", "5", "3", "2", "8", "0", "0", "0", "0")
        window.BiologListEnd()
        self.assertEqual(window.allMissions, [(10, 27001, 50300, 1, 500, 0, 0, 0, 0, 0, 0),
                                              (30, 30006, 0, 5, 3, 2, 8, 0, 0, 0, 0)])
        self.assertEqual(len(self.dbg.errors), 1)
        window.BiologListMission("40", "27001", "0", "0", "0", "0", "0", "0", "0", "0", "0")
        self.assertEqual(len(window.allMissions), 2, "a copy: later records wait for the next end")
        window.BiologListEnd()
        self.assertEqual(len(window.allMissions), 3)
        window.SetAllMissions([(i,) * 11 for i in range(300)])
        self.assertEqual(len(window.allMissions), 256)
        window.BiologListClear()
        window.BiologListEnd()
        self.assertEqual(window.allMissions, [])

    def test_the_hand_in_carries_both_extra_item_flags(self):
        first, second = self.window.checkboxs
        for ticks, command in (((first, second), "/give_biolog 1 1"), ((first,), "/give_biolog 0 1"),
                               ((second,), "/give_biolog 1 0"), ((), "/give_biolog 0 0")):
            with self.subTest(command=command):
                for box in ticks:
                    box.OnMouseLeftButtonUp()
                self.window.giveButton.CallEvent()
                self.assertEqual(self.net.texts()[-1], command)
                for box in ticks:
                    box.OnMouseLeftButtonUp()
        self.assertEqual(self.net.texts().count("/give_biolog 0 0"), 1)

    def test_the_reminder_follows_the_server_and_the_player(self):
        self.window.UpdateReminder("1")
        self.assertTrue(self.window.reminder.GetCheckStatus())
        self.assertEqual(self.net.sent, [])
        self.window.reminder.CallEvent()
        self.assertEqual(self.net.texts(), ["/updt_remnder 0"])
        self.window.reminder.CallEvent()
        self.assertEqual(self.net.texts(), ["/updt_remnder 0", "/updt_remnder 1"])
        self.window.UpdateReminder("yes")
        self.assertTrue(self.window.reminder.GetCheckStatus(), "a word that is no number changes nothing")
        self.assertEqual(self.dbg.errors, ["NewBiologWindow.UpdateReminder: not a number: yes"])

    def test_the_completed_state_stays_after_reopening(self):
        self.window.UpdateReminder("1")
        self.window.SetCompletedState()
        self.window.Open()
        self.assertEqual(self.net.texts(), ["/update_biolog"])
        window = self.window
        hidden = [window.itemIcon, window.LeftTime, window.KalanAdet, window.GetChild("Ek_itemler")]
        hidden += window.beraveozut + window.checkboxs + window.odulData
        self.assertFalse(any(widget.IsShow() for widget in hidden))
        self.assertFalse(window.reminder.GetCheckStatus())
        window.OnUpdate()
        self.assertEqual(window.LeftTime.GetText(), "")
        self.report([(1, 500), (0, 0), (0, 0), (0, 0)])
        self.assertEqual(self.shownLines()[0], "affect 1 500")
        self.assertFalse(window.itemIcon.IsShow())

    def test_hovering_the_slots_fills_the_tooltip_with_hints(self):
        drops = {(27001, True), (27001, False), (71035, True)}
        with overridden(uinewbiolog, item=Items(uinewbiolog.item, drops)):
            self.report([(0, 0)] * 4)
            self.window.OnOverInItem(0)
            # A plain item with both lists: the main-list hint is only for gift boxes.
            self.assertEqual(self.toolTip.calls, [
                ("ClearToolTip",), ("SetItemToolTip", 27001),
                ("AppendSpace", 5), ("AppendTextLine", localeInfo.CHEST_BASE_DROP_INFO, ToolTip.NORMAL_COLOR),
                ("AppendSpace", 5), ("AppendTextLine", localeInfo.ZUBRAK_INFO)])
            self.toolTip.calls = []
            self.window.OnOverInEkItem(1)
            self.assertEqual(self.toolTip.calls, [("ClearToolTip",), ("SetItemToolTip", 70022),
                                                  ("AppendSpace", 5), ("AppendTextLine", localeInfo.ZUBRAK_INFO)])
            self.window.OnOverOutItem()
            self.assertEqual(self.toolTip.calls[-1], ("HideToolTip",))

    def test_the_hints_follow_the_item_kind_and_the_switches(self):
        items = Items(uinewbiolog.item, {(27001, True), (27001, False)})
        items.GetItemType = lambda: uinewbiolog.item.ITEM_TYPE_GIFTBOX
        space = ("AppendSpace", 5)
        mainHint = ("AppendTextLine", localeInfo.CHEST_DROP_INFO, ToolTip.NORMAL_COLOR)
        baseHint = ("AppendTextLine", localeInfo.CHEST_BASE_DROP_INFO, ToolTip.NORMAL_COLOR)
        searchHint = ("AppendTextLine", localeInfo.ZUBRAK_INFO)
        # (chest drop switch, shop search switch, hint lines after the item's own description)
        for dropSwitch, searchSwitch, hints in ((1, 1, [space, mainHint, space, baseHint, space, searchHint]),
                                                (0, 1, [space, searchHint]), (0, 0, [])):
            with self.subTest(dropSwitch=dropSwitch, searchSwitch=searchSwitch), \
                    overridden(uinewbiolog, item=items), \
                    overridden(self.app, QEL_ENABLE_CHEST_DROP_INFO=dropSwitch, ENABLE_ZUBSHOP_RENEWAL=searchSwitch):
                self.report([(0, 0)] * 4)
                self.toolTip.calls = []
                self.window.OnOverInItem(0)
                self.assertEqual(self.toolTip.calls, [("ClearToolTip",), ("SetItemToolTip", 27001)] + hints)

    def test_without_a_tooltip_or_an_interface_nothing_happens(self):
        self.window.SetItemToolTip(None)
        self.report([(0, 0)] * 4)
        self.window.OnOverInItem(0)
        self.window.OnOverInEkItem(0)
        self.window.OnOverOutItem()
        self.assertEqual(self.toolTip.calls, [])
        self.app.held = {app.DIK_LALT, app.DIK_LSHIFT}
        with overridden(uinewbiolog.constInfo, GetInterfaceInstance=lambda: None):
            self.window.OnRightClickMainItem(0)
        interface = Interface()
        with overridden(uinewbiolog.constInfo, GetInterfaceInstance=lambda: interface):
            self.window.OnRightClickEkItem(0)
        self.assertEqual(interface.calls, [("search", uinewbiolog.item.GetItemName())])

    def test_right_clicks_with_modifier_keys(self):
        interface = Interface()
        drops = {(71035, False), (27001, False)}
        L = (app.DIK_LALT, app.DIK_LCONTROL, app.DIK_LSHIFT)
        with overridden(uinewbiolog, item=Items(uinewbiolog.item, drops)), \
                overridden(uinewbiolog.constInfo, GetInterfaceInstance=lambda: interface):
            self.report([(0, 0)] * 4)
            for held, slot, expected in (
                    ({L[0]}, "main", []),
                    (set(L), "ek0", [("drop", 71035, False)]),
                    ({L[0], L[2]}, "ek1", [("search", "Essence")]),
                    ({app.DIK_RALT}, "main", []),
                    ({L[1], L[2]}, "main", [("drop", 27001, False)])):
                with self.subTest(held=held, slot=slot):
                    interface.calls = []
                    self.app.held = held
                    if slot == "main":
                        self.window.OnRightClickMainItem(0)
                    else:
                        self.window.OnRightClickEkItem(int(slot[-1]))
                    self.assertEqual(interface.calls, expected)
            self.window.OnRightClickEkItem(2)
            self.assertEqual(interface.calls, [("drop", 27001, False)])


class LevelBonusBoardTest(BiologTestCase):
    def test_opening_shifts_the_window_and_closing_restores_it(self):
        window = self.window
        window.Open()
        window.SetPosition(300, 100)
        window.ExpandBtn.CallEvent()
        board = window.levelBonusBoard
        self.assertTrue(board.IsShow())
        self.assertEqual(tuple(window.GetGlobalPosition()), (170, 100))
        self.assertEqual(tuple(board.GetGlobalPosition()), (170 + 270 - 3, 100))
        self.assertEqual(board.GetHeight(), window.GetHeight())
        self.assertEqual(self.net.texts()[-1], "/get_biolog_list")
        self.assertEqual((window.ExpandBtn.IsShow(), window.MinimizeBtn.IsShow()), (False, True))
        window.OnMoveWindow(50, 60)
        self.assertEqual(tuple(board.GetGlobalPosition()), (50 + 270 - 3, 60))
        window.MinimizeBtn.CallEvent()
        self.assertFalse(board.IsShow())
        self.assertEqual(tuple(window.GetGlobalPosition()), (300, 100))
        self.assertEqual((window.ExpandBtn.IsShow(), window.MinimizeBtn.IsShow()), (True, False))

    def test_hiding_the_window_hides_the_board_where_it_is(self):
        window = self.window
        window.Open()
        window.SetPosition(300, 100)
        window.ToggleLevelBonusBoard()
        window.Hide()
        self.assertFalse(window.levelBonusBoard.IsShow())
        self.assertEqual(tuple(window.GetGlobalPosition()), (170, 100))
        self.assertEqual((window.ExpandBtn.IsShow(), window.MinimizeBtn.IsShow()), (True, False))

    def test_closing_with_the_board_out_puts_the_window_back_and_hides_it(self):
        window = self.window
        window.Open()
        window.SetPosition(300, 100)
        window.ToggleLevelBonusBoard()
        window.Close()
        self.assertIn(("HideToolTip",), self.toolTip.calls)
        self.assertFalse(window.levelBonusBoard.IsShow())
        self.assertFalse(window.IsShow())
        self.assertEqual(tuple(window.GetGlobalPosition()), (300, 100))
        self.assertEqual((window.ExpandBtn.IsShow(), window.MinimizeBtn.IsShow()), (True, False))

    def test_a_hidden_board_stays_when_the_window_moves_and_destroy_lets_it_go(self):
        window = self.window
        window.Open()
        board = window.levelBonusBoard
        before = tuple(board.GetGlobalPosition())
        window.OnMoveWindow(50, 60)
        self.assertEqual(tuple(board.GetGlobalPosition()), before)
        window.ToggleLevelBonusBoard()
        window.Destroy()
        self.assertIsNone(window.levelBonusBoard)
        self.assertFalse(board.IsShow())
        self.assertEqual((window.allMissions, window.completed, window.ToolTip), ([], False, None))
        window.OnMoveWindow(10, 10)
        window.Close()
        self.assertFalse(window.IsShow())

    def test_the_board_lists_every_mission(self):
        window = self.window
        window.Open()
        window.ToggleLevelBonusBoard()
        board = window.levelBonusBoard
        self.assertEqual(board.blockList, [])
        window.BiologListClear()
        window.BiologListMission("10", "27001", "0", "1", "500", "0", "0", "0", "0", "0", "0")
        window.BiologListMission("20", "30006", "0", "5", "3", "2", "8", "7", "1", "9", "9")
        window.BiologListEnd()
        texts = [block.bonusTitleText.GetText() for block in board.blockList if getattr(block, "bonusTitleText", None)]
        self.assertEqual(texts, ["Red Potion (Lv. 10)", "Orc Tooth (Lv. 20)"])
        self.assertEqual(board.totalHeight, 57 + 123)
        self.assertFalse(board._BiyologLevelBonusBoard__OnMouseWheel(-1), "the list fits")
        window.SetAllMissions([(i, 27001, 0, 1, 2, 3, 4, 5, 6, 7, 8) for i in range(5)])
        self.assertEqual(board.totalHeight, 5 * 123)
        self.assertTrue(board._BiyologLevelBonusBoard__OnMouseWheel(-1))
        self.assertLess(board.innerContent.GetLocalPosition()[1], 0)
        window.SetAllMissions([(1,) * 10])
        self.assertEqual(board.blockList, [], "short records are skipped")

    def test_scrolling_hides_and_cuts_blocks_at_the_view(self):
        window = self.window
        window.Open()
        window.ToggleLevelBonusBoard()
        board = window.levelBonusBoard
        window.SetAllMissions([(i, 27001, 0, 1, 2, 3, 4, 5, 6, 7, 8) for i in range(5)])
        cuts = []
        second = board.blockList[6]  # the second mission's title picture, 123 pixels down
        original = second.SetRenderingRect
        second.SetRenderingRect = lambda *rect: (cuts.append(rect), original(*rect))
        board.scrollBar.SetPos(1.0)
        board._BiyologLevelBonusBoard__OnScroll()
        self.assertEqual(board.innerContent.GetLocalPosition()[1], -(615 - 270))
        self.assertFalse(board.blockList[0].IsShow())
        self.assertFalse(board.blockList[0].bonusTitleText.IsShow())
        self.assertTrue(board.blockList[-1].IsShow())
        board.scrollBar.SetPos(0.333)
        board._BiyologLevelBonusBoard__OnScroll()
        self.assertEqual(board.innerContent.GetLocalPosition()[1], int(-board.scrollBar.GetPos() * 345))
        board.innerContent.SetPosition(0, -120)
        board._BiyologLevelBonusBoard__UpdateVisibleRect()
        # The second title starts 3 pixels under the view top: drawn whole.
        self.assertEqual(cuts[-1], (0, 0, 0, 0))
        board.innerContent.SetPosition(0, -133)
        board._BiyologLevelBonusBoard__UpdateVisibleRect()
        top = cuts[-1][1]
        self.assertTrue(second.IsShow())
        self.assertAlmostEqual(top, 13.0 / 23 - 1, places=2)
        self.assertTrue(second.bonusTitleText.IsShow())

    def test_the_current_mission_before_any_list(self):
        self.report([(1, 500), (0, 0), (0, 0), (0, 0)])
        board = self.window.levelBonusBoard
        board.RefreshFromCurrentMission()
        self.assertEqual(board.blockList[0].bonusTitleText.GetText(), "Red Potion")
        self.assertEqual(board.blockList[2].GetText(), "affect 1 500")
        self.assertEqual(board.totalHeight, 57)

    def test_append_mission_limits_its_lines(self):
        board = self.window.levelBonusBoard
        board.AppendMission("a", [], 12)
        board.AppendMission("b", ["l%d" % i for i in range(6)])
        self.assertEqual(board.blockList[0].bonusTitleText.GetText(), "a (Lv. 12)")
        self.assertEqual(len(board.blockList), 2 + 2 + 4)
        self.assertEqual(board.totalHeight, (28 + 27 + 2) + (28 + 93 + 2))

    def openWithMissions(self, count):
        self.window.Open()
        self.window.ToggleLevelBonusBoard()
        board = self.window.levelBonusBoard
        self.window.SetAllMissions([(i, 27001, 0, 1, 2, 3, 4, 5, 6, 7, 8) for i in range(count)])
        return board

    def recordCuts(self, block):
        cuts = []
        original = block.SetRenderingRect
        block.SetRenderingRect = lambda *rect: (cuts.append(rect), original(*rect))
        return cuts

    def test_escape_hides_only_the_board_and_the_next_toggle_shifts_again(self):
        window = self.window
        window.Open()
        window.SetPosition(300, 100)
        window.ToggleLevelBonusBoard()
        board = window.levelBonusBoard
        self.assertTrue(board.OnPressEscapeKey())
        self.assertFalse(board.IsShow())
        self.assertEqual(tuple(window.GetGlobalPosition()), (170, 100))
        self.assertEqual((window.ExpandBtn.IsShow(), window.MinimizeBtn.IsShow()), (False, True))
        window.ToggleLevelBonusBoard()
        self.assertTrue(board.IsShow())
        self.assertEqual(tuple(window.GetGlobalPosition()), (40, 100))
        window.MinimizeBtn.CallEvent()
        self.assertEqual(tuple(window.GetGlobalPosition()), (170, 100))

    def test_a_new_list_rebuilds_a_shown_board_from_the_top_and_waits_while_hidden(self):
        board = self.openWithMissions(5)
        board.scrollBar.SetPos(1.0)
        board._BiyologLevelBonusBoard__OnScroll()
        self.assertEqual(board.innerContent.GetLocalPosition()[1], -(615 - 270))
        self.window.SetAllMissions([(i, 30006, 0, 1, 2, 0, 0, 0, 0, 0, 0) for i in range(3)])
        self.assertEqual((board.totalHeight, board.scrollBar.GetPos()), (3 * 57, 0))
        self.assertEqual(board.innerContent.GetLocalPosition()[1], 0)
        board.Close()
        self.window.SetAllMissions([(9, 27001, 0, 1, 2, 0, 0, 0, 0, 0, 0)])
        self.assertEqual(board.totalHeight, 3 * 57)
        sent = len(self.net.texts())
        board.Open(True)
        self.assertEqual(board.totalHeight, 57)
        self.assertEqual(len(self.net.texts()), sent, "a stored list asks the server for nothing")

    def test_the_middle_bar_follows_the_share_of_the_content_in_view(self):
        board = self.window.levelBonusBoard
        sizes = []
        original = board.scrollBar.SetMiddleBarSize
        board.scrollBar.SetMiddleBarSize = lambda size: (sizes.append(size), original(size))
        board.AppendMission("a", ["x"] * 4)
        board.AppendMission("b", ["x"] * 4)
        self.assertEqual(sizes[-1], 1.0)
        board.ClearMissionBlocks()
        # Five missions of four lines and one of two reach 5 * 123 + 79 = 694 pixels.
        for i in range(5):
            board.AppendMission("c", ["x"] * 4)
        board.AppendMission("d", ["x"] * 2)
        self.assertAlmostEqual(sizes[-1], 270.0 / 694)

    def test_an_image_block_on_the_view_bottom_is_shown_with_nothing_drawn(self):
        board = self.openWithMissions(5)
        fourth = board.blockList[18]  # the fourth title picture, 369 pixels down
        cuts = self.recordCuts(fourth)
        board.innerContent.SetPosition(0, -99)
        board._BiyologLevelBonusBoard__UpdateVisibleRect()
        self.assertTrue(fourth.IsShow())
        self.assertEqual(cuts[-1], (0, 0, 0, -1.0))
        self.assertFalse(board.blockList[19].IsShow(), "its box lies below the view")
        board.innerContent.SetPosition(0, -98)
        board._BiyologLevelBonusBoard__UpdateVisibleRect()
        self.assertFalse(fourth.IsShow())
        self.assertFalse(fourth.bonusTitleText.IsShow())

    def test_text_lines_cut_by_the_view_follow_the_clip_mask_switch(self):
        board = self.openWithMissions(5)
        # The first mission's bonus lines start at 33, 55, 77 and 99; 40 pixels up the first
        # line is cut by the view top and the second lies inside.
        board.innerContent.SetPosition(0, -40)
        for mask, cutShown in ((1, True), (0, False)):
            with self.subTest(mask=mask), overridden(self.app, __KW_CLIP_MASK__=mask):
                board._BiyologLevelBonusBoard__UpdateVisibleRect()
                self.assertEqual(board.blockList[2].IsShow(), cutShown)
                self.assertTrue(board.blockList[3].IsShow())

    def test_without_a_tooltip_the_list_shows_dashes_and_the_current_mission_nothing(self):
        self.window.SetItemToolTip(None)
        self.report([(1, 500), (0, 0), (0, 0), (0, 0)])
        board = self.window.levelBonusBoard
        board.RefreshFromCurrentMission()
        self.assertEqual(board.blockList, [])
        self.window.allMissions = [(3, 27001, 0, 1, 500, 0, 0, 7, 1, 0, 0), (4, 27001, 0) + (0,) * 8]
        board.RefreshFromAllMissions()
        self.assertEqual([block.GetText() for block in board.blockList if isinstance(block, ui.TextLine)],
                         ["-", "-", "-"])

    def test_a_box_picture_that_fails_becomes_a_thin_board(self):
        board = self.window.levelBonusBoard
        original = ui.ExpandedImageBox.LoadImage

        def load(box, name):
            if name.startswith("biolog_manager/bonus_") and name != uinewbiolog.BIOLOG_IMAGE_LEVEL_TITLEBAR:
                raise RuntimeError("broken picture")
            return original(box, name)
        with overridden(ui.ExpandedImageBox, LoadImage=load):
            board.AppendMission("a", ["x", "y"])
        box = board.blockList[1]
        self.assertIsInstance(box, ui.ThinBoard)
        self.assertEqual((box.GetWidth(), box.GetHeight()), (215, 49))
        self.assertTrue(box.IsShow())

    def test_without_a_title_picture_the_title_is_a_centred_text_line(self):
        board = self.window.levelBonusBoard
        with overridden(uinewbiolog, BIOLOG_IMAGE_LEVEL_TITLEBAR=""):
            board.AppendMission("a", ["x"], 3)
        title = board.blockList[0]
        self.assertIsInstance(title, ui.TextLine)
        self.assertEqual(title.GetText(), "a (Lv. 3)")
        self.assertEqual((title.GetLocalPosition()[1], title.GetWidth(), title.GetHeight()), (0, 225, 23))
        self.assertEqual(board.blockList[1].name, "biolog_manager/bonus_1.png")


class LayoutFailureTest(BiologTestCase):
    def missingChild(self, window, missing):
        lookup = window.GetChild

        def child(name):
            if name == missing:
                raise KeyError(name)
            return lookup(name)
        window.GetChild = child

    def test_a_broken_layout_aborts_with_the_window_title(self):
        def broken(loader, window, name):
            raise RuntimeError("broken layout")
        cases = (
            ("board, load", uinewbiolog.BiyologLevelBonusBoard, broken, None,
             "BiyologLevelBonusBoard.LoadWindow"),
            ("board, child", uinewbiolog.BiyologLevelBonusBoard, None, "ScrollBar",
             "BiyologLevelBonusBoard.BindObject"),
            ("dialog, load", uinewbiolog.BiyologBonusSelectDialog, broken, None,
             "BiyologWindow.LoadWindow.LoadObject"),
        )
        for label, windowClass, load, missing, title in cases:
            with self.subTest(label):
                aborts = []
                window = windowClass(self.window)
                if missing:
                    self.missingChild(window, missing)
                loader = overridden(ui.PythonScriptLoader, LoadScriptFile=load) if load else contextlib.nullcontext()
                with loader, overridden(uinewbiolog.exception, Abort=aborts.append):
                    window.LoadWindow()
                self.assertEqual(aborts, [title])
                window.Hide()

    def test_a_dialog_without_its_title_bar_or_accept_button_still_accepts(self):
        for missing in ("TitleBar", "AcceptButton"):
            with self.subTest(missing=missing):
                self.chat.lines[:] = []
                dialog = uinewbiolog.BiyologBonusSelectDialog(self.window)
                self.missingChild(dialog, missing)
                dialog.LoadWindow()
                self.assertIsNone(dialog.acceptButton)
                dialog.Accept()
                self.assertEqual(self.chat.lines, [(sx.Chat.CHAT_TYPE_INFO, localeInfo.NEW_BIYOLOG_6)])
                dialog.Close()


class BonusSelectDialogTest(BiologTestCase):
    def choose(self, index):
        dialog = self.window.bonusSelect
        dialog.Buttons[index].CallEvent()

    def test_no_report_no_choice(self):
        self.window.OpenSelectDialog("0")
        dialog = self.window.bonusSelect
        self.assertTrue(dialog.IsShow())
        self.assertEqual(dialog.Buttons, {})
        dialog.Accept()
        self.assertEqual(self.chat.lines, [(sx.Chat.CHAT_TYPE_INFO, localeInfo.NEW_BIYOLOG_6)])
        self.assertEqual(self.net.sent, [])

    def test_a_confirmed_choice_is_sent(self):
        self.report([(1, 500), (2, 30), (0, 0), (4, 4)])
        self.window.OpenSelectDialog("7")
        dialog = self.window.bonusSelect
        self.assertEqual(sorted(dialog.Buttons), [0, 1, 2])
        self.assertEqual([dialog.Buttons[i].GetLocalPosition()[1] for i in range(3)], [37, 65, 93])
        self.assertEqual(dialog.bonusTexts, {0: "affect 1 500", 1: "affect 2 30", 2: ""})
        self.choose(2)
        dialog.Accept()
        first = dialog.questionDialog
        dialog.Accept()
        self.assertIsNot(dialog.questionDialog, first, "one question at a time")
        self.assertFalse(first.IsShow())
        dialog.questionDialog.acceptButton.CallEvent()
        self.assertEqual(self.net.texts(), ["/slct_sppp 2"])
        self.assertFalse(dialog.IsShow())

    def test_the_question_confirms_the_choice_it_was_opened_with(self):
        self.report([(1, 500), (2, 30), (3, 3), (4, 4)])
        self.window.OpenSelectDialog("0")
        dialog = self.window.bonusSelect
        self.choose(1)
        dialog.Accept()
        self.choose(0)
        dialog.questionDialog.acceptButton.CallEvent()
        self.assertEqual(self.net.texts(), ["/slct_sppp 1"])

    def test_escape_closes_the_question_and_sends_nothing(self):
        self.report([(1, 500), (2, 30), (3, 3), (4, 4)])
        self.window.OpenSelectDialog("0")
        dialog = self.window.bonusSelect
        self.choose(0)
        dialog.Accept()
        question = dialog.questionDialog
        self.assertTrue(dialog.OnPressEscapeKey())
        self.assertFalse(question.IsShow())
        self.assertFalse(dialog.IsShow())
        self.assertEqual(self.net.sent, [])
        self.assertEqual(dialog.selectButton, 0)

    def test_the_chosen_button_stays_down_and_the_others_are_released(self):
        self.report([(1, 500), (2, 30), (3, 3), (4, 4)])
        self.window.OpenSelectDialog("0")
        dialog = self.window.bonusSelect
        visuals = {}
        for position, button in dialog.Buttons.items():
            for state in ("Up", "Over", "Down"):
                setattr(button, "Set%sVisual" % state,
                        lambda name, key=(position, state): visuals.__setitem__(key, name.rsplit("/", 1)[1]))
        released = []
        for position, button in dialog.Buttons.items():
            button.SetUp = lambda position=position: released.append(position)
        self.choose(1)
        dialog._BiyologBonusSelectDialog__SelectBonus(3)
        dialog._BiyologBonusSelectDialog__SelectBonus(-1)
        self.assertEqual(dialog.selectButton, 1, "positions outside the choices are ignored")
        pictures = ("select_btn_01.sub", "select_btn_02.sub", "select_btn_03.sub")
        for position, expected in ((0, pictures), (1, ("select_btn_03.sub",) * 3), (2, pictures)):
            with self.subTest(position=position):
                self.assertEqual(tuple(visuals[(position, state)] for state in ("Up", "Over", "Down")), expected)
        self.assertEqual(sorted(released), [0, 2])

    def test_a_report_while_open_keeps_the_buttons_until_the_next_opening(self):
        self.report([(1, 500), (2, 30), (3, 3), (4, 4)])
        self.window.OpenSelectDialog("0")
        dialog = self.window.bonusSelect
        self.choose(2)
        old = weakref.ref(dialog.Buttons[0])
        self.report([(5, 5), (6, 6), (7, 7), (8, 8)])
        self.assertEqual(dialog.bonusTexts, {0: "affect 1 500", 1: "affect 2 30", 2: "affect 3 3"})
        self.assertIs(dialog.Buttons[0], old())
        self.window.OpenSelectDialog("5")
        gc.collect()
        self.assertIsNone(old(), "the earlier button is released")
        self.assertEqual([dialog.Buttons[i].GetText() for i in range(3)], ["affect 5 5", "affect 6 6", "affect 7 7"])
        self.assertEqual(dialog.selectButton, -1)

    def test_cancel_keeps_the_choice_and_a_confirmation_out_of_range_sends_nothing(self):
        self.report([(1, 500), (2, 30), (3, 3), (4, 4)])
        self.window.OpenSelectDialog("0")
        dialog = self.window.bonusSelect
        self.choose(2)
        dialog.Accept()
        question = dialog.questionDialog
        question.cancelButton.CallEvent()
        self.assertFalse(question.IsShow())
        self.assertEqual((dialog.questionDialog, dialog.selectButton, dialog.IsShow()), (None, 2, True))
        dialog.Accept()
        question = dialog.questionDialog
        self.window.ResetAff()
        question.acceptButton.CallEvent()
        self.assertFalse(question.IsShow())
        self.assertIsNone(dialog.questionDialog)
        self.assertTrue(dialog.IsShow())
        self.assertEqual(self.net.sent, [])
