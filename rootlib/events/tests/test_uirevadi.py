"""The guild boss damage board over the real window manager, layout loader and guild module: the
layout's rows bound, a table cleared and filled row by row as the game window forwards it, each
guild's name with its member numbers, the shares of the listed guilds' damage in gauges and
percentages, rows past the eighth ignored, and the frame's height following the last row."""
import unittest

import sysdialogfixture as sx
from sysdialogfixture import ui, overridden, localeInfo
from gamefixture import recordedEngineModule

import uiRevadi  # noqa: E402


def setUpModule():
    global _pictures
    sx.startDevice()
    _pictures = sx.pictures()
    _pictures.__enter__()


def tearDownModule():
    _pictures.__exit__(None, None, None)
    sx.stopDevice()


class GuildBossBoardTest(unittest.TestCase):
    def setUp(self):
        self.board = uiRevadi.RevadiScoreBoard()
        self.addCleanup(self.board.Destroy)
        self.addCleanup(self.board.Hide)
        names = overridden(
            uiRevadi.guild, GetGuildName=lambda guildID: {7: "Wolves", 8: "Bears"}.get(guildID, "Noname")
        )
        names.__enter__()
        self.addCleanup(names.__exit__, None, None, None)
        wnd = recordedEngineModule(ui, "wndMgr")
        self.wndMgr = wnd.__enter__()
        self.addCleanup(wnd.__exit__, None, None, None)

    def feed(self, rows):
        """The rows as the game window hands them on: a clear, then each row with the gauges and
        the frame size after it."""
        board = self.board
        board.ClearTable()
        for listIdx, (guildID, damage) in enumerate(rows):
            if not board.IsShow():
                board.Show()
            board.UpdateInfo(listIdx, guildID, damage, 12, 20, 10 ** 12)
            board.UpdateGauges()
            board.SetBoardSize(listIdx + 1)

    def fill(self, row):
        gauge = self.board.data[uiRevadi.GAUGE][row]
        return [args[3] for args in self.wndMgr.called("SetRenderingRect") if args[0] == gauge.imgGauge.hWnd][-1]

    def shown(self):
        return [row for row in range(8) if self.board.barList[row].IsShow()]

    def test_the_board_binds_its_rows_and_titles_itself(self):
        board = self.board
        self.assertEqual([len(column) for column in board.data], [8] * 4)
        self.assertEqual(board.title.GetText(), localeInfo.REVADI_SCOREBOARD_TITLE)
        self.assertEqual(board.img_title.name, "d:/quor vuva/ui/seperator.tga")
        self.assertEqual([tuple(bar.GetLocalPosition()) for bar in board.barList],
                         [(12, 41 + 30 * row) for row in range(8)])
        self.assertFalse(board.IsShow())

    def test_shares_of_the_listed_damage(self):
        cases = [([500, 300, 200], ["%50", "%30", "%20"], 135),
                 ([1, 1, 1], ["%33", "%33", "%33"], 135),
                 ([2 ** 40], ["%100"], 75)]
        for damages, percents, height in cases:
            with self.subTest(damages=damages):
                self.feed([(7, damage) for damage in damages])
                self.assertEqual(self.shown(), list(range(len(damages))))
                self.assertEqual([self.board.data[uiRevadi.POINT][row].GetText() for row in range(len(damages))],
                                 percents)
                for row, damage in enumerate(damages):
                    self.assertAlmostEqual(self.fill(row), -1.0 + 86.0 * damage / sum(damages) / 16)
                self.assertEqual((self.board.Table.GetWidth(), self.board.Table.GetHeight()), (334, height))
        self.assertEqual(self.board.data[uiRevadi.NAME][0].GetText(), "Wolves (12/20)")

    def test_a_row_names_its_guild_in_gold_and_its_share_in_white(self):
        self.feed([(7, 500), (8, 300)])
        board = self.board
        colours = {args[0]: args[1] for args in self.wndMgr.called("SetFontColor") if len(args) == 2}
        for row in (0, 1):
            with self.subTest(row=row):
                self.assertEqual(colours[board.data[uiRevadi.NAME][row].hWnd], 0xFFFFB96D)
                self.assertEqual(colours[board.data[uiRevadi.POINT][row].hWnd], 0xFFFFFFFF)
                self.assertEqual(board.data[uiRevadi.GAUGE][row].width, 110)
        self.assertEqual(board.damagelist, [500, 300] + [0] * 6)

    def test_a_row_without_damage_keeps_its_text(self):
        self.feed([(7, 100), (99, 0)])
        self.assertEqual(self.shown(), [0, 1])
        self.assertEqual(self.board.data[uiRevadi.POINT][1].GetText(), "%0.0")
        self.assertEqual(self.board.data[uiRevadi.NAME][1].GetText(), "Noname (12/20)")

    def test_a_shorter_table_hides_the_old_rows_and_extra_rows_are_ignored(self):
        self.feed([(7, 10)] * 5)
        self.feed([(8, 10)] * 2)
        self.assertEqual(self.shown(), [0, 1])
        self.assertEqual(self.board.Table.GetHeight(), 105)
        self.board.UpdateInfo(8, 7, 10, 1, 1, 1)
        self.board.SetBoardSize(9)
        self.assertEqual(self.shown(), [0, 1])
        self.assertEqual(self.board.Table.GetHeight(), 315)


if __name__ == "__main__":
    unittest.main()
