"""The locale modules: the text files, their formatters and override order, the tables, the
letter fix-up and service predicates, the layout texts and paths; and the sample data set's
texts, which hold every key a script reads."""
import re
import sys
import unittest

import localereads

from bootstrapfixture import GAME_TEXTS, INTERFACE_TEXTS, SAMPLE, bootstrapped, errors


def hybrid_import(system, name):
    return vars(system)["__hybrid_import"](name)


def raw(module):
    """The module behind the bootstrap's locale wrapper."""
    return module.wrapped if type(module).__name__ == "LocaleInfoWrapper" else module


def game_files(extra=b"", path="locale/en", **more):
    files = {path + "/locale_game.txt": GAME_TEXTS + extra, path + "/locale_interface.txt": INTERFACE_TEXTS}
    files.update(more)
    return files


class LocaleTextFileTest(unittest.TestCase):
    def load(self, extra, **more):
        with bootstrapped(packs=game_files(extra, **more)) as (system, engine):
            return raw(hybrid_import(system, "localeInfo")), engine

    def test_line_forms(self):
        locale, engine = self.load(
            b"PLAIN\t  spaced text \n"
            b"NO_TAB_LINE\n"
            b"EMPTY_TYPE\tplain\t\n"
            b"TRIMMED_TYPE\tHello %s\t SA \textra\tfields\n"
            b"NAMED\t%(name)s!\tSA\n"
            b"ESCAPE\tline\\nbreak\n"
            b"PERCENT\t100%\n"
            b"KEEPS_CR\tcarriage\r\n"
            b"COUNT\t%d of %d\tSAA\n"
            b"FIXED\tsame\tSNA\n"
            b"LAST\twithout line feed")
        self.assertEqual(locale.PLAIN, "  spaced text ")
        self.assertEqual(locale.NO_TAB_LINE, "")
        self.assertEqual(locale.EMPTY_TYPE, "plain")
        self.assertEqual(locale.TRIMMED_TYPE("you"), "Hello you")
        self.assertEqual(locale.NAMED({"name": "Ann"}), "Ann!")
        self.assertEqual(locale.ESCAPE, "line\\nbreak")
        self.assertEqual(locale.PERCENT, "100%")
        self.assertEqual(locale.KEEPS_CR, "carriage\r")
        self.assertEqual(locale.COUNT((1, 2)), "1 of 2")
        with self.assertRaises(TypeError):
            locale.COUNT(1)
        with self.assertRaises(TypeError):
            locale.COUNT(1, 2)
        self.assertEqual(locale.FIXED("anything"), "same")
        self.assertEqual(locale.LAST, "without line feed")
        self.assertEqual(locale.LOCALE_FILE_NAME, "locale/en/locale_game.txt")

    def test_code_page_texts_are_decoded(self):
        locale, engine = self.load(b"ACCENTED\tcaf\xe9\n")
        self.assertEqual(locale.ACCENTED, "caf\u00e9")

    def test_extra_files_override_in_order(self):
        locale, engine = self.load(b"WINNER\tmain\nMAIN_ONLY\tm\n", **{
            "locale/common/locale_game_ex.txt": b"WINNER\tcommon\nCOMMON_ONLY\tc\n",
            "locale/en/locale_game_ex.txt": b"WINNER\tlocale\nAPP_TITLE\tTitle from file\n",
        })
        self.assertEqual((locale.WINNER, locale.MAIN_ONLY, locale.COMMON_ONLY), ("locale", "m", "c"))
        self.assertEqual(locale.APP_TITLE, "Title from file")
        self.assertTrue(callable(locale.TryLoadLocaleFile))

    def test_a_later_file_may_replace_a_formatter(self):
        locale, engine = self.load(b"GREET\tHi %s\tSA\n", **{"locale/en/locale_game_ex.txt": b"GREET\tHello %s\tSA\n"})
        self.assertEqual(locale.GREET("Bo"), "Hello Bo")

    def test_a_line_replaces_whatever_the_module_holds_under_its_key(self):
        # The main file loads after the module's first functions and defaults: a text replaces a
        # function and a path alike, and a formatter replaces a factory; a statement of the body
        # after the load (the error table) replaces the loaded entry in turn.
        locale, engine = self.load(b"IsWE_KOREA\tx\nFN_GM_MARK\tmine\nSOME_PATH\td:/pictures/\nSNA\t%s!\tSA\n"
                                   b"error\tmine\n")
        self.assertEqual((locale.IsWE_KOREA, locale.FN_GM_MARK, locale.SOME_PATH), ("x", "mine", "d:/pictures/"))
        self.assertIsInstance(locale.error, dict)
        self.assertEqual(locale.SNA("y"), "y!")
        self.assertEqual([line for line in errors(engine.dbg) if "refused" in line], [])

    def test_an_unknown_type_stops_the_load_with_a_box(self):
        with bootstrapped(packs=game_files(b"GOOD\tyes\nBAD\ttext\tSX\nAFTER\tno\n")) as (system, engine):
            with self.assertRaises(KeyError):
                hybrid_import(system, "localeInfo")
            line = GAME_TEXTS.count(b"\n") + 2
            self.assertEqual(engine.dbg.called("LogBox"),
                             [("locale/en/locale_game.txt: line(%d): BAD\ttext\tSX\n" % line, "Error")])

    def test_a_missing_main_file_shows_a_box_and_ends_the_client(self):
        with bootstrapped(packs={}) as (system, engine):
            with self.assertRaises(ImportError):
                hybrid_import(system, "localeInfo")
            self.assertEqual(engine.dbg.called("LogBox"), [("LoadLocaleError(locale/en/locale_game.txt)",)])
            self.assertEqual(engine.app.called("Abort"), [()])

    def test_without_the_common_switch_the_extra_files_are_not_read(self):
        files = game_files(**{"locale/en/locale_game_ex.txt": b"EXTRA\tx\n"})
        with bootstrapped(packs=files, app_switches={"ENABLE_LOCALE_COMMON": 0}) as (system, engine):
            locale = raw(hybrid_import(system, "localeInfo"))
            self.assertFalse(hasattr(locale, "EXTRA"))
            self.assertFalse(hasattr(locale, "TryLoadLocaleFile"))

    def test_load_locale_data_asks_the_engine(self):
        locale, engine = self.load(b"")
        self.assertIsNone(locale.LoadLocaleData())
        self.assertEqual(engine.app.called("LoadLocaleData"), [("locale/en",)])


