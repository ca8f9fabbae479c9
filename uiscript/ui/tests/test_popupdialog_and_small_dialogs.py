"""The small dialog layouts (popup, question, input, connecting, money and atlas windows): each
loads through the layout loader from its built-in module at several screen sizes, with every
element a window binds, placed where the dialogs expect them."""
import builtins
import gc
import unittest


import wndMgr  # noqa: E402
import controlfixture as fx  # noqa: E402
import phasefixture as px  # noqa: E402
from uifixture import ui, overridden, SCREEN_WIDTH, SCREEN_HEIGHT  # noqa: E402

# Layout path, the elements its windows bind, and the root's position by screen size.
LAYOUTS = [
    ("UIScript/PopupDialog.py", ("board", "message", "accept"),
     {(800, 600): (260, 247), (1024, 768): (372, 331), (1366, 768): (543, 331)}),
    ("uiscript/questiondialog.py", ("board", "message", "accept", "cancel"),
     {(800, 600): (275, 248), (1024, 768): (387, 332), (1365, 767): (557, 331)}),
    ("uiscript/questiondialog2.py", ("board", "message1", "message2", "accept", "cancel"),
     {(800, 600): (275, 248), (1024, 768): (387, 332), (1365, 767): (557, 331)}),
    ("uiscript/inputdialog.py", ("Board", "AcceptButton", "CancelButton", "InputSlot", "InputValue"),
     {(800, 600): (0, 0), (1024, 768): (0, 0)}),
    ("uiscript/inputdialogwithdescription.py",
     ("Board", "AcceptButton", "CancelButton", "InputSlot", "InputValue", "Description"),
     {(800, 600): (0, 0), (1024, 768): (0, 0)}),
    ("uiscript/inputdialogwithdescription2.py",
     ("Board", "AcceptButton", "CancelButton", "InputSlot", "InputValue", "Description1", "Description2"),
     {(800, 600): (0, 0), (1024, 768): (0, 0)}),
    ("UIScript/ConnectingDialog.py", ("board", "message", "countdown_message"),
     {(800, 600): (275, 248), (1024, 768): (387, 332), (1365, 768): (557, 332)}),
    ("UIScript/PickMoneyDialog.py", ("board", "max_value", "money_value", "accept_button", "cancel_button"),
     {(800, 600): (100, 100), (1920, 1080): (100, 100)}),
    ("UIScript/AtlasWindow.py", ("board",), {(800, 600): (398, 0), (1920, 1080): (1518, 0), (300, 200): (-102, 0)}),
]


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
    # The loaded windows hold pictures: they go before the device does.
    gc.collect()
    fx.stopDevice()


def load(path, size=(SCREEN_WIDTH, SCREEN_HEIGHT)):
    wndMgr.SetScreenSize(*size)
    try:
        window = ui.ScriptWindow()
        ui.PythonScriptLoader().LoadScriptFile(window, path)
        return window
    finally:
        wndMgr.SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT)


def local(window):
    return tuple(window.GetLocalPosition())


def placed(element, root):
    """Where the element is drawn inside the root, after its alignment."""
    (x, y), (rootX, rootY) = element.GetGlobalPosition(), root.GetGlobalPosition()
    return (x - rootX, y - rootY)


class DialogLayoutTest(unittest.TestCase):
    def test_every_layout_loads_with_its_elements_at_every_size(self):
        for path, names, roots in LAYOUTS:
            for size, root in roots.items():
                with self.subTest(path=path, size=size):
                    window = load(path, size)
                    self.assertEqual(local(window), root)
                    for name in names:
                        self.assertIsInstance(window.GetChild(name), ui.Window, name)

    def test_button_rows(self):
        cases = [("UIScript/PopupDialog.py", {"accept": (110, 63)}),
                 ("uiscript/questiondialog.py", {"accept": (100, 63), "cancel": (180, 63)}),
                 ("uiscript/questiondialog2.py", {"accept": (70, 68), "cancel": (150, 68)}),
                 ("uiscript/inputdialog.py", {"AcceptButton": (19, 58), "CancelButton": (90, 58), "InputSlot": (40,
                                                                                                                34)}),
                 ("uiscript/inputdialogwithdescription2.py",
                  {"AcceptButton": (19, 90), "CancelButton": (90, 90), "InputSlot": (40, 67)})]
        for path, places in cases:
            window = load(path)
            for name, place in places.items():
                with self.subTest(path=path, element=name):
                    self.assertEqual(placed(window.GetChild(name), window), place)

    def test_sizes_and_styles(self):
        cases = [("UIScript/PopupDialog.py", (280, 105)), ("uiscript/questiondialog.py", (340, 105)),
                 ("uiscript/questiondialog2.py", (280, 105)), ("uiscript/inputdialog.py", (170, 90)),
                 ("uiscript/inputdialogwithdescription.py", (170, 106)),
                 ("uiscript/inputdialogwithdescription2.py", (170, 122)),
                 ("UIScript/ConnectingDialog.py", (280, 75)), ("UIScript/PickMoneyDialog.py", (170, 90)),
                 ("UIScript/AtlasWindow.py", (271, 294))]
        for path, size in cases:
            with self.subTest(path=path):
                window = load(path)
                self.assertEqual((window.GetWidth(), window.GetHeight()), size)
                self.assertEqual((window.GetChild("Board" if "input" in path else "board").GetWidth(),
                                  window.GetChild("Board" if "input" in path else "board").GetHeight()), size)

    def test_the_description_lines_start_empty(self):
        window = load("uiscript/inputdialogwithdescription2.py")
        self.assertEqual(
            (window.GetChild("Description1").GetText(), window.GetChild("Description2").GetText()), ("", "")
        )
        self.assertEqual(placed(window.GetChild("Description2"), window)[1], 50)

    def test_the_money_dialog_placeholders(self):
        window = load("UIScript/PickMoneyDialog.py")
        self.assertEqual(window.GetChild("money_value").GetText(), "1")
        self.assertEqual(window.GetChild("max_value").GetText(), "/ 999999")


if __name__ == "__main__":
    unittest.main()
