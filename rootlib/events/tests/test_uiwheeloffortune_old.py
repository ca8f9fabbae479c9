"""The earlier wheel module: it imports on its own, its classes are its own, its window is laid
out by its own numbers (a wider window, a 10 x 10 grid), turns at 1.0 degree per frame and round
and reshuffles its preview every 0.15 seconds, and otherwise answers like the wheel in use."""
import unittest

import test_uiwheeloffortune as tw
from sysdialogfixture import overridden

import app
import uiitemshopnew
import uiwheeloffortune as wheel
import uiwheeloffortune_old as old

setUpModule = tw.setUpModule
tearDownModule = tw.tearDownModule

NAMES = ("WheelFortuneIcon", "WheelFortuneWindow", "ImageBoxSpecial", "CreateWindow", "MultiTextLine",
         "MessageWindow")


class EarlierModuleTest(tw.WheelCase):
    module = old

    def test_the_module_defines_its_own_classes(self):
        for name in NAMES:
            with self.subTest(name=name):
                self.assertTrue(hasattr(old, name))
        for name in NAMES[:3] + NAMES[4:]:
            with self.subTest(name=name):
                self.assertIsNot(getattr(old, name), getattr(wheel, name))
        self.assertIsInstance(self.child("wheelItem0"), old.ImageBoxSpecial)
        self.window.GetWheelGiftData(str(tw.SWORD), "2")
        message = self.child("message_window")
        self.assertIsInstance(message, old.MessageWindow)
        self.assertIsInstance(message._MessageWindow__children["multiText"], old.MultiTextLine)

    def test_the_module_binds_the_fifteen_modules_it_works_with(self):
        names = ("ui", "math", "constInfo", "localeInfo", "chat", "uiCommon", "app", "item", "net", "wndMgr",
                 "nonplayer", "background", "chr", "player", "uiItemShopNew")
        for name in names:
            with self.subTest(name=name):
                self.assertEqual(getattr(old, name).__name__.lower(), name.lower())
        self.assertIs(old.uiItemShopNew, uiitemshopnew)

    def test_the_classes_hold_no_data_of_their_own(self):
        for name in NAMES[:3] + NAMES[4:]:
            cls = getattr(old, name)
            data = [key for key, value in vars(cls).items()
                    if not key.startswith("__") and not callable(value)]
            with self.subTest(name=name):
                self.assertEqual(data, [])

    def test_the_older_layout(self):
        self.assertEqual((self.window.GetWidth(), self.window.GetHeight()), (782, 443))
        self.assertEqual(self.child("titleBar").GetWidth(), 766)
        cases = (
            ("bg", (9, 33)), ("fortuneSingle", (165, 40)), ("wheelCircle", (179, 175)), ("wheelStartBtn", (179, 175)),
            ("wheelSpinCheck", (15, 15)), ("wheelItem0", (205, 65)), ("wheelItem6", (130, 295)),
            ("rewardItems", (452, 130)), ("TicketItemImages", (391, 371)), ("Title_1", (443, 0)),
            ("Title_2", (443, 64)), ("Title_1_Text", (0, 5)),
        ) + tuple(("WheelChangeBtn%d" % i, (455 + 53 * i, 65)) for i in range(6))
        for name, position in cases:
            with self.subTest(name=name):
                self.assertEqual(self.child(name).GetLocalPosition(), position)
        self.assertEqual(self.child("rewardItems").GetSlotCount(), 100)
        self.assertEqual([self.child("wheelItem%d" % i).index for i in range(10)], list(range(10)))

    def test_a_refresh_clears_all_hundred_slots(self):
        calls = self.recordSlots()
        self.contents()
        self.assertEqual([call for call in calls if call[0] == "ClearSlot"], [("ClearSlot", n) for n in range(100)])

    def test_the_first_placement_moves_the_highlight_a_little(self):
        self.window.UpdateSingleFortune()
        self.assertEqual(self.child("fortuneSingle").GetLocalPosition(), (164, 38))

    def test_the_older_spin_speed(self):
        with overridden(app, GetRandom=tw.Randoms(10, 10)):
            self.window.OnSetWheel(3)
        self.window.OnUpdate()
        self.assertEqual(self.window.circleRotation, 10.0)

    def test_a_ten_round_spin_at_the_older_speed_stops_exactly_on_its_angle(self):
        # Each round turns from 0 (what passes 360 is dropped) by its step in degrees a frame,
        # 10 down to 2; the last partial turn goes one degree a frame and meets 110 exactly.
        rounds = [-(-360 // step) for step in range(10, 1, -1)]
        passes, frames = tw.SpinTest.spin(self, 10, 110)
        self.assertEqual((passes, frames), (9, sum(rounds) + 110))
        self.assertEqual((self.window.wheelStep, self.window.circleRotation), (0, 110.0))
        self.assertEqual(self.child("fortuneSingle").GetLocalPosition(), (266, 188))
        self.window.OnUpdate()
        self.assertEqual(self.sent(), ["/multi_wheel wheel done"])

    def test_the_older_preview_interval(self):
        self.contents()
        draws = tw.Randoms()
        with overridden(app, GetRandom=draws):
            self.now += 0.125
            self.window.OnUpdate()
            self.assertEqual(draws.draws, [])
            self.now += 0.03125
            self.window.OnUpdate()
        self.assertEqual(len(draws.draws), 2)

    def test_the_segments_and_stop_angles_are_those_of_the_wheel_in_use(self):
        current = wheel.WheelFortuneWindow.GetRotationToIndex
        for rotation in range(-30, 750, 7):
            self.assertEqual(self.window.GetRotationToIndex(rotation), current(self.window, rotation))
        for segment in range(12):
            with overridden(app, GetRandom=tw.Randoms(1, 9)):
                mine = self.window.GetGiftRotation(segment)
            with overridden(app, GetRandom=tw.Randoms(1, 9)):
                self.assertEqual(mine, wheel.WheelFortuneWindow.GetGiftRotation(self.window, segment))

    def test_the_frame_rate_limit_scales_the_steps_when_the_engine_has_one(self):
        with overridden(app, QEL_ENABLE_FPS_LIMIT=1, GetFPSRatio=lambda: 2.0):
            icon = old.ImageBoxSpecial()
            self.assertEqual(icon.increaseValue, 0.1)
            self.window.wheelStep = 10
            self.assertEqual(self.window._TurnPerFrame(), 20.0)
        with overridden(app, QEL_ENABLE_FPS_LIMIT=1):
            if hasattr(app, "GetFPSRatio"):
                self.skipTest("the engine has a frame-rate ratio")
            self.assertEqual(old.ImageBoxSpecial().increaseValue, 0.05)


if __name__ == "__main__":
    unittest.main()
