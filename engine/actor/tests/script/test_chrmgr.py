"""The chrmgr module: race registration through the race manager, the selected-race rule, the
character registry queries and the bad-argument error."""
import unittest

import chr
import chrmgr
import plain_race


class ChrmgrModuleTest(unittest.TestCase):
    def tearDown(self):
        chr.Destroy()

    def test_race_functions_need_a_selected_race(self):
        # Runs before the registration test (tests run by name): nothing is selected yet.
        for function, args in ((chrmgr.LoadRaceData, ("race.msm",)), (chrmgr.RegisterMotionMode, (1,)),
                               (chrmgr.SetShapeModel, (0, "body.gr2")),
                               (chrmgr.RegisterMotionData, (1, 1, "wait.msa"))):
            with self.subTest(function=function.__name__):
                with self.assertRaisesRegex(RuntimeError, "RaceData has not selected!"):
                    function(*args)

    def test_bad_arguments_raise(self):
        for function, args in ((chrmgr.CreateRace, ("a",)), (chrmgr.GetVIDInfo, ()), (chrmgr.SetAffect, (1, 2)),
                               (chrmgr.RegisterNameColor, (1, 2, 3)), (chrmgr.SetRaceHeight, (1, "tall"))):
            with self.subTest(function=function.__name__):
                with self.assertRaises(TypeError):
                    function(*args)

    def test_registry_queries(self):
        self.assertEqual(chrmgr.GetPickedVID(), -1)
        self.assertEqual(chrmgr.GetMainVID(), 0)
        self.assertEqual(chrmgr.GetVIDInfo(5), "VID 5 (isRegistered=0, isAlive=0, isDead=0) ")
        self.assertEqual(chrmgr.HasAffectByVID(5, 3), 0)
        self.assertEqual(chrmgr.GetHorseVnumByVID(5), 0)
        self.assertEqual(chrmgr.IsPossibleEmoticon(-1), 0)

    def test_registered_race_builds_instances(self):
        plain_race.register(0)
        with self.assertRaisesRegex(RuntimeError, "Failed to SetMotionRandomWeight"):
            chrmgr.SetMotionRandomWeight(chr.MOTION_MODE_GENERAL, chr.MOTION_WAIT, 0, 50)
        chrmgr.LoadLocalRaceData("missing_race.msm")  # logged, nothing raised

        chr.CreateInstance(20, {"x": 120, "y": 340})
        self.assertEqual(chrmgr.GetVIDInfo(20), "VID 20 (isRegistered=1, isAlive=1, isDead=0) pos=(120, 340)")
        chr.DeleteInstanceByFade(20)
        self.assertEqual(chrmgr.GetVIDInfo(20), "VID 20 (isRegistered=0, isAlive=0, isDead=1) ")

    def test_switches_and_colours_take_their_arguments(self):
        chrmgr.ToggleDirectionLine()
        chrmgr.ToggleDirectionLine()
        chrmgr.SetMovingSpeed()
        chrmgr.SetMovingSpeed("anything", 1)
        chrmgr.RegisterNameColor(41, 1, 2, 3)
        chrmgr.RegisterTitleColor(0, 300, 20, 10)
        chrmgr.SetDustGap(300)
        chrmgr.SetHorseDustGap(600)

    def test_constants(self):
        self.assertEqual((chrmgr.NAMECOLOR_PC, chrmgr.NAMECOLOR_EXTRA), (9, 31))
        self.assertEqual((chrmgr.EFFECT_SELECT, chrmgr.EFFECT_STONE_QUQUE, chrmgr.EFFECT_HORSE_DUST), (253, 348, 260))
        # A state effect registered by number lands on the affect effect of that number.
        self.assertEqual(chrmgr.EFFECT_STATE, chrmgr.EFFECT_AFFECT)
        self.assertEqual((chrmgr.EFFECT_DUST, chrmgr.EFFECT_STUN,
                         chrmgr.EFFECT_HIT, chrmgr.EFFECT_AFFECT), (0, 1, 2, 27))


if __name__ == "__main__":
    unittest.main()
