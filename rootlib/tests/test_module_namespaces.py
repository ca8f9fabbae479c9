"""Window and layout modules bind, under the names they use, the modules their bodies import,
those they read nothing of included: other code reaches them through these modules. Modules and
window classes that keep their values in their instances hold none of their own."""
import builtins
import importlib
import types
import unittest

import configfixture
import constInfo
from uifixture import overridden

IMPORTS = (
    ("beltinventorywindow", "uiScriptLocale item"),
    ("boss_manager", "uiScriptLocale"),
    ("costumewindow", "uiScriptLocale item app"),
    ("inventorytabswindow", "uiScriptLocale app"),
    ("chestdropinfowindow", "uiScriptLocale localeInfo"),
    ("characterdetailswindow", "localeInfo uiScriptLocale"),
    ("acce_absorbwindow", "uiScriptLocale item app"),
    ("acce_combinewindow", "uiScriptLocale item app"),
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

# Window modules whose modules are exactly these: a module used on one path only (the failure
# branches' exception, a helper's) is imported where it is used. The module table's loader, which
# modules reach their private helpers through, is not counted.
EXACT_IMPORTS = (
    ("uicommon", "ui localeInfo app ime uiScriptLocale"),
    ("uiGameButton", "app ui player net"),
    ("uiex", "app wndMgr systemSetting mouseModule ui"),
    ("uiToolTip", "dbg player item grp wndMgr skill shop exchange grpText safebox localeInfo app uiScriptLocale "
                  "background nonplayer uirendertarget chr pack ui mouseModule constInfo zubshop acce"),
    ("uiTaskBar", "ui net item skill localeInfo wndMgr player constInfo mouseModule uiScriptLocale app chr chrmgr"),
    ("uiCandidate", "ui ime wndMgr"),
    ("uiPickETC", "wndMgr ui ime localeInfo"),
    ("uiPickMoney", "wndMgr ui ime localeInfo app"),
    ("uiPickSplitItem", "wndMgr ui ime uiToolTip player chat uiscriptlocale"),
    ("uiRefine", "app net player item ui uiToolTip mouseModule localeInfo uiCommon constInfo chr chat"),
    ("uiSelectItem", "ui player item wndMgr net app"),
    ("uiAttachBonus", "player item net snd ui chat uiToolTip uiAttachBonusList app localeInfo"),
    ("uiShop", "net player item snd shop wndMgr app chat ui uiCommon mouseModule localeInfo constInfo"),
    ("uiSafebox", "ui mouseModule player net snd safebox chat app localeInfo uiScriptLocale item"),
    ("uiParty", "app ui grp player uiToolTip net localeInfo uiScriptLocale constInfo mouseModule chr chrmgr"),
    ("uiRestart", "dbg app net ui"),
    ("uiMaintenance", "ui app net chat uiScriptLocale"),
    ("uiMapNameShower", "app ui uiScriptLocale localeInfo"),
    ("uiTarget", "app ui player net wndMgr messenger guild chr nonplayer localeInfo constInfo uiToolTip item chrmgr "
                 "chat"),
    ("uiInventory", "ui player mouseModule net app snd item chat uiScriptLocale uiRefine uiAttachVarek uiPickMoney "
                    "uiCommon uiPrivateShopBuilder localeInfo constInfo ime uiattachevolution changelook wndMgr dbg "
                    "exchange uiPickSplitItem acce zubshop uiAttachBonus"),
    ("uicharacternew", "ui uiScriptLocale net app chr chrmgr player dbg snd mouseModule wndMgr skill "
                       "playerSettingModule quest localeInfo uiToolTip constInfo emotion uiCharacterDetails colorInfo"),
)


def boundModules(module):
    return sorted(name for name, value in vars(module).items() if isinstance(value, types.ModuleType)
                  and not name.startswith("_") and name != "rootlib")


class ModuleImportsTest(unittest.TestCase):
    def test_each_module_binds_what_it_imports(self):
        for moduleName, names in IMPORTS:
            # A layout module runs with the screen size its loader gives it.
            with overridden(builtins, SCREEN_WIDTH=1024, SCREEN_HEIGHT=768):
                module = importlib.import_module(moduleName)
            for name in names.split():
                with self.subTest(module=moduleName, name=name):
                    self.assertIsInstance(vars(module).get(name), types.ModuleType)

    def test_each_module_binds_only_the_modules_it_names(self):
        for moduleName, names in EXACT_IMPORTS:
            with self.subTest(module=moduleName):
                self.assertEqual(boundModules(importlib.import_module(moduleName)), sorted(names.split()))

    def test_the_poison_gauge_modules_come_only_with_its_switch(self):
        for moduleName in ("uiParty", "uiTaskBar"):
            for switch in (False, True):
                with self.subTest(module=moduleName, switch=switch), \
                        overridden(constInfo, QEL_ENABLE_POISON_GAUGE_EFFECT=switch), \
                        configfixture.freshModule(moduleName) as module:
                    self.assertEqual(("chr" in vars(module), "chrmgr" in vars(module)), (switch, switch))

    def test_the_tooltip_takes_its_switched_modules_only_with_their_switches(self):
        for switch, name in (("QEL_ENABLE_RENDER_TARGET_SYSTEM", "uirendertarget"),
                             ("ENABLE_ZUBSHOP_RENEWAL", "zubshop"), ("ENABLE_ACCE_COSTUME_SYSTEM", "acce")):
            for value in (0, 1):
                with self.subTest(switch=switch, value=value), \
                        configfixture.freshModule("uiToolTip", **{switch: value}) as module:
                    self.assertEqual(name in vars(module), bool(value))

    def test_the_tooltip_binds_the_emoji_function_of_the_configuration(self):
        self.assertIs(importlib.import_module("uiToolTip").Emoji, constInfo.Emoji)

    def test_the_whisper_module_takes_the_constants_only_with_the_messenger_block(self):
        for switch in (0, 1):
            with self.subTest(switch=switch), configfixture.freshModule(
                    "uiWhisper", QEL_ENABLE_MESSENGER_BLOCK_SYSTEM=switch) as module:
                self.assertEqual("constInfo" in vars(module), bool(switch))


# Modules that define nothing but their classes, and classes that define nothing but methods and
# nested classes.
WITHOUT_VALUES = (
    ("uiCandidate", None),
    ("uiPickETC", None),
    ("uiPickMoney", None),
    ("uiSelectItem", None),
    ("uiAttachBonus", None),
    ("uiShop", None),
    ("uiSafebox", None),
    ("uiParty", None),
    ("uiRestart", None),
    ("uiMoveChannel", None),
    ("uiBonusChanger", None),
    ("uiChangeLook", None),
    ("uiChestDropInfo", None),
    ("uiDeleteItem", None),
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
    # subsystems 51-53
    ("uiguild", "DeclareGuildWarDialog"),
    ("uiguild", "AcceptGuildWarDialog"),
    ("uiguild", "GuildWarScoreBoard"),
    ("uiguild", "MouseReflector"),
    ("uiguild", "EditableTextSlot"),
    ("uiguild", "CheckBox"),
    ("uiguild", "ChangeGradeNameDialog"),
)


_WHEEL_CONSTANTS = ("IMG_DIR WHEEL_COUNT SLOT_SIZE_X SLOT_SIZE_Y SLOT_X SLOT_Y SLOT_IMAGE BUTTON_X BUTTON_XS BUTTON_Y "
                    "ButtonName TICKET_X TICKET_Y")

# Modules whose own values are exactly these, in the order they define them.
MODULE_VALUES = (
    ("introSelect", "LEAVE_BUTTON_FOR_POTAL NOT_NEED_DELETE_CODE ENABLE_ENGNUM_DELETE_CODE"),
    ("introCreate", "MAN WOMAN GENDER_LIST SHAPE0 SHAPE1 PAGE_COUNT USE_WOLFMAN_CHARACTER SLOT_COUNT BASE_CHR_ID"),
    ("interfacemodule", "IsQBHide"),
    ("uiToolTip", "WARP_SCROLLS DESC_DEFAULT_MAX_COLS DESC_WESTERN_MAX_COLS DESC_WESTERN_MAX_WIDTH "
                  "QEL_AFFECT_EXTRA_BONUSES_TOOLTIP"),
    ("uiTaskBar", "MOUSE_SETTINGS"),
    ("uiPickSplitItem", "MIN_VALUE_COUNT"),
    ("uiRefine", "TOOLTIP_DATA"),
    ("uiMaintenance", "HAZIR_SURELER"),
    ("uiMapNameShower", "LOCALE_PATH"),
    ("uiSelectMusic", "FILE_NAME_LEN DEFAULT_THEMA"),
    ("uiChat", "ENABLE_LAST_SENTENCE_STACK ENABLE_INSULT_CHECK IPUCU_SURE IPUCU_YAZILARI chatInputSetList SOHBET_YENI "
               "YENI_UI"),
    ("uiAttachEvolution", "EVOLUTION_TOOLTIP_DATA"),
    ("uiSystem", "SYSTEM_MENU_FOR_PORTAL"),
    ("uiGameOption_New", "IMG_DIR viewChatMode option_data"),
    ("uiMessenger", "FRIEND GUILD BLOCK"),
    ("uiAffectShower", "SHOW_HORSE_STATE SHOW_LOVE_POINT DISABLE_COLOR poison_time slow_time overInImage affectDict"),
    ("uicharacternew", "SHOW_ONLY_ACTIVE_SKILL SHOW_LIMIT_SUPPORT_SKILL_LIST HIDE_SUPPORT_SKILL_POINT "
                       "ENABLE_CONQUEROR_UI CHARACTER_PANEL_OFFSET_X FACE_IMAGE_DICT ALIGNMENT_BOARD_IMAGE_TITLEBAR "
                       "ALIGNMENT_BOARD_IMAGE_VALUE_BG_PATTERN ALIGNMENT_BONUS_LINE_HEIGHT "
                       "ALIGNMENT_BONUS_BOX_PADDING"),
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
    # subsystems 51-53
    ("uiguild", "DISABLE_GUILD_SKILL DISABLE_DECLARE_WAR MATERIAL_STONE_INDEX MATERIAL_LOG_INDEX "
                "MATERIAL_PLYWOOD_INDEX MATERIAL_STONE_ID MATERIAL_LOG_ID MATERIAL_PLYWOOD_ID BUILDING_DATA_LIST "
                "GUILD_WAR_SCORE_TABLE_GAME_REQUEST"),
)

# Window classes whose own values are exactly these, in the order they define them.
CLASS_VALUES = (
    ("uiChat", "ChatWindow", "BOARD_START_COLOR BOARD_END_COLOR BOARD_MIDDLE_COLOR CHAT_OUTLINE_COLOR EDIT_LINE_HEIGHT "
                             "CHAT_WINDOW_WIDTH EDIT_LINE_HIDE_HEIGHT"),
    ("uiCandidate", "VerticalCandidateBoard",
     "CORNER_WIDTH CORNER_HEIGHT LINE_WIDTH LINE_HEIGHT SLOT_WIDTH SLOT_HEIGHT"),
    ("uiCandidate", "KORCandidateWindow", ""),
    ("uiAffectShower", "LovePointImage", "FILE_PATH FILE_DICT"),
    ("uiAffectShower", "HorseImage", ""),
    ("uiAffectShower", "AffectImage", ""),
    ("uiAffectShower", "AffectShower", "MALL_DESC_IDX_START IMAGE_STEP INFINITE_AFFECT_DURATION AFFECT_DATA_DICT"),
    ("uiAffectShower", "MultiFarmImage", ""),
    ("uiAffectShower", "AffectHideButton", "BTN_W BTN_H"),
    ("uiCharacterDetails", "CharacterDetailsUI", ""),
    ("uiCharacterDetails", "SearchSlotBoard", "CORNER_WIDTH CORNER_HEIGHT LINE_WIDTH LINE_HEIGHT LT LB RT RB L R T B"),
    # subsystems 51-53
    ("uiguild", "CommentSlot", "TEXT_LIMIT"),
    ("uiguild", "GuildWindow", "JOB_NAME GUILD_SKILL_PASSIVE_SLOT GUILD_SKILL_ACTIVE_SLOT GUILD_SKILL_AFFECT_SLOT "
                               "GRADE_SLOT_NAME GRADE_ADD_MEMBER_AUTHORITY GRADE_REMOVE_MEMBER_AUTHORITY "
                               "GRADE_NOTICE_AUTHORITY GRADE_SKILL_AUTHORITY MEMBER_LINE_COUNT"),
    ("uiguild", "GuildWarScoreRankTable", "MIN_SCROLLBAR_LIST ENTRY_START_Y ENTRY_HEIGHT"),
    ("uiguild", "GuildWarScoreRankTableEntry", "FACE_IMAGE_DICT"),
    ("uiguild", "BuildGuildBuildingWindow", "GUILD_CATEGORY_LIST MODE_VIEW MODE_POSITIONING MODE_PREVIEW "
                                            "BUILDING_ALPHA ENABLE_COLOR DISABLE_COLOR START_INSTANCE_INDEX"),
)

# Layout modules whose own values are exactly these, in the order they define them; the names the
# loader gives a layout are left out unless the layout sets one of its own.
LAYOUT_VALUES = (
    ("autohunt", "BOARD_WIDTH BOARD_HEIGHT NEW_COLOR_1 NEW_COLOR_2 window"),
    ("battlepassextendedwindow", "WINDOW_WIDTH WINDOW_HEIGHT window"),
    ("beltinventorywindow", "EQUIPMENT_START_INDEX window"),
    ("bonuschanger", "window"),
    ("boss_manager", "MAX_RANK_COUNT ROW_HEIGHT BOARD_W Y X START_Y rows i window"),
    ("characterwindow", "QUEST_ICON_BACKGROUND SMALL_VALUE_FILE MIDDLE_VALUE_FILE LARGE_VALUE_FILE ICON_SLOT_FILE "
                        "FACE_SLOT_FILE ROOT_PATH LOCALE_PATH window"),
    ("costumewindow", "COSTUME_START_INDEX BOARD_WIDTH BOARD_HEIGHT PARILTI window"),
    ("dragonsoulwindow", "window"),
    ("dungeon", "ROOT_PATH SLOT_BASE_PATH WINDOW_WIDTH WINDOW_HEIGHT TEXT_X TEXT_Y_START TEXT_Y_OFFSET LABEL_X "
                "TITLE_COLOR DROP_GRID_COLS DROP_GRID_ROWS DROP_GRID_STEP DROP_GRID_X DROP_GRID_Y window"),
    ("equipmentdialog", "window"),
    ("inventorysidebuttons", "VISIBLE_COUNT PANEL_WIDTH TOP_PADDING BOTTOM_PADDING BUTTON_X BUTTON_STEP_Y "
                             "PANEL_HEIGHT window"),
    ("inventorytabswindow", "WINDOW_WIDTH WINDOW_HEIGHT BUTTON_WIDTH BUTTON_HEIGHT BUTTON_X BUTTON_Y BUTTON_Y_GAP "
                            "window"),
    ("inventorywindow", "window"),
    ("inventorywindowex", "window"),
    ("inventorywindownew", "WINDOW_WIDTH WINDOW_HEIGHT adres window"),
    ("lootingsystem", "PATTERN_PATH WINDOW_WIDTH WINDOW_HEIGHT PATTERN_WINDOW_WIDTH PATTERN_WINDOW_HEIGHT "
                      "PATTERN_X_COUNT PATTERN_Y_COUNT window"),
    ("refinedialog", "window"),
    ("shout", "BOARD_WIDTH BOARD_HEIGHT window"),
    ("systemoptiondialog", "ROOT_PATH TEXT_TEMPORARY_X window"),
    ("taskbar", "ROOT Y_ADD_POSITION window"),
)

# Modules whose own functions are exactly these, in the order they define them.
MODULE_FUNCTIONS = (
    ("uiToolTip", "chop SplitDescription"),
    ("uiTaskBar", "InitMouseButtonSettings SetMouseButtonSetting GetMouseButtonSettings SaveMouseButtonSettings "
                  "LoadMouseButtonSettings unsigned32"),
    ("uiMaintenance", "SureYazisi"),
    ("uiMoveChannel", "GetServerID"),
    ("uiSelectMusic", ""),
    ("uiSystem", ""),
    ("uiChat", "InsertChatInputSetWindow RefreshChatMode DestroyChatInputSetWindow"),
    ("uicommon", ""),
    # subsystems 51-53
    ("uiguild", "NumberToMoneyString GetGVGKey unsigned32 DamageNumberToString"),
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
            and not isinstance(value, (types.ModuleType, types.FunctionType, types.BuiltinFunctionType, type))]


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

    def test_the_classes_hold_their_own_values_only(self):
        for moduleName, className, names in CLASS_VALUES:
            with self.subTest(module=moduleName, cls=className):
                self.assertEqual(ownValues(getattr(importlib.import_module(moduleName), className)), names.split())

    def test_the_layouts_hold_their_own_values_only(self):
        loaderNames = importlib.import_module("uiScriptNames").NAMES
        for moduleName, names in LAYOUT_VALUES:
            with overridden(builtins, SCREEN_WIDTH=1024, SCREEN_HEIGHT=768, DRAGON_SOUL_EQUIPMENT_SLOT_START=222):
                module = importlib.import_module(moduleName)
            values = [name for name in ownValues(module) if name not in loaderNames or name in names.split()]
            with self.subTest(module=moduleName):
                self.assertEqual(values, names.split())

    def test_the_modules_define_their_own_functions_only(self):
        for moduleName, names in MODULE_FUNCTIONS:
            module = importlib.import_module(moduleName)
            functions = [name for name, value in vars(module).items() if not name.startswith("_")
                         and isinstance(value, types.FunctionType) and value.__module__ == module.__name__]
            with self.subTest(module=moduleName):
                self.assertEqual(functions, names.split())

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
