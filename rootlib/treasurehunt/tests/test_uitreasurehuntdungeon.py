"""The treasure-hunt dungeon panel over the real toolkit: the escorted goblin's board with its
gauge and detail tooltip, the panel that the dungeon state shows and hides under the minimap,
and the give-up question that asks to leave the dungeon."""
import contextlib
import gc
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamefixture import recordedEngineModule
from uifixture import MISSING

import nonplayer
import uiTreasureHuntDungeon
from test_uitreasurehunt import Errors

localeInfo = configfixture.localeInfo
dungeon = uiTreasureHuntDungeon


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


def boardPrivate(board, name):
    return getattr(board, "_AllianceTargetBoard__" + name)


def panelPrivate(panel, name):
    return getattr(panel, "_TreasureIsland__" + name)


class Interface(object):
    """The interface owner as the panel reads it: its minimap with the open-state child."""

    def Destroy(self):
        pass

    def __init__(self, openWindow=True):
        self.wndMiniMap = type("MiniMap", (), {"OpenWindow": object() if openWindow else None})()


class DungeonCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.net = self.stack.enter_context(recordedEngineModule(dungeon, "net"))
        self.errors = Errors()
        self.stack.enter_context(overridden(dungeon, dbg=self.errors))
        self.stack.enter_context(overridden(nonplayer, GetMonsterName=lambda vnum: "Goblin" if vnum == 20856 else ""))
        self.made = []

    def tearDown(self):
        for thing in self.made:
            thing.Destroy()
        self.made = []
        gc.collect()
        self.stack.close()

    def panel(self, interface=None):
        panel = dungeon.TreasureIsland()
        if interface:
            # The panel holds the interface owner only weakly: the test keeps it.
            self.made.append(interface)
            panel.BindInterface(interface)
        self.made.append(panel)
        return panel


class FormatNumberTest(unittest.TestCase):
    def test_digits_are_grouped_by_three(self):
        cases = ((0, "0"), (999, "999"), (1000, "1.000"), (1234567, "1.234.567"), (-1234, "-1.234"), (-5, "-5"),
                 ("x", "0"), (12.9, "12"), (None, "0"))
        for value, expected in cases:
            with self.subTest(value=value):
                self.assertEqual(dungeon._FormatNumber(value), expected)

    def test_a_locale_formatter_takes_precedence_and_a_failing_one_does_not(self):
        with overridden(localeInfo, NumberToDecimal=lambda number: "<%d>" % number):
            self.assertEqual(dungeon._FormatNumber(5), "<5>")
        with overridden(localeInfo, NumberToDecimal=lambda number: 1 / 0):
            self.assertEqual(dungeon._FormatNumber(5000), "5.000")


