"""The game window's side of the duel tournament, the guild boss board, the boss damage table,
the kill feed, the global ranking and the reward list: the engine's named calls and the server
commands of these windows, reached through the real command parser, malformed lines included."""
import importlib.util

import app

import gamewindowfixture as gw
from uifixture import overridden

StandIn = gw.StandIn


class TournamentCallbackTest(gw.GameWindowFixture):
    def setUp(self):
        gw.GameWindowFixture.setUp(self)
        self.makeWindow().Open()
        del self.standIns.log[:]

    def calls(self, *names):
        return [call for call in self.standIns.log if call[0] in names]

    def test_tournament_values_reach_the_interface_as_numbers_and_text(self):
        big = 5000000000
        cases = (
            ("SetPvPTournamentClear", ("3",), (3,)),
            ("SetPvPTournamentStartTime", (0, "1766130000"), (0, 1766130000)),
            ("SetPvPTournamentRace", ("4", 1, "2"), (4, 1, 2)),
            ("SetPvPTournamentScore", (7, "0", 12), (7, 0, 12)),
            ("SetPvPTournamentName", ("4", 0, "Ayla"), (4, 0, "Ayla")),
            ("SetPvPTournamentHP", (2, 1, 55, big, big * 2, 1), (2, 1, 55, big, big * 2, 1)),
        )
        for method, args, expected in cases:
            with self.subTest(method=method):
                del self.standIns.log[:]
                getattr(self.window, method)(*args)
                self.assertEqual(self.standIns.named(method), [expected])
                self.assertIs(type(self.standIns.named(method)[0][-1]), type(expected[-1]))

    def test_a_tournament_value_that_is_no_number_forwards_nothing(self):
        with self.assertRaises(ValueError):
            self.window.SetPvPTournamentHP(2, 1, "half", 10, 20, 0)
        self.assertEqual(self.standIns.named("SetPvPTournamentHP"), [])

    def test_a_guild_boss_packet_shows_the_board_and_sizes_it_row_by_row(self):
        board = StandIn(self.standIns.log, results={"IsShow": False})
        self.window.interface.wndRevadiRank = board
        self.window.BINARY_RevadiUpdateClear()
        for row in range(3):
            self.window.BINARY_RevadiUpdateInfo(str(row), 100 + row, 9000000000, 4, 8, 20000000000)
        self.assertEqual(self.calls("ClearTable", "Show", "UpdateInfo", "UpdateGauges", "SetBoardSize")[:5], [
            ("ClearTable",), ("Show",), ("UpdateInfo", 0, 100, 9000000000, 4, 8, 20000000000),
            ("UpdateGauges",), ("SetBoardSize", 1)])
        self.assertEqual(self.standIns.named("SetBoardSize"), [(1,), (2,), (3,)])
        self.assertEqual(len(self.standIns.named("UpdateGauges")), 3)

    def test_a_shown_board_is_not_shown_again_and_an_empty_packet_only_clears(self):
        board = StandIn(self.standIns.log, results={"IsShow": True})
        self.window.interface.wndRevadiRank = board
        self.window.BINARY_RevadiUpdateClear()
        self.assertEqual(self.calls("ClearTable", "Show", "SetBoardSize"), [("ClearTable",)])
        self.window.BINARY_RevadiUpdateInfo(0, 1, 2, 3, 4, 5)
        self.assertEqual(self.standIns.named("Show"), [])

    def test_missing_boards_and_windows_make_the_calls_do_nothing(self):
        interface = self.window.interface
        interface.wndRevadiRank = None
        interface.wndBossDamageRank = None
        interface.wndRank = None
        self.window.BINARY_RevadiUpdateClear()
        self.window.BINARY_RevadiUpdateInfo(0, 1, 2, 3, 4, 5)
        self.window.BINARY_BOSS_DAMAGE_TABLE("Boss", [])
        self.window.BINARY_UpdateRankList(0, "Ayla", 1, 10)
        self.window.BINARY_UpdatePlayerRank(3, 10)
        self.assertEqual(self.standIns.log, [])
        self.window.interface = None
        for call in (self.window.reward_clear, self.window.reward_update,
                     lambda: self.window.reward_insert(*range(12)),
                     lambda: self.window.AddKillInfo("a", "b", 0, 1, 2),
                     lambda: self.window.SetPvPTournamentClear(3),
                     lambda: self.window.SetPvPTournamentStartTime(0, 1766130000),
                     lambda: self.window.SetPvPTournamentRace(4, 1, 2),
                     lambda: self.window.SetPvPTournamentScore(7, 0, 12),
                     lambda: self.window.SetPvPTournamentName(4, 0, "Ayla"),
                     lambda: self.window.SetPvPTournamentHP(2, 1, 55, 10, 20, 0)):
            call()
        self.assertEqual(self.standIns.log, [])

    def test_the_boss_damage_table_gets_the_name_and_the_last_value(self):
        table = StandIn(self.standIns.log)
        self.window.interface.wndBossDamageRank = table
        rows = [("Ayla", 6000000000, 1, 2, 3)]
        self.window.BINARY_BOSS_DAMAGE_TABLE("Razador", rows)
        self.window.BINARY_BOSS_DAMAGE_TABLE("Nemere", [], rows)
        self.assertEqual(table.named("UpdateTable"), [("Razador", rows), ("Nemere", rows)])
        with self.assertRaises(IndexError):
            self.window.BINARY_BOSS_DAMAGE_TABLE("Razador")
        self.assertEqual(len(table.named("UpdateTable")), 2)

    def test_a_kill_line_is_passed_on_unchanged(self):
        self.window.AddKillInfo("", "Ayla", 0, 3, 2)
        self.assertEqual(self.standIns.named("AddKillInfo"), [("", "Ayla", 0, 3, 2)])

    def test_a_ranking_packet_reaches_the_ranking_window_unchanged(self):
        rank = StandIn(self.standIns.log)
        self.window.interface.wndRank = rank
        for idx in range(10):
            self.window.BINARY_UpdateRankList(idx, "P%d" % idx, 2, 5000000000 + idx)
        self.window.BINARY_UpdatePlayerRank(11, 4294967296)
        self.assertEqual([call[0] for call in rank.calls], ["AppendInfo"] * 10 + ["UpdatePlayerInfo"])
        self.assertEqual(rank.named("AppendInfo")[9], (9, "P9", 2, 5000000009))
        self.assertEqual(rank.named("UpdatePlayerInfo"), [(11, 4294967296)])

    def test_a_reward_packet_gives_clear_inserts_and_one_update(self):
        self.window.reward_clear()
        self.window.reward_insert("3", 1, "Ayla", "icon.tga", "50", 2, 19, 1, 0, 0, "27001", "5")
        with self.assertRaises(ValueError):
            self.window.reward_insert(4, 1, "Ayla", "icon.tga", 50, 2, 19, "many", 0, 0, 0, 0)
        self.window.reward_insert(index=5, rewardType=2, playerName=7, iconName="i.tga", value=0, count=0,
                                  vnum0=0, count0=0, vnum1=0, count1=0, vnum2=0, count2=0)
        self.window.reward_update()
        self.assertEqual(self.calls("RewardClear", "RewardInsert", "RewardUpdate"), [
            ("RewardClear",),
            ("RewardInsert", 3, 1, "Ayla", "icon.tga", 50, 2, 19, 1, 0, 0, 27001, 5),
            ("RewardInsert", 5, 2, "7", "i.tga", 0, 0, 0, 0, 0, 0, 0, 0),
            ("RewardUpdate",)])

    def test_an_empty_reward_packet_is_a_clear_then_an_update(self):
        self.window.reward_clear()
        self.window.reward_update()
        self.assertEqual(self.calls("RewardClear", "RewardInsert", "RewardUpdate"),
                         [("RewardClear",), ("RewardUpdate",)])

    def test_the_server_commands_of_these_windows_go_through_the_parser(self):
        rank = StandIn(self.standIns.log)
        self.window.interface.wndRank = rank
        for line in ("OpenPvPDuelPanel", "SetPvPDuelAffect 2", "UpdateRewardItem 1#27001#5#2#50300#1",
                     "UpdateWinnerName 1#Ayla#2#Bora"):
            with self.subTest(line=line):
                self.assertEqual(self.command(line), 1)
        self.assertEqual(self.errors, [])
        self.assertEqual(self.standIns.named("OpenPvPDuelPanel"), [()])
        self.assertEqual(self.standIns.named("SetPvPDuelAffect"), [("2",)])
        self.assertEqual(rank.named("UpdateRewardItem"), [("1#27001#5#2#50300#1",)])
        self.assertEqual(rank.named("UpdateWinnerName"), [("1#Ayla#2#Bora",)])

    def test_ranking_lines_with_a_wrong_token_count_are_refused_with_one_log_line(self):
        rank = StandIn(self.standIns.log)
        self.window.interface.wndRank = rank
        for line in ("UpdateRewardItem", "UpdateRewardItem 1#2 3#4", "UpdateWinnerName", "UpdateWinnerName a b"):
            with self.subTest(line=line):
                del self.errors[:]
                self.assertEqual(self.command(line), 0)
                self.assertEqual(len(self.errors), 1, self.errors)
        self.assertEqual(rank.calls, [])
        self.assertEqual(self.command("UpdateWinnerName 1#Ayla"), 1)
        self.assertEqual(rank.named("UpdateWinnerName"), [("1#Ayla",)])


