"""The ground-item functions of the item module before the game has any item."""
import unittest

import app
import item


class ItemGroundTest(unittest.TestCase):
    def test_sound_kinds(self):
        kinds = {
            "USESOUND_NONE": 0, "USESOUND_DEFAULT": 1, "USESOUND_ARMOR": 2, "USESOUND_WEAPON": 3, "USESOUND_BOW": 4,
            "USESOUND_ACCESSORY": 5, "USESOUND_POTION": 6, "USESOUND_PORTAL": 7,
            "DROPSOUND_DEFAULT": 0, "DROPSOUND_ARMOR": 1, "DROPSOUND_WEAPON": 2, "DROPSOUND_BOW": 3,
            "DROPSOUND_ACCESSORY": 4,
        }
        for name, value in kinds.items():
            self.assertEqual(getattr(item, name), value, name)

    def test_an_unknown_item_is_not_placed(self):
        self.assertIsNone(item.CreateItem(5, 424242, 10.0, 20.0, 0.0))
        self.assertIsNone(item.CreateItem(6, 424242, 10.0, 20.0, 0.0, False))
        self.assertEqual(app.GetInfo(app.INFO_ITEM), "Item: Inst 0, Pool 0")
        self.assertIsNone(item.DeleteItem(5))

    def test_nothing_is_picked_over_empty_ground(self):
        self.assertIsNone(item.Update())
        self.assertEqual(item.Pick(), -1)

    def test_sound_files_take_any_kind_quietly(self):
        self.assertIsNone(item.SetUseSoundFileName(item.USESOUND_WEAPON, "sound/weapon.wav"))
        self.assertIsNone(item.SetUseSoundFileName(8, "sound/ignored.wav"))
        self.assertIsNone(item.SetDropSoundFileName(item.DROPSOUND_BOW, "sound/bow.wav"))
        self.assertIsNone(item.SetDropSoundFileName(5, "sound/ignored.wav"))

    def test_bad_arguments_raise_the_bad_argument_error(self):
        cases = (
            (item.CreateItem, (5, 100, 1.0, 2.0)),
            (item.CreateItem, (5, 100, 1.0, 2.0, "z")),
            (item.DeleteItem, ()),
            (item.SetUseSoundFileName, (1,)),
            (item.SetDropSoundFileName, ("1", "x")),
        )
        for function, arguments in cases:
            with self.subTest(function=function.__name__, arguments=arguments):
                with self.assertRaises(TypeError):
                    function(*arguments)


if __name__ == "__main__":
    unittest.main()
