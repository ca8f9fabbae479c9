"""The game window's guild war statistics and spectator callbacks: the engine's named calls for
the ranking rows, the player's own totals and the observer mode and count, forwarded to the
interface and its ranking table and minimap."""
import app

import gamewindowfixture as gw
from uifixture import overridden
from configfixture import freshModule

StandIn = gw.StandIn


class GuildWarCallbackTest(gw.GameWindowFixture):
    def setUp(self):
        gw.GameWindowFixture.setUp(self)
        self.makeWindow().Open()
        self.table = StandIn(self.standIns.log)
        self.window.interface.wndGuildWarScoreRank = self.table
        del self.standIns.log[:]

    def rows(self):
        return self.standIns.named("UpdateRankEntry")

    def test_a_ranking_row_reaches_the_table_once_or_twice_for_the_own_character(self):
        big = 5000000000
        with overridden(gw.game.player, GetName=lambda: "Me"):
            self.window.GuildWarRankUpdate(3, "Other", 4, 5, 6, 7, big)
            self.window.GuildWarRankUpdate("0", "Me", "2", "1", "0", "2", str(big))
        self.assertEqual(self.rows(), [(3, 4, "Other", 5, 6, 7, big, False), (0, 2, "Me", 1, 0, 2, big, False),
                                       (0, 2, "Me", 1, 0, 2, big, True)])
        self.assertIs(type(self.rows()[0][6]), int)

    def test_rows_without_a_table_and_the_own_totals_do_nothing(self):
        self.window.interface.wndGuildWarScoreRank = None
        self.window.GuildWarRankUpdate(0, "Me", 0, 1, 1, 1, 10)
        self.window.GuildWarDamageUpdate(1, 2, 3, 4)
        self.window.interface = None
        self.window.GuildWarRankUpdate(0, "Me", 0, 1, 1, 1, 10)
        self.assertEqual(self.standIns.log, [])

    def test_observer_mode_and_count(self):
        self.window.BINARY_BettingGuildWar_SetObserverMode(0)
        self.window.BINARY_BettingGuildWar_UpdateObserverCount(17)
        self.assertEqual(self.standIns.named("BINARY_SetObserverMode"), [(0,)])
        self.assertEqual(self.standIns.named("UpdateObserverCount"), [(17,)])

    def test_without_the_statistics_switch_the_ranking_methods_do_not_exist(self):
        with freshModule("game", QEL_ENABLE_GUILD_STATISTICS=0) as module:
            self.assertFalse(hasattr(module.GameWindow, "GuildWarRankUpdate"))
            self.assertFalse(hasattr(module.GameWindow, "GuildWarDamageUpdate"))
            self.assertTrue(hasattr(module.GameWindow, "BINARY_BettingGuildWar_SetObserverMode"))
        self.assertTrue(app.QEL_ENABLE_GUILD_STATISTICS)


if __name__ == "__main__":
    import unittest
    unittest.main()
