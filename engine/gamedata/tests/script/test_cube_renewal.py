"""The cube_renewal module in the running client: no recipes until the window opens."""
import unittest

import cube_renewal


class CubeRenewalModuleTest(unittest.TestCase):
    def test_empty_list(self):
        self.assertEqual(cube_renewal.CountDates(), 0)
        self.assertEqual(cube_renewal.GetDates(0), (0,) * 25 + ("None",))
        self.assertIsNone(cube_renewal.CubeRenewalMakeItem(3, 0))
        with self.assertRaises(TypeError):
            cube_renewal.GetDates()


if __name__ == "__main__":
    unittest.main()
