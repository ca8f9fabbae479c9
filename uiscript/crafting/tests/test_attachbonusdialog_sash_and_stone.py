"""The sash, bonus attach and socket stone layouts: each loads at both reference screen sizes
with every element its window binds; the sash frames and labels stand where the windows expect
them, and the two zero-sized dialogs place their aligned elements from the board's size."""
import unittest


import wndMgr  # noqa: E402
import sysdialogfixture as sx  # noqa: E402
from sysdialogfixture import ui, uiScriptLocale, localeInfo  # noqa: E402
from uifixture import SCREEN_WIDTH, SCREEN_HEIGHT  # noqa: E402

SASH_ELEMENTS = ("board", "TitleBar", "TitleName", "Acce_Combine", "AcceSlot", "AcceptButton", "CancelButton")
LAYOUTS = [
    ("uiscript/acce_absorbwindow.py", SASH_ELEMENTS),
    ("uiscript/acce_combinewindow.py", SASH_ELEMENTS + ("Main", "serve", "Result", "NeedMoney")),
    ("UIScript/attachbonusdialog.py", ("Board", "TitleBar", "TitleName", "SelectBonusButton0", "SelectBonusButton1",
                                       "SelectBonusButton2", "SelectBonusButton3", "Cost", "AcceptButton",
                                       "CancelButton")),
    ("uiscript/attachstonedialog.py", ("Board", "TitleBar", "TitleName", "AttachVarekArrow", "VarekSlot",
                                       "VarekImage", "Question", "AcceptButton", "CancelButton")),
]


def setUpModule():
    sx.startDevice()


def tearDownModule():
    wndMgr.SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT)
    sx.stopDevice()


def load(path, size=(SCREEN_WIDTH, SCREEN_HEIGHT)):
    wndMgr.SetScreenSize(*size)
    try:
        with sx.pictures():
            window = ui.ScriptWindow()
            ui.PythonScriptLoader().LoadScriptFile(window, path)
        return window
    finally:
        wndMgr.SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT)


def placed(element, root):
    """Where the element is drawn inside the root, after its alignment."""
    (x, y), (rootX, rootY) = element.GetGlobalPosition(), root.GetGlobalPosition()
    return (x - rootX, y - rootY)


