"""The guild and trade layouts' computed places: the guild frame centres itself by the screen size
with a floor division, the war declaration dialog grows and moves its last rows by the war
option switch, the mark list stands at the screen's right edge, the cheque trade window stands
its one separator in the middle of its board, the slot grids number their cells row by row, and
the guild building window keeps its bottom 50 pixels above the screen's and its right group right
of its left strip."""
import builtins
import importlib
import sys
import unittest

# The interface texts the layouts read, loaded before the widget fixture.
importlib.import_module("configfixture")
from uifixture import MISSING, overridden  # noqa: E402


def freshLayout(name, width=1024, height=768):
    """The layout module run anew on a screen of the given size."""
    sys.modules.pop(name, None)
    with overridden(builtins, SCREEN_WIDTH=width, SCREEN_HEIGHT=height):
        module = importlib.import_module(name)
    sys.modules.pop(name, None)
    return module


def element(tree, name):
    for child in tree.get("children", ()):
        if child.get("name") == name:
            return child
        found = element(child, name)
        if found:
            return found
    return None


def slotPlace(grid, number):
    column, row = number % grid["x_count"], number // grid["x_count"]
    return column, row, column * grid["x_step"], row * grid["y_step"]


class GuildFrameTest(unittest.TestCase):
    def test_the_frame_is_centred_with_the_floor_of_odd_differences(self):
        for width, height, place in ((1024, 768, (324, 206)), (800, 600, (212, 122)), (1025, 769, (324, 206)),
                                     (375, 355, (-1, -1))):
            window = freshLayout("guildwindow", width, height).window
            with self.subTest(width=width, height=height):
                self.assertEqual((window["x"], window["y"]), place)

    def test_the_tab_strip_holds_six_images_then_six_click_areas(self):
        strip = element(freshLayout("guildwindow").window, "TabControl")
        names = [child["name"] for child in strip["children"]]
        self.assertEqual(names, ["Tab_%02d" % n for n in range(1, 7)] + ["Tab_Button_%02d" % n for n in range(1, 7)])
        buttons = strip["children"][6:]
        self.assertEqual([(b["x"], b["width"]) for b in buttons],
                         [(6, 53), (61, 67), (130, 60), (192, 60), (254, 60), (316, 55)])
        for left, right in zip(buttons, buttons[1:]):
            self.assertEqual(right["x"] - (left["x"] + left["width"]), 2)
        self.assertEqual(buttons[-1]["x"] + buttons[-1]["width"], 371)
        self.assertFalse(any("default_image" in b or "text" in b for b in buttons))


class DeclareWarLayoutTest(unittest.TestCase):
    def test_the_war_option_switch_sets_the_height_and_moves_only_the_battle_type_and_buttons(self):
        import app
        for switch, height, typeY, buttonY in ((1, 300, 238, 267), (0, 130, 65, 94)):
            with overridden(app, QEL_ENABLE_GUILD_WAR_OPTION=switch):
                window = freshLayout("declareguildwardialog").window
            with self.subTest(switch=switch):
                self.assertEqual((window["width"], window["height"]), (230, height))
                self.assertEqual(element(window, "Board")["height"], height)
                self.assertEqual(element(window, "GameType")["y"], typeY)
                self.assertEqual([element(window, name)["y"] for name in ("AcceptButton", "CancelButton")],
                                 [buttonY, buttonY])
                self.assertEqual([element(window, name)["y"] for name in ("InputSlotScore", "shaman_on_button")],
                                 [62, 215])
                limits = [element(window, name)["input_limit"]
                          for name in ("InputValue", "InputValueScore", "InputValueUser", "InputValueMinSeviye")]
                self.assertEqual(limits, [16, 3, 3, 2])


class WarScoreTableTest(unittest.TestCase):
    def test_the_rows_share_the_header_bars_width_and_number_boxes(self):
        table, row = freshLayout("guildwarscoreranktable").window, freshLayout("guildwarscoreranktablentry").window
        self.assertEqual((table["width"], table["height"]), (504, 306))
        header = element(table, "HeaderBar")
        self.assertEqual((header["x"], header["y"], header["width"], header["height"]), (10, 10, 470, 20))
        self.assertEqual(table["width"] - header["x"] - header["width"], 24)
        self.assertEqual(row["width"], header["width"])
        boxes = [(child["x"], child["width"]) for child in header["children"] if child["type"] == "window"]
        rowBoxes = [(child["x"], child["width"]) for child in element(row, "backgroun_image")["children"]
                    if child["type"] == "window"]
        self.assertEqual(boxes, [(172, 50), (224, 50), (274, 50)])
        self.assertEqual(rowBoxes[:3], boxes)


class MarkListTest(unittest.TestCase):
    def test_the_window_first_stands_at_the_right_edge_450_above_the_bottom(self):
        for width, height, place in ((1024, 768, (854, 318)), (800, 600, (630, 150))):
            window = freshLayout("marklistwindow", width, height).window
            with self.subTest(width=width, height=height):
                self.assertEqual((window["x"], window["y"]), place)