class LocaleTablesTest(unittest.TestCase):
    def load(self, extra=b"", path="locale/en", **switches):
        with bootstrapped(packs=game_files(extra, path), app_switches=switches,
                          app_results={"GetLocalePath": path}) as (system, engine):
            return raw(hybrid_import(system, "localeInfo"))

    def test_tables_hold_the_loaded_texts(self):
        locale = self.load(b"PVP_MODE_GUILD\tGuild mode\nGAME_INIT_ERROR_GRAPHICS_NOT_EXIST\tNo device\n")
        self.assertEqual(locale.OPTION_PVPMODE_MESSAGE_DICT[4], "Guild mode")
        self.assertEqual(locale.error["CREATE_DEVICE"], "No device")
        self.assertEqual(locale.error["NO_ERROR"], "")
        self.assertEqual(len(locale.MINIMAP_ZONE_NAME_DICT), 29)
        self.assertEqual(locale.MINIMAP_ZONE_NAME_DICT["season1/varek2_map_WL_01"], locale.MAP_WL)
        self.assertEqual(locale.LEVEL_LIST[0], "")
        self.assertEqual(len(locale.TITLE_NAME_LIST), 24)
        self.assertEqual(len(locale.JOBINFO_TITLE), 4)
        self.assertEqual(sorted(locale.SHOP_ERROR_DICT), sorted(
            ["NOT_ENOUGH_MONEY", "SOLDOUT", "INVENTORY_FULL", "INVALID_POS", "NOT_ENOUGH_MONEY_EX", "NOT_ENOUGH_ITEM"]))
        self.assertEqual(len(locale.USE_SKILL_ERROR_TAIL_DICT), 19)
        self.assertIs(locale.USE_MONEY_K_FORMAT, True)
        self.assertEqual(locale.GUILD_MARK_MIN_LEVEL, "3")
        self.assertEqual(len(locale.VIRTUAL_KEY_ALPHABET_LOWERS), 46)
        self.assertEqual(len(locale.VIRTUAL_KEY_ALPHABET_UPPERS), 46)
        self.assertEqual(len(locale.VIRTUAL_KEY_SYMBOLS), 21)
        self.assertEqual(len(locale.VIRTUAL_KEY_NUMBERS), 21)
        self.assertEqual(len(locale.VIRTUAL_KEY_SYMBOLS_BR), 37)

    def test_switches_shape_the_tables(self):
        locale = self.load(b"JOB_WOLFMAN0\tw0\nJOB_WOLFMAN1\tw1\nJOB_WOLFMAN2\tw2\n", ENABLE_WOLFMAN_CHARACTER=1,
                           QEL_ENABLE_ALIGNMENT_SYSTEM=0, QEL_ENABLE_NPC_ITEM_EXCHANGE=0)
        self.assertEqual(locale.JOBINFO_TITLE[4], ["w0", "w1", "w2"])
        self.assertEqual(len(locale.TITLE_NAME_LIST), 9)
        self.assertNotIn("NOT_ENOUGH_ITEM", locale.SHOP_ERROR_DICT)

    def test_zone_name_fallbacks(self):
        without = b"".join(line for line in GAME_TEXTS.splitlines(True)
                           if not line.startswith((b"MAP_TREASURE_ISLAND\t", b"S105_ZONE_")))
        files = {"locale/en/locale_game.txt": without, "locale/en/locale_interface.txt": INTERFACE_TEXTS}
        with bootstrapped(packs=files, app_results={"GetLocalePath": "locale/en"}) as (system, engine):
            locale = raw(hybrid_import(system, "localeInfo"))
        self.assertEqual(locale.MINIMAP_ZONE_NAME_DICT["varek2_map_treasure_hunt"], "Dazada Koyu")
        self.assertEqual(locale.MINIMAP_ZONE_NAME_DICT["season1/varek2_map_sungzi"], "Varek Adasi")
        locale = self.load(b"MAP_TREASURE_ISLAND\tIsland\nS105_ZONE_VAREK_ADASI\tVarek\\nIsle\n")
        self.assertEqual(locale.MINIMAP_ZONE_NAME_DICT["varek2_map_treasure_hunt"], "Island")
        self.assertEqual(locale.MINIMAP_ZONE_NAME_DICT["season1/varek2_map_sungzi"], "Varek\nIsle")

    def test_a_missing_table_text_fails_the_import_with_its_name(self):
        texts = GAME_TEXTS.replace(b"\nPVP_MODE_KILL\t", b"\nNOT_PVP_MODE_KILL\t")
        with bootstrapped(packs={"locale/en/locale_game.txt": texts}) as (system, engine):
            with self.assertRaisesRegex(NameError, "PVP_MODE_KILL"):
                hybrid_import(system, "localeInfo")

    def test_service_predicates(self):
        cases = [("locale/ca", {"IsCANADA": True, "IsEUROPE": True, "IsQUOR": False}),
                 ("locale/ae", {"IsARABIC": True, "IsEUROPE": True}),
                 ("locale/quor", {"IsQUOR": True, "IsRADEVIR": True, "IsARABIC": False}),
                 ("locale/japan", {"IsJAPAN": True, "IsENGLISH": False, "IsHONGKONG": False})]
        for path, expected in cases:
            with self.subTest(path=path):
                locale = self.load(path=path)
                for name, value in expected.items():
                    self.assertIs(getattr(locale, name)(), value, name)


