"""The target board over stand-ins for the world's characters (the player, character and mob
queries answer from a small table) and the real window manager, item table and request module:
opening and labelling targets, the health and stroke display, the per-frame update, the action
button row and its requests, the monster information board with its drop grid and list rows,
the auto-farm window and the costume-hide tooltip."""
import unittest

import configfixture
import controlfixture as fx
import sysdialogfixture as sx
from sysdialogfixture import ui, overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import recordedEngineModule

import app  # noqa: E402
import chr  # noqa: E402
import constInfo  # noqa: E402
import item  # noqa: E402
import nonplayer  # noqa: E402
import player  # noqa: E402
import wndMgr  # noqa: E402
import uiTarget  # noqa: E402

MAIN_VID = 1
ME = "Myself"
# The real locale module over the sample data set's texts, loaded before the window module.
L = localeInfo = configfixture.localeInfo


class World(object):
    """The player, character and mob queries the board makes, answered from plain attributes;
    an unknown VID answers as the engine does for a character it does not hold."""
    INSTANCE_TYPE_STONE = chr.INSTANCE_TYPE_STONE
    INSTANCE_TYPE_BUILDING = chr.INSTANCE_TYPE_BUILDING
    INSTANCE_TYPE_PLAYER = chr.INSTANCE_TYPE_PLAYER
    AFFECT_POISON = chr.AFFECT_POISON
    DX = player.DX
    LEVEL = player.LEVEL

    def __init__(self):
        self.characters = {}
        self.sameEmpire = set()
        self.partyMembers, self.partyLeaders, self.chrPartyMarks = set(), set(), set()
        self.pvp, self.revenge, self.challenge, self.cantFight = set(), set(), set(), set()
        self.gameMasters, self.guildIds, self.poisoned = set(), {}, set()
        self.distance = {}
        self.observer = self.mounting = False
        self.targetVID = 0
        self.cleared = 0
        self.friends, self.blocked, self.guildMembers = set(), set(), set()
        self.guildRight = False
        self.removedBlocks = []
        self.flags = {}
        self.status = {World.DX: 0, World.LEVEL: 0}
        self.mobStats = {}

    def add(self, vid, name, kind=chr.INSTANCE_TYPE_PLAYER, race=-1, level=-1, grade=-1, distance=100.0):
        self.characters[vid] = dict(name=name, kind=kind, race=race, level=level, grade=grade)
        self.sameEmpire.add(vid)
        self.distance[vid] = distance

    # player
    def GetMainCharacterIndex(self):
        return MAIN_VID

    def IsMainCharacterIndex(self, vid):
        return vid == MAIN_VID

    def GetName(self):
        return ME

    def GetTargetVID(self):
        return self.targetVID

    def ClearTarget(self):
        self.cleared += 1

    def GetCharacterDistance(self, vid):
        return self.distance.get(vid, -1.0)

    def IsSameEmpire(self, vid):
        return vid in self.sameEmpire

    def IsPVPInstance(self, vid):
        return vid in self.pvp

    def IsRevengeInstance(self, vid):
        return vid in self.revenge

    def IsChallengeInstance(self, vid):
        return vid in self.challenge

    def IsCantFightInstance(self, vid):
        return vid in self.cantFight

    def IsObserverMode(self):
        return self.observer

    def IsMountingHorse(self):
        return self.mounting

    def IsPartyMember(self, vid):
        return vid in self.partyMembers

    def IsPartyLeader(self, vid):
        return vid in self.partyLeaders

    def GetStatus(self, point):
        return self.status[point]

    # chr
    def GetInstanceType(self, vid):
        return self.characters.get(vid, {}).get("kind", chr.INSTANCE_TYPE_PLAYER)

    def GetNameByVID(self, vid):
        return self.characters.get(vid, {}).get("name", "None")

    def GetGuildID(self, vid):
        return self.guildIds.get(vid, 0)

    def IsGameMaster(self, vid):
        return 1 if vid in self.gameMasters else 0

    # nonplayer
    def GetVnumByVID(self, vid):
        return self.characters.get(vid, {}).get("race", -1)

    GetRaceNumByVID = GetVnumByVID

    def GetLevelByVID(self, vid):
        return self.characters.get(vid, {}).get("level", -1)

    def GetGradeByVID(self, vid):
        return self.characters.get(vid, {}).get("grade", -1)

    def GetMonsterRaceFlag(self, vnum):
        return self.flags.get(vnum, 0)

    def GetResist(self, race, kind):
        return self.mobStats.get(race, {}).get(("resist", kind), 0)

    def GetMobRegenCycle(self, race):
        return self.mobStats.get(race, {}).get("cycle", 0)

    def GetMobRegenPercent(self, race):
        return self.mobStats.get(race, {}).get("percent", 0)

    def GetMonsterDX(self, race):
        return self.mobStats.get(race, {}).get("dx", 0)

    def GetMonsterLevel(self, race):
        return self.mobStats.get(race, {}).get("level", 0)

    # chrmgr
    def HasAffectByVID(self, vid, affect):
        return 1 if (vid in self.poisoned and affect == chr.AFFECT_POISON) else 0

    # messenger and guild
    def IsFriendByName(self, name):
        return name in self.friends

    def IsBlockByName(self, name):
        return name in self.blocked

    def RemoveBlock(self, name):
        self.removedBlocks.append(name)

    def MainPlayerHasAuthority(self, right):
        return self.guildRight

    def IsMemberByName(self, name):
        return name in self.guildMembers


