"""Guild marks and the insult filter seen from a script (net and app modules)."""
import os
import unittest

import app
import net


class InsultFilterTest(unittest.TestCase):
    def test_list_is_loaded_from_a_file(self):
        self.assertEqual(net.LoadInsultList("locale/missing_insult.txt"), 0)
        os.makedirs("locale", exist_ok=True)
        with open("locale/insult.txt", "wb") as words:
            words.write(b"bad\n\nugly\n")
        self.assertEqual(net.LoadInsultList("locale/insult.txt"), 1)
        self.assertEqual(net.IsInsultIn("so Ugly"), 1)
        self.assertEqual(net.IsInsultIn("fine"), 0)

    def test_chat_test_follows_the_filter_switch(self):
        os.makedirs("locale", exist_ok=True)
        with open("locale/insult.txt", "wb") as words:
            words.write(b"bad\n")
        net.LoadInsultList("locale/insult.txt")
        net.EnableChatInsultFilter(1)
        self.assertEqual(net.IsChatInsultIn("bad"), 0)
        net.EnableChatInsultFilter(0)
        self.assertEqual(net.IsChatInsultIn("bad"), 1)

    def test_wrong_arguments_do_nothing(self):
        self.assertIsNone(net.IsInsultIn(5))
        self.assertIsNone(net.LoadInsultList())
        self.assertIsNone(net.UploadMark(None))
        self.assertIsNone(app.SetGuildMarkPath(3))


class GuildMarkTest(unittest.TestCase):
    def test_upload_needs_a_guild(self):
        self.assertEqual(net.UploadMark("Data/upload/mark.png"), net.ERROR_MARK_UPLOAD_NEED_RECONNECT)

    def test_symbol_that_cannot_be_read(self):
        self.assertEqual(net.UploadSymbol("Data/upload/missing.jpg"), net.ERROR_LOAD_MARK)
        self.assertEqual(net.UploadSymbol("../outside.jpg"), net.ERROR_LOAD_MARK)

    def test_mark_folder_exists_and_path_is_taken(self):
        self.assertTrue(os.path.isdir("Data/mark"))
        self.assertIsNone(app.SetGuildMarkPath("test.tga"))
        self.assertIsNone(app.SetGuildMarkPath("../escape"))


if __name__ == "__main__":
    unittest.main()
