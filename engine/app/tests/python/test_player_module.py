"""The player module over the host's player state and character manager: its functions and
constants, the main character against other characters, status points, skills, quick pages,
mouse and camera modes, the game window's callbacks, the arena marks, and the two ways bad
arguments are answered. The item functions need an item table and are tested beside the
module's source."""
import unittest

import chr
import chrmgr
import nonplayer
import player

FUNCTIONS = """
GetMainCharacterIndex SetMainCharacterIndex IsMainCharacterIndex GetMainCharacterName GetName
GetMainCharacterPosition GetMainCharacterPart GetRace GetJob GetPlayTime SetPlayTime GetGuildID GetGuildName
GetAlignmentData GetPKMode IsInSafeArea IsMountingHorse IsActingEmotion IsObserverMode IsOpenPrivateShop
ShowPlayer HidePlayer CanAttackInstance IsPVPInstance IsSameEmpire IsChallengeInstance IsRevengeInstance
IsCantFightInstance GetCharacterDistance GetTargetVID SetTarget ClearTarget HasMobilePhoneNumber
GetStatus SetStatus GetEXP GetElk GetMoney CheckAffect AffectIndexToSkillIndex
GetItemIndex GetItemFlags GetItemCount GetItemAntiFlags GetItemVarekSocket GetItemAttribute GetItemTransmutation
GetItemCountByVnum GetItemCountByVnumNew isItem IsBeltInventorySlot SetItemData SetItemVarekSocket
SetItemAttribute SetItemCount MoveItem RefreshInventory
SetSkill GetSkillIndex GetSkillSlotIndex GetSkillGrade GetSkillLevel GetSkillGradeNew GetSkillLevelNew
GetSkillCurrentEfficientPercentage GetSkillNextEfficientPercentage GetSkillCoolTime IsSkillCoolTime IsSkillActive
ClearSkillDict ToggleCoolTime ToggleLevelLimit
LocalQuickSlotIndexToGlobalQuickSlotIndex GetQuickPage SetQuickPage GetLocalQuickSlot GetGlobalQuickSlot
IsPartyMember IsPartyLeader IsPartyLeaderByPID GetPartyMemberHPPercentage GetPartyMemberState
GetPartyMemberAffects RemovePartyMember ExitParty
SetMouseFunc GetMouseFunc StartMouseWalking EndMouseWalking GetCameraMode SetCameraMode SetGameWindow Update
Render Clear SetWeaponAttackBonusFlag
RegisterEmotionIcon GetEmotionIconImage RegisterEffect RegisterCacheEffect GetAutoPotionInfo SetAutoPotionInfo
SetFFTeamIndex GetFFTeamIndex ClearFFTeamIndex SetFFMarked IsFFMarked ClearFFMarked SetFFRefreshTextailPC
CanAttachVarek CanDetach CanRefine CanUnlock IsValuableItem GetISellItemPrice GetItemGrade IsAntiFlagBySlot
IsEquippingBelt IsAvailableBeltInventoryCell IsEquipmentSlot IsCostumeSlot IsDSEquipmentSlot SlotTypeToInvenType
SendDragonSoulRefine IsRefineGradeScroll GetItemLink
OpenCharacterMenu SendClickItemPacket PickCloseItem ClickSkillSlot ChangeCurrentSkillNumberOnly UseGuildSkill
RequestAddLocalQuickSlot RequestAddToEmptyLocalQuickSlot RequestDeleteGlobalQuickSlot
RequestMoveGlobalQuickSlotToLocalQuickSlot RequestUseLocalQuickSlot RemoveQuickSlotByValue
SetMouseState SetMouseMiddleButtonState SetAttackKeyState SetSingleDIKKeyState EndKeyWalkingImmediately
ComboAttack SetAutoCameraRotationSpeed ResetCameraRotation SetQuickCameraMode ActEmotion
""".split()

BAD_ARGUMENT = "bad argument type for built-in operation"


def setUpModule():
    with open("plain_race.msm", "w") as race_file:
        race_file.write("ScriptType RaceDataScript\n")
    chrmgr.CreateRace(0)
    chrmgr.SelectRace(0)
    chrmgr.LoadLocalRaceData("plain_race.msm")
    chrmgr.RegisterMotionMode(chr.MOTION_MODE_GENERAL)