class ModuleView(object):
    """A module as the board sees it: the world's answers first, the real module's constants
    and remaining functions after."""

    def __init__(self, world, real, **own):
        self.world, self.real = world, real
        self.__dict__.update(own)

    def __getattr__(self, name):
        if hasattr(type(self.world), name) and callable(getattr(self.world, name)):
            return getattr(self.world, name)
        return getattr(self.real, name)


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class TargetBoardTestCase(unittest.TestCase):
    def setUp(self):
        import chrmgr
        import messenger
        import guild
        self.world = World()
        views = {name: ModuleView(self.world, module) for name, module in (
            ("player", player), ("nonplayer", nonplayer), ("chrmgr", chrmgr),
            ("messenger", messenger), ("guild", guild))}
        # The party-member mark of a character is not the player's own party list.
        views["chr"] = ModuleView(self.world, chr, IsPartyMember=lambda vid: vid in self.world.chrPartyMarks)
        self.enterContext(sx.pictures())
        self.enterContext(overridden(uiTarget, **views))
        self.net = self.enterContext(recordedEngineModule(uiTarget, "net"))
        self.enterContext(overridden(constInfo, MONSTER_INFO_DATA={}, MobControlInfo={}))
        self.enterContext(overridden(wndMgr, GetScreenWidth=lambda: 1024))
        self.board = uiTarget.TargetBoard()
        self.addCleanup(self.board.Destroy)
        self.whispers = []
        self.board.SetWhisperEvent(self.whispers.append)

    def enterContext(self, context):
        value = context.__enter__()
        self.addCleanup(context.__exit__, None, None, None)
        return value

    def shownKeys(self):
        keys = {id(button): key for key, button in self.board.buttonDict.items()}
        return [keys[id(button)] for button in self.board.showingButtonList]

    def openPlayer(self, vid=50, name="Archer", hp=(37, 12345, 20000)):
        if vid not in self.world.characters:
            self.world.add(vid, name)
        self.board.Open(vid, name, *hp)


class ConstructionTest(TargetBoardTestCase):
    def test_a_new_board_is_hidden_and_empty(self):
        board = self.board
        self.assertFalse(board.IsShow())
        self.assertEqual((board.GetWidth(), board.GetHeight()), (250, 40))
        self.assertEqual(board.GetTargetVID(), 0)
        self.assertFalse(board.IsShowButton())
        self.assertTrue(board.name.IsShow())
        self.assertTrue(board.closeButton.IsShow())
        self.assertEqual(tuple(board.name.GetLocalPosition()), (0, 13))
        self.assertEqual(len(board.BUTTON_NAME_LIST), 19)
        self.assertEqual(board.BUTTON_NAME_LIST[16], "VOTE_BLOCK_CHAT")
        self.assertEqual(board.BUTTON_NAME_LIST[-2:], (L.TARGET_BUTTON_BLOCK, L.TARGET_BUTTON_BLOCK_REMOVE))
        self.assertEqual(len(board.showingButtonList), 19)
        self.assertFalse(any(button.IsShow() for button in board.showingButtonList))
        for child in (board.hpGauge, board.hpPoisonGauge, board.hpValues, board.infoButton, board.dropButton,
                      board.strokeInfo, board.HideCostume, board.autoFarmBtn, board.infoButton.showWnd):
            self.assertFalse(child.IsShow())

    def test_element_icons_follow_the_fixed_order(self):
        F = nonplayer
        self.world.flags = {
            1: F.RACE_FLAG_ATT_FIRE,
            2: F.RACE_FLAG_ATT_FIRE | F.RACE_FLAG_ATT_DARK,
            3: F.RACE_FLAG_ATT_DARK | F.RACE_FLAG_ATT_ICE,
            4: F.RACE_FLAG_ATT_ICE | F.RACE_FLAG_ATT_EARTH,
            5: 0x10}
        for vnum, word in ((0, None), (1, "fire"), (2, "fire"), (3, "dark"), (4, "ice"), (5, None), (-1, None)):
            with self.subTest(vnum=vnum):
                expected = "d:/quor vuva/ui/game/12zi/element/%s.sub" % word if word else ""
                self.assertEqual(uiTarget.GetElementalFilename(vnum), expected)
        self.assertTrue(uiTarget.HAS_FLAG(12345, 0))
        self.assertTrue(uiTarget.HAS_FLAG(0x1800, 0x800))
        self.assertFalse(uiTarget.HAS_FLAG(0x800, 0x1800))

    def test_escape_clears_the_target_and_closes(self):
        self.openPlayer()
        self.assertTrue(self.board.OnPressEscapeKey())
        self.assertEqual(self.world.cleared, 1)
        self.assertFalse(self.board.IsShow())
        self.assertEqual(self.board.GetTargetVID(), 0)

    def test_destroy_then_close_still_works(self):
        self.board.Destroy()
        self.board.Close()
        self.assertFalse(self.board.IsShow())
        self.assertIsNone(self.board.eventWhisper)


