"""The chr module over the character manager: creating, selecting, moving and querying
characters of a race registered through chrmgr (a race file without models), the defaults
without an instance, and the None answer to bad arguments."""
import unittest

import chr
import chrmgr


def setUpModule():
    with open("plain_race.msm", "w") as race_file:
        race_file.write("ScriptType RaceDataScript\n")
    for race in (0, 5):
        chrmgr.CreateRace(race)
        chrmgr.SelectRace(race)
        chrmgr.LoadLocalRaceData("plain_race.msm")
        chrmgr.RegisterMotionMode(chr.MOTION_MODE_GENERAL)


class ChrModuleTest(unittest.TestCase):
    def tearDown(self):
        chr.Destroy()

    def create(self, vid, **fields):
        chr.CreateInstance(vid, fields)
        self.assertEqual(chr.HasInstance(vid), 1, vid)
        chr.SelectInstance(vid)

    def test_a_dict_places_the_new_instance(self):
        self.create(1, x=100, y=200)
        x, y, _ = chr.GetPixelPosition(1)
        self.assertEqual((x, y), (100.0, 200.0))
        self.create(2)
        self.assertEqual(chr.GetPixelPosition(2)[:2], (0.0, 0.0))
        self.assertEqual(chr.GetRace(), 0)
        self.assertEqual(chr.GetName(), "NONAME")
        self.assertEqual(chr.GetNameByVID(2), "NONAME")
        self.assertEqual(chr.GetInstanceType(2), chr.INSTANCE_TYPE_PLAYER)

    def test_a_registered_vid_is_not_created_again(self):
        self.create(3, x=10, y=10)
        chr.CreateInstance(3, {"x": 500, "y": 500})
        self.assertEqual(chr.GetPixelPosition(3)[:2], (10.0, 10.0))

    def test_without_the_dict_the_vid_is_only_registered(self):
        chr.CreateInstance(4)
        self.assertEqual(chr.HasInstance(4), 1)
        chr.DeleteInstance(4)
        self.assertEqual(chr.HasInstance(4), 0)

    def test_defaults_without_an_instance(self):
        cases = [
            (chr.GetNameByVID, (77,), "None"),
            (chr.GetVirtualNumber, (77,), 6),
            (chr.GetInstanceType, (77,), 6),
            (chr.GetGuildID, (77,), 0),
            (chr.IsEnemy, (77,), 0),
            (chr.IsNPC, (77,), 0),
            (chr.IsPartyMember, (77,), 0),
            (chr.IsGameMaster, (0,), 0),
            (chr.IsBattlePassPremium, (), 0),
            (chr.GetPixelPosition, (77,), None),
            (chr.GetProjectPosition, (77, 0), (-100, -100)),
            (chr.GetRace, (), 0),
            (chr.GetName, (), 0),
            (chr.GetRotation, (), 0.0),
            (chr.GetBoundBoxOnlyXY, (), (0.0, 0.0, 0.0, 0.0)),
            (chr.testGetPKData, (), (0, 4)),
            (chr.Pick, (), -1),
            (chr.PickAll, (), -1),
        ]
        for function, args, expected in cases:
            with self.subTest(function=function.__name__):
                self.assertEqual(function(*args), expected)

    def test_functions_on_the_selection_do_nothing_without_one(self):
        chr.SetDirection(chr.DIR_EAST)
        chr.SetRotation(10.0)
        chr.SetArmor(1)
        chr.SetLoopMotion(chr.MOTION_WAIT)
        self.assertEqual(chr.GetRotation(), 0.0)

    def test_rotation_and_direction(self):
        self.create(5)
        chr.SetRotation(200.0)
        self.assertAlmostEqual(chr.GetRotation(), 340.0, places=3)
        for direction, rotation in ((chr.DIR_NORTH, 180.0), (chr.DIR_EAST, 90.0), (chr.DIR_SOUTH, 0.0), (9, 0.0)):
            with self.subTest(direction=direction):
                chr.SetDirection(direction)
                self.assertAlmostEqual(chr.GetRotation() % 360.0, (360.0 - rotation) % 360.0, places=3)

    def test_set_pixel_position_with_and_without_height(self):
        self.create(6)
        chr.SetPixelPosition(300, 400, 50)
        self.assertEqual(chr.GetPixelPosition(6), (300.0, 400.0, 50.0))
        chr.SetPixelPosition(310, 410)
        self.assertEqual(chr.GetPixelPosition(6)[:2], (310.0, 410.0))
        self.assertIsNone(chr.SetPixelPosition("x", 1))
        chr.SetPixelPosition(320, 420, "high")  # a bad height counts as missing
        self.assertEqual(chr.GetPixelPosition(6)[:2], (320.0, 420.0))

    def test_race_to_job_and_sex(self):
        for race, job, sex in ((0, 0, 1), (5, 1, 1), (6, 2, 0), (7, 3, 1), (-1, -1, 0)):
            with self.subTest(race=race):
                self.assertEqual(chr.RaceToJob(race), job)
                self.assertEqual(chr.RaceToSex(race), sex)

    def test_game_master_zero_asks_the_main_instance(self):
        self.create(8)
        self.assertEqual(chr.IsGameMaster(0), 0)  # no main instance yet
        self.assertEqual(chr.IsGameMaster(8), 0)

    def test_fade_out_keeps_the_instance_until_it_is_gone(self):
        self.create(9)
        chr.DeleteInstanceByFade(9)
        self.assertEqual(chr.HasInstance(9), 0)
        self.assertIn("isDead=1", chrmgr.GetVIDInfo(9))

    def test_revive_and_the_collision_view_work_on_the_selection(self):
        self.create(13)
        chr.Die()
        self.assertIsNone(chr.Revive())
        self.assertIsNone(chr.RenderCollision())
        chr.Destroy()
        # Without a selection or any character both do nothing.
        self.assertIsNone(chr.Revive())
        self.assertIsNone(chr.RenderCollision())

    def test_bad_arguments_answer_none(self):
        for function, args in ((chr.HasInstance, ("1",)), (chr.SetRace, ()), (chr.GetNameByVID, (None,)),
                               (chr.CreateInstance, (1, [1])), (chr.CreateInstance, (1, {"x": "far"})),
                               (chr.AttachEffectByID, (1, "bone")), (chr.AttachEffectByName, (1,))):
            with self.subTest(function=function.__name__, args=args):
                self.assertIsNone(function(*args))
        self.assertEqual(chr.HasInstance(1), 0)

    def test_three_functions_raise_the_bad_argument_error(self):
        for function, args in ((chr.MoveToDestPosition, (1, 2)), (chr.testSetRideMan, ("x", 1)),
                               (chr.WeaponTraceSetTexture, (3,))):
            with self.subTest(function=function.__name__):
                with self.assertRaises(TypeError):
                    function(*args)

    def test_effect_arguments_are_only_checked(self):
        self.assertIsNone(chr.AttachEffectByID(0, "bone", 3))
        self.assertIsNone(chr.AttachEffectByID(0, 3, 1))
        self.assertIsNone(chr.AttachEffectByName(0, "bone", "file.mse", 1))
        self.assertIsNone(chr.AttachEffectByName(0, "file.mse"))

    def test_the_monster_name_option_renames_the_monsters_shown(self):
        import systemSetting
        self.create(11)
        chr.SetInstanceType(chr.INSTANCE_TYPE_ENEMY)
        self.create(12)
        # Race 0 has no monster record: a renamed monster has the record's (empty) name.
        systemSetting.SetShowMobAIFlag(1)
        self.assertEqual(chr.GetNameByVID(11), "")
        self.assertEqual(chr.GetNameByVID(12), "NONAME")  # players keep theirs
        systemSetting.SetShowMobAIFlag(0)
        systemSetting.SetShowMobLevel(1)
        systemSetting.SetShowMobLevel(0)
        self.assertEqual(systemSetting.IsShowMobLevel(), 0)

    def test_constants(self):
        names = [name for name in dir(chr) if name.isupper() and isinstance(getattr(chr, name), int)]
        self.assertEqual(len(names), 212)
        self.assertEqual((chr.MOTION_JOY, chr.MOTION_MODE_WEDDING_DRESS, chr.AFFECT_AUTO_HUNT_FLAG), (351, 16, 43))
        self.assertEqual((chr.NEW_AFFECT_BATTLEPASS, chr.AFFECT_SOGUTMA_IKSIRI, chr.PART_WING), (999, 2030, 6))
        self.assertEqual(chr.NEW_AFFECT_LOOTING_SYSTEM, 727)


if __name__ == "__main__":
    unittest.main()
