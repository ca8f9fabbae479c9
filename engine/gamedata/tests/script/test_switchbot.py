"""The switchbot module seen from the switchbot window: the local copy of the wanted attributes."""
import unittest

import switchbot


class SwitchbotModuleTest(unittest.TestCase):
    def tearDown(self):
        for slot in range(6):
            switchbot.ClearSlot(slot)

    def test_constants(self):
        self.assertEqual((switchbot.SLOT_COUNT, switchbot.ALTERNATIVE_COUNT), (5, 2))

    def test_attributes_round_trip_inside_the_table(self):
        switchbot.SetAttribute(4, 1, 4, 63, -200)
        switchbot.SetAttribute(5, 0, 0, 1, 32768)  # kept as 16 bits
        self.assertEqual(switchbot.GetAttribute(4, 1, 4), (63, -200))
        self.assertEqual(switchbot.GetAttribute(5, 0, 0), (1, -32768))
        self.assertEqual(switchbot.GetAttribute(4, 0, 4), (0, 0))

    def test_outside_the_table_nothing_changes(self):
        for slot, alternative, index in ((0, 0, 5), (0, 2, 0), (6, 0, 0)):
            switchbot.SetAttribute(slot, alternative, index, 9, 9)
            self.assertEqual(switchbot.GetAttribute(slot, alternative, index), (0, 0))
        self.assertEqual(switchbot.GetAttribute(0, 1, 0), (0, 0))
        self.assertEqual(switchbot.GetAttribute(1, 0, 0), (0, 0))

    def test_clear_slot(self):
        switchbot.SetAttribute(2, 0, 1, 5, 5)
        switchbot.ClearSlot(2)
        self.assertEqual(switchbot.GetAttribute(2, 0, 1), (0, 0))

    def test_flags_and_empty_slots(self):
        self.assertEqual((switchbot.IsActive(0), switchbot.IsFinished(0)), (0, 0))
        self.assertEqual((switchbot.IsActive(6), switchbot.IsFinished(6)), (0, 0))
        self.assertEqual(switchbot.GetAttributesForSet(0), [])
        self.assertEqual(switchbot.GetAttributeMaxValue(0, 1), 0)
        self.assertEqual(switchbot.GetVnumAttributeMaxValue(123456, 1), -1)

    def test_requests_answer_none(self):
        self.assertIsNone(switchbot.Start(0))
        self.assertIsNone(switchbot.Start(0, True))
        self.assertIsNone(switchbot.Start(6))
        self.assertIsNone(switchbot.Stop(6))

    def test_bad_arguments_answer_none(self):
        self.assertIsNone(switchbot.IsActive())
        self.assertIsNone(switchbot.GetAttribute(0, 0))
        self.assertIsNone(switchbot.SetAttribute(0, 0, 0, 1, "5"))
        self.assertEqual(switchbot.GetAttribute(0, 0, 0), (0, 0))
        self.assertIsNone(switchbot.Start("0"))


if __name__ == "__main__":
    unittest.main()