class LetterFixUpTest(unittest.TestCase):
    TURKISH = "\u0131\u0130\u011f\u011e\u015f\u015e \u00e7"

    def harf(self, code_page, value):
        with bootstrapped(packs=game_files(), app_results={"GetDefaultCodePage": code_page}) as (system, engine):
            return raw(hybrid_import(system, "localeInfo")).HarfDuzelt(value)

    def test_letters_by_code_page(self):
        cases = [(1254, self.TURKISH, self.TURKISH), (1252, self.TURKISH, "iIgGsS \u00e7"),
                 (1250, self.TURKISH, "iIgG\u015f\u015e \u00e7"), (1252, b"\xfe\xde\xfd", b"sSi"),
                 (1250, b"\xfe\xfd", b"\xbai"), (1252, b"", b""), (1252, 7, 7), (1252, None, None)]
        for code_page, value, expected in cases:
            with self.subTest(code_page=code_page, value=value):
                self.assertEqual(self.harf(code_page, value), expected)

    def test_s105_and_mapping(self):
        with bootstrapped(packs=game_files(b"S105_TEXT\tone\\ntwo\n")) as (system, engine):
            locale = raw(hybrid_import(system, "localeInfo"))
            self.assertEqual(locale.S105("S105_TEXT", "x"), "one\ntwo")
            self.assertEqual(locale.S105("S105_NONE", "\u015fey"), "sey")
            self.assertEqual(locale.S105("error", "yok"), "yok")
            self.assertEqual(locale.mapping(), {})
            with self.assertRaises(TypeError):
                locale.mapping({"a": 1})


