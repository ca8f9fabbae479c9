"""The sample data set holds every effect script, fly data, race definition, motion description
and sound the script-side registration (the optimisation switch off) names, and the loading
window's emotion icons and motions, in forms the engine's loaders accept: every registration step
completes over the sample packs' files with nothing written to the error log, and each item sound
is a wave file."""
import unittest
import wave

import chr
import chrmgr
import item

import sampleracefixture as rx
from bootstrapfixture import SAMPLE
from configfixture import freshModule, overridden

import emotion  # noqa: E402


def setUpModule():
    rx.enterSampleFolder()


def tearDownModule():
    rx.leaveSampleFolder()


class ScriptRegistrationTest(rx.RegistrationStepsCase):
    OPTIMISED = 0

    def test_every_step_finds_all_its_files(self):
        self.assertEveryStepFindsItsFiles()

    def test_a_missing_file_is_logged(self):
        # What the check above would see of a file the sample set lacked.
        chrmgr.CreateRace(990)
        chrmgr.SelectRace(990)
        chrmgr.SetPathName("d:/quor vuva/pc/warrior/general/")
        chrmgr.RegisterMotionMode(chr.MOTION_MODE_GENERAL)
        before = len(rx.errorLog())
        chrmgr.RegisterMotionData(chr.MOTION_MODE_GENERAL, chr.MOTION_WAIT, "not_in_the_sample.msa")
        self.assertEqual(rx.newErrorLines(before), [
            "CRaceData::RegisterMotionData - LoadMotionData(c_szFileName=d:/quor vuva/pc/warrior/general/"
            "not_in_the_sample.msa) ERROR"])


class SoundFilesTest(unittest.TestCase):
    def test_every_item_sound_the_sound_step_names_is_a_pcm_wave(self):
        # The engine's decoder takes 16-bit PCM waves, the kind its own sound tests play.
        names = []
        recorder = {function: (lambda kind, name: names.append(name))
                    for function in ("SetUseSoundFileName", "SetDropSoundFileName")}
        with freshModule("playersettingmodule", QEL_ENABLE_OPTIMIZATION=0) as psm, overridden(item, **recorder):
            psm.LoadGameData("SOUND")
        self.assertEqual(sorted(set(names)), sorted(SAMPLE.race_data.SOUNDS))
        for name in sorted(set(names)):
            with self.subTest(name=name), wave.open(name, "rb") as sound:
                self.assertEqual((sound.getcomptype(), sound.getsampwidth()), ("NONE", 2))
                self.assertGreater(sound.getnframes(), 0)


class EmotionFilesTest(unittest.TestCase):
    def test_every_emotion_icon_and_motion_is_in_the_sample_set(self):
        files = {name.lower() for name in SAMPLE.sample_pack_files()}
        for name in emotion.ICON_DICT.values():
            with self.subTest(icon=name):
                self.assertIn(name.lower(), files)
        motions = ["action/" + name for name in emotion.ANI_DICT.values()] + ["wedding/wait.msa", "wedding/walk.msa"]
        for root in ("d:/quor vuva/pc/warrior/", "d:/quor vuva/pc2/shaman/"):
            for name in motions:
                with self.subTest(motion=root + name):
                    self.assertIn(root + name, files)


if __name__ == "__main__":
    unittest.main()
