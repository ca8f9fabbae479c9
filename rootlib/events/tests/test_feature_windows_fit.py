"""Over the sample pack and its locale texts, the feature windows' elements lie clear of those
beside them: the battle pass's caption shows between its header picture and the category
buttons, inside the board, over none of the buttons; the ranking's claim button, shown with a
reward to claim, stands inside the detail panel beside the reward slot, not over it."""
import gc
import unittest

import configfixture
import samplepicturesfixture as samples

from uifixture import overridden

import app
import uiBattlePassExtended as bp
import uiRank

_LOADED_FOR_ITS_BODY = (configfixture,)


def setUpModule():
    samples.setUpModule()


def tearDownModule():
    samples.tearDownModule()


def rectangle(window):
    """left, top, right, bottom of a window on the screen."""
    x, y = window.GetGlobalPosition()
    return x, y, x + window.GetWidth(), y + window.GetHeight()


def text_rectangle(line):
    """left, top, right, bottom of a text line centred both ways on its place, as the engine
    draws it."""
    x, y = line.GetGlobalPosition()
    width, height = line.GetTextSize()
    return x - width // 2, y - height // 2, x + width - width // 2, y + height - height // 2


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def inside(inner, outer):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


class BattlePassFitTest(unittest.TestCase):
    def setUp(self):
        self.previous = app.QEL_ENABLE_ANIMATED_WINDOW
        # The window's slide-in would move it while the test reads places.
        app.QEL_ENABLE_ANIMATED_WINDOW = 0
        self.window = bp.BattlePassWindow()
        self.window.Show()

    def tearDown(self):
        self.window.Hide()
        self.window.Destroy()
        self.window = None
        gc.collect()
        app.QEL_ENABLE_ANIMATED_WINDOW = self.previous

    def test_the_caption_lies_between_the_header_and_the_buttons(self):
        child = self.window.GetChild
        caption = text_rectangle(child("TopImageTitleText"))
        self.assertTrue(child("TopImageTitleText").GetText())
        header = rectangle(child("TopImage"))
        self.assertTrue(inside(caption, rectangle(child("board"))), caption)
        self.assertGreaterEqual(caption[1], header[3])
        for index in range(4):
            button = rectangle(child("btn_category_%d" % index))
            with self.subTest(button=index):
                self.assertFalse(overlap(caption, button), (caption, button))
                self.assertLessEqual(caption[3], button[1])


class RankingFitTest(unittest.TestCase):
    def test_the_claim_button_stands_beside_the_reward_slot(self):
        previous = app.QEL_ENABLE_ANIMATED_WINDOW
        app.QEL_ENABLE_ANIMATED_WINDOW = 0
        # Category 5 has last week's reward: the slot shows it and the claim button appears.
        uiRank.WINNER_ITEM[5] = [[27001, 1]]
        try:
            stamp = [1000]
            with overridden(app, GetGlobalTimeStamp=lambda: stamp[0]):
                window = uiRank.RankingGUI()
                window.Open()
                # A second past the opening's own load, as the load's cooldown asks.
                stamp[0] += 1
                window.LoadInfo(5)
            button, slot = window.RewardButton, window.rewardItems
            self.assertTrue(button.IsShow())
            self.assertFalse(overlap(rectangle(button), rectangle(slot)), (rectangle(button), rectangle(slot)))
            self.assertTrue(inside(rectangle(button), rectangle(window.TextImg)))
            window.Hide()
            window.Destroy()
            window = None
            gc.collect()
        finally:
            uiRank.WINNER_ITEM.clear()
            app.QEL_ENABLE_ANIMATED_WINDOW = previous


if __name__ == "__main__":
    unittest.main()
