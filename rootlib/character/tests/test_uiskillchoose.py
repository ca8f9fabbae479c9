"""The skill group choice: captions and picture by job, the one packet a click sends, and the
open, closed and cancelled states."""
import unittest

import sysdialogfixture as sx
from sysdialogfixture import overridden, uiScriptLocale

import uiSkillChoose


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class SkillChooseTest(unittest.TestCase):
    def setUp(self):
        self.net = sx.Net()
        self.context = overridden(uiSkillChoose, net=self.net)
        self.context.__enter__()
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        # Without the show and hide animation, so that a hidden window reads hidden at once.
        with overridden(uiSkillChoose.app, QEL_ENABLE_ANIMATED_WINDOW=0):
            self.window = uiSkillChoose.SkillChoose()

    def tearDown(self):
        self.window.Destroy()
        self.pictures.__exit__(None, None, None)
        self.context.__exit__(None, None, None)

    def flags(self):
        # The window-object cleaner of the destroy decorator may leave None where the body
        # wrote False: both read as false.
        return tuple(bool(flag) for flag in (self.window.isLoaded, self.window.isAlreadyOpen,
                                             self.window.isAlreadyCancel))

    def test_each_job_shows_its_two_groups_and_picture(self):
        names = {0: ("SKILLCHOOSE_WARRIOR1", "SKILLCHOOSE_WARRIOR2"), 1: ("SKILLCHOOSE_NINJA1", "SKILLCHOOSE_NINJA2"),
                 2: ("SKILLCHOOSE_SURA1", "SKILLCHOOSE_SURA2"), 3: ("SKILLCHOOSE_SHAMAN1", "SKILLCHOOSE_SHAMAN2")}
        for job, (first, second) in names.items():
            with self.subTest(job=job):
                self.window.Open(job)
                self.assertTrue(self.window.IsShow())
                self.assertEqual(self.window.selectbutton1.GetText(), getattr(uiScriptLocale, first))
                self.assertEqual(self.window.selectbutton2.GetText(), getattr(uiScriptLocale, second))
                self.assertTrue(self.window.selectbutton2.IsShow())
                self.assertEqual(self.window.jobImage.name, uiSkillChoose.JOB_IMAGE[job])
                self.window.Close()
                self.assertEqual(self.flags(), (False, False, False))

    def test_a_click_sends_its_group_once_and_closes(self):
        for button, group in (("selectbutton1", 1), ("selectbutton2", 2)):
            with self.subTest(group=group):
                del self.net.sent[:]
                self.window.Open(0)
                target = getattr(self.window, button)
                sx.clickAt(target)
                self.assertEqual(self.net.sent, [("skill", group)])
                self.assertFalse(self.window.IsShow())
                self.assertIsNone(getattr(self.window, button))
                target.Show()
                sx.clickAt(target)
                self.assertEqual(self.net.sent, [("skill", group)])

    def test_a_second_open_while_open_changes_nothing(self):
        self.window.Open(0)
        self.window.Open(3)
        self.assertEqual(self.window.selectbutton1.GetText(), uiScriptLocale.SKILLCHOOSE_WARRIOR1)

    def test_escape_and_exit_close_without_sending_and_the_next_open_loads_anew(self):
        for key in ("OnPressEscapeKey", "OnPressExitKey"):
            with self.subTest(key=key):
                self.window.Open(0)
                self.assertIs(getattr(self.window, key)(), True)
                self.assertFalse(self.window.IsShow())
                self.assertEqual(self.flags(), (False, False, False))
                self.window.Open(2)
                self.assertEqual(self.window.selectbutton1.GetText(), uiScriptLocale.SKILLCHOOSE_SURA1)
                self.window.Close()
        self.assertEqual(self.window.OnPressEscapeKey(), True)
        self.assertEqual(self.net.sent, [])

    def test_the_title_close_of_an_open_window_lets_the_next_request_open_it(self):
        self.window.Open(1)
        self.window.CloseEx()
        self.assertEqual(self.flags(), (False, False, False))
        self.window.Open(1)
        self.assertTrue(self.window.IsShow())

    def test_cancel_while_not_open_ignores_every_open_until_destroy(self):
        self.window.CloseEx()
        self.window.Open(0)
        self.assertFalse(self.window.IsShow())
        self.window.Destroy()
        self.window.Open(0)
        self.assertTrue(self.window.IsShow())

    def test_a_plain_hide_keeps_the_window_logically_open(self):
        self.window.Open(0)
        self.window.Hide()
        self.window.Open(1)
        self.assertFalse(self.window.IsShow())
        self.assertEqual(self.flags(), (True, True, False))

    def test_a_job_without_captions_fails_the_open_and_keeps_the_load(self):
        with self.assertRaises(KeyError):
            self.window.Open(4)
        self.assertFalse(self.window.IsShow())
        self.assertEqual(self.flags(), (True, False, False))

    def test_the_wolfman_has_one_button_and_no_picture(self):
        names = dict(uiSkillChoose.SKILL_NAMES)
        names[4] = [uiScriptLocale.SKILLCHOOSE_WOLFMAN1, ""]
        with overridden(uiSkillChoose, SKILL_NAMES=names), \
                overridden(uiSkillChoose.app, ENABLE_WOLFMAN_CHARACTER=1):
            self.window.Open(4)
            self.assertEqual(self.window.selectbutton1.GetText(), uiScriptLocale.SKILLCHOOSE_WOLFMAN1)
            self.assertFalse(self.window.selectbutton2.IsShow())
            self.assertFalse(self.window.jobImage.IsShow())
            sx.clickAt(self.window.selectbutton1)
        self.assertEqual(self.net.sent, [("skill", 1)])

    def test_the_animation_switch_adds_the_animate_flag(self):
        for switch, flags in ((1, ["animate"]), (0, [])):
            with self.subTest(switch=switch):
                added = []
                with overridden(uiSkillChoose.app, QEL_ENABLE_ANIMATED_WINDOW=switch), \
                        overridden(uiSkillChoose.SkillChoose, AddFlag=lambda window, flag: added.append(flag)):
                    uiSkillChoose.SkillChoose()
                self.assertEqual(added, flags)

    def test_the_layout_is_centred(self):
        self.window.Open(0)
        self.assertEqual((self.window.GetWidth(), self.window.GetHeight()), (287, 186))
        self.assertEqual(tuple(self.window.GetGlobalPosition()), ((sx.SCREEN_WIDTH - 287) // 2,
                                                                  (sx.SCREEN_HEIGHT - 186) // 2))


if __name__ == "__main__":
    unittest.main()
