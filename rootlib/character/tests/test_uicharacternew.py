"""The character window over its built-in layout, the real layout loader, window manager and
player points: the module's constants, the window's life, its pages and tabs, the status values
and point buttons with the commands they send, the stat tooltips, the emotion page, the skill
page's slot numbers, drawing and plus buttons, the quest rows and clocks, the alignment tooltip
and board, and the details side panel. The skill, quest and target queries answer from small
tables; the details panel and the alignment bonus board are recording stand-ins."""
import gc
import sys
import types
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import ui, overridden
from gamefixture import RecordingStandIn, recordedEngineModule

import app  # noqa: E402
import chat  # noqa: E402
import event  # noqa: E402
import exception  # noqa: E402
import player  # noqa: E402
import skill  # noqa: E402
import wndMgr  # noqa: E402
import wndMgrTest  # noqa: E402

L = localeInfo = configfixture.localeInfo


class DetailsPanel(RecordingStandIn):
    """The details side panel as the window drives it."""

    def __init__(self, owner):
        RecordingStandIn.__init__(self)
        self.owner = owner
        self.shown = False

    def Show(self):
        self.calls.append(("Show",))
        self.shown = True

    def Hide(self):
        self.calls.append(("Hide",))
        self.shown = False

    def Close(self):
        self.calls.append(("Close",))
        self.shown = False

    def IsShow(self):
        return self.shown


class AlignmentBoard(RecordingStandIn):
    """The alignment bonus board as the window drives it."""

    def __init__(self, parent):
        RecordingStandIn.__init__(self)
        self.parent = parent
        self.shown = False

    def Open(self):
        self.calls.append(("Open",))
        self.shown = True

    def Close(self):
        self.calls.append(("Close",))
        self.shown = False

    def Hide(self):
        self.calls.append(("Hide",))
        self.shown = False

    def IsShow(self):
        return self.shown


# The details panel's module and the alignment board's fragment are stood in for.
_detailsModule = types.ModuleType("uiCharacterDetails")
_detailsModule.CharacterDetailsUI = DetailsPanel
for _name in ("uiCharacterDetails", "uicharacterdetails"):
    sys.modules[_name] = _detailsModule
_alignmentModule = types.ModuleType("_uicharacternew_alignment")
_alignmentModule.__dict__.update(
    ALIGNMENT_BOARD_IMAGE_TITLEBAR="", ALIGNMENT_BOARD_IMAGE_VALUE_BG_PATTERN="", ALIGNMENT_BONUS_LINE_HEIGHT=0,
    ALIGNMENT_BONUS_BOX_PADDING=0, _FormatAlignmentPoint=str, AlignmentBonusBoard=AlignmentBoard)
sys.modules["_uicharacternew_alignment"] = _alignmentModule

import uiCharacterNew  # noqa: E402
import _uicharacter_common  # noqa: E402

M = uiCharacterNew
W = uiCharacterNew.CharacterWindow


def view(module, **overrides):
    """The engine module as the window sees it: the overrides first, the real module behind."""
    stand = types.ModuleType(module.__name__)
    stand.__dict__.update({name: getattr(module, name) for name in dir(module) if not name.startswith("__")})
    stand.__dict__.update(overrides)
    return stand


class Skills(object):
    """The player's skill slot table and the skill table's answers for a few skills."""
    ACTIVE, SUPPORT = 1, 101

    def __init__(self):
        self.slots = {}
        self.types = {}
        self.usable = set()
        self.levelUp = set()
        self.limits = {}

    def put(self, slot, index, grade=0, level=1, kind=None, usable=True, levelUp=True):
        self.slots[slot] = (index, grade, level)
        self.types[index] = skill.SKILL_TYPE_ACTIVE if kind is None else kind
        if usable:
            self.usable.add(index)
        if levelUp:
            self.levelUp.add(index)

    def playerView(self, **more):
        def slotIndexOf(index):
            for slot, (held, _, _) in self.slots.items():
                if held == index:
                    return slot
            return 0
        return view(player,
                    GetSkillIndex=lambda slot: self.slots.get(slot, (0, 0, 0))[0],
                    GetSkillGrade=lambda slot: self.slots.get(slot, (0, 0, 0))[1],
                    GetSkillLevel=lambda slot: self.slots.get(slot, (0, 0, 0))[2],
                    GetSkillSlotIndex=slotIndexOf, **more)

    def skillView(self):
        return view(skill,
                    GetSkillType=lambda index: self.types[index],
                    CanUseSkill=lambda index: index in self.usable,
                    CanLevelUpSkill=lambda index, level: index in self.levelUp,
                    GetSkillLevelLimit=lambda index: self.limits.get(index, 1))


class Quests(object):
    """The engine's quest list: (name, icon, counter name, counter value, clock name, seconds, number)."""
    QUEST_MAX_NUM = 5

    def __init__(self):
        self.quests = []

    def GetQuestCount(self):
        return len(self.quests)

    def _quest(self, index):
        if not 0 <= index < len(self.quests):
            raise RuntimeError("Failed to find quest by index %d" % index)
        return self.quests[index]

    def GetQuestData(self, index):
        return self._quest(index)[:4]

    def GetQuestLastTime(self, index):
        return self._quest(index)[4:6]

    def GetQuestIndex(self, index):
        return self._quest(index)[6]


def setUpModule():
    sx.startDevice()


def tearDownModule():
    # The window manager lets go of destroyed windows on its next update, before the device goes.
    gc.collect()
    wndMgrTest.Update()
    sx.stopDevice()


