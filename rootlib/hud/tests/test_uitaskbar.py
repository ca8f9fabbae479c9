"""The task bar over the real layouts, layout loader, window manager and player state: the
mouse-button settings store and its file, the build with every named child bound, the mode
choices that reach the engine, the gauges, the quick-slot drops, the companion windows (gift
box, energy bar, expanded task bar) and the text tooltip."""
import builtins
import gc
import importlib
import os
import unittest

import player
import wndMgr
import wndMgrTest

import configfixture
import controlfixture as fx
import gamefixture as gx
from bootstrapfixture import SAMPLE
from uifixture import ui, overridden, workingFolder, SCREEN_WIDTH, SCREEN_HEIGHT

# Imported for its body: it writes the sample data set's locale texts before they load.
_LOADED_FOR_THEIR_BODIES = (configfixture,)

uiTaskBar = importlib.import_module("uiTaskBar")
localeInfo = importlib.import_module("localeInfo")
TaskBar = uiTaskBar.TaskBar

import sys  # noqa: E402
sys.path.insert(0, os.path.join(SAMPLE.__file__.rsplit(os.sep, 1)[0]))
import item_data  # noqa: E402
import taskbar_layouts  # noqa: E402


class Packs(object):
    """The pack-held layouts of the sample data set; layouts are read from the packs only."""

    def __init__(self, files):
        self.files = {name.lower(): text.encode() for name, text in files.items()}

    def Exist(self, name):
        return 1 if name.lower() in self.files else 0

    def Get(self, name):
        return self.files.get(name.lower())


def writeSamplePictures():
    # The quick-slot page numbers are the digits the item counts are drawn with.
    for name, data in {**SAMPLE.sample_images.taskbar_pictures(), **item_data.count_digits()}.items():
        name = name.lower()
        folder = os.path.dirname(name)
        if folder:
            os.makedirs(folder, exist_ok=True)
        if isinstance(data, str):
            data = data.encode("ascii")
        if name.endswith(".sub"):
            data = data.decode("ascii").lower().encode("ascii")
        with open(name, "wb") as stream:
            stream.write(data)


def setUpModule():
    global _contexts
    _contexts = [workingFolder(), overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1)]
    for context in _contexts:
        context.__enter__()
    os.makedirs("Settings", exist_ok=True)
    writeSamplePictures()
    fx.startDevice(SCREEN_WIDTH, SCREEN_HEIGHT)
    utils = importlib.import_module("utils")
    _contexts.append(overridden(utils, pack=Packs(taskbar_layouts.layout_files())))
    _contexts[-1].__enter__()


def tearDownModule():
    gc.collect()
    wndMgrTest.Update()
    fx.stopDevice()
    for context in reversed(_contexts):
        context.__exit__(None, None, None)


def writeSettings(text):
    with open("Settings/mouse.cfg", "w") as stream:
        stream.write(text)


def readSettings():
    with open("Settings/mouse.cfg", "r", newline="") as stream:
        return stream.read()


def removeSettings():
    if os.path.exists("Settings/mouse.cfg"):
        os.remove("Settings/mouse.cfg")


