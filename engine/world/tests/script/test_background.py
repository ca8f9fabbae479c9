"""The background module seen from a script: constants, the answers without a map, the map
object's view-distance sets, and the argument rules."""
import sys
import unittest

import background


def read_error_log():
    sys.stderr.flush()
    with open("Temp/syserr.txt", "rb") as f:
        return f.read()


class ConstantsTest(unittest.TestCase):
    def test_constants_have_their_values(self):
        expected = {
            "PART_TERRAIN": 0, "PART_OBJECT": 1, "PART_CLOUD": 2, "PART_WATER": 3, "PART_TREE": 4, "PART_SKY": 5,
            "SKY_RENDER_MODE_DEFAULT": 0, "SKY_RENDER_MODE_DIFFUSE": 1, "SKY_RENDER_MODE_TEXTURE": 2,
            "SKY_RENDER_MODE_MODULATE": 3, "SKY_RENDER_MODE_MODULATE2X": 4, "SKY_RENDER_MODE_MODULATE4X": 5,
            "SHADOW_NONE": 0, "SHADOW_GROUND": 1, "SHADOW_GROUND_AND_SOLO": 2, "SHADOW_ALL": 3,
            "SHADOW_ALL_HIGH": 4, "SHADOW_ALL_MAX": 5,
            "DISTANCE0": 0, "DISTANCE1": 1, "DISTANCE2": 2, "DISTANCE3": 3, "DISTANCE4": 4,
            "DISTANCE_SORT": 0, "TEXTURE_SORT": 1,
        }
        for name, value in expected.items():
            with self.subTest(name=name):
                self.assertEqual(getattr(background, name), value)


class WithoutAMapTest(unittest.TestCase):
    def setUp(self):
        background.Destroy()

    def test_queries_give_their_neutral_answers(self):
        cases = [
            (background.GetFarClip, (), 50000.0),
            (background.GetDistanceSetInfo, (), (4, 10000.0, 15000.0, 50000.0)),
            (background.GetCurrentMapName, (), ""),
            (background.GetShadowMapColor, (1.0, 2.0), -1),
            (background.GetHeight, (1.0, 2.0), 0.0),
            (background.GetFogMode, (), 0),
            (background.GetRenderShadowTime, (), 0),
            (background.GetRenderedSplatNum, (), (0, 0, 0.0, "")),
            (background.GetRenderedGraphicThingInstanceNum, (), (0, 0)),
            (background.GetPickingPoint, (), (0.0, 0.0, 0.0)),
            (background.GlobalPositionToMapInfo, (100, 200), ("", 0, 0)),
            (background.GlobalPositionToSizeInfo, (100, 200), ("", 0, 0)),
            (background.GlobalPositionToLocalPosition, (5, 7), (5, 7)),
        ]
        for function, arguments, expected in cases:
            with self.subTest(function=function.__name__):
                self.assertEqual(function(*arguments), expected)

    def test_the_height_query_logs_without_a_map(self):
        background.GetHeight(3.0, 4.0)
        self.assertIn(
            b"CMapManager::GetHeight(3.000000, 4.000000) - Accessing in a not initialized map",
            read_error_log())

    def test_warp_test_counts_in_hundreds(self):
        # The atlas of this client folder is empty: the warp only reports the position.
        self.assertIsNone(background.WarpTest(10, 20))
        self.assertIn(b"NOT_FOUND_GLOBAL_POSITION(1000, 2000)", read_error_log())
        self.assertEqual(background.GetCurrentMapName(), "")

    def test_passes_and_switches_do_nothing(self):
        for function, arguments in [
            (background.Update, (1.0, 2.0, 3.0)), (background.Render, ()), (background.RenderWater, ()),
            (background.RenderSky, ()), (background.RenderCloud, ()), (background.RenderBeforeLensFlare, ()),
            (background.RenderAfterLensFlare, ()), (background.RenderCharacterShadowToTexture, ()),
            (background.RenderPCBlocker, ()), (background.RenderEffect, ()),
            (background.RenderCollision, ()), (background.RenderDungeon, ()), (background.SetBGLoading, (1,)),
            (background.BeginEnvironment, ()), (background.EndEnvironment, ()),
            (background.SetCharacterDirLight, ()), (background.SetBackgroundDirLight, ()),
            (background.VisibleGuildArea, ()), (background.DisableGuildArea, ()), (background.SetShadowLevel, (3,)),
            (background.SetViewDistanceSet, (0, 9000.0)), (background.SelectViewDistanceNum, (1,)),
            (background.SetXMasTree, (2,)), (background.EnableSnow, (1,)), (background.EnableSnow, (0,)),
            (background.SetRenderSort, (1,)), (background.SetTransparentTree, (0,)), (background.SetFogMode, (1,)),
            (background.SetSkyboxMode, (3,)), (background.TextureChange, ("textureset\\a.txt",)),
            (background.SetEnvironmentData, (4,)), (background.RegisterDungeonMapName, ("maps\\cave",)),
        ]:
            with self.subTest(function=function.__name__, arguments=arguments):
                self.assertIsNone(function(*arguments))
        self.assertEqual(background.GetFarClip(), 50000.0)

    def test_a_failed_environment_file_is_logged(self):
        background.RegisterEnvironmentData(2, "env/none.msenv")
        self.assertIn(b"background.RegisterEnvironmentData(iIndex=2, szEnvironmentFileName=env/none.msenv)",
                      read_error_log())

    def test_a_map_without_a_map_object_is_not_loaded(self):
        self.assertIsNone(background.LoadMap("maps\\none", 0.0, 0.0, 0.0))
        self.assertIn(b"CMapManager::LoadMap() Outdoor Map Load Failed", read_error_log())