class WindowTestCase(unittest.TestCase):
    def setUp(self):
        # Runs last: the suite keeps its test objects to the end, and the window's controls must
        # go before the drawing device does.
        self.addCleanup(self.dropWindow)
        self.enterContext(sx.pictures())
        self.net = self.enterContext(recordedEngineModule(M, "net"))
        self.questClicks = []
        self.enterContext(overridden(event, QuestButtonClick=lambda *args: self.questClicks.append(args)))
        self.quests = Quests()
        self.enterContext(overridden(M, quest=self.quests))
        # The skill registration of the loading phase is written down, not made.
        self.registered = []
        self.enterContext(overridden(M, playerSettingModule=view(
            M.playerSettingModule, RegisterSkill=lambda *args: self.registered.append(args))))
        # Without the show and hide animation, so that a hidden window reads hidden at once.
        with overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0):
            self.window = W()
        self.addCleanup(self.window.Destroy)
        self.saved = [(point, player.GetStatus(point)) for point in range(1, 130)]
        self.addCleanup(self.restorePoints)

    def dropWindow(self):
        for name in ("window", "page"):
            self.__dict__.pop(name, None)

    def restorePoints(self):
        for point, value in self.saved:
            player.SetStatus(point, value)

    def enterContext(self, context):
        value = context.__enter__()
        self.addCleanup(context.__exit__, None, None, None)
        return value

    def child(self, name):
        return self.window.GetChild(name)

    def sent(self):
        return [args[0] for args in self.net.called("SendChatPacket")]

    def call(self, name, *args):
        return getattr(self.window, "_CharacterWindow__" + name)(*args)


class ModuleSetupTest(unittest.TestCase):
    def test_the_constants_under_this_systems_switches(self):
        self.assertEqual(M.SHOW_LIMIT_SUPPORT_SKILL_LIST,
                         [121, 122, 123, 124, 126, 127, 129, 128, 131, 137, 138, 139, 140,
                          143, 144, 145, 146, 147, 148, 149, 150])
        self.assertIs(M.HIDE_SUPPORT_SKILL_POINT, True)
        self.assertEqual((W.ACTIVE_PAGE_SLOT_COUNT, W.SUPPORT_PAGE_SLOT_COUNT, W.PAGE_SLOT_COUNT, W.PAGE_HORSE),
                         (8, 18, 12, 2))
        self.assertEqual(len(M.FACE_IMAGE_DICT), 8)
        self.assertEqual(len(W.SKILL_GROUP_NAME_DICT), 4)
        self.assertEqual(W.nextState, ("STATUS", "SKILL", "EMOTICON", "QUEST"))
        self.assertTrue(hasattr(W, "SetSubState") and hasattr(W, "_CharacterWindow__ShowToolTip"))

    def test_a_passive_index_already_listed_is_not_added_twice(self):
        skills = [121, player.SKILL_INDEX_PASSIVE_3]
        M._AppendPassiveSkills(skills)
        self.assertEqual(skills, [121, 145, 143, 144, 146, 147, 148, 149, 150])

    def test_unsigned32(self):
        for value, expected in ((-1, 4294967295), (4294967296, 0), (5, 5)):
            self.assertEqual(M.unsigned32(value), expected)

    def test_the_switch_dependent_constants_and_methods(self):
        import importlib
        switches = dict(QEL_ENABLE_PASSIVE_SKILL=0, ENABLE_CONQUEROR_UI=0, QEL_ENABLE_FAST_STATU=0,
                        QEL_ENABLE_ALIGNMENT_SYSTEM=0)
        alignmentNames = ("AlignmentBonusBoard", "_FormatAlignmentPoint", "ALIGNMENT_BONUS_LINE_HEIGHT")
        try:
            # A reload keeps the names of the earlier run: the switch-dependent ones go first.
            for name in alignmentNames:
                delattr(M, name)
            with overridden(app, **switches):
                module = importlib.reload(M)
            window = module.CharacterWindow
            self.assertEqual(module.SHOW_LIMIT_SUPPORT_SKILL_LIST, [121, 122, 123, 124, 126, 127, 129, 128, 131, 137,
                                                                    138, 139, 140])
            self.assertEqual(window.SUPPORT_PAGE_SLOT_COUNT, 12)
            for name in ("SetSubState", "GetSubState", "_CharacterWindow__OnClickTabSungmaButton",
                         "_CharacterWindow__OnClickConquerorStatusPlusButton", "ShowConquerorStatusPlusButtonList",
                         "_CharacterWindow__ShowToolTip"):
                self.assertFalse(hasattr(window, name), name)
            for name in alignmentNames:
                self.assertFalse(hasattr(module, name), name)
            self.assertEqual(window._CharacterWindow__ShowStatToolTip.__code__.co_argcount, 2)
        finally:
            importlib.reload(M)
        self.assertTrue(hasattr(M.CharacterWindow, "SetSubState"))

    def test_the_conqueror_points_read_zero_from_the_engine(self):
        self.assertEqual(player.GetConquerorEXP(), 0)
        for name in ("SUNGMA_STR", "SUNGMA_HP", "SUNGMA_MOVE", "SUNGMA_INMUNE", "CONQUEROR_LEVEL",
                     "CONQUEROR_EXP", "CONQUEROR_NEXT_EXP", "CONQUEROR_POINT"):
            self.assertEqual(player.GetStatus(getattr(player, name)), 0, name)