class BoardTest(DungeonCase):
    def board(self, anchor=None):
        board = dungeon.AllianceTargetBoard()
        self.made.append(board)
        if anchor is not None:
            board.SetTooltipAnchor(anchor, 73)
        return board

    def test_the_health_is_kept_and_shown_in_whole_percent(self):
        board = self.board()
        self.assertFalse(board.IsShow())
        percents = []
        board.hpGauge.SetPercentage = lambda current, maximum: percents.append((current, maximum))
        cases = ((-5, 0, (0, 1), 0), (5, 0, (5, 1), 100), (2, 3, (2, 3), 66), (150, 100, (150, 100), 100))
        for hp, hpMax, stored, percent in cases:
            with self.subTest(hp=hp, hpMax=hpMax):
                board.SetHP(hp, hpMax)
                self.assertEqual((board.curHP, board.maxHP), stored)
                self.assertEqual(percents[-1], (percent, 100))
        board.SetHP(150, 100)
        self.assertEqual(len(percents), 4)
        with self.assertRaises(ValueError):
            board.SetHP("half", 10)
        self.assertEqual((board.curHP, board.maxHP), (150, 100))

    def test_the_tooltip_lists_the_health_and_the_buffs(self):
        anchor = sx.ui.Window()
        board = self.board(anchor)
        board.SetHP(1500, 2000)
        build = boardPrivate(board, "BuildDetailTooltipLines")
        health = ("HP : 1.500 / 2.000", "hp")
        buffs = dungeon.BUFF_LOCALE
        cases = ((0, [health]), (16, [health]), (5, [health, ("", 8), ("", 8), None, (buffs[0], "buff"),
                 (buffs[2], "buff")]), (-1, [health, ("", 8), ("", 8), None] + [(buffs[n], "buff") for n in range(4)]))
        for mask, expected in cases:
            with self.subTest(mask=mask):
                board.SetBuffMask(mask)
                lines = build()
                self.assertEqual([line if line[1] != "title" else None for line in lines], expected)
        with overridden(localeInfo, TREASURE_HUNT_DUNGEON_GOBLIN_BUFF_TOOLTIP_TITLE="\n  Buffs\\n "):
            self.assertEqual(boardPrivate(board, "GetGoblinBuffTitle")(), "Buffs")

    def test_hovering_opens_the_tooltip_in_the_anchor_and_leaving_closes_it(self):
        anchor = sx.ui.Window()
        anchor.Show()
        board = self.board(anchor)
        board.Show()
        board.SetHP(10, 20)
        board.hoverArea.OnMouseOverIn()
        tooltip = board.detailTooltip
        self.assertTrue(board.isDetailTooltipVisible and tooltip.IsShow())
        self.assertEqual(len(board.detailTooltipLines), 1)
        height = tooltip.GetHeight()
        self.assertEqual(anchor.GetHeight(), 73 + height + 4)
        self.assertEqual(tooltip.GetLocalPosition()[1], 73)
        self.assertGreaterEqual(tooltip.GetWidth(), 13)
        board.SetBuffMask(15)
        self.assertEqual(len(board.detailTooltipLines), 6)
        self.assertGreater(tooltip.GetHeight(), height)
        board.hoverArea.OnMouseOverOut()
        self.assertFalse(tooltip.IsShow())
        self.assertEqual((anchor.GetWidth(), anchor.GetHeight()), (116, 77))

    def test_a_failing_tooltip_is_logged(self):
        board = self.board(sx.ui.Window())
        with overridden(localeInfo, TREASURE_HUNT_DUNGEON_GOBLIN_BUFF_TOOLTIP_TITLE=MISSING):
            board.SetBuffMask(1)
            board.hoverArea.OnMouseOverIn()
        self.assertEqual(len(self.errors.lines), 1)
        self.assertTrue(self.errors.lines[0].startswith("DAZADA: goblin ipucu gosterilemedi (AttributeError"))

    def test_after_destroy_the_name_and_gauge_are_gone(self):
        board = self.board(sx.ui.Window())
        board.Destroy()
        board.SetTargetName("x")
        board.SetHP(3, 4)
        self.assertEqual((board.curHP, board.maxHP, board.tooltipParentWindow), (3, 4, None))


