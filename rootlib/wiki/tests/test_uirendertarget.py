"""The model preview windows of uirendertarget over the real window manager, render targets,
item and mob tables and race data: the race and item rules, the preview panel with its race and
gender selection, motions, turning and zooming, the model search window, the framed board and
the item preview widget. The renderTarget calls are recorded on their way to the engine."""
import gc
import importlib
import os
import sys
import unittest

import app
import chr
import chrmgr
import ime
import imetest
import item
import renderTarget
import wndMgr
import wndMgrTest
import controlfixture as fx
from uifixture import ui, localeInfo, overridden
from gamedatafixture import itemRecord, mobRecord, loadItems, loadMobs
import sampletexts

# The module imports the race settings, whose emotion table reads its texts at import.
sampletexts.install()

import uirendertarget as rt  # noqa: E402

DEVICE_WIDTH, DEVICE_HEIGHT = 640, 600
PATTERN = "d:/quor vuva/ui/pattern/"
RACE_BUTTON, GENDER_BUTTON, REPLAY_BUTTON, SEARCH_BUTTON = 45, 42, 22, 17
COMBO_WIDTH, COMBO_HEIGHT = 120, 18

W, A = item.ITEM_ANTIFLAG_WARRIOR, item.ITEM_ANTIFLAG_ASSASSIN
S, SH = item.ITEM_ANTIFLAG_SURA, item.ITEM_ANTIFLAG_SHAMAN
FEMALE, MALE = item.ITEM_ANTIFLAG_FEMALE, item.ITEM_ANTIFLAG_MALE
WEAPON, ARMOR, COSTUME, PET = item.ITEM_TYPE_WEAPON, item.ITEM_TYPE_ARMOR, item.ITEM_TYPE_COSTUME, item.ITEM_TYPE_PET

# The item table of the tests: (number, name, type, subtype, anti-flags, values).
SWORD_FAMILY = [(100 + level, "Long Sword+%d" % level, WEAPON, item.WEAPON_SWORD, 0, ()) for level in range(10)]
ITEMS = SWORD_FAMILY + [
    (150, "Sword of Ash", WEAPON, item.WEAPON_SWORD, 0, ()),
    (160, "Swordfish Cap", ARMOR, 1, 0, ()),
    (170, "Sword+Shield", WEAPON, item.WEAPON_SWORD, 0, ()),
    (200, "Axe For Men", WEAPON, item.WEAPON_SWORD, FEMALE, ()),
    (201, "Axe Without Assassins", WEAPON, item.WEAPON_SWORD, A, ()),
    (202, "Bell Costume", COSTUME, item.COSTUME_TYPE_WEAPON, W | A | S, (0, 0, 0, item.WEAPON_BELL)),
    (203, "Hair Style", COSTUME, item.COSTUME_TYPE_HAIR, W | A, ()),
    (204, "Shaman Robe", ARMOR, item.ARMOR_BODY, W | A | S, ()),
    (205, "Shaman Woman Robe", ARMOR, item.ARMOR_BODY, W | A | S | MALE, ()),
    (206, "Axe Without Warriors", WEAPON, item.WEAPON_SWORD, W, ()),
    (207, "Bow Costume", COSTUME, item.COSTUME_TYPE_WEAPON, W, (0, 0, 0, item.WEAPON_BOW)),
    (208, "Axe For Men But Warriors", WEAPON, item.WEAPON_SWORD, W | FEMALE, ()),
    (209, "Axe For Nobody", WEAPON, item.WEAPON_SWORD, FEMALE | MALE, ()),
    (210, "Arrow", WEAPON, item.WEAPON_ARROW, 0, ()),
    (211, "Quiver", WEAPON, item.WEAPON_QUIVER, 0, ()),
    (212, "Mount Seal", COSTUME, item.COSTUME_TYPE_MOUNT, 0, (0, 0, 0, 0, 101)),
    (213, "Pet Egg", PET, 3, 0, (102,)),
    (214, "Angel Wings", COSTUME, item.COSTUME_TYPE_WING, 0, ()),
    (215, "Pet Costume", COSTUME, item.COSTUME_TYPE_PET, 0, (102,)),
    (216, "Silk Sash", COSTUME, item.COSTUME_TYPE_ACCE, 0, ()),
    (217, "Body Costume", COSTUME, item.COSTUME_TYPE_BODY, 0, ()),
    (218, "Odd Costume", COSTUME, item.COSTUME_TYPE_WEAPON, W | A | S | SH, (0, 0, 0, 9)),
    (219, "Helmet", ARMOR, 1, 0, ()),
    (1009, "Blade+9", WEAPON, 0, 0, ()),
    (2009, "Blade+007", WEAPON, 0, 0, ()),
    (3009, "Blade", WEAPON, 0, 0, ()),
    (4009, "Blade+", WEAPON, 0, 0, ()),
    (5009, "Blade+9 old", WEAPON, 0, 0, ()),
    (6009, "Blade+1+9", WEAPON, 0, 0, ()),
]
# (number, shown name, second name, kind): a dog with a wait and a dead motion, a boar, a
# stone, a guard of a kind the search skips, and a framed model.
MOBS = [(101, "Wild Dog", "hound", 0), (102, "Wild Boar", "", 0), (103, "Metin Stone", "", 2),
        (104, "Village Guard", "", 1), (34213, "Dragon Statue", "", 0)]


