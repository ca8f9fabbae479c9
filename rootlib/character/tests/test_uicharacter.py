"""The earlier character window over its real layout, the layout loader, the window manager and
the player's status points: construction with every child bound, page switching, the status
page values and stat buttons, the alignment tooltip, the emotion, quest and skill pages and the
mouse wheel. Requests, quests and skill registration go to recording stand-ins."""
import os
import types
import unittest

import event
import player
import wndMgrTest

import configfixture
import sysdialogfixture as sx
import gamefixture as gx
from bootstrapfixture import SAMPLE
from uifixture import ui, overridden, workingFolder

import uiCharacter
import emotion

# Imported first for its body: the real locale module loads the sample data set's texts.
_LOADED_FOR_ITS_BODY = (configfixture,)

PAGES = {"STATUS": ("Tab_01", "Character_Page", "Character_TitleBar"),
         "SKILL": ("Tab_02", "Skill_Page", "Skill_TitleBar"),
         "EMOTICON": ("Tab_03", "Emoticon_Page", "Emoticon_TitleBar"),
         "QUEST": ("Tab_04", "Quest_Page", "Quest_TitleBar")}


def setUpModule():
    global _folder
    _folder = workingFolder()
    _folder.__enter__()
    sx.startDevice()
    for name, data in SAMPLE.sample_images.old_character_window_pictures("locale/en").items():
        name = name.lower()
        os.makedirs(os.path.dirname(name), exist_ok=True)
        with open(name, "wb") as stream:
            stream.write(data)


def tearDownModule():
    sx.stopDevice()
    _folder.__exit__(None, None, None)


class Net(sx.Net):
    def __init__(self, race=0, group=1, empire=1):
        sx.Net.__init__(self)
        (self.race, self.group, self.empire) = (race, group, empire)

    def GetMainActorRace(self):
        return self.race

    def GetMainActorSkillGroup(self):
        return self.group

    def GetMainActorEmpire(self):
        return self.empire


class Quests(object):
    """Stands in for the quest store: (name, counter name, counter value, clock name, seconds)."""
    QUEST_MAX_NUM = 5

    def __init__(self, quests=()):
        self.quests = list(quests)

    def GetQuestCount(self):
        return len(self.quests)

    def GetQuestData(self, position):
        (name, counterName, counterValue, _clock, _seconds) = self.quests[position]
        return (name, 0, counterName, counterValue)

    def GetQuestIndex(self, position):
        return 100 + position

    def GetQuestLastTime(self, position):
        return self.quests[position][3:5]


class Events(object):
    def __init__(self):
        self.clicks = []

    def QuestButtonClick(self, index):
        self.clicks.append(index)


class Skills(object):
    """The player module with a skill table of the test's own: source slot -> (index, grade, level)."""

    def __init__(self, table=None, ridingSlot=0):
        self.table = dict(table or {})
        self.ridingSlot = ridingSlot
        self.clicked = []

    def __getattr__(self, name):
        return getattr(player, name)

    def GetSkillIndex(self, slot):
        return self.table.get(slot, (0, 0, 0))[0]

    def GetSkillGrade(self, slot):
        return self.table.get(slot, (0, 0, 0))[1]

    def GetSkillLevel(self, slot):
        return self.table.get(slot, (0, 0, 0))[2]

    def GetSkillSlotIndex(self, skillIndex):
        return self.ridingSlot

    def ClickSkillSlot(self, slot):
        self.clicked.append(slot)


class SkillTable(object):
    """The skill module's answers for the test's skills: index -> (type, usable, can level up)."""
    SKILL_GRADE_COUNT = 3
    SKILL_GRADE_STEP_COUNT = 20
    SKILL_TYPE_ACTIVE = 1

    def __init__(self, skills=None):
        self.skills = dict(skills or {})

    def GetSkillType(self, index):
        return self.skills.get(index, (0, False, False))[0]

    def CanUseSkill(self, index):
        return self.skills.get(index, (0, False, False))[1]

    def CanLevelUpSkill(self, index, level):
        return self.skills.get(index, (0, False, False))[2]

    def GetSkillLevelLimit(self, index):
        return 0


