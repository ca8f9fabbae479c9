"""The emotion module: its tables, the motions it registers for a race model, and its icons
reaching the slot windows that show them."""
import os
import unittest

import chr
import chrmgr

from configfixture import CallRecorder, freshModule, localeInfo, overridden

import emotion

DEVICE_WIDTH, DEVICE_HEIGHT = 120, 60


class TablesTest(unittest.TestCase):
    def test_names_commands_and_icons(self):
        self.assertEqual(emotion.EMOTION_VERSION, 2)
        self.assertEqual(len(emotion.EMOTION_DICT), 21)
        self.assertEqual(sorted(emotion.EMOTION_DICT), sorted(emotion.ICON_DICT))
        self.assertEqual(sorted(emotion.EMOTION_DICT), list(range(1, 19)) + [51, 52, 53])
        cases = [(emotion.EMOTION_CLAP, localeInfo.EMOTION_CLAP, "/clap"),
                 (emotion.EMOTION_CHEERS_2, localeInfo.EMOTION_CHEERS_2, "/cheer2"),
                 (emotion.EMOTION_DANCE_6, localeInfo.EMOTION_DANCE_6, "/dance6"),
                 (emotion.EMOTION_KISS, localeInfo.EMOTION_CLAP_KISS, "/kiss"),
                 (emotion.EMOTION_FRENCH_KISS, localeInfo.EMOTION_FRENCH_KISS, "/french_kiss"),
                 (emotion.EMOTION_SLAP, localeInfo.EMOTION_SLAP, "/slap")]
        for number, name, command in cases:
            with self.subTest(number=number):
                self.assertEqual(emotion.EMOTION_DICT[number], {"name": name, "command": command})
        self.assertEqual(emotion.ICON_DICT[emotion.EMOTION_DANCE_3], "icon/action/dance3.tga")
        self.assertEqual(emotion.ICON_DICT[emotion.EMOTION_SLAP], "d:/quor vuva/ui/game/windows/emotion_slap.sub")

    def test_the_sample_data_holds_every_icon(self):
        from bootstrapfixture import SAMPLE
        files = SAMPLE.sample_images.emotion_icons()
        for path in emotion.ICON_DICT.values():
            with self.subTest(path=path):
                self.assertIn(path, files)
                if path.endswith(".sub"):
                    self.assertIn(path.replace(".sub", ".tga"), files)

    def test_motion_files(self):
        self.assertEqual(len(emotion.ANI_DICT), 34)
        self.assertEqual(emotion.ANI_DICT[chr.MOTION_CLAP], "clap.msa")
        self.assertEqual(emotion.ANI_DICT[chr.MOTION_DANCE_4], "dance_4.msa")
        self.assertEqual(emotion.ANI_DICT[chr.MOTION_FRENCH_KISS_WITH_SURA], "french_kiss_with_sura.msa")
        self.assertEqual({emotion.ANI_DICT[number] for number in range(317, 321)}, {"slap_hit.msa"})
        self.assertEqual({emotion.ANI_DICT[number] for number in range(321, 325)}, {"slap_hurt.msa"})

    def test_the_fifth_class_adds_its_pair_motions(self):
        numbers = {"MOTION_FRENCH_KISS_WITH_WOLFMAN": 900, "MOTION_KISS_WITH_WOLFMAN": 901,
                   "MOTION_SLAP_HIT_WITH_WOLFMAN": 902, "MOTION_SLAP_HURT_WITH_WOLFMAN": 903}
        with overridden(chr, **numbers), freshModule("emotion", ENABLE_WOLFMAN_CHARACTER=1) as module:
            self.assertEqual(len(module.ANI_DICT), 38)
            self.assertEqual(module.ANI_DICT[901], "kiss_with_wolfman.msa")
            self.assertEqual(module.ANI_DICT[903], "slap_hurt.msa")
        # Without the character module's constants the switch cannot be turned on.
        with self.assertRaises(AttributeError):
            with freshModule("emotion", ENABLE_WOLFMAN_CHARACTER=1):
                pass


