"""The shared in-game fixtures: seeded player state comes back afterwards, recorded engine
calls still reach the engine, and the stand-ins for the interface owner and the game window
record what windows ask of them."""
import importlib
import sys
import unittest

import player

import gamefixture as gx


class GameFixtureTest(unittest.TestCase):
    def test_seeded_points_and_play_time_are_put_back(self):
        before = (player.GetStatus(player.STAT), player.GetStatus(player.SKILL_ACTIVE), player.GetPlayTime())
        with gx.seededPlayer({player.STAT: 4, player.SKILL_ACTIVE: 9}, playTime=77):
            self.assertEqual((player.GetStatus(player.STAT), player.GetStatus(player.SKILL_ACTIVE),
                              player.GetPlayTime()), (4, 9, 77))
        self.assertEqual((player.GetStatus(player.STAT), player.GetStatus(player.SKILL_ACTIVE), player.GetPlayTime()),
                         before)

    def test_recorded_engine_calls_reach_the_engine(self):
        window = type(sys)("window")
        window.player = player
        with gx.recordedEngineModule(window, "player") as recorded:
            window.player.SetPlayTime(5)
            self.assertEqual(window.player.GetPlayTime(), 5)
            self.assertEqual(window.player.STAT, player.STAT)
        self.assertIs(window.player, player)
        self.assertEqual(recorded.calls, [("SetPlayTime", (5,)), ("GetPlayTime", ())])
        player.SetPlayTime(0)

    def test_stand_ins_record_in_one_list(self):
        game = gx.StandInGameWindow(results={"IsShow": True, "Twice": lambda n: n * 2})
        game.interface.ToggleInventoryWindow()
        self.assertIs(game.IsShow(), True)
        self.assertEqual(game.interface.Twice(4), 8)
        game.quickSlotPageIndex = 3
        self.assertEqual(game.quickSlotPageIndex, 3)
        self.assertEqual(game.calls, [("ToggleInventoryWindow",), ("IsShow",), ("Twice", 4)])
        self.assertEqual(game.named("Twice"), [(4,)])
        self.assertIsInstance(game.interface, gx.StandInInterface)
        with self.assertRaises(AttributeError):
            game.__missing__

    def test_the_interface_module_stand_in(self):
        before = sys.modules.get("interfacemodule")
        with gx.standInInterfaceModule() as module:
            self.assertIs(importlib.import_module("interfaceModule"), module)
            self.assertIs(module.Interface, gx.StandInInterface)
            interface = module.Interface()
            interface.RefreshStatus()
            self.assertEqual(interface.calls, [("RefreshStatus",)])
        self.assertIs(sys.modules.get("interfacemodule"), before)


if __name__ == "__main__":
    unittest.main()