class Registry(object):
    def __init__(self):
        self.registered = []

    def RegisterSkill(self, race, group, empire):
        self.registered.append((race, group, empire))


class MouseController(object):
    """Stands in for the mouse controller: what is carried, and the attach requests."""

    def __init__(self):
        self.attached = None

    def isAttached(self):
        return self.attached is not None

    def AttachObject(self, owner, type, slotNumber, itemIndex, count=0):
        self.attached = (type, slotNumber, itemIndex)

    def DeattachObject(self):
        self.attached = None


class Status(object):
    """The player module with status points of the test's own."""

    def __init__(self, points):
        self.points = points

    def __getattr__(self, name):
        return getattr(player, name)

    def GetStatus(self, point):
        return self.points.get(point, 0)


class RecordingSlots(object):
    """A slot window that writes down the calls the skill page makes on it."""

    def __init__(self, startIndex, slots):
        self.startIndex = startIndex
        self.slots = set(slots)
        self.calls = []

    def GetStartIndex(self):
        return self.startIndex

    def HasSlot(self, slot):
        return slot in self.slots

    def IsActivatedSlot(self, slot):
        return False

    def GetSlotCoolTime(self, slot):
        return (0, 0)

    def __getattr__(self, name):
        def record(*args):
            self.calls.append((name,) + args)
        return record

    def named(self, name):
        return [call[1:] for call in self.calls if call[0] == name]


class WindowTestCase(unittest.TestCase):
    quests = ()

    def setUp(self):
        self.net = Net()
        self.chat = sx.Chat()
        self.questStore = Quests(self.quests)
        self.events = Events()
        self.registry = Registry()
        self.mouse = MouseController()
        self.contexts = [sx.pictures(),
                         overridden(uiCharacter, net=self.net, chat=self.chat, quest=self.questStore),
                         overridden(event, QuestButtonClick=self.events.QuestButtonClick),
                         overridden(uiCharacter.playerSettingModule, RegisterSkill=self.registry.RegisterSkill),
                         overridden(uiCharacter.mouseModule, mouseController=self.mouse)]
        for context in self.contexts:
            context.__enter__()
        self.window = uiCharacter.CharacterWindow()

    def tearDown(self):
        self.window.Destroy()
        wndMgrTest.Update()
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)

    def child(self, name):
        return self.window.GetChild(name)


