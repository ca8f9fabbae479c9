"""The eventMgr module in the running client: the application owns the game event manager."""
import unittest

import eventMgr


class EventMgrModuleTest(unittest.TestCase):
    def test_update_takes_a_position(self):
        self.assertIsNone(eventMgr.Update(100.0, 200.0, 0.0))
        self.assertIsNone(eventMgr.Update(1, 2, 3))

    def test_bad_arguments_answer_none(self):
        self.assertIsNone(eventMgr.Update(1.0, 2.0))
        self.assertIsNone(eventMgr.Update("x", 1.0, 2.0))


if __name__ == "__main__":
    unittest.main()
