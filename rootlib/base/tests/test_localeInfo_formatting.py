"""The locale module's amounts, typed amounts, durations, server clock and message builders."""
import unittest

from bootstrapfixture import GAME_TEXTS, INTERFACE_TEXTS, bootstrapped

UNITS = (b"MONETARY_UNIT0\tYang\nMONETARY_UNIT_JUN\tJun\nCHEQUE_SYSTEM_UNIT_CHEQUE\tWon\n"
         b"DAY\td\nHOUR\th\nMINUTE\tm\nSECOND\ts\n"
         b"TIME_RED_INFO3\tdays\nTIME_RED_INFO2\thours\nTIME_RED_INFO\tminutes\nTIME_RED_INFO4\tseconds\n"
         b"TIME_LONG_DAY\tDAY\nTIME_LONG_HOUR\tHOUR\nTIME_LONG_MINUTE\tMIN\nTIME_LONG_SECOND\tSEC\n"
         b"DO_YOU_SELL_ITEM1\tsell %s for %s?\nDO_YOU_SELL_ITEM2\tsell %s x%s for %s?\n"
         b"DO_YOU_BUY_ITEM1\tbuy %s for %s?\nDO_YOU_BUY_ITEM2\tbuy %s x%s for %s?\n"
         b"DO_YOU_BUY_ITEM1_CHEQUE\tbuy %s for %s won %s?\nDO_YOU_BUY_ITEM2_CHEQUE\tbuy %s x%s for %s won %s?\n"
         b"DO_YOU_BUY_ITEM1_CHEQUE1\tbuy %s for %s won?\nDO_YOU_BUY_ITEM2_CHEQUE1\tbuy %s x%s for %s won?\n"
         b"HOW_MANY_ITEM_DO_YOU_DROP1\tdrop %s?\nHOW_MANY_ITEM_DO_YOU_DROP2\tdrop %s x%s?\n"
         b"FISHING_NOTIFY1\tfish %s\nFISHING_NOTIFY2\tthing %s\nFISHING_SUCCESS1\tcaught fish %s\n"
         b"FISHING_SUCCESS2\tcaught thing %s\nREFINE_FAILURE_CAN_NOT_ATTACH0\tno attach %s\n"
         b"REFINE_FAILURE_NO_SOCKET0\tno socket %s\nREFINE_FAILURE_NO_GOLD_SOCKET0\tno gold socket %s\n")


def loadLocale(path="locale/en", app_results=None, app_switches=None):
    files = {path + "/locale_game.txt": GAME_TEXTS + UNITS, path + "/locale_interface.txt": INTERFACE_TEXTS}
    results = dict({"GetLocalePath": path}, **(app_results or {}))
    with bootstrapped(packs=files, app_results=results, app_switches=app_switches) as (system, engine):
        module = vars(system)["__hybrid_import"]("localeInfo")
        return module.wrapped if type(module).__name__ == "LocaleInfoWrapper" else module


SWITCHES_ON = {"QEL_ENABLE_SEND_TARGET_INFO": 1, "QEL_ENABLE_MOB_TIMER": 1, "QEL_ENABLE_AUTO_HUNT": 1}


class AmountTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.locale = loadLocale(app_switches=SWITCHES_ON)

    def test_grouped_forms(self):
        locale = self.locale
        cases = [(locale.NumberToString, 0, "0"), (locale.NumberToString, -3, "0"),
                 (locale.NumberToString, 1000000, "1.000.000"), (locale.NumberToStringDotted, 2500, "2.500"),
                 (locale.NumberToStringDotted, 0, "0"), (locale.DottedNumber, 0, "0"),
                 (locale.DottedNumber, 1234567, "1.234.567"), (locale.NumberToSecondaryCoinString, 0, "0 Jun"),
                 (locale.NumberToSecondaryCoinString, 12345, "12.345 Jun"), (locale.NumberToMoneyString, 5, "5 Yang")]
        for function, value, expected in cases:
            with self.subTest(function=function.__name__, value=value):
                self.assertEqual(function(value), expected)
        self.assertIs(locale.USE_MONEY_K_FORMAT, True)

    def test_typed_amounts(self):
        cases = [("250", 250), ("5m", 5000000), ("2m1000", 2001000), ("1t200m", 1200000000),
                 ("200m1t", 1200000000), ("1T", 1000000000), ("007", 7), ("", 0), ("5k", 0), ("m5", 0),
                 ("5mm", 0), ("1m2m", 0), ("1.5m", 0), ("1 000", 0), ("-5", 0), (None, 0), (0, 0), (42, 42),
                 ("99999t", 99999000000000)]
        for text, amount in cases:
            with self.subTest(text=text):
                self.assertEqual(self.locale.FormatMoneyToK(text), amount)

    def test_cheque_forms_exist_only_with_the_cheque_system(self):
        for name in ("NumberToGold", "NumberToGoldNotText", "NumberToCheque", "DO_YOU_BUY_ITEM_ZAVE_CHEQUE",
                     "DO_YOU_BUY_ITEM_CHEQUE_SIN_ZAVE"):
            self.assertFalse(hasattr(self.locale, name), name)
        locale = loadLocale(app_switches={"ENABLE_CHEQUE_SYSTEM": 1})
        cases = [(locale.NumberToGold, 0, "0 Yang"), (locale.NumberToGold, 1000, "1.000 Yang"),
                 (locale.NumberToGoldNotText, 0, "0"), (locale.NumberToGoldNotText, 2500, "2.500"),
                 (locale.NumberToCheque, 7, "7 Won")]
        for function, value, expected in cases:
            with self.subTest(function=function.__name__, value=value):
                self.assertEqual(function(value), expected)
        self.assertEqual(locale.DO_YOU_BUY_ITEM_ZAVE_CHEQUE("Axe", 2, 500, 3), "buy Axe x2 for 3 won 500?")
        self.assertEqual(locale.DO_YOU_BUY_ITEM_ZAVE_CHEQUE("Axe", 1, 500, 3), "buy Axe for 3 won 500?")
        self.assertEqual(locale.DO_YOU_BUY_ITEM_CHEQUE_SIN_ZAVE("Axe", 4, 3), "buy Axe x4 for 3 won?")
        self.assertEqual(locale.DO_YOU_BUY_ITEM_CHEQUE_SIN_ZAVE("Axe", 1, 3), "buy Axe for 3 won?")

    def test_switched_off_functions_do_not_exist(self):
        locale = loadLocale(app_switches={"QEL_ENABLE_SEND_TARGET_INFO": 0, "QEL_ENABLE_MOB_TIMER": 0,
                                          "QEL_ENABLE_AUTO_HUNT": 0})
        for name in ("DottedNumber", "SecondToDHMSLong", "SecondToDHMSHunt"):
            self.assertFalse(hasattr(locale, name), name)


class DurationTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.locale = loadLocale(app_switches=SWITCHES_ON)

    def test_days_hours_minutes(self):
        locale = self.locale
        cases = [(locale.SecondToDHM, 45, "0m"), (locale.SecondToDHM, 59, "0m"), (locale.SecondToDHM, 60, "1m"),
                 (locale.SecondToDHM, 3600, "1h "), (locale.SecondToDHM, 90061, "1d 1h 1m"),
                 (locale.SecondToDHM, 86400, "1d "), (locale.SecondToDHM, 3720.9, "1h 2m"),
                 (locale.SecondToHM, 90000, "25h "
                                            ""), (locale.SecondToHM, 30, "0m"), (locale.SecondToHM, 90061, "25h 1m")]
        for function, time, expected in cases:
            with self.subTest(function=function.__name__, time=time):
                self.assertEqual(function(time), expected)

    def test_with_seconds(self):
        locale = self.locale
        cases = [(locale.SecondToDHMS, 0, "0 seconds"), (locale.SecondToDHMS, 3600, "1 hours"),
                 (locale.SecondToDHMS, 3661, "1 hours 1 minutes 1 seconds"),
                 (locale.SecondToDHMS, 90000, "1 days 1 "
                                              "hours"), (locale.SecondToDHMS, -1, "23 hours 59 minutes 59 seconds"),
                 (locale.SecondToDHMSLong, 0, "0 SEC"), (locale.SecondToDHMSLong, 86461, "1 DAY 1 MIN 1 SEC"),
                 (locale.SecondToDHMSHunt, 0, "00:00:00"), (locale.SecondToDHMSHunt, 3725, "01:02:05"),
                 (locale.SecondToDHMSHunt, 90061, "25:01:01"), (locale.SecondToDHMSHunt, 360000, "100:00:00"),
                 (locale.SecondToDHMSHunt, 59.9, "00:00:59"), (locale.SecondToDHMSHunt, -1, "-1:59:59")]
        for function, time, expected in cases:
            with self.subTest(function=function.__name__, time=time):
                self.assertEqual(function(time), expected)
        with self.assertRaises(TypeError):
            locale.SecondToDHMS("60")

    def test_arabic_short_durations_show_seconds(self):
        locale = loadLocale(path="locale/ae")
        self.assertEqual(locale.SecondToDHM(45), "45.00 s")
        self.assertEqual(locale.SecondToHM(7), "7.00 s")
        self.assertEqual(locale.SecondToDHM(120), "2m")

    def test_server_clock_at_three_hours_ahead(self):
        cases = [(0, "1970.01.01 03:00:00"), (75600, "1970.01.02 00:00:00"), (1709953500, "2024.03.09 06:05:00")]
        for stamp, expected in cases:
            with self.subTest(stamp=stamp):
                locale = loadLocale(app_results={"GetGlobalTimeStamp": stamp})
                self.assertEqual(locale.GetCurrentServerTime24H(), expected)


class MessageBuilderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.locale = loadLocale()

    def test_count_rule(self):
        locale = self.locale
        cases = [(locale.DO_YOU_SELL_ITEM, ("Axe", 1, 25000), "sell Axe for 25.000?"),
                 (locale.DO_YOU_SELL_ITEM, ("Axe", 2, 25000), "sell Axe x2 for 25.000?"),
                 (locale.DO_YOU_SELL_ITEM, ("Axe", 0, 0), "sell Axe for 0?"),
                 (locale.DO_YOU_SELL_ITEM, ("Axe", -4, 1000), "sell Axe for 1.000?"),
                 (locale.DO_YOU_BUY_ITEM, ("Axe", 1, 25000), "buy Axe for 25000?"),
                 (locale.DO_YOU_BUY_ITEM, ("Axe", 3, 25000), "buy Axe x3 for 25000?"),
                 (locale.HOW_MANY_ITEM_DO_YOU_DROP, ("Axe", 1), "drop Axe?"),
                 (locale.HOW_MANY_ITEM_DO_YOU_DROP, ("Axe", 5), "drop Axe x5?"),
                 (locale.FISHING_NOTIFY, (True, "Carp"), "fish "
                                                         "Carp"), (locale.FISHING_NOTIFY, (0, "Boot"), "thing Boot"),
                 (locale.FISHING_SUCCESS, (1, "Carp"), "caught fish Carp"),
                 (locale.FISHING_SUCCESS, ("", "Boot"), "caught thing Boot"),
                 (locale.REFINE_FAILURE_CAN_NOT_ATTACH, ("Stone",), "no attach Stone"),
                 (locale.REFINE_FAILURE_NO_SOCKET, ("Stone",), "no socket Stone"),
                 (locale.REFINE_FAILURE_NO_GOLD_SOCKET, ("Stone",), "no gold socket Stone")]
        for function, args, expected in cases:
            with self.subTest(function=function.__name__, args=args):
                self.assertEqual(function(*args), expected)
        self.assertEqual(locale.DO_YOU_SELL_ITEM(sellItemName="Axe", sellItemCount=2, sellItemPrice=1000),
                         "sell Axe x2 for 1.000?")
        for call in (lambda: locale.DO_YOU_BUY_ITEM("Axe", 1), lambda: locale.FISHING_NOTIFY(True, "a", "b"),
                     lambda: locale.REFINE_FAILURE_NO_SOCKET(attachedItemName="Stone")):
            with self.assertRaises(TypeError):
                call()

    def test_alignment_titles(self):
        locale = self.locale
        cases = [(300000, 0), (299999, 1), (100000, 8), (1000, 18), (0, 19), (-1, 20), (-3999, 20), (-4000, 21),
                 (-8000, 22), (-11999, 22), (-12000, 23), (-999999, 23)]
        for alignment, index in cases:
            with self.subTest(alignment=alignment):
                self.assertEqual(locale.GetAlignmentTitleName(alignment), locale.TITLE_NAME_LIST[index])
        self.assertEqual(len(locale.TITLE_NAME_LIST), 24)

    def test_alignment_titles_of_the_older_table(self):
        locale = loadLocale(app_switches={"QEL_ENABLE_ALIGNMENT_SYSTEM": 0})
        cases = [(12000, 0), (11999, 1), (0, 4), (-3999, 5), (-4000, 6), (-11999, 7), (-12000, 8)]
        for alignment, index in cases:
            with self.subTest(alignment=alignment):
                self.assertEqual(locale.GetAlignmentTitleName(alignment), locale.TITLE_NAME_LIST[index])
        self.assertEqual(len(locale.TITLE_NAME_LIST), 9)

    def test_letter_images(self):
        locale = self.locale
        self.assertEqual(locale.GetLetterImageName(), "season1/icon/scroll_close.tga")
        self.assertEqual(locale.GetLetterCloseImageName(), locale.GetLetterImageName())
        self.assertEqual(locale.GetLetterOpenImageName(), "season1/icon/scroll_open.tga")

    def test_a_text_missing_from_the_files_is_a_name_error(self):
        locale = self.locale
        saved = locale.DO_YOU_SELL_ITEM1
        del locale.DO_YOU_SELL_ITEM1
        try:
            with self.assertRaisesRegex(NameError, "DO_YOU_SELL_ITEM1"):
                locale.DO_YOU_SELL_ITEM("Axe", 1, 5)
        finally:
            locale.DO_YOU_SELL_ITEM1 = saved


if __name__ == "__main__":
    unittest.main()
