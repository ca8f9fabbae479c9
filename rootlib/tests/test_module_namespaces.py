"""Window and layout modules bind, under the names they use, the modules their bodies import,
those they read nothing of included: other code reaches them through these modules. Modules and
window classes that keep their values in their instances hold none of their own."""
import builtins
import importlib
import types
import unittest

import configfixture
from uifixture import overridden

IMPORTS = (
    ("beltinventorywindow", "uiScriptLocale item"),
    ("boss_manager", "uiScriptLocale"),
    ("costumewindow", "uiScriptLocale item app"),
    ("inventorytabswindow", "uiScriptLocale app"),
    ("chestdropinfowindow", "uiScriptLocale localeInfo"),
    ("characterwindownew", "uiScriptLocale app"),
    ("biyolog_bonusselect_dialog", "uiScriptLocale localeInfo"),
    ("deleteitemwindow", "uiScriptLocale localeInfo"),
    ("ranking", "uiScriptLocale localeInfo"),
    ("uiTarget", "app ui player net wndMgr messenger guild chr nonplayer localeInfo constInfo uiToolTip item "
                 "chrmgr chat"),
    ("uiWhisper", "net chat player app ime messenger chr ui localeInfo"),
    ("uiSwitchbot", "dbg constInfo app ime item grp net ui player mouseModule uiCommon localeInfo wndMgr pickle "
                    "switchbot"),
    ("uiTreasureHunt", "ui uiScriptLocale localeInfo net app wndMgr constInfo uiCommon uiToolTip chat event chr dbg "
                       "pack treasureHunt"),
    ("uiMiniMap", "ui uiScriptLocale wndMgr player miniMap localeInfo net app colorInfo constInfo background chr "
                  "time"),
    ("treasurehuntrewardlistwindow", "uiScriptLocale"),
    ("uitreasurehuntdungeon", "app ui net localeInfo uiCommon nonplayer dbg"),
    ("uiwheeloffortune", "ui math constInfo localeInfo chat uiCommon app item net wndMgr nonplayer background chr "
                         "player uiItemShopNew"),
)


class ModuleImportsTest(unittest.TestCase):
    def test_each_module_binds_what_it_imports(self):
        for moduleName, names in IMPORTS:
            # A layout module runs with the screen size its loader gives it.
            with overridden(builtins, SCREEN_WIDTH=1024, SCREEN_HEIGHT=768):
                module = importlib.import_module(moduleName)
            for name in names.split():
                with self.subTest(module=moduleName, name=name):
                    self.assertIsInstance(vars(module).get(name), types.ModuleType)

    def test_the_whisper_module_takes_the_constants_only_with_the_messenger_block(self):
        for switch in (0, 1):
            with self.subTest(switch=switch), configfixture.freshModule(
                    "uiWhisper", QEL_ENABLE_MESSENGER_BLOCK_SYSTEM=switch) as module:
                self.assertEqual("constInfo" in vars(module), bool(switch))


# Modules that define nothing but their classes, and classes that define nothing but methods and
# nested classes.
WITHOUT_VALUES = (
    ("uiWhisper", None),
    ("uiWhisper", "WhisperDialog"),
    ("uiWhisperAdmin", None),
    ("uiWhisperAdmin", "AdminWhisperManager"),
    ("uiTip", None),
    ("uiTip", "TipBoardNew"),
    ("uiTaskBar", "EnergyBar"),
    ("uiTaskBar", "GiftBox"),
    ("game", "GameWindow"),
    ("uiweb", None),
    ("uiwiki", "EncyclopediaofGame"),
    ("uiwiki", "EquipmentItem"),
    ("uiwiki", "MonsterItemSpecial"),
    ("uiwiki", "MonsterStatics"),
    ("uiwiki", "ListBoxItemSpecial"),
    ("uiwiki", "ListBoxCube"),
    ("uiwiki", "ArticleGUI"),
    ("uiwiki", "SpecialClass"),
)


_WHEEL_CONSTANTS = ("IMG_DIR WHEEL_COUNT SLOT_SIZE_X SLOT_SIZE_Y SLOT_X SLOT_Y SLOT_IMAGE BUTTON_X BUTTON_XS BUTTON_Y "
                    "ButtonName TICKET_X TICKET_Y")