class OpenTest(TargetBoardTestCase):
    def test_open_without_a_character_offers_whisper_and_vote(self):
        self.board.Open(0, "Faraway", 50, 10, 20)
        self.assertTrue(self.board.IsShow())
        self.assertEqual(self.shownKeys(), [L.TARGET_BUTTON_WHISPER, "VOTE_BLOCK_CHAT"])
        self.assertEqual(self.board.GetTargetName(), "Faraway")
        self.assertFalse(self.board.hpGauge.IsShow())
        self.assertEqual(self.board.GetWidth(), 300)

    def test_another_empire_is_hidden_unless_the_setting_allows_it(self):
        self.world.add(60, "Stranger")
        self.world.sameEmpire.discard(60)
        self.enterContext(overridden(constInfo, GET_VIEW_OTHER_EMPIRE_PLAYER_TARGET_BOARD=lambda: False))
        self.board.Open(60, "Stranger", 50, 10, 20)
        self.assertFalse(self.board.IsShow())
        self.assertEqual(self.board.GetTargetVID(), 0)
        with overridden(constInfo, GET_VIEW_OTHER_EMPIRE_PLAYER_TARGET_BOARD=lambda: True):
            self.board.Open(60, "Stranger", 50, 10, 20)
        self.assertTrue(self.board.IsShow())
        self.assertNotIn(L.TARGET_BUTTON_FIGHT, self.shownKeys())

    def test_another_player_gets_gauge_and_health_numbers(self):
        self.openPlayer(50, "Archerfolk")
        board = self.board
        self.assertEqual(tuple(board.name.GetLocalPosition()), (38, 13))
        self.assertTrue(board.hpGauge.IsShow())
        self.assertTrue(board.hpValues.IsShow())
        self.assertEqual(tuple(board.hpValues.GetLocalPosition()), (110, 6))
        self.assertEqual(board.hpValues.SplitText[0], L.DottedNumber(12345))
        board.Open(50, "Renamed", 10, -5, 20)
        self.assertEqual(board.GetTargetName(), "Archerfolk")
        self.assertEqual(board.hpValues.SplitText, [L.DottedNumber(0), "(10%)"])

    def test_own_character_is_centred_on_its_own_width(self):
        self.world.add(MAIN_VID, ME)
        self.world.mounting = True
        self.board.Open(MAIN_VID, ME, 100, 10, 10)
        self.assertTrue(self.board.IsShow())
        self.assertEqual((self.board.GetWidth(), self.board.GetHeight()), (int(1.5 * len(ME) + 150), 65))
        self.assertEqual(self.shownKeys(), [L.TARGET_BUTTON_DISMOUNT])
        self.assertEqual(tuple(self.board.name.GetLocalPosition()), (0, 13))

    def test_a_building_hides_the_board_but_still_updates_health(self):
        self.world.add(70, "Tower", kind=chr.INSTANCE_TYPE_BUILDING)
        self.board.Open(70, "Tower", 40, 400, 1000)
        self.assertFalse(self.board.IsShow())
        self.assertTrue(self.board.hpGauge.IsShow())
        self.assertFalse(any(button.IsShow() for button in self.board.buttonDict.values()))

    def test_enemy_label_level_grade_and_info_buttons(self):
        self.world.add(500, "Wolf", kind=0, race=101, level=75, grade=nonplayer.BOSS)
        self.board.SetEnemyVID(500)
        self.assertEqual(self.board.GetTargetName(), "Lv.75 (%s) Wolf" % L.TARGET_LEVEL_BOSS)
        self.assertEqual(self.board.vnum, 101)
        width = self.board.name.GetTextSize()[0]
        self.assertTrue(self.board.infoButton.IsShow())
        self.assertEqual(tuple(self.board.infoButton.GetLocalPosition()), (width + 26, 12))
        self.assertEqual(tuple(self.board.dropButton.GetLocalPosition()),
                         (width + 26 + self.board.infoButton.GetWidth() + 3, 12))
        self.world.add(501, "Odd", kind=0, race=102, level=-1, grade=9)
        self.board.SetEnemyVID(501)
        self.assertEqual(self.board.GetTargetName(), "Odd")

    def test_enemy_vid_of_a_player_or_nobody_keeps_info_buttons_off(self):
        for vid in (50, 999):
            with self.subTest(vid=vid):
                self.board.ResetTargetBoard()
                if vid == 50:
                    self.world.add(50, "Archer")
                self.board.SetEnemyVID(vid)
                self.assertEqual(self.board.vnum, 0)
                self.assertFalse(self.board.infoButton.IsShow())
        self.assertEqual(self.board.GetTargetName(), "None")

    def test_refresh_by_vid_and_name_touch_only_their_target(self):
        self.openPlayer(50, "Archer")
        self.world.friends.add("Archer")
        self.board.RefreshByVID(51)
        self.board.RefreshByName("Other")
        self.assertIn(L.TARGET_BUTTON_FRIEND, self.shownKeys())
        self.board.RefreshByName("Archer")
        self.assertNotIn(L.TARGET_BUTTON_FRIEND, self.shownKeys())