class LifecycleTest(WindowTestCase):
    def test_a_new_window_is_loaded_hidden_on_the_status_page(self):
        window = self.window
        self.assertFalse(window.IsShow())
        self.assertEqual((window.GetState(), window.GetSubState(), window.isLoaded), ("STATUS", "BASE", 1))
        self.assertIsNone(window.toolTipSkill)
        self.assertEqual(len(window.questNameList), 5)
        self.assertEqual(window.questLastCountList[-1], self.child("Quest_LastCount_04"))
        self.assertIs(window.skillPageDict["ACTIVE"], window.skillPageDict["HORSE"])
        self.assertEqual((window.ExpandBtn.IsShow(), window.MinimizeBtn.IsShow()), (True, True))
        for name in ("passive_expanded_btn", "change_base_button", "change_conqueror_button",
                     "Support_Skill_Point_Label"):
            self.assertFalse(self.child(name).IsShow(), name)
        self.assertEqual(self.window.alignmentBonusBoard.calls, [("LoadWindow",), ("Close",)])

    def test_every_quest_slot_gets_the_quest_cover_button_for_the_left_button(self):
        with recordedEngineModule(ui, "wndMgr") as wnd, overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0):
            window = W()
        self.addCleanup(window.Destroy)
        covers = [args[1:] for args in wnd.called("SetCoverButton") if args[0] == window.questSlot.hWnd]
        quest = "d:/quor vuva/ui/game/quest/slot_button_0%d.sub"
        self.assertEqual(covers, [(row, quest % 1, quest % 2, quest % 3, quest % 3, True, True) for row in range(5)])
        self.assertEqual([args[1:] for args in wnd.called("HideSlotBaseImage") if args[0] == window.questSlot.hWnd],
                         [(row,) for row in range(5)] * 2)

    def test_show_keeps_the_page_and_resets_the_panel_buttons(self):
        self.window.SetState("QUEST")
        self.window.Show()
        self.window.Show()
        self.assertEqual(self.window.GetState(), "QUEST")
        self.assertEqual((self.window.ExpandBtn.IsShow(), self.window.MinimizeBtn.IsShow()), (True, False))

    def test_escape_closes_the_window_its_panel_board_and_skill_tooltip(self):
        tooltip = RecordingStandIn()
        self.window.SetSkillToolTip(tooltip)
        self.window.Show()
        self.call("ClickExpandButton")
        panel = self.window.chDetailsWnd
        self.assertEqual(self.window.OnPressEscapeKey(), 1)
        self.assertFalse(self.window.IsShow())
        self.assertFalse(panel.IsShow())
        self.assertIn(("Hide",), tooltip.calls)

    def test_destroy_drops_the_board_and_resets_the_attributes(self):
        board = self.window.alignmentBonusBoard
        self.window.Destroy()
        self.assertIn(("Destroy",), board.calls)
        self.assertIsNone(self.window.alignmentBonusBoard)
        self.assertEqual((self.window.skillGroupButton, self.window.isLoaded), ((), 1))

    def test_the_layout_fails_to_load_ends_the_client(self):
        aborted = []

        def abort(title):
            aborted.append(title)
            raise SystemExit(title)
        with overridden(M, _LAYOUT_FILE="UIScript/nosuchlayout.py"), overridden(exception, Abort=abort):
            with self.assertRaises(SystemExit):
                W()
        self.assertEqual(aborted, ["CharacterWindow.__LoadWindow"])


class PagesTest(WindowTestCase):
    def shownPage(self):
        pages = [key for key, page in self.window.pageDict.items() if page.IsShow()]
        tabs = [key for key, tab in self.window.tabDict.items() if tab.IsShow()]
        bars = [key for key, bar in self.window.titleBarDict.items() if bar.IsShow()]
        self.assertEqual(pages, tabs)
        self.assertEqual(pages, bars)
        return pages

    def test_set_state_shows_one_page_its_tab_and_title(self):
        for key in W.nextState:
            self.window.SetState(key)
            self.assertEqual(self.shownPage(), [key])

    def test_the_wheel_steps_through_the_pages_without_wrapping(self):
        cases = [("STATUS", -1, "SKILL"), ("SKILL", -120, "EMOTICON"), ("QUEST", -1, "QUEST"),
                 ("STATUS", 1, "STATUS"), ("QUEST", 0, "EMOTICON"), ("nowhere", 1, "STATUS")]
        for start, delta, expected in cases:
            with self.subTest(start=start, delta=delta):
                self.window.state = start
                self.assertIs(self.window.OnMouseWheel(delta), True)
                self.assertEqual(self.window.GetState(), expected)

    def test_a_tab_click_and_the_title_bar_close(self):
        self.window.Show()
        self.window.tabButtonDict["QUEST"].Down()
        self.window.tabButtonDict["QUEST"].CallEvent()
        self.assertEqual(self.shownPage(), ["QUEST"])
        self.window.titleBarDict["QUEST"].btnClose.CallEvent()
        self.assertFalse(self.window.IsShow())

    def test_a_stat_image_shows_its_hover_text(self):
        self.window.toolTipConquerorInfoButton = tooltip = RecordingStandIn()
        self.window.ER_IMG.OnMouseOverIn()
        self.window.ER_IMG.OnMouseOverOut()
        self.assertEqual(tooltip.calls, [("ClearToolTip",), ("AppendTextLine", L.STAT_TOOLTIP_REACTION),
                                         ("AlignHorizonalCenter",), ("Show",), ("Hide",)])

    def test_the_sub_page_survives_a_page_change(self):
        self.window.SetSubState("SUNGMA")
        self.window.SetState("SKILL")
        self.window.SetState("STATUS")
        self.assertTrue(self.child("sungma_info").IsShow())
        self.assertFalse(self.child("base_info").IsShow())


