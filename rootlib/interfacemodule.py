"""The in-game interface owner: builds every window of the game phase, shows and hides them
together, forwards the engine's refresh calls and the server's commands to the windows that show
the changed data, keeps the quest and whisper button columns, and tears everything down when
the game phase ends. Which optional windows exist is fixed by the feature switches of the `app`
and `constInfo` modules: a switch that is off removes the window, its attribute and the
operations that serve it."""
import weakref

import dbg
import constInfo
import systemSetting
import wndMgr
import chat
import app
import player
import background
import uiTaskBar
import uiFatalFury
import uiInventory
import uiwiki
import uiDragonSoul
import uiChat
import uiMessenger
import guild
import ui
import uiHelp
import uiWhisper
import uiPointReset
import uiShop
import uiExchange
import uiSystem
import uiRestart
import uiToolTip
import uiMiniMap
import uiParty
import uiSafebox
import uiGuild
import uiQuest
import uiPrivateShopBuilder
import uiCommon
import uiRefine
import uiEquipmentDialog
import uiGameButton
import uiTip
import uiCube
import miniMap

if getattr(constInfo, "QEL_ENABLE_BONUS_CHANGER", False):
    import uiBonusChanger

import uiSelectItem
import uiScriptLocale
import event
import localeInfo

import _py2compat

if app.QEL_ENABLE_TELEPORT_DUNGEON:
    import uidungeon
if app.QEL_ENABLE_AUTO_CHAT:
    import uishout
if app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
    import uirendertarget
if app.ENABLE_CONQUEROR_UI:
    import uicharacternew as uiCharacter
else:
    import uiCharacter
if app.ENABLE_ACCE_COSTUME_SYSTEM:
    import uiacce
if app.QEL_ENABLE_GLOBAL_RANK_SYSTEM:
    import uirank
if app.ENABLE_MOVE_CHANNEL:
    import uiMoveChannel
if app.ENABLE_WON_EXCHANGE_WINDOW:
    import uiWonExchange
if app.ENABLE_ZUBSHOP_RENEWAL:
    import uizubshop
if app.QEL_ENABLE_SPECIAL_STORAGE:
    import uiSpecialInventory
if app.__KW_OFFICIAL_LOOT_FILTER__:
    import uilootingsystem
if app.QEL_ENABLE_CHEST_DROP_INFO:
    import uiChestDropInfo

if app.QEL_ENABLE_LINK_IN_CHAT:
    def open_url_in_browser(url):
        """Opens an http or https address in the user's web browser; anything else is refused
        with a log line. The address comes from chat text, so it is checked in full (host,
        length, no blanks or control characters), not only by its scheme."""
        if not (url.startswith("http://") or url.startswith("https://")) or not _py2compat.is_web_address(url):
            dbg.TraceError("Invalid url %s" % url)
            return
        if not app.OpenWebAddress(url):
            dbg.TraceError("open_url_in_browser: the web browser was not opened for the address")

if app.QEL_ENABLE_RANGE_NPC_SYSTEM:
    import uirangenpc
if app.QEL_ENABLE_EXCHANGE_LOG:
    import uiExchangeLog
if getattr(constInfo, "QEL_ENABLE_COLLECTIVE_MENU"):
    import uiMenuSystem
if app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
    import uiDeleteItem
    import uiAutoSellList
if app.QEL_ENABLE_SKILL_SELECT_SYSTEM:
    import uiskillchoose
if app.QEL_ENABLE_CUBE_RENEWAL:
    import uicuberenewal
if app.QEL_ENABLE_WHEEL_OF_FORTUNE:
    import uiwheeloffortune
if app.QEL_ENABLE_EVENT_MANAGER:
    import uiEventCalendarNew
if app.QEL_ENABLE_SWITCHBOT:
    import uiSwitchbot
if app.QEL_ENABLE_CHANGELOOK_SYSTEM:
    import uichangelook
if app.QEL_ENABLE_BIOLOG_SYSTEM:
    import uinewbiolog
if app.QEL_ENABLE_AUTO_SKILL_READER:
    import uiAutoSkillReader
if app.QEL_ENABLE_AUTO_HUNT:
    import uiautohunt
if app.QEL_ENABLE_EXTENDED_BATTLE_PASS:
    import uiBattlePassExtended
if app.QEL_ENABLE_REWARD_SYSTEM:
    import uireward
if app.QEL_ENABLE_ITEMSHOP:
    import uiItemShopNew
if app.QEL_ENABLE_BOSS_MANAGER_AND_TRACKING:
    import uibossmanager
if app.QEL_ENABLE_REVADI_SYSTEM:
    import uirevadi

uiTreasureHunt = None
uiTreasureHuntDungeon = None
if getattr(app, "ENABLE_TREASURE_HUNT", 0):
    try:
        import uiTreasureHunt
        import uiTreasureHuntDungeon
    except Exception as error:
        dbg.TraceError("DAZADA: uiTreasureHunt yuklenemedi: %s" % error)
        uiTreasureHunt = None
        uiTreasureHuntDungeon = None

IsQBHide = 0

# Silences the unused-import check for the modules loaded with the interface for their bodies.
_LOADED_FOR_THEIR_BODIES = (miniMap,)

# Feature switches the configuration module holds; every other switch is an engine constant.
# The bonus changer's is the one read with a default.
_CONFIG_SWITCHES = ("QEL_ENABLE_COLLECTIVE_MENU", "QEL_ENABLE_TASKBAR_MENU")


def _IsOn(name):
    if name == "QEL_ENABLE_BONUS_CHANGER":
        return getattr(constInfo, name, False)
    if name in _CONFIG_SWITCHES:
        return getattr(constInfo, name)
    return getattr(app, name)


def _AllOn(switches):
    return all(_IsOn(name) for name in switches)


# The attributes the constructor gives a value: (name, value or factory, switches it needs).
_NEW_DICT = dict
_CONSTRUCTED = (
    ("wndCharacter", None, ()),
    ("wndInventory", None, ()),
    ("wndInventoryNew", None, ("QEL_ENABLE_SPECIAL_STORAGE",)),
    ("wndDragonSoul", None, ()),
    ("wndDragonSoulRefine", None, ()),
    ("wndMiniMap", None, ()),
    ("wndChat", None, ()),
    ("wndMessenger", None, ()),
    ("wndGuild", None, ()),
    ("wndTaskBar", None, ()),
    ("wndExpandedTaskBar", None, ()),
    ("tipBoard", None, ()),
    ("bigBoard", None, ()),
    ("wndShout", None, ("QEL_ENABLE_AUTO_CHAT",)),
    ("mallPageDlg", None, ()),
    ("inputDialog", None, ()),
    ("equipmentDialogDict", _NEW_DICT, ()),
    ("privateShopAdvertisementBoardDict", _NEW_DICT, ()),
    ("wndQuestWindow", _NEW_DICT, ()),
    ("wndQuestWindowNewKey", 0, ()),
    ("dlgWhisperWithoutTarget", None, ()),
    ("windowOpenPosition", 0, ()),
    ("listGMName", _NEW_DICT, ()),
    ("OpenLinkQuestionDialog", None, ("QEL_ENABLE_LINK_IN_CHAT",)),
    ("wndGuildBuilding", None, ()),
    ("wndGuildWarScoreRank", None, ()),
    ("guildScoreBoardDict", _NEW_DICT, ()),
    ("wndWiki", None, ()),
    ("wndWeb", None, ()),
    ("wndChangerWindow", None, ("QEL_ENABLE_BONUS_CHANGER",)),
    ("wndCubeRenewal", None, ("QEL_ENABLE_CUBE_RENEWAL",)),
    ("wndChangeLook", None, ("QEL_ENABLE_CHANGELOOK_SYSTEM",)),
    ("wndTreasureHunt", None, ()),
    ("wndTreasureIsland", None, ()),
    ("wndChestDropInfo", None, ("QEL_ENABLE_CHEST_DROP_INFO",)),
    ("wndRangeShop", None, ("QEL_ENABLE_RANGE_NPC_SYSTEM",)),
    ("wndCollectiveMenu", None, ("QEL_ENABLE_COLLECTIVE_MENU",)),
    ("wndDungeonInfo", None, ("QEL_ENABLE_TELEPORT_DUNGEON",)),
    ("wndSkillChoose", None, ("QEL_ENABLE_SKILL_SELECT_SYSTEM",)),
    ("wndDeleteItem", None, ("QEL_ENABLE_ITEM_BULK_DELETE_SELL",)),
    ("wndAutoSellList", None, ("QEL_ENABLE_ITEM_BULK_DELETE_SELL",)),
    ("wndMoveChannel", None, ("ENABLE_MOVE_CHANNEL",)),
    ("wndWonExchange", None, ("ENABLE_WON_EXCHANGE_WINDOW",)),
    ("wndZubshopBusiness", None, ("ENABLE_ZUBSHOP_RENEWAL",)),
    ("wndZubshopSearchShop", None, ("ENABLE_ZUBSHOP_RENEWAL",)),
    ("wndZubshopShopSkin", None, ("ENABLE_ZUBSHOP_RENEWAL", "EXTEND_ZUBSHOP_ULTIMATE")),
    ("wndLootFilter", None, ("__KW_OFFICIAL_LOOT_FILTER__",)),
    ("wndBossDamageRank", None, ("QEL_ENABLE_BOSS_MANAGER_AND_TRACKING",)),
    ("wndRevadiRank", None, ("QEL_ENABLE_REVADI_SYSTEM",)),
    ("wndSwitchbot", None, ("QEL_ENABLE_SWITCHBOT",)),
    ("wndBioWindow", None, ("QEL_ENABLE_BIOLOG_SYSTEM",)),
    ("wndEventManager", None, ("QEL_ENABLE_EVENT_MANAGER",)),
    ("wndEventIcon", None, ("QEL_ENABLE_EVENT_MANAGER",)),
    ("wndFatalFury", None, ()),
    ("wndFatalFuryWar", None, ()),
    ("wndFatalFuryBackWar", None, ()),
    ("wndBattlePassExtended", None, ("QEL_ENABLE_EXTENDED_BATTLE_PASS",)),
    ("isFirstOpeningExtBattlePass", False, ("QEL_ENABLE_EXTENDED_BATTLE_PASS",)),
    ("wndItemShop", None, ("QEL_ENABLE_ITEMSHOP",)),
    ("wndRank", None, ("QEL_ENABLE_GLOBAL_RANK_SYSTEM",)),
    ("wndAutoHunt", None, ("QEL_ENABLE_AUTO_HUNT",)),
    ("wndPvPDuel", None, ("QEL_ENABLE_PVP_TOURNAMENT",)),
    ("wndPvPDuelPanel", None, ("QEL_ENABLE_PVP_TOURNAMENT",)),
    ("wndReward", None, ("QEL_ENABLE_REWARD_SYSTEM",)),
    ("wndRenderTarget", None, ("QEL_ENABLE_RENDER_TARGET_SYSTEM",)),
    ("wndExchangeLog", None, ("QEL_ENABLE_EXCHANGE_LOG",)),
    ("wndAutoSkillReader", None, ("QEL_ENABLE_AUTO_SKILL_READER",)),
    ("wndMultiWheel", None, ("QEL_ENABLE_WHEEL_OF_FORTUNE",)),
    ("wndMultiWheelIcon", None, ("QEL_ENABLE_WHEEL_OF_FORTUNE",)),
    ("wheelIconAllowed", 0, ("QEL_ENABLE_WHEEL_OF_FORTUNE",)),
)

WHEEL_ICON_RIGHT_OFFSET = 196
WHEEL_ICON_Y = 24

# Teardown, first phase: (attribute, switches, only when it holds a window, calls, then).
# "empty" sets the attribute to None afterwards; "removed" deletes it; "removed, empty" both.
_CLOSE_ROWS = (
    ("wndChat", (), True, ("Destroy",), None),
    ("wndTaskBar", (), True, ("Destroy",), None),
    ("wndExpandedTaskBar", (), True, ("Destroy",), None),
    ("wndEnergyBar", (), True, ("Destroy",), None),
    ("wndCharacter", (), True, ("Destroy",), None),
    ("wndInventory", (), True, ("Destroy",), None),
    ("wndDragonSoul", (), True, ("Destroy",), None),
    ("wndDragonSoulRefine", (), True, ("Destroy",), None),
    ("dlgExchange", (), True, ("Destroy",), None),
    ("dlgPointReset", (), True, ("Destroy",), None),
    ("dlgShop", (), True, ("Destroy",), None),
    ("dlgRestart", (), True, ("Destroy",), None),
    ("dlgSystem", (), True, ("Destroy",), None),
    ("dlgPassword", (), True, ("Destroy",), None),
    ("wndMiniMap", (), True, ("Destroy",), None),
    ("wndSafebox", (), True, ("Destroy",), None),
    ("wndInventoryNew", ("QEL_ENABLE_SPECIAL_STORAGE",), True, ("Hide", "Destroy"), None),
    ("wndWeb", (), True, ("Destroy",), "empty"),
    ("wndMall", (), True, ("Destroy",), None),
    ("wndParty", (), True, ("Destroy",), None),
    ("wndHelp", (), True, ("Destroy",), None),
    ("wndCube", (), True, ("Destroy",), None),
    ("wndAcceCombine", ("ENABLE_ACCE_COSTUME_SYSTEM",), True, ("Destroy",), None),
    ("wndAcceAbsorption", ("ENABLE_ACCE_COSTUME_SYSTEM",), True, ("Destroy",), None),
    ("wndMoveChannel", ("ENABLE_MOVE_CHANNEL",), True, ("Destroy",), "empty"),
    ("wndWonExchange", ("ENABLE_WON_EXCHANGE_WINDOW",), False, ("Destroy",), "empty"),
    ("wndZubshopBusiness", ("ENABLE_ZUBSHOP_RENEWAL",), True, ("Destroy",), "empty"),
    ("wndZubshopSearchShop", ("ENABLE_ZUBSHOP_RENEWAL",), True, ("Destroy",), "empty"),
    ("wndZubshopShopSkin", ("ENABLE_ZUBSHOP_RENEWAL", "EXTEND_ZUBSHOP_ULTIMATE"), True, ("Destroy",), "empty"),
    ("wndCubeResult", (), True, ("Destroy",), None),
    ("wndChangerWindow", ("QEL_ENABLE_BONUS_CHANGER",), True, ("Destroy",), None),
    ("wndMessenger", (), True, ("Destroy",), None),
    ("wndGuild", (), True, ("Destroy",), None),
    ("privateShopBuilder", (), True, ("Destroy",), None),
    ("dlgRefineNew", (), True, ("Destroy",), None),
    ("wndGuildBuilding", (), True, ("Destroy",), None),
    ("wndGameButton", (), True, ("Destroy",), None),
    ("wndChestDropInfo", ("QEL_ENABLE_CHEST_DROP_INFO",), True, ("Destroy",), None),
    ("wndRangeShop", ("QEL_ENABLE_RANGE_NPC_SYSTEM",), True, ("Destroy",), None),
    ("wndAutoSkillReader", ("QEL_ENABLE_AUTO_SKILL_READER",), True, ("Destroy",), None),
    ("wndItemShop", ("QEL_ENABLE_ITEMSHOP",), True, ("Destroy",), None),
    ("wndBossDamageRank", ("QEL_ENABLE_BOSS_MANAGER_AND_TRACKING",), True, ("Hide", "Destroy"), None),
    ("wndRevadiRank", ("QEL_ENABLE_REVADI_SYSTEM",), True, ("Hide", "Destroy"), None),
    ("wndFatalFury", (), True, ("Destroy",), "empty"),
    ("wndFatalFuryWar", (), True, ("Destroy",), "empty"),
    ("wndFatalFuryBackWar", (), True, ("Destroy",), "empty"),
    ("wndPvPDuel", ("QEL_ENABLE_PVP_TOURNAMENT",), True, ("Hide", "Destroy"), "empty"),
    ("wndPvPDuelPanel", ("QEL_ENABLE_PVP_TOURNAMENT",), True, ("Hide", "Destroy"), "empty"),
    ("wndReward", ("QEL_ENABLE_REWARD_SYSTEM",), True, ("Hide", "Destroy"), "empty"),
    ("wndExchangeLog", ("QEL_ENABLE_EXCHANGE_LOG",), True, ("Destroy",), None),
    ("wndMultiWheel", ("QEL_ENABLE_WHEEL_OF_FORTUNE",), True, ("Destroy",), None),
    ("wndMultiWheelIcon", ("QEL_ENABLE_WHEEL_OF_FORTUNE",), True, ("Destroy",), None),
    ("wndAutoHunt", ("QEL_ENABLE_AUTO_HUNT",), True, ("Destroy",), None),
    ("wndEventManager", ("QEL_ENABLE_EVENT_MANAGER",), True, ("Destroy",), None),
    ("wndEventIcon", ("QEL_ENABLE_EVENT_MANAGER",), True, ("Destroy",), None),
    ("wndSkillChoose", ("QEL_ENABLE_SKILL_SELECT_SYSTEM",), True, ("Destroy",), None),
    ("wndCubeRenewal", ("QEL_ENABLE_CUBE_RENEWAL",), True, ("Destroy",), None),
    ("wndCollectiveMenu", ("QEL_ENABLE_COLLECTIVE_MENU",), True, ("Destroy",), None),
    ("wndBattlePassExtended", ("QEL_ENABLE_EXTENDED_BATTLE_PASS",), True, ("Hide", "Destroy"), None),
    ("wndDungeonInfo", ("QEL_ENABLE_TELEPORT_DUNGEON",), True, ("Hide", "Destroy"), None),
    ("wndShout", ("QEL_ENABLE_AUTO_CHAT",), True, ("Destroy",), None),
    ("wndRenderTarget", ("QEL_ENABLE_RENDER_TARGET_SYSTEM",), True, ("Close", "Destroy"), "empty"),
    ("wndDeleteItem", ("QEL_ENABLE_ITEM_BULK_DELETE_SELL",), True, ("Destroy",), None),
    ("wndAutoSellList", ("QEL_ENABLE_ITEM_BULK_DELETE_SELL",), True, ("Destroy",), None),
    ("wndSwitchbot", ("QEL_ENABLE_SWITCHBOT",), True, ("Destroy",), None),
    ("wndChangeLook", ("QEL_ENABLE_CHANGELOOK_SYSTEM",), True, ("Destroy",), None),
    ("wndRank", ("QEL_ENABLE_GLOBAL_RANK_SYSTEM",), True, ("Hide", "Destroy"), None),
    # The biologist window is only hidden: its own teardown is not run.
    ("wndBioWindow", ("QEL_ENABLE_BIOLOG_SYSTEM",), True, ("Hide",), None),
)

