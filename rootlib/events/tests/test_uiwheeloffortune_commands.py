"""The wheel's server commands through the game window's command table and the real command
parser, over a recording stand-in for the interface owner whose wheel dispatcher is the real
one and whose wheel window and icon are the real ones: contents, spin items, spin result, prize
notice, coin balance and the icon's visibility, malformed lines included. No item table is
loaded here: the window still builds and shows what the item data cannot name without icons."""
import unittest

import configfixture
import gamewindowfixture as gw
import sysdialogfixture as sx
from uifixture import overridden

import app
import dbg
import uiwheeloffortune as wheel

game = gw.game
localeInfo = configfixture.localeInfo
SWORD = 19


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class WheelCommandTest(gw.GameWindowFixture):
    def setUp(self):
        gw.GameWindowFixture.setUp(self)
        self.contexts.enter_context(sx.pictures())
        self.contexts.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
        self.wheelErrors = []
        self.contexts.enter_context(overridden(dbg, TraceError=self.wheelErrors.append))
        self.window = self.makeWindow()
        self.window.Open()
        interface = self.interface = self.standIns.interface()
        self.wheel = interface.wndMultiWheel = wheel.WheelFortuneWindow()
        self.icon = interface.wndMultiWheelIcon = wheel.WheelFortuneIcon()
        self.icon.Show()
        interfaceModule = __import__("interfacemodule")
        interface.results["MultiWheelData"] = lambda cmd: interfaceModule.Interface.MultiWheelData(interface, cmd)
        self.children = self.wheel._WheelFortuneWindow__children

    def tearDown(self):
        self.wheel.Destroy()
        self.icon.Destroy()
        self.interface.wndMultiWheel = self.interface.wndMultiWheelIcon = None
        self.wheel = self.icon = None
        gw.GameWindowFixture.tearDown(self)

    def wheelLog(self):
        return [line for line in self.wheelErrors if "no data for item" not in line]

    def test_the_window_builds_without_item_data(self):
        self.assertIn("uiwheeloffortune: no data for item 1 (no selected item data)", self.wheelErrors)
        self.assertTrue(self.children["TicketItemImages"].IsShow())

    def test_the_wheel_texts_reach_the_window(self):
        self.assertEqual(self.command("MultiWheelData open#50#2#19#3#"), 1)
        self.wheel.OnUpdate()
        self.assertEqual(self.wheel.wheel_items_vitrin, [[SWORD, 3]])
        self.assertEqual(self.command("MultiWheelData data#19|3#"), 1)
        self.assertEqual(self.children["wheelItem0"].currentVnum, SWORD)
        self.wheel.SetSpinAnimation(True)
        self.assertEqual(self.command("MultiWheelData wheel#2"), 1)
        self.assertEqual(self.wheel.giftIndex, 2)
        self.assertEqual(self.command("MultiWheelData gift#19#3"), 1)
        self.assertTrue(self.children["message_window"].IsShow())

    def test_malformed_wheel_texts_are_logged_and_change_nothing(self):
        for line in ("MultiWheelData wheel#x", "MultiWheelData gift#19", "MultiWheelData wheel", "MultiWheelData"):
            with self.subTest(line=line):
                del self.wheelErrors[:]
                self.command(line)
                self.assertEqual(len(self.wheelLog()), 1, self.wheelErrors)
        self.assertEqual((self.wheel.wheelStep, self.wheel.giftIndex), (0, 0))
        self.assertNotIn("message_window", self.children)

    def test_the_coin_commands_reach_the_balance(self):
        for line, shown in (("SetDragonCoin 1234567 0", "1.234.567"), ("refresh_coins 0 5", "0")):
            with self.subTest(line=line):
                self.assertEqual(self.command(line), 1)
                self.assertEqual(self.children["epCoinText"].GetText(),
                                 shown + " |cffF8BE47" + localeInfo.ITEMSHOP_PRICE_NEW_TEXT)
        self.assertEqual(self.command("SetDragonCoin many 0"), 0)

    def test_the_icon_command_shows_and_hides_the_icon(self):
        for mode, shown in (("0", False), ("1", True), ("x", False)):
            with self.subTest(mode=mode):
                self.assertEqual(self.command("WheelIcon " + mode), 1)
                self.assertEqual(bool(self.icon.IsShow()), shown)


if __name__ == "__main__":
    unittest.main()