class StatusTest(WindowTestCase):
    def setPoints(self, **points):
        values = {getattr(player, name): value for name, value in points.items()}
        self.enterContext(overridden(M, player=view(player, GetStatus=lambda point: values.get(point, 0),
                                                    GetEXP=lambda: -1)))

    def test_the_status_values_are_written_from_the_player_points(self):
        self.setPoints(LEVEL=42, NEXT_EXP=1000, EXP=1200, HP=1250, MAX_HP=3000, SP=5, MAX_SP=9, ST=11, DX=12, HT=13,
                       IQ=14, ATT_MIN=10, ATT_MAX=10, ATT_BONUS=2, ATTACKER_BONUS=3, DEF_GRADE=70, MAG_ATT=20,
                       MIN_MAGIC_WEP=1, MAX_MAGIC_WEP=4, MAG_DEF=33, ATT_SPEED=101, MOVING_SPEED=102,
                       CASTING_SPEED=103, EVADE_RATE=7)
        self.window.RefreshStatus()
        expected = {
            "Level_Value": "42",
            "Exp_Value": "4294967295",
            "RestExp_Value": "-200",
            "HP_Value": "1250/3000",
            "SP_Value": "5/9",
            "STR_Value": "11",
            "DEX_Value": "12",
            "HTH_Value": "13",
            "INT_Value": "14",
            "ATT_Value": "15",
            "DEF_Value": "70",
            "MATT_Value": "21-24",
            "MDEF_Value": "33",
            "ASPD_Value": "101",
            "MSPD_Value": "102",
            "CSPD_Value": "103",
            "ER_Value": "7",
            "sungma_str_value": "0",
            "sungma_immune_value": "0"}
        for name, text in expected.items():
            self.assertEqual(self.child(name).GetText(), text, name)

    def test_a_failing_value_ends_the_block_but_not_the_refresh(self):
        player.SetStatus(player.STAT, 3)
        broken = view(player, MAG_DEF="no such point")
        with overridden(M, player=broken):
            self.window.RefreshStatus()
        self.assertEqual(self.child("MDEF_Value").GetText(), "999")
        self.assertEqual(self.window.statusPlusValue.GetText(), "3")

    def test_plus_and_minus_buttons_follow_the_free_and_reset_points(self):
        cases = [(0, 0, "0", False, False), (-4, 1, "0", False, True), (3, 2, "3", True, True)]
        for free, resets, text, plusShown, minusShown in cases:
            with self.subTest(free=free, resets=resets):
                player.SetStatus(player.STAT, free)
                player.SetStatus(_uicharacter_common.POINT_STAT_RESET_COUNT, resets)
                self.window.RefreshStatus()
                self.assertEqual(self.window.statusPlusValue.GetText(), text)
                self.assertEqual(self.window.statusPlusLabel.IsShow(), plusShown)
                for button in self.window.statusPlusButtonDict.values():
                    self.assertEqual(button.IsShow(), plusShown)
                for button in self.window.statusMinusButtonDict.values():
                    self.assertEqual(button.IsShow(), minusShown)

    def test_the_point_buttons_send_their_commands(self):
        controlHeld = []
        with overridden(M.app, IsPressed=lambda key: key == app.DIK_LCONTROL and bool(controlHeld)):
            self.window.statusPlusButtonDict["DEX"].CallEvent()
            controlHeld.append(1)
            self.window.statusPlusButtonDict["DEX"].CallEvent()
        self.window.statusMinusButtonDict["INT-"].CallEvent()
        self.window.statusConquerorPlusButtonDict["SMH_INMUNE"].CallEvent()
        self.assertEqual(self.sent(), ["/stat_val dx 1", "/stat_val dx 10", "/stat- iq",
                                       "/conqueror_stat smh_inmune"])

    def test_a_foreign_key_is_traced_and_sends_nothing(self):
        traced = []
        with overridden(M.dbg, TraceError=traced.append):
            self.call("OnClickStatusMinusButton", "LUCK-")
            self.call("OnClickConquerorStatusPlusButton", "SMH_LUCK")
        self.assertEqual(self.sent(), [])
        self.assertEqual(traced, ["CharacterWindow.__OnClickStatusMinusButton KeyError: 'LUCK-'",
                                  "CharacterWindow.__OnClickStatusPlusButton KeyError: 'SMH_LUCK'"])


class StatToolTipTest(WindowTestCase):
    def lines(self):
        return [line.GetText() for line in self.window.toolTip.childrenList if hasattr(line, "GetText")]

    def test_a_plus_button_shows_its_description_and_the_add_hint(self):
        self.call("OverInStatButton", "STR")
        self.assertEqual(self.lines(), [L.STAT_TOOLTIP_STR, L.EMOJI_CHARACTER_STATS_ADD])
        self.call("OverOutStatButton")
        self.assertFalse(self.window.toolTip.IsShow())

    def test_the_buttons_own_hover_events_show_and_hide_the_tooltip(self):
        # The buttons pass their key to the hide callback as well as to the show callback.
        player.SetStatus(_uicharacter_common.POINT_STAT_RESET_COUNT, 2)
        for buttons, key in ((self.window.statusPlusButtonDict, "STR"), (self.window.statusMinusButtonDict, "STR-")):
            with self.subTest(key=key):
                buttons[key].ShowToolTip()
                self.assertTrue(self.window.toolTip.IsShow())
                buttons[key].HideToolTip()
                self.assertFalse(self.window.toolTip.IsShow())
                self.assertEqual(self.window.refreshToolTip, 0)

    def test_a_conqueror_key_shows_nothing(self):
        self.call("OverInStatButton", "SMH_STR")
        self.assertFalse(self.window.toolTip.IsShow())

    def test_the_minus_text_follows_the_reset_count_while_the_pointer_stays(self):
        player.SetStatus(_uicharacter_common.POINT_STAT_RESET_COUNT, 4)
        self.call("OverInStatMinusButton", "DEX-")
        self.assertEqual(self.lines(), [L.STAT_MINUS_DESCRIPTION["DEX-"] % 4])
        player.SetStatus(_uicharacter_common.POINT_STAT_RESET_COUNT, 3)
        self.window.RefreshStatus()
        self.assertEqual(self.lines(), [L.STAT_MINUS_DESCRIPTION["DEX-"] % 3])
        self.call("OverOutStatMinusButton")
        self.assertEqual(self.window.refreshToolTip, 0)