# Teardown, second phase: (attributes, switches, only when it holds a window).
_REMOVE_ROWS = (
    (("mallPageDlg",), (), False),
    (("wndGuild", "wndMessenger", "wndUICurtain", "wndChat", "wndTaskBar"), (), False),
    (("wndExpandedTaskBar",), (), True),
    (("wndEnergyBar", "wndCharacter", "wndInventory"), (), False),
    (("wndDragonSoul",), (), True),
    (("wndDragonSoulRefine",), (), True),
    (("dlgExchange", "dlgPointReset", "dlgShop", "dlgRestart", "dlgSystem", "dlgPassword", "hyperlinkItemTooltip",
      "tooltipItem", "tooltipSkill", "wndMiniMap", "wndSafebox", "wndMall", "wndParty", "wndHelp", "wndCube",
      "wndCubeResult"), (), False),
    (("wndChangerWindow",), ("QEL_ENABLE_BONUS_CHANGER",), False),
    (("privateShopBuilder", "inputDialog", "wndChatLog", "dlgRefineNew", "wndGuildBuilding", "wndGameButton",
      "tipBoard", "bigBoard", "wndItemSelect"), (), False),
    (("wndChestDropInfo",), ("QEL_ENABLE_CHEST_DROP_INFO",), False),
    (("wndRangeShop",), ("QEL_ENABLE_RANGE_NPC_SYSTEM",), False),
    (("wndAutoSkillReader",), ("QEL_ENABLE_AUTO_SKILL_READER",), False),
    (("wndItemShop",), ("QEL_ENABLE_ITEMSHOP",), False),
    (("wndBossDamageRank",), ("QEL_ENABLE_BOSS_MANAGER_AND_TRACKING",), False),
    (("wndRevadiRank",), ("QEL_ENABLE_REVADI_SYSTEM",), False),
    (("wndFatalFury", "wndFatalFuryWar", "wndFatalFuryBackWar"), (), False),
    (("wndExchangeLog",), ("QEL_ENABLE_EXCHANGE_LOG",), False),
    (("wndMultiWheel", "wndMultiWheelIcon"), ("QEL_ENABLE_WHEEL_OF_FORTUNE",), False),
    (("wndAutoHunt",), ("QEL_ENABLE_AUTO_HUNT",), False),
    (("wndEventManager", "wndEventIcon"), ("QEL_ENABLE_EVENT_MANAGER",), False),
    (("wndSkillChoose",), ("QEL_ENABLE_SKILL_SELECT_SYSTEM",), False),
    (("wndCubeRenewal",), ("QEL_ENABLE_CUBE_RENEWAL",), False),
    (("wndCollectiveMenu",), ("QEL_ENABLE_COLLECTIVE_MENU",), False),
    (("wndBattlePassExtended",), ("QEL_ENABLE_EXTENDED_BATTLE_PASS",), False),
    (("wndDungeonInfo",), ("QEL_ENABLE_TELEPORT_DUNGEON",), False),
    (("wndShout",), ("QEL_ENABLE_AUTO_CHAT",), False),
    (("wndDeleteItem",), ("QEL_ENABLE_ITEM_BULK_DELETE_SELL",), False),
    (("wndSwitchbot",), ("QEL_ENABLE_SWITCHBOT",), False),
    (("wndRank",), ("QEL_ENABLE_GLOBAL_RANK_SYSTEM",), False),
    (("wndReward",), ("QEL_ENABLE_REWARD_SYSTEM",), False),
    (("wndBioWindow",), ("QEL_ENABLE_BIOLOG_SYSTEM",), False),
    (("wndInventoryNew",), ("QEL_ENABLE_SPECIAL_STORAGE",), False),
    (("wndAcceCombine", "wndAcceAbsorption"), ("ENABLE_ACCE_COSTUME_SYSTEM",), False),
    (("wndLootFilter",), ("__KW_OFFICIAL_LOOT_FILTER__",), True),
)

# Hiding every window: (attribute, switches, only when it holds a window, call).
_HIDE_ALL_ROWS = (
    ("wndWiki", (), True, "Hide"),
    ("wndTaskBar", (), True, "Hide"),
    ("wndEnergyBar", (), True, "Hide"),
    ("wndCharacter", (), True, "Hide"),
    ("wndInventory", (), True, "Hide"),
    ("wndDragonSoul", ("ENABLE_DRAGON_SOUL_SYSTEM",), False, "Hide"),
    ("wndDragonSoulRefine", ("ENABLE_DRAGON_SOUL_SYSTEM",), False, "Hide"),
    ("wndChat", (), True, "Hide"),
    ("wndMiniMap", (), True, "Hide"),
    ("wndMessenger", (), True, "Hide"),
    ("wndGuild", (), True, "Hide"),
    ("wndExpandedTaskBar", (), True, "Hide"),
    ("wndChestDropInfo", ("QEL_ENABLE_CHEST_DROP_INFO",), True, "Hide"),
    ("wndRangeShop", ("QEL_ENABLE_RANGE_NPC_SYSTEM",), True, "Hide"),
    ("wndAutoSkillReader", ("QEL_ENABLE_AUTO_SKILL_READER",), True, "Hide"),
    ("wndExchangeLog", ("QEL_ENABLE_EXCHANGE_LOG",), True, "Hide"),
    ("wndMultiWheel", ("QEL_ENABLE_WHEEL_OF_FORTUNE",), True, "Hide"),
    ("wndMultiWheelIcon", ("QEL_ENABLE_WHEEL_OF_FORTUNE",), True, "Hide"),
    ("wndAutoHunt", ("QEL_ENABLE_AUTO_HUNT",), True, "Hide"),
    ("wndEventManager", ("QEL_ENABLE_EVENT_MANAGER",), True, "Hide"),
    ("wndEventIcon", ("QEL_ENABLE_EVENT_MANAGER",), True, "Hide"),
    ("wndSkillChoose", ("QEL_ENABLE_SKILL_SELECT_SYSTEM",), True, "Hide"),
    ("wndCubeRenewal", ("QEL_ENABLE_CUBE_RENEWAL",), True, "Hide"),
    ("wndChangeLook", ("QEL_ENABLE_CHANGELOOK_SYSTEM",), True, "Close"),
    ("wndCollectiveMenu", ("QEL_ENABLE_COLLECTIVE_MENU",), True, "Hide"),
    ("wndShout", ("QEL_ENABLE_AUTO_CHAT",), True, "Hide"),
    ("wndRenderTarget", ("QEL_ENABLE_RENDER_TARGET_SYSTEM",), True, "Close"),
    ("wndDeleteItem", ("QEL_ENABLE_ITEM_BULK_DELETE_SELL",), True, "Hide"),
    ("wndSwitchbot", ("QEL_ENABLE_SWITCHBOT",), True, "Hide"),
    ("wndRank", ("QEL_ENABLE_GLOBAL_RANK_SYSTEM",), True, "Hide"),
    ("wndInventoryNew", ("QEL_ENABLE_SPECIAL_STORAGE",), True, "Hide"),
    ("wndBioWindow", ("QEL_ENABLE_BIOLOG_SYSTEM",), True, "Hide"),
    ("wndMoveChannel", ("ENABLE_MOVE_CHANNEL",), True, "Hide"),
    ("wndWonExchange", ("ENABLE_WON_EXCHANGE_WINDOW",), False, "Hide"),
    ("wndDungeonInfo", ("QEL_ENABLE_TELEPORT_DUNGEON",), True, "Close"),
    ("wndItemShop", ("QEL_ENABLE_ITEMSHOP",), True, "Hide"),
    ("wndReward", ("QEL_ENABLE_REWARD_SYSTEM",), True, "Hide"),
    ("wndZubshopBusiness", ("ENABLE_ZUBSHOP_RENEWAL",), True, "Hide"),
    ("wndZubshopSearchShop", ("ENABLE_ZUBSHOP_RENEWAL",), True, "Hide"),
    ("wndZubshopShopSkin", ("ENABLE_ZUBSHOP_RENEWAL", "EXTEND_ZUBSHOP_ULTIMATE"), True, "Hide"),
)

# The windows a temporary hide considers after the core nine: (attribute, switches, only when
# it holds a window).
_HIDE_CORE = ("wndTaskBar", "wndCharacter", "wndInventory", "wndMiniMap", "wndGuild", "wndMessenger", "wndChat",
              "wndParty", "wndGameButton")
_HIDE_CANDIDATE_ROWS = (
    ("wndEnergyBar", (), True),
    ("wndExpandedTaskBar", (), True),
    ("wndDragonSoul", ("ENABLE_DRAGON_SOUL_SYSTEM",), False),
    ("wndDragonSoulRefine", ("ENABLE_DRAGON_SOUL_SYSTEM",), False),
    ("wndMoveChannel", ("ENABLE_MOVE_CHANNEL",), True),
    ("wndWonExchange", ("ENABLE_WON_EXCHANGE_WINDOW",), True),
    ("wndZubshopBusiness", ("ENABLE_ZUBSHOP_RENEWAL",), False),
    ("wndZubshopSearchShop", ("ENABLE_ZUBSHOP_RENEWAL",), False),
    ("wndZubshopShopSkin", ("ENABLE_ZUBSHOP_RENEWAL", "EXTEND_ZUBSHOP_ULTIMATE"), False),
    ("wndInventoryNew", ("QEL_ENABLE_SPECIAL_STORAGE",), True),
    ("wndLootFilter", ("__KW_OFFICIAL_LOOT_FILTER__",), True),
    ("wndChestDropInfo", ("QEL_ENABLE_CHEST_DROP_INFO",), True),
    ("wndRangeShop", ("QEL_ENABLE_RANGE_NPC_SYSTEM",), True),
    ("wndAutoSkillReader", ("QEL_ENABLE_AUTO_SKILL_READER",), False),
    ("wndShout", ("QEL_ENABLE_AUTO_CHAT",), True),
    ("wndExchangeLog", ("QEL_ENABLE_EXCHANGE_LOG",), True),
    ("wndCollectiveMenu", ("QEL_ENABLE_COLLECTIVE_MENU",), True),
    ("wndDeleteItem", ("QEL_ENABLE_ITEM_BULK_DELETE_SELL",), True),
    ("wndSkillChoose", ("QEL_ENABLE_SKILL_SELECT_SYSTEM",), True),
    ("wndCubeRenewal", ("QEL_ENABLE_CUBE_RENEWAL",), True),
    ("wndMultiWheel", ("QEL_ENABLE_WHEEL_OF_FORTUNE",), True),
    ("wndMultiWheelIcon", ("QEL_ENABLE_WHEEL_OF_FORTUNE",), True),
    ("wndAutoHunt", ("QEL_ENABLE_AUTO_HUNT",), True),
    ("wndEventManager", ("QEL_ENABLE_EVENT_MANAGER",), True),
    ("wndEventIcon", ("QEL_ENABLE_EVENT_MANAGER",), True),
    ("wndAcceCombine", ("ENABLE_ACCE_COSTUME_SYSTEM",), True),
    ("wndAcceAbsorption", ("ENABLE_ACCE_COSTUME_SYSTEM",), True),
    ("wndSwitchbot", ("QEL_ENABLE_SWITCHBOT",), True),
    ("wndBioWindow", ("QEL_ENABLE_BIOLOG_SYSTEM",), True),
    ("wndRenderTarget", ("QEL_ENABLE_RENDER_TARGET_SYSTEM",), True),
    ("wndBattlePassExtended", ("QEL_ENABLE_EXTENDED_BATTLE_PASS",), True),
    ("wndReward", ("QEL_ENABLE_REWARD_SYSTEM",), True),
    ("wndDungeonInfo", ("QEL_ENABLE_TELEPORT_DUNGEON",), True),
    ("wndItemShop", ("QEL_ENABLE_ITEMSHOP",), True),
    ("wndRank", ("QEL_ENABLE_GLOBAL_RANK_SYSTEM",), True),
    ("dlgSystem", (), True),
)

QUEST_ICON_PATH = "d:/quor vuva/ui/game/quest/questicon/%s"
WHISPER_BUTTON_IMAGE = "d:/quor vuva/ui/game/windows/btn_mail_up.sub"
GAME_MASTER_LABEL_COLOR = 0xFFFFA200
# Quest label colours, in the order they are tried: a later hit overwrites an earlier one.
QUEST_LABEL_COLORS = (
    ("blue", 0xFF0099FF),
    ("golden", 0xFFFFA200),
    ("purple", 0xFFCC33FF),
    ("fucsia", 0xFFCC0099),
    ("aqua", 0xFF00FFFF),
    ("green", 0xFF00E600),
)
BUTTON_COLUMN_TOP = 170
BUTTON_COLUMN_STEP = 63
BUTTON_COLUMN_RESERVED_HEIGHT = 330
QUEST_COLUMN_WIDTH = 100
WHISPER_COLUMN_WIDTH = 50
WHISPER_CASCADE_STEP = 30
WHISPER_CASCADE_COUNT = 5
DUEL_MAP_NAME = "varek2_map_t3"
PRIVATE_SHOP_NAME_LENGTH = 32


