"""The layouts of the small system dialogs (restart, channel, music list, help, maintenance and
skill choice dialogs): each loads through the layout loader from its built-in module
at both reference sizes with every element its window binds, its root where the window expects
it."""
import unittest


import wndMgr  # noqa: E402
import sysdialogfixture as sx  # noqa: E402
from sysdialogfixture import ui  # noqa: E402

# Layout path, the elements its window binds, and the root's position by screen size.
LAYOUTS = [
    ("uiscript/restartdialog.py", ("restart_here_button", "restart_town_button"),
     {(800, 600): (50, 50), (1024, 768): (50, 50)}),
    ("UIScript/MoveChannelDialog.py", ("MoveChannelBoard", "MoveChannelTitle", "BlackBoard", "AcceptButton"),
     {(800, 600): (310, 200), (1024, 768): (422, 284), (1365, 768): (592, 284)}),
    ("UIScript/MusicListWindow.py", ("board", "ScrollBar", "ok", "cancel", "refresh"),
     {(800, 600): (630, 150), (1024, 768): (854, 318)}),
    ("UIScript/HelpWindow.py", ("close_button",), {(800, 600): (0, 0), (1024, 768): (0, 0)}),
    ("UIScript/HelpWindow2.py", ("close_button", "page_1", "page_2", "page_1_button", "page_2_button"),
     {(800, 600): (0, 0), (1024, 768): (0, 0)}),
    ("uiscript/maintenance.py", ("Thinboard", "message1", "message2"),
     {(800, 600): (272, 0), (1024, 768): (384, 0), (1366, 768): (555, 0)}),
    ("uiscript/maintenanceadmin.py", ("TitleName", "titlebar", "start_maintenance", "cancel_maintenance",
                                      "InputSlot", "InputValue", "InputSlot2", "InputValue2", "preset1", "preset2",
                                      "preset3", "preset4", "preset5"),
     {(800, 600): (0, 0), (1024, 768): (0, 0)}),
    ("UIScript/skillchoosewindow.py", ("Board", "JobImage", "SelectButton1", "SelectButton2"),
     {(800, 600): (257, 207), (1024, 768): (369, 291), (1920, 1080): (817, 447)}),
]


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


def load(path, size):
    wndMgr.SetScreenSize(*size)
    try:
        window = ui.ScriptWindow()
        with sx.pictures():
            ui.PythonScriptLoader().LoadScriptFile(window, path)
        return window
    finally:
        wndMgr.SetScreenSize(sx.SCREEN_WIDTH, sx.SCREEN_HEIGHT)


class SystemDialogLayoutTest(unittest.TestCase):
    def test_every_layout_loads_with_its_bound_elements_in_place(self):
        for path, names, places in LAYOUTS:
            for size, place in places.items():
                with self.subTest(layout=path, size=size):
                    window = load(path, size)
                    for name in names:
                        self.assertIsNotNone(window.GetChild(name))
                    self.assertEqual(tuple(window.GetLocalPosition()), place)

    def test_help_rows_scale_in_one_page_and_keep_their_step_in_two(self):
        one = load("UIScript/HelpWindow.py", (1024, 768))
        two = load("UIScript/HelpWindow2.py", (1024, 768))
        self.assertEqual(tuple(one.GetChild("help_19").GetLocalPosition()), (192, 768 * 430 // 600))
        self.assertEqual(tuple(two.GetChild("help_19").GetLocalPosition()), (0, 380))
        self.assertEqual(tuple(two.GetChild("page_1").GetLocalPosition()), (192, 64))
        # Both rows of the camera help carry one name; the later one is found by it.
        self.assertEqual(one.GetChild("help_02").GetText(), sx.uiScriptLocale.HELP_CONTROL_CAMERA_BY_MIDDLEBUTTON)

    def test_the_admin_panel_title_bar_and_fields(self):
        window = load("uiscript/maintenanceadmin.py", (800, 600))
        self.assertEqual(window.GetChild("titlebar").GetWidth(), 338)
        self.assertEqual(tuple(window.GetChild("TitleName").GetLocalPosition()), (169, 3))
        self.assertEqual(window.GetChild("InputValue").GetText(), "")

    def test_the_channel_dialog_starts_without_size(self):
        window = load("UIScript/MoveChannelDialog.py", (800, 600))
        # The boards keep at least their frame's size; the window sizes all three at load.
        self.assertEqual((window.GetWidth(), window.GetHeight()), (0, 0))


if __name__ == "__main__":
    unittest.main()