class PanelTest(DungeonCase):
    def test_the_phases_show_and_hide_the_panel(self):
        panel = self.panel(Interface())
        panel.ProcessDungeonState(1, 3, 500, 1000, 0)
        self.assertTrue(panel.isActive and panel.boardWindow.IsShow())
        self.assertEqual(panel.boardWindow.GetGlobalPosition(), (12, sx.SCREEN_HEIGHT - 215))
        self.assertEqual(panel.allianceTarget.nameText.GetText(), "Goblin")
        self.assertEqual(panel.giveUpButton.GetLocalPosition(), (18, 47))
        self.assertEqual((panel.boardWindow.GetWidth(), panel.boardWindow.GetHeight()), (116, 77))
        panel.boardWindow.SetPosition(40, 40)
        panel.ProcessDungeonState(1, 4, 400, 1000, 2)
        self.assertEqual((panel.allianceTarget.curHP, panel.allianceTarget.buffMask), (400, 2))
        self.assertEqual(panel.boardWindow.GetGlobalPosition(), (12, sx.SCREEN_HEIGHT - 215))
        for state in ((1, 2, 500, 1000, 0), (1, 6, 500, 1000, 0), (1, 3, 500, 0, 0), (0, 3, 500, 1000, 0)):
            with self.subTest(state=state):
                panel.ProcessDungeonState(1, 5, 1, 2, 0)
                self.assertTrue(panel.boardWindow.IsShow())
                panel.ProcessDungeonState(*state)
                self.assertFalse(panel.isActive or panel.boardWindow.IsShow())

    def test_without_a_minimap_the_panel_stays_where_it_was(self):
        for interface in (Interface(openWindow=False), None):
            with self.subTest(interface=interface):
                panel = self.panel(interface)
                panel.boardWindow.SetPosition(30, 30)
                panel.ProcessDungeonState(1, 3, 1, 2, 0)
                self.assertEqual(panel.boardWindow.GetGlobalPosition(), (30, 30))
        gone = Interface()
        panel = self.panel()
        panel.BindInterface(gone)
        del gone
        gc.collect()
        panel.ProcessDungeonState(1, 3, 1, 2, 0)
        self.assertTrue(panel.boardWindow.IsShow())
        self.assertEqual(len(self.errors.lines), 1)
        self.assertTrue(self.errors.lines[0].startswith("DAZADA: zindan gostergesi konumlanamadi (ReferenceError"))

    def test_the_goblin_name_falls_back(self):
        with overridden(nonplayer, GetMonsterName=lambda vnum: ""):
            panel = self.panel()
            panel.ProcessDungeonState(1, 3, 1, 2, 0)
        self.assertEqual(panel.allianceTarget.nameText.GetText(), "Leyla")
        panel.SetHPAllianceTargetBoard(7, 10, 20)
        self.assertEqual((panel.allianceTarget.targetVID, panel.allianceTarget.nameText.GetText()), (7, "Leyla"))

    def test_giving_up_asks_first_and_sends_one_leave_request(self):
        panel = self.panel(Interface())
        panel.ProcessDungeonState(1, 3, 1, 2, 0)
        panelPrivate(panel, "OnClickGiveUp")()
        first = panel.giveUpDialog
        sx.clickAt(panel.giveUpButton)
        self.assertIsNot(panel.giveUpDialog, first)
        self.assertFalse(first.IsShow())
        panel.giveUpDialog.cancelButton.CallEvent()
        self.assertIsNone(panel.giveUpDialog)
        self.assertEqual(self.net.called("SendTreasureHuntLeaveDungeon"), [])
        panelPrivate(panel, "OnClickGiveUp")()
        dialog = panel.giveUpDialog
        self.assertTrue(dialog.IsShow())
        dialog.acceptButton.CallEvent()
        self.assertEqual(self.net.called("SendTreasureHuntLeaveDungeon"), [()])
        self.assertFalse(dialog.IsShow() or panel.boardWindow.IsShow())
        # The dungeon state closing the panel closes an open question too.
        panel.ProcessDungeonState(1, 3, 1, 2, 0)
        panelPrivate(panel, "OnClickGiveUp")()
        dialog = panel.giveUpDialog
        panel.ProcessDungeonState(0, 3, 1, 2, 0)
        self.assertFalse(dialog.IsShow())
        self.assertIsNone(panel.giveUpDialog)

    def test_after_destroy_every_call_is_harmless(self):
        panel = self.panel(Interface())
        panel.Destroy()
        panel.ProcessDungeonState(1, 3, 1, 2, 0)
        panel.Show()
        panel.SetGoblinBuffTooltip(3)
        panel.Destroy()
        self.assertFalse(panel.IsActive())
        self.assertIsNone(panel.boardWindow)


if __name__ == "__main__":
    unittest.main()