class EmotionTest(WindowTestCase):
    def setUp(self):
        WindowTestCase.setUp(self)
        self.chat = sx.Chat()
        self.enterContext(overridden(chat, AppendChat=self.chat.AppendChat))
        self.target = 0
        self.acting = False
        self.characters = {7: ("Friend", False, False), 8: ("Guard", True, False), 9: ("Enemy", False, True)}
        self.enterContext(overridden(M, player=view(player, GetTargetVID=lambda: self.target,
                                                    GetMainCharacterIndex=lambda: 1,
                                                    IsActingEmotion=lambda: self.acting)))
        self.enterContext(overridden(M, chr=view(M.chr, IsNPC=lambda vid: self.characters[vid][1],
                                                 IsEnemy=lambda vid: self.characters[vid][2],
                                                 GetNameByVID=lambda vid: self.characters[vid][0])))

    def test_a_solo_emotion_sends_its_command_unless_acting(self):
        self.call("ClickEmotionSlot", M.emotion.EMOTION_CLAP)
        self.acting = True
        self.window.ActEmotion(M.emotion.EMOTION_CLAP)
        self.call("ClickEmotionSlot", 50)
        self.assertEqual(self.sent(), ["/clap"])

    def test_a_partner_emotion_needs_another_player_as_target(self):
        partner = min(index for index in M.emotion.EMOTION_DICT if index > 50)
        command = M.emotion.EMOTION_DICT[partner]["command"]
        for target in (0, 1, 8, 9):
            self.target = target
            self.call("ClickEmotionSlot", partner)
        self.target = 7
        self.call("ClickEmotionSlot", partner)
        self.assertEqual(self.sent(), [command + " Friend"])
        self.assertEqual(self.chat.lines, [(chat.CHAT_TYPE_INFO, L.EMOTION_CHOOSE_ONE)] * 4)

    def test_picking_up_an_emotion_and_its_tooltip(self):
        mouse = RecordingStandIn()
        controlHeld = []
        with overridden(M, mouseModule=view(M.mouseModule, mouseController=mouse)), \
                overridden(M.app, IsPressed=lambda key: key == app.DIK_LCONTROL and bool(controlHeld)), \
                recordedEngineModule(M, "player") as recorded:
            self.call("SelectEmotion", M.emotion.EMOTION_CLAP)
            controlHeld.append(1)
            self.call("SelectEmotion", M.emotion.EMOTION_CLAP)
            self.call("SelectEmotion", 40)
        self.assertEqual(mouse.calls, [("AttachObject", self.window, player.SLOT_TYPE_EMOTION, 1, 1)])
        self.assertEqual(recorded.called("RequestAddToEmptyLocalQuickSlot"), [(player.SLOT_TYPE_EMOTION, 1)])
        self.window.emotionToolTip = tooltip = RecordingStandIn()
        self.call("OverInEmotion", 40)
        self.call("OverInEmotion", M.emotion.EMOTION_CLAP)
        self.call("OverOutEmotion")
        self.assertEqual(tooltip.calls, [("ClearToolTip",), ("SetTitle", M.emotion.EMOTION_DICT[1]["name"]),
                                         ("AlignHorizonalCenter",), ("ShowToolTip",), ("HideToolTip",)])

    def test_the_grids_hold_the_emotions_by_their_numbers(self):
        self.assertTrue(self.window.soloEmotionSlot.HasSlot(M.emotion.EMOTION_CLAP))
        self.assertTrue(self.window.dualEmotionSlot.HasSlot(51))


class SkillSlotNumbersTest(WindowTestCase):
    def test_the_slot_conversions(self):
        cases = [("GetRealSkillSlot", (1, 3), 23), ("GetRealSkillSlot", (3, 3), 43), ("GetRealSkillSlot", (7, 3), 43),
                 ("GetETCSkillRealSlotIndex", (11,), 3), ("GetETCSkillRealSlotIndex", (100,), 4),
                 ("GetETCSkillRealSlotIndex", (101,), 101), ("RealSkillSlotToSourceSlot", (23,), 3),
                 ("RealSkillSlotToSourceSlot", (105,), 105), ("GetSkillGradeFromSlot", (19,), 0),
                 ("GetSkillGradeFromSlot", (45,), 2), ("GetSkillGradeFromSlot", (105,), 5)]
        for name, args, expected in cases:
            with self.subTest(name=name, args=args):
                self.assertEqual(self.call(name, *args), expected)
        self.window.curSelectedSkillGroup = W.PAGE_HORSE
        self.assertEqual(self.call("RealSkillSlotToSourceSlot", 43), 51)


