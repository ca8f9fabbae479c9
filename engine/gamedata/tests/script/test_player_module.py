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

# Name and value of every integer constant of the module.
CONSTANTS = """
LEVEL 1 VOICE 2 EXP 3 NEXT_EXP 4 HP 5 MAX_HP 6 SP 7 MAX_SP 8 STAMINA 9 MAX_STAMINA 10 ELK 11 ST 12
HT 13 DX 14 IQ 15 ATT_POWER 16 ATT_SPEED 17 EVADE_RATE 18 MOVING_SPEED 19 DEF_GRADE 20
CASTING_SPEED 21 MAG_ATT 22 MAG_DEF 23 EMPIRE_POINT 24 STAT 26 SKILL_PASSIVE 27 SKILL_SUPPORT 27
SKILL_ACTIVE 28 ATT_MIN 29 ATT_MAX 30 PLAYTIME 31 BOW_DISTANCE 34 HP_RECOVERY 35 SP_RECOVERY 36
POINT_CRITICAL_PCT 40 POINT_PENETRATE_PCT 41 ATTACKER_BONUS 91 POINT_ATT_BONUS 93 ATT_BONUS 95
DEF_BONUS 96 SKILL_HORSE 113 POINT_MALL_ATTBONUS 114 POINT_MALL_DEFBONUS 115 POINT_MALL_EXPBONUS 116
POINT_MALL_ITEMBONUS 117 POINT_MALL_GOLDBONUS 118 POINT_MAX_HP_PCT 119 POINT_MAX_SP_PCT 120
POINT_SKILL_DAMAGE_BONUS 121 POINT_NORMAL_HIT_DAMAGE_BONUS 122 POINT_SKILL_DEFEND_BONUS 123
POINT_NORMAL_HIT_DEFEND_BONUS 124 POINT_PC_BANG_EXP_BONUS 125 POINT_PC_BANG_DROP_BONUS 126
ENERGY 128 ENERGY_END_TIME 129 MIN_MAGIC_WEP 202 MAX_MAGIC_WEP 203 MAX_NUM 255 MAIN_RACE_WARRIOR_M 0
MAIN_RACE_ASSASSIN_W 1 MAIN_RACE_SURA_M 2 MAIN_RACE_SHAMAN_W 3 MAIN_RACE_WARRIOR_W 4
MAIN_RACE_ASSASSIN_M 5 MAIN_RACE_SURA_W 6 MAIN_RACE_SHAMAN_M 7 MAIN_RACE_MAX_NUM 8
SKILL_GRADE_NORMAL 0 SKILL_GRADE_MASTER 1 SKILL_GRADE_GRAND_MASTER 2 SKILL_GRADE_PERFECT_MASTER 3
CATEGORY_ACTIVE 1 CATEGORY_PASSIVE 2 SKILL_SLOT_COUNT 255 SKILL_INDEX_TONGSOL 121
SKILL_INDEX_COMBO 122 SKILL_INDEX_FISHING 123 SKILL_INDEX_MINING 124 SKILL_INDEX_MAKING 125
SKILL_INDEX_LANGUAGE1 126 SKILL_INDEX_LANGUAGE2 127 SKILL_INDEX_LANGUAGE3 128
SKILL_INDEX_POLYMORPH 129 SKILL_INDEX_RIDING 130 SKILL_INDEX_SUMMON 131 SKILL_INDEX_PASSIVE_1 143
SKILL_INDEX_PASSIVE_2 144 SKILL_INDEX_PASSIVE_3 145 SKILL_INDEX_PASSIVE_4 146
SKILL_INDEX_PASSIVE_5 147 SKILL_INDEX_PASSIVE_6 148 SKILL_INDEX_PASSIVE_7 149
SKILL_INDEX_PASSIVE_8 150 INVENTORY_PAGE_COLUMN 5 INVENTORY_PAGE_ROW 9 INVENTORY_PAGE_SIZE 45
INVENTORY_PAGE_COUNT 4 INVENTORY_SLOT_COUNT 268 EQUIPMENT_SLOT_START 180 EQUIPMENT_PAGE_COUNT 12
NEW_EQUIPMENT_SLOT_START 204 NEW_EQUIPMENT_SLOT_COUNT 1 DRAGON_SOUL_PAGE_SIZE 32
DRAGON_SOUL_PAGE_COUNT 6 DRAGON_SOUL_STEP_COUNT 5 DRAGON_SOUL_SLOT_COUNT 1152
DRAGON_SOUL_EQUIPMENT_SLOT_START 222 DRAGON_SOUL_EQUIPMENT_PAGE_COUNT 2
DRAGON_SOUL_EQUIPMENT_FIRST_SIZE 6 SPECIAL_PAGE_SIZE 45 SPECIAL_PAGE_COUNT 4 SPECIAL_SLOT_COUNT 180
MBF_SMART 0 MBF_MOVE 1 MBF_CAMERA 2 MBF_ATTACK 3 MBF_SKILL 4 MBF_AUTO 5 MBF_QUEUE 6 MBS_CLICK 0
MBS_PRESS 1 MBT_LEFT 0 MBT_RIGHT 1 SLOT_TYPE_NONE 0 SLOT_TYPE_INVENTORY 1 SLOT_TYPE_SKILL 2
SLOT_TYPE_EMOTION 3 SLOT_TYPE_SHOP 4 SLOT_TYPE_EXCHANGE_OWNER 5 SLOT_TYPE_EXCHANGE_TARGET 6
SLOT_TYPE_QUICK_SLOT 7 SLOT_TYPE_SAFEBOX 8 SLOT_TYPE_PRIVATE_SHOP 9 SLOT_TYPE_MALL 10
SLOT_TYPE_DRAGON_SOUL_INVENTORY 11 SLOT_TYPE_UPGRADE_INVENTORY 12 SLOT_TYPE_BOOK_INVENTORY 13
SLOT_TYPE_STONE_INVENTORY 14 SLOT_TYPE_CHANGE_INVENTORY 15 SLOT_TYPE_GIFTBOX_INVENTORY 16
SLOT_TYPE_SWITCHBOT 17 SLOT_TYPE_OFFLINESHOP 18 RESERVED_WINDOW 0 INVENTORY 1 EQUIPMENT 2 SAFEBOX 3
MALL 4 DRAGON_SOUL_INVENTORY 5 UPGRADE_INVENTORY 7 BOOK_INVENTORY 8 STONE_INVENTORY 9
CHANGE_INVENTORY 10 GIFTBOX_INVENTORY 11 SWITCHBOT 12 GROUND 13 ZUBSHOP_OFFLINESHOP 14
ZUBSHOP_SAFEBOX 15 ZUBSHOP_AUCTION 16 ITEM_MONEY -1 EFFECT_PICK 0 VAREK_SOCKET_TYPE_NONE 0
VAREK_SOCKET_TYPE_SILVER 1 VAREK_SOCKET_TYPE_GOLD 2 VAREK_SOCKET_MAX_NUM 4 ATTRIBUTE_SLOT_NORM_NUM 5
ATTRIBUTE_SLOT_RARE_NUM 2 ATTRIBUTE_SLOT_NORM_START 0 ATTRIBUTE_SLOT_NORM_END 5
ATTRIBUTE_SLOT_RARE_START 5 ATTRIBUTE_SLOT_RARE_END 7 ATTRIBUTE_SLOT_MAX_NUM 7 PARTY_STATE_NORMAL 0
PARTY_STATE_LEADER 1 PARTY_STATE_ATTACKER 2 PARTY_STATE_TANKER 3 PARTY_STATE_BUFFER 4
PARTY_STATE_SKILL_MASTER 5 PARTY_STATE_BERSERKER 6 PARTY_STATE_DEFENDER 7 PARTY_STATE_MAX_NUM 8
PARTY_EXP_NON_DISTRIBUTION 0 PARTY_EXP_DISTRIBUTION_PARITY 1 PK_MODE_PEACE 0 PK_MODE_REVENGE 1
PK_MODE_FREE 2 PK_MODE_PROTECT 3 PK_MODE_GUILD 4 PK_MODE_MAX_NUM 5 BLOCK_EXCHANGE 1 BLOCK_PARTY 2
BLOCK_GUILD 4 BLOCK_WHISPER 8 BLOCK_FRIEND 16 BLOCK_PARTY_REQUEST 32 EMOTION_CLAP 1
EMOTION_CHEERS_1 2 EMOTION_CHEERS_2 3 EMOTION_DANCE_1 4 EMOTION_DANCE_2 5 EMOTION_DANCE_3 6
EMOTION_DANCE_4 7 EMOTION_DANCE_5 8 EMOTION_DANCE_6 9 EMOTION_CONGRATULATION 10 EMOTION_FORGIVE 11
EMOTION_ANGRY 12 EMOTION_ATTRACTIVE 13 EMOTION_SAD 14 EMOTION_SHY 15 EMOTION_CHEERUP 16
EMOTION_BANTER 17 EMOTION_JOY 18 EMOTION_KISS 51 EMOTION_FRENCH_KISS 52 EMOTION_SLAP 53
AUTO_POTION_TYPE_HP 0 AUTO_POTION_TYPE_SP 1 DRAGON_SOUL_REFINE_CLOSE 1 DS_SUB_HEADER_DO_UPGRADE 2
DS_SUB_HEADER_DO_IMPROVEMENT 3 DS_SUB_HEADER_DO_REFINE 4 BONUS_EVENT 1 DOUBLE_BOSS_EVENT 2
DOUBLE_VAREK_EVENT 3 EXP_EVENT 4 DROP_EVENT 5 FATAL_FURY_STAGE_NONE 0 FATAL_FURY_STAGE_MAP_CREATE 1
FATAL_FURY_STAGE_MAP_WAIT_PLAYER 2 FATAL_FURY_STAGE_MAP_FIGHT 3 FATAL_FURY_STAGE_MAP_DONE 4
FATAL_FURY_STAGE_MAP_CLOSE 5 FATAL_FURY_STAGE_MAP_DELETE 6 FATAL_FURY_RANK_TOTAL_WIN 0
FATAL_FURY_RANK_TOTAL_LOSE 1 FATAL_FURY_RANK_TOTAL_KILL 2 FATAL_FURY_RANK_TOTAL_DEATH 3
REFINE_CANT 0 ATTACH_VAREK_CANT 0 REFINE_OK 1 ATTACH_VAREK_OK 1 REFINE_ALREADY_MAX_SOCKET_COUNT 2
ATTACH_VAREK_NOT_MATCHABLE_ITEM 2 REFINE_NEED_MORE_GOOD_SCROLL 3 ATTACH_VAREK_NO_MATCHABLE_SOCKET 3
REFINE_CANT_MAKE_SOCKET_ITEM 4 ATTACH_VAREK_NOT_EXIST_GOLD_SOCKET 4 REFINE_NOT_NEXT_GRADE_ITEM 5
ATTACH_VAREK_CANT_ATTACH_TO_EQUIPMENT 5 REFINE_CANT_REFINE_VAREK_TO_EQUIPMENT 6 DETACH_VAREK_CANT 0
REFINE_CANT_REFINE_ROD 7 DETACH_VAREK_OK 1
"""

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
        self.assertEqual(len(set(FUNCTIONS)), 148)
        missing = [name for name in FUNCTIONS if not callable(getattr(player, name, None))]
        self.assertEqual(missing, [])

    def test_every_constant_has_its_value(self):
        words = CONSTANTS.split()
        cases = list(zip(words[0::2], map(int, words[1::2])))
        self.assertEqual(len(cases), 254)
        wrong = [(name, getattr(player, name, None), value) for name, value in cases
                 if getattr(player, name, None) != value]
        self.assertEqual(wrong, [])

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

    def test_the_conqueror_points_name_the_empty_point(self):
        # The client keeps no conqueror level: the character window reads these as 0.
        names = ("CONQUEROR_LEVEL", "CONQUEROR_EXP", "CONQUEROR_NEXT_EXP", "CONQUEROR_POINT", "SUNGMA_STR",
                 "SUNGMA_HP", "SUNGMA_MOVE", "SUNGMA_INMUNE")
        player.SetStatus(player.LEVEL, 40)
        self.assertEqual([getattr(player, name) for name in names], [0] * len(names))
        self.assertEqual([player.GetStatus(getattr(player, name)) for name in names], [0] * len(names))
        self.assertEqual(player.GetConquerorEXP(), 0)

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

    def test_arena_teams_decide_whom_the_main_character_may_attack(self):
        chr.CreateInstance(1, {"x": 0, "y": 0})
        chr.CreateInstance(2, {"x": 100, "y": 0})
        player.SetMainCharacterIndex(1)
        cases = [
            ("players at peace", [], 0),
            ("rival teams", [(1, 1, 1), (2, 2, 1)], 1),
            ("team mates", [(1, 1, 1), (2, 1, 1)], 0),
            ("teams without the team mode", [(1, 1, 0), (2, 2, 0)], 0),
        ]
        for name, teams, attackable in cases:
            with self.subTest(name):
                player.ClearFFTeamIndex()
                for vid, team, mode in teams:
                    player.SetFFTeamIndex(vid, team, mode)
                self.assertEqual(player.CanAttackInstance(2), attackable)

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
