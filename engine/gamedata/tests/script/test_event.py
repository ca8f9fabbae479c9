"""The event module in the running client: the application owns the quest text interpreter."""
import unittest

import event


class EventModuleTest(unittest.TestCase):
    def test_constants(self):
        self.assertEqual((event.BOX_VISIBLE_LINE_COUNT, event.BUTTON_TYPE_NEXT, event.BUTTON_TYPE_DONE,
                          event.BUTTON_TYPE_CANCEL), (5, 0, 1, 2))

    def test_scripts_that_do_not_parse_register_nothing(self):
        self.assertEqual(event.RegisterEventSetFromString(""), -1)
        self.assertEqual(event.RegisterEventSetFromString("abc[DELAY value;5"), -1)
        self.assertEqual(event.RegisterEventSet("no/such/script.txt"), -1)

    def test_a_script_runs_to_its_end(self):
        handle = event.RegisterEventSetFromString("Hello[ENTER]world[WAIT]")
        self.assertGreaterEqual(handle, 0)
        try:
            self.assertEqual(event.GetTotalLineCount(handle), 1)
            event.AllProcessEventSet(handle)
            self.assertEqual(event.IsWait(handle), 1)
            event.Skip(handle)
            self.assertEqual(event.IsWait(handle), 0)
        finally:
            event.ClearEventSet(handle)
        self.assertEqual(event.IsWait(handle), 0)

    def test_unknown_handles_and_bad_arguments(self):
        self.assertEqual((event.IsWait(9999), event.GetLineCount(-1), event.GetLineHeight(9999)), (0, 0, 0))
        self.assertIsNone(event.SetFontColor(0, "x"))
        self.assertIsNone(event.InsertText(0))
        with self.assertRaises(TypeError):
            event.SetInterfaceWindow()


if __name__ == "__main__":
    unittest.main()
