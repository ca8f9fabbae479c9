"""renderTarget: model previews on render targets made by render-target windows, over a race
registered through chrmgr (a race file without models); targets that do not exist, hidden
targets and the bad-argument error."""
import unittest

import chr
import chrmgr
import grp_fixture as fx
import plain_race
import renderTarget
import wndMgr
import wndMgrTest


class Owner:
    pass


def setUpModule():
    fx.start()
    plain_race.register(0)


def tearDownModule():
    renderTarget.Destroy()
    wndMgrTest.Update()
    fx.stop()


class RenderTargetModuleTest(unittest.TestCase):
    def setUp(self):
        self.owner = Owner()
        self.windows = []

    def tearDown(self):
        renderTarget.Destroy()
        for window in self.windows:
            wndMgr.Destroy(window)

    def make_target(self, index):
        window = wndMgr.RegisterRenderTarget(self.owner, "UI")
        self.windows.append(window)
        wndMgr.SetWindowSize(window, 32, 32)
        wndMgr.SetRenderTarget(window, index)
        self.assertEqual(renderTarget.IsShow(index), 0, "a new target starts hidden")

    def test_free_indexes(self):
        self.assertEqual(renderTarget.GetFreeIndex(0, 3), 0)
        self.assertEqual(renderTarget.GetFreeIndex(5, 5), 25)
        for index in (1, 2):
            self.make_target(index)
        self.assertEqual(renderTarget.GetFreeIndex(1, 3), 21)
        renderTarget.Destroy()
        self.assertEqual(renderTarget.GetFreeIndex(1, 3), 1)

    def test_a_gap_is_found(self):
        for index in (1, 3):
            self.make_target(index)
        self.assertEqual(renderTarget.GetFreeIndex(1, 4), 2)

    def test_visibility_decides_what_the_model_functions_do(self):
        self.make_target(4)
        renderTarget.SelectModel(4, 0)
        self.assertIsNone(renderTarget.SetMotionIndex(4, chr.MOTION_DAMAGE))  # hidden
        renderTarget.SetVisibility(4, 1)
        self.assertEqual(renderTarget.IsShow(4), 1)
        self.assertEqual(renderTarget.SetMotionIndex(4, chr.MOTION_DAMAGE), 0)  # the race has no such motion
        renderTarget.ResetModel(4)
        self.assertIsNone(renderTarget.SetMotionIndex(4, chr.MOTION_DAMAGE))  # no model

    def test_a_motion_of_the_race_is_played(self):
        with open("wait.msa", "w") as motion_file:
            motion_file.write('ScriptType MotionData\nMotionFileName "wait.gr2"\nMotionDuration 1.0\n')
        plain_race.register(40)
        chrmgr.RegisterMotionData(chr.MOTION_MODE_GENERAL, chr.MOTION_WAIT, "wait.msa")
        self.make_target(6)
        renderTarget.SelectModel(6, 40)
        renderTarget.SetVisibility(6, 1)
        self.assertEqual(renderTarget.SetMotionIndex(6, chr.MOTION_WAIT), 1)
        self.assertEqual(renderTarget.SetMotionIndex(6, chr.MOTION_DAMAGE), 0)

    def test_dressing_a_shown_model_takes_its_arguments(self):
        self.make_target(5)
        renderTarget.SetVisibility(5, 1)
        renderTarget.SelectModel(5, 0)
        for call in (lambda: renderTarget.SetArmor(5, 8), lambda: renderTarget.SetWeapon(5, 0),
                     lambda: renderTarget.SetHair(5, 2, 1), lambda: renderTarget.SetHair(5, 99999),
                     lambda: renderTarget.SetAcce(5, 0), lambda: renderTarget.SetWing(5, 0),
                     lambda: renderTarget.AddAffect(5, 3), lambda: renderTarget.RemoveAffect(5, 1),
                     lambda: renderTarget.ClearAffect(5), lambda: renderTarget.Zoom(5, 0),
                     lambda: renderTarget.Zoom(5, 2), lambda: renderTarget.RotateEyeAroundTarget(5, 10.0, 20.0),
                     lambda: renderTarget.SetScale(5, 2.0), lambda: renderTarget.SetRotation(5, 0),
                     lambda: renderTarget.SetModelRender(5, 1), lambda: renderTarget.SetModelV3Eye(5, 0, -100, 50),
                     lambda: renderTarget.SetModelV3Target(5, 0, 0, 50)):
            self.assertIsNone(call())
        self.assertEqual(renderTarget.IsShow(5), 1)

    def test_missing_targets_do_nothing(self):
        for call in (lambda: renderTarget.SelectModel(77, 0), lambda: renderTarget.SetVisibility(77, 1),
                     lambda: renderTarget.SetArmor(77, 1), lambda: renderTarget.SetModelV3Eye(77, 1, 2, 3),
                     lambda: renderTarget.SetBackground(77, "x.tga"), lambda: renderTarget.SetMotionIndex(77, 1),
                     lambda: renderTarget.ResetModel(77), lambda: renderTarget.Zoom(77, 3)):
            self.assertIsNone(call())
        self.assertEqual(renderTarget.IsShow(77), 0)

    def test_bad_arguments_raise(self):
        for function, args in ((renderTarget.SelectModel, (1,)), (renderTarget.IsShow, ("1",)),
                               (renderTarget.GetFreeIndex, (1, None)), (renderTarget.SetHair, (1, 2, "x")),
                               (renderTarget.SetBackground, (1, 2))):
            with self.subTest(function=function.__name__):
                with self.assertRaises(TypeError):
                    function(*args)


if __name__ == "__main__":
    unittest.main()
