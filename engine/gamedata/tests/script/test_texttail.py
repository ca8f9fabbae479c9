"""The textTail module seen from the game window before any character exists."""
import unittest

import app
import textTail


class TextTailModuleTest(unittest.TestCase):
    def tearDown(self):
        textTail.Clear()
        app.SetTextTailLivingTime(5.0)

    def test_a_position_without_tail_or_main_character_is_the_origin(self):
        self.assertEqual(textTail.GetPosition(1234), (0.0, 0.0, 0.0))

    def test_nothing_is_picked_or_chatting_over_empty_ground(self):
        self.assertEqual(textTail.Pick(10, 10), -1)
        self.assertEqual(textTail.IsChat(5), 0)

    def test_the_frame_pipeline_runs_without_tails(self):
        for step in (textTail.UpdateAllTextTail, textTail.ShowAllTextTail, textTail.UpdateShowingTextTail,
                     textTail.ArrangeTextTail, textTail.Render, textTail.HideAllTextTail):
            self.assertIsNone(step())

    def test_registrations_for_unknown_characters_register_nothing(self):
        self.assertIsNone(textTail.RegisterCharacterTextTail(0, 77))
        self.assertIsNone(textTail.RegisterChatTail(77, "hello"))
        self.assertIsNone(textTail.RegisterInfoTail(77, "notice"))
        self.assertIsNone(textTail.AttachTitle(77, "Hero", 1.0, 0.5, 0.0))
        self.assertEqual(textTail.IsChat(77), 0)
        self.assertEqual(app.GetInfo(app.INFO_TEXTTAIL),
                         "TextTail: ChatTail 0, ChrTail (Map 0, List 0), ItemTail (Map 0, List 0), Pool 0")

    def test_bad_arguments_answer_none_without_raising(self):
        cases = (
            (textTail.RegisterCharacterTextTail, (1,)),
            (textTail.RegisterChatTail, (1, 2)),
            (textTail.AttachTitle, (1, "Hero", 1.0, 0.5)),
            (textTail.GetPosition, ()),
            (textTail.Pick, (1,)),
            (textTail.IsChat, ("1",)),
            (textTail.ShowCharacterTextTail, (None,)),
            (textTail.EnablePKTitle, ()),
        )
        for function, arguments in cases:
            with self.subTest(function=function.__name__, arguments=arguments):
                self.assertIsNone(function(*arguments))

    def test_switches_take_their_values(self):
        self.assertIsNone(textTail.EnablePKTitle(0))
        self.assertIsNone(textTail.EnablePKTitle(1))
        self.assertIsNone(textTail.UpdateNameOutlineForAll())
        self.assertIsNone(textTail.SelectItemName(3))

    def test_the_living_time_is_set_in_seconds(self):
        self.assertIsNone(app.SetTextTailLivingTime(2.5))
        self.assertIsNone(app.SetTextTailLivingTime(-1.0))
        self.assertIsNone(app.SetTextTailLivingTime("long"))


if __name__ == "__main__":
    unittest.main()
