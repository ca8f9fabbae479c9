"""The safebox module before any storage opened: constants, empty tables and arguments."""
import unittest

import safebox


class SafeBoxModuleTest(unittest.TestCase):
    def test_nothing_is_open_at_start(self):
        self.assertEqual((safebox.SAFEBOX_SLOT_X_COUNT, safebox.SAFEBOX_SLOT_Y_COUNT, safebox.SAFEBOX_PAGE_SIZE),
                         (5, 9, 45))
        self.assertEqual(safebox.GetCurrentSafeboxSize(), 0)
        self.assertEqual(safebox.GetMallSize(), 0)
        self.assertEqual(safebox.GetMoney(), 0)

    def test_slots_of_an_empty_table(self):
        self.assertIsNone(safebox.GetItemID(0))
        self.assertIsNone(safebox.GetMallItemTransmutation(0))
        self.assertEqual(safebox.GetItemAttribute(0, 0), (0, 0))

    def test_item_getters_raise_on_bad_arguments(self):
        with self.assertRaises(TypeError):
            safebox.GetItemID("0")
        with self.assertRaises(TypeError):
            safebox.GetMallItemVarekSocket(0)
        self.assertIsNone(safebox.GetItemAttribute("0", 0))


if __name__ == "__main__":
    unittest.main()