def _ButtonColumn(screenHeight):
    """The top of a button column and how many buttons one column holds. A screen too low for
    one button still gets a column of one instead of a division by zero."""
    top = BUTTON_COLUMN_TOP * screenHeight // 600
    count = max(1, (screenHeight - BUTTON_COLUMN_RESERVED_HEIGHT) // BUTTON_COLUMN_STEP)
    return top, count


class Interface(object):
    """Owner of every window of the game phase."""

    def __init__(self):
        systemSetting.SetInterfaceHandler(self)
        for name, value, switches in _CONSTRUCTED:
            if switches and not _AllOn(switches):
                continue
            setattr(self, name, value() if callable(value) else value)
        event.SetInterfaceWindow(self)

    def __del__(self):
        # During the runtime's shutdown the engine modules may be gone already.
        if systemSetting is None or event is None:
            return
        systemSetting.DestroyInterfaceHandler()
        event.SetInterfaceWindow(None)

    def __Pass(self):
        pass

    def EmptyFunction(self):
        pass

    # Building

    def MakeInterface(self):
        self.__MakeMessengerWindow()
        self.__MakeGuildWindow()
        self.__MakeChatWindow()
        self.__MakeParty()
        self.__MakeWindows()
        self.__MakeDialogs()
        self.__MakeUICurtain()
        self.__MakeTaskBar()
        self.__MakeGameButtonWindow()
        self.__MakeHelpWindow()
        self.__MakeTipBoard()
        self.__MakeWebWindow()
        self.__MakeCubeWindow()
        self.__MakeCubeResultWindow()
        if getattr(constInfo, "QEL_ENABLE_BONUS_CHANGER", False):
            self.__MakeChangerWindow()
        if app.ENABLE_ACCE_COSTUME_SYSTEM:
            self.__MakeAcceWindow()
        if app.QEL_ENABLE_CUBE_RENEWAL:
            self.__MakeCubeRenewal()
        self.__MakeItemSelectWindow()
        if app.QEL_ENABLE_AUTO_CHAT:
            self.__MakeShoutWindow()

        self.questButtonList = []
        self.whisperButtonList = []
        self.whisperDialogDict = {}
        self.privateShopAdvertisementBoardDict = {}

        self.__BindToolTips()
        self.__InitWhisper()
        self.DRAGON_SOUL_IS_QUALIFIED = bool(app.ENABLE_NO_DSS_QUALIFICATION)

    def __BindToolTips(self):
        item = self.tooltipItem
        self.wndInventory.SetItemToolTip(item)
        if app.ENABLE_DRAGON_SOUL_SYSTEM:
            self.wndDragonSoul.SetItemToolTip(item)
            self.wndDragonSoulRefine.SetItemToolTip(item)
        self.wndSafebox.SetItemToolTip(item)
        self.wndCube.SetItemToolTip(item)
        self.wndCubeResult.SetItemToolTip(item)
        if app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
            self.wndDeleteItem.SetItemToolTip(item)
            self.wndAutoSellList.SetItemToolTip(item)
        if app.ENABLE_ACCE_COSTUME_SYSTEM:
            self.wndAcceCombine.SetItemToolTip(item)
            self.wndAcceAbsorption.SetItemToolTip(item)
        if app.QEL_ENABLE_SPECIAL_STORAGE:
            self.wndInventoryNew.SetItemToolTip(item)
        if app.QEL_ENABLE_SWITCHBOT and self.wndSwitchbot:
            self.wndSwitchbot.SetItemToolTip(item)
            self.RecreateSwitchbotWindow()
        if app.QEL_ENABLE_CHANGELOOK_SYSTEM and self.wndChangeLook:
            self.wndChangeLook.SetItemToolTip(item)
        if app.QEL_ENABLE_BIOLOG_SYSTEM and self.wndBioWindow:
            self.wndBioWindow.SetItemToolTip(item)
        self.wndMall.SetItemToolTip(item)
        self.wndCharacter.SetSkillToolTip(self.tooltipSkill)
        self.wndTaskBar.SetItemToolTip(item)
        self.wndTaskBar.SetSkillToolTip(self.tooltipSkill)
        self.wndGuild.SetSkillToolTip(self.tooltipSkill)
        self.wndItemSelect.SetItemToolTip(item)
        self.dlgShop.SetItemToolTip(item)
        self.dlgExchange.SetItemToolTip(item)
        self.privateShopBuilder.SetItemToolTip(item)

    def __MakeWindows(self):
        wndCharacter = uiCharacter.CharacterWindow()
        wndInventory = uiInventory.InventoryWindow()
        wndInventory.BindInterfaceClass(self)
        if app.QEL_ENABLE_SPECIAL_STORAGE:
            wndInventoryNew = uiSpecialInventory.InventoryWindowNew()
            wndInventoryNew.BindInterfaceClass(self)
        if app.ENABLE_DRAGON_SOUL_SYSTEM:
            wndDragonSoul = uiDragonSoul.DragonSoulWindow()
            wndDragonSoulRefine = uiDragonSoul.DragonSoulRefineWindow()
        else:
            wndDragonSoul = None
            wndDragonSoulRefine = None
        wndMiniMap = uiMiniMap.MiniMap()
        wndSafebox = uiSafebox.SafeboxWindow()
        if app.QEL_ENABLE_CHEST_DROP_INFO:
            wndSafebox.BindInterface(self)
        self.wndMall = uiSafebox.MallWindow()
        wndChatLog = uiChat.ChatLogWindow()
        wndChatLog.BindInterface(self)

        self.wndCharacter = wndCharacter
        self.wndInventory = wndInventory
        self.wndDragonSoul = wndDragonSoul
        self.wndDragonSoulRefine = wndDragonSoulRefine
        self.wndMiniMap = wndMiniMap
        self.wndSafebox = wndSafebox
        self.wndChatLog = wndChatLog
        if app.QEL_ENABLE_SPECIAL_STORAGE:
            self.wndInventoryNew = wndInventoryNew

        for switch, name, make in self.__FeatureWindows():
            if not _IsOn(switch):
                continue
            setattr(self, name, make())
            if name == "wndMultiWheel":
                self.wndMultiWheelIcon = uiwheeloffortune.WheelFortuneIcon()
                self.wndMultiWheelIcon.SetPosition(wndMgr.GetScreenWidth() - WHEEL_ICON_RIGHT_OFFSET, WHEEL_ICON_Y)
                self.wndMultiWheelIcon.Show()

        if app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
            self.wndDeleteItem = uiDeleteItem.DeleteItem()
            self.wndDeleteItem.BindInterface(self)
            self.wndDeleteItem.Hide()
            self.wndAutoSellList = uiAutoSellList.AutoSellListWindow()
            self.wndAutoSellList.Hide()
            if self.wndInventory:
                self.wndInventory.SetDeleteItemDlg(self.wndDeleteItem)
            if app.QEL_ENABLE_SPECIAL_STORAGE and self.wndInventoryNew:
                self.wndInventoryNew.SetDeleteItemDlg(self.wndDeleteItem)
            if self.wndDragonSoul:
                self.wndDragonSoul.SetDeleteItemDlg(self.wndDeleteItem)

        if app.ENABLE_DRAGON_SOUL_SYSTEM:
            self.wndDragonSoul.SetDragonSoulRefineWindow(self.wndDragonSoulRefine)
            self.wndDragonSoulRefine.SetInventoryWindows(self.wndInventory, self.wndDragonSoul)
            self.wndInventory.SetDragonSoulRefineWindow(self.wndDragonSoulRefine)

        if app.ENABLE_MOVE_CHANNEL:
            self.wndMoveChannel = uiMoveChannel.MoveChannelWindow()
        if app.ENABLE_WON_EXCHANGE_WINDOW:
            self.wndWonExchange = uiWonExchange.WonExchangeWindow()
            self.wndWonExchange.BindInterface(self)
        if app.ENABLE_ZUBSHOP_RENEWAL:
            self.wndZubshopBusiness = uizubshop.ZubrakShopBusinessBoard()
            self.wndZubshopSearchShop = uizubshop.ZubrakSearchShopBoard()
            if app.EXTEND_ZUBSHOP_PRO:
                self.wndZubshopSearchShop.SetOpenWhisper(self.__WeakWhisperOpener())
            if app.EXTEND_ZUBSHOP_ULTIMATE:
                self.wndZubshopShopSkin = uizubshop.ZubrakShopSkinBoard()
        if app.__KW_OFFICIAL_LOOT_FILTER__:
            self.wndLootFilter = uilootingsystem.LootingSystem()

    @staticmethod
    def __FeatureWindows():
        """The feature windows the window builder makes, in order: (switch, attribute, maker)."""
        return (
            ("QEL_ENABLE_CHEST_DROP_INFO", "wndChestDropInfo", lambda: uiChestDropInfo.ChestDropInfoWindow()),
            ("QEL_ENABLE_RANGE_NPC_SYSTEM", "wndRangeShop", lambda: uirangenpc.RangeNPC()),
            ("QEL_ENABLE_AUTO_SKILL_READER", "wndAutoSkillReader", lambda: uiAutoSkillReader.Window()),
            ("QEL_ENABLE_ITEMSHOP", "wndItemShop", lambda: uiItemShopNew.ItemShopWindow()),
            ("QEL_ENABLE_BOSS_MANAGER_AND_TRACKING", "wndBossDamageRank", lambda: uibossmanager.DamageTable()),
            ("QEL_ENABLE_REVADI_SYSTEM", "wndRevadiRank", lambda: uirevadi.RevadiScoreBoard()),
            ("QEL_ENABLE_EXCHANGE_LOG", "wndExchangeLog", lambda: uiExchangeLog.ExchangeLog()),
            ("QEL_ENABLE_EVENT_MANAGER", "wndEventManager", lambda: uiEventCalendarNew.EventCalendarWindow()),
            ("QEL_ENABLE_WHEEL_OF_FORTUNE", "wndMultiWheel", lambda: uiwheeloffortune.WheelFortuneWindow()),
            ("QEL_ENABLE_SKILL_SELECT_SYSTEM", "wndSkillChoose", lambda: uiskillchoose.SkillChoose()),
            ("QEL_ENABLE_COLLECTIVE_MENU", "wndCollectiveMenu", lambda: uiMenuSystem.MenuSystemDialog()),
            ("QEL_ENABLE_EXTENDED_BATTLE_PASS", "wndBattlePassExtended",
             lambda: uiBattlePassExtended.BattlePassWindow()),
            ("QEL_ENABLE_TELEPORT_DUNGEON", "wndDungeonInfo", lambda: uidungeon.DungeonListWindow()),
            ("QEL_ENABLE_SWITCHBOT", "wndSwitchbot", lambda: uiSwitchbot.SwitchbotWindow()),
            ("QEL_ENABLE_CHANGELOOK_SYSTEM", "wndChangeLook", lambda: uichangelook.ChangeLookWindow()),
            ("QEL_ENABLE_GLOBAL_RANK_SYSTEM", "wndRank", lambda: uirank.RankingGUI()),
            ("QEL_ENABLE_REWARD_SYSTEM", "wndReward", lambda: uireward.RewardWindow()),
            ("QEL_ENABLE_BIOLOG_SYSTEM", "wndBioWindow", lambda: uinewbiolog.NewBiologWindow()),
        )

    def __WeakWhisperOpener(self):
        """A callback taking a character name that opens the whisper dialog to it, holding the
        interface only weakly so that no window keeps it alive."""
        def openWhisper(name, interface=weakref.proxy(self)):
            return interface.OpenWhisperDialog(name)
        return openWhisper

    def __MakeDialogs(self):
        self.dlgExchange = uiExchange.ExchangeDialog()
        self.dlgExchange.LoadDialog()
        self.dlgExchange.SetCenterPosition()
        self.dlgExchange.Hide()

        self.dlgPointReset = uiPointReset.PointResetDialog()
        self.dlgPointReset.LoadDialog()
        self.dlgPointReset.Hide()

        self.dlgShop = uiShop.ShopDialog()
        self.dlgShop.LoadDialog()
        if app.QEL_ENABLE_CHEST_DROP_INFO:
            self.dlgShop.BindInterface(self)
        self.dlgShop.Hide()

        self.dlgRestart = uiRestart.RestartDialog()
        self.dlgRestart.LoadDialog()
        self.dlgRestart.Hide()

        self.dlgSystem = uiSystem.SystemDialog()
        self.dlgSystem.LoadDialog()
        self.dlgSystem.SetOpenHelpWindowEvent(ui.__mem_func__(self.OpenHelpWindow))
        self.dlgSystem.BindInterface(self)
        self.dlgSystem.Hide()

        self.dlgPassword = uiSafebox.PasswordDialog()
        self.dlgPassword.Hide()

        self.hyperlinkItemTooltip = uiToolTip.HyperlinkItemToolTip()
        self.hyperlinkItemTooltip.Hide()

        self.tooltipItem = uiToolTip.ItemToolTip()
        self.tooltipItem.Hide()

        self.tooltipSkill = uiToolTip.SkillToolTip()
        self.tooltipSkill.Hide()

        self.privateShopBuilder = uiPrivateShopBuilder.PrivateShopBuilder()
        self.privateShopBuilder.Hide()

        self.dlgRefineNew = uiRefine.RefineDialogNew()
        self.dlgRefineNew.Hide()

    def __MakeUICurtain(self):
        wndUICurtain = ui.Bar("TOP_MOST")
        wndUICurtain.SetSize(wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight())
        wndUICurtain.SetColor(0x77000000)
        wndUICurtain.Hide()
        self.wndUICurtain = wndUICurtain

    def __MakeMessengerWindow(self):
        self.wndMessenger = uiMessenger.MessengerWindow()
        self.wndMessenger.SetWhisperButtonEvent(self.__WeakWhisperOpener())
        self.wndMessenger.SetGuildButtonEvent(ui.__mem_func__(self.ToggleGuildWindow))

    def __MakeGuildWindow(self):
        self.wndGuild = uiGuild.GuildWindow()

    def __MakeChatWindow(self):
        wndChat = uiChat.ChatWindow()
        wndChat.SetSize(wndChat.CHAT_WINDOW_WIDTH, 0)
        wndChat.SetPosition(wndMgr.GetScreenWidth() // 2 - wndChat.CHAT_WINDOW_WIDTH // 2,
                            wndMgr.GetScreenHeight() - wndChat.EDIT_LINE_HEIGHT - 37)
        wndChat.SetHeight(200)
        wndChat.Refresh()
        wndChat.Show()
        self.wndChat = wndChat
        self.wndChat.BindInterface(self)
        self.wndChat.SetSendWhisperEvent(ui.__mem_func__(self.OpenWhisperDialogWithoutTarget))
        self.wndChat.SetOpenChatLogEvent(ui.__mem_func__(self.ToggleChatLogWindow))
        if app.QEL_ENABLE_CHAT_STOP:
            self.wndChat.SetChatStopEvent(ui.__mem_func__(self.ToggleChatStopEvent))
        if app.QEL_ENABLE_AUTO_CHAT:
            self.wndChat.SetAutoChatEvent(ui.__mem_func__(self.OpenShoutWindow))

    def __MakeTaskBar(self):
        wndTaskBar = uiTaskBar.TaskBar()
        wndTaskBar.LoadWindow()
        self.wndTaskBar = wndTaskBar
        TaskBar = uiTaskBar.TaskBar
        wndTaskBar.SetToggleButtonEvent(TaskBar.BUTTON_CHARACTER, ui.__mem_func__(self.ToggleCharacterWindowStatusPage))
        wndTaskBar.SetToggleButtonEvent(TaskBar.BUTTON_INVENTORY, ui.__mem_func__(self.ToggleInventoryWindow))
        wndTaskBar.SetToggleButtonEvent(TaskBar.BUTTON_MESSENGER, ui.__mem_func__(self.ToggleMessenger))
        wndTaskBar.SetToggleButtonEvent(TaskBar.BUTTON_SYSTEM, ui.__mem_func__(self.ToggleSystemDialog))
        if app.QEL_ENABLE_EVENT_MANAGER:
            wndTaskBar.SetToggleButtonEvent(TaskBar.BUTTON_CALENDAR, ui.__mem_func__(self.OpenEventCalendar))

        if constInfo.QEL_ENABLE_TASKBAR_MENU:
            self.__MakeExpandedTaskBar()
        else:
            wndTaskBar.SetToggleButtonEvent(TaskBar.BUTTON_CHAT, ui.__mem_func__(self.ToggleChat))

        self.wndEnergyBar = None
        if app.ENABLE_ENERGY_SYSTEM:
            wndEnergyBar = uiTaskBar.EnergyBar()
            wndEnergyBar.LoadWindow()
            self.wndEnergyBar = wndEnergyBar

    def __MakeExpandedTaskBar(self):
        self.wndTaskBar.SetToggleButtonEvent(uiTaskBar.TaskBar.BUTTON_EXPAND,
                                             ui.__mem_func__(self.ToggleExpandedButton))
        Expanded = uiTaskBar.ExpandedTaskBar
        self.wndExpandedTaskBar = Expanded()
        bar = self.wndExpandedTaskBar
        bar.LoadWindow()
        bar.SetToggleButtonEvent(Expanded.BUTTON_DRAGON_SOUL, ui.__mem_func__(self.ToggleDragonSoulWindow))
        bar.Show()
        features = ((Expanded.MENU_BUTTON_1, "QEL_ENABLE_AUTO_CHAT", "OpenShoutWindow"),
                    (Expanded.MENU_BUTTON_2, "QEL_ENABLE_EXCHANGE_LOG", "OpenExchangeLog"),
                    (Expanded.MENU_BUTTON_3, "QEL_ENABLE_SWITCHBOT", "ToggleSwitchbotWindow"))
        for button, switch, operation in features:
            handler = getattr(self, operation) if getattr(app, switch) else self.__Pass
            bar.SetToggleButtonEvent(button, ui.__mem_func__(handler))
        bar.SetToggleButtonEvent(Expanded.MENU_BUTTON_4, ui.__mem_func__(self.OpenFatalFury))
        try:
            bar.SetToolTipText(Expanded.MENU_BUTTON_4, localeInfo.S105("S105_KAOS_ARENASI", "Kaos Arenasi"))
        except Exception:
            # The tool tip is a nicety: a locale without the text leaves the button without one.
            pass
        for number in range(5, 11):
            bar.SetToggleButtonEvent(getattr(Expanded, "MENU_BUTTON_%d" % number), ui.__mem_func__(self.__Pass))

    def __MakeParty(self):
        wndParty = uiParty.PartyWindow()
        wndParty.Hide()
        self.wndParty = wndParty

    def __MakeGameButtonWindow(self):
        wndGameButton = uiGameButton.GameButtonWindow()
        wndGameButton.SetTop()
        wndGameButton.Show()
        wndGameButton.SetButtonEvent("STATUS", ui.__mem_func__(self.__OnClickStatusPlusButton))
        wndGameButton.SetButtonEvent("SKILL", ui.__mem_func__(self.__OnClickSkillPlusButton))
        wndGameButton.SetButtonEvent("QUEST", ui.__mem_func__(self.__OnClickQuestButton))
        wndGameButton.SetButtonEvent("HELP", ui.__mem_func__(self.__OnClickHelpButton))
        wndGameButton.SetButtonEvent("BUILD", ui.__mem_func__(self.__OnClickBuildButton))
        self.wndGameButton = wndGameButton

    def __MakeHelpWindow(self):
        self.wndHelp = uiHelp.HelpWindow()
        self.wndHelp.LoadDialog()
        self.wndHelp.SetCloseEvent(ui.__mem_func__(self.CloseHelpWindow))
        self.wndHelp.Hide()

    def __MakeTipBoard(self):
        if app.QEL_ENABLE_RENEWAL_NOTICE:
            self.tipBoard = uiTip.TipBoardNew()
        else:
            self.tipBoard = uiTip.TipBoard()
        self.tipBoard.Hide()
        self.bigBoard = uiTip.BigBoard()
        self.bigBoard.Hide()

    if app.QEL_ENABLE_AUTO_CHAT:
        def __MakeShoutWindow(self):
            self.wndShout = uishout.ShoutManager()
            self.wndShout.LoadWindow()
            self.wndShout.Hide()

    def __MakeWebWindow(self):
        if not constInfo.IN_GAME_SHOP_ENABLE:
            return
        import uiWeb
        self.wndWeb = uiWeb.WebWindow()
        self.wndWeb.LoadWindow()
        self.wndWeb.Hide()

    def __MakeCubeWindow(self):
        self.wndCube = uiCube.CubeWindow()
        self.wndCube.LoadWindow()
        self.wndCube.Hide()

    def __MakeCubeResultWindow(self):
        self.wndCubeResult = uiCube.CubeResultWindow()
        self.wndCubeResult.LoadWindow()
        self.wndCubeResult.Hide()

    if getattr(constInfo, "QEL_ENABLE_BONUS_CHANGER", False):
        def __MakeChangerWindow(self):
            self.wndChangerWindow = uiBonusChanger.ChangerWindow()
            self.wndChangerWindow.LoadWindow()
            self.wndChangerWindow.Hide()

    if app.ENABLE_ACCE_COSTUME_SYSTEM:
        def __MakeAcceWindow(self):
            self.wndAcceCombine = uiacce.CombineWindow()
            self.wndAcceCombine.LoadWindow()
            self.wndAcceCombine.Hide()
            self.wndAcceAbsorption = uiacce.AbsorbWindow()
            self.wndAcceAbsorption.LoadWindow()
            self.wndAcceAbsorption.Hide()
            if self.wndInventory:
                self.wndInventory.SetAcceWindow(self.wndAcceCombine, self.wndAcceAbsorption)
            # Without the special storage its attribute does not exist at all.
            if app.QEL_ENABLE_SPECIAL_STORAGE and self.wndInventoryNew:
                self.wndInventoryNew.SetAcceWindow(self.wndAcceCombine, self.wndAcceAbsorption)

    if app.QEL_ENABLE_CUBE_RENEWAL:
        def __MakeCubeRenewal(self):
            self.wndCubeRenewal = uicuberenewal.CubeRenewalWindows()
            self.wndCubeRenewal.BindToolTipItem(self.tooltipItem)
            if app.QEL_ENABLE_CHEST_DROP_INFO:
                self.wndCubeRenewal.BindInterface(self)
            self.wndCubeRenewal.Hide()

    def __MakeItemSelectWindow(self):
        self.wndItemSelect = uiSelectItem.SelectItemWindow()
        self.wndItemSelect.Hide()

    # Teardown

    def Close(self):
        if self.wndWiki:
            self.wndWiki.Close()
            self.wndWiki.Hide()
            self.wndWiki.Destroy()
            del self.wndWiki
            self.wndWiki = None

        if self.dlgWhisperWithoutTarget:
            self.dlgWhisperWithoutTarget.Destroy()
            del self.dlgWhisperWithoutTarget

        if app.QEL_ENABLE_EVENT_MANAGER:
            # The event schedule belongs to this game phase; the next one starts without it.
            uiEventCalendarNew.ClearServerData()

        # Closing the shared curtain runs its done events while every window still exists.
        if "QuestCurtain" in vars(uiQuest.QuestDialog):
            uiQuest.QuestDialog.QuestCurtain.Close()
            del uiQuest.QuestDialog.QuestCurtain

        for dialog in list(self.wndQuestWindow.values()):
            dialog.nextCurtainMode = -1
            dialog.CloseSelf()
        self.wndQuestWindow = {}

        for name, switches, mustHold, calls, then in _CLOSE_ROWS:
            if switches and not _AllOn(switches):
                continue
            window = getattr(self, name)
            if mustHold and not window:
                continue
            for call in calls:
                getattr(window, call)()
            if then == "empty":
                setattr(self, name, None)

        self.__DestroyTreasureHuntWindows()

        if self.mallPageDlg:
            self.mallPageDlg.Destroy()
        if self.wndItemSelect:
            self.wndItemSelect.Destroy()
        self.wndChatLog.Destroy()

        for button in self.questButtonList:
            button.SetEvent(0)
        for button in self.whisperButtonList:
            button.SetEvent(0)
        for dialog in self.whisperDialogDict.values():
            dialog.Destroy()
        for board in self.guildScoreBoardDict.values():
            board.Destroy()
        if app.QEL_ENABLE_GUILD_STATISTICS and self.wndGuildWarScoreRank:
            self.wndGuildWarScoreRank.Destroy()
            self.wndGuildWarScoreRank = None
        for dialog in self.equipmentDialogDict.values():
            dialog.Destroy()

        for names, switches, onlyHeld in _REMOVE_ROWS:
            if switches and not _AllOn(switches):
                continue
            for name in names:
                if onlyHeld and not getattr(self, name):
                    continue
                delattr(self, name)

        self.questButtonList = []
        self.whisperButtonList = []
        self.whisperDialogDict = {}
        self.privateShopAdvertisementBoardDict = {}
        self.guildScoreBoardDict = {}
        self.equipmentDialogDict = {}

        uiChat.DestroyChatInputSetWindow()

    # Treasure hunt and treasure island

    def IsTreasureHuntAvailable(self):
        return uiTreasureHunt is not None

    def __MakeTreasureHuntWindow(self):
        if uiTreasureHunt is None:
            return None
        if not self.wndTreasureHunt:
            try:
                window = uiTreasureHunt.TreasureHuntEvent()
                window.BindInterface(self)
                if self.tooltipItem:
                    window.BindTooltip(self.tooltipItem)
                self.wndTreasureHunt = window
            except Exception as error:
                dbg.TraceError("DAZADA: Dazada Koyu penceresi kurulamadi: %s" % error)
                self.wndTreasureHunt = None
        return self.wndTreasureHunt

    def __MakeTreasureIslandWindow(self):
        if uiTreasureHuntDungeon is None:
            return None
        if not self.wndTreasureIsland:
            try:
                window = uiTreasureHuntDungeon.TreasureIsland()
                window.BindInterface(self)
                self.wndTreasureIsland = window
            except Exception as error:
                dbg.TraceError("DAZADA: Dazada Koyu zindan gostergesi kurulamadi: %s" % error)
                self.wndTreasureIsland = None
        return self.wndTreasureIsland

    def OpenTreasureHunt(self):
        window = self.__MakeTreasureHuntWindow()
        if window:
            window.Open()

    def ToggleTreasureHunt(self):
        window = self.__MakeTreasureHuntWindow()
        if window:
            window.Toggle()

    def CloseTreasureHunt(self):
        if self.wndTreasureHunt:
            self.wndTreasureHunt.Close()

    def HideTreasureIslandUI(self):
        if self.wndTreasureIsland:
            self.wndTreasureIsland.Hide()

    def TreasureHuntEventState(self, remainSeconds):
        if uiTreasureHunt is None:
            return
        uiTreasureHunt.treasureHunt.SetEventRemainSeconds(remainSeconds)
        constInfo.IS_ENABLE_TREASURE_HUNT_EVENT = remainSeconds != 0
        if remainSeconds == 0:
            self.CloseTreasureHunt()

    def TreasureHuntProcess(self, packetType, data=None):
        if uiTreasureHunt is None:
            return
        hunt = uiTreasureHunt
        if packetType == hunt.GC_MESSAGE:
            if data is None or len(data) < 2:
                return
            value = data[2] if len(data) > 2 else 0
            hunt.TreasureHuntUtil.AppendChat(data[0], data[1], value, self)
            if data[1] in (hunt.MSG_DUNGEON_GIVEUP_1, hunt.MSG_DUNGEON_GIVEUP_2):
                self.HideTreasureIslandUI()
        elif packetType == hunt.GC_UI_INFO:
            if not data:
                return
            constInfo.IS_ENABLE_TREASURE_HUNT_EVENT = data[0] == 1
            window = self.__MakeTreasureHuntWindow()
            if window:
                window.ProcessPacket(packetType, data)
            if data[0] == 0:
                self.HideTreasureIslandUI()
        elif packetType in (hunt.GC_GET_REWARD_SUCCESS, hunt.GC_OPEN_ACCUMULATED_REWARD_LIST,
                            hunt.GC_REWARD_SETTING_SUCCESS, hunt.GC_RESET_REWARD_LIST_SUCCESS):
            if not data:
                return
            window = self.__MakeTreasureHuntWindow()
            if window:
                window.ProcessPacket(packetType, data)
        elif packetType == hunt.GC_DUNGEON_STATE:
            if data is None or len(data) < 10:
                return
            constInfo.IS_ENABLE_TREASURE_HUNT_EVENT = data[0] == 1
            if data[0] == 0:
                self.CloseTreasureHunt()
                self.HideTreasureIslandUI()
                return
            inDungeon, phase, buffMask, goblinHP, goblinMaxHP = data[1], data[2], data[7], data[8], data[9]
            display = self.__MakeTreasureIslandWindow() if inDungeon else self.wndTreasureIsland
            if display:
                display.ProcessDungeonState(inDungeon, phase, goblinHP, goblinMaxHP, buffMask)

    def __DestroyTreasureHuntWindows(self):
        for name in ("wndTreasureHunt", "wndTreasureIsland"):
            window = getattr(self, name)
            if not window:
                continue
            try:
                window.Destroy()
            except Exception:
                # The game phase is ending: a treasure-hunt window that fails its own teardown
                # must not keep the rest of the interface alive.
                pass
            setattr(self, name, None)

    # Showing and hiding

    def ShowDefaultWindows(self):
        self.wndTaskBar.Show()
        self.wndMiniMap.Show()
        self.wndMiniMap.ShowMiniMap()
        if self.wndEnergyBar:
            self.wndEnergyBar.Show()
        if constInfo.QEL_ENABLE_TASKBAR_MENU:
            if constInfo.QEL_ENABLE_TASKBAR_MENU_WARP == 1:
                self.wndExpandedTaskBar.Show()
            else:
                self.wndExpandedTaskBar.Close()

    def ShowAllWindows(self):
        self.wndTaskBar.Show()
        self.wndCharacter.Show()
        self.wndInventory.Show()
        if app.ENABLE_DRAGON_SOUL_SYSTEM:
            self.wndDragonSoul.Show()
            self.wndDragonSoulRefine.Show()
        self.wndChat.Show()
        self.wndMiniMap.Show()
        if self.wndEnergyBar:
            self.wndEnergyBar.Show()
        if self.wndExpandedTaskBar:
            self.wndExpandedTaskBar.Show()
            self.wndExpandedTaskBar.SetTop()

    def HideAllWindows(self):
        for name, switches, mustHold, call in _HIDE_ALL_ROWS:
            if switches and not _AllOn(switches):
                continue
            window = getattr(self, name)
            if mustHold and not window:
                continue
            getattr(window, call)()
        if not self.dlgSystem:
            return
        self.dlgSystem.Hide()
        if self.dlgSystem.gameOptionDlg:
            self.dlgSystem.gameOptionDlg.Hide()

    def __HideWindows(self):
        candidates = [getattr(self, name) for name in _HIDE_CORE]
        for name, switches, mustHold in _HIDE_CANDIDATE_ROWS:
            if switches and not _AllOn(switches):
                continue
            window = getattr(self, name)
            if mustHold and not window:
                continue
            candidates.append(window)

        hidden = tuple(window for window in candidates if window.IsShow())
        for window in hidden:
            window.Hide()

        if self.dlgSystem and self.dlgSystem.gameOptionDlg and self.dlgSystem.gameOptionDlg.IsShow():
            self.dlgSystem.gameOptionDlg.Hide()
        self.HideAllQuestButton()
        self.HideAllWhisperButton()
        if self.wndChat.IsEditMode():
            self.wndChat.CloseChat()
        return hidden

    def __ShowWindows(self, wnds):
        for window in wnds:
            window.Show()
        if not IsQBHide:
            self.ShowAllQuestButton()
        else:
            self.HideAllQuestButton()
        self.ShowAllWhisperButton()

    def HideWindows(self):
        self.__HideWindows()
        if app.QEL_ENABLE_WHEEL_OF_FORTUNE:
            wheel = getattr(self, "wndMultiWheel", None)
            if wheel and wheel.IsShow():
                wheel.Close()

    def __ShowOrHideMiniMapCompanions(self, call):
        if app.QEL_ENABLE_WHEEL_OF_FORTUNE:
            icon = getattr(self, "wndMultiWheelIcon", None)
            if icon:
                getattr(icon, call)()
        if app.QEL_ENABLE_EVENT_MANAGER:
            icon = getattr(self, "wndEventIcon", None)
            if icon:
                getattr(icon, call)()

    def MiniMapHideWindow(self):
        self.__ShowOrHideMiniMapCompanions("Hide")

    def MiniMapShowWindow(self):
        self.__ShowOrHideMiniMapCompanions("Show")

    def SetTopInventory(self):
        if self.wndInventory and self.wndInventory.IsShow():
            self.wndInventory.SetTop()

    # Engine refresh callbacks, skills, exchange and party

    def OnUseSkill(self, slotIndex, coolTime):
        self.wndCharacter.OnUseSkill(slotIndex, coolTime)
        self.wndTaskBar.OnUseSkill(slotIndex, coolTime)
        self.wndGuild.OnUseSkill(slotIndex, coolTime)

    def OnActivateSkill(self, slotIndex):
        self.wndCharacter.OnActivateSkill(slotIndex)
        self.wndTaskBar.OnActivateSkill(slotIndex)

    def OnDeactivateSkill(self, slotIndex):
        self.wndCharacter.OnDeactivateSkill(slotIndex)
        self.wndTaskBar.OnDeactivateSkill(slotIndex)

    def OnChangeCurrentSkill(self, skillSlotNumber):
        self.wndTaskBar.OnChangeCurrentSkill(skillSlotNumber)

    def SelectMouseButtonEvent(self, dir, event):
        self.wndTaskBar.SelectMouseButtonEvent(dir, event)

    def RefreshAlignment(self):
        self.wndCharacter.RefreshAlignment()

    def __RefreshShownSkillReader(self):
        if app.QEL_ENABLE_AUTO_SKILL_READER and self.wndAutoSkillReader and self.wndAutoSkillReader.IsShow():
            self.wndAutoSkillReader.Refresh()

    def RefreshStatus(self):
        self.wndTaskBar.RefreshStatus()
        self.wndCharacter.RefreshStatus()
        self.wndInventory.RefreshStatus()
        if self.wndEnergyBar:
            self.wndEnergyBar.RefreshStatus()
        if app.ENABLE_DRAGON_SOUL_SYSTEM:
            self.wndDragonSoul.RefreshStatus()
        if app.QEL_ENABLE_SPECIAL_STORAGE:
            self.wndInventoryNew.RefreshStatus()
        self.__RefreshShownSkillReader()

    def RefreshStamina(self):
        self.wndTaskBar.RefreshStamina()

    def RefreshSkill(self):
        self.wndCharacter.RefreshSkill()
        self.wndTaskBar.RefreshSkill()

    if app.QEL_ENABLE_HIDE_COSTUME_SYSTEM:
        def RefreshVisibleCostume(self):
            if self.wndInventory:
                self.wndInventory.RefreshVisibleCostume()

    def RefreshInventory(self):
        self.wndTaskBar.RefreshQuickSlot()
        self.wndInventory.RefreshItemSlot()
        if app.ENABLE_DRAGON_SOUL_SYSTEM:
            self.wndDragonSoul.RefreshItemSlot()
        if app.QEL_ENABLE_SPECIAL_STORAGE:
            self.wndInventoryNew.RefreshItemSlot()
        if app.QEL_ENABLE_HIDE_COSTUME_SYSTEM:
            self.wndInventory.RefreshVisibleCostume()
        self.__RefreshShownSkillReader()
        if getattr(constInfo, "QEL_ENABLE_BONUS_CHANGER", False) and getattr(constInfo, "IS_BONUS_CHANGER", False):
            self.UpdateBonusChanger()

    def RefreshCharacter(self):
        self.wndCharacter.RefreshCharacter()
        self.wndTaskBar.RefreshQuickSlot()

    def RefreshQuest(self):
        self.wndCharacter.RefreshQuest()

    def RefreshSafebox(self):
        self.wndSafebox.RefreshSafebox()

    def RefreshMall(self):
        self.wndMall.RefreshMall()

    def OpenItemMall(self):
        if not self.mallPageDlg:
            self.mallPageDlg = uiShop.MallPageDialog()
        self.mallPageDlg.Open()

    def RefreshMessenger(self):
        self.wndMessenger.RefreshMessenger()

    def RefreshGuildInfoPage(self):
        self.wndGuild.RefreshGuildInfoPage()

    def RefreshGuildBoardPage(self):
        self.wndGuild.RefreshGuildBoardPage()

    def RefreshGuildMemberPage(self):
        self.wndGuild.RefreshGuildMemberPage()

    def RefreshGuildMemberPageGradeComboBox(self):
        self.wndGuild.RefreshGuildMemberPageGradeComboBox()

    def RefreshGuildSkillPage(self):
        self.wndGuild.RefreshGuildSkillPage()

    def RefreshGuildGradePage(self):
        self.wndGuild.RefreshGuildGradePage()

    def DeleteGuild(self):
        self.wndMessenger.ClearGuildMember()
        self.wndGuild.DeleteGuild()

    def StartExchange(self):
        self.dlgExchange.OpenDialog()
        self.dlgExchange.Refresh()

    def EndExchange(self):
        self.dlgExchange.CloseDialog()

    def RefreshExchange(self):
        self.dlgExchange.Refresh()

    def AddPartyMember(self, pid, name):
        self.wndParty.AddPartyMember(pid, name)
        self.__ArrangeQuestButton()

    def UpdatePartyMemberInfo(self, pid):
        self.wndParty.UpdatePartyMemberInfo(pid)

    def RemovePartyMember(self, pid):
        self.wndParty.RemovePartyMember(pid)
        self.__ArrangeQuestButton()

    def LinkPartyMember(self, pid, vid):
        self.wndParty.LinkPartyMember(pid, vid)

    def UnlinkPartyMember(self, pid):
        self.wndParty.UnlinkPartyMember(pid)

    def UnlinkAllPartyMember(self):
        self.wndParty.UnlinkAllPartyMember()

    def ExitParty(self):
        self.wndParty.ExitParty()
        self.__ArrangeQuestButton()

    def PartyHealReady(self):
        self.wndParty.PartyHealReady()

    def ChangePartyParameter(self, distributionMode):
        self.wndParty.ChangePartyParameter(distributionMode)

    # Safebox, mall, shops, refine, equipment view and small dialogs

    def OnBlockMode(self, mode):
        self.dlgSystem.OnBlockMode(mode)
        if app.QEL_ENABLE_NEW_GAME_OPTIONS:
            constInfo.blockMode = mode

    def OnChangePKMode(self):
        self.wndCharacter.RefreshAlignment()
        self.dlgSystem.OnChangePKMode()

    def OpenPointResetDialog(self):
        self.dlgPointReset.Show()
        self.dlgPointReset.SetTop()

    def ClosePointResetDialog(self):
        self.dlgPointReset.Close()

    def OpenShopDialog(self, vid):
        if app.QEL_ENABLE_ITEM_BULK_DELETE_SELL and self.wndDeleteItem and self.wndDeleteItem.IsShow():
            self.wndDeleteItem.Close()
        self.wndInventory.Show()
        self.wndInventory.SetTop()
        self.dlgShop.Open(vid)
        self.dlgShop.SetTop()

    def CloseShopDialog(self):
        self.dlgShop.Close()

    def RefreshShopDialog(self):
        self.dlgShop.Refresh()

    def __AskStoragePassword(self, storage, title, prefix):
        # The typed password goes straight into the one chat packet the dialog sends.
        if storage.IsShow():
            return
        self.dlgPassword.SetTitle(title)
        self.dlgPassword.SetSendMessage(prefix)
        self.dlgPassword.ShowDialog()

    def AskSafeboxPassword(self):
        self.__AskStoragePassword(self.wndSafebox, localeInfo.PASSWORD_TITLE, "/safebox_password ")

    def OpenSafeboxWindow(self, size):
        self.dlgPassword.CloseDialog()
        self.wndSafebox.ShowWindow(size)

    def RefreshSafeboxMoney(self):
        self.wndSafebox.RefreshSafeboxMoney()

    def CommandCloseSafebox(self):
        self.wndSafebox.CommandCloseSafebox()

    if app.QEL_ENABLE_CHECKINOUT:
        def SafeboxIsShow(self):
            return bool(self.wndSafebox and self.wndSafebox.IsShow())

    def AskMallPassword(self):
        self.__AskStoragePassword(self.wndMall, localeInfo.MALL_PASSWORD_TITLE, "/mall_password ")

    def OpenMallWindow(self, size):
        self.dlgPassword.CloseDialog()
        self.wndMall.ShowWindow(size)

    def CommandCloseMall(self):
        self.wndMall.CommandCloseMall()

    def OpenRefineDialog(self, targetItemPos, nextGradeItemVnum, cost, prob, type):
        self.dlgRefineNew.Open(targetItemPos, nextGradeItemVnum, cost, prob, type)

    def AppendMaterialToRefineDialog(self, vnum, count):
        self.dlgRefineNew.AppendMaterial(vnum, count)

    if app.QEL_ENABLE_REFINE_RENEWAL:
        def CheckRefineDialog(self, isFail):
            self.dlgRefineNew.CheckRefine(isFail)

    def ShowMouseImage(self):
        self.wndTaskBar.ShowMouseImage()

    def HideMouseImage(self):
        self.wndTaskBar.HideMouseImage()

    def OpenRestartDialog(self):
        self.dlgRestart.OpenDialog()
        self.dlgRestart.SetTop()

    def CloseRestartDialog(self):
        self.dlgRestart.Close()

    def ToggleSystemDialog(self):
        if self.dlgSystem.IsShow() == False:  # noqa: E712  (a shown flag of any kind closes)
            self.dlgSystem.OpenDialog()
            self.dlgSystem.SetTop()
        else:
            self.dlgSystem.Close()

    def OpenSystemDialog(self):
        self.dlgSystem.OpenDialog()
        self.dlgSystem.SetTop()

    def OpenHelpWindow(self):
        self.wndUICurtain.Show()
        self.wndHelp.Open()

    def CloseHelpWindow(self):
        self.wndUICurtain.Hide()
        self.wndHelp.Close()

    def CloseWbWindow(self):
        self.wndWeb.Close()

    def OpenPrivateShopInputNameDialog(self):
        inputDialog = uiCommon.InputDialog()
        inputDialog.SetTitle(localeInfo.PRIVATE_SHOP_INPUT_NAME_DIALOG_TITLE)
        inputDialog.SetMaxLength(PRIVATE_SHOP_NAME_LENGTH)
        inputDialog.SetAcceptEvent(ui.__mem_func__(self.OpenPrivateShopBuilder))
        inputDialog.SetCancelEvent(ui.__mem_func__(self.ClosePrivateShopInputNameDialog))
        inputDialog.Open()
        self.inputDialog = inputDialog

    def ClosePrivateShopInputNameDialog(self):
        self.inputDialog = None
        return True

    def OpenPrivateShopBuilder(self):
        if not self.inputDialog:
            return True
        if not len(self.inputDialog.GetText()):
            return True
        self.privateShopBuilder.Open(self.inputDialog.GetText())
        self.ClosePrivateShopInputNameDialog()
        return True

    def AppearPrivateShop(self, vid, text):
        board = uiPrivateShopBuilder.PrivateShopAdvertisementBoard()
        board.Open(vid, text)
        self.privateShopAdvertisementBoardDict[vid] = board

    def DisappearPrivateShop(self, vid):
        if vid not in self.privateShopAdvertisementBoardDict:
            return
        del self.privateShopAdvertisementBoardDict[vid]
        uiPrivateShopBuilder.DeleteADBoard(vid)

    def OpenEquipmentDialog(self, vid):
        dlg = uiEquipmentDialog.EquipmentDialog()
        dlg.SetItemToolTip(self.tooltipItem)
        dlg.SetCloseEvent(ui.__mem_func__(self.CloseEquipmentDialog))
        dlg.Open(vid)
        self.equipmentDialogDict[vid] = dlg

    def SetEquipmentDialogItem(self, vid, slotIndex, vnum, count):
        if vid in self.equipmentDialogDict:
            self.equipmentDialogDict[vid].SetEquipmentDialogItem(slotIndex, vnum, count)

    def SetEquipmentDialogSocket(self, vid, slotIndex, socketIndex, value):
        if vid in self.equipmentDialogDict:
            self.equipmentDialogDict[vid].SetEquipmentDialogSocket(slotIndex, socketIndex, value)

    def SetEquipmentDialogAttr(self, vid, slotIndex, attrIndex, type, value):
        if vid in self.equipmentDialogDict:
            self.equipmentDialogDict[vid].SetEquipmentDialogAttr(slotIndex, attrIndex, type, value)

    def CloseEquipmentDialog(self, vid):
        if vid in self.equipmentDialogDict:
            del self.equipmentDialogDict[vid]

    def BINARY_SetObserverMode(self, flag):
        self.wndGameButton.SetObserverMode(flag)

    def BINARY_OpenAtlasWindow(self):
        if self.wndMiniMap:
            self.wndMiniMap.ShowAtlas()

    def BINARY_OpenSelectItemWindow(self):
        self.wndItemSelect.Open()

    # Core window toggles

    def ToggleChat(self):
        if self.wndChat.IsEditMode():
            self.wndChat.CloseChat()
            return
        if constInfo.QEL_ENABLE_TASKBAR_MENU:
            if self.wndExpandedTaskBar.IsShow():
                constInfo.QEL_ENABLE_TASKBAR_MENU_WAS_OPEN = 1
                self.wndExpandedTaskBar.Close()
            else:
                constInfo.QEL_ENABLE_TASKBAR_MENU_WAS_OPEN = 0
        self.wndChat.OpenChat()

    def IsOpenChat(self):
        return self.wndChat.IsEditMode()

    def SetChatFocus(self):
        self.wndChat.SetChatFocus()

    def ToggleMessenger(self):
        if self.wndMessenger.IsShow():
            self.wndMessenger.Hide()
        else:
            self.wndMessenger.SetTop()
            self.wndMessenger.Show()

    def ToggleMiniMap(self):
        if app.IsPressed(app.DIK_LSHIFT) or app.IsPressed(app.DIK_RSHIFT):
            if self.wndMiniMap.isShowMiniMap() == False:  # noqa: E712
                self.wndMiniMap.ShowMiniMap()
                self.wndMiniMap.SetTop()
            else:
                self.wndMiniMap.HideMiniMap()
        else:
            self.wndMiniMap.ToggleAtlasWindow()

    def PressMKey(self):
        if app.IsPressed(app.DIK_LALT) or app.IsPressed(app.DIK_RALT):
            self.ToggleMessenger()
        else:
            self.ToggleMiniMap()

    def SetMapName(self, mapName):
        self.wndMiniMap.SetMapName(mapName)

    def MiniMapScaleUp(self):
        self.wndMiniMap.ScaleUp()

    def MiniMapScaleDown(self):
        self.wndMiniMap.ScaleDown()

    @staticmethod
    def __IsObserving():
        return player.IsObserverMode() != False  # noqa: E712

    def ToggleCharacterWindow(self, state):
        if self.__IsObserving():
            return
        if self.wndCharacter.IsShow() == False:  # noqa: E712
            self.OpenCharacterWindowWithState(state)
        elif state == self.wndCharacter.GetState():
            self.wndCharacter.OverOutItem()
            self.wndCharacter.Hide()
        else:
            self.wndCharacter.SetState(state)

    def OpenCharacterWindowWithState(self, state):
        if self.__IsObserving():
            return
        self.wndCharacter.SetState(state)
        self.wndCharacter.Show()
        self.wndCharacter.SetTop()

    def ToggleCharacterWindowStatusPage(self):
        self.ToggleCharacterWindow("STATUS")

    def OpenCharacterWindowQuestPage(self):
        self.wndCharacter.Show()
        self.wndCharacter.SetState("QUEST")

    def ToggleInventoryWindow(self):
        if self.__IsObserving():
            return
        if self.wndInventory.IsShow() == False:  # noqa: E712
            self.wndInventory.Show()
            self.wndInventory.SetTop()
            if (app.QEL_ENABLE_SPECIAL_STORAGE and constInfo.IS_SPECIAL_STORAGE_OPEN_WITH_INVENTORY
                    and self.wndInventoryNew.IsShow() == False):  # noqa: E712
                self.wndInventoryNew.Show()
                self.wndInventoryNew.SetTop()
        else:
            self.wndInventory.OverOutItem()
            self.wndInventory.Close()

    def ToggleGuildWindow(self):
        if not self.wndGuild.IsShow():
            if self.wndGuild.CanOpen():
                self.wndGuild.Open()
            else:
                chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.GUILD_YOU_DO_NOT_JOIN)
        else:
            self.wndGuild.OverOutItem()
            self.wndGuild.Hide()

    def CheckGameButton(self):
        if self.wndGameButton:
            self.wndGameButton.CheckGameButton()

    def __OnClickStatusPlusButton(self):
        self.ToggleCharacterWindow("STATUS")

    def __OnClickSkillPlusButton(self):
        self.ToggleCharacterWindow("SKILL")

    def __OnClickQuestButton(self):
        self.ToggleCharacterWindow("QUEST")

    def __OnClickHelpButton(self):
        player.SetPlayTime(1)
        self.CheckGameButton()
        self.OpenHelpWindow()

    def __OnClickBuildButton(self):
        self.BUILD_OpenWindow()

    # Quest buttons and quest dialogs

    def BINARY_RecvQuest(self, index, name, iconType, iconName):
        btn = self.__FindQuestButton(index)
        if btn != 0:
            self.__DestroyQuestButton(btn)

        btn = uiWhisper.WhisperButton()
        if iconType == "item":
            import item
            item.SelectItem(int(iconName))
            plainImage = item.GetIconImageFileName()
        else:
            plainImage = iconName

        if iconName and iconType not in ("item", "file"):
            btn.SetUpVisual(QUEST_ICON_PATH % iconName.replace("open", "close"))
            btn.SetOverVisual(QUEST_ICON_PATH % iconName)
            btn.SetDownVisual(QUEST_ICON_PATH % iconName)
        elif localeInfo.IsEUROPE():
            btn.SetUpVisual(localeInfo.GetLetterCloseImageName())
            btn.SetOverVisual(localeInfo.GetLetterOpenImageName())
            btn.SetDownVisual(localeInfo.GetLetterOpenImageName())
        else:
            btn.SetUpVisual(plainImage)
            btn.SetOverVisual(plainImage)
            btn.SetDownVisual(plainImage)
            btn.Flash()

        if localeInfo.IsARABIC():
            btn.SetToolTipText(name, 0, 35)
            btn.ToolTipText.SetHorizontalAlignCenter()
        else:
            btn.SetToolTipText(name, -20, 35)
            btn.ToolTipText.SetHorizontalAlignLeft()

        words = iconType.split(",")
        if "blink" in words:
            btn.Flash()
        for word, color in QUEST_LABEL_COLORS:
            if word in words:
                btn.ToolTipText.SetPackedFontColor(color)

        btn.SetEvent(ui.__mem_func__(self.__StartQuest), btn)
        btn.Show()
        btn.index = index
        btn.name = name

        self.questButtonList.insert(0, btn)
        self.__ArrangeQuestButton()

    def RecvQuest(self, index, name):
        self.BINARY_RecvQuest(index, name, "file", localeInfo.GetLetterImageName())

    def __ArrangeQuestButton(self):
        screenHeight = wndMgr.GetScreenHeight()
        if self.wndParty.IsShow():
            xPos = 100 + 30
        else:
            xPos = 20
        if localeInfo.IsARABIC():
            xPos += 15
        yPos, yCount = _ButtonColumn(screenHeight)

        for i, btn in enumerate(self.questButtonList):
            btn.SetPosition(xPos + QUEST_COLUMN_WIDTH * (i // yCount), yPos + BUTTON_COLUMN_STEP * (i % yCount))
            if IsQBHide:
                btn.Hide()
            else:
                btn.Show()

    def __StartQuest(self, btn):
        event.QuestButtonClick(btn.index)
        self.__DestroyQuestButton(btn)

    def __FindQuestButton(self, index):
        for btn in self.questButtonList:
            if btn.index == index:
                return btn
        return 0

    def __DestroyQuestButton(self, btn):
        btn.SetEvent(0)
        self.questButtonList.remove(btn)
        self.__ArrangeQuestButton()

    def HideAllQuestButton(self):
        for btn in self.questButtonList:
            btn.Hide()

    def ShowAllQuestButton(self):
        for btn in self.questButtonList:
            btn.Show()

    def BINARY_ClearQuest(self, index):
        btn = self.__FindQuestButton(index)
        if btn != 0:
            self.__DestroyQuestButton(btn)

    def OpenQuestWindow(self, skin, idx):
        wnds = ()
        q = uiQuest.QuestDialog(skin, idx)
        q.SetWindowName("QuestWindow" + str(idx))
        q.Show()
        # The dialog's events hold the interface only weakly.
        if skin:
            q.Lock()
            wnds = self.__HideWindows()
            showWindows = ui.__mem_func__(self.__ShowWindows)
            q.AddOnDoneEvent(lambda curtain, args=wnds: showWindows(args))
        if skin:
            q.AddOnCloseEvent(q.Unlock)
        removeDialog = ui.__mem_func__(self.RemoveQuestDialog)
        q.AddOnCloseEvent(lambda key=self.wndQuestWindowNewKey: removeDialog(key))
        self.wndQuestWindow[self.wndQuestWindowNewKey] = q
        self.wndQuestWindowNewKey = self.wndQuestWindowNewKey + 1

    def RemoveQuestDialog(self, key):
        del self.wndQuestWindow[key]

    # Whisper dialogs and whisper buttons

    def __InitWhisper(self):
        chat.InitWhisper(self)

    def OpenWhisperDialogWithoutTarget(self):
        if not self.dlgWhisperWithoutTarget:
            dlgWhisper = uiWhisper.WhisperDialog(self.MinimizeWhisperDialog, self.CloseWhisperDialog)
            dlgWhisper.BindInterface(self)
            dlgWhisper.LoadDialog()
            dlgWhisper.OpenWithoutTarget(self.RegisterTemporaryWhisperDialog)
            dlgWhisper.SetPosition(*self.__NextWhisperPosition())
            dlgWhisper.Show()
            self.dlgWhisperWithoutTarget = dlgWhisper
        else:
            self.dlgWhisperWithoutTarget.SetTop()
            self.dlgWhisperWithoutTarget.OpenWithoutTarget(self.RegisterTemporaryWhisperDialog)

    def __NextWhisperPosition(self):
        step = self.windowOpenPosition
        self.windowOpenPosition = (step + 1) % WHISPER_CASCADE_COUNT
        return WHISPER_CASCADE_STEP * step, WHISPER_CASCADE_STEP * step

    def RegisterTemporaryWhisperDialog(self, name):
        if not self.dlgWhisperWithoutTarget:
            return
        btn = self.__FindWhisperButton(name)
        if btn != 0:
            self.__DestroyWhisperButton(btn)
        elif name in self.whisperDialogDict:
            oldDialog = self.whisperDialogDict[name]
            oldDialog.Destroy()
            del self.whisperDialogDict[name]

        self.whisperDialogDict[name] = self.dlgWhisperWithoutTarget
        self.dlgWhisperWithoutTarget.OpenWithTarget(name)
        self.dlgWhisperWithoutTarget = None
        self.__CheckGameMaster(name)

    def OpenWhisperDialog(self, name):
        if name in self.whisperDialogDict:
            return
        dlg = self.__MakeWhisperDialog(name)
        dlg.OpenWithTarget(name)
        dlg.chatLine.SetFocus()
        dlg.Show()
        self.__CheckGameMaster(name)
        btn = self.__FindWhisperButton(name)
        if btn != 0:
            self.__DestroyWhisperButton(btn)

    def RecvWhisper(self, name):
        if name not in self.whisperDialogDict:
            btn = self.__FindWhisperButton(name)
            if btn == 0:
                btn = self.__MakeWhisperButton(name)
                btn.Flash()
                chat.AppendChat(chat.CHAT_TYPE_NOTICE, localeInfo.RECEIVE_MESSAGE % name)
            else:
                btn.Flash()
        elif self.IsGameMasterName(name):
            self.whisperDialogDict[name].SetGameMasterLook()

    def MakeWhisperButton(self, name):
        self.__MakeWhisperButton(name)

    def ShowWhisperDialog(self, btn):
        try:
            self.__MakeWhisperDialog(btn.name)
            dlgWhisper = self.whisperDialogDict[btn.name]
            dlgWhisper.OpenWithTarget(btn.name)
            dlgWhisper.Show()
            self.__CheckGameMaster(btn.name)
        except Exception:
            dbg.TraceError("interface.ShowWhisperDialog - Failed to find key")
        self.__DestroyWhisperButton(btn)

    def MinimizeWhisperDialog(self, name):
        if name != 0:
            self.__MakeWhisperButton(name)
        self.CloseWhisperDialog(name)

    def CloseWhisperDialog(self, name):
        if name == 0:
            if self.dlgWhisperWithoutTarget:
                self.dlgWhisperWithoutTarget.Destroy()
                self.dlgWhisperWithoutTarget = None
            return
        try:
            dlgWhisper = self.whisperDialogDict[name]
            dlgWhisper.Destroy()
            del self.whisperDialogDict[name]
        except Exception:
            dbg.TraceError("interface.CloseWhisperDialog - Failed to find key")

    def __ArrangeWhisperButton(self):
        screenWidth = wndMgr.GetScreenWidth()
        screenHeight = wndMgr.GetScreenHeight()
        xPos = screenWidth - 70
        yPos, yCount = _ButtonColumn(screenHeight)
        for i, button in enumerate(self.whisperButtonList):
            button.SetPosition(xPos - WHISPER_COLUMN_WIDTH * (i // yCount), yPos + BUTTON_COLUMN_STEP * (i % yCount))

    def __FindWhisperButton(self, name):
        for button in self.whisperButtonList:
            if button.name == name:
                return button
        return 0

    def __MakeWhisperDialog(self, name):
        dlgWhisper = uiWhisper.WhisperDialog(self.MinimizeWhisperDialog, self.CloseWhisperDialog)
        dlgWhisper.BindInterface(self)
        dlgWhisper.LoadDialog()
        dlgWhisper.SetPosition(*self.__NextWhisperPosition())
        self.whisperDialogDict[name] = dlgWhisper
        return dlgWhisper

    def __MakeWhisperButton(self, name):
        whisperButton = uiWhisper.WhisperButton()
        whisperButton.SetUpVisual(WHISPER_BUTTON_IMAGE)
        whisperButton.SetOverVisual(WHISPER_BUTTON_IMAGE)
        whisperButton.SetDownVisual(WHISPER_BUTTON_IMAGE)
        if self.IsGameMasterName(name):
            whisperButton.SetToolTipTextWithColor(name, GAME_MASTER_LABEL_COLOR)
        else:
            whisperButton.SetToolTipText(name)
        whisperButton.ToolTipText.SetHorizontalAlignCenter()
        whisperButton.SetEvent(ui.__mem_func__(self.ShowWhisperDialog), whisperButton)
        whisperButton.Show()
        whisperButton.name = name
        self.whisperButtonList.insert(0, whisperButton)
        self.__ArrangeWhisperButton()
        return whisperButton

    def __DestroyWhisperButton(self, button):
        button.SetEvent(0)
        self.whisperButtonList.remove(button)
        self.__ArrangeWhisperButton()

    def HideAllWhisperButton(self):
        for btn in self.whisperButtonList:
            btn.Hide()

    def ShowAllWhisperButton(self):
        for btn in self.whisperButtonList:
            btn.Show()

    def __CheckGameMaster(self, name):
        if name not in self.listGMName:
            return
        if name in self.whisperDialogDict:
            self.whisperDialogDict[name].SetGameMasterLook()

    def RegisterGameMasterName(self, name):
        if name not in self.listGMName:
            self.listGMName[name] = "GM"

    def IsGameMasterName(self, name):
        return name in self.listGMName

    # Chat links

    def MakeHyperlinkTooltip(self, hyperlink):
        tokens = hyperlink.split(":")
        if not tokens:
            return
        kind = tokens[0]
        if kind == "item":
            self.hyperlinkItemTooltip.SetHyperlinkItem(tokens)
            return
        if app.QEL_ENABLE_PM_ON_NAME and kind == "msg" and len(tokens) > 1:
            if tokens[1] != player.GetMainCharacterName():
                self.OpenWhisperDialog(tokens[1])
            return
        if app.QEL_ENABLE_LINK_IN_CHAT and kind in ("web", "sysweb") and len(tokens) > 1:
            link = tokens[1].replace("XxX", "://")
            hasScheme = link.startswith("http://") or link.startswith("https://")
            if kind == "web" and not hasScheme:
                link = "http://" + link
            if kind == "sysweb" and not hasScheme:
                open_url_in_browser(link)
                return
            self.__AskOpenLink(link)

    if app.QEL_ENABLE_LINK_IN_CHAT:
        def __AskOpenLink(self, link):
            # Every address from chat text waits for the player's answer, server links too.
            constInfo.link = link
            question = uiCommon.QuestionDialog()
            question.SetText(localeInfo.CHAT_OPEN_LINK)
            answer = ui.__mem_func__(self.AnswerOpenLink)
            question.SetAcceptEvent(lambda: answer(True))
            question.SetCancelEvent(lambda: answer(False))
            question.Open()
            self.OpenLinkQuestionDialog = question

        def AnswerOpenLink(self, answer):
            if not self.OpenLinkQuestionDialog:
                return
            self.OpenLinkQuestionDialog.Close()
            self.OpenLinkQuestionDialog = None
            if not answer:
                return
            open_url_in_browser(constInfo.link)

    # Guild war and guild building placement

    def IsInDuelMap(self):
        return background.GetCurrentMapName() == DUEL_MAP_NAME

    def OnStartGuildWar(self, guildSelf, guildOpp):
        self.wndGuild.OnStartGuildWar(guildSelf, guildOpp)
        key = uiGuild.GetGVGKey(guildSelf, guildOpp)
        if key not in self.guildScoreBoardDict:
            board = uiGuild.GuildWarScoreBoard()
            board.Open(guildSelf, guildOpp)
            board.Show()
            self.guildScoreBoardDict[key] = board
        if app.QEL_ENABLE_GUILD_STATISTICS:
            if self.wndGuildWarScoreRank:
                self.wndGuildWarScoreRank.Destroy()
            self.wndGuildWarScoreRank = uiGuild.GuildWarScoreRankTable()

    def OnEndGuildWar(self, guildSelf, guildOpp):
        self.wndGuild.OnEndGuildWar(guildSelf, guildOpp)
        key = uiGuild.GetGVGKey(guildSelf, guildOpp)
        if key not in self.guildScoreBoardDict:
            return
        self.guildScoreBoardDict[key].Destroy()
        del self.guildScoreBoardDict[key]
        if app.QEL_ENABLE_GUILD_STATISTICS and self.wndGuildWarScoreRank:
            self.wndGuildWarScoreRank.Destroy()
            self.wndGuildWarScoreRank = None

    def UpdateMemberCount(self, gulidID1, memberCount1, guildID2, memberCount2):
        key = uiGuild.GetGVGKey(gulidID1, guildID2)
        if key in self.guildScoreBoardDict:
            self.guildScoreBoardDict[key].UpdateMemberCount(gulidID1, memberCount1, guildID2, memberCount2)

    def OnRecvGuildWarPoint(self, gainGuildID, opponentGuildID, point):
        key = uiGuild.GetGVGKey(gainGuildID, opponentGuildID)
        if key in self.guildScoreBoardDict:
            self.guildScoreBoardDict[key].SetScore(gainGuildID, opponentGuildID, point)

    def BULID_EnterGuildArea(self, areaID):
        if player.GetMainCharacterName() != guild.GetGuildMasterName():
            return
        if areaID != player.GetGuildID():
            return
        self.wndGameButton.ShowBuildButton()

    def BULID_ExitGuildArea(self, areaID):
        self.wndGameButton.HideBuildButton()

    def BUILD_OpenWindow(self):
        self.wndGuildBuilding = uiGuild.BuildGuildBuildingWindow()
        self.wndGuildBuilding.Open()
        self.wndGuildBuilding.wnds = self.__HideWindows()
        self.wndGuildBuilding.SetCloseEvent(ui.__mem_func__(self.BUILD_CloseWindow))

    def BUILD_CloseWindow(self):
        self.__ShowWindows(self.wndGuildBuilding.wnds)
        self.wndGuildBuilding = None

    def BUILD_OnUpdate(self):
        if not self.wndGuildBuilding:
            return
        if self.wndGuildBuilding.IsPositioningMode():
            import background
            x, y, z = background.GetPickingPoint()
            self.wndGuildBuilding.SetBuildingPosition(x, y, z)

    def BUILD_OnMouseLeftButtonDown(self):
        if not self.wndGuildBuilding:
            return None
        if self.wndGuildBuilding.IsPositioningMode():
            self.wndGuildBuilding.SettleCurrentPosition()
            return True
        if self.wndGuildBuilding.IsPreviewMode():
            return False
        return True

    def BUILD_OnMouseLeftButtonUp(self):
        if app.QEL_ENABLE_ALIGNMENT_SYSTEM and self.wndCharacter and self.wndCharacter.IsShow():
            isOnSlot = getattr(self.wndCharacter, "IsClickOnAlignmentNameSlot", None)
            if isOnSlot and isOnSlot():
                openBoard = getattr(self.wndCharacter, "OpenAlignmentBonusBoard", None)
                if openBoard:
                    openBoard()
                return True
        if not self.wndGuildBuilding:
            return None
        if self.wndGuildBuilding.IsPreviewMode():
            return False
        return True

    # Item routing between inventory windows

    if app.QEL_ENABLE_SPECIAL_STORAGE:
        def AttachInvenItemToOtherWindowSlot(self, slotWindow, slotIndex, pages):
            import exchange
            if exchange.isTrading():
                return False
            if not self.wndInventoryNew or not self.wndInventoryNew.IsShow():
                return False
            if self.wndInventoryNew.categoryPageIndex > 5:
                return False
            if pages in (1, 2, 3, 4, 5):
                self.wndInventoryNew.SetCategoryPage(pages)
            return self.wndInventoryNew.AttachItemFromInventoryToSpecial(slotWindow, slotIndex)

        def AttachSpecialToInv(self, slotWindow, slotIndex):
            if self.wndInventory and self.wndInventory.IsShow():
                self.wndInventory.AttachSpecialToInv(slotWindow, slotIndex)
            return True

        def AttachItemFromSafebox(self, slotIndex, item_type, itemIndex):
            # The special storage is the window that takes an item out of the safebox into a
            # free cell; it is offered the item while the inventory beside it is open.
            if self.wndInventory and self.wndInventory.IsShow() and self.wndInventoryNew:
                self.wndInventoryNew.AttachItemFromSafebox(slotIndex, item_type, itemIndex)
            return True

        def GetNEWInventoryWindow(self):
            return bool(self.wndInventoryNew and self.wndInventoryNew.IsShow())

        def GetSpecialStoragePtr(self):
            if self.wndInventoryNew:
                return self.wndInventoryNew
            return None

        def SpecialInventoryIsShow(self):
            return bool(self.wndInventoryNew and self.wndInventory
                        and self.wndInventoryNew.IsShow() and self.wndInventory.IsShow())

        def SpecialInventoryPage(self):
            return None

        def ToggleInventoryNewWindow(self):
            if player.IsObserverMode() != False:  # noqa: E712
                return
            if self.wndInventoryNew.IsShow() == False:  # noqa: E712
                self.wndInventoryNew.Show()
                self.wndInventoryNew.SetTop()
            else:
                self.wndInventoryNew.OverOutItem()
                self.wndInventoryNew.Close()

    if app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
        def AddNewItem(self, inv, slot):
            if self.wndDeleteItem.IsShow() == False:  # noqa: E712
                self.wndDeleteItem.Open()
            if self.wndDeleteItem and self.wndDeleteItem.IsShow():
                self.wndDeleteItem.AddItemWithoutMouse(inv, slot)

    def GetInventoryWindow(self):
        if self.wndInventory:
            return bool(self.wndInventory.IsShow())
        return None

    # Chat side windows and small toggles

    def ToggleExpandedButton(self):
        if player.IsObserverMode() != False:  # noqa: E712
            return
        if self.wndExpandedTaskBar.IsShow() == False:  # noqa: E712
            self.wndExpandedTaskBar.Show()
            self.wndExpandedTaskBar.SetTop()
            if constInfo.QEL_ENABLE_TASKBAR_MENU:
                constInfo.QEL_ENABLE_TASKBAR_MENU_WARP = 1
        else:
            self.wndExpandedTaskBar.Close()
            if constInfo.QEL_ENABLE_TASKBAR_MENU:
                constInfo.QEL_ENABLE_TASKBAR_MENU_WARP = 0

    if app.ENABLE_ZUBSHOP_RENEWAL:
        def ToggleZubshopBusinessBoard(self):
            if self.wndZubshopBusiness:
                self.wndZubshopBusiness.Toggle()

        def ToggleZubshopSearchShopBoard(self):
            if self.wndZubshopSearchShop:
                self.wndZubshopSearchShop.Toggle()

        def ZubshopBusinessIsShow(self):
            return bool(self.wndZubshopBusiness and self.wndZubshopBusiness.IsShow())

        def InstantSearch(self, name):
            if self.wndZubshopSearchShop:
                self.wndZubshopSearchShop.InstantSearch(name)

        def RefreshZubrakBoard(self):
            if not (self.wndZubshopSearchShop and self.wndZubshopSearchShop.IsShow()):
                return
            self.wndZubshopSearchShop.Hide()
            self.wndZubshopSearchShop.Destroy()
            self.wndZubshopSearchShop = None
            self.wndZubshopSearchShop = uizubshop.ZubrakSearchShopBoard()
            if app.EXTEND_ZUBSHOP_PRO:
                self.wndZubshopSearchShop.SetOpenWhisper(self.__WeakWhisperOpener())
            self.wndZubshopSearchShop.Toggle()

        if app.QEL_ZUBSHOP_SEARCH_PREMIUM:
            def RefreshSearchShopStat(self, stat):
                constInfo.premiumTicaretCami = 1 if int(stat) == 1 else 0
                if self.wndZubshopSearchShop:
                    self.wndZubshopSearchShop.Toggle()

    def ToggleChatLogWindow(self):
        if self.wndChatLog.IsShow():
            self.wndChatLog.Hide()
        else:
            self.wndChatLog.Show()

    if app.QEL_ENABLE_CHAT_STOP:
        def ToggleChatStopEvent(self):
            if systemSetting.GetChatStop():
                systemSetting.SetChatStop(0)
                chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.CHAT_START)
            else:
                systemSetting.SetChatStop(1)
                chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.CHAT_STOP)

    if app.ENABLE_MOVE_CHANNEL:
        def ToggleMoveChannelWindow(self):
            if player.IsObserverMode():
                return
            if self.wndMoveChannel.IsShow():
                self.wndMoveChannel.Hide()
            else:
                self.wndMoveChannel.Open()

    if app.ENABLE_WON_EXCHANGE_WINDOW:
        def ToggleWonExchangeWindow(self):
            if player.IsObserverMode():
                return
            if self.wndWonExchange.IsShow():
                self.wndWonExchange.Close()
            else:
                self.wndWonExchange.Open()
                self.wndWonExchange.SetTop()

    # Dragon soul windows

    def DragonSoulActivate(self, deck):
        if app.ENABLE_DRAGON_SOUL_SYSTEM:
            self.wndDragonSoul.ActivateDragonSoulByExtern(deck)

    def DragonSoulDeactivate(self):
        if app.ENABLE_DRAGON_SOUL_SYSTEM:
            self.wndDragonSoul.DeactivateDragonSoul()

    def Highligt_Item(self, inven_type, inven_pos):
        if inven_type == player.DRAGON_SOUL_INVENTORY:
            if app.ENABLE_DRAGON_SOUL_SYSTEM:
                self.wndDragonSoul.HighlightSlot(inven_pos)
        elif app.ENABLE_HIGHLIGHT_NEW_ITEM and inven_type == player.SLOT_TYPE_INVENTORY:
            self.wndInventory.HighlightSlot(inven_pos)
        elif app.QEL_ENABLE_SPECIAL_STORAGE:
            self.wndInventoryNew.HighlightSlot(inven_type, inven_pos)

    def DragonSoulGiveQuilification(self):
        self.DRAGON_SOUL_IS_QUALIFIED = True
        if self.wndExpandedTaskBar:
            self.wndExpandedTaskBar.SetToolTipText(uiTaskBar.ExpandedTaskBar.BUTTON_DRAGON_SOUL,
                                                   uiScriptLocale.TASKBAR_DRAGON_SOUL)

    def __CanUseDragonSoul(self):
        return player.IsObserverMode() == False and app.ENABLE_DRAGON_SOUL_SYSTEM  # noqa: E712

    def __ToggleDragonSoul(self, tellWhyNot):
        if not self.__CanUseDragonSoul():
            return
        if self.wndDragonSoul.IsShow() == False:  # noqa: E712
            if self.DRAGON_SOUL_IS_QUALIFIED:
                self.wndDragonSoul.Show()
            elif tellWhyNot:
                self.__TellDragonSoulUnqualified()
        else:
            self.wndDragonSoul.Close()

    def __TellDragonSoulUnqualified(self):
        try:
            self.wndPopupDialog.SetText(localeInfo.DRAGON_SOUL_UNQUALIFIED)
            self.wndPopupDialog.Open()
        except Exception:
            # The popup is made on first need.
            self.wndPopupDialog = uiCommon.PopupDialog()
            self.wndPopupDialog.SetText(localeInfo.DRAGON_SOUL_UNQUALIFIED)
            self.wndPopupDialog.Open()

    def ToggleDragonSoulWindow(self):
        self.__ToggleDragonSoul(True)

    def ToggleDragonSoulWindowWithNoInfo(self):
        self.__ToggleDragonSoul(False)

    def OpenDragonSoulRefineWindow(self):
        if not self.__CanUseDragonSoul():
            return
        if self.wndDragonSoulRefine.IsShow() == False:  # noqa: E712
            self.wndDragonSoulRefine.Show()
            if self.wndDragonSoul is not None and self.wndDragonSoul.IsShow() == False:  # noqa: E712
                self.wndDragonSoul.Show()

    def __IsDragonSoulRefineShown(self):
        return self.__CanUseDragonSoul() and self.wndDragonSoulRefine.IsShow() == True  # noqa: E712

    def CloseDragonSoulRefineWindow(self):
        if self.__IsDragonSoulRefineShown():
            self.wndDragonSoulRefine.Close()

    def FailDragonSoulRefine(self, reason, inven_type, inven_pos):
        if self.__IsDragonSoulRefineShown():
            self.wndDragonSoulRefine.RefineFail(reason, inven_type, inven_pos)

    def SucceedDragonSoulRefine(self, inven_type, inven_pos):
        if self.__IsDragonSoulRefineShown():
            self.wndDragonSoulRefine.RefineSucceed(inven_type, inven_pos)

    # Crafting cube, sash, bonus changer and change look

    def OpenCubeWindow(self):
        self.wndCube.Open()
        if self.wndInventory.IsShow() == False:  # noqa: E712
            self.wndInventory.Show()

    def UpdateCubeInfo(self, gold, itemVnum, count):
        self.wndCube.UpdateInfo(gold, itemVnum, count)

    def CloseCubeWindow(self):
        self.wndCube.Close()

    def FailedCubeVuva(self):
        self.wndCube.Refresh()

    def SucceedCubeVuva(self, itemVnum, count):
        self.wndCube.Clear()

    if app.QEL_ENABLE_CUBE_RENEWAL:
        def BINARY_CUBE_RENEWAL_OPEN(self):
            self.wndCubeRenewal.Show()

    if app.ENABLE_ACCE_COSTUME_SYSTEM:
        def ActAcce(self, iAct, bWindow):
            board = (self.wndAcceAbsorption, self.wndAcceCombine)[int(bWindow)]
            if iAct == 1:
                self.ActAcceOpen(board)
            elif iAct == 2:
                self.ActAcceClose(board)
            elif iAct == 3 or iAct == 4:
                self.ActAcceRefresh(board, iAct)

        def ActAcceOpen(self, board):
            if not board.IsOpened():
                board.Open()
            if not self.wndInventory.IsShow():
                self.wndInventory.Show()
            self.wndInventory.RefreshBagSlotWindow()

        def ActAcceClose(self, board):
            if board.IsOpened():
                board.Close()
            self.wndInventory.RefreshBagSlotWindow()

        def ActAcceRefresh(self, board, iAct):
            if board.IsOpened():
                board.Refresh(iAct)
            self.wndInventory.RefreshBagSlotWindow()

    if getattr(constInfo, "QEL_ENABLE_BONUS_CHANGER", False):
        def UpdateBonusChanger(self):
            if self.wndChangerWindow:
                self.wndChangerWindow.OnUpdate()

        def AddToBonusChange(self, inv1, srcSlotPos, inv2, dstSlotPos, srcItemVID):
            if self.wndChangerWindow:
                self.wndChangerWindow.AddItems(inv1, srcSlotPos, inv2, dstSlotPos, srcItemVID)

    if app.QEL_ENABLE_CHANGELOOK_SYSTEM:
        def ChangeLookOpen(self):
            if not self.wndChangeLook:
                self.wndChangeLook = uichangelook.ChangeLookWindow()
                self.wndChangeLook.SetItemToolTip(self.tooltipItem)
            self.wndChangeLook.Open()
            if not self.wndInventory.IsShow():
                self.wndInventory.Show()
            self.wndInventory.RefreshBagSlotWindow()

        def __ChangeLookCall(self, operation, *args):
            if self.wndChangeLook:
                getattr(self.wndChangeLook, operation)(*args)
            self.wndInventory.RefreshBagSlotWindow()

        def ChangeLookClose(self):
            self.__ChangeLookCall("Close")

        def ChangeLookAdd(self, bPos):
            self.__ChangeLookCall("AddMaterial", bPos)

        def ChangeLookRemove(self, bPos):
            self.__ChangeLookCall("RemoveMaterial", bPos)

        def ChangeLookRefine(self):
            self.__ChangeLookCall("RefineSuccess")

    # Event calendar, event icons, switchbot and biologist

    if app.QEL_ENABLE_EVENT_MANAGER:
        def MakeEventIcon(self):
            if self.wndEventIcon == None:  # noqa: E711
                self.wndEventIcon = uiEventCalendarNew.MovableImage()
                self.wndEventIcon.Show()

        def MakeEventCalendar(self):
            if self.wndEventManager == None:  # noqa: E711
                self.wndEventManager = uiEventCalendarNew.EventCalendarWindow()

        def OpenEventCalendar(self):
            self.MakeEventCalendar()
            if self.wndEventManager.IsShow():
                self.wndEventManager.Close()
            else:
                self.wndEventManager.Open()

        def AppendEvent(self, dayIndex, eventID, eventIndex, startTime, endTime, evType, evValue, levelRange, pct,
                        startRealTime, endRealTime, isAlreadyStart):
            self.MakeEventCalendar()
            self.MakeEventIcon()
            if startRealTime != 0:
                startRealTime += app.GetGlobalTimeStamp()
            if endRealTime != 0:
                endRealTime += app.GetGlobalTimeStamp()
            uiEventCalendarNew.SetServerData(dayIndex, eventID, eventIndex, startTime, endTime, evType, evValue,
                                             levelRange, pct, startRealTime, endRealTime, isAlreadyStart)

        def RefreshEventStatus(self, eventID, eventStatus, eventendTime, eventEndTimeText):
            if eventendTime != 0:
                eventendTime += app.GetGlobalTimeStamp()
            uiEventCalendarNew.SetEventStatus(eventID, eventStatus, eventendTime, eventEndTimeText)
            self.RefreshEventManager()

        def ClearEventManager(self):
            uiEventCalendarNew.server_event_data = {}

        def RefreshEventManager(self):
            if self.wndEventManager:
                self.wndEventManager.Refresh()
            if self.wndEventIcon:
                self.wndEventIcon.Refresh()

    if app.QEL_ENABLE_SWITCHBOT:
        def RecreateSwitchbotWindow(self):
            if self.wndSwitchbot:
                self.wndSwitchbot.Destroy()
            self.wndSwitchbot = uiSwitchbot.SwitchbotWindow()
            self.wndSwitchbot.SetItemToolTip(self.tooltipItem)

        def ToggleSwitchbotWindow(self):
            if self.wndSwitchbot.IsShow():
                self.wndSwitchbot.Close()
            else:
                self.wndSwitchbot.Open()

        def RefreshSwitchbotWindow(self):
            if self.wndSwitchbot and self.wndSwitchbot.IsShow():
                self.wndSwitchbot.RefreshSwitchbotWindow()

        def RefreshSwitchbotItem(self, slot):
            if self.wndSwitchbot and self.wndSwitchbot.IsShow():
                self.wndSwitchbot.RefreshSwitchbotItem(slot)

    if app.QEL_ENABLE_BIOLOG_SYSTEM:
        def OpenBiologWindow(self):
            if self.wndBioWindow.IsShow():
                self.wndBioWindow.Close()
            else:
                self.wndBioWindow.Open()

        def CloseBiologWindow(self):
            if self.wndBioWindow.IsShow():
                self.wndBioWindow.Close()

        def UpdateBiologInfo(self, needitem, soulvnum, givecount, reqcount, chance, time, state):
            if self.wndBioWindow:
                self.wndBioWindow.UpdateInfo(needitem, soulvnum, givecount, reqcount, chance, time, state)

    # Team arena

    def FatalFurySet(self, queue_status, queue_question_status, queue_question_time):
        if not self.wndFatalFury:
            self.wndFatalFury = uiFatalFury.Window()
        self.wndFatalFury.SetMain(int(queue_status), int(queue_question_status), int(queue_question_time))

    def FatalFuryWar(self, team_index, stage, stage_time, cmd, vid_cmd):
        if int(stage) == player.FATAL_FURY_STAGE_NONE:
            if self.wndFatalFuryWar:
                self.wndFatalFuryWar.Temizle()
            return
        if not self.wndFatalFuryWar:
            self.wndFatalFuryWar = uiFatalFury.War()
        self.wndFatalFuryWar.Set(int(team_index), int(stage), int(stage_time), cmd, vid_cmd)
        if not self.wndFatalFuryWar.IsShow():
            self.wndFatalFuryWar.Open()

    def FatalFuryBackWar(self, id):
        if not self.wndFatalFuryBackWar:
            self.wndFatalFuryBackWar = uiFatalFury.BackWarQuestion()
        self.wndFatalFuryBackWar.Open(int(id))

    def FatalFuryRank(self, rank_idx, cmd, level, empire, value):
        if self.wndFatalFury:
            self.wndFatalFury.SetRank(int(rank_idx), cmd, int(level), int(empire), int(value))

    def FatalFuryMark(self, vid_cmd):
        dbg.TraceError("FF_MARK geldi: [%s]" % vid_cmd)
        player.ClearFFMarked()
        if vid_cmd != "-":
            for piece in vid_cmd.split("?"):
                try:
                    vid = int(piece)
                except ValueError:
                    continue
                player.SetFFMarked(vid, 1)
        dbg.TraceError("FF_MARK uygulandi, tazeleniyor")
        player.SetFFRefreshTextailPC()

    def OpenFatalFury(self):
        if not self.wndFatalFury:
            self.wndFatalFury = uiFatalFury.Window()
        if self.wndFatalFury.IsShow():
            self.wndFatalFury.Close()
        else:
            self.wndFatalFury.Open()

    # Battle pass, item shop and ranking

    if app.QEL_ENABLE_EXTENDED_BATTLE_PASS:
        def ReloadExtBattlePass(self, *args):
            if not self.wndBattlePassExtended:
                return
            wasShown = self.wndBattlePassExtended.IsShow()
            self.wndBattlePassExtended.Close()
            self.wndBattlePassExtended.Destroy()
            self.wndBattlePassExtended = uiBattlePassExtended.BattlePassWindow()
            self.isFirstOpeningExtBattlePass = False
            if wasShown:
                import net
                net.SendExtBattlePassAction(1)

        def ReciveOpenExtBattlePass(self):
            if not self.isFirstOpeningExtBattlePass:
                self.isFirstOpeningExtBattlePass = True
            if not self.wndBattlePassExtended.IsShow():
                self.ToggleBattlePassExtended()
            self.wndBattlePassExtended.RefreshBattlePass()

        def ToggleBattlePassExtended(self):
            if not self.isFirstOpeningExtBattlePass:
                import net
                net.SendExtBattlePassAction(1)
            if not self.wndBattlePassExtended.IsShow():
                self.wndBattlePassExtended.Show()
                self.wndBattlePassExtended.SetTop()
            else:
                self.wndBattlePassExtended.Close()

        def AddExtendedBattlePassMission(self, missionIndex, missionType, missionInfo1, missionInfo2, missionInfo3):
            if self.wndBattlePassExtended:
                self.wndBattlePassExtended.AddMission(missionIndex, missionType, missionInfo1, missionInfo2,
                                                      missionInfo3)

        def UpdateExtendedBattlePassMission(self, missionIndex, missionType, newProgress):
            if self.wndBattlePassExtended:
                self.wndBattlePassExtended.UpdateMission(missionIndex, missionType, newProgress)

        def AddExtendedBattlePassMissionReward(self, missionIndex, missionType, rewardType, value1, value2):
            if self.wndBattlePassExtended:
                self.wndBattlePassExtended.AddMissionReward(missionIndex, missionType, rewardType, value1, value2)

    if app.QEL_ENABLE_ITEMSHOP:
        def MakeItemShopWindow(self):
            if not self.wndItemShop:
                self.wndItemShop = uiItemShopNew.ItemShopWindow()

        def OpenItemShopWindow(self):
            self.MakeItemShopWindow()
            if self.wndItemShop.IsShow():
                self.wndItemShop.Close()
            else:
                self.wndItemShop.Open()

        def OpenItemShopMainWindow(self):
            self.MakeItemShopWindow()
            if self.wndItemShop.IsShow():
                self.wndItemShop.LoadFirstOpening()

        def ItemShopHideLoading(self):
            self.MakeItemShopWindow()
            if self.wndItemShop.IsShow():
                self.wndItemShop.CloseLoading()

        def ItemShopPurchasesWindow(self):
            self.MakeItemShopWindow()
            self.wndItemShop.Open()
            self.wndItemShop.OpenPurchasesWindow()

        def ItemShopUpdateItem(self, itemID, itemMaxSellingCount):
            self.MakeItemShopWindow()
            self.wndItemShop.UpdateItem(itemID, itemMaxSellingCount)

        def ItemShopSetDragonCoin(self, dragonCoin, mpCoin):
            self.MakeItemShopWindow()
            self.wndItemShop.SetDragonCoin(dragonCoin, mpCoin)

        def ItemShopShowInfoMessage(self, message):
            self.MakeItemShopWindow()
            self.wndItemShop.ShowInfoMessage(message)

        def ItemShopForceClose(self):
            if not self.wndItemShop:
                return
            uiItemShopNew.ItemShopClear(-1)
            try:
                self.wndItemShop.ClearItemList()
            except Exception:
                # A half-built list must not keep the shop from being reset and closed.
                pass
            for key in ("sendPacketData", "sendPacketDataLog"):
                if key in self.wndItemShop.children:
                    del self.wndItemShop.children[key]
            self.wndItemShop.lastOpenTime = 0
            if self.wndItemShop.IsShow():
                self.wndItemShop.Close()

    if app.QEL_ENABLE_GLOBAL_RANK_SYSTEM:
        def OpenRank(self):
            if not self.wndRank:
                return
            if self.wndRank.IsShow():
                self.wndRank.Close()
            else:
                self.wndRank.Open()

    # Automatic hunting, tournaments, duels and rewards

    if app.QEL_ENABLE_AUTO_HUNT:
        def __MakeAutoHunt(self):
            if not self.wndAutoHunt:
                self.wndAutoHunt = uiautohunt.Window()

        def OpenAutoHunt(self):
            self.__MakeAutoHunt()
            if self.wndAutoHunt.IsShow():
                self.wndAutoHunt.Close()
            else:
                self.wndAutoHunt.Open()

        def AutoLoginOpenAutoHunt(self):
            self.__MakeAutoHunt()
            if self.wndAutoHunt:
                self.wndAutoHunt.Open()
                self.wndAutoHunt.RefreshAutoLogin()

        def AutoHuntStatus(self, status):
            if self.wndAutoHunt:
                self.wndAutoHunt.SetStatus(int(status) != 0)

        def AutoHuntLog(self, arg, value):
            if self.wndAutoHunt:
                self.wndAutoHunt.RefreshLog(arg, value)

    if app.QEL_ENABLE_PVP_TOURNAMENT:
        def MakePvPDuel(self):
            if not self.wndPvPDuel:
                import uipvpduel
                self.wndPvPDuel = uipvpduel.DuelInfoWindow()

        def SetPvPTournamentClear(self, arenaIndex):
            self.MakePvPDuel()
            self.wndPvPDuel.ClearArena(arenaIndex)

        def SetPvPTournamentStartTime(self, arenaIndex, serverStartTime):
            self.MakePvPDuel()
            self.wndPvPDuel.SetStartTime(arenaIndex, serverStartTime)

        def SetPvPTournamentRace(self, arenaIndex, playerIndex, playerRace):
            self.MakePvPDuel()
            self.wndPvPDuel.SetRace(arenaIndex, playerIndex, playerRace)

        def SetPvPTournamentScore(self, arenaIndex, playerIndex, playerScore):
            self.MakePvPDuel()
            self.wndPvPDuel.SetScore(arenaIndex, playerIndex, playerScore)

        def SetPvPTournamentName(self, arenaIndex, playerIndex, playerName):
            self.MakePvPDuel()
            self.wndPvPDuel.SetName(arenaIndex, playerIndex, playerName)

        def SetPvPTournamentHP(self, arenaIndex, playerIndex, playerHPPercent, playerMinHP, playerMaxHP, isPoisoned):
            self.MakePvPDuel()
            self.wndPvPDuel.SetHP(arenaIndex, playerIndex, playerHPPercent, playerMinHP, playerMaxHP, isPoisoned)

        def MakePvPDuelPanel(self):
            if not self.wndPvPDuelPanel:
                import uipvpduel
                self.wndPvPDuelPanel = uipvpduel.PvPDuelAdminPanel()

        def OpenPvPDuelPanel(self):
            self.MakePvPDuelPanel()
            self.wndPvPDuelPanel.SetCenterPosition()
            self.wndPvPDuelPanel.SetTop()
            self.wndPvPDuelPanel.Show()

        def SetPvPDuelAffect(self, cmd):
            constInfo.PvPAffect = int(cmd)

    if app.QEL_ENABLE_REWARD_SYSTEM:
        def RewardClear(self):
            if self.wndReward:
                self.wndReward.ClearRewards()

        def RewardInsert(self, index, rewardType, playerName, iconName, value, count, vnum0, count0, vnum1, count1,
                         vnum2, count2):
            if not self.wndReward:
                return
            items = [[int(vnum0), int(count0)], [int(vnum1), int(count1)], [int(vnum2), int(count2)]]
            self.wndReward.AddReward(int(index), int(rewardType), str(playerName), str(iconName), int(value),
                                     int(count), items)

        def RewardUpdate(self):
            if self.wndReward:
                self.wndReward.RefreshRewards()

        def OpenRewardWindow(self):
            if not self.wndReward:
                self.wndReward = uireward.RewardWindow()
            if self.wndReward.IsShow():
                self.wndReward.Close()
            else:
                self.wndReward.Open()

    def AddKillInfo(self, killer, victim, killer_race, victim_race, weapon_type):
        if self.wndMiniMap:
            self.wndMiniMap.AddKillInfo(killer, victim, killer_race, victim_race, weapon_type)

    def ShowGift(self):
        self.wndTaskBar.ShowGift()

    # Encyclopedia, web, render target and small feature windows

    def OpenWebWindow(self, url):
        self.wndWeb.Open(url)
        self.wndChat.CloseChat()

    def MakeWiki(self):
        if self.wndWiki == None and uiwiki:  # noqa: E711
            self.wndWiki = uiwiki.EncyclopediaofGame()

    def OpenWikiWindow(self):
        self.MakeWiki()
        if not self.wndWiki:
            return
        if self.wndWiki.IsShow():
            self.wndWiki.Close()
        else:
            self.wndWiki.Open()

    def OpenWikiByItem(self, itemVnum):
        self.MakeWiki()
        if not self.wndWiki:
            return
        if not self.wndWiki.IsShow():
            self.wndWiki.Open()
        self.wndWiki.searchItemWithName(itemVnum)

    if app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
        def MakeRenderTargetWindow(self):
            if self.wndRenderTarget == None:  # noqa: E711
                self.wndRenderTarget = uirendertarget.RenderTargetWindow()

        def OpenRenderTargetWindow(self, renderType=0, renderVnum=11299):
            self.MakeRenderTargetWindow()
            self.wndRenderTarget.Open(renderType, renderVnum)

    if app.QEL_ENABLE_CHEST_DROP_INFO:
        def OpenChestDropWindow(self, itemVnum, isMain, slotWindow=player.INVENTORY, slotIndex=-1):
            if self.wndChestDropInfo and self.wndChestDropInfo.IsShow():
                self.wndChestDropInfo.Hide()
            if self.wndChestDropInfo:
                self.wndChestDropInfo.Open(itemVnum, isMain, slotWindow, slotIndex)

    if app.QEL_ENABLE_PASSIVE_SKILL:
        def SetRefineProb(self, prob):
            constInfo.REFINEPROB = prob

    if app.QEL_ENABLE_SKILL_SELECT_SYSTEM:
        def openSkillChoose(self, raceNum):
            self.wndSkillChoose.Open(raceNum)

    def __ToggleFeature(self, window, closeWith):
        if window.IsShow():
            getattr(window, closeWith)()
        else:
            window.Open()

    if app.QEL_ENABLE_AUTO_CHAT:
        def OpenShoutWindow(self):
            self.__ToggleFeature(self.wndShout, "Hide")

    if app.QEL_ENABLE_RANGE_NPC_SYSTEM:
        def OpenRangeShop(self):
            self.__ToggleFeature(self.wndRangeShop, "Hide")

    if getattr(constInfo, "QEL_ENABLE_COLLECTIVE_MENU"):
        def OpenCollectiveMenu(self):
            self.__ToggleFeature(self.wndCollectiveMenu, "Close")

    if app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
        def OpenDeleteItem(self):
            self.__ToggleFeature(self.wndDeleteItem, "Close")

    if app.__KW_OFFICIAL_LOOT_FILTER__:
        def OpenLootingSystemWindow(self):
            if self.wndLootFilter:
                self.wndLootFilter.Open()

    # Exchange log, automatic selling, skill-book reader and wheel of fortune

    if app.QEL_ENABLE_AUTO_SKILL_READER:
        def OpenAutoSkillReader(self, mode="normal", page=0):
            if not self.wndAutoSkillReader:
                self.wndAutoSkillReader = uiAutoSkillReader.Window()
            if self.wndAutoSkillReader.IsShow():
                self.wndAutoSkillReader.Close()
            else:
                self.wndAutoSkillReader.Open(mode, page)

        def AutoSkillStatus(self, status):
            if self.wndAutoSkillReader:
                self.wndAutoSkillReader.ServerSetStatus(status)

    if app.QEL_ENABLE_EXCHANGE_LOG:
        def MakeExchangeLogWindow(self):
            if not self.wndExchangeLog:
                self.wndExchangeLog = uiExchangeLog.ExchangeLog()

        def OpenExchangeLog(self):
            self.MakeExchangeLogWindow()
            if self.wndExchangeLog.IsShow():
                self.wndExchangeLog.Close()
            else:
                self.wndExchangeLog.Open()

        def ExchangeLogClear(self, playerCode):
            if self.wndExchangeLog:
                self.wndExchangeLog.Clear(playerCode)

        def ExchangeLogAppend(self, logID, ownerName, ownerGold, ownerIP, targetName, targetGold, targetIP, date):
            if self.wndExchangeLog:
                self.wndExchangeLog.ExchangeLogAppend(logID, ownerName, ownerGold, ownerIP, targetName, targetGold,
                                                      targetIP, date)

        def ExchangeLogItemAppend(self, logID, itemPos, itemVnum, itemCount, varekSlot, attrType, attrValue,
                                  isOwnerItem):
            if self.wndExchangeLog:
                self.wndExchangeLog.ExchangeLogItemAppend(logID, itemPos, itemVnum, itemCount, varekSlot, attrType,
                                                          attrValue, isOwnerItem)

        def ExchangeLogRefresh(self, isLogItemRefresh):
            if not self.wndExchangeLog:
                return
            if isLogItemRefresh:
                self.wndExchangeLog.RefreshItems(isLogItemRefresh)
            else:
                self.wndExchangeLog.Refresh()

    if app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
        def OpenAutoSellList(self):
            if not self.wndAutoSellList:
                return
            if self.wndAutoSellList.IsShow():
                self.wndAutoSellList.Close()
            else:
                self.wndAutoSellList.Open()

        def AutoSellListAddVnums(self, vnums):
            if self.wndAutoSellList:
                self.wndAutoSellList.AddVnums(vnums)

    if app.QEL_ENABLE_WHEEL_OF_FORTUNE:
        def MakeMultiWheelWindow(self):
            if not self.wndMultiWheel:
                self.wndMultiWheel = uiwheeloffortune.WheelFortuneWindow()

        def SetMultiWheelWindow(self, arg=0):
            self.MakeMultiWheelWindow()
            if self.wndMultiWheel.IsShow() and arg == 0:
                self.wndMultiWheel.Close()
            else:
                self.wndMultiWheel.Open()

        def MultiWheelData(self, cmd):
            fields = cmd.split("#")
            action = fields[0]
            if action == "reload":
                if self.wndMultiWheel and self.wndMultiWheel.IsShow():
                    self.wndMultiWheel.Close()
                return
            self.MakeMultiWheelWindow()
            if not self.wndMultiWheel:
                return
            if action == "open":
                self.wndMultiWheel.SetOpenMultiWheelData(cmd)
            elif action == "gift":
                self.wndMultiWheel.GetWheelGiftData(fields[1], fields[2])
            elif action == "wheel":
                self.wndMultiWheel.OnSetWheel(fields[1])
            elif action == "data":
                self.wndMultiWheel.SetWheelItemData(cmd)