# Modules whose own values are exactly these, in the order they define them.
MODULE_VALUES = (
    ("introSelect", "LEAVE_BUTTON_FOR_POTAL NOT_NEED_DELETE_CODE ENABLE_ENGNUM_DELETE_CODE"),
    ("introCreate", "MAN WOMAN GENDER_LIST SHAPE0 SHAPE1 PAGE_COUNT USE_WOLFMAN_CHARACTER SLOT_COUNT BASE_CHR_ID"),
    ("interfacemodule", "IsQBHide"),
    ("sorel_world_tv", "FIXED_TV WAIT_TEXT FAIL_TEXT MAX_CHANNELS"),
    ("wikiui", "IMG_DIR IMG_DIR_CATEGORY HIDE_Y_DIFFERENCE HAIRSTYLE_CAMERA_CFG"),
    ("uiwiki", "USE_ITEM_COUNT_NUMBER_LINE SHOW_NEXT_ITEM_REFINE SHOW_ITEM_LOWER_TO_BIG AUTOLOAD_SPEED "
               "AUTOLOAD_MONSTER_SPEED SOREL2_EKIPMAN_HIZ IMG_DIR raceNum"),
    ("uitreasurehuntdungeon", "TREASURE_HUNT_GOBLIN_VNUM GOBLIN_NAME_FALLBACK PHASE_ESCORT PHASE_CHEST_FAIL "
                              "PHASE_CHEST_SUCCESS SHOW_GOBLIN_UI_PHASES BUFF_LOCALE"),
    ("uiwheeloffortune", _WHEEL_CONSTANTS),
    ("uiwheeloffortune_old", _WHEEL_CONSTANTS),
    ("uietkinlikpaneli", "YAZI YAZI_ORTA YAZI_KUCUK YAZI_KALIN YAZI_KUCUK_KALIN ACIKLAMA_RENK YAZI_BASLIK BEJ GRI "
                         "SONUK YESIL TURUNCU SARI BASLIK_RENK ALTIN SATIR_ZEMIN IKON_YOL KUCUK_IKON_YOL BOS_KARE "
                         "PUBLIC_DUGME SEKME_DUGME BASLIKLAR GRUPLAR SEKMELER ORAN_GOREV ETKINLIKLER "
                         "TAKVIM_ETKINLIKLERI MOTOR BONUS_ADLARI HIZLI_SURELER GM_KARAKTER GM_DUNYA GM_ESYA "
                         "GM_SUNUCU GM_BOT GM_BOT_LONCA GM_BOT_BINEK OYUNCU_KOMUTLARI DUYURULAR KOMUT_PENCERELERI "
                         "BOSSLAR KACAK_HARITALAR GUNLER MESAJLAR LEYLA_TAHTA LEYLA_TUR LEYLA_TUR_SATIR "
                         "LEYLA_SATIR LEYLA_FIYAT_MAX LEYLA_HATA ARENA_KADRO_MAX ARENA_FARK_MAX ARENA_SINIR_MAX"),
)


# Layout modules whose public names, functions included, are exactly these: the screen size names
# their loader gives them aside, anything else they define is private.
LAYOUT_NAMES = (
    ("treasurehuntrewardlistwindow", "ROOT_PATH WINDOW_WIDTH WINDOW_HEIGHT OUTLINE_WIDTH OUTLINE_HEIGHT SLOT_WIDTH "
                                     "SLOT_HEIGHT window"),
)
_LOADER_NAMES = ("SCREEN_WIDTH", "SCREEN_HEIGHT")


def ownValues(namespace):
    return [name for name, value in vars(namespace).items() if not name.startswith("_")
            and not isinstance(value, (types.ModuleType, types.FunctionType, type))]


class NamespaceValuesTest(unittest.TestCase):
    def test_the_namespaces_hold_no_values_of_their_own(self):
        for moduleName, className in WITHOUT_VALUES:
            namespace = importlib.import_module(moduleName)
            if className:
                namespace = getattr(namespace, className)
            with self.subTest(module=moduleName, cls=className):
                self.assertEqual(ownValues(namespace), [])

    def test_the_modules_hold_their_own_values_only(self):
        for moduleName, names in MODULE_VALUES:
            with self.subTest(module=moduleName):
                self.assertEqual(ownValues(importlib.import_module(moduleName)), names.split())

    def test_the_layouts_name_only_their_constants_and_window(self):
        for moduleName, names in LAYOUT_NAMES:
            with overridden(builtins, SCREEN_WIDTH=1024, SCREEN_HEIGHT=768):
                module = importlib.import_module(moduleName)
            own = [name for name, value in vars(module).items() if not name.startswith("_")
                   and name not in _LOADER_NAMES and not isinstance(value, types.ModuleType)]
            with self.subTest(module=moduleName):
                self.assertEqual(own, names.split())


if __name__ == "__main__":
    unittest.main()