class SkillPageTest(WindowTestCase):
    def setUp(self):
        WindowTestCase.setUp(self)
        self.skills = Skills()
        self.group = 1
        self.points = {player.SKILL_ACTIVE: 2, player.SKILL_SUPPORT: -3, player.SKILL_HORSE: 1, player.LEVEL: 30}
        self.enterContext(
            overridden(
                M,
                player=self.skills.playerView(GetStatus=lambda point: self.points.get(point, 0)),
                skill=self.skills.skillView(),
            ),
        )
        self.enterContext(overridden(M, net=view(M.net, GetMainActorSkillGroup=lambda: self.group,
                                                 SendChatPacket=self.net.SendChatPacket)))
        self.page = self.window.skillPageDict["ACTIVE"]
        self.mouse = RecordingStandIn(results={"isAttached": False})
        self.enterContext(overridden(M, mouseModule=view(M.mouseModule, mouseController=self.mouse)))

    def slotCalls(self, name):
        """The recorded slot window calls `name` on the active page, without the window handle."""
        return [args[1:] for args in self.wnd.called(name) if args[0] == self.page.hWnd]

    def refresh(self):
        with recordedEngineModule(ui, "wndMgr") as self.wnd:
            self.window.RefreshSkill()

    def test_an_active_skill_shows_its_grade_row_usable(self):
        self.skills.put(3, 5, grade=1, level=7)
        self.refresh()
        self.assertEqual(self.slotCalls("SetSlotCountNew"), [(23, 1, 7)])
        self.assertEqual(self.slotCalls("DisableCoverButton"), [(3,), (43,)])
        self.group = 0
        self.refresh()
        self.assertEqual(self.slotCalls("DisableCoverButton"), [(3,), (23,), (43,)])
        self.assertEqual(self.slotCalls("SetSlotCountNew"), [])

    def test_the_riding_skill_and_an_unlisted_support_skill(self):
        self.skills.put(4, player.SKILL_INDEX_RIDING, grade=1, level=5)
        self.skills.put(5, 125, kind=skill.SKILL_TYPE_SUPPORT)
        with recordedEngineModule(ui, "skill") as icons:
            self.refresh()
        self.assertIn((player.SKILL_INDEX_RIDING, 23), icons.called("GetIconImageNew"))
        self.assertIn((4, 24), self.slotCalls("SetSlotCount"))
        self.assertNotIn(125, [args[1] for args in self.slotCalls("SetSkillSlot")])

    def test_a_support_skill_that_left_its_slot_is_cleared(self):
        self.skills.put(104, 121, kind=skill.SKILL_TYPE_SUPPORT)
        self.refresh()
        support = self.window.skillPageDict["SUPPORT"].hWnd
        self.assertIn((support, 104, 0, 1), self.wnd.called("SetSlotCountNew"))
        del self.skills.slots[104]
        self.refresh()
        self.assertIn((support, 104), self.wnd.called("ClearSlot"))
        self.assertNotIn((support, 104, 0, 1), self.wnd.called("SetSlotCountNew"))

    def test_plus_buttons_and_the_point_values(self):
        self.skills.put(1, 5, grade=0, level=3)
        self.skills.put(2, 6, grade=1, level=3)
        self.skills.put(4, 7, grade=0, level=20, levelUp=False)
        self.refresh()
        self.assertEqual(self.slotCalls("ShowSlotButton"), [(1,)])
        self.assertEqual((self.window.activeSkillPointValue.GetText(), self.window.supportSkillPointValue.GetText()),
                         ("2", "0"))
        self.points[player.SKILL_ACTIVE] = 0
        self.refresh()
        self.assertEqual(self.slotCalls("ShowSlotButton"), [])
        self.assertEqual(self.slotCalls("HideAllSlotButton"), [()])

    def test_a_pressed_plus_button_sends_skillup(self):
        self.skills.put(3, 5)
        self.window.OnPressedSlotButton(23)
        self.assertEqual(self.sent(), ["/skillup 5"])

    def test_a_click_uses_a_usable_skill_and_drops_anything_else(self):
        self.skills.put(3, 5, grade=0)
        self.skills.put(4, player.SKILL_INDEX_PASSIVE_1, kind=skill.SKILL_TYPE_SUPPORT)
        self.window.RefreshSkill()
        with recordedEngineModule(M, "player") as recorded:
            self.window.ClickSkillSlot(3)
            self.window.ClickSkillSlot(4)
        self.assertEqual(recorded.called("ClickSkillSlot"), [(3,)])
        self.assertEqual(self.mouse.named("DeattachObject"), [()])


class QuestPageTest(WindowTestCase):
    def setUp(self):
        WindowTestCase.setUp(self)
        self.window.SetState("QUEST")

    def fill(self, count, clock=("", 0)):
        self.quests.quests = [("Quest %d" % i, 0, "Wolves" if i == 0 else "", 3, clock[0], clock[1], 100 + i)
                              for i in range(count)]
        self.window.RefreshQuest()

    def test_rows_and_the_scroll_bar_follow_the_quest_count(self):
        for count, barShown, rowsShown in ((0, False, 0), (5, False, 5), (6, True, 5), (2, False, 2)):
            with self.subTest(count=count):
                self.fill(count)
                self.assertEqual(self.window.questScrollBar.IsShow(), barShown)
                self.assertEqual([line.IsShow() for line in self.window.questNameList],
                                 [True] * rowsShown + [False] * (5 - rowsShown))
        self.assertEqual(self.window.questLastCountList[0].GetText(), "Wolves : 3")
        self.assertEqual(self.window.questLastCountList[1].GetText(), "")

    def test_the_clock_texts(self):
        cases = [(("", 30), L.QUEST_UNLIMITED_TIME), (("Clock", 0), L.QUEST_TIMEOVER),
                 (("Clock", 125), "Clock : 2" + L.QUEST_MIN + " 5" + L.QUEST_SEC),
                 (("Clock", 120), "Clock : 2" + L.QUEST_MIN), (("Clock", 59), "Clock : 59" + L.QUEST_SEC)]
        for clock, text in cases:
            with self.subTest(clock=clock):
                self.fill(1, clock)
                self.assertEqual(self.window.questLastTimeList[0].GetText(), text)

    def test_scrolling_and_selecting_a_quest(self):
        self.fill(7)
        for position, first in ((0.5, 1), (0.74, 1), (1.0, 2)):
            with overridden(self.window.questScrollBar, GetPos=lambda: position):
                self.window.OnQuestScroll()
            self.assertEqual(self.window.questShowingStartIndex, first)
        self.call("SelectQuest", 1)
        self.assertEqual(self.questClicks, [(-2147483648 + 103,)])

    def test_quests_ending_while_scrolled_keep_the_rows_in_the_list(self):
        self.fill(7)
        self.window.questShowingStartIndex = 2
        self.fill(3)
        self.assertEqual(self.window.questShowingStartIndex, 0)
        self.assertEqual(self.window.questNameList[0].GetText(), "Quest 0")