class HealthAndUpdateTest(TargetBoardTestCase):
    def monster(self, vid=500, name="Twelve chars", kind=0, race=101):
        self.world.add(vid, name, kind=kind, race=race, level=-1)
        self.board.ResetTargetBoard()
        self.board.SetEnemyVID(vid)

    def test_first_set_hp_lays_out_and_centres_the_board(self):
        self.monster()
        self.board.SetHP(0, -1, 100)
        self.assertEqual(self.board.GetWidth(), 334)
        self.assertEqual(tuple(self.board.GetLocalPosition()), (512 - 167, 10))
        self.assertEqual(tuple(self.board.name.GetLocalPosition()), (23, 13))
        self.assertEqual(self.board.hpValues.SplitText, [L.DottedNumber(0), "(0%)"])

    def test_the_board_and_its_information_fit_the_screen(self):
        # The longest name a character can have, with the level and grade before it.
        self.world.add(500, "W" * 24, kind=0, race=101, level=75, grade=nonplayer.BOSS)
        for width in (800, 1024):
            with self.subTest(width=width), overridden(wndMgr, GetScreenWidth=lambda: width):
                self.board.ResetTargetBoard()
                self.board.SetEnemyVID(500)
                self.board.SetHP(50, 10, 20)
                info = self.board.infoButton.showWnd
                info.Open(self.board, 101, False)
                for window in (self.board, info):
                    left = window.GetGlobalPosition()[0]
                    self.assertGreaterEqual(left, 0)
                    self.assertLessEqual(left + window.GetWidth(), width)
                info.Close()

    def test_health_is_shown_as_a_number_and_a_percentage(self):
        self.monster()
        cases = ((100, 180, "180 (100%)"), (50, 90, "90 (50%)"), (0, -1, "0 (0%)"), (100, 12345, "12.345 (100%)"))
        for percentage, hp, shown in cases:
            with self.subTest(hp=hp):
                self.board.SetHP(percentage, hp, 180)
                # A changed amount counts towards the new one over the frames that follow.
                for _ in range(ui.CoolRefreshTextLine.MAX_LOOP_COUNT + 1):
                    self.board.hpValues.OnUpdateCool()
                self.assertEqual(self.board.hpValues.GetText(), shown)

    def test_strokes_count_per_target_until_the_next_reset(self):
        self.monster()
        for _ in range(3):
            self.board.RegisterStroke(500)
        self.board.SetHP(50, 10, 20)
        self.assertFalse(self.board.strokeInfo.IsShow())  # only game masters see the count
        self.world.gameMasters.add(MAIN_VID)
        self.board.SetHP(50, 10, 20)
        self.assertTrue(self.board.strokeInfo.IsShow())
        self.assertEqual(self.board.strokeInfo.GetText(), L.TOTAL_ATTACK_COUNT.format(3))
        self.monster(vid=600)
        self.board.RegisterStroke(500)
        self.assertEqual(uiTarget.DICT_MOB_STROKE_INFO, {500: 1})

    def test_locale_texts_that_do_not_fit_their_values_are_shown_as_they_stand(self):
        self.monster()
        self.world.gameMasters.add(MAIN_VID)
        self.board.RegisterStroke(500)
        with overridden(localeInfo, TOTAL_ATTACK_COUNT="Attacks {count}", TARGET_INFO_REGEN_INFO="Regen %d"):
            self.board.SetHP(50, 10, 20)
            self.assertEqual(self.board.strokeInfo.GetText(), "1")
            info = self.board.infoButton.showWnd
            info.Open(self.board, 101, False)
        self.assertEqual(info.children[-1].GetText(), "Regen %d")

    def test_poison_swaps_the_gauges(self):
        self.monster()
        self.board.SetHP(50, 10, 20)
        self.world.poisoned.add(500)
        self.board.OnUpdate()
        self.assertTrue(self.board.hpPoisonGauge.IsShow())
        self.assertFalse(self.board.hpGauge.IsShow())
        self.board.SetHP(50, 10, 20)
        self.world.poisoned.clear()
        self.board.OnUpdate()
        self.assertFalse(self.board.hpPoisonGauge.IsShow())
        self.assertTrue(self.board.hpGauge.IsShow())

    def test_exchange_range_rebuilds_the_row_when_it_flips(self):
        self.openPlayer(50, "Archer")
        # No measure (-1) counts as out of range here, so it does not flip the state back.
        for distance, shown in ((3000.0, True), (3000.5, False), (-1.0, False), (0.0, True)):
            with self.subTest(distance=distance):
                self.world.distance[50] = distance
                self.board.OnUpdate()
                self.assertEqual(L.TARGET_BUTTON_EXCHANGE in self.shownKeys(), shown)

    def test_stone_target_places_the_auto_farm_button(self):
        self.monster(vid=700, name="Stone", kind=chr.INSTANCE_TYPE_STONE)
        self.board.SetHP(50, 10, 20)
        x0 = self.board.dropButton.GetLocalPosition()[0]
        self.assertTrue(self.board.autoFarmBtn.IsShow())
        self.assertEqual(tuple(self.board.autoFarmBtn.GetLocalPosition()),
                         (x0 + self.board.dropButton.GetWidth() + 3, 12))
        self.board.autoFarmBtn.CallEvent()
        farm = self.board.autoFarmInfo
        self.assertTrue(farm.IsShow())
        self.monster(vid=500)
        self.board.UpdatePosition()
        self.assertFalse(self.board.autoFarmBtn.IsShow())
        self.assertFalse(farm.IsShow())


