"""wndMgr: slot windows and grid slot windows driven from a script."""
import sys
import unittest

import wndMgr


def read_error_log():
    sys.stderr.flush()
    with open("Temp/syserr.txt", "rb") as f:
        return f.read()


class Owner:
    pass


class SlotCase(unittest.TestCase):
    def setUp(self):
        wndMgr.SetScreenSize(800, 600)
        self.owner = Owner()
        self.grid = wndMgr.RegisterGridSlotWindow(self.owner, "UI")
        self.slots = wndMgr.RegisterSlotWindow(self.owner, "UI")
        wndMgr.ArrangeSlot(self.grid, 0, 5, 9, 32, 32, 0, 0)

    def tearDown(self):
        wndMgr.Destroy(self.grid)
        wndMgr.Destroy(self.slots)


class GridTest(SlotCase):
    def test_arrange_fills_the_grid(self):
        self.assertEqual(wndMgr.GetSlotCount(self.grid), 45)
        self.assertEqual((wndMgr.GetWindowWidth(self.grid), wndMgr.GetWindowHeight(self.grid)), (160, 288))
        self.assertEqual(wndMgr.HasSlot(self.grid, 44), 1)
        self.assertEqual(wndMgr.HasSlot(self.grid, 45), 0)

    def test_arrange_on_a_plain_slot_window_is_refused(self):
        wndMgr.AppendSlot(self.slots, 0, 0, 0, 32, 32)
        self.assertIsNone(wndMgr.ArrangeSlot(self.slots, 0, 5, 9, 32, 32, 0, 0))
        self.assertIn(b"wndMgr.ArrangeSlot : not a grid window", read_error_log())
        self.assertEqual(wndMgr.GetSlotCount(self.slots), 1)

    def test_arrange_out_of_bounds_is_refused(self):
        for args in ((0, -1, 9, 32, 32, 0, 0), (0, 100000, 100000, 32, 32, 0, 0), (0, 5, 5, 1 << 30, 32, 0, 0)):
            with self.subTest(args=args):
                wndMgr.ArrangeSlot(self.grid, *args)
                self.assertEqual(wndMgr.GetSlotCount(self.grid), 45)

    def test_base_image_on_a_plain_window_is_refused(self):
        plain = wndMgr.Register(self.owner, "UI")
        self.assertIsNone(wndMgr.SetSlotBaseImage(plain, "slot.tga", 1.0, 1.0, 1.0, 1.0))
        self.assertIn(b"wndMgr.ArrangeSlot : not a slot window", read_error_log())
        wndMgr.Destroy(plain)


