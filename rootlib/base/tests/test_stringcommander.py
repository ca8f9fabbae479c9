"""The server-command dispatcher: lines split into words reach the handler registered for the
first word, in both argument modes; handlers are held weakly; a handler's failure is logged
with its command word and never leaves Run; too few words in the counting mode raise."""
import contextlib
import gc
import importlib
import sys
import unittest

import dbg
import rootlib

rootlib.moduleImport("_importorder").install()

import constInfo  # noqa: E402
from uifixture import overridden  # noqa: E402

stringcommander = importlib.import_module("stringCommander")


@contextlib.contextmanager
def dispatcher(variadic):
    """The module body run anew with the argument mode chosen in constInfo."""
    saved = {name: module for name, module in sys.modules.items() if name.lower() == "stringcommander"}
    for name in saved:
        del sys.modules[name]
    try:
        with overridden(constInfo, ENABLE_CMDCHAT_VARIADIC_ARGS=variadic):
            module = importlib.import_module("stringcommander")
        yield module
    finally:
        for name in [name for name in sys.modules if name.lower() == "stringcommander"]:
            del sys.modules[name]
        sys.modules.update(saved)


class Handlers(object):
    """A window with handlers of every shape; every call is written down."""

    def __init__(self):
        self.calls = []

    def Two(self, first, second):
        self.calls.append(("Two", first, second))
        return "ignored"

    def NoArgument(self):
        self.calls.append(("NoArgument",))

    def Variable(self, *words):
        self.calls.append(("Variable",) + words)

    def Number(self, word):
        self.calls.append(("Number", int(word)))


class TraceErrors(object):
    def __init__(self):
        self.lines = []

    def __enter__(self):
        self.patch = overridden(dbg, TraceError=self.lines.append)
        self.patch.__enter__()
        return self

    def __exit__(self, *exc):
        self.patch.__exit__(*exc)


def analyzer(module, handlers):
    commands = module.Analyzer()
    for word, method in (("Two", handlers.Two), ("NoArgument", handlers.NoArgument),
                         ("Variable", handlers.Variable), ("Number", handlers.Number),
                         ("DayMode", handlers.Variable)):
        commands.SAFE_RegisterCallBack(word, method)
    return commands


class DispatcherTest(unittest.TestCase):
    def test_both_import_names_are_one_module_and_the_shipped_mode_is_variadic(self):
        self.assertIs(importlib.import_module("stringcommander"), stringcommander)
        self.assertTrue(stringcommander.ENABLE_CMDCHAT_VARIADIC_ARGS)

    def test_blank_and_unknown_lines(self):
        with dispatcher(True) as module:
            handlers = Handlers()
            commands = analyzer(module, handlers)
            for line, result in (("", 1), ("   \t  ", 1), ("\n", 1), ("daymode dark", 0), ("Unknown 1 2", 0),
                                 ("\xa0DayMode", 0)):
                with self.subTest(line=line):
                    self.assertEqual(commands.Run(line), result)
            self.assertEqual(handlers.calls, [])

    def test_variadic_mode_passes_every_word_as_text(self):
        with dispatcher(True) as module:
            handlers = Handlers()
            commands = analyzer(module, handlers)
            cases = [("Two 1 xmas.mp3", ("Two", "1", "xmas.mp3")),
                     ("  Two   a\tb  ", ("Two", "a", "b")),
                     ("Variable 1 2 3 4", ("Variable", "1", "2", "3", "4")),
                     ("Variable", ("Variable",)),
                     ("NoArgument", ("NoArgument",)),
                     ("DayMode dark\xa0x", ("Variable", "dark\xa0x"))]
            for line, call in cases:
                with self.subTest(line=line):
                    del handlers.calls[:]
                    self.assertEqual(commands.Run(line), 1)
                    self.assertEqual(handlers.calls, [call])

    def test_non_variadic_mode_cuts_and_counts_the_words(self):
        with dispatcher(False) as module:
            handlers = Handlers()
            commands = analyzer(module, handlers)
            cases = [("Two a b c", ("Two", "a", "b")),
                     ("NoArgument x y", ("NoArgument",)),
                     ("Variable x y", ("Variable",))]
            for line, call in cases:
                with self.subTest(line=line):
                    del handlers.calls[:]
                    self.assertEqual(commands.Run(line), 1)
                    self.assertEqual(handlers.calls, [call])

            # Too few words: the runtime error with the counts leaves Run, the handler is not called.
            del handlers.calls[:]
            with self.assertRaises(RuntimeError) as raised:
                commands.Run("Two a")
            self.assertEqual(str(raised.exception),
                             "Analyzer.Run(line=Two a) - cmd=Two, curArgCount[1]<needArgCount[2]")
            self.assertEqual(handlers.calls, [])

    def test_argument_counts(self):
        handlers = Handlers()
        for variadic in (True, False):
            with dispatcher(variadic) as module:
                counts = {name: module.CallBackFunction(getattr(handlers, name)).GetArgumentCount()
                          for name in ("Two", "NoArgument", "Variable", "Number")}
                self.assertEqual(counts, {"Two": 3, "NoArgument": 1, "Variable": 1, "Number": 2})

    def test_a_later_registration_replaces_the_word(self):
        handlers = Handlers()
        commands = stringcommander.Analyzer()
        commands.SAFE_RegisterCallBack("Word", handlers.NoArgument)
        commands.SAFE_RegisterCallBack("Word", handlers.Variable)
        commands.Run("Word 7")
        self.assertEqual(handlers.calls, [("Variable", "7")])

    def test_registering_something_not_a_bound_method_keeps_the_earlier_entry(self):
        handlers = Handlers()
        commands = stringcommander.Analyzer()
        commands.SAFE_RegisterCallBack("Word", handlers.NoArgument)
        for wrong in (len, lambda: None, "text", None):
            with self.subTest(wrong=wrong):
                with self.assertRaises(AttributeError):
                    commands.SAFE_RegisterCallBack("Word", wrong)
        commands.Run("Word")
        self.assertEqual(handlers.calls, [("NoArgument",)])

    def test_registration_does_not_keep_the_window_alive(self):
        handlers = Handlers()
        commands = analyzer(stringcommander, handlers)
        del handlers
        gc.collect()
        with TraceErrors() as errors:
            self.assertEqual(commands.Run("NoArgument"), 0)
        self.assertEqual(len(errors.lines), 1)
        self.assertTrue(errors.lines[0].startswith("Analyzer.Run(cmd=NoArgument) - ReferenceError"), errors.lines)

    def test_a_failing_handler_is_logged_with_its_word_and_stays_inside_run(self):
        with dispatcher(True) as module:
            handlers = Handlers()
            commands = analyzer(module, handlers)
            cases = [("Number x", "Analyzer.Run(cmd=Number) - ValueError: "),
                     ("Two 1", "Analyzer.Run(cmd=Two) - TypeError: "),
                     ("NoArgument extra", "Analyzer.Run(cmd=NoArgument) - TypeError: ")]
            for line, start in cases:
                with self.subTest(line=line):
                    with TraceErrors() as errors:
                        self.assertEqual(commands.Run(line), 0)
                    self.assertEqual(len(errors.lines), 1)
                    self.assertTrue(errors.lines[0].startswith(start), errors.lines)
            # The dispatcher goes on with the next line.
            self.assertEqual(commands.Run("Number 12"), 1)
            self.assertEqual(handlers.calls, [("Number", 12)])


if __name__ == "__main__":
    unittest.main()
