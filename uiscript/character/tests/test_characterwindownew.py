"""The character window layout: it loads from its built-in module at several screen sizes with
every element the window binds, its root follows the screen height, the tab strip, the stat
rows, the skill grids, the quest rows and the emotion grids stand where the window expects
them."""
import gc
import unittest


import wndMgr  # noqa: E402
import sysdialogfixture as sx  # noqa: E402
from uifixture import ui, SCREEN_WIDTH, SCREEN_HEIGHT  # noqa: E402

PATH = "UIScript/characterwindownew.py"

BOUND = (
    ["board", "Character_Page", "Skill_Page", "Emoticon_Page", "Quest_Page", "Character_TitleBar", "Skill_TitleBar",
     "Emoticon_TitleBar", "Quest_TitleBar", "Face_Image", "Face_Slot", "Character_Name_Slot", "Character_Name",
     "Guild_Name_Slot", "Guild_Name", "Status_Plus_Label", "Status_Plus_Value", "passive_expanded_btn",
     "change_base_button", "change_conqueror_button", "base_info", "sungma_info", "Skill_Active_Slot",
     "Skill_ETC_Slot", "Active_Skill_Point_Value", "Support_Skill_Point_Value", "Active_Skill_Group_Name",
     "Support_Skill_Point_Label", "Skill_Group_Button_1", "Skill_Group_Button_2", "SoloEmotionSlot",
     "DualEmotionSlot", "Quest_Slot", "Quest_ScrollBar"]
    + ["Tab_0%d" % tab for tab in range(1, 5)] + ["Tab_Button_0%d" % tab for tab in range(1, 5)]
    + [name + "_Value" for name in ("Level", "Exp", "RestExp", "HP", "SP", "STR", "DEX", "HTH", "INT", "ATT", "DEF",
                                    "MATT", "MDEF", "ASPD", "MSPD", "CSPD", "ER")]
    + ["sungma_%s_%s" % (stat, kind) for stat in ("str", "hp", "move", "immune") for kind in ("value", "plus")]
    + [stat + kind for stat in ("HTH", "INT", "STR", "DEX") for kind in ("_Plus", "_Minus")]
    + [name + "_IMG" for name in ("HTH", "INT", "STR", "DEX", "SUNGMA_STR", "SUNGMA_HP", "SUNGMA_MOVE",
                                  "SUNGMA_IMMUNE", "HEL", "SP", "ATT", "DEF", "MSPD", "ASPD", "CSPD", "MATT", "MDEF",
                                  "ER")]
    + ["Quest_%s_0%d" % (kind, row) for row in range(5) for kind in ("Name", "LastTime", "LastCount")])


def setUpModule():
    sx.startDevice()


def tearDownModule():
    wndMgr.SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT)
    gc.collect()
    sx.stopDevice()


def load(size=(SCREEN_WIDTH, SCREEN_HEIGHT)):
    wndMgr.SetScreenSize(*size)
    try:
        with sx.pictures():
            window = ui.ScriptWindow()
            ui.PythonScriptLoader().LoadScriptFile(window, PATH)
        return window
    finally:
        wndMgr.SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT)


def placed(element, root):
    (x, y), (rootX, rootY) = element.GetGlobalPosition(), root.GetGlobalPosition()
    return (x - rootX, y - rootY)


class CharacterWindowLayoutTest(unittest.TestCase):
    def test_it_loads_with_every_bound_element_at_every_size(self):
        for size, y in (((800, 600), 101), ((1024, 768), 185), ((1280, 720), 161), ((1920, 1080), 341)):
            with self.subTest(size=size):
                window = load(size)
                self.assertEqual(tuple(window.GetLocalPosition()), (24, y))
                self.assertEqual((window.GetWidth(), window.GetHeight()), (253, 378))
                for name in BOUND:
                    self.assertIsInstance(window.GetChild(name), ui.Window, name)

    def test_the_tab_images_can_be_mirrored(self):
        window = load()
        for tab in range(1, 5):
            image = window.GetChild("Tab_0%d" % tab)
            image.SetScale(-1.0, 1.0)
            image.SetRenderingRect(-1.0, 0.0, 1.0, 0.0)
            self.assertEqual(placed(image, window), (0, 342))

    def test_element_places(self):
        window = load()
        cases = {"Tab_Button_02": (61, 347), "Character_Name_Slot": (153, 34), "Guild_Name_Slot": (60, 34),
                 "HTH_Plus": (93, 129), "DEX_Minus": (10, 221), "MATT_Label": (150, 253),
                 "Skill_ETC_Slot": (17, 234), "Quest_Name_04": (60, 24 + 254), "Quest_Slot": (18, 44),
                 "DualEmotionSlot": (30, 184), "Quest_ScrollBar": (225, 36)}
        for name, place in cases.items():
            with self.subTest(element=name):
                self.assertEqual(placed(window.GetChild(name), window), place)

    def test_the_skill_and_emotion_grids_hold_their_slot_numbers(self):
        window = load()
        active = window.GetChild("Skill_Active_Slot")
        for number in range(0, 60):
            with self.subTest(number=number):
                expected = number % 20 in range(1, 7) and number < 47
                self.assertEqual(bool(active.HasSlot(number)), expected)
        cases = [("Skill_ETC_Slot", range(101, 119), (100, 119)), ("SoloEmotionSlot", range(1, 19), (0, 19)),
                 ("DualEmotionSlot", range(51, 57), (50, 57)), ("Quest_Slot", range(0, 5), (5,))]
        for name, present, absent in cases:
            grid = window.GetChild(name)
            for number in present:
                self.assertTrue(grid.HasSlot(number), (name, number))
            for number in absent:
                self.assertFalse(grid.HasSlot(number), (name, number))

    def test_the_placeholder_texts(self):
        window = load()
        texts = {
            "Guild_Name": "?? ??",
            "Character_Name": "??? ??",
            "Skill_Group_Button_1": "Group1",
            "Active_Skill_Group_Name": "Active",
            "Support_Skill_Point_Value": "",
            "Quest_LastTime_02": "Kalan Sure",
            "MATT_Value": "999-999",
            "HP_Value": "9999/9999"}
        for name, text in texts.items():
            self.assertEqual(window.GetChild(name).GetText(), text, name)


if __name__ == "__main__":
    unittest.main()
