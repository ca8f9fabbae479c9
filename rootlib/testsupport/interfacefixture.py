"""Fixtures of the interface owner tests: the interface module loaded anew under chosen switches
with every window module it builds from replaced by recording stand-ins, so that a test sees
in one list which windows the interface made, in which order, and what it asked of each. The
engine modules (app, player, chat, event, systemSetting ...) stay the real ones unless a test
puts a view with chosen answers in their place."""
import contextlib
import importlib
import sys
import types

import app
import configfixture
import constInfo

from uifixture import overridden

# The real configuration and locale modules, loaded by the configuration fixture.
localeInfo = configfixture.localeInfo

# The window modules the interface imports at load, by the names it imports them under.
WINDOW_MODULES = (
    "uiTaskBar", "uiFatalFury", "uiInventory", "uiwiki", "uiDragonSoul", "uiChat", "uiMessenger", "uiHelp",
    "uiWhisper", "uiPointReset", "uiShop", "uiExchange", "uiSystem", "uiRestart", "uiToolTip", "uiMiniMap",
    "uiParty", "uiSafebox", "uiGuild", "uiQuest", "uiPrivateShopBuilder", "uiCommon", "uiRefine",
    "uiEquipmentDialog", "uiGameButton", "uiTip", "uiCube", "uiBonusChanger", "uiSelectItem", "uidungeon",
    "uishout", "uirendertarget", "uicharacternew", "uiCharacter", "uiacce", "uirank", "uiMoveChannel",
    "uiWonExchange", "uizubshop", "uiSpecialInventory", "uilootingsystem", "uiChestDropInfo", "uirangenpc",
    "uiExchangeLog", "uiMenuSystem", "uiDeleteItem", "uiAutoSellList", "uiskillchoose", "uicuberenewal",
    "uiwheeloffortune", "uiEventCalendarNew", "uiSwitchbot", "uichangelook", "uinewbiolog", "uiAutoSkillReader",
    "uiautohunt", "uiBattlePassExtended", "uireward", "uiItemShopNew", "uibossmanager", "uirevadi",
    "uiTreasureHunt", "uiTreasureHuntDungeon", "uiWeb", "uipvpduel",
)

# Class constants the interface reads from window classes.
CLASS_CONSTANTS = {
    "uiTaskBar.TaskBar": dict(BUTTON_CHARACTER=0, BUTTON_INVENTORY=1, BUTTON_MESSENGER=2, BUTTON_SYSTEM=3,
                              BUTTON_CHAT=4, BUTTON_EXPAND=4, BUTTON_CALENDAR=5),
    "uiTaskBar.ExpandedTaskBar": dict(BUTTON_DRAGON_SOUL=0, **{"MENU_BUTTON_%d" % n: n for n in range(1, 11)}),
}
# Attributes the interface reads from window objects, with the values they start with.
WINDOW_ATTRIBUTES = {
    "uiChat.ChatWindow": dict(CHAT_WINDOW_WIDTH=600, EDIT_LINE_HEIGHT=25),
    "uiSystem.SystemDialog": dict(gameOptionDlg=None),
    "uiItemShopNew.ItemShopWindow": dict(lastOpenTime=5),
}
# Windows that start shown when they are built.
SHOWN_WHEN_BUILT = ()
SHOWING = ("Show", "Open", "OpenDialog", "ShowWindow", "ShowDialog")
HIDING = ("Hide", "Close", "CloseDialog", "CloseSelf")


def GetGVGKey(a, b):
    return min(a, b) * 1000 + max(a, b)


# Module functions of the stand-in modules that answer with a value.
MODULE_FUNCTIONS = {"uiGuild.GetGVGKey": GetGVGKey}


class Member(object):
    """A member of a stand-in window the interface reached: calling it writes the call down;
    reading an attribute of it reaches a deeper member (`ToolTipText.SetHorizontalAlignLeft`)."""

    def __init__(self, window, path):
        self.window = window
        self.path = path

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)
        return Member(self.window, self.path + "." + name)

    def __call__(self, *args):
        return self.window.Record(self.path, args)