class TradeLayoutTest(unittest.TestCase):
    def test_the_cheque_board_is_smaller_and_its_one_separator_stands_in_the_middle(self):
        window = freshLayout("exchangedialog_cheque").window
        self.assertEqual((window["width"], window["height"]), (290, 189))
        bars = [child for child in element(window, "board")["children"] if child.get("name") == "Middle_Bar"]
        self.assertEqual([(bar["type"], bar["x"], bar["y"], bar["y_scale"]) for bar in bars],
                         [("expanded_image", 142, 31, 1.16)])

    def test_slots_are_numbered_row_by_row(self):
        cases = (("exchangedialog", "Owner_Slot", 7, (1, 1, 32, 32)),
                 ("exchangedialog_cheque", "Owner_Slot", 7, (3, 1, 96, 32)),
                 ("shopdialog", "ItemSlot", 39, (4, 7, 128, 224)),
                 ("privateshopbuilder", "ItemSlot", 39, (4, 7, 128, 224)))
        for name, gridName, number, place in cases:
            grid = element(freshLayout(name).window, gridName)
            with self.subTest(layout=name, slot=number):
                self.assertEqual(slotPlace(grid, number), place)


class BuildingWindowLayoutTest(unittest.TestCase):
    def test_the_bottom_edge_stands_50_above_the_screens_without_a_lower_bound(self):
        for height, y in ((768, 478), (600, 310), (290, 0), (200, -90)):
            window = freshLayout("buildguildbuildingwindow", 1024, height).window
            with self.subTest(height=height):
                self.assertEqual((window["x"], window["y"]), (10, y))
                self.assertEqual(height - (window["y"] + window["height"]), 50)

    def test_the_right_group_stands_right_of_the_left_strip(self):
        module = freshLayout("buildguildbuildingwindow")
        board = element(module.window, "Board")
        group = element(module.window, "temp_window")
        self.assertEqual((module.window["width"], board["width"], module.window["height"]), (465, 465, 240))
        self.assertEqual((group["x"], group["y"], group["width"], group["height"], group["style"]),
                         (module.TEMP_X, 0, 355, 240, ("not_pick",)))
        self.assertEqual([child["name"] for child in board["children"]],
                         ["BuildingCategoryTitle", "BuildingCategoryBar", "BuildingPriceTitle",
                          "BuildingMaterialStoneTitle", "BuildingMaterialLogTitle", "BuildingMaterialPlywoodTitle",
                          "temp_window"])
        self.assertEqual([child["name"] for child in group["children"]],
                         ["BuildingListTitle", "BuildingListBar", "BuildingPositionTitle", "PositionButton",
                          "BuildingPositionXTitle", "BuildingPositionY", "BuildingRotationTitle",
                          "BuildingRotationXTitle", "BuildingRotationX", "BuildingRotationYTitle", "BuildingRotationY",
                          "BuildingRotationZTitle", "BuildingRotationZ", "PreviewButton", "AcceptButton",
                          "CancelButton"])

    def test_the_value_boxes_hold_their_first_texts_until_the_owner_writes(self):
        window = freshLayout("buildguildbuildingwindow").window
        for stem, y in (("Price", 143), ("MaterialStone", 163), ("MaterialLog", 183), ("MaterialPlywood", 203)):
            caption = element(window, "Building%sTitle" % stem)
            slot, = caption["children"]
            value, = slot["children"]
            with self.subTest(row=stem):
                self.assertEqual((caption["x"], caption["y"]), (30, y))
                self.assertEqual((slot["name"], slot["x"], slot["y"], slot["width"], slot["height"]),
                                 ("Building%sSlot" % stem, 25, -4, 60, 17))
                self.assertEqual((value["name"], value["x"], value["y"], value["text"]),
                                 ("Building%sValue" % stem, 0, 1, "50000000"))
        for axis in ("X", "Y"):
            box = element(window, "BuildingPosition%sSlot" % axis)
            with self.subTest(position=axis):
                self.assertEqual((box["x"], box["y"], box["image"]),
                                 (23, -3, "d:/quor vuva/ui/public/Parameter_Slot_03.sub"))
                self.assertEqual(box["children"][0]["text"], "999")
        for axis, y in (("X", 115), ("Y", 135), ("Z", 155)):
            caption = element(window, "BuildingRotation%sTitle" % axis)
            slider = element(window, "BuildingRotation" + axis)
            with self.subTest(rotation=axis):
                self.assertEqual((caption["x"], caption["y"], caption["text"]), (150, y, axis))
                self.assertEqual(slider, {"name": "BuildingRotation" + axis, "type": "sliderbar", "x": 158, "y": y})

    def test_a_text_key_missing_from_the_locale_publishes_no_window(self):
        uiScriptLocale = importlib.import_module("uiScriptLocale")
        sys.modules.pop("buildguildbuildingwindow", None)
        with overridden(uiScriptLocale, GUILD_BUILDING_PLY=MISSING), \
                overridden(builtins, SCREEN_WIDTH=1024, SCREEN_HEIGHT=768), self.assertRaises(AttributeError):
            importlib.import_module("buildguildbuildingwindow")
        self.assertNotIn("buildguildbuildingwindow", sys.modules)

    def test_each_button_takes_its_three_images_from_the_public_folder(self):
        window = freshLayout("buildguildbuildingwindow").window
        for name, stem in (("PositionButton", "Big_Button"), ("PreviewButton", "Large_Button"),
                           ("AcceptButton", "Small_Button"), ("CancelButton", "Small_Button")):
            button = element(window, name)
            with self.subTest(button=name):
                self.assertEqual([button[key] for key in ("default_image", "over_image", "down_image")],
                                 ["d:/quor vuva/ui/public/%s_%02d.sub" % (stem, n) for n in (1, 2, 3)])


if __name__ == "__main__":
    unittest.main()