class MotionRegistrationTest(unittest.TestCase):
    def test_a_race_model_gets_71_motions(self):
        recorder = CallRecorder(chrmgr)
        for name in ("SetPathName", "RegisterMotionMode", "RegisterMotionData"):
            setattr(recorder, name, (lambda name: lambda *args: recorder.calls.append((name, args)))(name))
        with overridden(emotion, chrmgr=recorder):
            self.assertIsNone(emotion.RegisterEmotionAnis("d:/quor vuva/pc/warrior/"))
        data = recorder.called("RegisterMotionData")
        self.assertEqual(len(data), 71)
        self.assertEqual(recorder.called("SetPathName"), [("d:/quor vuva/pc/warrior/action/",),
                                                          ("d:/quor vuva/pc/warrior/action/",),
                                                          ("d:/quor vuva/pc/warrior/wedding/",)])
        self.assertEqual(recorder.called("RegisterMotionMode"), [(chr.MOTION_MODE_GENERAL,),
                                                                 (chr.MOTION_MODE_WEDDING_DRESS,),
                                                                 (chr.MOTION_MODE_WEDDING_DRESS,)])
        self.assertIn((chr.MOTION_MODE_GENERAL, chr.MOTION_CLAP, "clap.msa"), data[:34])
        self.assertIn((chr.MOTION_MODE_WEDDING_DRESS, chr.MOTION_CLAP, "clap.msa"), data[34:68])
        self.assertEqual(data[68:], [(chr.MOTION_MODE_WEDDING_DRESS, chr.MOTION_WAIT, "wait.msa"),
                                     (chr.MOTION_MODE_WEDDING_DRESS, chr.MOTION_WALK, "walk.msa"),
                                     (chr.MOTION_MODE_WEDDING_DRESS, chr.MOTION_RUN, "walk.msa")])

    def test_the_character_manager_skips_missing_files(self):
        os.makedirs("race", exist_ok=True)
        with open("race/plain_race.msm", "w") as raceFile:
            raceFile.write("ScriptType RaceDataScript\n")
        chrmgr.CreateRace(7)
        chrmgr.SelectRace(7)
        chrmgr.LoadLocalRaceData("race/plain_race.msm")
        # No motion file exists: each is logged and skipped, the registration goes on.
        self.assertIsNone(emotion.RegisterEmotionAnis("race/"))


class IconTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        import controlfixture as fx
        cls.fx = fx
        fx.startDevice(DEVICE_WIDTH, DEVICE_HEIGHT)
        os.makedirs("icon/action", exist_ok=True)
        fx.plainPicture("icon/action/dance1.tga", 32, 32, fx.GREEN)
        fx.plainPicture("icon/action/joy.tga", 32, 32, fx.BLUE)

    @classmethod
    def tearDownClass(cls):
        cls.fx.stopDevice()

    def test_registered_icons_reach_the_slots(self):
        import player
        from uifixture import ui
        fx = self.fx
        window = ui.GridSlotWindow()
        window.ArrangeSlot(0, 3, 1, 32, 32, 0, 0)
        window.SetPosition(0, 0)
        window.Show()
        # The loading phase registers the icons before the game's windows exist.
        emotion.RegisterEmotionIcons()
        emotion.RegisterEmotionIcons()
        self.assertNotEqual(player.GetEmotionIconImage(emotion.EMOTION_DANCE_1), 0)
        window.SetEmotionSlot(0, emotion.EMOTION_DANCE_1)
        window.SetEmotionSlot(1, emotion.EMOTION_JOY)
        window.SetEmotionSlot(2, 40)
        fx.frame()
        self.assertTrue(fx.near(fx.pixel(10, 10), fx.GREEN))
        self.assertTrue(fx.near(fx.pixel(42, 10), fx.BLUE))
        self.assertFalse(fx.near(fx.pixel(74, 10), fx.GREEN) or fx.near(fx.pixel(74, 10), fx.BLUE))
        window.Destroy()


if __name__ == "__main__":
    unittest.main()