class MouseSettingsStoreTest(unittest.TestCase):
    def setUp(self):
        uiTaskBar.InitMouseButtonSettings(0, 0)

    def tearDown(self):
        removeSettings()

    def test_files_that_load(self):
        for text, expected in (("1\t4", [1, 4]), ("1 4\r\n", [1, 4]), ("1\n4\n", [1, 4]), ("-0 +3", [0, 3]),
                               ("9\t9", [9, 9])):
            with self.subTest(text=text):
                uiTaskBar.InitMouseButtonSettings(0, 0)
                writeSettings(text)
                uiTaskBar.LoadMouseButtonSettings()
                self.assertEqual(uiTaskBar.GetMouseButtonSettings(), expected)

    def test_files_that_fail_leave_the_list_or_only_the_left_mode(self):
        for text, error, expected in (("", RuntimeError, [0, 0]), ("1", RuntimeError, [0, 0]),
                                      ("1 2 3", RuntimeError, [0, 0]), ("1 x", ValueError, [1, 0])):
            with self.subTest(text=text):
                uiTaskBar.InitMouseButtonSettings(0, 0)
                writeSettings(text)
                with self.assertRaises(error) as raised:
                    uiTaskBar.LoadMouseButtonSettings()
                if error is RuntimeError:
                    self.assertEqual(str(raised.exception), "MOUSE_SETTINGS_FILE_ERROR")
                self.assertEqual(uiTaskBar.GetMouseButtonSettings(), expected)

    def test_a_missing_file_fails_and_a_save_writes_two_tab_separated_numbers(self):
        with self.assertRaises(OSError):
            uiTaskBar.LoadMouseButtonSettings()
        uiTaskBar.InitMouseButtonSettings(2, 3)
        uiTaskBar.SaveMouseButtonSettings()
        self.assertEqual(readSettings(), "2\t3")

    def test_a_kept_list_sees_set_but_not_init(self):
        kept = uiTaskBar.GetMouseButtonSettings()
        uiTaskBar.SetMouseButtonSetting(TaskBar.MOUSE_BUTTON_RIGHT, 5)
        self.assertEqual(kept, [0, 5])
        uiTaskBar.InitMouseButtonSettings(1, 1)
        self.assertEqual(kept, [0, 5])
        with self.assertRaises(IndexError):
            uiTaskBar.SetMouseButtonSetting(2, 1)

    def test_unsigned32(self):
        for value, expected in ((-1, 4294967295), (7, 7), (2 ** 32 + 5, 5)):
            self.assertEqual(uiTaskBar.unsigned32(value), expected)


REQUIRED_CHILDREN = ("quick_slot_1", "quick_slot_2", "CharacterButton", "InventoryButton", "MessengerButton",
                     "SystemButton", "ExpandButton", "EXPGauge_01", "EXPGauge_04", "QuickPageNumber",
                     "QuickPageUpButton", "QuickPageDownButton", "LeftMouseButton", "RightMouseButton", "HPGauge",
                     "SPGauge", "STGauge", "HPRecoveryGaugeBar", "SPRecoveryGaugeBar", "HPGauge_Board",
                     "SPGauge_Board", "STGauge_Board", "EXP_Gauge_Board", "CalendarButton", "RampageGauge",
                     "RampageGauge2", "HPPoisonGauge", "HPPoisonRecoveryGaugeBar")


