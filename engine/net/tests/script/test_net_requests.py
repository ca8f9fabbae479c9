"""The net module's request functions seen from a script: the whole function table and the
argument forms each request accepts."""
import unittest

import net

# Every function of the module, in the order of its table.
FUNCTIONS = (
    "GetBettingGuildWarValue", "EnableChatInsultFilter", "SetServerInfo", "GetServerInfo",
    "PreserveServerCommand", "GetPreservedServerCommand", "StartGame", "Warp", "IsTest",
    "SetMarkServer", "IsChatInsultIn", "IsInsultIn", "LoadInsultList", "UploadMark",
    "UploadSymbol", "GetGuildID", "GetEmpireID", "GetMainActorVID", "GetMainActorRace",
    "GetMainActorEmpire", "GetMainActorSkillGroup", "GetAccountCharacterSlotDataInteger",
    "GetAccountCharacterSlotDataString", "GetFieldMusicFileName", "GetFieldMusicVolume",
    "ToggleGameDebugInfo", "SendTargetInfoLoad", "SendDungeonDropInfoLoad", "SetLoginInfo",
    "SetPhaseWindow", "ClearPhaseWindow", "SetServerCommandParserWindow",
    "SetAccountConnectorHandler", "SetHandler", "SetTCPRecvBufferSize", "SetTCPSendBufferSize",
    "DirectEnter", "LogOutGame", "ExitGame", "ExitApplication", "ConnectTCP",
    "ConnectToAccountServer", "SendLoginPacket", "SendSelectEmpirePacket",
    "SendSelectCharacterPacket", "SendChangeNamePacket", "SendCreateCharacterPacket",
    "SendDestroyCharacterPacket", "SendEnterGamePacket", "SendItemUsePacket",
    "SendInstantChestOpenPacket", "SendItemUseToItemPacket", "SendItemDropPacket",
    "SendItemDropPacketNew", "SendElkDropPacket", "SendGoldDropPacketNew", "SendItemMovePacket",
    "SendItemPickUpPacket", "SendGiveItemPacket", "SetOfflinePhase", "Disconnect", "IsConnect",
    "SendChatPacket", "SendEmoticon", "SendWhisperPacket", "SendMobileMessagePacket",
    "SendCharacterPositionPacket", "SendShopEndPacket", "SendShopBuyPacket", "SendShopSellPacket",
    "SendShopSellPacketNew", "SendExchangeStartPacket", "SendExchangeItemAddPacket",
    "SendExchangeItemDelPacket", "SendExchangeElkAddPacket", "SendExchangeAcceptPacket",
    "SendExchangeExitPacket", "SendOnClickPacket", "RegisterEmoticonString",
    "SendMessengerAddByVIDPacket", "SendMessengerAddByNamePacket", "SendMessengerRemovePacket",
    "SendPartyInvitePacket", "SendPartyInviteAnswerPacket", "SendPartyExitPacket",
    "SendPartyRemovePacket", "SendPartyRemovePacketPID", "SendPartyRemovePacketVID",
    "SendPartySetStatePacket", "SendPartyUseSkillPacket", "SendPartyParameterPacket",
    "SendSafeboxSaveMoneyPacket", "SendSafeboxWithdrawMoneyPacket", "SendSafeboxCheckinPacket",
    "SendSafeboxCheckoutPacket", "SendSafeboxItemMovePacket", "SendMallCheckoutPacket",
    "SendAnswerMakeGuildPacket", "SendQuestInputStringPacket", "SendQuestConfirmPacket",
    "SendGuildAddMemberPacket", "SendGuildRemoveMemberPacket", "SendGuildChangeGradeNamePacket",
    "SendGuildChangeGradeAuthorityPacket", "SendGuildOfferPacket", "SendGuildPostCommentPacket",
    "SendGuildDeleteCommentPacket", "SendGuildRefreshCommentsPacket",
    "SendGuildChangeMemberGradePacket", "SendGuildUseSkillPacket",
    "SendGuildChangeMemberGeneralPacket", "SendGuildInviteAnswerPacket",
    "SendGuildChargeGSPPacket", "SendGuildDepositMoneyPacket", "SendGuildWithdrawMoneyPacket",
    "SendRequestRefineInfoPacket", "SendRefinePacket", "SendSelectItemPacket",
    "SendItemDestroyPacket", "SendItemSellPacket", "SetPacketSequenceMode",
    "SetEmpireLanguageMode", "SetSkillGroupFake", "RegisterErrorLog", "SendBulkWhisperPacket",
    "SendMessengerAddBlockByVIDPacket", "SendMessengerAddBlockByNamePacket",
    "SendMessengerRemoveBlockPacket", "SendSkillChooseInfo", "SendExtBattlePassAction",
    "SendLoadRankingPacket", "SendRankingRewardPacket", "SendTreasureHuntRequestInfo",
    "SendTreasureHuntLeaveDungeon", "SendTreasureHuntRewardSetting", "SendTreasureHuntRewardReset",
    "SendTreasureHuntClaim", "SendTreasureHuntRequestAccumulatedInfo",
    "SendTreasureHuntGetAccumulatedReward", "SendTreasureHuntGoblinArrived",
    "SendTreasureHuntRequestRanking"
)


