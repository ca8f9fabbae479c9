"""The fly module: the game window's handlers advance and draw the flying objects. Both calls
take any arguments and give None; with no flying object in the world they change nothing."""
import unittest

import fly


class FlyModuleTest(unittest.TestCase):
    def test_calls_accept_any_arguments_and_give_none(self):
        for call in (fly.Update, fly.Render):
            with self.subTest(call=call.__name__):
                self.assertIsNone(call())
                self.assertIsNone(call(1, "two", None))

    def test_module_has_only_the_two_calls(self):
        public = sorted(name for name in dir(fly) if not name.startswith("_"))
        self.assertEqual(public, ["Render", "Update"])


if __name__ == "__main__":
    unittest.main()