class AlignmentTest(WindowTestCase):
    def test_the_tooltip_grade_colour_and_point(self):
        cases = [(12, "TITLE_RGB_GOOD_4"), (16, "TITLE_RGB_GOOD_3"), (19, "TITLE_RGB_NORMAL"), (23, "TITLE_RGB_EVIL_4"),
                 (24, "TITLE_RGB_NORMAL")]
        names = list(L.TITLE_NAME_LIST) + ["grade outside the table"]
        for grade, colour in cases:
            with self.subTest(grade=grade):
                self.window.toolTipAlignment = tooltip = RecordingStandIn()
                with overridden(M, player=view(player, GetAlignmentData=lambda: (-12000, grade))), \
                        overridden(L, TITLE_NAME_LIST=names):
                    self.window.RefreshAlignment()
                self.assertEqual(tooltip.calls, [
                    ("ClearToolTip",),
                    ("AppendTextLine", names[grade], ui.GenerateColor(*getattr(M.colorInfo, colour))),
                    ("AppendTextLine", L.ALIGNMENT_NAME + "-12000"),
                    ("AppendSpace", 2),
                    ("AppendTextLine", L.ALIGNMENT_BONUS_CLICK_HINT),
                    ("AlignHorizonalCenter",)])

    def test_the_name_slot_hit_test(self):
        slot = self.window.characterNameSlot
        (gx, gy), width, height = slot.GetGlobalPosition(), slot.GetWidth(), slot.GetHeight()
        cases = [((gx, gy), True), ((gx + width - 1, gy + height - 1), True), ((gx + width, gy), False),
                 ((gx, gy + height), False), ((gx - 1, gy), False)]
        for position, inside in cases:
            with self.subTest(position=position):
                with overridden(wndMgr, GetMousePosition=lambda: position):
                    self.assertIs(self.window.IsClickOnAlignmentNameSlot(), inside)

    def test_the_board_and_the_details_panel_are_never_open_together(self):
        board = self.window.alignmentBonusBoard
        self.call("ClickExpandButton")
        panel = self.window.chDetailsWnd
        self.window.characterNameSlot.CallEvent()
        self.assertTrue(board.IsShow())
        self.assertFalse(panel.IsShow())
        self.assertEqual((self.window.ExpandBtn.IsShow(), self.window.MinimizeBtn.IsShow()), (True, False))
        self.call("ClickExpandButton")
        self.assertFalse(board.IsShow())
        self.assertIs(self.window.chDetailsWnd, panel)
        self.window.OpenAlignmentBonusBoard()
        self.window.OpenAlignmentBonusBoard()
        self.assertFalse(board.IsShow())


class DetailsPanelTest(WindowTestCase):
    def test_expand_places_the_panel_beside_the_window_and_moving_follows(self):
        self.window.SetPosition(40, 50)
        self.window.OnMoveWindow(40, 50)
        self.assertIsNone(self.window.chDetailsWnd)
        self.call("ClickExpandButton")
        panel = self.window.chDetailsWnd
        (x, y) = self.window.GetGlobalPosition()
        self.assertIn(("SetPosition", x + 251, y), panel.calls)
        self.assertEqual((self.window.ExpandBtn.IsShow(), self.window.MinimizeBtn.IsShow()), (False, True))
        self.call("ClickMinimizeButton")
        self.window.OnMoveWindow(10, 20)
        self.assertIn(("AdjustPosition", 261, 20), panel.calls)
        self.assertFalse(panel.IsShow())