class TaskBarTest(unittest.TestCase):
    def setUp(self):
        removeSettings()
        self.seeded = gx.seededPlayer({player.HP: 40, player.MAX_HP: 100, player.HP_RECOVERY: 0,
                                       player.SP: 10, player.MAX_SP: 50, player.SP_RECOVERY: 0,
                                       player.EXP: 620, player.NEXT_EXP: 1000,
                                       player.STAMINA: 50, player.MAX_STAMINA: 100})
        self.seeded.__enter__()
        self.player = gx.EngineCalls(uiTaskBar.player)
        self.context = overridden(uiTaskBar, player=self.player)
        self.context.__enter__()

    def tearDown(self):
        self.context.__exit__(None, None, None)
        self.seeded.__exit__(None, None, None)
        removeSettings()
        fx.moveAway()
        wndMgrTest.Update()
        gc.collect()

    def build(self):
        taskBar = TaskBar()
        taskBar.LoadWindow()
        self.addCleanup(self.destroy, taskBar)
        return taskBar

    def destroy(self, taskBar):
        if taskBar.toggleButtonDict:
            taskBar.Destroy()

    def mouseFuncs(self):
        return self.player.called("SetMouseFunc")

    def test_the_build_binds_every_child_and_applies_the_default_modes(self):
        taskBar = self.build()
        for name in REQUIRED_CHILDREN:
            self.assertIsInstance(taskBar.GetChild(name), ui.Window, name)
        with self.assertRaises(KeyError):
            taskBar.GetChild("ChatButton")
        self.assertIs(taskBar.toggleButtonDict[TaskBar.BUTTON_EXPAND], taskBar.GetChild("ExpandButton"))
        self.assertEqual(sorted(taskBar.toggleButtonDict), [0, 1, 2, 3, 4, 5])
        self.assertEqual(uiTaskBar.GetMouseButtonSettings(), [2, 3])
        self.assertEqual(self.mouseFuncs()[-2:], [(player.MBT_LEFT, player.MBF_SMART),
                                                  (player.MBT_RIGHT, player.MBF_CAMERA)])
        left, right = taskBar.curMouseModeButton
        self.assertTrue(left.GetUpVisualFileName().lower().endswith("mouse_button_attack_01.sub"))
        self.assertTrue(right.GetUpVisualFileName().lower().endswith("mouse_button_camera_01.sub"))
        self.assertFalse(taskBar.curSkillButton.IsShow())
        self.assertFalse(taskBar.mouseModeButtonList[1].GetChild("button_skill").IsShow())
        self.assertFalse(taskBar.mouseImage.IsShow())
        self.assertFalse(taskBar.hpPoisonGauge.IsShow())
        self.assertTrue(taskBar.rampageGauge1.IsShow())
        self.assertFalse(taskBar.rampageGauge2.IsShow())
        self.assertEqual([(g.GetWidth(), g.GetHeight()) for g in taskBar.expGauge], [(0, 0)] * 4)
        self.assertEqual(sorted(taskBar.Childs), ["exp_false", "exp_true"])
        self.assertEqual(taskBar.GetWindowName(), "TaskBar")

    def test_a_right_to_left_locale_centres_the_system_tooltip(self):
        plain = self.build().GetChild("SystemButton").ToolTipText
        with overridden(uiTaskBar.localeInfo, IsARABIC=lambda: True):
            moved = self.build().GetChild("SystemButton").ToolTipText
        self.assertEqual(moved.GetLocalPosition(), ((-moved.GetWidth()) // 2, plain.GetLocalPosition()[1]))

    def test_the_choice_windows_stand_above_their_mode_buttons(self):
        taskBar = self.build()
        left, right = taskBar.curMouseModeButton
        (lx, ly), (rx, ry) = left.GetGlobalPosition(), right.GetGlobalPosition()
        leftWindow, rightWindow = taskBar.mouseModeButtonList
        self.assertEqual(leftWindow.GetGlobalPosition(), (lx, ly - 128 - 5))
        self.assertEqual(rightWindow.GetGlobalPosition(), (rx - 64 + 32, ry - 32 - 5))
        self.assertEqual(taskBar.curSkillButton.GetLocalPosition(), (right.GetLocalPosition()[0], 3))

    def test_saved_modes_and_their_fallbacks(self):
        cases = (
            ("1 4", [2, 3], (player.MBF_SMART, player.MBF_CAMERA)),
            ("5\t3", [5, 3], (player.MBF_AUTO, player.MBF_CAMERA)),
            ("2 4", [2, 4], (player.MBF_SMART, player.MBF_SKILL)),
            ("3 5", [2, 3], (player.MBF_SMART, player.MBF_CAMERA)),
            ("6 3", [2, 3], (player.MBF_SMART, player.MBF_CAMERA)),
            ("garbage", [2, 3], (player.MBF_SMART, player.MBF_CAMERA)),
        )
        for text, stored, (leftFunc, rightFunc) in cases:
            with self.subTest(text=text):
                writeSettings(text)
                self.player.calls.clear()
                taskBar = self.build()
                self.assertEqual(uiTaskBar.GetMouseButtonSettings(), stored)
                self.assertEqual(self.mouseFuncs()[-2:], [(player.MBT_LEFT, leftFunc), (player.MBT_RIGHT, rightFunc)])
                taskBar.Destroy()
                self.assertEqual(readSettings(), "%d\t%d" % tuple(stored))

    def test_clicking_a_choice_sets_the_mode_and_the_next_build_reads_it(self):
        taskBar = self.build()
        taskBar.ToggleLeftMouseButtonModeWindow()
        leftWindow = taskBar.mouseModeButtonList[TaskBar.MOUSE_BUTTON_LEFT]
        self.assertTrue(leftWindow.IsShow())
        button = leftWindow.GetChild("button_auto_attack")
        x, y = button.GetGlobalPosition()
        fx.click(x + 4, y + 4)
        wndMgrTest.Update()
        self.assertFalse(leftWindow.IsShow())
        self.assertEqual(self.mouseFuncs()[-1], (player.MBT_LEFT, player.MBF_AUTO))
        self.assertEqual(taskBar.curMouseModeButton[0].ToolTipText.GetText(), localeInfo.TASKBAR_AUTO)
        taskBar.Destroy()
        self.assertEqual(readSettings(), "5\t3")
        self.build()
        self.assertEqual(uiTaskBar.GetMouseButtonSettings(), [5, 3])

    def test_an_unknown_mode_is_stored_and_gives_the_engine_none(self):
        taskBar = self.build()
        before = taskBar.curMouseModeButton[1].GetUpVisualFileName()
        taskBar.SelectMouseButtonEvent(TaskBar.MOUSE_BUTTON_RIGHT, 7)
        self.assertEqual(uiTaskBar.GetMouseButtonSettings(), [2, 7])
        self.assertEqual(self.mouseFuncs()[-1], (player.MBT_RIGHT, TaskBar.NONE))
        self.assertEqual(taskBar.curMouseModeButton[1].GetUpVisualFileName(), before)

    def test_the_mode_choices_accept_replacement_values(self):
        taskBar = self.build()
        choose = taskBar.mouseModeButtonList[0].GetChild("button_camera").eventFunc
        choose(aevent=TaskBar.EVENT_AUTO)
        self.assertEqual(uiTaskBar.GetMouseButtonSettings(), [5, 3])
        choose()
        self.assertEqual(uiTaskBar.GetMouseButtonSettings(), [3, 3])

    def test_a_skill_pick_and_the_engine_report(self):
        taskBar = self.build()
        taskBar.ToggleRightMouseButtonModeWindow()
        self.assertTrue(taskBar.mouseModeButtonList[1].IsShow())
        taskBar.CloseSelectSkill(22)
        self.assertFalse(taskBar.mouseModeButtonList[1].IsShow())
        self.assertTrue(taskBar.curSkillButton.IsShow())
        self.assertFalse(taskBar.curMouseModeButton[1].IsShow())
        self.assertEqual(self.mouseFuncs()[-1], (player.MBT_RIGHT, player.MBF_SKILL))
        self.assertEqual(self.player.called("ChangeCurrentSkillNumberOnly")[-1], (21,))
        taskBar.SelectMouseButtonEvent(TaskBar.MOUSE_BUTTON_LEFT, TaskBar.EVENT_CAMERA)
        self.assertFalse(taskBar.curSkillButton.IsShow())
        self.assertTrue(taskBar.curMouseModeButton[1].IsShow())
        self.assertEqual(uiTaskBar.GetMouseButtonSettings(), [3, 3])

    def test_the_camera_picture(self):
        taskBar = self.build()
        taskBar.ShowMouseImage()
        self.assertTrue(taskBar.mouseImage.IsShow())
        taskBar.HideMouseImage()
        self.assertFalse(taskBar.mouseImage.IsShow())
        self.assertEqual(self.player.called("SetQuickCameraMode")[-1], (False,))

    def test_health_and_spell_point_gauges(self):
        taskBar = self.build()
        self.assertEqual(taskBar.tooltipHP.textLine.GetText(), "%s : 40 / 100" % localeInfo.TASKBAR_HP)
        self.assertFalse(taskBar.hpRecoveryGaugeBar.IsShow())
        for cur, recovery, width in ((40, 30, 66), (90, 30, 95)):
            taskBar.SetHP(cur, recovery, 100)
            self.assertEqual((taskBar.hpRecoveryGaugeBar.GetWidth(), taskBar.hpRecoveryGaugeBar.GetHeight()),
                             (width, 13))
            self.assertTrue(taskBar.hpRecoveryGaugeBar.IsShow())
        taskBar.SetHP(150, 0, 100)
        self.assertEqual(taskBar.tooltipHP.textLine.GetText(), "%s : 100 / 100" % localeInfo.TASKBAR_HP)
        self.assertFalse(taskBar.hpRecoveryGaugeBar.IsShow())
        before = taskBar.tooltipSP.textLine.GetText()
        taskBar.SetSP(10, 5, 0)
        self.assertEqual(taskBar.tooltipSP.textLine.GetText(), before)

    def test_poison_switches_the_gauge_and_the_recovery_bar(self):
        taskBar = self.build()
        for poisoned, gauge, bar, other in ((1, "hpPoisonGauge", "hpPoisonRecoveryGaugeBar", "hpRecoveryGaugeBar"),
                                            (0, "hpGauge", "hpRecoveryGaugeBar", "hpPoisonRecoveryGaugeBar")):
            with self.subTest(poisoned=poisoned), \
                    overridden(uiTaskBar.chrmgr, HasAffectByVID=lambda vid, affect: poisoned):
                taskBar.RefreshStatus()
                getattr(taskBar, other).Show()
                taskBar.SetHP(40, 30, 100)
                self.assertTrue(getattr(taskBar, gauge).IsShow())
                self.assertEqual([g for g in ("hpGauge", "hpPoisonGauge") if getattr(taskBar, g).IsShow()], [gauge])
                self.assertTrue(getattr(taskBar, bar).IsShow())
                self.assertEqual(getattr(taskBar, bar).GetWidth(), 66)
                self.assertFalse(getattr(taskBar, other).IsShow())

    def test_experience_bubbles(self):
        taskBar = self.build()
        for cur, maximum, shown, text in ((620, 1000, 3, "62.00"), (9, 10, 4, "90.00"), (500, 1000, 3, "50.00"),
                                          (1200, 1000, 4, "100.00"), (5, 0, 0, "0.00"), (2, 3, 0, "66.67"),
                                          (4294967295, 4294967295, 4, "100.00")):
            with self.subTest(cur=cur, maximum=maximum):
                taskBar.SetExperience(cur, maximum)
                self.assertEqual(sum(1 for bubble in taskBar.expGauge if bubble.IsShow()), shown)
                self.assertEqual(taskBar.tooltipEXP.textLine.GetText(), "%s : %s%%" % (localeInfo.TASKBAR_EXP, text))

    def test_the_experience_lock_and_the_coin(self):
        taskBar = self.build()
        taskBar.AntiExpStatus(1)
        taskBar.AntiExpStatus(2)
        self.assertTrue(taskBar.Childs["exp_false"].IsShow())
        self.assertFalse(taskBar.Childs["exp_true"].IsShow())
        taskBar.AntiExpStatus(0)
        self.assertTrue(taskBar.Childs["exp_true"].IsShow())
        self.assertFalse(taskBar.Childs["exp_false"].IsShow())
        with gx.recordedEngineModule(uiTaskBar, "net") as net:
            taskBar.OnClickAntiExp()
            taskBar.ShowGift()
            self.assertTrue(taskBar.wndGiftBox.IsShow())
            with overridden(uiTaskBar.app, QEL_ENABLE_ITEMSHOP=1):
                taskBar._TaskBar__RampageGauge_Click()
            self.assertTrue(taskBar.wndGiftBox.IsShow())
            with overridden(uiTaskBar.app, QEL_ENABLE_ITEMSHOP=0):
                taskBar._TaskBar__RampageGauge_Click()
            self.assertFalse(taskBar.wndGiftBox.IsShow())
        self.assertEqual(net.called("SendChatPacket"), [("/anti_exp",), ("/in_game_mall",)])

    def test_no_two_bar_buttons_overlap(self):
        names = ("LeftMouseButton", "quickslot_board", "RightMouseButton", "CalendarButton", "CharacterButton",
                 "InventoryButton", "MessengerButton", "SystemButton")
        for width in (800, 828, 829, 1024, 1280):
            with self.subTest(width=width):
                wndMgr.SetScreenSize(width, 600)
                self.addCleanup(wndMgr.SetScreenSize, SCREEN_WIDTH, SCREEN_HEIGHT)
                taskBar = self.build()
                taskBar.AntiExpStatus(0)
                windows = [taskBar.Childs["exp_true"]] + [taskBar.GetChild(name) for name in names]
                spans = sorted((w.GetGlobalPosition()[0], w.GetGlobalPosition()[0] + w.GetWidth(), w.GetWindowName())
                               for w in windows if w.IsShow())
                self.assertEqual(len(spans), len(windows))
                for (_x, end, name), (x, _end, after) in zip(spans, spans[1:]):
                    self.assertLessEqual(end, x, (name, after))
                self.assertLessEqual(spans[-1][1], width)

    def test_the_quick_slots_refresh_at_most_every_half_second(self):
        taskBar = self.build()
        refreshes = []
        taskBar.RefreshQuickSlot = lambda: refreshes.append(1)
        times = iter((1000, 1000, 1300, 1500, 1501, 1501))
        with overridden(uiTaskBar.app, GetGlobalTime=lambda: next(times)):
            taskBar.OnUpdate()
            taskBar.OnUpdate()
            taskBar.OnUpdate()
            taskBar.OnUpdate()
        self.assertEqual(len(refreshes), 2)

    def test_a_gauge_text_shows_while_the_pointer_is_over_its_board(self):
        taskBar = self.build()
        taskBar.Show()
        tooltips = {"HPGauge_Board": taskBar.tooltipHP, "SPGauge_Board": taskBar.tooltipSP,
                    "STGauge_Board": taskBar.tooltipST, "EXP_Gauge_Board": taskBar.tooltipEXP}
        for name in tooltips:
            with self.subTest(board=name):
                x, y = taskBar.GetChild(name).GetGlobalPosition()
                fx.move(x + 90, y + 3)
                wndMgrTest.Update()
                self.assertEqual({key for key, tooltip in tooltips.items() if tooltip.IsShow()}, {name})
        fx.moveAway()
        wndMgrTest.Update()
        self.assertFalse(any(tooltip.IsShow() for tooltip in tooltips.values()))

    def test_a_refused_drop_requests_nothing_and_empties_the_mouse(self):
        taskBar = self.build()
        controller = gx.RecordingStandIn(results={"isAttached": 1, "GetAttachedType": player.SLOT_TYPE_INVENTORY,
                                                  "GetAttachedSlotNumber": 3, "GetAttachedItemIndex": 27001})
        item = gx.RecordingStandIn(results={"CanAddToQuickSlotItem": 0})
        with overridden(uiTaskBar.mouseModule, mouseController=controller), overridden(uiTaskBar, item=item):
            taskBar.SelectEmptyQuickSlot(2)
            self.assertEqual(self.player.called("RequestAddLocalQuickSlot"), [])
            self.assertEqual(controller.named("DeattachObject"), [()])
            item.results["CanAddToQuickSlotItem"] = 1
            taskBar.SelectItemQuickSlot(5)
        self.assertEqual(self.player.called("RequestAddLocalQuickSlot"), [(5, player.SLOT_TYPE_INVENTORY, 3)])

    def test_the_refresh_draws_each_kind_of_entry(self):
        taskBar = self.build()
        entries = {0: (player.SLOT_TYPE_INVENTORY, 3), 1: (player.SLOT_TYPE_INVENTORY, 4),
                   2: (player.SLOT_TYPE_SKILL, 7), 3: (player.SLOT_TYPE_EMOTION, 51), 4: (9, 1),
                   5: (player.SLOT_TYPE_INVENTORY, 5)}
        items = {3: (27001, 1), 4: (27002, 2), 5: (0, 0)}
        engine = gx.RecordingStandIn(results={
            "GetQuickPage": 3, "GetLocalQuickSlot": lambda n: entries.get(n, (player.SLOT_TYPE_NONE, 0)),
            "GetItemIndex": lambda cell: items[cell][0], "GetItemCount": lambda cell: items[cell][1],
            "GetSkillIndex": 0, "GetItemVarekSocket": lambda cell, socket: 1 if socket == 0 else 0})
        engine.VAREK_SOCKET_MAX_NUM = 4
        for name in ("SLOT_TYPE_NONE", "SLOT_TYPE_INVENTORY", "SLOT_TYPE_SKILL", "SLOT_TYPE_EMOTION"):
            setattr(engine, name, getattr(player, name))
        log = []
        slots = [gx.RecordingStandIn(log), gx.RecordingStandIn(log)]
        taskBar.quickslot = slots
        with overridden(uiTaskBar, player=engine), \
                overridden(uiTaskBar.constInfo, IS_AUTO_POTION=lambda itemIndex: itemIndex == 27002):
            taskBar.RefreshQuickSlot()
        self.assertEqual(log, [
            ("SetItemSlot", 0, 27001, 0),
            ("ActivateSlot", 1), ("SetItemSlot", 1, 27002, 2),
            ("ClearSlot", 2),
            ("SetEmotionSlot", 3, 51), ("SetCoverButton", 3), ("SetSlotCount", 3, 0),
            ("RefreshSlot",),
            ("SetItemSlot", 5, 0, 0),
            ("ClearSlot", 6), ("ClearSlot", 7),
            ("RefreshSlot",),
        ])

    def test_skill_events_reach_the_first_matching_quick_slot_only(self):
        taskBar = self.build()
        entries = {1: (player.SLOT_TYPE_SKILL, 7), 5: (player.SLOT_TYPE_SKILL, 7)}
        engine = gx.RecordingStandIn(results={
            "GetLocalQuickSlot": lambda n: entries.get(n, (player.SLOT_TYPE_NONE, 0))})
        engine.SLOT_TYPE_SKILL = player.SLOT_TYPE_SKILL
        log = []
        taskBar.quickslot = [gx.RecordingStandIn(log), gx.RecordingStandIn(log)]
        with overridden(uiTaskBar, player=engine):
            taskBar.OnUseSkill(7, 2.5)
            taskBar.OnActivateSkill(7)
            taskBar.OnDeactivateSkill(7)
            taskBar.OnUseSkill(8, 1.0)
        self.assertEqual(log, [("SetSlotCoolTime", 1, 2.5), ("ActivateSlot", 1), ("DeactivateSlot", 1)])

    def test_paging_asks_the_player_state_for_the_next_and_previous_page(self):
        taskBar = self.build()
        engine = gx.RecordingStandIn(results={"GetQuickPage": 0})
        with overridden(uiTaskBar, player=engine):
            taskBar.GetChild("QuickPageUpButton").eventFunc()
            taskBar.GetChild("QuickPageDownButton").eventFunc()
        self.assertEqual(engine.named("SetQuickPage"), [(-1,), (1,)])

    def test_picking_up_and_moving_an_entry(self):
        taskBar = self.build()
        controller = gx.RecordingStandIn(results={"isAttached": 0})
        with overridden(uiTaskBar.mouseModule, mouseController=controller):
            taskBar.SelectItemQuickSlot(2)
            taskBar.UnselectItemQuickSlot(3)
        globalIndex = player.LocalQuickSlotIndexToGlobalQuickSlotIndex(2)
        self.assertEqual(controller.named("AttachObject"),
                         [(taskBar, player.SLOT_TYPE_QUICK_SLOT, globalIndex, globalIndex)])
        self.assertEqual(self.player.called("RequestUseLocalQuickSlot"), [(3,)])
        controller = gx.RecordingStandIn(results={"isAttached": 1, "GetAttachedType": player.SLOT_TYPE_QUICK_SLOT,
                                                  "GetAttachedSlotNumber": 26, "GetAttachedItemIndex": 26})
        with overridden(uiTaskBar.mouseModule, mouseController=controller):
            taskBar.SelectEmptyQuickSlot(6)
            taskBar.UnselectItemQuickSlot(1)
        self.assertEqual(self.player.called("RequestMoveGlobalQuickSlotToLocalQuickSlot"), [(26, 6)])
        self.assertEqual(self.player.called("RequestUseLocalQuickSlot"), [(3,)])
        self.assertEqual(len(controller.named("DeattachObject")), 2)

    def test_destroy_twice_and_a_failed_save(self):
        taskBar = self.build()
        os.rmdir("Settings")
        try:
            taskBar.Destroy()
        finally:
            os.makedirs("Settings", exist_ok=True)
        self.assertEqual(taskBar.mouseModeButtonList, 0)
        taskBar.Destroy()
        self.assertEqual(readSettings(), "2\t3")


class SharedToolTip(ui.Window):
    def __init__(self):
        ui.Window.__init__(self)
        self.hideCount = 0

    def HideToolTip(self):
        self.hideCount += 1


class SkillButtonTest(unittest.TestCase):
    def tearDown(self):
        gc.collect()
        wndMgrTest.Update()

    def test_destroying_a_button_hides_the_shared_tooltip_and_keeps_it(self):
        tooltip = SharedToolTip()
        button = TaskBar.SkillButton()
        button.SetSkillToolTip(tooltip)
        button.Show()
        button.Destroy()
        self.assertEqual(tooltip.hideCount, 1)
        self.assertFalse(getattr(tooltip, "WocIsDestroyed", False))
        self.assertFalse(button.IsShow())
        self.assertIsNone(button.tooltipSkill)

    def test_events_and_arguments(self):
        calls = []
        button = TaskBar.SkillButton()
        button.OnSelectItemSlot(0)
        for arg, expected in ((0, ()), (22, (22,))):
            button.SetSkillEvent(lambda *args: calls.append(args), arg)
            button.OnSelectItemSlot(0)
            self.assertEqual(calls[-1], expected)
        self.assertEqual(len(calls), 2)
        self.assertEqual((button.GetSlotIndex(), button.GetSkillIndex()), (0, 0))
        button.RefreshSkill()
        self.assertEqual(button.GetSlotIndex(), 0)


class TextToolTipTest(unittest.TestCase):
    def test_the_text_follows_the_cursor_without_a_clamp(self):
        for owner, name in ((TaskBar, "NONAME_Window"), (uiTaskBar.GiftBox, "GiftBox"),
                            (uiTaskBar.EnergyBar, "EnergyBar")):
            tooltip = owner.TextToolTip()
            self.assertEqual(tooltip.GetWindowName(), name)
            for mouse, expected in (((400, 300), (400, 285)), ((10, 5), (10, -10))):
                with overridden(uiTaskBar.wndMgr, GetMousePosition=lambda: mouse):
                    tooltip.OnRender()
                self.assertEqual(tooltip.textLine.GetLocalPosition(), expected)


class CompanionWindowTest(unittest.TestCase):
    def tearDown(self):
        gc.collect()

    def test_energy_pictures(self):
        bar = uiTaskBar.EnergyBar()
        bar.LoadWindow()
        pictures = {"empty": bar.energyEmpty, "hungry": bar.energyHungry, "full": bar.energyFull}
        for left, span, expected in ((0, 7200, "empty"), (-30, 7200, "empty"), (1079, 7200, "hungry"),
                                     (1080, 7200, "full"), (9000, 7200, "full"), (5, 20, "full"), (2, 20, "hungry"),
                                     (5, 0, "full")):
            with self.subTest(left=left, span=span):
                bar.SetEnergy(12, left, span)
                self.assertEqual({name for name, picture in pictures.items() if picture.IsShow()}, {expected})
                self.assertEqual(bar.tooltipEnergy.textLine.GetText(), localeInfo.TOOLTIP_ENERGY(12))
        bar.Destroy()
        self.assertEqual((bar.energyFull, bar.energyGaugeToolTip, bar.tooltipEnergy), (None, 0, 0))

    def test_the_energy_status_comes_from_the_player_and_the_server_clock(self):
        bar = uiTaskBar.EnergyBar()
        bar.LoadWindow()
        with gx.seededPlayer({player.ENERGY: 7, player.ENERGY_END_TIME: 50000}):
            for now, expected in ((50000 - 1079, bar.energyHungry), (50000 - 7200, bar.energyFull),
                                  (50030, bar.energyEmpty)):
                with overridden(uiTaskBar.app, GetGlobalTimeStamp=lambda: now):
                    bar.RefreshStatus()
                self.assertEqual([p for p in (bar.energyEmpty, bar.energyHungry, bar.energyFull) if p.IsShow()],
                                 [expected])
            self.assertEqual(bar.tooltipEnergy.textLine.GetText(), localeInfo.TOOLTIP_ENERGY(7))
        bar.Destroy()

    def test_the_gift_box_binds_its_two_elements(self):
        box = uiTaskBar.GiftBox()
        box.LoadWindow()
        self.assertIs(box.giftBoxIcon, box.GetChild("GiftBox_Icon"))
        self.assertIs(box.giftBoxToolTip, box.GetChild("GiftBox_ToolTip"))
        self.assertFalse(box.IsShow())
        box.Destroy()
        self.assertEqual((box.giftBoxIcon, box.giftBoxToolTip), (0, 0))

    def test_the_expanded_task_bar(self):
        # Without the slide-down animation a hide takes effect at once, with no frames to wait for.
        with overridden(uiTaskBar.app, QEL_ENABLE_ANIMATED_WINDOW=0):
            bar = uiTaskBar.ExpandedTaskBar()
        self.assertEqual(bar.GetWindowName(), "ExpandedTaskBar")
        bar.LoadWindow()
        self.assertEqual(list(bar.toggleButtonDict), [uiTaskBar.ExpandedTaskBar.BUTTON_DRAGON_SOUL])
        self.assertFalse(bar.toggleButtonDict[0].IsShow())
        clicked = []
        bar.SetToggleButtonEvent(0, lambda: clicked.append(1))
        bar.toggleButtonDict[0].eventFunc()
        self.assertEqual(clicked, [1])
        with self.assertRaises(KeyError):
            bar.SetToolTipText(1, "x")
        bar.Show()
        self.assertTrue(bar.OnPressEscapeKey())
        self.assertFalse(bar.IsShow())
        bar.Destroy()


if __name__ == "__main__":
    unittest.main()
