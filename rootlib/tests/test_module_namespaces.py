"""Window and layout modules bind, under the names they use, the modules their bodies import,
those they read nothing of included: other code reaches them through these modules. Modules and
window classes that keep their values in their instances hold none of their own."""
import builtins
import functools
import importlib
import types
import unittest

import configfixture
import constInfo
from uifixture import overridden

IMPORTS = (
    # Duels, tournaments and rankings.
    ("uiRank", "ui localeInfo net uiToolTip player wndMgr item constInfo chat app chr uirendertarget"),
    # Quests and missions
    ("uinewbiolog", "ui app uiToolTip net item localeInfo chat constInfo uiCommon"),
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
    ("treasurehuntwindow", "uiScriptLocale localeInfo"),
    # The team arena's module.
    ("uiFatalFury", "app player net chat ui uiCommon localeInfo constInfo snd wndMgr"),
    ("uitreasurehuntdungeon", "app ui net localeInfo uiCommon nonplayer dbg"),
    ("uiwheeloffortune", "ui math constInfo localeInfo chat uiCommon app item net wndMgr nonplayer background chr "
                         "player uiItemShopNew"),
    # Item and crafting dialog layouts, then their windows.
    ("attachstonedialog", "uiScriptLocale"),
    ("bonuschanger", "uiScriptLocale localeInfo"),
    ("changelookwindow", "uiScriptLocale"),
    ("cuberenewalwindow", "uiScriptLocale"),
    ("cuberesultwindow", "localeInfo uiScriptLocale"),
    ("cubewindow", "localeInfo uiScriptLocale"),
    ("deleteitemwindow", "uiScriptLocale localeInfo"),
    ("evolutiondialog", "uiScriptLocale"),
    ("newbiolog", "uiScriptLocale localeInfo"),
    ("refinedialog", "uiScriptLocale"),
    ("selectbonuslistwindow", "uiScriptLocale localeInfo"),
    ("selectitemwindow", "uiScriptLocale"),
    ("skillchoosewindow", "uiScriptLocale"),
    # Special storage inventory
    ("uispecialinventory", "ui player mouseModule net app snd item chat grp uiScriptLocale uiRefine uiAttachVarek "
                           "uiPickMoney uiCommon localeInfo constInfo ime dbg wndMgr uiToolTip game exchange "
                           "uiPrivateShopBuilder chr uiAttachBonus exception acce zubshop"),
    # Automatic play
    ("uiautohunt", "ui constInfo localeInfo uiToolTip player miniMap chat net app chr"),
    # Model preview windows
    ("uirendertarget", "renderTarget app item dbg player nonplayer chr chat ui playersettingmodule localeInfo"),
    # Trade, guild, dragon soul, cube and switchbot (subsystems 54-57)
    ("wonexchangewindow", "app uiScriptLocale"),
)