class IdentityTest(WindowTestCase):
    def setUp(self):
        WindowTestCase.setUp(self)
        self.race, self.group, self.guild, self.level = 0, 0, "", 30
        self.skills = Skills()
        self.enterContext(overridden(M, net=view(M.net, GetMainActorRace=lambda: self.race,
                                                 GetMainActorSkillGroup=lambda: self.group,
                                                 GetMainActorEmpire=lambda: 2)))
        self.enterContext(overridden(M, player=self.skills.playerView(
            GetName=lambda: "Hero", GetGuildName=lambda: self.guild,
            GetStatus=lambda point: self.level if point == player.LEVEL else 0)))
        self.enterContext(overridden(M, chr=view(M.chr, RaceToJob=lambda race: race % 4)))
        self.enterContext(overridden(M, skill=self.skills.skillView()))

    def test_the_name_frame_moves_with_the_guild(self):
        cases = [("", False, False, (109, 34), False), ("", True, False, (190, 34), False),
                 ("Knights", False, False, (153, 34), True), ("Knights", False, True, (143, 34), True)]
        for guild, arabic, japan, place, guildShown in cases:
            with self.subTest(guild=guild, arabic=arabic, japan=japan):
                self.guild = guild
                with overridden(M.localeInfo, IsARABIC=lambda: arabic, IsJAPAN=lambda: japan):
                    self.window.RefreshCharacter()
                self.assertEqual(self.window.characterNameValue.GetText(), "Hero")
                self.assertEqual(tuple(self.window.characterNameSlot.GetLocalPosition()), place)
                self.assertEqual(self.window.guildNameSlot.IsShow(), guildShown)

    def test_a_race_without_a_face_hides_the_picture_and_goes_on(self):
        self.race = 55
        self.window.faceImage.Show()
        self.window.RefreshCharacter()
        self.assertFalse(self.window.faceImage.IsShow())
        self.assertEqual(self.registered, [(55, 1, 2)])

    def test_the_skill_groups_by_group_and_horse_skill(self):
        names = W.SKILL_GROUP_NAME_DICT[0]
        self.window.RefreshCharacter()
        self.assertEqual((self.window.skillGroupButton1.GetText(), self.window.skillGroupButton2.GetText()),
                         (names[1], names[2]))
        self.assertEqual((self.window.curSelectedSkillGroup, self.registered), (0, [(0, 1, 2)]))
        self.group, self.registered[:] = 2, []
        self.window.RefreshCharacter()
        self.assertEqual(self.window.activeSkillGroupName.GetText(), names[2])
        self.assertFalse(self.window.skillGroupButton1.IsShow())
        self.assertEqual(self.registered, [(0, 2, 2)])
        self.skills.put(10, player.SKILL_INDEX_RIDING, grade=1, level=1)
        self.registered[:] = []
        self.window.RefreshSkill()
        self.assertEqual(self.window.skillGroupButton2.GetText(), L.SKILL_GROUP_HORSE)
        self.assertEqual(self.window.curSelectedSkillGroup, 1)
        self.window.skillGroupButton2.CallEvent()
        self.assertEqual(self.window.curSelectedSkillGroup, W.PAGE_HORSE)
        self.assertEqual(self.registered[-1], (0, W.PAGE_HORSE + 1, 2))

    def test_the_horse_skill_change_is_reported_once(self):
        self.assertFalse(self.call("IsChangedHorseRidingSkillLevel"))
        self.skills.put(10, player.SKILL_INDEX_RIDING, grade=1, level=-3)
        self.assertTrue(self.call("CanUseHorseSkill"))
        self.assertTrue(self.call("IsChangedHorseRidingSkillLevel"))
        self.assertFalse(self.call("IsChangedHorseRidingSkillLevel"))

    def test_the_job_tooltip_on_the_korean_code_page(self):
        self.level, self.group = 4, 2
        self.window.toolTipJob = tooltip = RecordingStandIn()
        with overridden(M.app, GetDefaultCodePage=lambda: 949):
            self.window.RefreshCharacter()
        self.assertEqual(tooltip.calls[:3], [("ClearToolTip",), ("AutoAppendTextLine", L.JOBINFO_TITLE[0][0]),
                                             ("AppendSpace", 5)])
        tooltip.calls[:] = []
        with overridden(M.app, GetDefaultCodePage=lambda: 1252):
            self.window.RefreshCharacter()
        self.assertEqual(tooltip.calls, [])


class SkillSlotActionTest(WindowTestCase):
    def setUp(self):
        WindowTestCase.setUp(self)
        self.skills = Skills()
        self.controlHeld = False
        self.enterContext(overridden(M, player=self.skills.playerView(), skill=self.skills.skillView()))
        self.enterContext(overridden(M.app, IsPressed=lambda key: key == app.DIK_LCONTROL and self.controlHeld))
        self.mouse = RecordingStandIn(results={"isAttached": False})
        self.enterContext(overridden(M, mouseModule=view(M.mouseModule, mouseController=self.mouse)))
        self.tooltip = RecordingStandIn()
        self.window.SetSkillToolTip(self.tooltip)

    def test_picking_up_a_skill_or_sending_it_to_a_quick_slot(self):
        self.skills.put(3, 5)
        self.window.SelectSkill(23)
        self.assertEqual(self.mouse.named("AttachObject"), [(self.window, player.SLOT_TYPE_SKILL, 3, 5)])
        self.controlHeld = True
        with recordedEngineModule(M, "player") as recorded:
            self.window.SelectSkill(3)
        self.assertEqual(recorded.called("RequestAddToEmptyLocalQuickSlot"), [(player.SLOT_TYPE_SKILL, 3)])

    def test_a_passive_or_unusable_skill_is_not_picked_up(self):
        self.skills.put(3, player.SKILL_INDEX_PASSIVE_2, kind=skill.SKILL_TYPE_SUPPORT)
        self.skills.put(4, 6, usable=False)
        self.window.SelectSkill(3)
        self.window.SelectSkill(4)
        self.assertEqual(self.mouse.named("AttachObject"), [])

    def test_the_tooltip_of_each_grade_row(self):
        self.skills.put(3, 5, grade=1, level=7)
        self.skills.put(104, 121, grade=0, level=4, kind=skill.SKILL_TYPE_SUPPORT)
        for cell in (3, 23, 43, 104):
            self.window.OverInItem(cell)
        self.assertEqual(self.tooltip.calls, [("SetSkillOnlyName", 3, 5, 0), ("SetSkillNew", 3, 5, 1, 7),
                                              ("SetSkillOnlyName", 3, 5, 2), ("SetSkillNew", 104, 121, 0, 4)])
        self.window.OverOutItem()
        self.assertEqual(self.tooltip.calls[-1], ("HideToolTip",))

    def test_engine_reports_mark_the_skills_cell(self):
        self.skills.put(3, 5, grade=1)
        with recordedEngineModule(ui, "wndMgr") as wnd:
            self.window.OnUseSkill(3, 2.5)
            self.window.OnActivateSkill(3)
            self.window.OnDeactivateSkill(3)
            self.window.OnActivateSkill(9)
        page = self.window.skillPageDict["ACTIVE"].hWnd
        self.assertEqual([args[1:] for args in wnd.called("SetSlotCoolTime") if args[0] == page], [(23, 2.5, 0.0)])
        self.assertEqual([args[1:2] for args in wnd.called("ActivateSlot") if args[0] == page], [(23,)])
        self.assertEqual([args[1:2] for args in wnd.called("DeactivateSlot") if args[0] == page], [(23,)])


if __name__ == "__main__":
    unittest.main()
