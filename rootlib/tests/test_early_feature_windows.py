"""The guild and war score windows in the form the interface and the game window use: built over the real `ui` module and window manager,
driven with the calls those callers make, with chosen engine answers where the engine's state
for them cannot be seeded here."""
import unittest

from interfacefixture import EngineView
import sysdialogfixture as sx
from uifixture import overridden

import app
import dbg
import guild
import localeInfo
import net
import ui
import uiScriptLocale
import wndMgr

import uiguild

GUILD_NAMES = {7: "Alpha", 9: "Beta"}


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class Errors(object):
    """Collects the error log lines written while it is active."""

    def __init__(self):
        self.lines = []
        self.context = overridden(dbg, TraceError=self.lines.append)

    def __enter__(self):
        self.context.__enter__()
        return self.lines

    def __exit__(self, *args):
        self.context.__exit__(*args)


class ToolTip(object):
    def __init__(self):
        self.calls = []

    def HideToolTip(self):
        self.calls.append("HideToolTip")

    def SetInventoryItem(self, slot, window):
        self.calls.append(("SetInventoryItem", slot, window))


class GuildWindowTest(unittest.TestCase):
    def setUp(self):
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        # Without the sliding animation a hidden window is hidden at once.
        self.still = overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0)
        self.still.__enter__()

    def tearDown(self):
        self.still.__exit__(None, None, None)
        self.pictures.__exit__(None, None, None)

    def test_gvg_key_is_the_same_for_both_orders(self):
        for a, b, key in ((7, 9, 7009), (9, 7, 7009), (3, 3, 3003), (0, 12, 12)):
            with self.subTest(pair=(a, b)):
                self.assertEqual(uiguild.GetGVGKey(a, b), key)

    def test_open_follows_guild_membership_and_hides_with_its_tooltip(self):
        for enabled in (0, 1):
            with self.subTest(enabled=enabled), overridden(uiguild, guild=EngineView(guild, IsGuildEnable=lambda: enabled)):
                window = uiguild.GuildWindow()
                self.assertEqual(bool(window.CanOpen()), bool(enabled))
                window.Destroy()

        window = uiguild.GuildWindow()
        tooltip = ToolTip()
        window.SetSkillToolTip(tooltip)
        window.Open()
        self.assertTrue(window.IsShow())
        window.OverOutItem()
        self.assertEqual(tooltip.calls, ["HideToolTip"])
        window.DeleteGuild()
        self.assertFalse(window.IsShow())
        window.Destroy()

    def test_an_unloaded_window_ignores_refreshes_skills_and_wars(self):
        window = uiguild.GuildWindow()
        for call in (window.RefreshGuildInfoPage, window.RefreshGuildBoardPage, window.RefreshGuildMemberPage,
                     window.RefreshGuildMemberPageGradeComboBox, window.RefreshGuildSkillPage,
                     window.RefreshGuildGradePage):
            self.assertIsNone(call())
        window.OnUseSkill(210, 5.0)
        self.assertIsNone(window.OnStartGuildWar(net.GetGuildID(), 9))
        self.assertIsNone(window.OnEndGuildWar(net.GetGuildID(), 9))
        self.assertEqual(window.enemyGuildNameList, [])
        window.Destroy()

    def test_enemy_guild_list_fills_and_frees_its_entries(self):
        window = uiguild.GuildWindow()
        window.isLoaded = 1
        lines = []
        for _ in range(3):
            line = ui.TextLine()
            line.SetText(localeInfo.GUILD_INFO_ENEMY_GUILD_EMPTY)
            lines.append(line)
        window.enemyGuildNameList = lines
        view = EngineView(guild, GetGuildName=GUILD_NAMES.get)
        with overridden(uiguild, guild=view, net=EngineView(net, GetGuildID=lambda: 7)):
            window.OnStartGuildWar(7, 9)
            window.OnStartGuildWar(3, 7)
            self.assertEqual([line.GetText() for line in lines],
                             ["Beta", localeInfo.GUILD_INFO_ENEMY_GUILD_EMPTY, localeInfo.GUILD_INFO_ENEMY_GUILD_EMPTY])
            window.OnEndGuildWar(7, 9)
        self.assertEqual([line.GetText() for line in lines], [localeInfo.GUILD_INFO_ENEMY_GUILD_EMPTY] * 3)
        window.Destroy()

    def test_war_score_board_shows_members_and_scores(self):
        board = uiguild.GuildWarScoreBoard()
        with overridden(uiguild, guild=EngineView(guild, GetGuildName=GUILD_NAMES.get)):
            board.Open(7, 9)
            board.Show()
            self.assertEqual(board.GetLocalPosition(), (10, wndMgr.GetScreenHeight() - 100))
            self.assertEqual(board.GetRowText(7), "Alpha  0  0")
            board.UpdateMemberCount(9, 4, 7, 6)
            board.SetScore(9, 7, 150)
        self.assertEqual(board.GetRowText(7), "Alpha  6  0")
        self.assertEqual(board.GetRowText(9), "Beta  4  150")
        self.assertTrue(board.IsShow())
        board.Destroy()

    def test_war_question_shows_the_declared_war_and_answers_once(self):
        answers = []

        class Owner(object):
            def accept(self):
                answers.append("accept")
                dialog.Close()

            def decline(self):
                answers.append("decline")

        owner = Owner()
        dialog = uiguild.AcceptGuildWarDialog()
        dialog.SAFE_SetAcceptEvent(owner.decline)
        dialog.SAFE_SetAcceptEvent(owner.accept)
        dialog.SAFE_SetCancelEvent(owner.decline)
        dialog.Open("Beta", 2)
        self.assertTrue(dialog.IsShow())
        self.assertEqual((dialog.GetGuildName(), dialog.GetWarType()), ("Beta", 2))
        self.assertEqual([button.IsDown() for button in dialog.kindButtons], [False, False, True])
        dialog.SetWarOptionInfo(300, 50, 20, 1, 0, 1, 0)
        text = dialog.GetOptionText()
        for part in ("300", "50", "20", uiScriptLocale.GUILD_WAR_OPTION_WARRIOR, uiScriptLocale.GUILD_WAR_OPTION_SURA):
            self.assertIn(part, text)
        self.assertNotIn(uiScriptLocale.GUILD_WAR_OPTION_SHAMAN, text)
        dialog.acceptButton.CallEvent()
        self.assertEqual(answers, ["accept"])
        self.assertFalse(dialog.IsShow())
        self.assertTrue(dialog.OnPressEscapeKey())
        self.assertEqual(answers, ["accept"])
        self.assertEqual(dialog.GetGuildName(), "Beta")

    def test_score_rank_table_without_its_layout_stays_empty_and_says_so(self):
        with Errors() as errors:
            table = uiguild.GuildWarScoreRankTable()
        self.assertEqual(errors, ["GuildWarScoreRankTable: the layout uiscript/guildwarscoreranktable.py is not available"])
        self.assertFalse(table.isLoaded)
        table.Open()
        self.assertTrue(table.IsShow())
        table.Close()
        table.Destroy()


if __name__ == "__main__":
    unittest.main()