class ButtonRowTest(TargetBoardTestCase):
    W = L
    DEFAULT = [L.TARGET_BUTTON_WHISPER, L.TARGET_BUTTON_EXCHANGE, L.TARGET_BUTTON_FIGHT,
               L.TARGET_BUTTON_EMOTION_ALLOW]

    def row(self, **setup):
        self.world.add(50, "Archer")
        for key, value in setup.items():
            setup_fn = getattr(self, "_" + key)
            setup_fn(value)
        self.board.Open(50, "Archer", 50, 10, 20)
        return self.shownKeys()

    def _friend(self, on):
        if on:
            self.world.friends.add("Archer")

    def _blocked(self, on):
        if on:
            self.world.blocked.add("Archer")

    def _targetParty(self, role):
        self.world.partyMembers.add(50)
        if role == "leader":
            self.world.partyLeaders.add(50)

    def _myParty(self, role):
        self.world.partyMembers.add(MAIN_VID)
        if role == "leader":
            self.world.partyLeaders.add(MAIN_VID)

    def _fight(self, kind):
        getattr(self.world, kind).add(50)

    def _otherEmpire(self, on):
        self.world.sameEmpire.discard(50)

    def _distance(self, value):
        self.world.distance[50] = value

    def _gm(self, on):
        self.world.gameMasters.add(50)

    def _guild(self, on):
        self.world.guildRight = True

    def test_rows(self):
        W = L
        block, friend, invite = W.TARGET_BUTTON_BLOCK, W.TARGET_BUTTON_FRIEND, W.TARGET_BUTTON_INVITE_PARTY
        noFight = [W.TARGET_BUTTON_WHISPER, W.TARGET_BUTTON_EXCHANGE, W.TARGET_BUTTON_EMOTION_ALLOW]
        cases = (
            ({}, self.DEFAULT + [friend, block, invite]),
            (dict(friend=True, blocked=True), self.DEFAULT + [W.TARGET_BUTTON_BLOCK_REMOVE, invite]),
            (dict(friend=True, gm=True, guild=True), self.DEFAULT + [W.TARGET_BUTTON_INVITE_GUILD, invite]),
            (dict(friend=True, targetParty="leader"), noFight + [block, W.TARGET_BUTTON_LEAVE_PARTY]),
            (dict(friend=True, targetParty="member", myParty="leader"), noFight + [block, W.TARGET_BUTTON_EXCLUDE]),
            (dict(friend=True, targetParty="member", myParty="member"), noFight + [block]),
            (dict(friend=True, myParty="member"), self.DEFAULT + [block]),
            (dict(friend=True, fight="revenge"), noFight + [block, invite, W.TARGET_BUTTON_AVENGE]),
            (dict(friend=True, fight="challenge"), noFight + [block, invite, W.TARGET_BUTTON_ACCEPT_FIGHT]),
            (dict(friend=True, fight="cantFight"), noFight + [block, invite]),
            (dict(otherEmpire=True, fight="revenge"),
             [W.TARGET_BUTTON_WHISPER, W.TARGET_BUTTON_EXCHANGE, W.TARGET_BUTTON_EMOTION_ALLOW, block,
              W.TARGET_BUTTON_AVENGE]),
            (dict(friend=True, distance=3000.0), self.DEFAULT + [block, invite]),
            (dict(friend=True, distance=3000.5),
             [W.TARGET_BUTTON_WHISPER, W.TARGET_BUTTON_FIGHT, W.TARGET_BUTTON_EMOTION_ALLOW, block, invite]),
        )
        for setup, expected in cases:
            with self.subTest(setup=setup):
                self.setUp()
                if setup.get("otherEmpire"):
                    constInfoView = overridden(constInfo, GET_VIEW_OTHER_EMPIRE_PLAYER_TARGET_BOARD=lambda: True)
                    self.enterContext(constInfoView)
                self.assertEqual(self.row(**setup), expected)

    def test_request_enter_party_for_a_marked_target(self):
        self.world.friends.add("Archer")
        self.world.chrPartyMarks.add(50)
        self.assertEqual(self.row()[-1], L.TARGET_BUTTON_REQUEST_ENTER_PARTY)

    def test_pvp_or_observer_leaves_the_name_only(self):
        self.world.pvp.add(50)
        self.assertEqual(self.row(), [])
        self.assertEqual((self.board.GetWidth(), self.board.GetHeight()), (230 + 7 * 6, 40))
        self.assertFalse(self.board.IsShowButton())

    def test_main_character_menu_positions(self):
        self.world.add(MAIN_VID, ME)
        self.world.mounting = self.world.observer = True
        with overridden(uiTarget.app, QEL_ENABLE_TARGET_HP_SYSTEM=0):
            self.board.Open(MAIN_VID, ME, 100, 1, 1)
        buttons = self.board.showingButtonList
        self.assertEqual([tuple(button.GetLocalPosition()) for button in buttons], [(-34, 33), (34, 33)])
        self.world.mounting = self.world.observer = False
        self.board.Open(MAIN_VID, ME, 100, 1, 1)
        self.assertFalse(self.board.IsShow())

    def test_clicks_send_their_requests(self):
        self.world.add(12345, "Archer")
        self.board.Open(12345, "Archer", 50, 10, 20)
        self.board.Show()
        W = L
        cases = (
            (W.TARGET_BUTTON_EXCHANGE, ("SendExchangeStartPacket", (12345,))),
            (W.TARGET_BUTTON_FIGHT, ("SendChatPacket", ("/pvp 12345",))),
            (W.TARGET_BUTTON_ACCEPT_FIGHT, ("SendChatPacket", ("/pvp 12345",))),
            (W.TARGET_BUTTON_AVENGE, ("SendChatPacket", ("/pvp 12345",))),
            (W.TARGET_BUTTON_FRIEND, ("SendMessengerAddByVIDPacket", (12345,))),
            (W.TARGET_BUTTON_INVITE_PARTY, ("SendPartyInvitePacket", (12345,))),
            (W.TARGET_BUTTON_LEAVE_PARTY, ("SendPartyExitPacket", ())),
            (W.TARGET_BUTTON_EXCLUDE, ("SendPartyRemovePacketVID", (12345,))),
            (W.TARGET_BUTTON_INVITE_GUILD, ("SendGuildAddMemberPacket", (12345,))),
            (W.TARGET_BUTTON_DISMOUNT, ("SendChatPacket", ("/unmount",))),
            (W.TARGET_BUTTON_EXIT_OBSERVER, ("SendChatPacket", ("/observer_exit",))),
            (W.TARGET_BUTTON_VIEW_EQUIPMENT, ("SendChatPacket", ("/view_equip 12345",))),
            (W.TARGET_BUTTON_REQUEST_ENTER_PARTY, ("SendChatPacket", ("/party_request 12345",))),
            (W.TARGET_BUTTON_BUILDING_DESTROY, ("SendChatPacket", ("/build d 12345",))),
            (W.TARGET_BUTTON_EMOTION_ALLOW, ("SendChatPacket", ("/emotion_allow 12345",))),
            ("VOTE_BLOCK_CHAT", ("SendChatPacket", ("/vote_block_chat Archer",))),
            (W.TARGET_BUTTON_BLOCK, ("SendMessengerAddBlockByVIDPacket", (12345,))),
        )
        for key, expected in cases:
            with self.subTest(key=key):
                del self.net.calls[:]
                button = self.board.buttonDict[key]
                button.Show()
                sx.clickAt(button)
                self.assertEqual(self.net.calls, [expected])

    def test_whisper_and_block_remove(self):
        self.world.add(50, "Archer")
        self.board.SetWhisperEvent(None)
        self.openPlayer(50, "Archer")
        self.board.buttonDict[L.TARGET_BUTTON_WHISPER].CallEvent()
        self.assertEqual(self.whispers, [])
        self.board.SetWhisperEvent(self.whispers.append)
        self.board.buttonDict[L.TARGET_BUTTON_WHISPER].CallEvent()
        self.assertEqual(self.whispers, ["Archer"])
        self.assertEqual(self.net.calls, [])
        del self.world.characters[50]
        self.board.buttonDict[L.TARGET_BUTTON_BLOCK_REMOVE].CallEvent()
        self.assertEqual(self.world.removedBlocks, ["None"])
        self.assertEqual(self.net.called("SendMessengerRemoveBlockPacket"), [("None", "None")])