class StandInWindow(object):
    """One window object made from a stand-in class: its calls go to the shared log as
    (label, member, args); Show/Open and Hide/Close keep a shown flag that IsShow answers."""

    def __init__(self, log, label, args, answers):
        self.__dict__.update(log=log, label=label, shown=False, answers=answers, args=args, own=[])
        self.__dict__.update(WINDOW_ATTRIBUTES.get(label, {}))

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)
        return Member(self, name)

    def __bool__(self):
        return True

    def Record(self, member, args):
        self.log.append((self.label, member, args))
        self.own.append((member, args))
        if member in SHOWING:
            self.shown = True
        elif member in HIDING:
            self.shown = False
        if member == "IsShow":
            return self.shown
        answer = self.answers.get((self.label, member), self.answers.get(member))
        return answer(self, *args) if callable(answer) else answer

    def IsShow(self):
        return self.Record("IsShow", ())


class StandInClass(object):
    """A window class of a stand-in module: calling it makes a StandInWindow and writes down
    ("new", label, args); its class constants come from the table."""

    def __init__(self, module, name):
        self.module = module
        self.label = module.__name__ + "." + name

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)
        constants = CLASS_CONSTANTS.get(self.label, {})
        if name in constants:
            return constants[name]

        def classMethod(*args):
            self.module.log.append((self.label, name, args))
        return classMethod

    def __call__(self, *args):
        function = MODULE_FUNCTIONS.get(self.label)
        if function:
            return function(*args)
        self.module.log.append(("new", self.label, args))
        window = StandInWindow(self.module.log, self.label, args, self.module.answers)
        self.module.made.append(window)
        return window


class StandInModule(types.ModuleType):
    """A window module whose every name is a recording stand-in class (or function)."""

    def __init__(self, name, log, answers):
        super().__init__(name)
        self.log = log
        self.answers = answers
        self.made = []

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)
        standIn = StandInClass(self, name)
        setattr(self, name, standIn)
        return standIn


class EngineView(types.ModuleType):
    """An engine module as the interface sees it: the real module, with chosen answers."""

    def __init__(self, module, **answers):
        super().__init__(module.__name__)
        self.module = module
        self.__dict__.update(answers)

    def __getattr__(self, name):
        return getattr(self.module, name)


class Loaded(object):
    """The freshly loaded interface module with its stand-in window modules and their log."""

    def __init__(self, module, log, answers, standIns):
        self.module = module
        self.log = log
        self.answers = answers
        self.standIns = standIns

    def made(self, label):
        """The windows made from the class `label`, in order."""
        return [window for standIn in self.standIns.values() for window in standIn.made if window.label == label]

    def window(self, label):
        made = self.made(label)
        assert len(made) == 1, (label, len(made))
        return made[0]

    def new(self):
        """The labels of the windows made, in order."""
        return [entry[1] for entry in self.log if entry[0] == "new"]

    def calls(self, label, member=None):
        return [entry[1:] if member is None else entry[2] for entry in self.log
                if entry[0] == label and (member is None or entry[1] == member)]

    def clear(self):
        """Forgets the calls so far (the logs hold their arguments, the interface among them)."""
        del self.log[:]
        for standIn in self.standIns.values():
            for window in standIn.made:
                del window.own[:]


def _moduleNames(name):
    return {key for key in sys.modules if key.lower() == name.lower()}


def _importable(name):
    try:
        importlib.import_module(name)
    except ImportError:
        return False
    return True