class SwitchedOffTest(gw.GameWindowFixture):
    SWITCHES = {
        "QEL_ENABLE_PVP_TOURNAMENT": ("SetPvPTournamentClear", "SetPvPTournamentStartTime", "SetPvPTournamentRace",
                                      "SetPvPTournamentScore", "SetPvPTournamentName", "SetPvPTournamentHP"),
        "QEL_ENABLE_REVADI_SYSTEM": ("BINARY_RevadiUpdateClear", "BINARY_RevadiUpdateInfo"),
        "QEL_ENABLE_BOSS_MANAGER_AND_TRACKING": ("BINARY_BOSS_DAMAGE_TABLE",),
        "QEL_ENABLE_REWARD_SYSTEM": ("reward_clear", "reward_insert", "reward_update"),
        "QEL_ENABLE_GLOBAL_RANK_SYSTEM": ("BINARY_UpdateRankList", "BINARY_UpdatePlayerRank",
                                          "BINARY_UpdateRewardItem", "BINARY_UpdateWinnerName"),
    }

    def test_each_switch_decides_at_module_start_whether_its_methods_exist(self):
        for switch, methods in self.SWITCHES.items():
            with self.subTest(switch=switch):
                self.assertTrue(all(hasattr(gw.game.GameWindow, name) for name in methods))
                spec = importlib.util.find_spec("game")
                fresh = importlib.util.module_from_spec(spec)
                with overridden(app, **{switch: 0}), gw.standInInterfaceModule(gw.StandIns()):
                    spec.loader.exec_module(fresh)
                self.assertEqual([name for name in methods if hasattr(fresh.GameWindow, name)], [])
                self.assertTrue(hasattr(fresh.GameWindow, "AddKillInfo"))
