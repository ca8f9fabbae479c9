"""The fixed tables: colours, the intro and field music with the remembered field music, the
dragon soul refine settings and the bonus levels."""
import builtins
import os
import tempfile
import unittest

import item

from configfixture import freshModule, overridden

import colorInfo
import musicInfo
import dragon_soul_refine_settings as ds
import efsunkademe


class ColourTest(unittest.TestCase):
    def test_colours_are_rgb_tuples(self):
        names = [name for name in dir(colorInfo) if name.isupper()]
        self.assertEqual(len(names), 34)
        for name in names:
            with self.subTest(name=name):
                value = getattr(colorInfo, name)
                self.assertIsInstance(value, tuple)
                self.assertEqual(len(value), 3)
                self.assertTrue(all(isinstance(part, int) and 0 <= part <= 255 for part in value))

    def test_values(self):
        cases = [("CHAT_RGB_TALK", (255, 255, 255)), ("CHAT_RGB_WHISPER", (74, 225, 74)),
                 ("CHAT_RGB_DICE_INFO", (204, 0, 204)), ("CHR_NAME_RGB_PVP", (238, 54, 223)),
                 ("CHR_NAME_RGB_EMPIRE_PC_C", (23, 30, 138)), ("TITLE_RGB_GOOD_2", (92, 110, 255)),
                 ("TITLE_RGB_EVIL_4", (255, 0, 0))]
        for name, value in cases:
            with self.subTest(name=name):
                self.assertEqual(getattr(colorInfo, name), value)
        same = ["CHAT_RGB_COMMAND", "CHAT_RGB_SHOUT", "CHAT_RGB_BIG_NOTICE", "CHAT_RGB_MONARCH_NOTICE"]
        self.assertEqual({getattr(colorInfo, name) for name in same}, {(167, 255, 212)})
        self.assertEqual(colorInfo.CHR_NAME_RGB_EMPIRE_MOB, colorInfo.CHR_NAME_RGB_MOB)
        self.assertEqual(colorInfo.CHR_NAME_RGB_EMPIRE_NPC, colorInfo.CHR_NAME_RGB_NPC)


class MusicTest(unittest.TestCase):
    def setUp(self):
        self.previous = os.getcwd()
        self.folder = tempfile.TemporaryDirectory()
        os.chdir(self.folder.name)
        self.saved = musicInfo.fieldMusic

    def tearDown(self):
        musicInfo.fieldMusic = self.saved
        os.chdir(self.previous)
        self.folder.cleanup()

    def test_names(self):
        self.assertEqual((musicInfo.VAREK2THEMA, musicInfo.loginMusic, musicInfo.createMusic, musicInfo.selectMusic),
                         ("V2BG.mp3", "login_window.mp3", "characterselect.mp3", "characterselect.mp3"))

    def test_without_the_file_the_music_stays(self):
        musicInfo.fieldMusic = musicInfo.VAREK2THEMA
        self.assertIsNone(musicInfo.LoadLastPlayFieldMusic())
        self.assertEqual(musicInfo.fieldMusic, "V2BG.mp3")
        # No folder to write into: saving gives up silently.
        musicInfo.fieldMusic = "other.mp3"
        self.assertIsNone(musicInfo.SaveLastPlayFieldMusic())
        self.assertFalse(os.path.exists("Data/BGM/lastplay.inf"))

    def test_saved_names_come_back_unchanged(self):
        os.makedirs("Data/BGM")
        for name in ("field 2.mp3", "with newline.mp3\n", "", "\uac00.mp3"):
            with self.subTest(name=name):
                musicInfo.fieldMusic = name
                musicInfo.SaveLastPlayFieldMusic()
                musicInfo.fieldMusic = "reset"
                musicInfo.LoadLastPlayFieldMusic()
                self.assertEqual(musicInfo.fieldMusic, name)
        with open("Data/BGM/lastplay.inf", "rb") as f:
            self.assertEqual(f.read(), "\uac00.mp3".encode(musicInfo._py2compat.codec_name()))

    def test_a_read_only_file_is_left_alone(self):
        os.makedirs("Data/BGM")
        musicInfo.fieldMusic = "kept.mp3"
        musicInfo.SaveLastPlayFieldMusic()

        def refusingOpen(*args, **kwargs):
            raise PermissionError("read-only")

        with overridden(builtins, old_open=refusingOpen):
            musicInfo.fieldMusic = "new.mp3"
            self.assertIsNone(musicInfo.SaveLastPlayFieldMusic())
        musicInfo.LoadLastPlayFieldMusic()
        self.assertEqual(musicInfo.fieldMusic, "kept.mp3")


