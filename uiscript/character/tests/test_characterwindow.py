"""The earlier character window's layout: it loads through the layout loader from its built-in
module at several screen sizes with every element the window binds, its tab strip, status page
rows, skill slot indices, emotion and quest grids placed where the window expects them."""
import builtins
import gc
import unittest


import wndMgr  # noqa: E402
import controlfixture as fx  # noqa: E402
import phasefixture as px  # noqa: E402
from uifixture import ui, overridden, SCREEN_WIDTH, SCREEN_HEIGHT  # noqa: E402
import sampletexts  # noqa: E402

sampletexts.install()

PATH = "UIScript/CharacterWindow"

BOUND = (["Tab_0%d" % n for n in range(1, 5)] + ["Tab_Button_0%d" % n for n in range(1, 5)]
         + ["Character_Page", "Skill_Page", "Emoticon_Page", "Quest_Page", "Character_TitleBar", "Skill_TitleBar",
            "Emoticon_TitleBar", "Quest_TitleBar", "Face_Image", "Face_Slot", "Character_Name_Slot", "Character_Name",
            "Guild_Name_Slot", "Guild_Name", "Status_Plus_Label", "Status_Plus_Value", "Skill_Active_Slot",
            "Skill_ETC_Slot", "Active_Skill_Point_Value", "Support_Skill_Point_Value", "Support_Skill_Point_Label",
            "Skill_Group_Button_1", "Skill_Group_Button_2", "Active_Skill_Group_Name", "SoloEmotionSlot",
            "DualEmotionSlot", "Quest_Slot", "Quest_ScrollBar"]
         + ["%s_%s" % (stat, kind) for stat in ("HTH", "INT", "STR", "DEX") for kind in ("Plus", "Minus", "Value")]
         + ["%s_Value" % name for name in ("Level", "Exp", "RestExp", "HP", "SP", "ATT", "DEF", "MATT", "MDEF", "ASPD",
                                           "MSPD", "CSPD", "ER")]
         + ["Quest_%s_%02d" % (kind, row) for row in range(5) for kind in ("Name", "LastTime", "LastCount")])


def setUpModule():
    global _contexts
    fx.startDevice(SCREEN_WIDTH, SCREEN_HEIGHT)
    px.drawDialogPictures()
    _contexts = [overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1)]
    for context in _contexts:
        context.__enter__()


def tearDownModule():
    for context in reversed(_contexts):
        context.__exit__(None, None, None)
    wndMgr.SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT)
    gc.collect()
    fx.stopDevice()


def load(size=(SCREEN_WIDTH, SCREEN_HEIGHT)):
    wndMgr.SetScreenSize(*size)
    try:
        window = ui.ScriptWindow()
        ui.PythonScriptLoader().LoadScriptFile(window, PATH)
        return window
    finally:
        wndMgr.SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT)


def placed(element, root):
    (x, y), (rootX, rootY) = element.GetGlobalPosition(), root.GetGlobalPosition()
    return (x - rootX, y - rootY)


class CharacterWindowLayoutTest(unittest.TestCase):
    def setUp(self):
        self.window = load()

    def tearDown(self):
        self.window.ClearDictionary()

    def test_root_follows_the_screen_height_by_floor_division(self):
        for size, y in (((800, 600), 101), ((1024, 768), 185), ((1920, 1080), 341), ((640, 397), -1)):
            with self.subTest(size=size):
                window = load(size)
                self.assertEqual(window.GetLocalPosition(), (24, y))
                self.assertEqual((window.GetWidth(), window.GetHeight()), (253, 361))
                window.ClearDictionary()

    def test_every_bound_element_exists(self):
        for name in BOUND:
            with self.subTest(name=name):
                self.assertIsInstance(self.window.GetChild(name), ui.Window)

    def test_tabs_pages_and_title_bars(self):
        child = self.window.GetChild
        self.assertEqual([placed(child("Tab_Button_0%d" % n), self.window) for n in range(1, 5)],
                         [(6, 333), (61, 333), (130, 333), (192, 333)])
        self.assertEqual([child("Tab_Button_0%d" % n).GetWidth() for n in range(1, 5)], [53, 67, 61, 55])
        self.assertEqual([placed(child(name), self.window)[1] for name in
                          ("Character_Page", "Skill_Page", "Emoticon_Page", "Quest_Page")], [0, 24, 24, 24])
        self.assertEqual(placed(child("Character_TitleBar"), self.window), (61, 7))
        self.assertEqual(child("Character_TitleBar").GetWidth(), 185)
        for name in ("Skill_TitleBar", "Emoticon_TitleBar", "Quest_TitleBar"):
            self.assertEqual(placed(child(name), self.window), (8, 7))

    def test_status_page_rows(self):
        page = self.window.GetChild("Character_Page")
        child = self.window.GetChild
        self.assertEqual(placed(child("Character_Name_Slot"), page), (153, 34))
        self.assertEqual(placed(child("Status_Lv"), page), (12, 61))
        self.assertEqual(placed(child("Status_RestExp"), page), (153, 61))
        for stat, y in (("HTH", 32), ("INT", 55), ("STR", 78), ("DEX", 101)):
            self.assertEqual(placed(child(stat + "_Plus"), page), (3 + 50 + 41, 100 + y + 3))
            self.assertEqual(placed(child(stat + "_Minus"), page), (3 + 9, 100 + y + 3))
        self.assertEqual(child("HP_Value").GetText(), "9999/9999")
        self.assertEqual(child("MATT_Value").GetText(), "999-999")

    def test_skill_slot_indices(self):
        slot = self.window.GetChild("Skill_Active_Slot")
        indices = {p + 20 * g for p in range(1, 9) for g in range(3)}
        for index in range(0, 70):
            with self.subTest(index=index):
                self.assertEqual(bool(slot.HasSlot(index)), index in indices)
        self.assertEqual(self.window.GetChild("Skill_ETC_Slot").GetStartIndex(), 101)

    def test_grids_and_quest_scroll_bar(self):
        child = self.window.GetChild
        for name, size in (("SoloEmotionSlot", (192, 96)), ("DualEmotionSlot", (192, 96)),
                           ("Skill_ETC_Slot", (222, 72)), ("Quest_Slot", (32, 300))):
            with self.subTest(name=name):
                self.assertEqual((child(name).GetWidth(), child(name).GetHeight()), size)
        emotion = child("Emoticon_Page")
        self.assertEqual(placed(child("SoloEmotionSlot"), emotion), (30, 33))
        self.assertEqual(placed(child("DualEmotionSlot"), emotion), (30, 180))
        quest = child("Quest_Page")
        self.assertEqual(placed(child("Quest_ScrollBar"), quest), (225, 12))
        self.assertEqual(child("Quest_ScrollBar").GetHeight(), 290)
        self.assertEqual([placed(child("Quest_LastCount_%02d" % row), quest)[1] for row in range(5)],
                         [46, 106, 166, 226, 286])


if __name__ == "__main__":
    unittest.main()