class ItemDialogLayoutTest(unittest.TestCase):
    def test_every_layout_loads_with_its_elements_at_both_sizes(self):
        for path, names in LAYOUTS:
            for size in ((800, 600), (1024, 768)):
                with self.subTest(path=path, size=size):
                    window = load(path, size)
                    self.assertEqual(tuple(window.GetLocalPosition()), (0, 0))
                    for name in names:
                        self.assertIsInstance(window.GetChild(name), ui.Window, name)

    def test_sash_frames(self):
        cases = [("uiscript/acce_absorbwindow.py", 205, uiScriptLocale.ACCE_ABSORB),
                 ("uiscript/acce_combinewindow.py", 215, uiScriptLocale.ACCE_COMBINE)]
        for path, width, title in cases:
            with self.subTest(path=path):
                window = load(path)
                self.assertEqual((window.GetWidth(), window.GetHeight()), (width, 270))
                self.assertEqual(window.GetChild("TitleBar").GetWidth(), width - 15)
                self.assertEqual(window.GetChild("TitleName").GetText(), title)
                self.assertEqual(placed(window.GetChild("AcceSlot"), window), (12, 38))
                self.assertEqual(placed(window.GetChild("AcceptButton"), window), (40, 235))
                self.assertEqual(placed(window.GetChild("CancelButton"), window), (114, 235))
                self.assertEqual(window.GetChild("AcceptButton").GetText(), uiScriptLocale.OK)
                slot = window.GetChild("AcceSlot")
                self.assertEqual([bool(slot.HasSlot(index)) for index in range(4)], [True, True, True, False])

    def test_combination_labels_and_cost_line(self):
        window = load("uiscript/acce_combinewindow.py")
        for name, y, text in (("Main", 43, uiScriptLocale.ACCE_MAIN), ("serve", 98, uiScriptLocale.ACCE_SERVE),
                              ("Result", 155, uiScriptLocale.ACCE_RESULT)):
            with self.subTest(label=name):
                self.assertEqual(window.GetChild(name).GetText(), text)
                self.assertEqual(tuple(window.GetChild(name).GetLocalPosition()), (97, y))
        self.assertEqual(window.GetChild("NeedMoney").GetText(), "")
        self.assertEqual(tuple(window.GetChild("NeedMoney").GetLocalPosition()), (105, 215))

    def test_the_layout_modules_hold_their_constants(self):
        import importlib
        import item
        combine = importlib.import_module("acce_combinewindow")
        self.assertEqual(combine.COSTUME_START_INDEX, item.COSTUME_SLOT_START)
        self.assertEqual(combine.window["name"], importlib.import_module("acce_absorbwindow").window["name"])

    def test_zero_sized_dialogs_take_their_places_from_the_board(self):
        cases = [
            ("UIScript/attachbonusdialog.py", {"SelectBonusButton0": 133, "SelectBonusButton3": 73, "Cost": 52,
                                               "AcceptButton": 33}),
            ("uiscript/attachstonedialog.py", {"Question": 54, "AcceptButton": 35}),
        ]
        for path, fromBottom in cases:
            with self.subTest(path=path):
                window = load(path)
                board = window.GetChild("Board")
                self.assertEqual((window.GetWidth(), window.GetHeight()), (0, 0))
                # A title bar asked for width 0 takes its least width.
                self.assertEqual(window.GetChild("TitleBar").GetWidth(), 64)
                board.SetSize(400, 300)
                window.SetSize(400, 300)
                board.UpdateRect()
                for name, distance in fromBottom.items():
                    element = window.GetChild(name)
                    self.assertEqual(placed(element, window)[1], 300 - distance, name)

    def test_bonus_dialog_texts(self):
        window = load("UIScript/attachbonusdialog.py")
        self.assertEqual(window.GetChild("TitleName").GetText(), localeInfo.NEW_ATTRIBUTE_TEXT_3)
        self.assertEqual(window.GetChild("Cost").GetText(), localeInfo.NEW_ATTRIBUTE_TEXT_4)
        self.assertEqual(window.GetChild("SelectBonusButton2").GetText(), uiScriptLocale.OK)

    def test_stone_dialog_centre_and_texts(self):
        window = load("uiscript/attachstonedialog.py")
        board = window.GetChild("Board")
        board.SetSize(400, 300)
        window.SetSize(400, 300)
        board.UpdateRect()
        arrow = window.GetChild("AttachVarekArrow")
        slot = window.GetChild("VarekSlot")
        self.assertEqual(placed(arrow, window)[1], (300 - arrow.GetHeight()) // 2 - 33)
        self.assertEqual(placed(slot, window)[1], (300 - slot.GetHeight()) // 2 + 5)
        self.assertEqual(placed(window.GetChild("VarekImage"), window)[1], placed(slot, window)[1] + 1)
        self.assertEqual(window.GetChild("TitleName").GetText(), uiScriptLocale.ATTACH_VAREK_TITLE)
        self.assertEqual(window.GetChild("Question").GetText(), uiScriptLocale.ATTACH_VAREK_INFO)
        self.assertEqual(window.GetChild("AcceptButton").GetText(), uiScriptLocale.YES)
        self.assertEqual(window.GetChild("CancelButton").GetText(), uiScriptLocale.NO)


def pictures(element):
    for key, value in element.items():
        if key in ("image", "default_image", "over_image", "down_image"):
            yield value
    for child in element.get("children", ()):
        yield from pictures(child)


class SampleDataTest(unittest.TestCase):
    def test_the_sample_data_holds_every_picture_of_the_item_dialogs(self):
        import importlib
        from bootstrapfixture import SAMPLE
        images = SAMPLE.sample_images
        files = {name.lower() for name in {**SAMPLE.interface_pictures(), **images.whisper_pictures(),
                                           **images.item_tooltip_pictures(), **images.attach_dialog_pictures()}}
        for module in ("acce_absorbwindow", "acce_combinewindow", "attachbonusdialog", "attachstonedialog"):
            for path in pictures(importlib.import_module(module).window):
                with self.subTest(layout=module, path=path):
                    self.assertIn(path.lower(), files)
                    if path.lower().endswith(".sub"):
                        self.assertIn(path.lower()[:-4] + ".tga", files)


if __name__ == "__main__":
    unittest.main()
