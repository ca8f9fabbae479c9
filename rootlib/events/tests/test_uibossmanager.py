"""The boss damage table over the real window manager and layout loader: a table shows itself
with up to eight rows in the order received, each row's share of the damage in its gauge and
percentage, disconnected damagers greyed with their countdown, an empty table with its message,
the board's height following the row count, and the window hiding itself 1.5 seconds after the
latest table."""
import unittest

import sysdialogfixture as sx
from sysdialogfixture import ui, overridden, localeInfo
from gamefixture import recordedEngineModule

import player  # noqa: E402
import uiBossManager  # noqa: E402

GREY = 0xFF808080
NAME_COLOR = 0xFFFFB96D
WHITE = 0xFFFFFFFF
NOW = 5000


def setUpModule():
    global _pictures
    sx.startDevice()
    _pictures = sx.pictures()
    _pictures.__enter__()


def tearDownModule():
    _pictures.__exit__(None, None, None)
    sx.stopDevice()


def entry(name, damage, race=player.MAIN_RACE_WARRIOR_M, empire=1, expire=0):
    return (name, damage, race, empire, expire)


class DamageTableTest(unittest.TestCase):
    def setUp(self):
        self.table = uiBossManager.DamageTable()
        self.addCleanup(self.close)
        wnd = recordedEngineModule(ui, "wndMgr")
        self.wndMgr = wnd.__enter__()
        self.addCleanup(wnd.__exit__, None, None, None)
        self.time = 10.0
        clock = overridden(uiBossManager.app, GetTime=lambda: self.time, GetGlobalTimeStamp=lambda: NOW)
        clock.__enter__()
        self.addCleanup(clock.__exit__, None, None, None)

    def close(self):
        self.table.Hide()
        self.table.Destroy()

    def colour(self, window):
        colours = [args[1] for args in self.wndMgr.called("SetFontColor") if args[0] == window.hWnd]
        return colours[-1] if colours else None

    def fill(self, gauge):
        rects = [args[3] for args in self.wndMgr.called("SetRenderingRect") if args[0] == gauge.imgGauge.hWnd]
        return rects[-1]

    def row(self, index):
        data = self.table.data
        return {kind: data[kind][index] for kind in range(5)}

    def shownRows(self):
        return [i for i in range(uiBossManager.MAX_RANK_COUNT) if self.table.barList[i].IsShow()]

    def test_the_window_binds_every_row_and_starts_hidden(self):
        self.assertFalse(self.table.IsShow())
        self.assertEqual([len(widgets) for widgets in self.table.data], [8] * 5)
        self.assertEqual(len(self.table.barList), 8)
        self.assertEqual(len(self.table.disconnectedBarList), 8)
        self.assertEqual(len(self.table.disconnectedText), 8)
        self.assertFalse(any(bar.IsShow() for bar in self.table.disconnectedBarList))
        self.assertEqual(self.table.img_title.name, "d:/quor vuva/ui/seperator.tga")
        self.assertFalse(self.table.no_record_text.IsShow())

    def test_an_empty_table_shows_the_message_on_a_short_board(self):
        self.table.UpdateTable("Ogre", [])
        self.assertTrue(self.table.IsShow())
        self.assertEqual(self.table.title.GetText(), localeInfo.FIELD_BOSS_DAMAGE_WND_TITLE % "Ogre")
        self.assertEqual((self.table.Table.GetWidth(), self.table.Table.GetHeight()), (334, 75))
        self.assertTrue(self.table.no_record_text.IsShow())
        self.assertEqual(self.shownRows(), [])
        self.assertEqual(self.table.end_time, 11.5)

    def test_shares_are_whole_percentages_of_the_shown_total(self):
        # Damage list, percentages shown, gauge fill fractions.
        cases = [([500], ["%100"], [1.0]),
                 ([1, 2], ["%33", "%66"], [1 / 3, 2 / 3]),
                 ([2 ** 40, 2 ** 40, 2 ** 41], ["%25", "%25", "%50"], [0.25, 0.25, 0.5])]
        for damages, percents, fractions in cases:
            with self.subTest(damages=damages):
                self.table.UpdateTable("Ogre", [entry("P%d" % i, d) for i, d in enumerate(damages)])
                self.assertEqual(self.shownRows(), list(range(len(damages))))
                self.assertEqual(self.table.Table.GetHeight(), 75 + 30 * (len(damages) - 1))
                for i, (percent, fraction) in enumerate(zip(percents, fractions)):
                    row = self.row(i)
                    self.assertEqual(row[uiBossManager.NAME].GetText(), "P%d" % i)
                    self.assertEqual(row[uiBossManager.POINT].GetText(), percent)
                    self.assertEqual(self.colour(row[uiBossManager.POINT]), WHITE)
                    gauge = row[uiBossManager.GAUGE]
                    self.assertTrue(gauge.IsShow())
                    self.assertAlmostEqual(self.fill(gauge), -1.0 + 86.0 * fraction / 16)

    def test_ten_entries_show_the_first_eight_in_order(self):
        damages = [10] * 8 + [1000, 1000]
        self.table.UpdateTable("Ogre", [entry("P%d" % i, d) for i, d in enumerate(damages)])
        self.assertEqual(self.shownRows(), list(range(8)))
        self.assertEqual([self.row(i)[uiBossManager.NAME].GetText() for i in range(8)], ["P%d" % i for i in range(8)])
        # The ignored entries do not count: eight equal shares of 80.
        self.assertEqual({self.row(i)[uiBossManager.POINT].GetText() for i in range(8)}, {"%12"})
        self.assertEqual(self.table.Table.GetHeight(), 285)

    def test_a_disconnected_damager_is_grey_with_its_countdown_and_still_counts(self):
        self.table.UpdateTable("Ogre", [entry("Gone", 300, expire=NOW + 40), entry("Here", 100),
                                        entry("Late", 100, expire=NOW - 5)])
        gone, here = self.row(0), self.row(1)
        self.assertEqual(self.colour(gone[uiBossManager.NAME]), GREY)
        self.assertEqual(self.colour(gone[uiBossManager.POINT]), GREY)
        self.assertFalse(gone[uiBossManager.GAUGE].IsShow())
        self.assertEqual(gone[uiBossManager.POINT].GetText(), "%60")
        countdown = self.table.disconnectedText[0]
        self.assertTrue(countdown.IsShow())
        self.assertEqual(countdown.GetText(), localeInfo.S105("S105_BOSS_SN", "%d Sn.") % 40)
        self.assertEqual(self.table.disconnectedText[2].GetText(), localeInfo.S105("S105_BOSS_SN", "%d Sn.") % 0)
        self.assertEqual(self.colour(here[uiBossManager.NAME]), NAME_COLOR)
        self.assertFalse(self.table.disconnectedText[1].IsShow())
        self.assertEqual(here[uiBossManager.POINT].GetText(), "%20")
        self.assertFalse(any(bar.IsShow() for bar in self.table.disconnectedBarList))

    def test_faces_and_flags_follow_race_and_empire(self):
        cases = [(player.MAIN_RACE_SURA_W, 2, "icon/emoji/sura_w.tga"),
                 (player.MAIN_RACE_SHAMAN_M, 3, "icon/emoji/shaman_m.tga"),
                 (8, 1, "icon/item/70104_rank.png")]
        self.table.UpdateTable("Ogre", [entry("P", 1, race, empire) for race, empire, face in cases])
        for i, (race, empire, face) in enumerate(cases):
            with self.subTest(race=race):
                row = self.row(i)
                self.assertEqual(row[uiBossManager.IMAGE].name, face)
                self.assertEqual(tuple(row[uiBossManager.IMAGE].GetLocalPosition()), (51, 43 + 30 * i))
                self.assertEqual(row[uiBossManager.IMAGE_EMP].name, "d:/quor vuva/ui/public/emp%d.tga" % empire)
                self.assertEqual(tuple(row[uiBossManager.IMAGE_EMP].GetLocalPosition()), (17, 46 + 30 * i))

    def test_a_shorter_table_hides_the_surplus_rows_and_shrinks_the_board(self):
        self.table.UpdateTable("Ogre", [entry("P%d" % i, 5) for i in range(5)])
        self.table.UpdateTable("Ogre", [entry("Only", 5)])
        self.assertEqual(self.shownRows(), [0])
        self.assertFalse(self.row(3)[uiBossManager.NAME].IsShow())
        self.assertEqual(self.table.Table.GetHeight(), 75)
        self.assertFalse(self.table.no_record_text.IsShow())

    def test_no_damage_leaves_the_percentages_as_they_were(self):
        self.table.UpdateTable("Ogre", [entry("A", 0), entry("B", 0)])
        self.assertEqual([self.row(i)[uiBossManager.POINT].GetText() for i in range(2)], ["%0.0", "%0.0"])

    def test_the_window_hides_once_the_timeout_has_passed(self):
        self.table.UpdateTable("Ogre", [entry("A", 1)])
        for now, shown in ((11.0, True), (11.5, True), (11.51, False)):
            self.time = now
            self.table.OnUpdate()
            self.assertEqual(bool(self.table.IsShow()), shown, now)
        self.time = 20.0
        self.table.UpdateTable("Ogre", [entry("A", 1)])
        self.time = 21.0
        self.table.UpdateTable("Ogre", [entry("A", 1)])
        self.time = 22.4
        self.table.OnUpdate()
        self.assertTrue(self.table.IsShow())

    def test_numbers_are_grouped_by_three_digits(self):
        cases = [(999, "999"), (1000, "1.000"), (1234567, "1.234.567"), (12.9, "12"), (0, "0")]
        for number, text in cases:
            self.assertEqual(self.table.FormatNumber(number), text)

    def test_destroy_drops_the_widgets(self):
        self.table.UpdateTable("Ogre", [entry("A", 1)])
        self.table.Hide()
        self.table.Destroy()
        self.assertEqual(self.table.data, [[], [], [], [], []])
        self.assertIsNone(self.table.Table)
        self.assertEqual(self.table.dclist, [False] * 8)


if __name__ == "__main__":
    unittest.main()