def writePictures():
    os.makedirs(PATTERN, exist_ok=True)
    for name in ("LeftTop", "LeftBottom", "RightTop", "RightBottom"):
        fx.framedPicture((PATTERN + "Board_Corner_%s.tga" % name).lower(), 32, 32, fx.RED, fx.WHITE)
    for name, size in {"Left": (32, 128), "Right": (32, 128), "Top": (128, 32), "Bottom": (128, 32)}.items():
        fx.plainPicture((PATTERN + "Board_Line_%s.tga" % name).lower(), size[0], size[1], fx.BLUE)
    fx.plainPicture((PATTERN + "Board_Base.tga").lower(), 128, 128, fx.BLACK)
    for name in ("left", "center", "right"):
        fx.plainPicture(PATTERN + "titlebar_%s.tga" % name, 32, 23, fx.RED)
    for folder in ("render/face", "render/gender", "render/board"):
        os.makedirs(folder, exist_ok=True)
    for state in range(3):
        for race in range(4):
            fx.framedPicture("render/face/race_%d_%d.tga" % (race, state), RACE_BUTTON, RACE_BUTTON, fx.GREY, fx.WHITE)
        for gender in range(2):
            fx.framedPicture("render/gender/%d_%d.tga" %
                             (gender, state), GENDER_BUTTON, GENDER_BUTTON, fx.GREY, fx.WHITE)
        fx.framedPicture("render/refresh_%d.tga" % state, REPLAY_BUTTON, REPLAY_BUTTON, fx.GREY, fx.WHITE)
        fx.framedPicture("render/search_btn_%d.tga" % state, SEARCH_BUTTON, SEARCH_BUTTON, fx.GREY, fx.WHITE)
    fx.framedPicture("render/class_image.tga", COMBO_WIDTH, COMBO_HEIGHT, fx.BLACK, fx.GREY)
    fx.plainPicture("render/preview_back.tga", 16, 16, fx.BLUE)
    for side in ("corner_left_top", "corner_left_bottom", "corner_right_top", "corner_right_bottom", "left", "right",
                 "top", "bottom", "base"):
        fx.plainPicture("render/board/%s.tga" % side, 7, 7, fx.CYAN)


def registerDogRace():
    """Race data for monster 101 with the wait and dead motions, and none for the others."""
    with open("dog.msm", "w") as stream:
        stream.write("ScriptType RaceDataScript\n")
    for name in ("wait", "dead"):
        with open("%s.msa" % name, "w") as stream:
            stream.write('ScriptType MotionData\nMotionFileName "%s.gr2"\nMotionDuration 1.0\n' % name)
    chrmgr.CreateRace(101)
    chrmgr.SelectRace(101)
    chrmgr.LoadLocalRaceData("dog.msm")
    chrmgr.RegisterMotionMode(chr.MOTION_MODE_GENERAL)
    chrmgr.RegisterMotionData(chr.MOTION_MODE_GENERAL, chr.MOTION_WAIT, "wait.msa")
    chrmgr.RegisterMotionData(chr.MOTION_MODE_GENERAL, chr.MOTION_DEAD, "dead.msa")


def setUpModule():
    global _locale
    _locale = overridden(localeInfo, UI_CLOSE="Close", UI_ITEM="Item", IsARABIC=lambda: False,
                         RENDER_TARGET="Model preview", RENDER_MOVE_TEXT="Drag to turn",
                         RENDER_WHEEL_TEXT="Wheel to zoom")
    _locale.__enter__()
    fx.startDevice(DEVICE_WIDTH, DEVICE_HEIGHT)
    ime.Enable()
    writePictures()
    loadItems(itemRecord(vnum, name, itemType, subType, flags, values)
              for vnum, name, itemType, subType, flags, values in ITEMS)
    loadMobs(mobRecord(vnum, shown, second, kind) for vnum, shown, second, kind in MOBS)
    registerDogRace()


def tearDownModule():
    gc.collect()
    renderTarget.Destroy()
    ime.Disable()
    fx.stopDevice()
    _locale.__exit__(None, None, None)


def entries(motionBox):
    listBox = motionBox.listBox
    return [(listBox.keyDict[index], listBox.textDict[index]) for index in range(len(listBox.itemList))]


class EngineCalls:
    """Records the renderTarget calls the previews make and passes each on to the engine."""

    NAMES = ("SelectModel", "ResetModel", "SetVisibility", "SetScale", "SetArmor", "SetWeapon", "SetHair",
             "SetAcce", "SetWing", "SetMotionIndex", "RotateEyeAroundTarget", "Zoom", "SetModelV3Eye",
             "SetModelV3Target", "SetRotation", "SetBackground")

    def __init__(self):
        self.calls = []

    def __wrap(self, name):
        real = getattr(renderTarget, name)

        def call(*args):
            self.calls.append((name,) + args)
            return real(*args)
        return call

    def __enter__(self):
        self.patch = overridden(renderTarget, **{name: self.__wrap(name) for name in self.NAMES})
        self.patch.__enter__()
        return self

    def __exit__(self, *exc):
        self.patch.__exit__(*exc)

    def named(self, *names):
        return [call for call in self.calls if call[0] in names]

    def clear(self):
        del self.calls[:]


class PreviewTestCase(unittest.TestCase):
    """Each test starts without render targets, so the first preview made takes index 50."""

    def setUp(self):
        renderTarget.Destroy()
        self.engine = EngineCalls().__enter__()
        self.parent = ui.Window()
        self.parent.SetSize(DEVICE_WIDTH, DEVICE_HEIGHT)
        self.parent.Show()
        self.cursor = overridden(app, SetCursor=self.recordCursor, GetCursorPosition=lambda: self.cursorPosition)
        self.cursor.__enter__()
        self.cursors = []
        self.cursorPosition = (0, 0)

    def tearDown(self):
        self.cursor.__exit__(None, None, None)
        self.engine.__exit__(None, None, None)
        for _ in range(4):
            wndMgr.KillFocus()
        fx.moveAway()
        self.parent = None
        gc.collect()
        wndMgrTest.Update()

    def recordCursor(self, shape):
        self.cursors.append(shape)

    def makePanel(self, x=0, y=0):
        panel = rt.MultiFunctionalRender(self.parent, x, y, 400, 400)
        self.engine.clear()
        return panel


