"""The task bar layout and the two mouse-button mode layouts: their trees, the places that
follow the screen size at load, and the mode buttons' positions and tooltip offsets."""
import builtins
import gc
import importlib
import os
import sys
import unittest


import wndMgr  # noqa: E402
import configfixture  # noqa: E402
import controlfixture as fx  # noqa: E402
from uifixture import ui, overridden, SCREEN_WIDTH, SCREEN_HEIGHT  # noqa: E402

# Imported for its body: it writes the sample data set's locale texts before they load.
_LOADED_FOR_THEIR_BODIES = (configfixture,)


def setUpModule():
    global _contexts
    fx.startDevice(SCREEN_WIDTH, SCREEN_HEIGHT)
    _contexts = [overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1)]
    for context in _contexts:
        context.__enter__()


def tearDownModule():
    for context in reversed(_contexts):
        context.__exit__(None, None, None)
    wndMgr.SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT)
    gc.collect()
    fx.stopDevice()


def layoutModule(name, size=(SCREEN_WIDTH, SCREEN_HEIGHT)):
    sys.modules.pop(name, None)
    builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT = size
    try:
        return importlib.import_module(name)
    finally:
        del builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT


def load(path, size):
    wndMgr.SetScreenSize(*size)
    try:
        window = ui.ScriptWindow()
        ui.PythonScriptLoader().LoadScriptFile(window, path)
        return window
    finally:
        wndMgr.SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT)


def elements(element):
    for child in element.get("children", ()):
        yield child
        yield from elements(child)


class TaskBarLayoutTest(unittest.TestCase):
    def test_places_follow_the_screen_size(self):
        cases = {
            (1024, 768): (731, 384, 426, 717, (846, 880, 914, 948, 982), 1.97265625),
            # Too narrow for the layout's places: the mouse-mode buttons and the quick slots close up
            # between the experience switch and the calendar button, and the menu moves into the margin.
            (800, 600): (563, 280, 313, 597, (632, 666, 700, 734, 768), 1.09765625),
            (828, 600): (563, 287, 327, 618, (660, 694, 728, 762, 796), (828 - 519) / 256.0),
            (830, 600): (563, 287, 329, 620, (652, 686, 720, 754, 788), (830 - 519) / 256.0),
            (1365, 768): (731, 554, 596, 887, (1187, 1221, 1255, 1289, 1323), (1365 - 519) / 256.0),
        }
        menu = ("CalendarButton", "CharacterButton", "InventoryButton", "MessengerButton", "SystemButton")
        for size, (rootY, left, board, right, menuX, stretch) in cases.items():
            with self.subTest(size=size):
                window = load("UIScript/TaskBar.py", size)
                self.assertEqual(window.GetLocalPosition(), (0, rootY))
                self.assertEqual((window.GetWidth(), window.GetHeight()), (size[0], 37))
                self.assertEqual(window.GetChild("LeftMouseButton").GetLocalPosition()[0], left)
                self.assertEqual(window.GetChild("quickslot_board").GetLocalPosition()[0], board)
                self.assertEqual(window.GetChild("RightMouseButton").GetLocalPosition()[0], right)
                self.assertEqual(tuple(window.GetChild(name).GetLocalPosition()[0] for name in menu), menuX)
                rect = next(e for e in elements(layoutModule("taskbar", size).window)
                            if e["name"] == "Base_Board_01")["rect"]
                self.assertEqual(rect, (0.0, 0.0, stretch, 0.0))

    def test_the_bar_buttons_never_overlap(self):
        row = ("LeftMouseButton", "quickslot_board", "RightMouseButton", "CalendarButton", "CharacterButton",
               "InventoryButton", "MessengerButton", "SystemButton")
        for width in range(800, 1921):
            with self.subTest(width=width):
                byName = {e["name"]: e for e in elements(layoutModule("taskbar", (width, 600)).window)}
                # The experience switch, 16 pixels wide, stands at the experience board's right edge.
                end = 263 + 16
                for name in row:
                    self.assertLessEqual(end, byName[name]["x"], name)
                    end = byName[name]["x"] + byName[name].get("width", 32)
                self.assertLessEqual(end, width)

    def test_the_tree(self):
        description = layoutModule("taskbar").window
        names = [element["name"] for element in elements(description)]
        self.assertEqual(len(names), 43)
        self.assertEqual(len(set(names)), 43)
        self.assertNotIn("ChatButton", names)
        byName = {element["name"]: element for element in elements(description)}
        self.assertEqual(len(byName["RampageGauge"]["images"]), 16)
        self.assertNotIn("locale/common/ui/mall/coin_0010.sub", byName["RampageGauge"]["images"])
        self.assertEqual([byName[name]["start_index"] for name in ("quick_slot_1", "quick_slot_2")], [0, 4])
        self.assertEqual([byName["EXPGauge_0%d" % n]["x"] for n in range(1, 5)], [5, 30, 55, 80])
        self.assertEqual([child["name"] for child in byName["HPGauge_Board"]["children"]],
                         ["HPRecoveryGaugeBar", "HPGauge", "HPPoisonRecoveryGaugeBar", "HPPoisonGauge"])
        self.assertEqual(layoutModule("taskbar").window, description)


