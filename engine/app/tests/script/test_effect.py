"""The effect module over the application's effect manager: effect files registered and effects
created from scripts, indexed fly data registered, and the None answer to bad arguments. The
manager's counts are read back through app.GetInfo."""
import re
import unittest

import app
import effect

FLASH = ("Group Light\n{\nDuration 5\nAmbientColor 1 1 1 1\nDiffuseColor 1 1 1 1\nMaxRange 100\n"
         "Attenuation0 0\nAttenuation1 0.1\nAttenuation2 0\n}\n")


def setUpModule():
    with open("flash.mse", "w") as effect_file:
        effect_file.write(FLASH)
    with open("arrow.msf", "w") as fly_file:
        fly_file.write("InitialVelocity 600\nRange 2000\n")


def counts():
    """(registered effect data, live effect instances) of the effect manager."""
    match = re.search(r"ED (\d+), EI (\d+)", app.GetInfo(app.INFO_EFFECT))
    return int(match.group(1)), int(match.group(2))


class EffectModuleTest(unittest.TestCase):
    def test_registering_a_file_twice_loads_it_once(self):
        self.assertIsNone(effect.RegisterEffect("flash.mse"))
        data, _ = counts()
        self.assertGreaterEqual(data, 1)
        self.assertIsNone(effect.RegisterEffect("FLASH.MSE"))
        self.assertEqual(counts()[0], data)

    def test_created_effects_get_their_own_indices_until_deleted(self):
        effect.RegisterEffect("flash.mse")
        _, live = counts()
        first = effect.CreateEffect("flash.mse")
        second = effect.CreateEffect("flash.mse")
        self.assertIsInstance(first, int)
        self.assertGreater(first, 0)
        self.assertNotEqual(first, second)
        self.assertEqual(counts()[1], live + 2)

        self.assertIsNone(effect.SetPosition(first, 10.0, 20.0, 30.0))
        self.assertIsNone(effect.DeleteEffect(first))
        self.assertIsNone(effect.DeleteEffect(second))
        self.assertEqual(counts()[1], live)

    def test_an_unregistered_file_gives_an_index_but_no_effect(self):
        _, live = counts()
        index = effect.CreateEffect("never_registered.mse")
        self.assertGreater(index, 0)
        self.assertEqual(counts()[1], live)

    def test_indexed_fly_data_registers_from_scripts(self):
        self.assertIsNone(effect.RegisterIndexedFlyData(7, effect.INDEX_FLY_TYPE_NORMAL, "arrow.msf"))
        self.assertIsNone(effect.RegisterIndexedFlyData(8, effect.INDEX_FLY_TYPE_AUTO_FIRE, "missing.msf"))

    def test_bad_arguments_answer_none(self):
        data, live = counts()
        for call, args in ((effect.CreateEffect, ()), (effect.CreateEffect, (5,)),
                           (effect.RegisterIndexedFlyData, (1, 0)),
                           (effect.RegisterIndexedFlyData, ("one", 0, "arrow.msf")),
                           (effect.RegisterIndexedFlyData, (1, 0, 2))):
            with self.subTest(call=call.__name__, args=args):
                self.assertIsNone(call(*args))
        self.assertEqual(counts(), (data, live))


if __name__ == "__main__":
    unittest.main()
