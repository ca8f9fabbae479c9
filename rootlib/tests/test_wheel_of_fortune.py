"""The wheel of fortune over the real toolkit: opening asks for the wheel's contents, the server's
wheel texts fill the lists and the wheel, the prize stops the wheel and reports the spin done,
the gift notice, the coin balance and the screen icon."""
import contextlib
import gc
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn, recordedEngineModule

import constInfo
import uiwheeloffortune

localeInfo = configfixture.localeInfo
SWORD, POTION = 19, 27001


def setUpModule():
    sx.startDevice()
    loadItems([itemRecord(POTION, "Potion"), itemRecord(SWORD, "Sword")])


def tearDownModule():
    sx.stopDevice()


class WheelCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.net = self.stack.enter_context(recordedEngineModule(uiwheeloffortune, "net"))
        self.window = uiwheeloffortune.WheelFortuneWindow()

    def tearDown(self):
        self.window.Destroy()
        self.window = None
        gc.collect()
        self.stack.close()

    def sent(self):
        return [args[0] for args in self.net.called("SendChatPacket")]

    def test_open_asks_for_the_contents_and_close_hides(self):
        self.window.SetOpenMultiWheelData("open#1#2#3#4#")
        self.window.Open()
        self.assertTrue(self.window.IsShow())
        self.assertEqual(self.window.wheel_items, [])
        self.assertEqual(self.sent(), ["/do_refresh_coin", "/multi_wheel wheel open 0"])
        self.window.Close()
        self.assertFalse(self.window.IsShow())
        self.assertEqual(len(self.sent()), 2)

    def test_open_text_fills_ticket_and_reward_lists(self):
        cases = (
            ("open#50#1#19#2#27001#5#", [[50, 1]], [[27001, 5], [19, 2]]),
            ("open#50#1#x#2#19#3", [[50, 1]], [[19, 3]]),
            ("open#50", [], []),
            ("open", [], []),
        )
        for text, tickets, rewards in cases:
            with self.subTest(text=text):
                self.window.SetOpenMultiWheelData(text)
                self.assertEqual(self.window.wheel_ticket_items, tickets)
                self.assertEqual(self.window.wheel_items, rewards)

    def test_data_text_puts_at_most_ten_items_on_the_wheel(self):
        fields = "#".join("%d|%d" % (SWORD if n % 2 else POTION, n + 1) for n in range(12))
        self.window.SetWheelItemData("data#" + fields + "#end")
        self.assertEqual(self.window.refreshTime, 0)
        self.assertEqual(len([slot for slot in self.window.wheelSlots if slot]), 10)
        self.assertEqual(self.window.wheelSlots[1], (SWORD, 2))
        self.window.SetWheelItemData("data#19|1#bad#19#27001|x#27001|4#end")
        self.assertEqual(self.window.wheelSlots[:3], [(SWORD, 1), (POTION, 4), None])

    def test_prize_stops_the_wheel_and_reports_done(self):
        self.window.OnSetWheel("3")
        self.assertEqual(self.window.prizeIndex, 3)
        self.assertEqual(self.window.wheelStep, 0)
        self.assertTrue(self.window.children["marker"].IsShow())
        for refused in ("x", "10", "-1"):
            self.window.OnSetWheel(refused)
        self.assertEqual(self.sent(), ["/multi_wheel wheel done"])

    def test_gift_notice_and_its_close(self):
        self.window.GetWheelGiftData(str(SWORD), "3")
        message = self.window.children["message_window"]
        self.assertTrue(message.IsShow())
        self.assertEqual(message.itemText.GetText(), "Sword x3")
        self.window.GetWheelGiftData("x", "1")
        self.assertIsNot(self.window.children["message_window"], message)
        self.assertFalse(self.window.children["message_window"].IsShow())
        self.window.Close()
        self.assertNotIn("message_window", self.window.children)

    def test_coin_balance(self):
        self.window.SetDragonCoin(1234567)
        text = self.window.children["epCoinText"].GetText()
        self.assertEqual(text, "1.234.567 |cffF8BE47" + localeInfo.ITEMSHOP_PRICE_NEW_TEXT)
        self.window.SetDragonCoin(-5)
        self.assertTrue(self.window.children["epCoinText"].GetText().startswith("0 "))
        self.window.Destroy()
        self.window.SetDragonCoin(5)

    def test_icon_toggles_the_wheel_window(self):
        icon = uiwheeloffortune.WheelFortuneIcon()
        interface = RecordingStandIn()
        icon.SetPosition(200, 200)
        icon.Show()
        with overridden(constInfo, _interface_instance=interface):
            sx.clickAt(icon, 10, 10)
        self.assertEqual(interface.named("SetMultiWheelWindow"), [()])
        self.assertEqual((icon.GetWidth(), icon.GetHeight()), (40, 50))
        icon.Destroy()
        self.assertEqual(icon.children, {})


if __name__ == "__main__":
    unittest.main()
