"""The quest module in the running client: the list starts empty."""
import unittest

import quest


class QuestModuleTest(unittest.TestCase):
    def test_empty_list(self):
        quest.Clear()
        self.assertEqual(quest.GetQuestCount(), 0)
        self.assertEqual(quest.QUEST_MAX_NUM, 5)
        with self.assertRaisesRegex(RuntimeError, "Failed to find quest by index 0"):
            quest.GetQuestIndex(0)
        with self.assertRaises(TypeError):
            quest.GetQuestData("0")


if __name__ == "__main__":
    unittest.main()