class InfoBoardTest(TargetBoardTestCase):
    STONE, STONE2, SWORD = 28030, 28130, 140

    def setUp(self):
        super().setUp()
        loadItems([itemRecord(self.SWORD + grade, "Sword+%d" % grade, itemType=item.ITEM_TYPE_WEAPON, size=2)
                   for grade in range(10)] +
                  [itemRecord(27001, "Potion"), itemRecord(27002, "Big potion", size=3),
                   itemRecord(self.STONE, "Stone+0", itemType=item.ITEM_TYPE_VAREK),
                   itemRecord(self.STONE2, "Stone+1", itemType=item.ITEM_TYPE_VAREK)])
        self.world.add(500, "Wolf", kind=0, race=101, level=10, grade=0)
        self.world.targetVID = 500
        self.board.ResetTargetBoard()
        self.board.SetEnemyVID(500)
        self.board.SetHP(50, 10, 20)
        self.board.Show()
        self.info = self.board.infoButton.showWnd

    def separatorHeight(self):
        image = ui.ImageBox()
        image.LoadImage("d:/quor vuva/ui/seperator.tga")
        return image.GetHeight()

    def test_info_and_drop_buttons_switch_the_contents(self):
        info = self.info
        self.board.dropButton.CallEvent()
        self.assertTrue(info.IsShow())
        self.assertFalse(info.onlyDrops)
        self.assertEqual(self.net.called("SendTargetInfoLoad"), [])
        self.board.infoButton.CallEvent()
        self.assertTrue(info.IsShow())
        self.assertTrue(info.onlyDrops)
        self.assertEqual(self.net.called("SendTargetInfoLoad"), [])
        self.board.infoButton.CallEvent()
        self.assertFalse(info.IsShow())
        self.board.infoButton.CallEvent()
        self.assertEqual(self.net.called("SendTargetInfoLoad"), [(500,)])
        constInfo.MONSTER_INFO_DATA[101] = {"items": [{"vnum": 27001, "count": 3}]}
        self.board.infoButton.CallEvent()
        self.board.infoButton.CallEvent()
        self.assertEqual(len(self.net.called("SendTargetInfoLoad")), 1)

    def test_information_content_height_and_lines(self):
        self.world.mobStats[101] = {("resist", nonplayer.MOB_RESIST_BELL): 30, "cycle": 5, "percent": 7}
        constInfo.MobControlInfo[101] = [101, 1, 1500, 2250000]
        self.info.Open(self.board, 101, False)
        texts = [child.GetText() for child in self.info.children if hasattr(child, "GetText")]
        self.assertEqual(texts[:4], [L.TARGET_DAMAGE_CONTROL, L.DottedNumber(1500), " ~ ", L.DottedNumber(2250000)])
        resists = L.TARGET_INFO_RESISTS_LINE_NEW % (0, 0, 30, 0, 0, 0)
        self.assertEqual(texts[4:], [resists, L.TARGET_INFO_REGEN_INFO % (5, 7)])
        lineCount = 3
        self.assertEqual(self.info.GetHeight(), 7 + (self.separatorHeight() - 10) + 17 * lineCount + 7)
        for entry in ([101, 0, 1, 2], [101, 2, 1, 2], [101, 1, 1]):
            with self.subTest(entry=entry):
                constInfo.MobControlInfo[101] = entry
                self.info.Open(self.board, 101, False)
                self.assertEqual(len(self.info.children), 3)

    def test_hit_rate(self):
        hitRate = self.info._InfoBoard__LoadInformation_Default_GetHitRate
        for monster, own, expected in (((0, 0), (0, 0), 0.6842105), ((30, 15), (60, 40), 0.5583333),
                                       ((200, 200), (200, 200), 0.7)):
            with self.subTest(monster=monster, own=own):
                self.world.mobStats[9] = {"dx": monster[0], "level": monster[1]}
                self.world.status = {World.DX: own[0], World.LEVEL: own[1]}
                self.assertAlmostEqual(hitRate(9), expected, places=6)

    def test_drop_grid_places_items_by_height(self):
        constInfo.MONSTER_INFO_DATA[101] = {"items": [
            {"vnum": 27002, "count": 1}, {"vnum_list": [self.SWORD, self.SWORD + 1], "count": 1},
            {"vnum": 27001, "count": 3}, {"vnum": self.STONE, "count": 1}]}
        self.info.Open(self.board, 101, True)
        info = self.info
        self.assertEqual(len(info.itemArray), 30)
        # Sorted: sword (140, height 2), potion, big potion (height 3), stone.
        self.assertEqual([(index, vnum) for index, vnum in enumerate(info.itemVnums) if vnum],
                         [(0, self.SWORD), (1, 27001), (2, 27002), (3, self.STONE)])
        self.assertEqual(info.itemCounts[1], 3)
        self.assertEqual((info.stoneImg, info.stoneVnum, info.lastStoneVnum), (3, self.STONE, self.STONE))
        self.assertEqual(info.itemArray[:3] + info.itemArray[10:13] + info.itemArray[20:23],
                         [1, 1, 1, 1, 0, 1, 0, 0, 1])

    def test_search_tables(self):
        info = self.info
        for heights, rows, shown in (([1], 1, [0]), ([3] * 5, 3, [0, 1, 2, 3, 4])):
            with self.subTest(heights=heights):
                vnums = {1: 27001, 3: 27002}
                constInfo.MONSTER_INFO_DATA[101] = {"items": [{"vnum": vnums[h], "count": 1} for h in heights]}
                info.Open(self.board, 101, True)
                self.assertEqual(len(info.itemArray), rows * 10)
                self.assertEqual([i for i, v in enumerate(info.itemVnums) if v], shown)
        # Eleven single cells sorted before a two-cell item: the second row has one free cell
        # under a filled one, so the tall item finds no column and is left out.
        loadItems([itemRecord(vnum, "Small %d" % vnum) for vnum in range(1, 12)] +
                  [itemRecord(200, "Tall", size=2)])
        constInfo.MONSTER_INFO_DATA[101] = {"items": [{"vnum": 200, "count": 1}] +
                                                     [{"vnum": vnum, "count": 1} for vnum in range(1, 12)]}
        info.Open(self.board, 101, True)
        self.assertEqual(len(info.itemArray), 20)
        self.assertEqual([i for i, v in enumerate(info.itemVnums) if v], list(range(11)))
        self.assertNotIn(200, info.itemVnums)
        constInfo.MONSTER_INFO_DATA[101] = {"items": []}
        info.Open(self.board, 101, True)
        self.assertFalse(info.wndItem.IsShow())
        self.assertEqual(len(info.children), 1)

    def test_stone_icon_cycles_every_two_seconds(self):
        constInfo.MONSTER_INFO_DATA[101] = {"items": [{"vnum": self.STONE, "count": 1}]}
        self.info.Open(self.board, 101, True)
        self.info.lastStoneVnum = 28042
        now = [100.0]
        with overridden(uiTarget.app, GetTime=lambda: now[0]):
            self.board.OnUpdate()
            self.assertEqual(self.info.lastStoneVnum, 28030)
            self.board.OnUpdate()
            self.assertEqual(self.info.lastStoneVnum, 28030)
            now[0] = 102.0
            self.info.lastStoneVnum = 28142
            self.board.OnUpdate()
            self.assertEqual(self.info.lastStoneVnum, 28130)

    def test_game_master_left_click_sends_the_item_command(self):
        constInfo.MONSTER_INFO_DATA[101] = {"items": [{"vnum": 27001, "count": 3}, {"vnum": self.STONE, "count": 1}]}
        self.info.Open(self.board, 101, True)
        self.info.OnClickItemSlot(0)
        self.assertEqual(self.net.called("SendChatPacket"), [])
        self.world.gameMasters.add(MAIN_VID)
        self.info.OnClickItemSlot(1)
        self.info.OnClickItemSlot(0)
        self.assertEqual(self.net.called("SendChatPacket"), [("/i 27001 3",)])

    def test_right_click_modifiers(self):
        from gamefixture import RecordingStandIn
        constInfo.MONSTER_INFO_DATA[101] = {"items": [{"vnum": 27001, "count": 3}]}
        self.info.Open(self.board, 101, True)
        calls = []
        interface = RecordingStandIn(calls)
        keys = set()
        LALT, LCTRL, LSHIFT = app.DIK_LALT, app.DIK_LCONTROL, app.DIK_LSHIFT
        with overridden(constInfo, GetInterfaceInstance=lambda: interface), \
                overridden(uiTarget.app, IsPressed=lambda key: key in keys), \
                overridden(uiTarget.item, HasDropInfo=lambda vnum, isMain: True):
            for held, expected in (({LALT, LCTRL}, [("OpenChestDropWindow", 27001, True)]),
                                   ({LCTRL}, []),
                                   ({LCTRL, LSHIFT}, [("OpenChestDropWindow", 27001, False)]),
                                   ({LALT, LSHIFT}, [("InstantSearch", "Potion")]),
                                   ({LALT, LCTRL, LSHIFT}, [("OpenChestDropWindow", 27001, False)])):
                with self.subTest(held=held):
                    del calls[:]
                    keys.clear()
                    keys.update(held)
                    self.info.SetUnselectItemSlotEvent(0)
                    self.info.SetUnselectItemSlotEvent(99)
                    self.assertEqual(calls, expected)

    def test_list_rows(self):
        # The sample item table names no icons: every item shows one 32-pixel picture.
        fx.plainPicture("icon32.tga", 32, 32, fx.WHITE)
        self.enterContext(overridden(item, GetIconImageFileName=lambda: "icon32.tga"))
        listBox = ui.ListBoxExNew(37, 5)
        listBox.SetSize(300, 185)
        height = self.info.AppendItem(listBox, [self.SWORD, self.SWORD + 9, self.SWORD + 5], 5)
        row = listBox.itemList[-1] if listBox.itemList else None
        self.assertIsNotNone(row)
        self.assertEqual(row.nameLine.GetText(), "5x Sword+0 - +9")
        self.assertEqual(height, 37)
        row.SetRemoveTop(18)
        self.assertEqual(tuple(row.image.GetLocalPosition()), (0, -18))
        self.assertEqual(tuple(row.nameLine.GetLocalPosition()), (37, 0))
        self.info.AppendItem(listBox, [self.STONE, self.STONE2], 1)
        self.assertEqual(listBox.itemList[-1].nameLine.GetText(), L.TARGET_INFO_STONE_NAME + "+0 - +4")
        self.assertEqual(self.info.lastStoneVnum, 28142)
        self.assertIs(self.info.stoneImg, listBox.itemList[-1])
        self.info.AppendItem(listBox, 27001, 1)
        self.assertEqual(listBox.itemList[-1].nameLine.GetText(), "Potion")

    def test_close_then_refresh_rebuilds_hidden(self):
        self.info.Open(self.board, 101, False)
        self.info.Close()
        self.assertEqual(self.info.children, [])
        self.info.Refresh()
        self.assertFalse(self.info.IsShow())
        self.assertEqual(len(self.info.children), 3)