class RulesTest(PreviewTestCase):
    def setUp(self):
        PreviewTestCase.setUp(self)
        self.panel = self.makePanel()

    def test_items_that_can_be_shown(self):
        cases = [(100, True), (210, False), (211, True), (200, True), (219, False), (213, True), (212, True),
                 (203, True), (216, True), (217, True), (202, True), (214, True), (215, True)]
        for vnum, expected in cases:
            with self.subTest(vnum=vnum):
                self.assertIs(rt.IsCanShowItems(vnum), expected)
                self.assertEqual(item.GetItemName(), dict((v, n) for v, n, *rest in ITEMS)[vnum])
        with overridden(app, QEL_ENABLE_WING_COSTUME_SYSTEM=0, QEL_ENABLE_COSTUME_PET_SYSTEM=0):
            self.assertIs(rt.IsCanShowItems(214), False)
            self.assertIs(rt.IsCanShowItems(215), False)
            self.assertIs(rt.IsCanShowItems(213), True)

    def test_refine_level_taken_off(self):
        cases = [(1009, (1000, True)), (2009, (2002, True)), (3009, (3009, False)), (4009, (4009, False)),
                 (5009, (5009, False)), (6009, (6009, False)), (100, (100, True)), (105, (100, True))]
        for vnum, expected in cases:
            with self.subTest(vnum=vnum):
                self.assertEqual(rt.getRealVnum(vnum), expected)
        # An unknown number answers for the fallback item and keeps the number given.
        self.assertEqual(rt.getRealVnum(99999), (99999, False))
        self.assertEqual(item.GetItemName(), "Fallback item")

    def test_length_key_counts_bytes(self):
        self.assertEqual(rt.get_length(("Long Sword", 100)), 10)
        self.assertEqual(rt.get_length(("\uac00a", 1)), 3)
        with self.assertRaises(IndexError):
            rt.get_length(())

    def test_listed_models_are_framed(self):
        rt.UcanModelKamera(50, 34213)
        eye, target = self.engine.named("SetModelV3Eye"), self.engine.named("SetModelV3Target")
        self.assertEqual([call[:2] for call in eye + target], [("SetModelV3Eye", 50), ("SetModelV3Target", 50)])
        for got, expected in zip(eye[0][2:] + target[0][2:], (0.0, -621.6, 145.6, 0.0, 0.0, 145.6)):
            self.assertAlmostEqual(got, expected, delta=0.1)
        self.engine.clear()
        rt.UcanModelKamera(50, 101)
        self.assertEqual(self.engine.calls, [])

    def test_can_equip(self):
        # (item, race, answer): 208 bars warriors and women.
        cases = [(208, 4, 1), (208, 0, 1), (208, 6, 2), (208, 2, 0), (200, 1, 2), (200, 5, 0), (206, 0, 1),
                 (100, 3, 0), (209, 0, 2), (209, 3, 2)]
        for vnum, race, expected in cases:
            with self.subTest(vnum=vnum, race=race):
                item.SelectItem(vnum)
                self.assertEqual(self.panel.CanEquipItem(race), expected)

    def test_valid_race(self):
        cases = [(204, 0, 7), (204, 4, 3), (206, 0, 0), (207, 0, 5), (207, 4, 1), (200, 1, 5), (100, 6, 6),
                 (202, 4, 3)] + [(205, race, 3) for race in range(8)]
        for vnum, race, expected in cases:
            with self.subTest(vnum=vnum, race=race):
                item.SelectItem(vnum)
                self.assertEqual(self.panel.GetValidRace(race), expected)
        item.SelectItem(206)
        self.assertEqual(self.panel.GetValidRace(), 0)

    def test_race_tables(self):
        self.assertEqual([self.panel.GetOtherSexRace(race) for race in range(8)], [4, 5, 6, 7, 0, 1, 2, 3])
        with self.assertRaises(KeyError):
            self.panel.GetOtherSexRace(8)
        self.assertEqual(self.panel.GetRealRace(0), [0, 5, 2, 7])
        self.assertEqual(self.panel.GetRealRace(1), [4, 1, 6, 3])
        self.assertEqual(self.panel.GetRealRace(2), [4, 1, 6, 3])
        self.assertIsNot(self.panel.GetRealRace(0), self.panel.GetRealRace(0))
        item.SelectItem(218)
        with self.assertRaises(KeyError):
            self.panel.GetValidRace(0)

    def test_all_race_items(self):
        cases = [(203, True), (217, True), (216, True), (214, True), (204, True), (200, False), (202, False),
                 (212, False), (213, False), (100, False)]
        for vnum, expected in cases:
            with self.subTest(vnum=vnum):
                item.SelectItem(vnum)
                self.assertIs(self.panel.IsAllRaceItems(), expected)


