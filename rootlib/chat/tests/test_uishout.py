"""The auto-shout manager over the real window manager: its layout, start, stop and clear with
the shared state the game window sends from, the link conversion of the stored message and the
game master's refusal."""
import builtins
import unittest

import configfixture
import controlfixture as fx
from uifixture import overridden

import chat  # noqa: E402
import chr  # noqa: E402
import constInfo  # noqa: E402
import uishout  # noqa: E402

# The real locale modules, over the sample data set's texts, load before the windows.
localeInfo = configfixture.localeInfo

_contexts = []


def setUpModule():
    fx.startDevice(640, 480)
    _contexts.append(overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1))
    for context in _contexts:
        context.__enter__()


def tearDownModule():
    for context in reversed(_contexts):
        context.__exit__(None, None, None)
    chat.Clear()
    fx.stopDevice()


class ShoutManagerTest(unittest.TestCase):
    def setUp(self):
        chat.Clear()
        constInfo.auto_shout_status = 0
        constInfo.auto_shout_text = ""
        self.gameMaster = False
        patch = overridden(chr, IsGameMaster=lambda vid: self.gameMaster)
        patch.__enter__()
        self.addCleanup(patch.__exit__, None, None, None)
        self.manager = uishout.ShoutManager()
        self.manager.LoadWindow()
        self.addCleanup(self.manager.Destroy)

    def test_layout_elements(self):
        manager = self.manager
        self.assertEqual((manager.GetWidth(), manager.GetHeight()), (491, 154))
        for name in ("oyuncu", "yazibar"):
            self.assertIsNotNone(manager.GetChild(name))
        self.assertEqual(manager.yazi.max, 90)

    def test_start_stop_and_clear(self):
        manager = self.manager
        manager.yazi.SetText("   ")
        manager.Baslat()
        self.assertEqual((constInfo.auto_shout_status, constInfo.auto_shout_text), (0, ""))
        manager.yazi.SetText("  selling swords  ")
        manager.Baslat()
        self.assertEqual((constInfo.auto_shout_status, constInfo.auto_shout_text), (1, "selling swords"))
        self.assertEqual(manager.bilgi.GetText(), localeInfo.AUTO_MESSAGE_SEND_INFO)
        manager.Temizle()
        self.assertEqual((manager.yazi.GetText(), constInfo.auto_shout_status), ("", 1))
        manager.Open()
        self.assertTrue(manager.IsShow())
        hidden = []
        manager.Hide = lambda: hidden.append(1)
        self.assertTrue(manager.OnPressEscapeKey())
        self.assertEqual(hidden, [1])
        self.assertEqual(constInfo.auto_shout_status, 1)
        manager.Durdur()
        self.assertEqual((constInfo.auto_shout_status, constInfo.auto_shout_text), (0, ""))
        manager.OnUpdate()
        self.assertEqual(manager.bilgi.GetText(), localeInfo.AUTO_MESSAGE_INFO)

    def test_links_in_the_stored_message(self):
        self.manager.yazi.SetText("watch https://youtube.com/v live")
        self.manager.Baslat()
        self.assertEqual(constInfo.auto_shout_text,
                         "watch |cFFFF0000|h|Hweb:httpsXxXyoutube.com/v|h%s|h|r live" % localeInfo.Youtube)

    def test_game_masters_may_not_use_it(self):
        self.gameMaster = True
        self.manager.yazi.SetText("hello")
        self.manager.Baslat()
        self.assertEqual(constInfo.auto_shout_status, 0)
        self.assertEqual(chat.GetLineCount(chat.CHAT_SET_CHAT_WINDOW), 1)
        constInfo.auto_shout_status = 1
        constInfo.auto_shout_text = "left over"
        self.manager.OnUpdate()
        self.assertEqual((constInfo.auto_shout_status, constInfo.auto_shout_text), (0, ""))


if __name__ == "__main__":
    unittest.main()