class FrameTest(WindowTestCase):
    def test_constructed_on_the_status_page_and_hidden(self):
        self.assertFalse(self.window.IsShow())
        self.assertEqual((self.window.GetState(), self.window.isLoaded), ("STATUS", 1))
        for key, names in PAGES.items():
            for name in names:
                self.assertEqual(self.child(name).IsShow(), key == "STATUS", name)
        self.assertEqual(len(self.window.questNameList), 5)
        self.assertEqual(self.window.skillPageDict["HORSE"], self.window.skillPageDict["ACTIVE"])
        self.assertFalse(self.child("Support_Skill_Point_Label").IsShow())

    def test_set_state_shows_one_page(self):
        for key in ("QUEST", "SKILL", "EMOTICON", "EMOTICON", "STATUS"):
            self.window.SetState(key)
            self.assertEqual(self.window.GetState(), key)
            for other, names in PAGES.items():
                for name in names:
                    self.assertEqual(self.child(name).IsShow(), other == key, name)

    def test_a_tab_click_switches_the_page(self):
        self.window.Show()
        sx.clickAt(self.child("Tab_Button_04"), 10, 10)
        self.assertEqual(self.window.GetState(), "QUEST")

    def test_show_loads_nothing_again(self):
        self.window.SetState("SKILL")
        loaded = self.window.faceImage
        self.window.Show()
        self.assertIs(self.window.faceImage, loaded)
        self.assertEqual(self.window.GetState(), "SKILL")

    def test_escape_hides_the_skill_tooltip_and_the_title_bar_only_the_window(self):
        class ToolTip(object):
            hidden = 0

            def Hide(self):
                self.hidden += 1
        toolTip = ToolTip()
        self.window.SetSkillToolTip(toolTip)
        self.window.Show()
        sx.clickAt(self.child("Character_TitleBar").btnClose)
        self.assertFalse(self.window.IsShow())
        self.assertEqual(toolTip.hidden, 0)
        self.window.Show()
        self.assertTrue(self.window.OnPressEscapeKey())
        self.assertFalse(self.window.IsShow())
        self.assertEqual(toolTip.hidden, 1)

    def test_destroy_resets_the_bindings(self):
        self.window.SetState("QUEST")
        self.window.Destroy()
        self.assertEqual((self.window.toolTipSkill, self.window.tabDict,
                         self.window.skillGroupButton), (None, None, ()))

    def test_module_names(self):
        # The engine modules the window uses are module globals (some are test stand-ins here); the
        # module's own values are the three skill page switches, the face table and the stat-reset
        # index the status page names for itself.
        modules = ("ui", "uiScriptLocale", "app", "net", "dbg", "snd", "player", "mouseModule", "wndMgr", "skill",
                   "playerSettingModule", "quest", "localeInfo", "uiToolTip", "constInfo", "colorInfo", "emotion",
                   "chr")
        self.assertEqual([name for name in modules if name not in vars(uiCharacter)], [])
        values = sorted(name for name, value in vars(uiCharacter).items()
                        if not name.startswith("_") and name not in modules + ("chat", "event")
                        and not isinstance(value, (types.ModuleType, type)) and not callable(value))
        self.assertEqual(values, ["FACE_IMAGE_DICT", "HIDE_SUPPORT_SKILL_POINT", "POINT_STAT_RESET_COUNT",
                                  "SHOW_LIMIT_SUPPORT_SKILL_LIST", "SHOW_ONLY_ACTIVE_SKILL"])

    def test_unsigned32(self):
        for value, expected in ((-1, 4294967295), (5, 5), (4294967296, 0), (-1294967296, 3000000000)):
            self.assertEqual(uiCharacter.unsigned32(value), expected)

    def test_mouse_wheel_turns_pages_without_wrapping(self):
        for state, delta, expected in (("SKILL", -1, "EMOTICON"), ("QUEST", -1, "QUEST"), ("STATUS", 1, "STATUS"),
                                       ("EMOTICON", 0, "SKILL"), ("STATUS", -120, "SKILL")):
            with self.subTest(state=state, delta=delta):
                self.window.SetState(state)
                self.assertIs(self.window.OnMouseWheel(delta), True)
                self.assertEqual(self.window.GetState(), expected)


class CharacterTest(WindowTestCase):
    def refresh(self, guild="", race=0, level=10, codePage=1252):
        with overridden(uiCharacter, player=Status({player.LEVEL: level})), \
                overridden(uiCharacter.player, GetName=lambda: "Hero", GetGuildName=lambda: guild), \
                overridden(uiCharacter.app, GetDefaultCodePage=lambda: codePage), \
                overridden(uiCharacter, skill=SkillTable()):
            self.net.race = race
            self.window.RefreshCharacter()

    def test_name_plate_follows_the_guild(self):
        for guild, place, shown in (("", (109, 34), False), ("Knights", (153, 34), True)):
            with self.subTest(guild=guild):
                self.refresh(guild)
                self.assertEqual(self.window.characterNameValue.GetText(), "Hero")
                self.assertEqual(self.window.guildNameValue.GetText(), guild)
                self.assertEqual(self.window.characterNameSlot.GetLocalPosition(), place)
                self.assertEqual(self.window.guildNameSlot.IsShow(), shown)

    def test_a_race_without_face_hides_the_picture(self):
        self.refresh(race=8)
        self.assertFalse(self.window.faceImage.IsShow())

    def test_job_tooltip_only_for_code_page_949(self):
        with overridden(uiCharacter.localeInfo, JOBINFO_TITLE=[["Untrained", "First", "Second"]],
                        JOBINFO_DATA_LIST=[[["untrained line"], ["first line"], ["second line"]]]):
            self.refresh(level=3, codePage=949)
            texts = [line.GetText() for line in self.window.toolTipJob.childrenList if isinstance(line, ui.TextLine)]
            self.assertEqual(texts, ["Untrained", "untrained line"])
            self.refresh(level=10, codePage=949)
            texts = [line.GetText() for line in self.window.toolTipJob.childrenList if isinstance(line, ui.TextLine)]
            self.assertEqual(texts, ["First", "first line"])
            # Another code page leaves the tooltip as it was.
            self.refresh(level=10, codePage=1252, race=1)
            texts = [line.GetText() for line in self.window.toolTipJob.childrenList if isinstance(line, ui.TextLine)]
            self.assertEqual(texts, ["First", "first line"])