class MouseButtonLayoutTest(unittest.TestCase):
    def test_the_left_column_and_the_right_row(self):
        cases = (
            ("UIScript/MouseButtonWindow.py", (32, 128),
             {"button_move_and_attack": (0, 0, -40), "button_auto_attack": (0, 32, -65), "button_camera": (0, 64, -40),
              "button_queue": (0, 96, -75)}),
            ("UIScript/RightMouseButtonWindow.py", (64, 32),
             {"button_move_and_attack": (0, 0, -40), "button_camera": (32, 0, -40), "button_skill": (64, 0, -40)}),
        )
        for (path, size, buttons), module in zip(cases, ("mousebuttonwindow", "rightmousebuttonwindow")):
            with self.subTest(path=path):
                tooltips = {e["name"]: e["tooltip_x"] for e in elements(layoutModule(module).window)}
                self.assertEqual(tooltips, {name: place[2] for name, place in buttons.items()})
                window = load(path, (SCREEN_WIDTH, SCREEN_HEIGHT))
                self.assertEqual((window.GetWidth(), window.GetHeight()), size)
                for name, (x, y, _tooltipX) in buttons.items():
                    self.assertEqual(window.GetChild(name).GetLocalPosition(), (x, y), name)
        for name in ("mousebuttonwindow", "rightmousebuttonwindow"):
            self.assertEqual(layoutModule(name).window, layoutModule(name).window)
            for element in elements(layoutModule(name).window):
                self.assertEqual(element["tooltip_y"], 9)


def pictures(element):
    for key, value in element.items():
        if key in ("image", "default_image", "over_image", "down_image"):
            yield value
        elif key == "images":
            yield from value
    for child in element.get("children", ()):
        yield from pictures(child)


class SampleDataTest(unittest.TestCase):
    def test_the_sample_data_holds_every_picture_of_the_task_bar_windows(self):
        from bootstrapfixture import SAMPLE
        sys.path.insert(0, os.path.dirname(SAMPLE.__file__))
        import item_data
        import taskbar_layouts
        # The quick-slot page numbers are the digits the item counts are drawn with.
        files = {name.lower() for name in {**SAMPLE.sample_images.taskbar_pictures(), **item_data.count_digits()}}
        packed = {name.lower() for name in taskbar_layouts.layout_files()}
        windows = [layoutModule(name).window for name in ("taskbar", "mousebuttonwindow", "rightmousebuttonwindow")]
        for text in taskbar_layouts.layout_files().values():
            names = {"SCREEN_WIDTH": SCREEN_WIDTH, "SCREEN_HEIGHT": SCREEN_HEIGHT}
            exec(text, names)
            windows.append(names["window"])
        import uiTaskBar
        named = list(uiTaskBar.TaskBar.QUICKPAGE_NUMBER_FILENAME) + [
            "d:/quor vuva/ui/game/taskbar/mouse_button_camera_01.sub", "d:/quor vuva/ui/public/slot_base.sub"] + [
            "d:/quor vuva/ui/public/slot_cover_button_0%d.sub" % n for n in range(1, 5)] + [
            "taskbar/tec%d.png" % n for n in range(6)]
        paths = [path for window in windows for path in pictures(window)] + named
        for path in paths:
            with self.subTest(path=path):
                self.assertIn(path.lower(), files)
                if path.lower().endswith(".sub"):
                    self.assertIn(path.lower().replace(".sub", ".tga"), files)
        self.assertEqual(packed, {"locale/common/ui/expandedtaskbar.py", "locale/common/ui/giftbox.py",
                                  "locale/common/ui/energybar.py"})

    def test_the_experience_orbs_are_round_and_stand_in_wells_of_the_board(self):
        from bootstrapfixture import SAMPLE
        Canvas = sys.modules["drawing"].Canvas
        files = SAMPLE.sample_images.taskbar_pictures()
        game = "d:/quor vuva/ui/game/taskbar/"
        board = Canvas.read(files[game + "exp_gauge.tga"])
        orb = Canvas.read(files[game + "EXP_Gauge_Point.tga"])
        byName = {element["name"]: element for element in elements(layoutModule("taskbar").window)}
        size = orb.width

        def at(canvas, x, y):
            return canvas.pixels[y * canvas.width + x]

        def brightness(argb):
            return sum((argb >> shift) & 0xFF for shift in (0, 8, 16))

        # Round: clear corners, an opaque middle, lit from the top left.
        self.assertEqual((orb.width, orb.height), (20, 20))
        for x, y in ((0, 0), (size - 1, 0), (0, size - 1), (size - 1, size - 1)):
            self.assertEqual(at(orb, x, y) >> 24, 0, (x, y))
        self.assertEqual(at(orb, size // 2, size // 2) >> 24, 0xFF)
        self.assertGreater(brightness(at(orb, size // 3, size // 3)), brightness(at(orb, size * 2 // 3, size * 2 // 3)))
        # Each orb's place on the board shows an empty well, darker than the board around it, so
        # that an orb not yet filled still shows where it stands.
        fill = at(board, 1, 1)
        for n in range(1, 5):
            element = byName["EXPGauge_0%d" % n]
            middle = at(board, element["x"] + size // 2, element["y"] + size // 2)
            with self.subTest(n=n):
                self.assertLess(brightness(middle), brightness(fill))
                self.assertEqual(at(board, element["x"] + 1, element["y"] + 1), fill)


if __name__ == "__main__":
    unittest.main()