# Window modules whose modules are exactly these: a module used on one path only (the failure
# branches' exception, a helper's) is imported where it is used. The module table's loader, which
# modules reach their private helpers through, is not counted.
EXACT_IMPORTS = (
    # Trade and shops
    ("uiExchangeLog", "ui localeInfo math constInfo app uiCommon net player"),
    ("uiPrivateShopBuilder", "ui snd shop mouseModule player chr net uiCommon localeInfo chat item systemSetting app"),
    # Game options
    ("uiGameOption_New", "ui constInfo localeInfo uiScriptLocale dbg player chat net systemSetting snd pack app "
                         "background"),
    # The earlier rows
    # Quests and missions
    ("uiquest", "ui dbg app grp grpImage event time wndMgr net sys item grpText localeInfo uiToolTip"),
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
    # Help, settings, small dialogs and map windows.
    ("uiMiniMap", "ui uiScriptLocale wndMgr player miniMap localeInfo net app colorInfo constInfo background chr "
                  "time"),
    ("uiPlayerGauge", "ui player chr textTail constInfo chrmgr"),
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
    # Item and crafting dialogs.
    ("uiacce", "ui acce player mouseModule localeInfo"),
    ("uiAttachVarek", "dbg player item net snd ui uiToolTip localeInfo app"),
    # Offline shop (subsystems 62-64).
    ("uizubshop", "app player item net dbg wndMgr zubshop locale mouse ui uicommon uitooltip constInfo datetime"),
    # Trade, guild, dragon soul, cube and switchbot (subsystems 54-57)
    ("uicuberenewal", "ui chat item localeInfo uiToolTip player grp cube_renewal app chr net"),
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
    # Duels, tournaments and rankings.
    ("uiRank", "RankingGUI"),
    ("uiRank", "Item"),
    ("uiRank", "CategoryHeader"),
    ("uiRank", "ItemNEW"),
    ("uiPvPDuel", "TextToolTip"),
    ("uiPvPDuel", "DuelInfoWindow"),
    ("uiPvPDuel", "PvPDuelAdminPanel"),
    # The item shop's list box, text block, row, banner and log row.
    ("uiItemShopNew", "ListBox"),
    ("uiItemShopNew", "MultiTextLine"),
    ("uiItemShopNew", "ItemWindow"),
    ("uiItemShopNew", "ItemShopBanner"),
    ("uiItemShopNew", "PurchasesLog"),
    ("uiItemShopNew", "BuyWindow"),
    ("uiItemShopNew", "InfoWindow"),
    ("uiCandidate", None),
    ("uiPickETC", None),
    ("uiPickMoney", None),
    ("uiSelectItem", None),
    ("uiAttachBonus", None),
    ("uiShop", None),
    ("uiSafebox", None),
    ("uiParty", None),
    # Help, settings, small dialogs and map windows.
    ("uiHelp", "HelpWindow"),
    ("uiMaintenance", "MaintenanceDialog"),
    ("uiMaintenance", "MaintenanceWindow"),
    ("uiMiniMap", None),
    ("uiMiniMap", "AtlasWindow"),
    ("uiMiniMap", "MapTextToolTip"),
    ("uiPhaseCurtain", None),
    ("uiPhaseCurtain", "PhaseCurtain"),
    ("uiPlayerGauge", None),
    ("uiPlayerGauge", "PlayerGauge"),
    ("uiPointReset", None),
    ("uiPointReset", "PointResetDialog"),
    ("uiRestart", "RestartDialog"),
    ("uiSelectMusic", "FileListDialog"),
    ("uiSelectMusic", "Item"),
    ("uiSelectMusic", "PopupDialog"),
    ("uiskillchoose", "SkillChoose"),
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
    # The guild mark and symbol choosers.
    ("uiuploadmark", None),
    ("uiuploadmark", "MarkSelectDialog"),
    ("uiuploadmark", "SymbolSelectDialog"),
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
    # Item and crafting dialogs.
    ("uiacce", None),
    ("uiAttachVarek", None),
    ("uiAttachVarek", "AttachVarekDialog"),
    ("uiEquipmentDialog", None),
    ("uiMenuSystem", None),
    ("uiMenuSystem", "MenuSystemDialog"),
    ("uiSelectItem", "SelectItemWindow"),
    # Trade, guild, dragon soul, cube and switchbot (subsystems 54-57)
    ("uidragonsoul", None),
    ("uicube", None),
    ("uicube", "CubeWindow"),
    ("uicube", "CubeResultWindow"),
    ("uicuberenewal", None),
    ("uicuberenewal", "CubeRenewalItem"),
    ("uicuberenewal", "CubeRenewalCategoriaItem"),
    ("uicuberenewal", "CubeRenewalSubCategoriaItem"),
    ("uicuberenewal", "CubeRenewalSubCategoriaObjects"),
    ("uicuberenewal", "CubeRenewalWindows"),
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
    # Duels, tournaments and rankings: the reward window's folders, list geometry, reward kinds,
    # their name texts and colours; the guild boss board's row count, row height and columns.
    ("uiReward", "IMG_DIR IMG_ICON_DIR ITEM_HEIGHT VIEW_COUNT REWARD_NONE REWARD_REFINE REWARD_PASSIVE_SKILL "
                 "REWARD_COMPLETE_SKILL REWARD_LEVEL_WARRIOR REWARD_LEVEL_ASSASSIN REWARD_LEVEL_SURA "
                 "REWARD_LEVEL_SHAMAN REWARD_ALIGNMENT REWARD_BOSS_DEAD REWARD_STONE_DEAD REWARD_AVERAGE "
                 "REWARD_SKILL_AVG reward_type_names COLOR_UNCLAIMED COLOR_CLAIMED"),
    ("uiRevadi", "MAX_RANK_COUNT ROW_HEIGHT NAME MARK GAUGE POINT"),
    # The ranking window's folder, coupon table, stores, titles and category tables (the preview
    # table with its switch, which this build has on).
    ("uiRank", "ADRESS_GUI EP_KUPON RANK_ODUL RANK_KAZANAN ODUL_YOK TAG_ADI BOSS_VNUM_MAP CATEGORY_TEXT "
               "CATEGORY_GROUPS WINNER_ITEM WINNER_NAME"),
    # The duel tournament windows: the arena count, picture folder, row opacity, faces and the
    # admin panel's participant types.
    ("uiPvPDuel", "PVP_DUEL_ARENA_COUNT IMG_DIR WINDOW_ALPHA_PERCENT FACE_IMAGE_DICT PVP_TYPE_LIST"),
    # The item shop: its picture folder, stores, catalogue version, buy stamp and dialog, badge
    # numbers, the catalogue and log entry fields, and the category and banner tables.
    ("uiItemShopNew", "IMG_DIR itemshopData playerLog UPDATE_TIME LAST_BUY_TIME buyQuestionDialog HOT_ITEM NEW_ITEM "
                      "OFFER_ITEM LIST_ITEM_ID LIST_ITEM_VNUM LIST_ITEM_PRICE LIST_ITEM_DISCOUNT LIST_ITEM_TIME "
                      "LIST_ITEM_TOP_SELLING_INDEX LIST_ITEM_ADDED_TIME LIST_ITEM_SELLING_COUNT "
                      "LIST_ITEM_MAX_SELLING_COUNT LIST_ITEM_CASH_ONLY LOG_DATE_TEXT LOG_DATE LOG_ACCOUNT LOG_IP "
                      "LOG_ITEM LOG_COUNT LOG_PRICE itemShopCategoryData eventCategory"),
    # Quests and missions
    ("uiquest", "QUEST_BOARD_IMAGE_DIR cur_questpage_number entire_questbutton_number entire_questpage_number"),
    ("uinewbiolog", "BIOLOG_IMAGE_LEVEL_TITLEBAR BIOLOG_IMAGE_LEVEL_VALUE_BG_PATTERN BONUS_LINE_HEIGHT "
                    "BONUS_BOX_PADDING LEVEL_BOARD_GAP"),
    ("introSelect", "LEAVE_BUTTON_FOR_POTAL NOT_NEED_DELETE_CODE ENABLE_ENGNUM_DELETE_CODE"),
    ("introCreate", "MAN WOMAN GENDER_LIST SHAPE0 SHAPE1 PAGE_COUNT USE_WOLFMAN_CHARACTER SLOT_COUNT BASE_CHR_ID"),
    ("interfacemodule", "IsQBHide"),
    ("uiToolTip", "WARP_SCROLLS DESC_DEFAULT_MAX_COLS DESC_WESTERN_MAX_COLS DESC_WESTERN_MAX_WIDTH "
                  "QEL_AFFECT_EXTRA_BONUSES_TOOLTIP"),
    ("uiTaskBar", "MOUSE_SETTINGS"),
    ("uiPickSplitItem", "MIN_VALUE_COUNT"),
    ("uiRefine", "TOOLTIP_DATA"),
    # Help, settings, small dialogs and map windows.
    ("uiHelp", "ENABLE_HELP_MULTIPAGE"),
    ("uiskillchoose", "SKILL_NAMES JOB_IMAGE"),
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
    # The dungeon list window: its folders, colours, list geometry, drop grid, pages, switches and lookup tables.
    ("uiDungeon", "PATH IMG_PATH COLOR_AVAILABLE COLOR_UNAVAILABLE COLOR_ALIVE COLOR_DEAD COLOR_UNKNOWN TITLE_COLOR "
                  "BOSS_ITEM_WIDTH BOSS_ITEM_HEIGHT BOSS_ITEM_GAP BOSS_ITEM_STEP BOSS_VISIBLE_COUNT BOSS_LIST_X "
                  "BOSS_LIST_Y BOSS_LIST_HEIGHT BOSS_SCROLLBAR_X BOSS_SCROLLBAR_Y DROP_GRID_LOCAL_X DROP_GRID_LOCAL_Y "
                  "COL_COUNT ROW_COUNT QEL_ENABLE_MOB_TIMER PAGE_DUNGEON PAGE_FIELD_BOSS PAGE_WORLD_BOSS "
                  "FIELD_BOSS_MAX_CHANNEL ENABLE_ELEMENT_INFO FIELD_BOSS_MAP_NAMES DUNGEON_REGION_OVERRIDE "
                  "ELEMENT_FLAG_NAMES RACE_FLAG_NAMES"),
    # The boss damage table: its row count, timeout, widget kinds and row height.
    ("uiBossManager", "MAX_RANK_COUNT DISCONNECT_TIMEOUT NAME IMAGE GAUGE POINT IMAGE_EMP ROW_HEIGHT"),
    # The event calendar: its picture folders, the entry positions, the event kinds and the schedule store.
    ("uiEventCalendarNew", "IMG_DIR ICON_DIR_1 ICON_DIR_2 EVENT_DAY_INDEX EVENT_ID EVENT_INDEX EVENT_START_TEXT "
                           "EVENT_END_TEXT EVENT_TYPE EVENT_VALUE EVENT_LEVEL_RANGE EVENT_PCT EVENT_START_TIME "
                           "EVENT_END_TIME EVENT_IS_ACTIVE events_default_data server_event_data"),
    # The team arena: its picture folders, information sections, rank tables, wrap settings and empire names.
    ("uiFatalFury", "IMG_DIR RANK_IMG_DIR WAR_PANEL_IMG_DIR FATAL_FURY_INFO_TEXT FATAL_FURY_INFO_SECTIONS rank_dict "
                    "RANK_TABLE_HEADER RANK_TABLE_WIDTHS DESC_WRAP DESC_LINE_H FATAL_FURY_EMPIRE_NAMES"),
    # The battle pass: its reward kinds, category table and order and its two picture folders.
    ("uiBattlePassExtended", "BATTLEPASS_REWARD_NONE BATTLEPASS_REWARD_ITEM BATTLEPASS_REWARD_AFFECT "
                             "MISSION_CATEGORIES CATEGORY_ORDER GAUGE_PATH I3C_PATH"),
    # Item and crafting dialogs.
    ("uiAttachBonusList", "FILE_NAME_LEN"),
    ("uietkinlikpaneli", "YAZI YAZI_ORTA YAZI_KUCUK YAZI_KALIN YAZI_KUCUK_KALIN ACIKLAMA_RENK YAZI_BASLIK BEJ GRI "
                         "SONUK YESIL TURUNCU SARI BASLIK_RENK ALTIN SATIR_ZEMIN IKON_YOL KUCUK_IKON_YOL BOS_KARE "
                         "PUBLIC_DUGME SEKME_DUGME BASLIKLAR GRUPLAR SEKMELER ORAN_GOREV ETKINLIKLER "
                         "TAKVIM_ETKINLIKLERI MOTOR BONUS_ADLARI HIZLI_SURELER GM_KARAKTER GM_DUNYA GM_ESYA "
                         "GM_SUNUCU GM_BOT GM_BOT_LONCA GM_BOT_BINEK OYUNCU_KOMUTLARI DUYURULAR KOMUT_PENCERELERI "
                         "BOSSLAR KACAK_HARITALAR GUNLER MESAJLAR LEYLA_TAHTA LEYLA_TUR LEYLA_TUR_SATIR "
                         "LEYLA_SATIR LEYLA_FIYAT_MAX LEYLA_HATA ARENA_KADRO_MAX ARENA_FARK_MAX ARENA_SINIR_MAX"),
    # Trade and shops
    ("uiExchangeLog", "IMG_DIR"),
    ("uiPrivateShopBuilder", "g_isBuildingPrivateShop g_itemPriceDict g_privateShopAdvertisementBoardDict"),
    # Offline shop (subsystems 62-64): random's shuffle, bound by its name, is a method of its generator.
    ("uizubshop", "shuffle AUCTION_MIN_RAISE_PERCENTAGE RESTORE_DURATION_COST MOVE_SHOP_ENTITY_COST SLOT_SIZE "
                  "MIN_OFFER_PCT ZAVE_PER_CHEQUE ENABLE_DEFAULT_UI_BOARD ENABLE_CHEQUE_SYSTEM"),
    # Special storage inventory
    ("uispecialinventory", "ITEM_FLAG_APPLICABLE"),
    # Automatic play
    ("uiautohunt", "RANGE_CIRCLE"),
    ("uiautoselllist", "GRID_X GRID_Y MAX_SLOT"),
    # Loot filter
    ("uilootingsystem", "SCROLL_STEP DEFAULT_ONOFF REFINE_MIN REFINE_MAX WEARING_LEVEL_MIN WEARING_LEVEL_MAX "
                        "LOOTING_SYSTEM_IMG_PATH"),
    ("uiautoskillreader", "SKILL_MASTER SKILL_GRAND_MASTER SKILL_PERFECT_MASTER USE_QUOR_50300_SKILLBOOK "
                          "ZEN_BEAN_VNUM BLUE_SOUL_STONE_VNUM"),
    # Trade, guild, dragon soul, cube and switchbot (subsystems 54-57)
    ("uiSwitchbot", "Adress COLOR_INACTIVE COLOR_ACTIVE COLOR_FINISHED COLOR_SELECTED SKILL_DAMAGE_BONUS_MAX "
                    "NORMAL_HIT_DAMAGE_BONUS_MAX ADDON_TYPES BOARD_WIDTH INPUT_HEIGHT BORDER_SPACE BORDER_SPACE_TOP "
                    "ITEM_TAB_NAME_BOX_HEIGHT ITEM_TAB_SPACE ITEM_TAB_WIDTH TOP_PANEL_HEIGHT TOP_PANEL_WIDTH "
                    "MAIN_PANEL_WIDTH MAIN_PANEL_HEIGHT BOT_PANEL_HEIGHT BOT_PANEL_WIDTH ATTR_SLOT_COUNT BOARD_HEIGHT"),
    ("dragon_soul_refine_settings", "default_grade_need_count default_grade_fee default_step_need_count "
                                    "default_step_fee strength_fee default_strength_max_table default_refine_info "
                                    "dragon_soul_refine_info"),
    # subsystems 51-53
    ("uiguild", "DISABLE_GUILD_SKILL DISABLE_DECLARE_WAR MATERIAL_STONE_INDEX MATERIAL_LOG_INDEX "
                "MATERIAL_PLYWOOD_INDEX MATERIAL_STONE_ID MATERIAL_LOG_ID MATERIAL_PLYWOOD_ID BUILDING_DATA_LIST "
                "GUILD_WAR_SCORE_TABLE_GAME_REQUEST"),
)

