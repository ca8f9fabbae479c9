"""The player module's emotion icons: registered once per emotion, the first entry staying, also
the empty one an early question leaves."""
import unittest

import player
import grp_fixture as fx


def setUpModule():
    fx.start()
    fx.write_tga("clap.tga", 4, 4, fx.RED)
    fx.write_tga("other.tga", 8, 8, fx.GREEN)


def tearDownModule():
    fx.stop()


class EmotionIconTest(unittest.TestCase):
    def test_an_emotion_asked_for_before_its_registration_keeps_no_image(self):
        self.assertEqual(player.GetEmotionIconImage(201), 0)
        player.RegisterEmotionIcon(201, "clap.tga")
        self.assertEqual(player.GetEmotionIconImage(201), 0)

    def test_the_first_registration_stays(self):
        player.RegisterEmotionIcon(202, "clap.tga")
        first = player.GetEmotionIconImage(202)
        player.RegisterEmotionIcon(202, "other.tga")
        self.assertEqual(player.GetEmotionIconImage(202), first)
        # One image, one handle: another emotion with the same picture shares it.
        player.RegisterEmotionIcon(203, "clap.tga")
        self.assertEqual(player.GetEmotionIconImage(203), first)
        player.RegisterEmotionIcon(204, "other.tga")
        self.assertNotIn(player.GetEmotionIconImage(204), (0, first))


if __name__ == "__main__":
    unittest.main()
