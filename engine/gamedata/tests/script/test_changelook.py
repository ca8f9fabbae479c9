"""The changelook module seen from the change-look window: requests never change the state."""
import unittest

import changelook


class ChangeLookModuleTest(unittest.TestCase):
    def test_constants(self):
        self.assertEqual(changelook.WINDOW_MAX_MATERIALS, 3)
        self.assertEqual(changelook.SCROLL_VNUM, 72326)
        self.assertEqual(changelook.CLEAN_ATTR_VALUE0, 8)

    def test_requests_wait_for_the_server(self):
        self.assertIsNone(changelook.Add(1, 4, 0))
        self.assertIsNone(changelook.Remove(0))
        self.assertIsNone(changelook.SendCloseRequest())
        self.assertIsNone(changelook.SendRefineRequest())
        self.assertEqual(changelook.GetAttachedItem(0), (0, 0))
        self.assertEqual(changelook.GetCost(), 0)

    def test_slots_beyond_the_window(self):
        for slot in (3, 7, -1, 256):
            self.assertEqual(changelook.GetAttachedItem(slot), (0, 0), slot)

    def test_bad_arguments_answer_none(self):
        self.assertIsNone(changelook.Add(1, 4))
        self.assertIsNone(changelook.GetAttachedItem("0"))
        self.assertIsNone(changelook.Remove())


if __name__ == "__main__":
    unittest.main()