# Window classes whose own values are exactly these, in the order they define them.
CLASS_VALUES = (
    # Messenger and party
    ("uiMessenger", "MessengerItem", ""),
    ("uiMessenger", "MessengerMemberItem", "STATE_OFFLINE STATE_ONLINE IMAGE_FILE_NAME"),
    ("uiMessenger", "MessengerFriendItem", ""),
    ("uiMessenger", "MessengerBlockItem", ""),
    ("uiMessenger", "MessengerGuildItem", ""),
    ("uiMessenger", "MessengerGroupItem", "IMAGE_FILE_NAME"),
    ("uiMessenger", "MessengerFriendGroup", ""),
    ("uiMessenger", "MessengerGuildGroup", ""),
    ("uiMessenger", "MessengerBlockGroup", ""),
    ("uiMessenger", "MessengerFamilyGroup", ""),
    ("uiMessenger", "MessengerWindow", "START_POSITION"),
    ("uiParty", "PartyMemberInfoBoard",
     "BOARD_WIDTH LINK_COLOR UNLINK_COLOR PARTY_SKILL_HEAL PARTY_SKILL_WARP MEMBER_BUTTON_NORMAL MEMBER_BUTTON_WARP "
     "MEMBER_BUTTON_EXPEL MEMBER_BUTTON_PATH PARTY_AFFECT_EXPERIENCE PARTY_AFFECT_ATTACKER PARTY_AFFECT_TANKER "
     "PARTY_AFFECT_BUFFER PARTY_AFFECT_SKILL_MASTER PARTY_AFFECT_BERSERKER PARTY_AFFECT_DEFENDER "
     "PARTY_AFFECT_INCREASE_AREA_150 PARTY_AFFECT_INCREASE_AREA_200 AFFECT_STRING_DICT "
     "MEMBER_BUTTON_IMAGE_FILE_NAME_DICT STATE_NAME_DICT"),
    ("uiParty", "PartyMenu", "BUTTON_NAME STEP_SIZE"),
    ("uiParty", "PartyWindow", "PARTY_DEFAULT_TOP PARTY_AFFECT_GAP"),
    # The earlier rows
    # Duels, tournaments and rankings.
    ("uiReward", "RewardWindow", "ITEM_START_Y"),
    ("uiReward", "RewardWindow.RewardItem", ""),
    ("uiRevadi", "RevadiScoreBoard", "Y"),
    # Quests and missions
    ("uiquest", "QuestDialog", "TITLE_STATE_NONE TITLE_STATE_APPEAR TITLE_STATE_SHOW TITLE_STATE_DISAPPEAR SKIN_NONE "
                               "SKIN_CINEMA QUEST_BUTTON_MAX_NUM"),
    ("uiquest", "DescriptionWindow", ""),
    ("uiquest", "ToolTipImageBox", ""),
    ("uiquest", "QuestCurtain", "CURTAIN_SPEED BarHeight OnDoneEventList"),
    ("uiquest", "EventCurtain", "DEFAULT_FADE_SPEED STATE_WAIT STATE_OUT STATE_IN"),
    ("uiquest", "BarButton", "ColorUp ColorDown ColorOver UP DOWN OVER"),
    ("uinewbiolog", "BiyologBonusSelectDialog", ""),
    ("uinewbiolog", "BiyologLevelBonusBoard", "BLOCK_TITLE_HEIGHT TITLE_BONUS_GAP BLOCK_BOX_HEIGHT BLOCK_GAP "
                                              "CONTENT_WIDTH CONTENT_Y"),
    ("uinewbiolog", "NewBiologWindow", "BIOLOG_ADDITIONAL_ITEMS"),
    ("uiChat", "ChatWindow", "BOARD_START_COLOR BOARD_END_COLOR BOARD_MIDDLE_COLOR CHAT_OUTLINE_COLOR EDIT_LINE_HEIGHT "
                             "CHAT_WINDOW_WIDTH EDIT_LINE_HIDE_HEIGHT"),
    ("uiCandidate", "VerticalCandidateBoard",
     "CORNER_WIDTH CORNER_HEIGHT LINE_WIDTH LINE_HEIGHT SLOT_WIDTH SLOT_HEIGHT"),
    ("uiCandidate", "KORCandidateWindow", ""),
    # Help, settings, small dialogs and map windows.
    ("uiMapNameShower", "MapNameShower", "MAP_NAME_IMAGE STATE_HIDE STATE_FADE_IN STATE_SHOW STATE_FADE_OUT"),
    ("uiMiniMap", "MapTextToolTip2", "PADDING"),
    ("uiMiniMap", "MiniMap", "CANNOT_SEE_INFO_MAP_DICT KILL_BAR_COOLTIME KILL_BAR_MOVE_SPEED KILL_BAR_MOVE_DISTANCE "
                             "KILL_BAR_MAX_ITEM KILL_BAR_RACE KILL_BAR_WEAPON_TYPE"),
    ("uiMoveChannel", "MoveChannelWindow", "ELEM_SIZE"),
    ("uiAffectShower", "LovePointImage", "FILE_PATH FILE_DICT"),
    ("uiAffectShower", "HorseImage", ""),
    ("uiAffectShower", "AffectImage", ""),
    ("uiAffectShower", "AffectShower", "MALL_DESC_IDX_START IMAGE_STEP INFINITE_AFFECT_DURATION AFFECT_DATA_DICT"),
    ("uiAffectShower", "MultiFarmImage", ""),
    ("uiAffectShower", "AffectHideButton", "BTN_W BTN_H"),
    ("uiCharacterDetails", "CharacterDetailsUI", ""),
    ("uiCharacterDetails", "SearchSlotBoard", "CORNER_WIDTH CORNER_HEIGHT LINE_WIDTH LINE_HEIGHT LT LB RT RB L R T B"),
    # The dungeon list window's classes: only the dungeon button holds values, its entrance states.
    ("uiDungeon", "DungeonButton", "ENTRANCE_CLOSED ENTRANCE_NORMAL ENTRANCE_COOLDOWN"),
    ("uiDungeon", "FieldBossButton", ""),
    ("uiDungeon", "DungeonListWindow", ""),
    # The boss damage table's two position offsets and its face pictures.
    ("uiBossManager", "DamageTable", "X Y FACE_IMAGE_DICT"),
    # Item and crafting dialogs.
    ("uiacce", "AbsorbWindow", ""),
    ("uiacce", "CombineWindow", ""),
    ("uiChestDropInfo", "ChestDropInfoWindow", "DROP_SLOT_SIZE ITEM COUNT"),
    ("uiRefine", "RefineDialog", "makeSocketSuccessPercentage"),
    ("uiRefine", "RefineDialogNew", ""),
    # Special storage inventory
    ("uispecialinventory", "InventoryWindowNew", "listHighlightedSlot USE_TYPE_TUPLE UPGRADE_TYPE BOOK_TYPE STONE_TYPE "
                                                 "CHANGE_TYPE GIFTBOX_TYPE SLOT_WINDOW_TYPE questionDialog tooltipItem "
                                                 "dlgPickMoney sellingSlotNumber isLoaded interface"),
    # Automatic play
    ("uiautohunt", "Window", ""),
    ("uiautoselllist", "AutoSellListWindow", ""),
    ("uiautoskillreader", "Window", ""),
    # Loot filter
    ("uilootingsystem", "LootingSystem", ""),
    ("uilootingsystem", "Range", "RANGE_HEIGHT"),
    ("uilootingsystem", "Option", "OPTION_HEIGHT"),
    ("uilootingsystem", "Category", "TITLE_HEIGHT"),
    ("uilootingsystem", "Topic", "TITLE_HEIGHT"),
    # Model preview windows
    ("uirendertarget", "RenderTargetWindow", "children"),
    ("uirendertarget", "MultiFunctionalRender", ""),
    ("uirendertarget", "SearchSlotBoard", "CORNER_WIDTH CORNER_HEIGHT LINE_WIDTH LINE_HEIGHT LT LB RT RB L R T B"),
    # Trade, guild, dragon soul, cube and switchbot (subsystems 54-57)
    ("uiSwitchbot", "ConfigurationWindow", "BOARD_WIDTH wndSwitchbot nameInput valueEditLine dict listItems"),
    ("uidragonsoul", "DragonSoulWindow", "KIND_TAP_TITLES"),
    ("uidragonsoul", "DragonSoulRefineWindow", "REFINE_TYPE_GRADE REFINE_TYPE_STEP REFINE_TYPE_STRENGTH "
                                               "DS_SUB_HEADER_DIC REFINE_STONE_SLOT DRAGON_SOUL_SLOT "
                                               "INVALID_DRAGON_SOUL_INFO"),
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
    # Whispers and notice boards
    ("ranking", "MAINBOARD_WIDTH MAINBOARD_HEIGHT PATH window"),
    # The earlier rows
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
    # The guild and trade layouts.
    ("exchangedialog", "ROOT window"),
    ("exchangedialog_cheque", "ROOT BOARD_WIDTH BOARD_HEIGHT window"),
    ("shopdialog", "window"),
    ("privateshopbuilder", "window"),
    ("guildwindow", "ROOT_PATH LOCALE_PATH window"),
    ("guildwindow_guildinfopage", "SMALL_VALUE_FILE LARGE_VALUE_FILE XLARGE_VALUE_FILE window"),
    ("guildwindow_guildinfopage_eu", "SMALL_VALUE_FILE LARGE_VALUE_FILE XLARGE_VALUE_FILE window"),
    ("guildwindow_memberpage", "window"),
    ("guildwindow_gradepage", "window"),
    ("guildwindow_boardpage", "BOARD_VALUE_FILE window"),
    ("guildwindow_baseinfopage", "RESOURCE_NAME_POS window"),
    ("guildwindow_guildskillpage", "ADD_HEIGHT LOCALE_PATH window"),
    ("changegradenamedialog", "window"),
    ("marklistwindow", "window"),
    ("guildwarscoreranktable", "CONTENT_WIDTH PAD_LEFT HEADER_H CONTENT_Y BOARD_WIDTH BOARD_HEIGHT window"),
    ("guildwarscoreranktablentry", "window"),
    ("buildguildbuildingwindow", "ROOT_PATH MIDDLE_VALUE_FILE TEMP_X window"),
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
    # Item and crafting dialog layouts.
    ("attachstonedialog", "window"),
    ("changelookwindow", "BUTTON_ROOT window"),
    ("cuberenewalwindow", "ROOT_PATH ROOT_PATH_I3C PATTERN_PATH LIST_WINDOW_WIDTH LIST_WINDOW_HEIGHT "
                          "LIST_WINDOW_PATTERN_X_COUNT LIST_WINDOW_PATTERN_Y_COUNT WINDOW_WIDTH WINDOW_HEIGHT window"),
    ("cuberesultwindow", "window"),
    ("cubewindow", "window"),
    ("deleteitemwindow", "GRID_X GRID_Y BOARD_WIDTH BOARD_HEIGHT window"),
    ("evolutiondialog", "window"),
    ("newbiolog", "MAIN_WIDTH MAIN_HEIGHT ROOT_PATH window"),
    ("selectbonuslistwindow", "window"),
    ("selectitemwindow", "window"),
    ("skillchoosewindow", "WIDTH HEIGHT window"),
    # Trade, guild, dragon soul, cube and switchbot (subsystems 54-57)
    ("autoselllistwindow", "GRID_X GRID_Y BOARD_WIDTH IZGARA_Y BUTON_W BUTON_Y BUTON_X1 BUTON_X2 BUTON_X3 BOARD_HEIGHT "
                           "window"),
    ("acceptguildwardialog", "MAIN_WIDTH MAIN_HEIGHT Y_BUTTON_PLUS window"),
    ("declareguildwardialog", "MAIN_WIDTH MAIN_HEIGHT Y_BUTTON_PLUS window"),
    ("changegradenamedialog", "window"),
    ("shopdialog", "window"),
    ("privateshopbuilder", "window"),
    ("marklistwindow", "window"),
    ("wonexchangewindow", "ROOT_PATH BOARD_ADD_X BOARD_X window"),
)

