"""The messenger module as the messenger window uses it: handler registration, queries and
local removals, with the window told of each removal."""
import unittest

import messenger


class Window:
    def __init__(self):
        self.calls = []

    def OnRemoveList(self, group, name):
        self.calls.append((group, name))


class MessengerModuleTest(unittest.TestCase):
    def tearDown(self):
        messenger.SetMessengerHandler(None)
        messenger.Destroy()

    def test_removals_are_told_to_the_window(self):
        window = Window()
        messenger.SetMessengerHandler(window)
        messenger.RemoveFriend("Kara")
        messenger.RemoveBlock("Troll")
        self.assertEqual(window.calls, [(0, "Kara"), (2, "Troll")])
        self.assertEqual(messenger.IsFriendByName("Kara"), 0)
        self.assertEqual(messenger.IsBlockByName("Troll"), 0)

    def test_a_refresh_without_members_or_handler_does_nothing(self):
        self.assertIsNone(messenger.RefreshGuildMember())
        messenger.SetMessengerHandler(object())
        self.assertIsNone(messenger.RemoveFriend("Kara"))

    def test_bad_arguments_answer_none(self):
        self.assertIsNone(messenger.IsFriendByName(5))
        self.assertIsNone(messenger.RemoveBlock())


if __name__ == "__main__":
    unittest.main()
