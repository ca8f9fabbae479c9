"""The money formats of the locale module that the counting text lines write."""
import unittest

from bootstrapfixture import GAME_TEXTS, INTERFACE_TEXTS, bootstrapped


def loadLocale(extra=b""):
    files = {"locale/en/locale_game.txt": GAME_TEXTS + extra, "locale/en/locale_interface.txt": INTERFACE_TEXTS}
    with bootstrapped(packs=files) as (system, engine):
        module = vars(system)["__hybrid_import"]("localeInfo")
        return module.wrapped if type(module).__name__ == "LocaleInfoWrapper" else module


class MoneyFormatTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.locale = loadLocale(b"MONETARY_UNIT0\tYang\n")

    def test_dot_grouping(self):
        cases = [(0, "0"), (5, "5"), (12, "12"), (999, "999"), (1000, "1.000"), (100000, "100.000"),
                 (1234567, "1.234.567")]
        for value, expected in cases:
            with self.subTest(value=value):
                self.assertEqual(self.locale.MoneyFormat(value), expected)

    def test_unit_form(self):
        cases = [(0, "0 Yang"), (-5, "0 Yang"), (1000, "1.000 Yang")]
        for value, expected in cases:
            with self.subTest(value=value):
                self.assertEqual(self.locale.NumberToMoneyString(value), expected)

    def test_suffix_form(self):
        Y, K, M = "|cffFFD700Y|r", "|cffFFD700K|r", "|cffFFD700M|r"
        cases = [(0, "0 Zave"), (-1, "0 Zave"), (999, "999" + Y), (1000, "1" + K),
                 (1234567, "1%s 234%s 567%s" % (M, K, Y)), (2001000, "2%s 1%s" % (M, K)), (1000000, "1" + M),
                 (12345678901234567890, "12|cffFFD700KKKT|r 345|cffFFD700KKT|r 678|cffFFD700KT|r 901|cffFFD700T|r "
                                        "234%s 567%s 890%s" % (M, K, Y)),
                 (912345678901234567890, "12|cffFFD700KKKT|r 345|cffFFD700KKT|r 678|cffFFD700KT|r 901|cffFFD700T|r "
                                         "234%s 567%s 890%s" % (M, K, Y))]
        for value, expected in cases:
            with self.subTest(value=value):
                self.assertEqual(self.locale.NumberToMoneyStringNew2(value), expected)

    def test_cut_money_string(self):
        cut = self.locale.CutMoneyString
        self.assertEqual(cut("1234567", 3, 6, "K", "x"), "234K x")
        self.assertEqual(cut("12", 3, 6, "K", "x"), "x")
        self.assertEqual(cut(sourceText="1005", startIndex=0, endIndex=3, insertingText="Y", backText=""), "5Y")
        with self.assertRaises(ValueError):
            cut("1.5", 0, 3, "Y", "")


if __name__ == "__main__":
    unittest.main()
