"""The snd and profiler modules seen from a script: every call answers None, and a missing or
wrong argument is ignored without an exception. (What the calls do to the sound manager is
checked by PythonSoundModuleTest, which runs them over a recording sound library.)"""
import sys
import unittest

import profiler
import snd


VALID_CALLS = [
    ("PlaySound", ("sound/ui/click.wav",)),
    ("PlaySound3D", (1.5, 2.5, 3.5, "sound/effect/hit.wav")),
    ("PlaySound3D", (1, 2, 3, "sound/effect/hit.wav")),  # integers are read as floats
    ("PlayMusic", ("bgm/login.mp3",)),
    ("FadeInMusic", ("bgm/field.mp3",)),
    ("FadeOutMusic", ("bgm/field.mp3",)),
    ("FadeOutAllMusic", ()),
    ("FadeLimitOutMusic", ("bgm/field.mp3", 0.3)),
    ("StopAllSound", ()),
    ("SetMusicVolumef", (0.5,)),
    ("SetMusicVolume", (0.5,)),
    ("SetSoundVolumef", (0.5,)),
    ("SetSoundVolume", (3,)),
    ("SetSoundScale", (200.0,)),
    ("SetAmbienceSoundScale", (1000,)),
]

BAD_CALLS = [
    ("PlaySound", ()),
    ("PlaySound", (5,)),
    ("PlaySound", (b"bytes.wav",)),
    ("PlaySound3D", (1.0, 2.0, "z", "a.wav")),
    ("PlaySound3D", (1.0, 2.0, 3.0)),
    ("PlayMusic", (None,)),
    ("FadeInMusic", ()),
    ("FadeOutMusic", (1.0,)),
    ("FadeLimitOutMusic", ("bgm/field.mp3",)),
    ("FadeLimitOutMusic", ("bgm/field.mp3", "loud")),
    ("SetMusicVolumef", ()),
    ("SetMusicVolume", ("0.5",)),
    ("SetSoundVolumef", (None,)),
    ("SetSoundVolume", ("3",)),
    ("SetSoundScale", ()),
    ("SetAmbienceSoundScale", ([],)),
]


class SndModuleTest(unittest.TestCase):
    def test_modules_are_engine_modules(self):
        for name in ("snd", "profiler"):
            with self.subTest(module=name):
                self.assertIn(name, sys.builtin_module_names)

    def test_module_has_exactly_its_functions(self):
        names = {name for name in dir(snd) if not name.startswith("__")}
        self.assertEqual(names, {name for name, _ in VALID_CALLS})
        self.assertEqual({name for name in dir(profiler) if not name.startswith("__")}, {"Push", "Pop"})

    def test_every_call_returns_none(self):
        for name, args in VALID_CALLS:
            with self.subTest(call=name, args=args):
                self.assertIsNone(getattr(snd, name)(*args))

    def test_bad_arguments_are_ignored(self):
        for name, args in BAD_CALLS:
            with self.subTest(call=name, args=args):
                self.assertIsNone(getattr(snd, name)(*args))


class ProfilerModuleTest(unittest.TestCase):
    def test_scopes_are_accepted_and_ignored(self):
        for call in (lambda: profiler.Push("render"), lambda: profiler.Pop("render"), lambda: profiler.Push(),
                     lambda: profiler.Pop(), lambda: profiler.Push(3), lambda: profiler.Pop(None)):
            with self.subTest(call=call):
                self.assertIsNone(call())


if __name__ == "__main__":
    unittest.main()
