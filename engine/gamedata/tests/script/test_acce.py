"""The acce module in the running client: empty slots until the server says otherwise."""
import unittest

import acce


class AcceModuleTest(unittest.TestCase):
    def test_cleared_window(self):
        acce.Clear()
        self.assertEqual((acce.GetAttachedItem(0), acce.GetAttachedItem(1), acce.GetAttachedItem(2)),
                         ((0, 0), (0, 0), (0, 0)))
        self.assertEqual((acce.GetPrice(), acce.GetResultItem()), (0, (0, 0, 0)))
        self.assertIsNone(acce.SendRefineRequest())
        with self.assertRaises(TypeError):
            acce.Remove()

    def test_constants(self):
        self.assertEqual((acce.ABSORPTION_SOCKET, acce.ABSORBED_SOCKET, acce.WINDOW_MAX_MATERIALS,
                          acce.ACCE_REVERSAL_VNUM_2), (0, 1, 2, 90000))


if __name__ == "__main__":
    unittest.main()