class SlotContentsTest(SlotCase):
    def test_fill_select_and_clear(self):
        wndMgr.SetSlot(self.grid, 0, 27001, 1, 1, 0)
        wndMgr.SetSlot(self.grid, 3, 27002, 1, 2, 0, (1.0, 0.5, 0.5, 1.0))
        wndMgr.SelectSlot(self.grid, 3)
        wndMgr.SelectSlot(self.grid, 7)  # empty: not selected
        wndMgr.SelectSlot(self.grid, 0)
        self.assertEqual(wndMgr.GetSelectedSlotCount(self.grid), 2)
        self.assertEqual([wndMgr.GetSelectedSlotNumber(self.grid, i) for i in range(3)], [3, 0, -1])
        self.assertEqual(wndMgr.IsSelectedSlot(self.grid, 3), 1)
        wndMgr.ClearSelected(self.grid)
        self.assertEqual(wndMgr.GetSelectedSlotCount(self.grid), 0)
        wndMgr.ClearAllSlot(self.grid)
        self.assertEqual(wndMgr.GetSlotCount(self.grid), 0)

    def test_colour_must_be_four_numbers(self):
        for colour in ((1.0, 0.0, 0.0), (1.0, 0.0, 0.0, 1.0, 1.0), [1.0, 1.0, 1.0, 1.0], (1.0, "red", 0.0, 1.0), 5):
            with self.subTest(colour=colour):
                self.assertIsNone(wndMgr.SetSlot(self.grid, 0, 27001, 1, 1, 0, colour))
                wndMgr.SelectSlot(self.grid, 0)
                self.assertEqual(wndMgr.GetSelectedSlotCount(self.grid), 0)

    def test_cool_time(self):
        wndMgr.SetSlotCoolTime(self.grid, 2, 10.0)
        cool, elapsed = wndMgr.GetSlotCoolTime(self.grid, 2)
        self.assertEqual(cool, 10.0)
        self.assertAlmostEqual(elapsed, 0.0, places=3)
        wndMgr.SetSlotCoolTime(self.grid, 2, 10.0, 4.0)
        self.assertAlmostEqual(wndMgr.GetSlotCoolTime(self.grid, 2)[1], 4.0, places=3)
        self.assertEqual(wndMgr.GetSlotCoolTime(self.grid, 99), (0.0, 0.0))

    def test_states(self):
        wndMgr.ActivateSlot(self.grid, 3, 0.5)
        self.assertEqual(wndMgr.IsActivatedSlot(self.grid, 3), 1)
        wndMgr.DeactivateSlot(self.grid, 3)
        self.assertEqual(wndMgr.IsActivatedSlot(self.grid, 3), 0)
        self.assertIsNone(wndMgr.ActivateSlot(self.grid, 3, "x"))
        self.assertEqual(wndMgr.IsActivatedSlot(self.grid, 3), 0)
        for call in (
            wndMgr.LockSlot,
            wndMgr.UnlockSlot,
            wndMgr.DisableSlot,
            wndMgr.EnableSlot,
            wndMgr.ShowSlotBaseImage,
            wndMgr.HideSlotBaseImage,
        ):
            with self.subTest(call=call.__name__):
                self.assertIsNone(call(self.grid, 4))
        self.assertIsNone(wndMgr.SetSlotDiffuseColor(self.grid, 4, wndMgr.COLOR_TYPE_RED))
        self.assertIsNone(wndMgr.SetAlwaysRenderCoverButton(self.grid, 4, True))
        self.assertIsNone(wndMgr.SetSlotStyle(self.grid, wndMgr.SLOT_STYLE_SELECT))
        self.assertIsNone(wndMgr.RefreshSlot(self.grid))

    def test_counts_and_buttons(self):
        wndMgr.SetSlot(self.grid, 1, 27001, 1, 1, 0)
        for call, args in ((wndMgr.SetSlotCount, (1, 5)), (wndMgr.SetSlotCount, (1, 0)), (wndMgr.SetSlotCountNew, (1, 2,
                                                                                                                   9)),
                           (wndMgr.AppendSlotButton, ("u.tga", "o.tga", "d.tga")), (wndMgr.ShowSlotButton, (1,)),
                           (wndMgr.HideAllSlotButton, ()), (wndMgr.AppendRequirementSignImage, ("sign.tga",)),
                           (wndMgr.ShowRequirementSign, (1,)), (wndMgr.HideRequirementSign, (1,))):
            with self.subTest(call=call.__name__):
                self.assertIsNone(call(self.grid, *args))
        # Slot buttons and requirement signs are children of the window.
        self.assertEqual(wndMgr.GetChildCount(self.grid), 2 * 45)
        self.assertEqual(wndMgr.IsDisableCoverButton(self.grid, 1), 0)
        wndMgr.SetCoverButton(self.grid, 1, "u.tga", "o.tga", "d.tga", "x.tga", 1, 0)
        self.assertEqual(wndMgr.IsDisableCoverButton(self.grid, 1), 1)
        wndMgr.DisableCoverButton(self.grid, 1)
        self.assertEqual(wndMgr.IsDisableCoverButton(self.grid, 1), 0)
        self.assertIsNone(wndMgr.SetCoverButton(self.grid, 1, "u.tga", "o.tga"))
        plain = wndMgr.Register(self.owner, "UI")
        self.assertIsNone(wndMgr.IsDisableCoverButton(plain, 1))
        wndMgr.Destroy(plain)

    def test_toggle_slot_does_nothing(self):
        self.assertIsNone(wndMgr.SetToggleSlot())
        self.assertIsNone(wndMgr.SetToggleSlot(self.grid, 1, 2, "x"))

    def test_stale_image_handle_is_refused(self):
        self.assertIsNone(wndMgr.SetSlot(self.grid, 0, 27001, 1, 1, 987654))
        wndMgr.SelectSlot(self.grid, 0)
        self.assertEqual(wndMgr.GetSelectedSlotCount(self.grid), 0)


if __name__ == "__main__":
    unittest.main()