class RecordingWindow:
    def __init__(self):
        self.calls = []

    def RefreshInventory(self):
        self.calls.append("RefreshInventory")

    def RefreshStamina(self):
        self.calls.append("RefreshStamina")


class PlayerModuleTest(unittest.TestCase):
    def tearDown(self):
        player.SetGameWindow(None)
        player.SetMainCharacterIndex(0)
        player.Clear()
        player.ClearFFTeamIndex()
        player.ClearFFMarked()
        player.SetPlayTime(0)
        chr.Destroy()

    def test_every_function_is_registered(self):
        missing = [name for name in FUNCTIONS if not callable(getattr(player, name, None))]
        self.assertEqual(missing, [])

    def test_constants(self):
        cases = [
            ("LEVEL", 1), ("ELK", 11), ("SKILL_PASSIVE", 27), ("SKILL_SUPPORT", 27), ("ATT_MIN", 29),
            ("ENERGY_END_TIME", 129), ("MIN_MAGIC_WEP", 202), ("MAX_NUM", 255), ("MAIN_RACE_SHAMAN_M", 7),
            ("MAIN_RACE_MAX_NUM", 8), ("SKILL_GRADE_PERFECT_MASTER", 3), ("SKILL_INDEX_SUMMON", 131),
            ("SKILL_INDEX_PASSIVE_8", 150), ("INVENTORY_SLOT_COUNT", 268), ("EQUIPMENT_PAGE_COUNT", 12),
            ("DRAGON_SOUL_SLOT_COUNT", 1152), ("DRAGON_SOUL_EQUIPMENT_SLOT_START", 222),
            ("SPECIAL_SLOT_COUNT", 180), ("MBF_QUEUE", 6), ("MBS_PRESS", 1), ("MBT_RIGHT", 1),
            ("SLOT_TYPE_OFFLINESHOP", 18), ("SLOT_TYPE_SWITCHBOT", 17), ("ZUBSHOP_AUCTION", 16),
            ("GIFTBOX_INVENTORY", 11), ("ITEM_MONEY", -1), ("ATTRIBUTE_SLOT_RARE_END", 7),
            ("REFINE_CANT_REFINE_ROD", 7), ("ATTACH_VAREK_CANT_ATTACH_TO_EQUIPMENT", 5), ("DETACH_VAREK_OK", 1),
            ("PARTY_STATE_DEFENDER", 7), ("PARTY_EXP_DISTRIBUTION_PARITY", 1), ("PK_MODE_MAX_NUM", 5),
            ("BLOCK_PARTY_REQUEST", 32), ("EMOTION_DANCE_6", 9), ("EMOTION_SLAP", 53),
            ("AUTO_POTION_TYPE_SP", 1), ("DS_SUB_HEADER_DO_REFINE", 4), ("DROP_EVENT", 5),
            ("FATAL_FURY_STAGE_MAP_DELETE", 6), ("FATAL_FURY_RANK_TOTAL_DEATH", 3),
        ]
        for name, value in cases:
            with self.subTest(name=name):
                self.assertEqual(getattr(player, name), value)

    def test_status_points_and_derived_points(self):
        player.SetStatus(player.DX, 100)
        self.assertEqual(player.GetStatus(player.EVADE_RATE), 31)
        player.SetStatus(player.ELK, 5000000000)
        self.assertEqual((player.GetElk(), player.GetMoney()), (5000000000, 5000000000))
        player.SetStatus(player.EXP, 1234)
        self.assertEqual(player.GetEXP(), 1234)
        self.assertEqual(player.GetStatus(255), 0)
        self.assertEqual(player.GetStatus(player.ATT_SPEED), 0, "no main instance, no weapon")
        self.assertIs(player.CheckAffect(5, 0), False)
        self.assertEqual(player.AffectIndexToSkillIndex(9999), 0)

    def test_main_character_against_other_characters(self):
        chr.CreateInstance(1, {"x": 0, "y": 0})
        chr.CreateInstance(2, {"x": 300, "y": 400})
        self.assertEqual(player.GetCharacterDistance(2), -1.0, "no main character yet")
        self.assertEqual(player.GetAlignmentData(), (0, 4))
        player.SetMainCharacterIndex(1)
        self.assertEqual((player.GetMainCharacterIndex(), player.IsMainCharacterIndex(1),
                          player.IsMainCharacterIndex(2)), (1, 1, 0))
        self.assertAlmostEqual(player.GetCharacterDistance(2), 500.0, places=3)
        self.assertEqual(player.GetCharacterDistance(77), -1.0)
        self.assertEqual(player.GetMainCharacterPosition(), chr.GetPixelPosition(1))
        self.assertEqual((player.GetGuildID(), player.GetGuildName(), player.GetPKMode()), (0, "", 0))
        self.assertEqual(len(player.GetAlignmentData()), 2)
        self.assertEqual((player.IsMountingHorse(), player.IsActingEmotion()), (0, 0))
        self.assertEqual(player.GetMainCharacterPart(99), 0)
        self.assertEqual((player.CanAttackInstance(77), player.IsPVPInstance(77), player.IsSameEmpire(77)), (0, 0, 0))
        player.HidePlayer()
        player.ShowPlayer()

    def test_defaults_without_a_main_character(self):
        cases = [
            (player.GetGuildID, 0), (player.GetGuildName, ""), (player.GetPKMode, 0), (player.IsInSafeArea, 0),
            (player.IsMountingHorse, 0), (player.IsActingEmotion, 0), (player.HasMobilePhoneNumber, 0),
            (player.IsObserverMode, 0), (player.IsOpenPrivateShop, 0), (player.GetTargetVID, 0),
        ]
        for function, expected in cases:
            with self.subTest(function=function.__name__):
                self.assertEqual(function(), expected)
        self.assertEqual(player.GetMainCharacterPart(0), 0)
        self.assertEqual((player.IsChallengeInstance(3), player.IsRevengeInstance(3),
                          player.IsCantFightInstance(3)), (0, 0, 0))

    def test_skill_slots(self):
        player.SetSkill(1, 5)
        self.assertEqual((player.GetSkillIndex(1), player.GetSkillSlotIndex(5)), (5, 1))
        self.assertIsNone(player.GetSkillSlotIndex(99), "a skill without a slot")
        self.assertEqual((player.GetSkillGrade(1), player.GetSkillLevel(1), player.GetSkillGradeNew(5),
                          player.GetSkillLevelNew(5)), (0, 0, 0, 0))
        self.assertEqual(player.GetSkillCoolTime(1), (0.0, 0.0))
        self.assertEqual((player.IsSkillCoolTime(1), player.IsSkillActive(1)), (0, 0))
        self.assertEqual(player.GetSkillCurrentEfficientPercentage(1), 0.0)
        self.assertEqual((player.ToggleCoolTime(), player.ToggleCoolTime()), (0, 1))
        self.assertEqual((player.ToggleLevelLimit(), player.ToggleLevelLimit()), (0, 1))
        player.ClearSkillDict()
        self.assertIsNone(player.GetSkillSlotIndex(5))

    def test_quick_pages(self):
        player.SetQuickPage(2)
        self.assertEqual(player.GetQuickPage(), 2)
        self.assertEqual(player.LocalQuickSlotIndexToGlobalQuickSlotIndex(3), 19)
        self.assertEqual((player.GetLocalQuickSlot(0), player.GetGlobalQuickSlot(35)), ((0, 0), (0, 0)))

    def test_party_of_unknown_members(self):
        self.assertEqual((player.IsPartyMember(4), player.IsPartyLeader(4), player.IsPartyLeaderByPID(4)), (0, 0, 0))
        self.assertEqual((player.GetPartyMemberHPPercentage(4), player.GetPartyMemberState(4),
                          player.GetPartyMemberAffects(4)), (0, 0, 0))
        player.RemovePartyMember(4)
        player.ExitParty()

    def test_clear_keeps_camera_and_mouse_modes(self):
        player.SetMouseFunc(player.MBT_LEFT, player.MBF_ATTACK)
        player.SetCameraMode(True)
        player.SetPlayTime(90)
        player.SetStatus(player.HP, 50)
        player.Clear()
        self.assertEqual((player.GetMouseFunc(player.MBT_LEFT), player.GetMouseFunc(player.MBT_RIGHT)),
                         (player.MBF_ATTACK, player.MBF_CAMERA))
        self.assertEqual((player.GetCameraMode(), player.GetPlayTime(), player.GetStatus(player.HP)), (1, 90, 0))
        player.SetCameraMode(False)
        player.SetMouseFunc(player.MBT_LEFT, player.MBF_SMART)
        self.assertEqual(player.GetCameraMode(), 0)

    def test_game_window_receives_the_player_states_calls(self):
        window = RecordingWindow()
        player.SetGameWindow(window)
        player.RefreshInventory()
        player.SetItemCount(player.DRAGON_SOUL_INVENTORY, 3, 5)
        player.SetItemCount(player.INVENTORY, 3, 5)
        self.assertEqual(window.calls, ["RefreshInventory", "RefreshInventory"])
        player.SetGameWindow(None)
        player.RefreshInventory()
        self.assertEqual(len(window.calls), 2)

    def test_arena_marks(self):
        player.SetFFTeamIndex(5, 2)
        player.SetFFTeamIndex(6, 1, 1)
        self.assertEqual((player.GetFFTeamIndex(5), player.GetFFTeamIndex(6), player.GetFFTeamIndex(7)), (2, 1, 0))
        player.SetFFTeamIndex(5, 0)
        self.assertEqual(player.GetFFTeamIndex(5), 0)
        player.ClearFFTeamIndex()
        self.assertEqual(player.GetFFTeamIndex(6), 0)

        player.SetFFMarked(8)
        self.assertEqual(player.IsFFMarked(8), 1)
        player.SetFFMarked(8, 0)
        self.assertEqual(player.IsFFMarked(8), 0)
        player.SetFFMarked(9, 1)
        chr.CreateInstance(9, {"x": 10, "y": 10})
        player.SetFFRefreshTextailPC()
        player.ClearFFMarked()
        self.assertEqual(player.IsFFMarked(9), 0)

    def test_an_icon_asked_for_before_registration_is_found_after_it(self):
        self.assertEqual(player.GetEmotionIconImage(77), 0)
        player.RegisterEmotionIcon(77, "icon/emotion/clap.tga")
        self.assertNotEqual(player.GetEmotionIconImage(77), 0)

    def test_auto_potions(self):
        player.SetAutoPotionInfo(player.AUTO_POTION_TYPE_SP, True, 10, 20, 30)
        self.assertEqual(player.GetAutoPotionInfo(player.AUTO_POTION_TYPE_SP), (True, 10, 20, 30))
        self.assertEqual(player.GetAutoPotionInfo(player.AUTO_POTION_TYPE_HP), (False, 0, 0, 0))
        for call in (lambda: player.GetAutoPotionInfo(2), lambda: player.SetAutoPotionInfo(2, True, 1, 2, 3)):
            with self.assertRaisesRegex(TypeError, BAD_ARGUMENT):
                call()

    def test_an_effect_that_does_not_register_raises(self):
        with self.assertRaises(RuntimeError) as raised:
            player.RegisterEffect(1, "missing.mse")
        self.assertEqual(str(raised.exception), "CPythonPlayer::RegisterEffect(eEft=1, szFileName=missing.mse")
        with self.assertRaises(RuntimeError):
            player.RegisterCacheEffect(3, "other.mse")

    def test_frame_functions_do_their_part(self):
        for call in (player.Update, player.Render, player.StartMouseWalking, player.EndMouseWalking,
                     lambda: player.SetWeaponAttackBonusFlag(1), lambda: player.SetTarget(4), player.ClearTarget):
            with self.subTest(call=call):
                self.assertIsNone(call())

    def test_bad_arguments_answer_none(self):
        calls = [
            lambda: player.GetStatus("hp"), lambda: player.SetStatus(1), lambda: player.SetMainCharacterIndex(),
            lambda: player.IsMainCharacterIndex(None), lambda: player.GetSkillIndex("a"),
            lambda: player.SetSkill(1), lambda: player.GetCharacterDistance(), lambda: player.SetQuickPage("2"),
            lambda: player.SetFFTeamIndex(5), lambda: player.SetFFMarked("a"), lambda: player.SetMouseFunc(0),
            lambda: player.GetPartyMemberAffects([]), lambda: player.RegisterEmotionIcon(1, 2),
            lambda: player.SetPlayTime(), lambda: player.SetWeaponAttackBonusFlag(),
            lambda: player.RequestAddLocalQuickSlot(0, 1), lambda: player.SetMouseState("left", 1),
        ]
        for call in calls:
            with self.subTest(call=call):
                self.assertIsNone(call())
        self.assertEqual(player.GetPlayTime(), 0)

    def test_bad_arguments_raise_where_the_module_says_so(self):
        calls = [
            lambda: player.CheckAffect("a", 1), lambda: player.GetMainCharacterPart(), lambda: player.SetCameraMode(),
            lambda: player.SetGameWindow(), lambda: player.GetAutoPotionInfo("hp"),
            lambda: player.SetAutoPotionInfo(0, True, 1), lambda: player.RegisterEffect(0),
            lambda: player.RegisterCacheEffect("a", "b"), lambda: player.SlotTypeToInvenType("a"),
            lambda: player.IsAvailableBeltInventoryCell(), lambda: player.CanRefine(1),
            lambda: player.ClickSkillSlot("a"), lambda: player.ChangeCurrentSkillNumberOnly(),
            lambda: player.SetQuickCameraMode(),
        ]
        for call in calls:
            with self.subTest(call=call):
                with self.assertRaisesRegex(TypeError, BAD_ARGUMENT):
                    call()


    def test_key_states_name_the_missing_argument(self):
        cases = [
            (lambda: player.SetAttackKeyState(), "playerSetAttackKeyState\\(isPressed\\) - There is no first argument"),
            (lambda: player.SetSingleDIKKeyState(), "There is no first argument"),
            (lambda: player.SetSingleDIKKeyState(30), "There is no second argument"),
        ]
        for call, message in cases:
            with self.subTest(message=message):
                with self.assertRaisesRegex(RuntimeError, message):
                    call()

    def test_control_functions_without_a_main_character_do_nothing(self):
        calls = [
            lambda: player.ClickSkillSlot(1), lambda: player.ChangeCurrentSkillNumberOnly(1),
            lambda: player.UseGuildSkill(1), lambda: player.RequestUseLocalQuickSlot(0),
            lambda: player.SetMouseState(0, 1), lambda: player.SetMouseMiddleButtonState(0),
            lambda: player.SetAttackKeyState(False), lambda: player.SetSingleDIKKeyState(30, False),
            lambda: player.EndKeyWalkingImmediately(), lambda: player.ComboAttack(), lambda: player.PickCloseItem(),
            lambda: player.SendClickItemPacket(5), lambda: player.OpenCharacterMenu(5), lambda: player.ActEmotion(1),
            lambda: player.SetAutoCameraRotationSpeed(0.5), lambda: player.ResetCameraRotation(),
            lambda: player.SetQuickCameraMode(0),
        ]
        for call in calls:
            with self.subTest(call=call):
                self.assertIsNone(call())
        self.assertEqual(player.GetTargetVID(), 0)


class NonPlayerByCharacterTest(unittest.TestCase):
    def tearDown(self):
        chr.Destroy()

    def test_a_character_without_a_mob_record(self):
        chr.CreateInstance(3, {"x": 0, "y": 0})
        self.assertEqual(nonplayer.GetVnumByVID(3), chr.GetVirtualNumber(3))
        self.assertEqual((nonplayer.GetRaceNumByVID(3), nonplayer.GetLevelByVID(3), nonplayer.GetEventTypeByVID(3)),
                         (-1, -1, 0))

    def test_an_unknown_character(self):
        self.assertEqual((nonplayer.GetVnumByVID(404), nonplayer.GetMaxHPByVID(404), nonplayer.GetEventTypeByVID(404)),
                         (-1, -1, 0))


if __name__ == "__main__":
    unittest.main()