class PanelTest(PreviewTestCase):
    def test_layout_of_a_400_panel(self):
        panel = self.makePanel(7, 30)
        self.assertEqual(panel.GetRenderIndex(), 50)
        self.assertEqual(tuple(panel.GetLocalPosition()), (7, 30))
        self.assertEqual((panel.GetWidth(), panel.GetHeight()), (400, 400))
        races = panel.children["raceList"]
        self.assertEqual([tuple(button.GetLocalPosition()) for button in races],
                         [(100 + j * (RACE_BUTTON + 5), 395 - RACE_BUTTON) for j in range(4)])
        self.assertEqual([tuple(button.GetLocalPosition()) for button in panel.children["genderList"]],
                         [(70, 370 - GENDER_BUTTON), (288, 370 - GENDER_BUTTON)])
        self.assertEqual(tuple(panel.children["refreshMotionIndex"].GetLocalPosition()), (385 - REPLAY_BUTTON, 10))
        motionBox = panel.children["motionIndexList"]
        self.assertEqual(tuple(motionBox.imagebox.GetLocalPosition()), (400 - COMBO_WIDTH + 3 - 10, 5))
        self.assertEqual(tuple(motionBox.GetLocalPosition()), (400 - (COMBO_WIDTH - 3) - 10, 5))
        self.assertEqual([tuple(panel.children[key].GetLocalPosition()) for key in ("moveText", "zoomText")],
                         [(390, 325), (390, 350)])
        self.assertEqual(panel.children["moveText"].GetText(), "Drag to turn")
        self.assertEqual(panel.children["motionList"],
                         [[1, "Wait"], [5, "Damage"], [7, "Stand Up"], [11, "Dead"], [13, "Normal Attack"],
                          [33, "Skill 1"], [34, "Skill 2"], [35, "Skill 3"], [36, "Skill 4"]])
        self.assertEqual(motionBox.textLine.GetText(), "Wait")
        # Male warrior chosen, nothing built, the target hidden with the panel's own settings.
        self.assertEqual((panel.children["genderIndex"], panel.children["raceIndex"]), (0, 0))
        self.assertEqual([button.IsDown() for button in races], [1, 0, 0, 0])
        self.assertEqual(renderTarget.IsShow(50), 0)

    def test_indexes_are_taken_in_turn_and_shared_when_all_are_taken(self):
        first, second = self.makePanel(), self.makePanel()
        self.assertEqual((first.GetRenderIndex(), second.GetRenderIndex()), (50, 51))
        holders = [ui.RenderTarget() for _ in range(52, 85)]
        for index, holder in zip(range(52, 85), holders):
            holder.SetSize(8, 8)
            holder.SetRenderTarget(index)
        self.assertEqual(self.makePanel().GetRenderIndex(), 70)

    def test_items_dress_the_chosen_character(self):
        # (item, dressing call): armour and body costume, weapon and costume weapon, hair, sash, wings.
        cases = [(204, "SetArmor"), (217, "SetArmor"), (100, "SetWeapon"), (211, "SetWeapon"), (203, "SetHair"),
                 (216, "SetAcce"), (214, "SetWing")]
        panel = self.makePanel()
        dressing = ("SetArmor", "SetWeapon", "SetHair", "SetAcce", "SetWing")
        for vnum, call in cases:
            with self.subTest(vnum=vnum):
                self.engine.clear()
                panel.PrepareRenderTarget(0, vnum)
                expected = [("SetScale", 50, 1.0), ("ResetModel", 50), ("SelectModel", 50, 0),
                            ("SetVisibility", 50, True), (call, 50, vnum) + ((False,) if call == "SetHair" else ())]
                self.assertEqual(self.engine.named("SetScale", "ResetModel", "SelectModel", "SetVisibility",
                                                   *dressing), expected)
                self.assertEqual(renderTarget.IsShow(50), 1)
                self.assertEqual((panel.children["renderType"], panel.children["vnumIndex"]), (0, vnum))
        with overridden(app, QEL_ENABLE_WING_COSTUME_SYSTEM=0):
            self.engine.clear()
            panel.PrepareRenderTarget(0, 214, True)
            self.assertEqual(self.engine.named(*dressing), [])

    def test_an_arrow_shows_the_bare_character(self):
        panel = self.makePanel()
        panel.PrepareRenderTarget(0, 210, True)
        self.assertEqual(self.engine.named("SelectModel", "SetArmor", "SetWeapon"), [("SelectModel", 50, 0)])

    def test_mounts_and_pets_show_their_monster(self):
        for vnum, monster in ((212, 101), (213, 102), (215, 102)):
            with self.subTest(vnum=vnum):
                panel = self.makePanel()
                panel.PrepareRenderTarget(0, vnum)
                self.assertEqual((panel.children["renderType"], panel.children["vnumIndex"]), (1, monster))
                self.assertEqual(self.engine.named("SelectModel"), [("SelectModel", panel.GetRenderIndex(), monster)])

    def test_a_monster_lists_its_own_motions_and_plays_wait(self):
        panel = self.makePanel()
        panel.PrepareRenderTarget(1, 101)
        motionBox = panel.children["motionIndexList"]
        self.assertEqual(entries(motionBox), [(1, "Wait"), (11, "Dead")])
        self.assertEqual(motionBox.textLine.GetText(), "Wait")
        self.assertEqual(panel.children["motionIndex"], 1)
        self.assertEqual(self.engine.named("SetMotionIndex")[-1], ("SetMotionIndex", 50, 1))
        # The motion controls replace the race and gender buttons.
        self.assertTrue(motionBox.IsShow() and motionBox.imagebox.IsShow())
        self.assertTrue(panel.children["refreshMotionIndex"].IsShow())
        self.assertFalse(any(button.IsShow() for button in panel.children["raceList"] + panel.children["genderList"]))
        # A monster without race data has no model: the list stays empty, "Wait" is still shown.
        panel.PrepareRenderTarget(1, 102)
        self.assertEqual(entries(motionBox), [])
        self.assertEqual(motionBox.textLine.GetText(), "Wait")

    def test_framed_monsters_get_their_camera(self):
        panel = self.makePanel()
        panel.PrepareRenderTarget(1, 34213)
        self.assertEqual([call[0] for call in self.engine.named("SelectModel", "SetModelV3Eye", "SetModelV3Target",
                                                                "SetVisibility")],
                         ["SelectModel", "SetModelV3Eye", "SetModelV3Target", "SetVisibility"])

    def test_choosing_and_replaying_a_motion(self):
        panel = self.makePanel()
        panel.PrepareRenderTarget(1, 101)
        motionBox = panel.children["motionIndexList"]
        self.engine.clear()
        motionBox.OnSelectItem(34, "Skill 2")
        self.assertEqual((panel.children["motionIndex"], motionBox.textLine.GetText()), (34, "Skill 2"))
        replay = panel.children["refreshMotionIndex"]
        x, y = replay.GetGlobalPosition()
        fx.click(x + 5, y + 15)
        self.assertEqual(self.engine.named("SetMotionIndex"), [("SetMotionIndex", 50, 34)] * 2)
        self.engine.clear()
        panel._MultiFunctionalRender__ClickMotionIndex(2)
        self.assertEqual((panel.children["motionIndex"], self.engine.calls), (34, []))
        # An item preview leaves the drop-down and the motion as they were.
        panel.PrepareRenderTarget(0, 100)
        self.assertEqual((len(entries(motionBox)), panel.children["motionIndex"]), (2, 34))

    def test_right_drag_turns_the_view(self):
        panel = self.makePanel()
        panel.PrepareRenderTarget(0, 100)
        self.cursorPosition = (100, 100)
        wndMgrTest.MouseMove(100, 100)
        wndMgrTest.RightButtonDown(100, 100)
        self.assertEqual(self.cursors, [app.CAMERA_ROTATE])
        self.assertTrue(panel.CanCheckMouse())
        fx.frame()
        self.assertEqual(self.engine.named("RotateEyeAroundTarget"), [])
        self.cursorPosition = (110, 120)
        fx.frame()
        fx.frame()
        self.assertEqual(self.engine.named("RotateEyeAroundTarget"), [("RotateEyeAroundTarget", 50, 6.0, 3.0)] * 2)
        # The release reaches the panel wherever the cursor is; the view keeps its last turn.
        self.engine.clear()
        wndMgrTest.MouseMove(600, 580)
        wndMgrTest.RightButtonUp(600, 580)
        self.assertEqual(self.cursors, [app.CAMERA_ROTATE, app.NORMAL])
        self.assertIs(panel.children["isDrag"], False)
        fx.frame()
        self.assertEqual(self.engine.calls, [])

    def test_wheel_zooms_only_a_shown_model(self):
        panel = self.makePanel()
        wndMgrTest.MouseMove(200, 150)
        self.assertIs(wndMgrTest.MouseWheel(120), False)
        panel.PrepareRenderTarget(0, 100)
        self.assertIs(wndMgrTest.MouseWheel(120), True)
        self.assertIs(wndMgrTest.MouseWheel(-120), True)
        self.assertEqual(self.engine.named("Zoom"), [("Zoom", 50, app.CAMERA_TO_NEGATIVE),
                                                     ("Zoom", 50, app.CAMERA_TO_POSITIVE)])
        self.assertIs(panel.Close(), True)
        self.assertEqual(renderTarget.IsShow(50), 0)
        self.assertIs(panel.CanCheckMouse(), False)
        self.assertIs(panel.OnMouseWheel(120), False)
        self.assertTrue(panel.IsShow())

    def test_destroyed_panel_uses_no_index(self):
        panel = self.makePanel()
        panel.PrepareRenderTarget(0, 100)
        panel.Destroy()
        self.assertEqual(panel.GetRenderIndex(), -1)
        self.assertIs(panel.CanCheckMouse(), False)
        panel.RefreshMotionIndex()
        self.assertEqual(renderTarget.IsShow(50), 1)