class StatusTest(WindowTestCase):
    POINTS = {player.LEVEL: 12, player.NEXT_EXP: 100, player.EXP: 250, player.HP: 80, player.MAX_HP: 100,
              player.SP: 0, player.MAX_SP: 0, player.ST: 7, player.DX: 8, player.HT: 9, player.IQ: 10,
              player.ATT_MIN: 20, player.ATT_MAX: 25, player.ATT_BONUS: 3, player.ATTACKER_BONUS: 2,
              player.MAG_ATT: 5, player.MIN_MAGIC_WEP: 1, player.MAX_MAGIC_WEP: 1, player.DEF_GRADE: 33,
              player.MAG_DEF: 4, player.ATT_SPEED: 110, player.MOVING_SPEED: 120, player.CASTING_SPEED: 130,
              player.EVADE_RATE: 6, player.STAT: 0, 112: 0}

    def refresh(self, **changes):
        points = dict(self.POINTS)
        points.update({getattr(player, name) if hasattr(player, name) else int(name[1:]): value
                       for name, value in changes.items()})
        with gx.seededPlayer(points), overridden(uiCharacter.player, GetEXP=lambda: -1294967296):
            self.window.RefreshStatus()

    def test_values(self):
        self.refresh()
        expected = {"Level_Value": "12", "Exp_Value": "3000000000", "RestExp_Value": "-150", "HP_Value": "80/100",
                    "SP_Value": "0/0", "STR_Value": "7", "DEX_Value": "8", "HTH_Value": "9", "INT_Value": "10",
                    "DEF_Value": "33", "MDEF_Value": "4",
                    "ASPD_Value": "110", "MSPD_Value": "120", "CSPD_Value": "130", "ER_Value": "6"}
        for name, text in expected.items():
            self.assertEqual(self.child(name).GetText(), text, name)

    def test_attack_texts_join_unequal_ends(self):
        P = player
        for points, attack, magic in (
                ({P.ATT_MIN: 20, P.ATT_MAX: 25, P.ATT_BONUS: 3, P.ATTACKER_BONUS: 2, P.MAG_ATT: 5,
                  P.MIN_MAGIC_WEP: 1, P.MAX_MAGIC_WEP: 1}, "25-30", "6"),
                ({P.ATT_MIN: 20, P.ATT_MAX: 20, P.ATT_BONUS: 3, P.MAG_ATT: 5, P.MIN_MAGIC_WEP: 1,
                  P.MAX_MAGIC_WEP: 4}, "23", "6-9")):
            with self.subTest(attack=attack), overridden(uiCharacter, player=Status(points)):
                self.window.RefreshStatus()
                self.assertEqual((self.child("ATT_Value").GetText(), self.child("MATT_Value").GetText()),
                                 (attack, magic))

    def test_plus_and_minus_buttons_follow_the_points(self):
        for free, resets in ((0, 0), (3, 0), (0, 2), (-1, -1)):
            with self.subTest(free=free, resets=resets):
                self.refresh(STAT=free, _112=resets)
                self.assertEqual(self.window.statusPlusValue.GetText(), str(max(free, 0)))
                self.assertEqual(self.window.statusPlusLabel.IsShow(), free > 0)
                for button in self.window.statusPlusButtonDict.values():
                    self.assertEqual(button.IsShow(), free > 0)
                for button in self.window.statusMinusButtonDict.values():
                    self.assertEqual(button.IsShow(), resets > 0)

    def test_a_layout_without_a_value_still_refreshes_the_buttons(self):
        del self.window.ElementDictionary["MSPD_Value"]
        self.child("ASPD_Value").SetText("")
        self.refresh(STAT=2)
        self.assertEqual(self.child("ASPD_Value").GetText(), "110")
        self.assertEqual(self.child("CSPD_Value").GetText(), "999")
        self.assertTrue(self.window.statusPlusLabel.IsShow())

    def test_buttons_send_their_commands(self):
        self.refresh(STAT=5, _112=5)
        self.window.Show()
        for key in ("STR", "DEX", "HTH", "INT"):
            sx.clickAt(self.child(key + "_Plus"))
            sx.clickAt(self.child(key + "_Minus"))
        self.assertEqual(self.net.texts(), ["/stat st", "/stat- st", "/stat dx", "/stat- dx", "/stat ht", "/stat- ht",
                                            "/stat iq", "/stat- iq"])

    def test_minus_tooltip_is_rebuilt_while_hovered(self):
        button = self.window.statusMinusButtonDict["DEX-"]
        with gx.seededPlayer({112: 3}):
            button.ShowToolTip()
        self.assertTrue(self.window.toolTip.IsShow())
        self.assertTrue(self.window.refreshToolTip)
        self.refresh(_112=1)
        self.assertTrue(self.window.toolTip.IsShow())
        button.HideToolTip()
        self.assertEqual(self.window.refreshToolTip, 0)
        self.assertFalse(self.window.toolTip.IsShow())

    def test_alignment_tooltip(self):
        for point, grade in ((1200, 0), (-5, 9)):
            with self.subTest(grade=grade), overridden(uiCharacter.player, GetAlignmentData=lambda: (point, grade)):
                self.window.RefreshAlignment()
                texts = [line.GetText() for line in self.window.toolTipAlignment.childrenList
                         if isinstance(line, ui.TextLine)]
                self.assertEqual(texts, [sx.localeInfo.TITLE_NAME_LIST[grade],
                                         sx.localeInfo.ALIGNMENT_NAME + str(point)])

    def test_nothing_before_loading(self):
        self.window.isLoaded = 0
        self.child("Level_Value").SetText("x")
        self.refresh()
        self.assertEqual(self.child("Level_Value").GetText(), "x")


