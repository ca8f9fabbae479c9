"""The miniMap module before any map is loaded: flags as integers, empty answers and arguments."""
import unittest

import miniMap


class MiniMapModuleTest(unittest.TestCase):
    def tearDown(self):
        miniMap.Hide()
        miniMap.HideAtlas()
        miniMap.SetScale(2.0)

    def test_flags_are_integers(self):
        self.assertEqual((miniMap.isShow(), miniMap.isShowAtlas(), miniMap.IsAtlas()), (0, 0, 0))
        miniMap.Show()
        self.assertEqual(miniMap.isShow(), 1)

    def test_empty_answers_without_a_map(self):
        self.assertEqual(miniMap.GetInfo(64.0, 64.0), (0, "", 0, 0, 0))
        self.assertEqual(miniMap.GetAtlasSize(), (0, 0, 0))
        self.assertEqual(miniMap.GetGuildAreaID(1.0, 1.0), -1)
        self.assertIsNone(miniMap.Update(100.0, 100.0))
        self.assertIsNone(miniMap.Render(0.0, 0.0))

    def test_bad_arguments_answer_none(self):
        self.assertIsNone(miniMap.SetScale("2"))
        self.assertIsNone(miniMap.GetAtlasInfo(1.0))


if __name__ == "__main__":
    unittest.main()