# Modules whose own functions are exactly these, in the order they define them.
MODULE_FUNCTIONS = (
    # Trade and shops
    ("uiExchangeLog", ""),
    ("uiPrivateShopBuilder", "Clear IsPrivateShopItemPriceList IsBuildingPrivateShop SetPrivateShopItemPrice "
                             "GetPrivateShopItemPrice UpdateADBoard DeleteADBoard"),
    # The earlier rows
    # Duels, tournaments and rankings.
    ("uiReward", "GetRewardName"),
    ("uiRank", "OdulMetni"),
    # Quests and missions
    ("uiquest", ""),
    ("uiToolTip", "chop SplitDescription"),
    ("uiTaskBar", "InitMouseButtonSettings SetMouseButtonSetting GetMouseButtonSettings SaveMouseButtonSettings "
                  "LoadMouseButtonSettings unsigned32"),
    # Help, settings, small dialogs and map windows.
    ("uiHelp", ""),
    ("uiMiniMap", ""),
    ("uiPhaseCurtain", ""),
    ("uiPlayerGauge", ""),
    ("uiPointReset", ""),
    ("uiRestart", ""),
    ("uiskillchoose", ""),
    ("uiMaintenance", "SureYazisi"),
    ("uiMoveChannel", "GetServerID"),
    # The guild mark and symbol choosers.
    ("uiuploadmark", ""),
    ("uiSelectMusic", ""),
    ("uiSystem", ""),
    ("uiChat", "InsertChatInputSetWindow RefreshChatMode DestroyChatInputSetWindow"),
    ("uicommon", ""),
    # Item and crafting dialogs.
    ("uiAttachBonusList", "GetAffectString"),
    ("uiacce", ""),
    # Offline shop (subsystems 62-64).
    ("uizubshop", "debug debugStack RomeNumber DatetimeFormat GetScreenSize IsProxy SelfDestroyObject IsPressingCTRL "
                  "IsPressingSHIFT GetInventoryItemHash GetAttributeSettings IsUsingFilter ExtractInputPrice"),
    # Automatic play
    ("uiautoskillreader", "CreateWindow"),
    # Trade, guild, dragon soul, cube and switchbot (subsystems 54-57)
    ("uiSwitchbot", "GetAffectString"),
    ("uicuberenewal", "FReturnInfo"),
    # subsystems 51-53
    ("uiguild", "NumberToMoneyString GetGVGKey unsigned32 DamageNumberToString"),
)


# Layout modules whose public names, functions included, are exactly these: the screen size names
# their loader gives them aside, anything else they define is private.
LAYOUT_NAMES = (
    ("treasurehuntrewardlistwindow", "ROOT_PATH WINDOW_WIDTH WINDOW_HEIGHT OUTLINE_WIDTH OUTLINE_HEIGHT SLOT_WIDTH "
                                     "SLOT_HEIGHT window"),
    # The treasure hunt's main window layout, which no window loads.
    ("treasurehuntwindow", "PUBLIC_PATH PATTERN_PATH ROOT_PATH WINDOW_WIDTH WINDOW_HEIGHT MAIN_WINDOW_WIDTH "
                           "MAIN_WINDOW_HEIGHT MAIN_WINDOW_PATTERN_X_COUNT MAIN_WINDOW_PATTERN_Y_COUNT SLOT_WIDTH "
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
            # A nested class is named by its path from the module.
            namespace = functools.reduce(getattr, className.split("."), importlib.import_module(moduleName))
            with self.subTest(module=moduleName, cls=className):
                self.assertEqual(ownValues(namespace), names.split())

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
