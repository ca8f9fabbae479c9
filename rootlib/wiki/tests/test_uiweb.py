"""The web page window: its layout and bound title bar, the page rectangle it hands the engine
once the player agrees to open a checked address, the page following the window, and the ways
it closes."""
import unittest

import sysdialogfixture as sx
from sysdialogfixture import ui, overridden, uiScriptLocale
from gamefixture import RecordingStandIn

import constInfo
import uiWeb


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


def click(button):
    button.eventFunc(*button.eventArgs)


class WebWindowTest(unittest.TestCase):
    def setUp(self):
        self.paths = []
        original = ui.PythonScriptLoader.LoadScriptFile

        def load(loader, window, path):
            # The locale folder's layout file is the built-in layout module in the packs.
            self.paths.append(path)
            return original(loader, window, "uiscript/" + path.rsplit("/", 1)[-1])

        self.app = RecordingStandIn()
        self.contexts = [sx.pictures(), overridden(ui.PythonScriptLoader, LoadScriptFile=load),
                         overridden(uiWeb, app=self.app)]
        for context in self.contexts:
            context.__enter__()
        self.window = uiWeb.WebWindow()
        self.window.LoadWindow()
        self.window.Hide()

    def tearDown(self):
        self.window.Destroy()
        self.window = None
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)

    def open_and_accept(self, url):
        self.window.Open(url)
        click(self.window.question.acceptButton)

    def test_the_layout_loads_from_the_locale_folder_with_its_title_bar(self):
        self.assertEqual(self.paths, [uiScriptLocale.LOCALE_UISCRIPT_PATH + "WebWindow.py"])
        self.assertEqual((self.window.GetWidth(), self.window.GetHeight()), (660, 520))
        self.assertIs(self.window.titleBar, self.window.GetChild("TitleBar"))
        self.assertEqual(self.window.GetChild("TitleName").GetText(), uiScriptLocale.SYSTEM_MALL)
        self.assertEqual(self.window.GetChild("board").GetWidth(), 660)

    def test_without_the_shop_switch_the_built_in_layout_loads(self):
        with overridden(constInfo, IN_GAME_SHOP_ENABLE=0):
            window = uiWeb.WebWindow()
            window.LoadWindow()
            window.Destroy()
        self.assertEqual(self.paths[-1], "UIScript/WebWindow.py")

    def test_the_page_opens_at_the_inner_area_only_after_the_player_agrees(self):
        self.window.Open("https://shop.example/mall?id=1")
        self.assertFalse(self.window.IsShow())
        self.assertTrue(self.window.question.IsShow())
        self.assertEqual(self.app.named("ShowWebPage"), [])
        click(self.window.question.acceptButton)
        self.assertTrue(self.window.IsShow())
        x, y = self.window.GetGlobalPosition()
        self.assertEqual(self.app.named("ShowWebPage"),
                         [("https://shop.example/mall?id=1", (x + 10, y + 30, x + 650, y + 510))])
        self.assertIsNone(self.window.question)

    def test_refusing_the_question_opens_nothing(self):
        self.window.Open("https://shop.example/")
        question = self.window.question
        click(question.cancelButton)
        self.assertFalse(question.IsShow())
        self.assertIsNone(self.window.question)
        self.assertFalse(self.window.IsShow())
        self.assertEqual(self.app.calls, [])

    def test_a_second_address_while_open_leaves_the_page_to_the_engine(self):
        self.open_and_accept("https://shop.example/a")
        self.window.SetPosition(0, 0)
        self.open_and_accept("https://shop.example/b")
        x, y = self.window.GetGlobalPosition()
        self.assertNotEqual((x, y), (0, 0))
        self.assertEqual([call[0] for call in self.app.named("ShowWebPage")],
                         ["https://shop.example/a", "https://shop.example/b"])

    def test_an_address_that_fails_the_checks_opens_nothing(self):
        for url in ("javascript:alert(1)", "file:///etc/passwd", "https://", "https://a b/", "https://x/\n",
                    "https://x/" + "a" * 2048, None, ""):
            with self.subTest(url=str(url)[:30]):
                self.window.Open(url)
                self.assertFalse(self.window.IsShow())
                self.assertIsNone(self.window.question)
        self.assertEqual(self.app.calls, [])

    def test_the_page_follows_the_window_once_per_move(self):
        self.open_and_accept("https://shop.example/")
        self.app.calls.clear()
        self.window.OnUpdate()
        self.window.OnUpdate()
        x, y = self.window.GetGlobalPosition()
        self.window.SetPosition(x + 5, y)
        self.window.OnUpdate()
        self.window.OnUpdate()
        self.assertEqual(self.app.named("MoveWebPage"), [((x + 10, y + 30, x + 650, y + 510),),
                                                         ((x + 15, y + 30, x + 655, y + 510),)])

    def test_a_larger_window_gives_a_larger_page_at_the_same_offsets(self):
        self.window.SetSize(700, 560)
        self.open_and_accept("https://shop.example/")
        x, y = self.window.GetGlobalPosition()
        self.assertEqual(self.app.named("ShowWebPage")[0][1], (x + 10, y + 30, x + 690, y + 550))

    def test_escape_and_the_close_button_remove_the_page_and_hide(self):
        self.open_and_accept("https://shop.example/")
        self.assertIs(self.window.OnPressEscapeKey(), True)
        self.assertFalse(self.window.IsShow())
        self.open_and_accept("https://shop.example/")
        click(self.window.titleBar.btnClose)
        self.assertFalse(self.window.IsShow())
        self.assertEqual(len(self.app.named("HideWebPage")), 2)

    def test_clear_and_refresh_change_nothing(self):
        self.window.Clear()
        self.window.Refresh()
        self.assertEqual(self.app.calls, [])
        self.assertFalse(self.window.IsShow())


if __name__ == "__main__":
    unittest.main()