class EmotionTest(WindowTestCase):
    def test_solo_emotion_sends_its_command(self):
        number = min(emotion.EMOTION_DICT)
        with overridden(uiCharacter.player, IsActingEmotion=lambda: False):
            self.window.ActEmotion(number)
            self.window.ActEmotion(999)
        self.assertEqual(self.net.texts(), [emotion.EMOTION_DICT[number]["command"]])

    def test_partner_emotion_needs_another_player(self):
        number = max(emotion.EMOTION_DICT)
        self.assertGreater(number, 50)
        command = emotion.EMOTION_DICT[number]["command"]
        chrModule = uiCharacter.chr
        for vid, npc, enemy, sent in ((0, False, False, None), (7, True, False, None), (7, False, True, None),
                                      (7, False, False, command + " Other")):
            with self.subTest(vid=vid, npc=npc, enemy=enemy):
                self.net.sent = []
                self.chat.lines = []
                with overridden(uiCharacter.player, IsActingEmotion=lambda: False, GetTargetVID=lambda: vid,
                                GetMainCharacterIndex=lambda: 1), \
                        overridden(chrModule, IsNPC=lambda v: npc, IsEnemy=lambda v: enemy,
                                   GetNameByVID=lambda v: "Other"):
                    self.window.ActEmotion(number)
                self.assertEqual(self.net.texts(), [sent] if sent else [])
                self.assertEqual(len(self.chat.lines), 0 if sent else 1)

    def test_picking_an_emotion_up(self):
        with overridden(uiCharacter.app, IsPressed=lambda key: False):
            self.window._CharacterWindow__SelectEmotion(1)
            self.window._CharacterWindow__SelectEmotion(999)
        self.assertEqual(self.mouse.attached, (player.SLOT_TYPE_EMOTION, 1, 1))
        requests = []
        with overridden(uiCharacter.app, IsPressed=lambda key: True), \
                overridden(uiCharacter.player, RequestAddToEmptyLocalQuickSlot=lambda *args: requests.append(args)):
            self.window._CharacterWindow__SelectEmotion(2)
        self.assertEqual(requests, [(player.SLOT_TYPE_EMOTION, 2)])

    def test_acting_emotion_sends_nothing(self):
        with overridden(uiCharacter.player, IsActingEmotion=lambda: True):
            self.window.ActEmotion(min(emotion.EMOTION_DICT))
        self.assertEqual(self.net.sent, [])


