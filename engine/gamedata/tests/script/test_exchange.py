"""The exchange module seen from the trade window before any trade: defaults and arguments."""
import unittest

import exchange


class ExchangeModuleTest(unittest.TestCase):
    def test_nothing_is_traded_before_the_first_trade(self):
        self.assertEqual(exchange.EXCHANGE_ITEM_MAX_NUM, 24)
        self.assertEqual(exchange.isTrading(), 0)
        self.assertEqual((exchange.GetNameFromSelf(), exchange.GetNameFromTarget()), ("", ""))
        self.assertEqual((exchange.GetLevelFromSelf(), exchange.GetLevelFromTarget()), (0, 0))
        self.assertEqual((exchange.GetElkFromSelf(), exchange.GetElkFromTarget()), (0, 0))
        self.assertEqual((exchange.GetAcceptFromSelf(), exchange.GetAcceptFromTarget()), (0, 0))

    def test_every_position_reads_as_empty(self):
        for position in (0, 23, 24, 255, 256, -1):
            self.assertEqual(exchange.GetItemVnumFromSelf(position), 0, position)
            self.assertEqual(exchange.GetItemCountFromTarget(position), 0, position)
            self.assertEqual(exchange.GetItemVarekSocketFromTarget(position, 3), 0, position)
            self.assertEqual(exchange.GetItemAttributeFromSelf(position, 6), (0, 0), position)
            self.assertEqual(exchange.GetItemTransmutation(position, 1), 0, position)

    def test_indexes_beyond_the_item_read_as_zero(self):
        self.assertEqual(exchange.GetItemVarekSocketFromSelf(0, 4), 0)
        self.assertEqual(exchange.GetItemVarekSocketFromSelf(0, -1), 0)
        self.assertEqual(exchange.GetItemAttributeFromTarget(0, 7), (0, 0))

    def test_elk_mode_is_a_flag(self):
        exchange.SetElkMode(7)
        self.assertEqual(exchange.GetElkMode(), 1)
        exchange.SetElkMode(0)
        self.assertEqual(exchange.GetElkMode(), 0)

    def test_bad_arguments_answer_none_except_the_transmutation(self):
        self.assertIsNone(exchange.GetItemVnumFromSelf())
        self.assertIsNone(exchange.GetItemCountFromSelf("3"))
        self.assertIsNone(exchange.GetItemAttributeFromSelf(1))
        self.assertIsNone(exchange.SetElkMode(None))
        self.assertEqual(exchange.GetElkMode(), 0)
        with self.assertRaises(TypeError):
            exchange.GetItemTransmutation(1)
        with self.assertRaises(TypeError):
            exchange.GetItemTransmutation("1", 1)

    def test_init_trading_only_clears_the_flag(self):
        self.assertIsNone(exchange.InitTrading())
        self.assertEqual(exchange.isTrading(), 0)


if __name__ == "__main__":
    unittest.main()