class SelectionTest(PreviewTestCase):
    def setUp(self):
        PreviewTestCase.setUp(self)
        self.panel = self.makePanel()

    def choose(self, genderIndex, raceIndex):
        self.panel.SetGenderIndex(genderIndex, False)
        self.panel.SetRaceIndex(raceIndex, False)

    def selection(self):
        children = self.panel.children
        return children["genderIndex"], children["raceIndex"]

    def pressed(self, key):
        return [button.IsDown() for button in self.panel.children[key]]

    def models(self):
        return [call[2] for call in self.engine.named("SelectModel")]

    def test_monster_after_item_hides_the_choice_and_keeps_it(self):
        self.choose(1, 2)
        self.panel.PrepareRenderTarget(0, 100)
        self.panel.PrepareRenderTarget(1, 101)
        self.assertFalse(any(button.IsShow() for button in self.panel.children["raceList"]))
        self.assertTrue(self.panel.children["motionIndexList"].IsShow())
        self.assertEqual(self.selection(), (1, 2))
        self.assertEqual(self.models(), [6, 101])

    def test_all_race_item_keeps_the_choice(self):
        self.choose(1, 3)
        self.panel.PrepareRenderTarget(0, 203)
        self.assertEqual(self.panel.children["blockRace"], [])
        self.assertEqual((self.selection(), self.models()), ((1, 3), [3]))
        self.assertTrue(all(button.IsShow() for button in self.panel.children["raceList"]))

    def test_item_for_men_moves_a_woman_to_the_same_job(self):
        self.choose(1, 1)
        self.panel.PrepareRenderTarget(0, 200)
        self.assertEqual((self.selection(), self.models()), ((0, 1), [5]))
        self.assertEqual(self.panel.children["blockRace"], [])
        self.assertEqual((self.pressed("raceList"), self.pressed("genderList")), ([0, 1, 0, 0], [1, 0]))
        # A man keeps his choice in one pass.
        self.engine.clear()
        self.choose(0, 2)
        self.panel.PrepareRenderTarget(0, 200)
        self.assertEqual((self.selection(), self.models()), ((0, 2), [2]))

    def test_barred_job_moves_to_the_warrior(self):
        self.choose(0, 1)
        self.panel.PrepareRenderTarget(0, 201)
        self.assertEqual((self.selection(), self.models()), ((0, 0), [0]))
        self.assertEqual(self.panel.children["blockRace"], [5])

    def test_bell_costume_moves_to_the_shaman(self):
        self.choose(1, 0)
        self.panel.PrepareRenderTarget(0, 202)
        self.assertEqual((self.selection(), self.models()), ((1, 3), [3]))
        self.assertEqual(self.panel.children["blockRace"], [4, 1, 6])

    def test_item_nobody_may_wear_settles_after_bounded_passes(self):
        self.choose(0, 2)
        self.panel.PrepareRenderTarget(0, 209)
        self.assertEqual(len(self.models()), 1)
        self.assertEqual(self.panel._MultiFunctionalRender__refreshPasses, 0)
        self.assertIn(self.models()[0], (2, 6))

    def test_refused_item_keeps_the_previous_model(self):
        self.panel.PrepareRenderTarget(0, 206)
        self.engine.clear()
        self.panel.PrepareRenderTarget(0, 219)
        self.assertEqual(self.models(), [])
        self.assertTrue(all(button.IsShow() for button in self.panel.children["raceList"]))
        self.assertEqual(self.panel.children["blockRace"], [])

    def test_race_index_past_the_jobs_counts_from_the_first(self):
        self.panel.SetRaceIndex(6, False)
        self.assertEqual(self.panel.children["raceIndex"], 2)
        self.assertEqual(self.pressed("raceList"), [0, 0, 1, 0])

    def test_clicks_choose_and_refresh(self):
        # The warrior stays chosen for an item barred to warriors alone: three jobs remain.
        self.panel.PrepareRenderTarget(0, 206)
        self.assertEqual((self.models(), self.panel.children["blockRace"]), ([0], [0]))
        self.engine.clear()
        x, y = self.panel.children["raceList"][2].GetGlobalPosition()
        fx.click(x + 5, y + 5)
        self.assertEqual((self.selection(), self.models()), ((0, 2), [2]))
        # The barred warrior button takes no click, nor does the pressed sura button.
        self.engine.clear()
        for button in (self.panel.children["raceList"][0], self.panel.children["raceList"][2]):
            x, y = button.GetGlobalPosition()
            fx.click(x + 5, y + 5)
        self.assertEqual((self.selection(), self.models()), ((0, 2), []))
        x, y = self.panel.children["genderList"][1].GetGlobalPosition()
        fx.click(x + 5, y + 5)
        self.assertEqual((self.selection(), self.models()), ((1, 2), [6]))

    def test_click_before_anything_is_shown_does_nothing(self):
        x, y = self.panel.children["raceList"][3].GetGlobalPosition()
        fx.click(x + 5, y + 5)
        self.assertEqual(self.selection(), (0, 3))
        self.assertEqual(self.models(), [])

    def test_weapon_kind_no_race_wields_is_refused_with_a_log_line(self):
        errors = []
        with overridden(rt.dbg, TraceError=errors.append):
            self.panel.PrepareRenderTarget(0, 218)
        self.assertEqual(self.models(), [])
        self.assertEqual(len(errors), 1)
        self.assertIn("vnum=218", errors[0])