@contextlib.contextmanager
def interfaceModule(appValues=None, configValues=None, missing=(), answers=None, real=()):
    """Loads the interface module anew under the given switches with every window module a
    recording stand-in (`missing` names window modules that then fail to import, `real` those
    that stay the real module where it can be imported). The module loaded before and the real
    window modules are put back afterwards."""
    log = []
    answers = dict(answers or {})
    real = {name for name in real if _importable(name)}
    standIns = {name: StandInModule(name, log, answers) for name in WINDOW_MODULES
                if name not in missing and name not in real}
    touched = set()
    for name in WINDOW_MODULES + ("interfacemodule",):
        if name not in real:
            touched |= _moduleNames(name)
    saved = {key: sys.modules[key] for key in touched}
    for key in touched:
        del sys.modules[key]
    for name, standIn in standIns.items():
        sys.modules[name] = standIn
        sys.modules[name.lower()] = standIn
    for name in missing:
        # A module that "cannot be imported": the import system refuses a None entry.
        sys.modules[name] = None
        sys.modules[name.lower()] = None
    try:
        with overridden(app, **(appValues or {})), overridden(constInfo, **(configValues or {})):
            module = importlib.import_module("interfacemodule")
            yield Loaded(module, log, answers, standIns)
    finally:
        for name in WINDOW_MODULES + ("interfacemodule",):
            if name in real:
                continue
            for key in _moduleNames(name):
                del sys.modules[key]
        sys.modules.update(saved)


# The switches of the interface with the values that switch every optional window off.
ALL_FEATURES_OFF = {name: 0 for name in (
    "QEL_ENABLE_AUTO_HUNT", "QEL_ENABLE_CHEST_DROP_INFO", "QEL_ENABLE_RANGE_NPC_SYSTEM",
    "QEL_ENABLE_EXTENDED_BATTLE_PASS", "QEL_ENABLE_TELEPORT_DUNGEON", "QEL_ENABLE_AUTO_CHAT",
    "QEL_ENABLE_RENDER_TARGET_SYSTEM", "QEL_ENABLE_LINK_IN_CHAT", "QEL_ENABLE_EXCHANGE_LOG",
    "QEL_ENABLE_ITEM_BULK_DELETE_SELL", "QEL_ENABLE_SKILL_SELECT_SYSTEM", "QEL_ENABLE_CUBE_RENEWAL",
    "QEL_ENABLE_WHEEL_OF_FORTUNE", "QEL_ENABLE_EVENT_MANAGER", "QEL_ENABLE_SWITCHBOT", "QEL_ENABLE_CHANGELOOK_SYSTEM",
    "QEL_ENABLE_BIOLOG_SYSTEM", "QEL_ENABLE_AUTO_SKILL_READER", "QEL_ENABLE_ITEMSHOP", "QEL_ENABLE_GLOBAL_RANK_SYSTEM",
    "QEL_ENABLE_BOSS_MANAGER_AND_TRACKING", "QEL_ENABLE_REVADI_SYSTEM", "QEL_ENABLE_REWARD_SYSTEM",
    "QEL_ENABLE_PVP_TOURNAMENT", "ENABLE_MOVE_CHANNEL", "ENABLE_WON_EXCHANGE_WINDOW", "QEL_ENABLE_SPECIAL_STORAGE",
    "ENABLE_ZUBSHOP_RENEWAL", "EXTEND_ZUBSHOP_ULTIMATE", "__KW_OFFICIAL_LOOT_FILTER__", "ENABLE_ACCE_COSTUME_SYSTEM",
    "ENABLE_DRAGON_SOUL_SYSTEM", "QEL_ENABLE_HIDE_COSTUME_SYSTEM", "QEL_ENABLE_CHECKINOUT",
    "QEL_ENABLE_REFINE_RENEWAL", "QEL_ENABLE_CHAT_STOP", "QEL_ENABLE_PASSIVE_SKILL", "ENABLE_ENERGY_SYSTEM",
    "QEL_ENABLE_GUILD_STATISTICS", "QEL_ENABLE_RENEWAL_NOTICE", "QEL_ENABLE_PM_ON_NAME", "ENABLE_TREASURE_HUNT",
)}
CONFIG_FEATURES_OFF = {"QEL_ENABLE_BONUS_CHANGER": False, "QEL_ENABLE_COLLECTIVE_MENU": False,
                       "QEL_ENABLE_TASKBAR_MENU": False, "IN_GAME_SHOP_ENABLE": 0}


def builtInterface(loaded):
    """A new interface of the loaded module, built as the game window builds it."""
    interface = loaded.module.Interface()
    interface.MakeInterface()
    return interface