class AutoFarmAndCostumeTest(TargetBoardTestCase):
    def test_auto_farm_window(self):
        window = uiTarget.AutoFarmInfoWindow()
        self.assertEqual(len(window.children), 1)
        window.Close()
        self.assertEqual(window.children, [])
        self.board.SetSize(249, 40)
        self.board.SetPosition(100, 10)
        window.Open(self.board)
        window.Open(self.board)
        self.assertEqual(len(window.children), 1)
        self.assertEqual(tuple(window.GetLocalPosition()), (100 - 46, 10 + 40 - 17))
        self.assertTrue(window.OnPressEscapeKey())
        self.assertFalse(window.IsShow())

    def test_the_eye_opens_the_costume_tooltip(self):
        self.board.HideCostume.OnMouseOverIn()
        self.assertTrue(self.board.toolTipHide.IsShow())
        self.board.HideCostume.OnMouseOverOut()
        self.assertFalse(self.board.toolTipHide.IsShow())

    def test_close_and_reset_close_the_side_windows(self):
        self.world.add(700, "Stone", kind=chr.INSTANCE_TYPE_STONE, race=8001)
        for forget in (self.board.Close, self.board.ResetTargetBoard):
            with self.subTest(forget=forget.__name__):
                self.board.ResetTargetBoard()
                self.board.SetEnemyVID(700)
                self.board.SetHP(50, 10, 20)
                self.board.Show()
                self.board.dropButton.CallEvent()
                info = self.board.infoButton.showWnd
                self.assertTrue(info.IsShow())
                self.board.autoFarmBtn.CallEvent()
                farm = self.board.autoFarmInfo
                self.assertTrue(farm.IsShow())
                self.assertFalse(info.IsShow())
                self.board.dropButton.CallEvent()
                self.assertFalse(farm.IsShow())
                self.assertIs(self.board.autoFarmInfo, farm)
                forget()
                self.assertIsNone(self.board.autoFarmInfo)
                self.assertFalse(info.IsShow())
                self.assertEqual(self.board.GetTargetVID(), 0)

    def test_drop_answers_reload_only_a_shown_board(self):
        self.world.add(500, "Wolf", kind=0, race=101)
        self.board.SetEnemyVID(500)
        info = self.board.infoButton.showWnd
        self.board.infoButton.CallEvent()
        self.assertEqual(info.children[1:], [])
        constInfo.MONSTER_INFO_DATA[101] = {"items": [{"vnum": 27001, "count": 1}]}
        loadItems([itemRecord(27001, "Potion")])
        self.board.RefreshMonsterInfoBoard()
        self.assertEqual(info.itemVnums[0], 27001)
        info.Close()
        constInfo.MONSTER_INFO_DATA[101]["items"].append({"vnum": 27001, "count": 2})
        self.board.RefreshMonsterInfoBoard()
        self.assertEqual(info.itemCounts[1], 0)

    def test_costume_states(self):
        tooltip = self.board.toolTipHide
        lines = []
        with overridden(tooltip, AppendTextLine=lambda text, *rest: lines.append(text),
                        SetTitle=lambda text: lines.append(("title", text))):
            self.board.SetCostumeHide("1|0|0|1|0")
            self.board.SetCostumeHide("1|0|0|1")
            self.board.SetCostumeHide("1|x|0|1|0")
        self.assertEqual(lines, [("title", L.COSTUME_HIDE_SYSTEMS1),
                                 L.COSTUME_HIDE_SYSTEMS2 + L.COSTUME_HIDE_SYSTEMS8,
                                 L.COSTUME_HIDE_SYSTEMS3 + L.COSTUME_HIDE_SYSTEMS7,
                                 L.COSTUME_HIDE_SYSTEMS4 + L.COSTUME_HIDE_SYSTEMS7,
                                 L.COSTUME_HIDE_SYSTEMS5 + L.COSTUME_HIDE_SYSTEMS8,
                                 L.COSTUME_HIDE_SYSTEMS6 + L.COSTUME_HIDE_SYSTEMS7])