class SearchWindowTest(PreviewTestCase):
    def setUp(self):
        PreviewTestCase.setUp(self)
        self.window = rt.RenderTargetWindow()
        self.engine.clear()

    def tearDown(self):
        self.window.Destroy()
        self.window = None
        PreviewTestCase.tearDown(self)

    def child(self, key):
        return self.window.children[key]

    def type(self, key, text):
        self.window.Show()
        self.child(key).SetFocus()
        imetest.Type(text)

    def test_construction(self):
        window = self.window
        self.assertEqual((window.GetWidth(), window.GetHeight()), (414, 440))
        self.assertFalse(window.IsShow())
        self.assertEqual(window.titleName.GetText(), "Model preview")
        panel = window.GetRenderWindow()
        self.assertIsInstance(panel, rt.MultiFunctionalRender)
        self.assertEqual((tuple(panel.GetLocalPosition()), panel.GetRenderIndex()), ((7, 30), 50))
        self.assertEqual([tuple(self.child(key).GetLocalPosition()) for key in ("searchBoard", "searchMobBoard")],
                         [(10, 35), (10, 63)])
        for row in (("searchBoard", "itemGhost", "itemSearch", "searchBtn", "Item Name"),
                    ("searchMobBoard", "mobGhost", "mobSearch", "searchMobBtn", "Mob Name")):
            board, ghost, edit, button = (self.child(key) for key in row[:4])
            placeholder = row[4]
            self.assertEqual((board.GetWidth(), board.GetHeight()), (129, 23))
            self.assertEqual((edit.GetWidth(), edit.GetHeight(), edit.max), (119, 13, 16))
            self.assertEqual(tuple(button.GetLocalPosition()), (119 - SEARCH_BUTTON + 8, 2))
            self.assertEqual(ghost.GetText(), placeholder)
            self.assertTrue(board.IsShow() and edit.IsShow() and button.IsShow())
        self.assertNotIn("selectedItem", window.children)

    def test_rows_stay_hidden_without_the_search_switch(self):
        with overridden(app, QEL_ENABLE_RENDER_TARGET_SEARCH=0):
            window = rt.RenderTargetWindow()
        self.assertFalse(window.children["searchBoard"].IsShow())
        self.assertFalse(window.children["mobSearch"].IsShow())
        window.Open(1, 101)
        self.assertTrue(window.IsShow())
        window.Destroy()

    def test_typing_shows_the_best_match_as_ghost(self):
        # (typed, ghost, selection): the refined records stand behind their level-0 record, a
        # helmet cannot be shown, the shortest name wins and the lowest number among equals.
        cases = [("sw", "sword", 170), ("SWORD OF", "SWORD OF Ash", 150), ("sword+", "Sword", 170),
                 ("ash", "ashk Sash", 216), ("cap", "cap", 0), ("blade", "blade", 3009)]
        for typed, ghost, selection in cases:
            with self.subTest(typed=typed):
                self.window.ClearEditlineItem()
                self.type("itemSearch", typed)
                self.assertEqual(self.child("itemGhost").GetText(), ghost)
                self.assertEqual(self.window.children["selectedItem"], selection)

    def test_queries_are_lower_cased_outside_the_arabic_locale(self):
        for arabic, query in ((False, "axe sword"), (True, "AXE Sword")):
            with self.subTest(arabic=arabic):
                queries = []

                def search(text, real=item.GetItemsByName):
                    queries.append(text)
                    return real(text)
                with overridden(localeInfo, IsARABIC=lambda: arabic), overridden(item, GetItemsByName=search):
                    self.window.ClearEditlineItem()
                    self.type("itemSearch", "AXE Sword")
                self.assertEqual(queries[-1], query)

    def test_deleting_the_last_character_clears_the_row(self):
        self.type("itemSearch", "s")
        self.assertEqual(self.window.children["selectedItem"], 170)
        imetest.Key(8)
        self.assertEqual(self.child("itemSearch").GetText(), "")
        self.assertEqual((self.child("itemGhost").GetText(), self.window.children["selectedItem"]), ("Item Name", 0))
        self.assertIs(self.window._RenderTargetWindow__OnValueUpdateItem(), False)
        imetest.Key(13)
        self.assertEqual(self.models(), [])

    def test_return_opens_the_lowest_numbered_item(self):
        self.type("itemSearch", "sword")
        self.assertEqual(self.window.children["selectedItem"], 170)
        imetest.Key(13)
        self.assertEqual(self.window.children["selectedItem"], 100)
        self.assertTrue(self.window.IsShow())
        self.assertEqual(self.window.GetRenderWindow().children["vnumIndex"], 100)
        self.assertEqual(self.engine.named("SetWeapon"), [("SetWeapon", 50, 100)])

    def test_button_with_empty_text_reopens_the_stored_choice(self):
        x, y = self.child("searchBtn").GetGlobalPosition()
        self.window.Show()
        fx.click(x + 3, y + 3)
        self.assertEqual(self.models(), [])
        self.type("mobSearch", "hound")
        self.assertEqual((self.child("mobGhost").GetText(), self.window.children["selectedMob"]), ("houndDog", 101))
        self.child("mobSearch").SetText("")
        fx.click(*self.buttonPoint("searchMobBtn"))
        self.assertEqual(self.models(), [101])

    def buttonPoint(self, key):
        x, y = self.child(key).GetGlobalPosition()
        return x + 3, y + 3

    def models(self):
        return [call[2] for call in self.engine.named("SelectModel")]

    def test_monster_search_skips_other_kinds(self):
        cases = [("wild", "wild Dog", 101), ("stone", "stone Stone", 103), ("guard", "guard", 0),
                 ("BOAR", "BOAR Boar", 102)]
        for typed, ghost, selection in cases:
            with self.subTest(typed=typed):
                self.window.ClearEditlineMob()
                self.type("mobSearch", typed)
                self.assertEqual((self.child("mobGhost").GetText(), self.window.children["selectedMob"]),
                                 (ghost, selection))
        self.window.StartSearchMob()
        self.assertEqual(self.models(), [102])

    def test_escape_searches_in_a_row_and_closes_elsewhere(self):
        self.window.Open(1, 101)
        self.type("mobSearch", "boar")
        self.engine.clear()
        self.assertIs(wndMgrTest.PressEscapeKey(), True)
        self.assertTrue(self.window.IsShow())
        self.assertEqual(self.models(), [102])
        wndMgr.KillFocus()
        self.assertIs(wndMgrTest.PressEscapeKey(), True)
        self.assertFalse(self.window.IsShow())
        self.assertEqual(renderTarget.IsShow(50), 0)

    def test_tab_alternates_the_rows(self):
        self.window.Show()
        self.child("itemSearch").SetFocus()
        imetest.Key(9)
        self.assertTrue(self.child("mobSearch").IsFocus())
        imetest.Key(9)
        self.assertTrue(self.child("itemSearch").IsFocus())

    def test_open_refuses_what_cannot_be_shown(self):
        self.window.Open(0, 219)
        self.assertFalse(self.window.IsShow())
        self.window.Open(0, 200)
        self.assertTrue(self.window.IsShow())
        self.window.Open(0, 219)
        self.assertEqual(self.window.GetRenderWindow().children["vnumIndex"], 200)
        self.window.Open(1, 102)
        self.assertEqual(self.window.GetRenderWindow().children["renderType"], 1)

    def test_texts_and_choices_survive_closing(self):
        self.window.Open(0, 200)
        self.type("itemSearch", "robe")
        self.assertIs(self.window.Close(), True)
        self.assertFalse(self.child("itemSearch").IsFocus())
        self.window.Open(0, 200)
        self.assertEqual((self.child("itemSearch").GetText(), self.window.children["selectedItem"]), ("robe", 204))

    def test_destroyed_window_does_nothing_but_show_and_hide(self):
        self.window.Destroy()
        self.assertIsNone(self.window.GetRenderWindow())
        self.window.StartSearchItem()
        self.window.StartSearchMob()
        self.window._RenderTargetWindow__OnTabItemSearch()
        self.window.Open(0, 100)
        self.assertTrue(self.window.IsShow())
        self.assertIs(self.window.Close(), True)
        self.assertEqual(self.models(), [])