class QuestTest(WindowTestCase):
    quests = [("Quest %d" % n, "Wolves" if n == 0 else "", 3, "Clock" if n < 4 else "", [125, 120, 59, 0, 9][n % 5])
              for n in range(7)]

    def test_rows_scroll_bar_and_clock(self):
        self.window.SetState("QUEST")
        self.window.OnUpdate()
        self.assertTrue(self.window.questScrollBar.IsShow())
        self.assertEqual([line.GetText() for line in self.window.questNameList], ["Quest %d" % n for n in range(5)])
        self.assertEqual(self.window.questLastCountList[0].GetText(), "Wolves : 3")
        self.assertEqual(self.window.questLastCountList[1].GetText(), "")
        L = sx.localeInfo
        self.assertEqual([line.GetText() for line in self.window.questLastTimeList],
                         ["Clock : 2" + L.QUEST_MIN + " 5" + L.QUEST_SEC, "Clock : 2" + L.QUEST_MIN,
                          "Clock : 59" + L.QUEST_SEC, L.QUEST_TIMEOVER, L.QUEST_UNLIMITED_TIME])

    def test_scrolling_moves_the_rows_and_clicks_send_the_shown_quest(self):
        for position, start in ((0.5, 1), (0.99, 1), (1.0, 2), (0.0, 0)):
            with self.subTest(position=position):
                self.window.questScrollBar.GetPos = lambda position=position: position
                self.window.OnQuestScroll()
                self.assertEqual(self.window.questShowingStartIndex, start)
                self.assertEqual(self.window.questNameList[0].GetText(), "Quest %d" % start)
        self.window.questScrollBar.GetPos = lambda: 0.5
        self.window.OnQuestScroll()
        self.window._CharacterWindow__SelectQuest(2)
        self.assertEqual(self.events.clicks, [-2147483648 + 103])

    def test_fewer_quests_hide_rows_and_pull_the_start_back(self):
        self.window.questScrollBar.GetPos = lambda: 1.0
        self.window.OnQuestScroll()
        del self.questStore.quests[3:]
        self.window.SetState("QUEST")
        self.window.RefreshQuest()
        self.assertFalse(self.window.questScrollBar.IsShow())
        self.assertEqual(self.window.questShowingStartIndex, 0)
        self.assertEqual([line.IsShow() for line in self.window.questNameList], [True, True, True, False, False])