class DragonSoulRefineTest(unittest.TestCase):
    def test_tables_with_the_mythical_grade(self):
        self.assertEqual(ds.default_grade_need_count, [2, 2, 2, 2, 2])
        self.assertEqual(ds.default_grade_fee, [30000, 50000, 70000, 100000, 150000])
        self.assertEqual(ds.default_step_need_count, [2, 2, 2, 2])
        self.assertEqual(ds.default_step_fee, [20000, 30000, 40000, 50000])
        self.assertEqual(len(ds.default_strength_max_table), 6)
        self.assertEqual(ds.default_strength_max_table[0], [2, 2, 3, 3, 4])
        self.assertEqual(ds.default_strength_max_table[4], ds.default_strength_max_table[5])
        self.assertEqual(ds.strength_fee,
                         {item.MATERIAL_DS_REFINE_NORMAL: 10000,
                          item.MATERIAL_DS_REFINE_BLESSED: 20000,
                          item.MATERIAL_DS_REFINE_HOLLY: 30000})
        self.assertEqual(sorted(ds.strength_fee), [5, 6, 7])

    def test_tables_without_the_mythical_grade(self):
        with freshModule("dragon_soul_refine_settings", ENABLE_DS_GRADE_MYTH=0) as module:
            self.assertEqual(module.default_grade_fee, [30000, 50000, 70000, 100000])
            self.assertEqual(module.default_grade_need_count, [2, 2, 2, 2])
            self.assertEqual(len(module.default_strength_max_table), 5)

    def test_every_kind_shares_one_table(self):
        self.assertEqual(sorted(ds.dragon_soul_refine_info), [11, 12, 13, 14, 15, 16])
        self.assertIs(ds.dragon_soul_refine_info[11], ds.dragon_soul_refine_info[16])
        info = ds.default_refine_info
        self.assertEqual(sorted(info), ["grade_fee", "grade_need_count", "step_fee", "step_need_count",
                                        "strength_max_table"])
        self.assertIs(info["grade_fee"], ds.default_grade_fee)
        self.assertIs(info["strength_max_table"], ds.default_strength_max_table)


class BonusLevelTest(unittest.TestCase):
    def test_table(self):
        self.assertEqual(len(efsunkademe.KADEME), 51)
        self.assertEqual(efsunkademe.KADEME[item.APPLY_MAX_HP], [800, 1000, 1000, 1500, 2000])
        self.assertEqual(efsunkademe.KADEME[item.APPLY_ATT_GRADE_BONUS], [10, 20, 20, 30, 46])
        self.assertIsNot(efsunkademe.KADEME[item.APPLY_CON], efsunkademe.KADEME[item.APPLY_INT])
        for missing in (0, 26, 35, 36, 38, 40, 42, 46, 47, 50, 52, 54, 58, 64, 77, 82):
            self.assertNotIn(missing, efsunkademe.KADEME)

    def test_rating(self):
        cases = [((1, 2000), 5), ((1, 1400), 4), ((1, 1399), 0), ((1, 0), 0), ((1, -5), 0), ((1, 5000), 5),
                 ((26, 7, 10), 4), ((26, 7), 0), ((26, 6, 10), 0), ((1, 2000, 99999), 5), ((48, 1), 5),
                 ((53, 33), 4), ((53, 32), 0)]
        for args, level in cases:
            with self.subTest(args=args):
                self.assertEqual(efsunkademe.Kademe(*args), level)
        self.assertEqual(efsunkademe.Kademe(applyType=26, value=7, maxValue=10), 4)
        for args in ((), (1,), (1, 2, 3, 4)):
            with self.subTest(args=args), self.assertRaises(TypeError):
                efsunkademe.Kademe(*args)


if __name__ == "__main__":
    unittest.main()
