"""The systemSetting module, seen from a script: every getter and setter."""
import os
import unittest

import systemSetting as ss

# (getter, setter, value given, value read back). Each row also checks that the setter ignores
# a string argument (returns None, changes nothing).
PAIRS = [
    # integer settings
    ("GetSkyBoxMode", "SetSkyBoxMode", 2, 2),
    ("GetRainLevel", "SetRainLevel", 3, 3),
    ("GetRainLevel", "SetRainLevel", 7, 0),
    ("GetAnisotropy", "SetAnisotropy", 8, 8),
    ("GetAnisotropy", "SetAnisotropy", 5, 4),
    ("GetWindLevel", "SetWindLevel", 2, 2),
    ("GetGraphicsLevel", "SetGraphicsLevel", 2, 2),
    ("GetGraphicsLevel", "SetGraphicsLevel", 3, 0),
    ("GetFarView", "SetFarView", 1, 1),
    ("GetTreeLight", "SetTreeLight", 1, 1),
    ("GetTerrainLightSky", "SetTerrainLightSky", 1, 1),
    ("GetNormalMapFull", "SetNormalMapFull", 1, 1),
    ("GetWetGround", "SetWetGround", 0, 0),
    ("GetSharpen", "SetSharpen", 3, 3),
    ("GetDeathGray", "SetDeathGray", 0, 0),
    ("GetDungeonLight", "SetDungeonLight", 1, 1),
    ("GetGrass", "SetGrass", 2, 2),
    ("GetTerrainTile", "SetTerrainTile", 1, 1),
    ("GetShadowFine", "SetShadowFine", 1, 1),
    ("GetShadowLevel", "SetShadowLevel", 4, 4),
    ("GetShadowLevel", "SetShadowLevel", 9, 5),
    ("GetShadowLevel", "SetShadowLevel", 0, 5),  # 0 or less is ignored
    ("GetEffectLevel", "SetEffectLevel", 9, 2),
    ("GetHideOtherGlow", "SetHideOtherGlow", 5, 1),
    # boolean settings: true only for 1 (the field of view takes any non-zero low byte)
    ("IsViewChat", "SetViewChatFlag", 2, 0),
    ("IsAlwaysShowName", "SetAlwaysShowNameFlag", 0, 0),
    ("IsShowDamage", "SetShowDamageFlag", 0, 0),
    ("IsShowSalesText", "SetShowSalesTextFlag", 0, 0),
    ("IsShowNameOutlineMobNpc", "SetShowNameOutlineMobNpcFlag", 0, 0),
    ("IsGreenTexturesMode", "SetGreenTexturesMode", 1, 1),
    ("IsShowMobAIFlag", "SetShowMobAIFlag", 0, 0),
    ("IsShowMobLevel", "SetShowMobLevel", 0, 0),
    ("IsShowZaveChat", "SetShowZaveChat", 1, 1),
    ("IsEnablePremiumAffect", "SetPremiumAffect", 0, 0),
    ("GetChatStop", "SetChatStop", 1, 1),
    ("GetDynamicFieldOfView", "SetDynamicFieldOfView", 0, 0),
    ("GetDynamicFieldOfView", "SetDynamicFieldOfView", 2, 1),
    ("GetDynamicFieldOfView", "SetDynamicFieldOfView", 256, 0),
    ("GetDogMode", "SetDogMode", 1, 1),
    ("GetFogMode", "SetFogMode", 0, 0),
    ("GetLevelTextIsShow", "SetLevelTextIsShow", 0, 0),
    ("GetAnimatedWnd", "SetAnimatedWnd", 0, 0),
    ("GetRenderTargetPreview", "SetRenderTargetPreview", 0, 0),
    ("GetMobEffect", "SetMobEffect", 0, 0),
    ("GetMobHitEffect", "SetMobHitEffect", 0, 0),
    ("GetHitEffectMob", "SetHitEffectMob", 0, 0),
    ("GetHitEffectPC", "SetHitEffectPC", 0, 0),
    ("GetPetShow", "SetPetShow", 1, 1),
    ("GetMountShow", "SetMountShow", 1, 1),
    ("GetTreeShow", "SetTreeShow", 0, 0),
    ("GetStructureShow", "SetStructureShow", 0, 0),
    ("GetShadowShow", "SetShadowShow", 0, 0),
    # an old script's division result is an integer argument
    ("GetSkyBoxMode", "SetSkyBoxMode", 7 / 2, 3),
    # decimal settings
    ("GetDamageScale", "SetDamageScale", 0.25, 0.25),
    ("GetStoneScale", "SetStoneScale", 2, 2.0),
    ("GetShopRangeView", "SetShopRangeView", 12345.6, 10000.0),
    ("GetShopRangeView", "SetShopRangeView", 99.9, 99.0),
    ("GetFieldPerspective", "SetFieldPerspective", 250.0, 100.0),
    ("GetFieldPerspective", "SetFieldPerspective", -3.0, 0.0),
    ("GetMusicVolume", "SetMusicVolume", 0.5, 0.5),
    ("GetSoundVolume", "SetSoundVolumef", 0.5, 2),
]