class LayoutTextsTest(unittest.TestCase):
    def load(self, interface, path="locale/en", extra=None, switches=None):
        files = {path + "/locale_interface.txt": interface, **(extra or {})}
        with bootstrapped(packs=files, app_switches=switches or {}, app_results={"GetLocalePath": path}) as (system,
                                                                                                             engine):
            wrapper = hybrid_import(system, "uiScriptLocale")
            return wrapper, raw(wrapper), engine

    def test_paths(self):
        cases = [("locale/en", 1, "locale/common/ui/"), ("locale/ae", 1,
                                                         "locale/ae/ui/"), ("locale/en", 0, "locale/en/ui/")]
        for path, common, expected in cases:
            with self.subTest(path=path, common=common):
                wrapper, module, engine = self.load(b"X\tx\n", path, switches={"ENABLE_LOCALE_COMMON": common})
                self.assertEqual(module.LOCALE_UISCRIPT_PATH, expected)
                self.assertEqual(module.SELECT_PATH, path + "/ui/select/")
                self.assertEqual(module.LOCALE_INTERFACE_FILE_NAME, path + "/locale_interface.txt")
                self.assertEqual(module.CODEPAGE, "1252")
                self.assertEqual(hasattr(module, "TryLoadLocaleFile"), bool(common))
                self.assertFalse(hasattr(module, "JOBDESC_WOLFMAN_PATH"))
                self.assertEqual(wrapper.JOBDESC_WOLFMAN_PATH, "JOBDESC_WOLFMAN_PATH")

    def test_lines(self):
        wrapper, module, engine = self.load(
            b"OK\ttext\tignored\r\n"
            b"EMPTY\t\n"
            b"\tempty key\n"
            b"\n"
            b"spaced text\n"
            b"\n"
            b"LONE\ta\rb\n"
            b"CUBE_INFO_TITLE\tFrom main\n"
            b"LOGIN_PATH\treplaced\n"
            b"LoadLocaleFile\treplaced\n"
            b"LAST\tcut")
        self.assertEqual(module.OK, "text")
        self.assertEqual(module.EMPTY, "")
        self.assertEqual(getattr(module, ""), "empty key")
        self.assertEqual(module.LONE, "a\rb")
        self.assertEqual(module.CUBE_INFO_TITLE, "From main")
        self.assertEqual(module.LAST, "cu")
        self.assertEqual(module.LOGIN_PATH, "replaced")
        # Any key is taken, a constant's or a function's name too.
        self.assertEqual(module.LoadLocaleFile, "replaced")
        traced = "".join(args[0] for name, args in engine.dbg.calls if name == "Trace")
        self.assertIn("(1, 3, '\\n')", traced)
        self.assertEqual(traced.count("(1, 3, '\\n')"), 2)
        self.assertIn("(1, 4, 'spaced text\\n')", traced)

    def test_extra_files_and_restored_defaults(self):
        extra = {"locale/common/locale_interface_ex.txt": b"WHO\tcommon\n",
                 "locale/en/locale_interface_ex.txt": b"WHO\tlocale\n"}
        wrapper, module, engine = self.load(b"WHO\tmain\nCUBE_INFO_TITLE\tMain title\n", extra=extra)
        self.assertEqual(module.WHO, "locale")
        self.assertEqual(module.CUBE_INFO_TITLE, "Recipe")

    def test_a_missing_interface_file_shows_a_box_and_ends_the_client(self):
        with bootstrapped(packs={}) as (system, engine):
            module = raw(hybrid_import(system, "uiScriptLocale"))
            self.assertEqual(module.CUBE_REQUIRE_MATERIAL_OR, "or")
            self.assertEqual(
                engine.dbg.called("LogBox"), [
                    ("LoadUIScriptLocaleError(locale/en/locale_interface.txt)",)])
            self.assertEqual(engine.app.called("Abort"), [()])

    def test_registered_under_the_table_name_and_the_asked_name(self):
        with bootstrapped(packs=game_files()) as (system, engine):
            wrapper = hybrid_import(system, "uiScriptLocale")
            self.assertIs(sys.modules["uiScriptLocale"], wrapper)
            self.assertIs(sys.modules["uiscriptlocale"], wrapper.wrapped)