class SearchSlotBoardTest(PreviewTestCase):
    def recordRects(self, board):
        images = list(board.Corners) + list(board.Lines) + [board.Base]
        for image in images:
            image.rects = []

            def record(left, top, right, bottom, image=image, through=image.SetRenderingRect):
                image.rects.append((left, top, right, bottom))
                through(left, top, right, bottom)
            image.SetRenderingRect = record

    def test_layout_for_each_size(self):
        # (size, right corners' x, bottom corners' y, vertical and horizontal stretch)
        cases = [((129, 23), 122, 16, 2 / 7.0, 108 / 7.0), ((10, 30),
                                                            7, 23, 9 / 7.0, -1.0), ((21, 21), 14, 14, 0.0, 0.0)]
        for size, right, bottom, vertical, horizontal in cases:
            with self.subTest(size=size):
                board = rt.SearchSlotBoard()
                self.recordRects(board)
                board.SetSize(*size)
                corners = [tuple(image.GetLocalPosition()) for image in board.Corners]
                self.assertEqual(corners, [(0, 0), (0, bottom), (right, 0), (right, bottom)])
                self.assertEqual([tuple(image.GetLocalPosition()) for image in board.Lines],
                                 [(0, 7), (right, 7), (7, 0), (7, bottom)])
                self.assertEqual(tuple(board.Base.GetLocalPosition()), (7, 7))
                for line in board.Lines[:2]:
                    self.assertEqual(line.rects, [(0, 0, 0, vertical)])
                for line in board.Lines[2:]:
                    self.assertEqual(line.rects, [(0, 0, horizontal, 0)])
                self.assertEqual(board.Base.rects, [(0, 0, horizontal, vertical)])
                self.assertEqual((board.GetWidth(), board.GetHeight()), (max(size[0], 14), max(size[1], 14)))

    def test_nine_pictures_tile_the_board(self):
        # Corners red, edges blue, base green, each 7 by 7, in a folder of their own.
        os.makedirs("tiles/board", exist_ok=True)
        for side in ("left_top", "left_bottom", "right_top", "right_bottom"):
            fx.plainPicture("tiles/board/corner_%s.tga" % side, 7, 7, fx.RED)
        for side in ("left", "right", "top", "bottom"):
            fx.plainPicture("tiles/board/%s.tga" % side, 7, 7, fx.BLUE)
        fx.plainPicture("tiles/board/base.tga", 7, 7, fx.GREEN)
        with overridden(rt, IMG_DIR="tiles/"):
            board = rt.SearchSlotBoard()
        board.SetParent(self.parent)
        board.SetPosition(20, 20)
        board.Show()
        # (size, points and their colours, each point relative to the board)
        cases = [((129, 23), [((3, 3), fx.RED), ((60, 3), fx.BLUE), ((121, 3), fx.BLUE), ((125, 3), fx.RED),
                              ((3, 11), fx.BLUE), ((3, 15), fx.BLUE), ((60, 11), fx.GREEN), ((121, 15), fx.GREEN),
                              ((125, 11), fx.BLUE), ((60, 19), fx.BLUE), ((3, 19), fx.RED), ((125, 19), fx.RED),
                              ((130, 11), fx.BLACK), ((60, 24), fx.BLACK)]),
                 ((10, 30), [((3, 3), fx.RED), ((10, 3), fx.RED), ((3, 15), fx.BLUE), ((10, 15), fx.BLUE),
                             ((10, 26), fx.RED), ((15, 15), fx.BLACK)])]
        for size, points in cases:
            with self.subTest(size=size):
                board.SetSize(*size)
                fx.frame()
                for (x, y), colour in points:
                    self.assertTrue(fx.near(fx.pixel(20 + x, 20 + y), colour), ((x, y), hex(fx.pixel(20 + x, 20 + y))))

    def test_missing_pictures_are_logged_and_the_board_still_built(self):
        errors = []
        with overridden(rt, IMG_DIR="nowhere/"), overridden(ui.dbg, TraceError=errors.append):
            board = rt.SearchSlotBoard()
        self.assertEqual(len(errors), 9)
        board.SetSize(30, 30)
        self.assertEqual((board.GetWidth(), len(board.Corners), len(board.Lines)), (30, 4, 4))

    def test_destroy_drops_the_images(self):
        board = rt.SearchSlotBoard()
        board.Destroy()
        self.assertEqual((board.Base, board.Corners, board.Lines, board.CORNER_WIDTH, board.B), (0, 0, 0, 0, 0))
        self.assertEqual(rt.SearchSlotBoard.CORNER_WIDTH, 7)


