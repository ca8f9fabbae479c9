"""The phase curtain: fades to black and back one step per frame, runs its event once at full
black, and holds a safe event's object only weakly."""
import gc
import sys
import types
import unittest
import weakref

from bootstrapfixture import bootstrapped


class Bar(object):
    """The native bar the curtain is, as far as the curtain uses it."""

    def __init__(self, layer="UI"):
        self.layer = layer
        self.flags = []
        self.shown = False
        self.colors = []

    def __del__(self):
        pass

    def SetWindowName(self, name):
        self.name = name

    def AddFlag(self, flag):
        self.flags.append(flag)

    def Show(self):
        self.shown = True

    def Hide(self):
        self.shown = False

    def SetSize(self, width, height):
        self.size = (width, height)

    def SetColor(self, color):
        self.colors.append(color)


class WeakEvent(object):
    """A member function held without its object, as ui's wrapper holds it."""

    def __init__(self, method):
        self.method = weakref.WeakMethod(method)

    def __call__(self, *args):
        method = self.method()
        if method:
            return method(*args)


def ui_stand_in():
    ui = types.ModuleType("ui")
    ui.Bar = Bar
    setattr(ui, "__mem_func__", WeakEvent)
    return ui


class Owner(object):
    def __init__(self):
        self.calls = []

    def OnBlack(self, *args):
        self.calls.append(args)


class PhaseCurtainTest(unittest.TestCase):
    def curtain(self, optimization=1):
        with bootstrapped(app_switches={"QEL_ENABLE_OPTIMIZATION": optimization}) as (system, engine):
            sys.modules["ui"] = ui_stand_in()
            module = vars(system)["__hybrid_import"]("uiPhaseCurtain")
            return module.PhaseCurtain()

    def frames(self, curtain, count):
        alphas = []
        for _ in range(count):
            curtain.OnUpdate()
            alphas.append(round(curtain.curAlpha, 2))
        return alphas

    def test_construction(self):
        curtain = self.curtain()
        self.assertEqual((curtain.layer, curtain.name, curtain.flags, curtain.shown),
                         ("CURTAIN", "PhaseCurtain", ["float"], False))
        self.assertEqual((curtain.speed, curtain.curAlpha, curtain.event,
                         curtain.args, curtain.FadeInFlag), (0.15, 0.0, 0, -1, False))
        self.assertEqual(self.curtain(optimization=0).speed, 0.1)

    def test_fade_out_runs_the_event_once_at_full_black(self):
        cases = [(-1, ()), (5, (5,)), (None, (None,))]
        for args, expected in cases:
            with self.subTest(args=args):
                curtain, owner = self.curtain(), Owner()
                curtain.FadeOut(owner.OnBlack, args)
                self.assertTrue(curtain.shown)
                self.assertEqual(self.frames(curtain, 7), [0.15, 0.3, 0.45, 0.6, 0.75, 0.9, 1.0])
                self.assertEqual(owner.calls, [expected])
                self.frames(curtain, 3)
                self.assertEqual(owner.calls, [expected])
                self.assertTrue(curtain.shown)

    def test_fade_in_from_the_event_hides_the_curtain(self):
        curtain = self.curtain()
        curtain.FadeOut(curtain.FadeIn)
        self.frames(curtain, 7)
        self.assertEqual(self.frames(curtain, 7)[-1], 0.0)
        self.assertFalse(curtain.shown)
        self.assertFalse(curtain.FadeInFlag)

    def test_slow_fades_take_eleven_frames(self):
        curtain, owner = self.curtain(optimization=0), Owner()
        curtain.FadeOut(owner.OnBlack)
        self.frames(curtain, 10)
        self.assertEqual(owner.calls, [])
        self.frames(curtain, 1)
        self.assertEqual(owner.calls, [()])

    def test_fade_in_during_a_fade_out_drops_the_event(self):
        curtain, owner = self.curtain(), Owner()
        curtain.FadeOut(owner.OnBlack)
        self.frames(curtain, 3)
        curtain.FadeIn()
        self.assertEqual(self.frames(curtain, 3), [0.3, 0.15, 0.0])
        self.assertEqual(owner.calls, [])

    def test_an_event_may_start_a_second_fade(self):
        curtain, owner = self.curtain(), Owner()
        curtain.FadeOut(lambda: curtain.FadeOut(owner.OnBlack, "second"))
        self.frames(curtain, 7)
        self.assertEqual(self.frames(curtain, 1), [0.15])
        self.frames(curtain, 6)
        self.assertEqual(owner.calls, [("second",)])

    def test_fade_out_during_a_fade_back_fades_back_after_the_event(self):
        curtain, owner = self.curtain(), Owner()
        curtain.FadeOut(curtain.FadeIn)
        self.frames(curtain, 9)
        curtain.FadeOut(owner.OnBlack)
        self.assertEqual(self.frames(curtain, 7)[-1], 1.0)
        self.assertEqual(owner.calls, [()])
        self.assertEqual(self.frames(curtain, 1), [0.85])

    def test_a_safe_event_does_not_keep_its_object_alive(self):
        curtain, owner = self.curtain(), Owner()
        alive = weakref.ref(owner)
        curtain.SAFE_FadeOut(owner.OnBlack)
        del owner
        gc.collect()
        self.assertIsNone(alive())
        self.frames(curtain, 7)
        self.assertEqual(curtain.event, 0)


if __name__ == "__main__":
    unittest.main()
