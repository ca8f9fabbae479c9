"""The net module seen from a script: registration, account data, queues and arguments."""
import gc
import unittest

import net


class Window:
    def __init__(self):
        self.calls = []

    def ToggleDebugInfo(self):
        self.calls.append("ToggleDebugInfo")

    def RefreshCharacter(self):
        self.calls.append("RefreshCharacter")


class NetModuleTest(unittest.TestCase):
    def test_constants(self):
        self.assertEqual(net.PHASE_WINDOW_LOGIN, 1)
        self.assertEqual(net.PHASE_WINDOW_EMPIRE, 6)
        self.assertEqual(net.ACCOUNT_CHARACTER_SLOT_WING, 17)
        self.assertEqual(net.ERROR_MARK_CHECK_NEED_RECONNECT, 7)
        self.assertEqual((net.EMPIRE_A, net.EMPIRE_B, net.EMPIRE_C), (1, 2, 3))
        self.assertEqual(net.DS_SUB_HEADER_REFINE_SUCCEED, 11)

    def test_phase_windows_are_kept_per_index(self):
        game = Window()
        other = Window()
        net.SetPhaseWindow(net.PHASE_WINDOW_GAME, game)
        net.SetPhaseWindow(7, other)  # no such phase: ignored
        net.ClearPhaseWindow(net.PHASE_WINDOW_GAME, other)  # not the stored one: kept
        net.ToggleGameDebugInfo()
        self.assertEqual(game.calls, ["ToggleDebugInfo"])
        self.assertEqual(other.calls, [])
        net.ClearPhaseWindow(net.PHASE_WINDOW_GAME, game)
        net.ToggleGameDebugInfo()
        self.assertEqual(game.calls, ["ToggleDebugInfo"])

    def test_registered_window_outlives_the_scripts_reference(self):
        toggled = []

        class Temporary:
            def ToggleDebugInfo(self):
                toggled.append(True)

        net.SetPhaseWindow(net.PHASE_WINDOW_GAME, Temporary())
        gc.collect()
        net.ToggleGameDebugInfo()
        self.assertEqual(toggled, [True])
        net.SetPhaseWindow(net.PHASE_WINDOW_GAME, None)

    def test_fake_skill_group_is_shown_and_refreshes_the_character_window(self):
        game = Window()
        net.SetPhaseWindow(net.PHASE_WINDOW_GAME, game)
        net.SetSkillGroupFake(2)
        self.assertEqual(net.GetMainActorSkillGroup(), 2)
        self.assertEqual(game.calls, ["RefreshCharacter"])
        self.assertIsNone(net.SetSkillGroupFake("x"))
        self.assertEqual(net.GetMainActorSkillGroup(), 2)
        net.SetSkillGroupFake(0)
        net.ClearPhaseWindow(net.PHASE_WINDOW_GAME, game)

    def test_account_slots_before_login(self):
        self.assertEqual(net.GetAccountCharacterSlotDataString(5, net.ACCOUNT_CHARACTER_SLOT_NAME), "")
        self.assertEqual(net.GetAccountCharacterSlotDataString(0, net.ACCOUNT_CHARACTER_SLOT_ADDR), "0.0.0.0")
        self.assertEqual(net.GetAccountCharacterSlotDataInteger(0, net.ACCOUNT_CHARACTER_SLOT_LEVEL), 0)
        self.assertEqual(net.GetAccountCharacterSlotDataInteger(9, net.ACCOUNT_CHARACTER_SLOT_ID), 0)

    def test_preserved_server_commands_come_back_in_order(self):
        net.PreserveServerCommand("a")
        net.PreserveServerCommand("b")
        self.assertEqual(net.GetPreservedServerCommand(), "a")
        self.assertEqual(net.GetPreservedServerCommand(), "b")
        self.assertEqual(net.GetPreservedServerCommand(), "")

    def test_server_info_and_plain_values(self):
        net.SetServerInfo("Channel 1")
        self.assertEqual(net.GetServerInfo(), "Channel 1")
        self.assertEqual(net.IsTest(), 0)
        self.assertEqual(net.IsConnect(), 0)
        self.assertEqual(net.GetBettingGuildWarValue("observer_count"), 0)
        self.assertEqual(net.GetBettingGuildWarValue("other"), 0)
        self.assertEqual(net.GetEmpireID(), 0)
        self.assertIsInstance(net.GetFieldMusicVolume(), float)

    def test_wrong_arguments_do_nothing(self):
        self.assertIsNone(net.SetPhaseWindow("x", None))
        self.assertIsNone(net.SendChatPacket(5))
        self.assertIsNone(net.SetLoginInfo("only-one"))
        self.assertIsNone(net.SendGiveItemPacket(1, 2))
        self.assertIsNone(net.ConnectTCP("127.0.0.1"))
        self.assertIsNone(net.SendChatPacket("text", "not a type"))
        self.assertIsNone(net.SendRefinePacket(1, 2, "not a number"))
        self.assertIsNone(net.SendSafeboxSaveMoneyPacket("x"))
        self.assertIsNone(net.GetAccountCharacterSlotDataString(0))
        self.assertIsNone(net.SendExchangeItemAddPacket(1, 12))
        self.assertIsNone(net.SendExchangeElkAddPacket("much"))
        self.assertIsNone(net.Warp("x", 1))
        with self.assertRaises(TypeError):
            net.SendSkillChooseInfo("x")

    def test_requests_without_a_connection_are_accepted(self):
        net.SetLoginInfo("id", "password", "", "")
        net.SetTCPRecvBufferSize(1024)
        net.SetTCPSendBufferSize(4096)
        self.assertIsNone(net.SendChatPacket("/quit"))
        self.assertIsNone(net.SendDungeonDropInfoLoad(0))
        self.assertIsNone(net.SendItemDropPacket(1, 2, 3))
        self.assertIsNone(net.SendSafeboxSaveMoneyPacket(100))
        # Without a main character the trade and battle-pass requests are dropped quietly.
        self.assertIsNone(net.SendExchangeStartPacket(5))
        self.assertIsNone(net.SendExchangeItemAddPacket(1, 12, -1))
        self.assertIsNone(net.SendExchangeElkAddPacket(10 ** 12))
        self.assertIsNone(net.SendExchangeAcceptPacket())
        self.assertIsNone(net.SendExchangeExitPacket())
        self.assertIsNone(net.SendExtBattlePassAction(1))
        net.Disconnect()
        self.assertEqual(net.IsConnect(), 0)


if __name__ == "__main__":
    unittest.main()