class NetRequestsTest(unittest.TestCase):
    def test_the_function_table_is_complete(self):
        self.assertEqual(len(FUNCTIONS), 141)
        missing = [name for name in FUNCTIONS if not callable(getattr(net, name, None))]
        self.assertEqual(missing, [])
        functions = {name for name in dir(net) if not name.startswith("_") and callable(getattr(net, name))}
        self.assertEqual(functions, set(FUNCTIONS))

    def test_requests_without_a_connection_are_accepted(self):
        calls = [
            ("SendItemUsePacket", (3,)), ("SendItemUsePacket", (1, 3)),
            ("SendInstantChestOpenPacket", (3,)), ("SendItemUseToItemPacket", (1, 2)),
            ("SendItemUseToItemPacket", (1, 1, 1, 2)), ("SendItemMovePacket", (1, 2, 1)),
            ("SendItemMovePacket", (1, 1, 1, 2, 1)), ("SendItemPickUpPacket", (9,)),
            ("SendItemDestroyPacket", (4,)), ("SendItemSellPacket", (4, 1)),
            ("SendShopEndPacket", ()), ("SendShopBuyPacket", (7,)), ("SendShopSellPacket", (2,)),
            ("SendShopSellPacketNew", (2, 1, 1)), ("SendSafeboxCheckinPacket", (3,)),
            ("SendSafeboxCheckinPacket", (1, 3, -1)), ("SendSafeboxCheckoutPacket", (3, 1, 4)),
            ("SendMallCheckoutPacket", (3,)), ("SendSafeboxItemMovePacket", (3, 9, 1)),
            ("SendAnswerMakeGuildPacket", ("Guild",)), ("SendGuildAddMemberPacket", (5,)),
            ("SendGuildRemoveMemberPacket", ("nobody",)), ("SendGuildChangeGradeNamePacket", (1, "g")),
            ("SendGuildChangeGradeAuthorityPacket", (1, 2)), ("SendGuildOfferPacket", (10,)),
            ("SendGuildPostCommentPacket", ("hi",)), ("SendGuildDeleteCommentPacket", (1,)),
            ("SendGuildRefreshCommentsPacket", (0,)), ("SendGuildChangeMemberGradePacket", (1, 2)),
            ("SendGuildUseSkillPacket", (152, 1)), ("SendGuildChangeMemberGeneralPacket", (1, 1)),
            ("SendGuildInviteAnswerPacket", (1, 0)), ("SendGuildChargeGSPPacket", (10 ** 10,)),
            ("SendGuildDepositMoneyPacket", (1,)), ("SendGuildWithdrawMoneyPacket", (1,)),
            ("SendMessengerAddByVIDPacket", (1,)), ("SendMessengerAddByNamePacket", ("a",)),
            ("SendMessengerRemovePacket", ("a", "a")), ("SendMessengerAddBlockByVIDPacket", (1,)),
            ("SendMessengerAddBlockByNamePacket", ("a",)), ("SendMessengerRemoveBlockPacket", ("a", "a")),
            ("SendPartyInvitePacket", (1,)), ("SendPartyInviteAnswerPacket", (1, 1)),
            ("SendPartyExitPacket", ()), ("SendPartyRemovePacket", (1,)), ("SendPartyRemovePacketPID", (1,)),
            ("SendPartyRemovePacketVID", (1,)), ("SendPartySetStatePacket", (1, 2, 1)),
            ("SendPartyUseSkillPacket", (1, 2)), ("SendPartyParameterPacket", (1,)),
            ("SendQuestInputStringPacket", ("x",)), ("SendQuestConfirmPacket", (1, 2)),
            ("SendLoadRankingPacket", (1,)), ("SendRankingRewardPacket", (1,)),
            ("SendTreasureHuntRequestInfo", ()), ("SendTreasureHuntGoblinArrived", ()),
            ("SendTreasureHuntRequestRanking", ()),
        ]
        for name, args in calls:
            with self.subTest(name=name, args=args):
                self.assertIsNone(getattr(net, name)(*args))

    def test_wrong_arguments_do_nothing(self):
        calls = [
            ("SendItemUsePacket", ()), ("SendItemUsePacket", (1, 2, 3)), ("SendItemUsePacket", ("x",)),
            ("SendItemUseToItemPacket", (1, 2, 3)), ("SendItemMovePacket", (1, 2, 3, 4)),
            ("SendItemDestroyPacket", (1, 2, 3)), ("SendSafeboxCheckinPacket", (1, 2, 3, 4)),
            ("SendMallCheckoutPacket", ()), ("SendShopSellPacketNew", (1, 2)),
            ("SendGuildChargeGSPPacket", ("x",)), ("SendMessengerRemovePacket", ("only",)),
            ("SendQuestConfirmPacket", (1,)), ("SendGuildRemoveMemberPacket", (5,)),
        ]
        for name, args in calls:
            with self.subTest(name=name, args=args):
                self.assertIsNone(getattr(net, name)(*args))


if __name__ == "__main__":
    unittest.main()