class SkillTest(WindowTestCase):
    def test_slot_numbering(self):
        w = self.window
        self.assertEqual(w._CharacterWindow__GetRealSkillSlot(3, 5), 45)
        self.assertEqual(w._CharacterWindow__GetETCSkillRealSlotIndex(100), 4)
        self.assertEqual(w._CharacterWindow__GetETCSkillRealSlotIndex(101), 101)
        self.assertEqual(w._CharacterWindow__GetSkillGradeFromSlot(45), 2)
        self.assertEqual(w._CharacterWindow__RealSkillSlotToSourceSlot(25), 5)
        w.curSelectedSkillGroup = w.PAGE_HORSE
        self.assertEqual(w._CharacterWindow__RealSkillSlotToSourceSlot(25), 33)

    def test_refresh_character_registers_the_group_and_names_it(self):
        skills = Skills({1: (1, 0, 3)})
        with overridden(uiCharacter, player=skills, skill=SkillTable({1: (1, True, True)})), \
                gx.seededPlayer({player.SKILL_ACTIVE: 2, player.SKILL_SUPPORT: -3, player.LEVEL: 10}):
            self.window.RefreshCharacter()
            self.assertEqual(self.registry.registered, [(0, 1, 1)])
            self.assertTrue(self.window.activeSkillGroupName.IsShow())
            self.assertEqual(self.window.activeSkillGroupName.GetText(), sx.localeInfo.SKILL_GROUP_WARRIOR_1)
            self.assertFalse(self.window.skillGroupButton1.IsShow())
            self.assertEqual(self.window.activeSkillPointValue.GetText(), "2")
            self.assertEqual(self.window.supportSkillPointValue.GetText(), "0")
            self.window.OnPressedSlotButton(21)
        self.assertEqual(self.net.texts(), ["/skillup 1"])

    def test_a_character_without_group_previews_both(self):
        self.net.group = 0
        with overridden(uiCharacter, player=Skills(), skill=SkillTable()):
            self.window.RefreshCharacter()
            self.assertTrue(self.window.skillGroupButton1.IsShow() and self.window.skillGroupButton2.IsShow())
            self.assertFalse(self.window.activeSkillGroupName.IsShow())
            self.assertEqual(self.registry.registered, [(0, 1, 1)])
            self.window.SelectSkillGroup(1)
        self.assertEqual((self.window.curSelectedSkillGroup, self.registry.registered[-1]), (1, (0, 2, 1)))

    def test_horse_tabs(self):
        self.net.group = 2
        with overridden(uiCharacter, player=Skills({5: (130, 1, 3)}, ridingSlot=5), skill=SkillTable()):
            self.window.RefreshCharacter()
            self.assertEqual(self.window.skillGroupButton2.GetText(), sx.localeInfo.SKILL_GROUP_HORSE)
            self.assertEqual(self.window.curSelectedSkillGroup, 1)
            self.window.SelectSkillGroup(1)
        self.assertEqual((self.window.curSelectedSkillGroup, self.registry.registered[-1]), (2, (0, 3, 1)))

    def test_click_uses_a_usable_skill_only(self):
        skills = Skills({3: (1, 0, 7), 4: (2, 0, 1)})
        with overridden(uiCharacter, player=skills, skill=SkillTable({1: (1, True, False), 2: (1, False, False)})):
            self.window.RefreshCharacter()
            self.window.ClickSkillSlot(23)
            self.window.ClickSkillSlot(4)
        self.assertEqual(skills.clicked, [3])

    def test_picking_a_skill_up(self):
        skills = Skills({3: (1, 0, 7)})
        with overridden(uiCharacter, player=skills, skill=SkillTable({1: (1, True, False)})):
            self.window.SelectSkill(23)
            self.assertEqual(self.mouse.attached, (player.SLOT_TYPE_SKILL, 3, 1))
            self.window.SelectSkill(23)
            self.assertIsNone(self.mouse.attached)
            self.window.SelectSkill(4)
            self.assertIsNone(self.mouse.attached)
            self.window.SelectSkill(3)
            self.window.SelectEmptySlot(5)
            self.assertIsNone(self.mouse.attached)

    def usePages(self):
        active = RecordingSlots(0, [p + 20 * g for p in range(1, 9) for g in range(3)])
        support = RecordingSlots(101, range(101, 113))
        self.window.skillPageDict = {"ACTIVE": active, "SUPPORT": support, "HORSE": active}
        return (active, support)

    def test_plus_buttons(self):
        table = {1: (1, 0, 5), 2: (2, 1, 5), 3: (3, 0, 5), 10: (137, 0, 19), 11: (138, 0, 20), 102: (121, 0, 1)}
        skills = SkillTable({1: (1, True, True), 2: (1, True, True), 3: (1, True, False), 121: (0, True, True)})
        for group, points, shown in ((0, 5, [1]), (0, 0, []), (2, 5, [2])):
            with self.subTest(group=group, points=points):
                (active, support) = self.usePages()
                self.window.curSelectedSkillGroup = group
                with overridden(uiCharacter, player=Skills(table), skill=skills), \
                        gx.seededPlayer({player.SKILL_ACTIVE: points, player.SKILL_HORSE: points,
                                         player.LEVEL: 30}):
                    self.window.RefreshSkillPlusButtonList()
                self.assertEqual(active.named("HideAllSlotButton"), [()])
                self.assertEqual(active.named("ShowSlotButton"), [(slot,) for slot in shown])
                self.assertEqual(support.calls, [])

    def test_support_plus_buttons_with_their_point_label_on(self):
        # The support grid keeps its buttons untouched while the module hides its point label;
        # with the label on, it offers the listed skills (any skill when the list is empty).
        table = {102: (121, 0, 1), 103: (200, 0, 1), 104: (122, 0, 1), 105: (123, 1, 1)}
        skills = SkillTable({121: (0, True, True), 200: (0, True, True), 122: (0, True, False),
                             123: (0, True, True)})
        for limit, points, shown in (([121, 122, 123], 3, [102]), ([], 3, [102, 103]), ([121], 0, [])):
            with self.subTest(limit=limit, points=points):
                (active, support) = self.usePages()
                self.window.curSelectedSkillGroup = 0
                with overridden(uiCharacter, player=Skills(table), skill=skills, HIDE_SUPPORT_SKILL_POINT=False,
                                SHOW_LIMIT_SUPPORT_SKILL_LIST=limit), \
                        gx.seededPlayer({player.SKILL_ACTIVE: 0, player.SKILL_SUPPORT: points, player.LEVEL: 30}):
                    self.window.RefreshSkillPlusButtonList()
                self.assertEqual(support.named("HideAllSlotButton"), [()])
                self.assertEqual(support.named("ShowSlotButton"), [(slot,) for slot in shown])

    def test_skill_page_counts_and_covers(self):
        (active, support) = self.usePages()
        table = {3: (1, 0, 7), 4: (2, 3, 1), 5: (130, 2, 5)}
        skills = SkillTable({1: (1, True, False), 2: (1, True, False), 130: (0, True, False)})
        with overridden(uiCharacter, player=Skills(table), skill=skills):
            self.window._CharacterWindow__RefreshSkillPage("ACTIVE", 8)
        # Only the current grade's icon carries the level; a grade 3 skill shows it on its last icon.
        self.assertEqual(active.named("SetSlotCountNew"), [(3, 0, 7), (44, 3, 1)])
        self.assertTrue({(23, 0), (43, 0), (4, 0), (24, 0)} <= set(active.named("SetSlotCount")))
        self.assertEqual(set(active.named("DisableCoverButton")), {(23,), (43,), (4,), (24,)})
        self.assertIn((5, 34), active.named("SetSlotCount"))

    def test_cool_time_and_toggle_marks_find_their_slot(self):
        (active, support) = self.usePages()
        skills = SkillTable({1: (1, True, False), 121: (0, True, False)})
        with overridden(uiCharacter, player=Skills({3: (1, 1, 2), 102: (121, 0, 1)}), skill=skills):
            self.window.OnUseSkill(3, 2.5)
            self.window.OnUseSkill(102, 4.0)
            self.window.OnActivateSkill(3)
            self.window.OnDeactivateSkill(3)
        self.assertEqual(active.named("SetSlotCoolTime"), [(23, 2.5)])
        self.assertEqual(support.named("SetSlotCoolTime"), [(102, 4.0)])
        self.assertEqual((active.named("ActivateSlot"), active.named("DeactivateSlot")), ([(23,)], [(23,)]))

    def test_only_the_active_page_when_the_module_says_so(self):
        # The module's switch (off here) leaves the support grid as it is on every skill refresh.
        table = {3: (1, 0, 7), 102: (121, 0, 1)}
        skills = SkillTable({1: (1, True, False), 121: (0, True, False)})
        for onlyActive, supportDrawn in ((False, True), (True, False)):
            with self.subTest(onlyActive=onlyActive):
                (active, support) = self.usePages()
                with overridden(uiCharacter, player=Skills(table), skill=skills, SHOW_ONLY_ACTIVE_SKILL=onlyActive):
                    self.window.RefreshSkill()
                self.assertIn((3, 1, 0, 7), active.named("SetSkillSlotNew"))
                self.assertEqual(support.named("SetSkillSlot") == [(102, 121, 1)], supportDrawn)

    def test_refresh_before_loading_changes_nothing(self):
        self.window.isLoaded = 0
        with overridden(uiCharacter, player=Skills(), skill=SkillTable()):
            self.window.RefreshSkill()
            self.window.RefreshCharacter()
        self.assertEqual(self.registry.registered, [])


if __name__ == "__main__":
    unittest.main()