class ApplicationCentreTest(unittest.TestCase):
    def test_the_global_centre_is_made_local_and_put_on_the_terrain(self):
        import app
        background.Destroy()
        self.assertIsNone(app.SetGlobalCenterPosition(1200, 3400))
        # No map: the atlas gives no base, and the terrain height query reports the missing map.
        self.assertIn(b"CMapManager::GetTerrainHeight(1200.000000, 3400.000000) - Accessing in a not initialized map",
                      read_error_log())
        self.assertIsNone(app.SetGlobalCenterPosition("1", 2))


class WithAMapObjectTest(unittest.TestCase):
    def setUp(self):
        background.Initialize()

    def tearDown(self):
        background.Destroy()

    def test_view_distance_sets_fill_from_the_far_distance(self):
        # No set was filled yet: the far clip is repaired to 25600 with one log line.
        self.assertEqual(background.GetFarClip(), 25600.0)
        self.assertIn(b"CPythonBackground::GetFarClip m_eViewDistanceNum=0", read_error_log())
        background.SetViewDistanceSet(background.DISTANCE0, 10000.0)
        self.assertEqual(background.GetDistanceSetInfo(), (0, 5000.0, 7000.0, 10000.0))
        self.assertEqual(background.GetFarClip(), 10000.0)

    def test_a_map_type_that_is_not_outdoor_is_refused(self):
        background.LoadMap("maps\\none", 0.0, 0.0, 0.0)
        self.assertIn(b"CMapManager::LoadMap() Invalid Map Type", read_error_log())
        self.assertEqual(background.GetShadowMapColor(0.0, 0.0), -1)

    def test_destroy_leaves_no_map_object(self):
        background.Destroy()
        self.assertEqual(background.GetFarClip(), 50000.0)


class ArgumentsTest(unittest.TestCase):
    def test_parts_beyond_the_sky_raise(self):
        with self.assertRaisesRegex(RuntimeError, r"^ePart\(6\)<background\.PART_NUM\(6\)$"):
            background.SetVisiblePart(6, 1)
        self.assertIsNone(background.SetVisiblePart(5, 1))

    def test_a_negative_splat_limit_raises(self):
        with self.assertRaisesRegex(RuntimeError, r"^background\.SetSplatLimit\(iSplatNum\(-1\)>=0\)$"):
            background.SetSplatLimit(-1)
        self.assertIsNone(background.SetSplatLimit(0))

    def test_bad_arguments_raise_except_for_texture_change_and_sky_box_mode(self):
        for function, arguments in [
            (background.GetHeight, ("1", 2.0)), (background.GetHeight, (1.0,)), (background.SetShadowLevel, ()),
            (background.LoadMap, (1, 2.0, 3.0, 4.0)), (background.WarpTest, (None, 1)),
            (background.RegisterEnvironmentData, (1,)), (background.SetVisiblePart, (1,)),
            (background.GlobalPositionToMapInfo, ("a", 1)), (background.Update, (1.0, 2.0)),
        ]:
            with self.subTest(function=function.__name__, arguments=arguments):
                with self.assertRaises(TypeError):
                    function(*arguments)
        self.assertIsNone(background.TextureChange(5))
        self.assertIsNone(background.SetSkyboxMode("x"))

    def test_software_tiling_is_latched_with_the_next_map_object(self):
        before = background.IsSoftwareTiling()
        background.EnableSoftwareTiling(0 if before else 1)
        self.assertEqual(background.IsSoftwareTiling(), before)
        background.Destroy()
        background.Initialize()
        self.assertEqual(background.IsSoftwareTiling(), 0 if before else 1)
        background.Destroy()


if __name__ == "__main__":
    unittest.main()
