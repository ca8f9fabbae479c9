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
import _fragment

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
    import os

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

# The fragments reach these names through this module, where tests replace them.
_FRAGMENT_NAMES = (
    weakref,
    wndMgr,
    chat,
    player,
    background,
    uiTaskBar,
    uiFatalFury,
    uiInventory,
    uiwiki,
    uiDragonSoul,
    uiChat,
    uiMessenger,
    guild,
    ui,
    uiHelp,
    uiWhisper,
    uiPointReset,
    uiShop,
    uiExchange,
    uiSystem,
    uiRestart,
    uiToolTip,
    uiMiniMap,
    uiParty,
    uiSafebox,
    uiGuild,
    uiQuest,
    uiPrivateShopBuilder,
    uiCommon,
    uiRefine,
    uiEquipmentDialog,
    uiGameButton,
    uiTip,
    uiCube,
    uiSelectItem,
    uiScriptLocale,
    localeInfo,
    uiCharacter)
if getattr(constInfo, 'QEL_ENABLE_BONUS_CHANGER', False):
    _FRAGMENT_NAMES += (uiBonusChanger,)
if app.QEL_ENABLE_TELEPORT_DUNGEON:
    _FRAGMENT_NAMES += (uidungeon,)
if app.QEL_ENABLE_AUTO_CHAT:
    _FRAGMENT_NAMES += (uishout,)
if app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
    _FRAGMENT_NAMES += (uirendertarget,)
if app.ENABLE_ACCE_COSTUME_SYSTEM:
    _FRAGMENT_NAMES += (uiacce,)
if app.QEL_ENABLE_GLOBAL_RANK_SYSTEM:
    _FRAGMENT_NAMES += (uirank,)
if app.ENABLE_MOVE_CHANNEL:
    _FRAGMENT_NAMES += (uiMoveChannel,)
if app.ENABLE_WON_EXCHANGE_WINDOW:
    _FRAGMENT_NAMES += (uiWonExchange,)
if app.ENABLE_ZUBSHOP_RENEWAL:
    _FRAGMENT_NAMES += (uizubshop,)
if app.QEL_ENABLE_SPECIAL_STORAGE:
    _FRAGMENT_NAMES += (uiSpecialInventory,)
if app.__KW_OFFICIAL_LOOT_FILTER__:
    _FRAGMENT_NAMES += (uilootingsystem,)
if app.QEL_ENABLE_CHEST_DROP_INFO:
    _FRAGMENT_NAMES += (uiChestDropInfo,)
if app.QEL_ENABLE_RANGE_NPC_SYSTEM:
    _FRAGMENT_NAMES += (uirangenpc,)
if app.QEL_ENABLE_EXCHANGE_LOG:
    _FRAGMENT_NAMES += (uiExchangeLog,)
if getattr(constInfo, 'QEL_ENABLE_COLLECTIVE_MENU'):
    _FRAGMENT_NAMES += (uiMenuSystem,)
if app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
    _FRAGMENT_NAMES += (uiDeleteItem, uiAutoSellList,)
if app.QEL_ENABLE_SKILL_SELECT_SYSTEM:
    _FRAGMENT_NAMES += (uiskillchoose,)
if app.QEL_ENABLE_CUBE_RENEWAL:
    _FRAGMENT_NAMES += (uicuberenewal,)
if app.QEL_ENABLE_WHEEL_OF_FORTUNE:
    _FRAGMENT_NAMES += (uiwheeloffortune,)
if app.QEL_ENABLE_EVENT_MANAGER:
    _FRAGMENT_NAMES += (uiEventCalendarNew,)
if app.QEL_ENABLE_SWITCHBOT:
    _FRAGMENT_NAMES += (uiSwitchbot,)
if app.QEL_ENABLE_CHANGELOOK_SYSTEM:
    _FRAGMENT_NAMES += (uichangelook,)
if app.QEL_ENABLE_BIOLOG_SYSTEM:
    _FRAGMENT_NAMES += (uinewbiolog,)
if app.QEL_ENABLE_AUTO_SKILL_READER:
    _FRAGMENT_NAMES += (uiAutoSkillReader,)
if app.QEL_ENABLE_AUTO_HUNT:
    _FRAGMENT_NAMES += (uiautohunt,)
if app.QEL_ENABLE_EXTENDED_BATTLE_PASS:
    _FRAGMENT_NAMES += (uiBattlePassExtended,)
if app.QEL_ENABLE_REWARD_SYSTEM:
    _FRAGMENT_NAMES += (uireward,)
if app.QEL_ENABLE_ITEMSHOP:
    _FRAGMENT_NAMES += (uiItemShopNew,)
if app.QEL_ENABLE_BOSS_MANAGER_AND_TRACKING:
    _FRAGMENT_NAMES += (uibossmanager,)
if app.QEL_ENABLE_REVADI_SYSTEM:
    _FRAGMENT_NAMES += (uirevadi,)

uiTreasureHunt = None
uiTreasureHuntDungeon = None
if getattr(app, "ENABLE_TREASURE_HUNT", 0):
    try:
        import uiTreasureHunt
        import uiTreasureHuntDungeon
    except Exception:
        # dbg is already bound for the link check's log lines.
        import sys
        dbg.TraceError("DAZADA: uiTreasureHunt yuklenemedi: %s" % sys.exc_info()[1])
        uiTreasureHunt = None
        uiTreasureHuntDungeon = None

IsQBHide = 0

# Silences the unused-import check for the modules loaded with the interface for their bodies.
_LOADED_FOR_THEIR_BODIES = (miniMap,)
if app.QEL_ENABLE_LINK_IN_CHAT:
    _LOADED_FOR_THEIR_BODIES += (os,)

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


# The construction of the windows, dialogs and bars of Interface live in their own fragment.
_interfacemodule_make = _fragment.load("_interfacemodule_make")
_fragment.adopt(Interface, _interfacemodule_make.Interface)

# Closing, the treasure hunt windows and showing and hiding the windows of Interface live in their own fragment.
_interfacemodule_show = _fragment.load("_interfacemodule_show")
_fragment.adopt(Interface, _interfacemodule_show.Interface)

# The skill and refresh calls, the exchange, party, shop, storage and system dialogs and the
# window toggles of Interface live in their own fragment.
_interfacemodule_dialogs = _fragment.load("_interfacemodule_dialogs")
_fragment.adopt(Interface, _interfacemodule_dialogs.Interface)

# The quests, the whispers, the game master names and the hyperlink tooltips of Interface live in their own fragment.
_interfacemodule_quest = _fragment.load("_interfacemodule_quest")
_fragment.adopt(Interface, _interfacemodule_quest.Interface)

# The guild war and guild building calls of Interface live in their own fragment.
_interfacemodule_guild = _fragment.load("_interfacemodule_guild")
_fragment.adopt(Interface, _interfacemodule_guild.Interface)

# The expanded task bar, the dragon soul, the crafting cube, the tournament and the switch-gated
# windows of Interface live in their own fragment.
_interfacemodule_feature = _fragment.load("_interfacemodule_feature")
_fragment.adopt(Interface, _interfacemodule_feature.Interface)