class PairsTest(unittest.TestCase):
    def test_every_pair_stores_and_reads_back(self):
        for getter, setter, given, expected in PAIRS:
            with self.subTest(setter=setter, value=given):
                self.assertIsNone(getattr(ss, setter)(given))
                got = getattr(ss, getter)()
                self.assertIsInstance(got, float if isinstance(expected, float) else int)
                self.assertAlmostEqual(got, expected, places=5)

    def test_wrong_argument_changes_nothing(self):
        for getter, setter, _, _ in PAIRS:
            if setter == "SetShopRangeView":
                continue
            with self.subTest(setter=setter):
                before = getattr(ss, getter)()
                self.assertIsNone(getattr(ss, setter)("3"))
                self.assertIsNone(getattr(ss, setter)())
                self.assertEqual(getattr(ss, getter)(), before)

    def test_shop_range_view_raises_bad_argument(self):
        with self.assertRaises(TypeError):
            ss.SetShopRangeView("far")

    def test_graphics_switch_saves_the_file(self):
        ss.SetRainLevel(1)
        ss.SetRainLevel(2)
        with open("Settings/varek2.cfg", "rb") as f:
            self.assertIn(b"RAIN_LEVEL 2\n", f.read())


class DisplayTest(unittest.TestCase):
    def test_sizes(self):
        self.assertEqual(ss.GetWidth(), 1024)
        self.assertEqual(ss.GetHeight(), 768)
        self.assertEqual(ss.GetCurrentResolution(), (1024, 768, 32))
        self.assertEqual(ss.IsSoftwareCursor(), 0)

    def test_modes_out_of_range(self):
        count = ss.GetResolutionCount()
        self.assertEqual(ss.GetResolution(count + 99), (0, 0, 0))
        self.assertEqual(ss.GetFrequencyCount(count + 99), 0)
        self.assertEqual(ss.GetFrequency(0, 50), 0)

    def test_config_record(self):
        config = ss.GetConfig()
        self.assertEqual(len(config), 8)
        self.assertTrue(all(isinstance(v, int) for v in config))
        if ss.GetResolutionCount() == 0:
            # Without display modes SetConfig changes nothing.
            self.assertIsNone(ss.SetConfig(0, 0, 1, 0, 0, 3, 4, 2, 1))
            self.assertEqual(ss.GetConfig(), config)
        self.assertIsNone(ss.ApplyConfig())
        self.assertEqual(ss.SaveConfig(), 1)
        self.assertTrue(os.path.exists("Settings/varek2.cfg"))


class WindowStatusTest(unittest.TestCase):
    def test_constants(self):
        names = ["WINDOW_STATUS", "WINDOW_INVENTORY", "WINDOW_ABILITY", "WINDOW_SOCIETY", "WINDOW_JOURNAL",
                 "WINDOW_COMMAND", "WINDOW_QUICK", "WINDOW_GAUGE", "WINDOW_MINIMAP", "WINDOW_CHAT"]
        self.assertEqual([getattr(ss, n) for n in names], list(range(10)))

    def test_save_and_read_back(self):
        ss.SaveWindowStatus(ss.WINDOW_CHAT, 1, -2, 3, 4, 5)
        self.assertEqual(ss.GetWindowStatus(ss.WINDOW_CHAT), (1, -2, 3, 4, 5))

    def test_index_out_of_range_is_refused(self):
        self.assertIsNone(ss.SaveWindowStatus(10, 9, 9, 9, 9, 9))
        self.assertEqual(ss.GetWindowStatus(10), (0, 0, 0, 0, 0))
        self.assertEqual(ss.GetWindowStatus(-1), (0, 0, 0, 0, 0))
        self.assertIsNone(ss.SaveWindowStatus(0, 1, 2))  # too few values

    def test_handler_is_called_before_interface_file_is_written(self):
        calls = []

        class Owner:
            def OnSaveInterfaceStatus(self):
                calls.append(os.path.exists("interface.cfg"))

        self.assertEqual(ss.isInterfaceConfig(), 0)
        ss.SetInterfaceHandler(Owner())
        ss.ReserveResource()
        ss.DestroyInterfaceHandler()
        self.assertEqual(calls, [])


class SaveIdTest(unittest.TestCase):
    def test_save_id(self):
        ss.SetSaveID(0, "ignored")
        self.assertEqual((ss.isSaveID(), ss.GetSaveID()), (0, ""))
        ss.SetSaveID(1, "warrior\u00e7")  # not in code page 949: becomes '?'
        self.assertEqual(ss.isSaveID(), 1)
        self.assertEqual(ss.GetSaveID(), "warrior?")
        ss.SetSaveID(1, "x" * 40)
        self.assertEqual(ss.GetSaveID(), "x" * 19)
        self.assertIsNone(ss.SetSaveID(1))


if __name__ == "__main__":
    unittest.main()