SWITCHES = ("QEL_ENABLE_SHOW_STROKE_INFO", "QEL_ENABLE_AUTO_QUQUE_ATTACK", "ENABLE_ELEMENTAL_TARGET",
            "QEL_ENABLE_TARGET_HP_SYSTEM", "QEL_ENABLE_SEND_TARGET_INFO", "QEL_ENABLE_HIDE_COSTUME_SYSTEM",
            "QEL_ENABLE_MESSENGER_BLOCK_SYSTEM")


class SwitchesOffTest(TargetBoardTestCase):
    """The module body run anew with every switch the board tests off."""

    def setUp(self):
        super().setUp()
        module = self.enterContext(configfixture.freshModule("uiTarget", **dict.fromkeys(SWITCHES, 0)))
        self.module = module
        views = {name: getattr(uiTarget, name) for name in ("player", "chr", "nonplayer", "chrmgr", "messenger",
                                                            "guild", "net", "wndMgr")}
        self.enterContext(overridden(module, **views))
        self.enterContext(overridden(constInfo, QEL_ENABLE_POISON_GAUGE_EFFECT=False))
        self.plain = module.TargetBoard()
        self.addCleanup(self.plain.Destroy)

    def test_only_the_plain_members_exist(self):
        for name in ("DICT_MOB_STROKE_INFO", "ELEMENTAL_PATH", "GetElementalFilename", "HAS_FLAG",
                     "AutoFarmInfoWindow"):
            self.assertFalse(hasattr(self.module, name), name)
        board = self.plain
        self.assertFalse(hasattr(board, "InfoBoard"))
        for name in ("strokeInfo", "autoFarmBtn", "hpPoisonGauge", "elementImage", "hpValues", "infoButton",
                     "toolTipHide", "HideCostume", "vnum", "RegisterStroke", "SetCostumeHide"):
            self.assertFalse(hasattr(board, name), name)
        self.assertEqual(len(board.buttonDict), 17)
        self.assertEqual((board.GetWidth(), board.GetHeight()), (250, 40))
        self.assertTrue(board.closeButton.IsShow())

    def test_short_forms_of_open_and_set_hp(self):
        self.world.add(500, "Ten chars!", kind=0, race=101)
        board = self.plain
        board.SetEnemyVID(500)
        board.SetHP(40)
        self.assertEqual(board.GetWidth(), 230 + 70)
        self.assertEqual(tuple(board.name.GetLocalPosition()), (23, 13))
        self.world.add(50, "Archer")
        board.Open(50, "Archer")
        self.assertTrue(board.IsShow())
        self.assertEqual(len(board.showingButtonList), 6)
        self.assertEqual(board.GetWidth(), 450)

    def test_right_to_left_places_the_name_from_the_right(self):
        self.world.add(500, "Ten chars!", kind=0, race=101)
        with overridden(localeInfo, IsARABIC=lambda: True):
            board = self.module.TargetBoard()
            board.SetEnemyVID(500)
            board.SetHP(40)
        self.assertEqual(board.GetWidth(), 300)
        self.assertEqual(tuple(board.name.GetLocalPosition()), (277, 13))
        self.assertEqual(tuple(board.hpGauge.GetLocalPosition()), (55, 22))
        board.Destroy()


if __name__ == "__main__":
    unittest.main()