def file_texts(data):
    """Key to text of a locale file of the sample set (a formatter's text before it is made a
    function)."""
    lines = (line.split("\t") for line in data.decode(SAMPLE.CODE_PAGE).splitlines())
    return {fields[0]: fields[1] for fields in lines if len(fields) >= 2}


SAMPLE_TEXT_OF = {localereads.GAME: file_texts(GAME_TEXTS), localereads.INTERFACE: file_texts(INTERFACE_TEXTS)}


class LocaleReadsTest(unittest.TestCase):
    def test_every_route_to_a_key_is_found(self):
        source = "\n".join((
            "import localeInfo, uiScriptLocale, ui",
            "a = localeInfo.PLAIN",
            "b = ui.localeInfo.THROUGH_UI % 3",
            "c = uiScriptLocale.LAYOUT",
            "d = localeInfo.S105('S105_CALLED', 'yedek')",
            "e = _info('S105_HELPER', 'yedek')",
            "f = getattr(localeInfo, 'BY_NAME', 'yedek')",
            "g = getattr(uiScriptLocale, 'TYPE_%d' % 2)",
            "h = localeInfo.S105('S105_CAT_' + name, name)",
            "i = getattr(localeInfo, f'ROW_{n}_NAME')",
            "j = getattr(localeInfo, 'OptionalFunction', None)",
            "k = getattr(localeInfo, name)",
            "import localeInfo as locale",
            "l = locale.THROUGH_ALIAS",
            "m = zub.locale.ALIAS_OF_ANOTHER_MODULE",
        ))
        reads = localereads.LocaleReads([("window.py", source)])
        self.assertEqual(set(reads.keys), {
            ("localeInfo", "PLAIN"), ("localeInfo", "THROUGH_UI"), ("uiScriptLocale", "LAYOUT"),
            ("localeInfo", "S105"), ("localeInfo", "S105_CALLED"), ("localeInfo", "S105_HELPER"),
            ("localeInfo", "BY_NAME"), ("localeInfo", "THROUGH_ALIAS"), ("localeInfo", "ALIAS_OF_ANOTHER_MODULE")})
        self.assertEqual(set(reads.patterns), {
            ("uiScriptLocale", "TYPE_[A-Za-z0-9_]+"), ("localeInfo", "S105_CAT_[A-Za-z0-9_]+"),
            ("localeInfo", "ROW_[A-Za-z0-9_]+_NAME")})
        self.assertEqual(reads.keys[("localeInfo", "PLAIN")], "window.py")

    def test_a_text_that_only_spells_out_its_key(self):
        cases = (
            ("TOOLTIP_APPLY_RESIST_WIND", "Apply resist wind +%s", True),
            ("TOOLTIP_APPLY_RESIST_WIND", "Tooltip apply resist wind +%s", True),
            ("TOOLTIP_APPLY_BLOCK2", "Tooltip apply block2: %s", True),
            ("TOOLTIP_ITEM_ATT_POWER", "Item att power: %s, %s", True),
            ("TOOLTIP_APPLY_RESIST_WIND", "Wind resistance +%s%%", False),
            ("TOOLTIP_APPLY_RESIST_WIND", "Resist wind +%s", False),
            ("SHOP_BUY", "Buy", False),
            ("YES", "Yes", False),
            ("SELECT_LEVEL", "Level", False),
        )
        for key, text, spelled in cases:
            with self.subTest(key=key, text=text):
                self.assertEqual(localereads.spells_out_key(key, text), spelled)

    def test_foreign_words(self):
        words = {"open", "the", "chest", "left", "time", "days"}
        cases = (
            ("Open the chest", []),
            ("Time left: %d days %02d:%02d", []),
            ("Open |cFFFF0000the|r chest {0}", []),
            ("Varek's chest", []),
            ("Kaos Arenasi", ["Kaos", "Arenasi"]),
            ("L\u00fctfen bekleyin...", ["L\u00fctfen", "bekleyin"]),
            ("open chest.tga", []),
        )
        for text, foreign in cases:
            with self.subTest(text=text):
                self.assertEqual(localereads.foreign_words(text, words), foreign)


class SampleDataKeysTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.reads = localereads.LocaleReads()

    def modules(self, system):
        return {localereads.GAME: raw(hybrid_import(system, "localeInfo")),
                localereads.INTERFACE: raw(hybrid_import(system, "uiScriptLocale"))}

    def test_every_key_a_script_reads_exists_in_the_sample_data(self):
        with bootstrapped(packs=game_files()) as (system, engine):
            modules = self.modules(system)
            switched = localereads.switched_names()
            missing = sorted("%s.%s (%s)" % (read + (where,)) for read, where in self.reads.keys.items()
                             if read not in switched and not hasattr(modules[read[0]], read[1]))
            self.assertEqual(missing, [])

    def test_every_key_built_at_run_time_names_sample_texts(self):
        with bootstrapped(packs=game_files()) as (system, engine):
            modules = self.modules(system)
            for (module, pattern), where in sorted(self.reads.patterns.items()):
                with self.subTest(module=module, pattern=pattern, where=where):
                    self.assertTrue([name for name in vars(modules[module]) if re.fullmatch(pattern, name)])

    def every_read(self, modules):
        """The keys the scripts read, with every name of the modules a built key can be."""
        reads = set(self.reads.keys)
        for module, pattern in self.reads.patterns:
            reads.update((module, name) for name in vars(modules[module]) if re.fullmatch(pattern, name))
        return reads

    def test_every_text_a_script_reads_is_english(self):
        self.maxDiff = None
        words = localereads.english_words()
        self.assertTrue(words, "no English word list in %s" % (localereads.WORD_LISTS,))
        with bootstrapped(packs=game_files()) as (system, engine):
            reads = self.every_read(self.modules(system))
            foreign = {}
            for module, key in sorted(reads):
                # Only the locale files' texts: the modules' own values are paths and key maps.
                text = SAMPLE_TEXT_OF[module].get(key)
                found = localereads.foreign_words(text, words) if text is not None else []
                if found:
                    foreign["%s.%s" % (module, key)] = (text, found)
            self.assertEqual(foreign, {})

    def test_no_text_a_script_reads_only_spells_out_its_key(self):
        self.maxDiff = None
        with bootstrapped(packs=game_files()) as (system, engine):
            reads = self.every_read(self.modules(system))
        unworded = {}
        for module, key in sorted(reads - localereads.WORDED_AS_THEIR_KEY):
            text = SAMPLE_TEXT_OF[module].get(key)
            if text is not None and localereads.spells_out_key(key, text):
                unworded["%s.%s" % (module, key)] = text
        self.assertEqual(unworded, {})

    def test_the_kept_key_worded_texts_are_still_read_and_still_their_keys(self):
        # A stale entry would spare a text that has since been given other words.
        with bootstrapped(packs=game_files()) as (system, engine):
            reads = self.every_read(self.modules(system))
        for module, key in sorted(localereads.WORDED_AS_THEIR_KEY):
            with self.subTest(key=key):
                self.assertIn((module, key), reads)
                self.assertTrue(localereads.spells_out_key(key, SAMPLE_TEXT_OF[module][key]))

    def test_bonus_lines_read_as_a_player_would_read_them(self):
        with bootstrapped(packs=game_files()) as (system, engine):
            locale = raw(hybrid_import(system, "localeInfo"))
            cases = (("TOOLTIP_APPLY_RESIST_WIND", 12, "Wind resistance +12%"),
                     ("TOOLTIP_RESIST_BOW", 5, "Arrow resistance +5%"),
                     ("TOOLTIP_APPLY_STEAL_HP", 3, "HP absorbed from damage +3%"),
                     ("TOOLTIP_MAX_HP", 500, "Max HP +500"),
                     ("TOOLTIP_ATT_GRADE", 40, "Attack value +40"))
            for key, value, text in cases:
                with self.subTest(key=key):
                    self.assertEqual(getattr(locale, key)(value), text)

    def test_prices_name_the_unit_the_purse_shows(self):
        with bootstrapped(packs=game_files()) as (system, engine):
            locale = raw(hybrid_import(system, "localeInfo"))
            purse = re.sub(r"\|c[0-9a-fA-F]{8}|\|r", "", locale.NumberToMoneyStringNew2(500))
            self.assertEqual(purse, "500Y")
            self.assertEqual(locale.NumberToMoneyString(1500), "1.500 Y")

    def test_durations_read_with_the_sample_unit_words(self):
        # The four words are the units of days, hours, minutes and seconds, in that key order.
        with bootstrapped(packs=game_files()) as (system, engine):
            locale = raw(hybrid_import(system, "localeInfo"))
            cases = ((0, "0 s"), (3661, "1 h 1 min 1 s"), (2 * 86400 + 120, "2 d 2 min"))
            for seconds, text in cases:
                with self.subTest(seconds=seconds):
                    self.assertEqual(locale.SecondToDHMS(seconds), text)

    def test_the_sample_texts_are_typed_and_fit_their_formatters(self):
        with bootstrapped(packs=game_files()) as (system, engine):
            locale = raw(hybrid_import(system, "localeInfo"))
            for key, text, kind in SAMPLE.locale_texts.LOCALE_GAME:
                with self.subTest(key=key):
                    value = getattr(locale, key)
                    if kind:
                        self.assertEqual(value(("x",) * text.count("%s")), text % (("x",) * text.count("%s")))
                    else:
                        self.assertIsInstance(value, str)


if __name__ == "__main__":
    unittest.main()