class PreviewWidgetTest(PreviewTestCase):
    def makePreview(self, width=200, height=257):
        preview = rt.RenderTargetPreview(width, height)
        preview.SetParent(self.parent)
        return preview

    def test_construction_binds_a_target_of_its_size(self):
        first, second = self.makePreview(), self.makePreview(60, 80)
        self.assertEqual((first.renderIndex, second.renderIndex), (50, 51))
        self.assertEqual((second.GetWidth(), second.GetHeight()), (60, 80))
        self.assertEqual(self.engine.named("SetScale"), [("SetScale", 50, 1.0), ("SetScale", 51, 1.0)])
        self.assertEqual((renderTarget.IsShow(50), first.IsShow()), (0, False))

    def test_model_and_parts(self):
        preview = self.makePreview()
        preview.SetModelForm(200)
        self.assertEqual(self.engine.named("SetArmor"), [("SetArmor", 50, 200)])
        self.engine.clear()
        preview.SetModel(34213)
        self.assertEqual([call[0] for call in self.engine.calls],
                         ["ResetModel", "SelectModel", "SetModelV3Eye", "SetModelV3Target", "SetVisibility"])
        self.assertEqual(renderTarget.IsShow(50), 1)
        self.engine.clear()
        preview.SetWeaponModel(100)
        preview.SetModelHair(203)
        preview.SetModelHairPart(2)
        preview.SetModelAcce(216)
        preview.SetModelWing(214)
        preview.SetAutoRotate(False)
        preview.SetBackground("render/preview_back.tga")
        preview.SetModelV3Eye(0.0, -100.0, 50.0)
        self.assertEqual(self.engine.calls, [
            ("SetWeapon", 50, 100), ("SetHair", 50, 203, False), ("SetHair", 50, 2, True), ("SetAcce", 50, 216),
            ("SetWing", 50, 214), ("SetRotation", 50, False), ("SetBackground", 50, "render/preview_back.tga"),
            ("SetModelV3Eye", 50, 0.0, -100.0, 50.0)])
        self.engine.clear()
        with overridden(app, QEL_ENABLE_WING_COSTUME_SYSTEM=0):
            preview.SetModelWing(214)
        self.assertEqual(self.engine.calls, [])

    def test_destroy_once(self):
        preview = self.makePreview()
        preview.SetModel(0)
        preview.Destroy()
        self.assertEqual(preview.renderIndex, -1)
        self.assertEqual(renderTarget.IsShow(50), 0)
        self.assertEqual(self.engine.named("SetVisibility", "ResetModel")[-2:],
                         [("SetVisibility", 50, False), ("ResetModel", 50)])
        self.engine.clear()
        preview.Destroy()
        self.assertEqual(self.engine.calls, [])
        preview.SetModel(0)
        self.assertEqual(renderTarget.IsShow(50), 0)
        # The target stays taken until all render targets go.
        self.assertEqual(renderTarget.GetFreeIndex(50, 85), 51)

    def test_class_exists_only_with_its_switch(self):
        saved = {name: module for name, module in sys.modules.items() if name.lower() == "uirendertarget"}
        for name in saved:
            del sys.modules[name]
        try:
            with overridden(app, QEL_ENABLE_RENDER_TARGET_TOOLTIP=0):
                module = importlib.import_module("uirendertarget")
            self.assertFalse(hasattr(module, "RenderTargetPreview"))
            self.assertTrue(hasattr(module, "RenderTargetWindow"))
        finally:
            for name in [name for name in sys.modules if name.lower() == "uirendertarget"]:
                del sys.modules[name]
            sys.modules.update(saved)


if __name__ == "__main__":
    unittest.main()
