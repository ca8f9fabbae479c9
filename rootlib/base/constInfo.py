"""The client's constants, its own feature switches, the state that windows share through
these attributes, the options pushed to the engine, the saved-account store of the login
board and the registry of shared window instances.

Deployment settings (the patcher's file name, the item shop's address) come from the
environment; a value that fails its check is refused with a log line and the default used.
Saved accounts and the saved camera choice live in the user's registry and files, every value
protected per user (never in plain text)."""
import app
import chrmgr
import dbg
import item
import net
import player

import builtins
import json
import os

import rootlib

_py2compat = rootlib.moduleImport("_py2compat")

# The patcher the system menu starts: a plain file name in the client folder.
PATCHER_EXE_NAME = _py2compat.setting("CLIENT_PATCHER_NAME", "#Dunmore2.exe", _py2compat.safe_file_name)

ENABLE_UI_DEBUG_WINDOW = False
ENABLE_NEW_LEVELSKILL_SYSTEM = False
ENABLE_RANDOM_CHANNEL_SEL = False
ENABLE_CLEAN_DATA_IF_FAIL_LOGIN = False
ENABLE_PASTE_FEATURE = True
ENABLE_FULLSTONE_DETAILS = True
ENABLE_REFINE_PCT = True
EXTRA_UI_FEATURE = True
NEW_678TH_SKILL_ENABLE = False
SELECT_CHAR_NO_DELAY = 0.5
ENABLE_ACTIVE_PET_SEAL_EFFECT = True
ENABLE_RECURSIVE_UI_DESTROY = True
ENABLE_CMDCHAT_VARIADIC_ARGS = True
ENABLE_SELF_STACK_SCROLLS = True
# Seconds after which a refusal popup (an item that cannot be sold) closes itself.
PopupDialogTime = 5
QEL_ENABLE_POISON_GAUGE_EFFECT = True
QEL_ENABLE_INVENTORY_PAGES = False
QEL_ENABLE_COLLECTIVE_MENU = False
QEL_ENABLE_TASKBAR_MENU = False
QEL_ENABLE_TASKBAR_MENU_WAS_OPEN = 0
QEL_ENABLE_TASKBAR_MENU_WARP = 1
QEL_ENABLE_INVENTORY_SIDE_MENU = True
QEL_ENABLE_MINI_MAP_BUTTONS = True
QEL_ENABLE_BONUS_CHANGER = True
QEL_ENABLE_HIDE_COSTUME_WINDOW = 0
QEL_ENABLE_ZUBSHOP_EXTRA_PAGES = False
QEL_ENABLE_SHOW_STROKE_INFO_ONLY_GM = True
QEL_ENABLE_LAST_SENTENCE_STACK = True
QEL_ENABLE_HIDE_GUILD_ACTIVE_SKILLS = True

lastSentenceStack = []
lastSentencePos = 0
IS_BONUS_CHANGER = False

if app.QEL_ENABLE_ITEMSHOP:
    # The item shop's payment page: an http or https address.
    ITEMSHOP_LINK = _py2compat.setting("CLIENT_ITEMSHOP_LINK", "https://localhost/web/Payment/Buy/",
                                       _py2compat.is_web_address)

if app.QEL_ENABLE_EVOLUTION_SYSTEM:
    QEL_EVOLUTION_DATA = {}

if app.QEL_ENABLE_OPTIMIZATION:
    bGameDataLoaded = False

if app.QEL_ENABLE_SPECIAL_STORAGE:
    IS_SPECIAL_STORAGE_OPEN_WITH_INVENTORY = False

    def SpecialInventoryItem(vnum):
        item.SelectItem(vnum)
        itemType = item.GetItemType()
        useType = item.GetUseType(vnum)

        groupA = (27987, 27799, 70031, 27992, 27993, 27994)
        bookGroup = [50304, 50301, 50302, 50303, 50600, 50314, 50315, 50316]
        if app.QEL_ENABLE_PASSIVE_SKILL:
            bookGroup += list(range(88800, 88808))
        groupB = [76023, 76024, 71151, 71152]
        if app.QEL_ENABLE_ATTRIBUTE_SYSTEM:
            groupB += [88898, 88899, 88900, 88901]

        if app.QEL_ENABLE_SOCKET_UPDATE and vnum in (200002, 200003):
            return False
        if vnum in groupA:
            return 1
        if vnum in bookGroup:
            return 2
        if vnum in groupB or useType in ("USE_CHANGE_ATTRIBUTE", "USE_ADD_ATTRIBUTE", "USE_ADD_ATTRIBUTE2"):
            return 4
        if itemType == item.ITEM_TYPE_MATERIAL:
            return 1
        if itemType == item.ITEM_TYPE_SKILLBOOK:
            return 2
        if itemType == item.ITEM_TYPE_VAREK:
            return 3
        if itemType == item.ITEM_TYPE_GIFTBOX:
            return 5
        return False

if app.QEL_ENABLE_HIDE_COSTUME_SYSTEM:
    HIDDEN_BODY_COSTUME = 0
    HIDDEN_HAIR_COSTUME = 0
    if app.ENABLE_ACCE_COSTUME_SYSTEM:
        HIDDEN_ACCE_COSTUME = 0
    if app.ENABLE_WEAPON_COSTUME_SYSTEM:
        HIDDEN_WEAPON_COSTUME = 0
    if app.QEL_ENABLE_WING_COSTUME_SYSTEM:
        HIDDEN_WING_COSTUME = 0

IN_GAME_SHOP_ENABLE = 1 if app.QEL_ENABLE_ITEMSHOP else 0

if app.QEL_ENABLE_RANGE_NPC_SYSTEM:
    IS_RANGE_NPC_SHOP = False

if app.QEL_ENABLE_MOB_DAMAGE_CONTROL:
    MobControlStatus = False
    MobControlInfo = {}

if app.QEL_ENABLE_SEND_TARGET_INFO:
    MONSTER_INFO_DATA = {}

if app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
    ITEM_DELETE_LIST = {}

if app.QEL_ENABLE_RENEWAL_PICKUP_AFFECT:
    auto_pickup_active = False
    auto_pickup_refresh_callback = None

if app.QEL_ENABLE_BOSS_ICON_IN_MAP:
    CURRENT_CHANNEL = 1

if app.QEL_ENABLE_NEW_BRAVE_CAPE:
    brave_cape_second = 0
    brave_cape_range = 4000
    brave_cape_affect = False
    brave_cape_attack_toggle = False

if app.ENABLE_ZUBSHOP_RENEWAL:
    premiumTicaretCami = 0

if app.QEL_ENABLE_ALIGNMENT_SYSTEM:
    # Thresholds from the highest grade down: grade g's threshold is ALIGNMENT_GRADE_POINTS[18 - g].
    ALIGNMENT_GRADE_POINTS = (300000, 275000, 250000, 225000, 200000, 175000, 150000, 125000, 100000, 80000, 60000,
                              40000, 35000, 30000, 25000, 12000, 8000, 4000, 1000)

    # Grade to its five bonus values (bonus 1 to bonus 5).
    alignmentList = {grade: (a, a, 0, b, 0) for grade, (a, b) in enumerate((
        (1, 0), (2, 0), (3, 0), (4, 0), (6, 500), (7, 1000), (8, 1500), (10, 2000), (15, 2000), (20, 2000),
        (25, 2000), (30, 2000), (40, 2000), (50, 2000), (60, 2000), (70, 2000), (80, 2000), (90, 2000),
        (100, 2000)))}

    def IsFastAlignmentItem(vnum):
        return vnum in (81115, 81116, 81117, 81118, 81119, 81120, 81121)

if app.QEL_ENABLE_AUTO_CHAT:
    auto_shout_status = 0
    auto_shout_text = ""

if app.QEL_ENABLE_REFINE_RENEWAL:
    IS_AUTO_REFINE = False
    AUTO_REFINE_TYPE = 0
    AUTO_REFINE_DATA = {
        "ITEM": [-1, -1],
        "NPC": [0, -1, -1, 0],
    }

if app.QEL_ENABLE_PASSIVE_SKILL:
    REFINEPROB = 0

    SkillBookList = {
        player.SKILL_INDEX_PASSIVE_1: 88800,
        player.SKILL_INDEX_PASSIVE_2: 88801,
        player.SKILL_INDEX_PASSIVE_3: 88802,
        player.SKILL_INDEX_PASSIVE_4: 88803,
        player.SKILL_INDEX_PASSIVE_5: 88804,
        player.SKILL_INDEX_PASSIVE_6: 88805,
        player.SKILL_INDEX_PASSIVE_7: 88806,
        player.SKILL_INDEX_PASSIVE_8: 88807,
    }

    def GetSkillAttack(skillIndex, skillGrade):
        item.SelectItem(SkillBookList[skillIndex])
        first = item.GetValue(4)
        top = item.GetValue(5)
        level = player.GetSkillLevel(player.GetSkillSlotIndex(skillIndex))
        if skillGrade == 1:
            level += 19
        elif skillGrade == 2:
            level += 29
        elif skillGrade == 3:
            level = 40
        return (first, int(float(top) / item.GetValue(2) * level))

if app.QEL_ENABLE_CHATTING_WINDOW_RENEWAL:
    # The chat window's tabs are named from these; they are loaded with this block.
    chat = __import__("chat")
    uiScriptLocale = __import__("uiScriptLocale")

    CHAT_LAST_SELECTED_TABS = {0}

# ---------------------------------------------------------------------------------------------
# Saved-account store

ENABLE_SAVE_ACCOUNT = True

if ENABLE_SAVE_ACCOUNT:
    class SAB:
        ST_CACHE = 0
        ST_FILE = 1
        ST_REGISTRY = 2

        slotCount = 16
        storeType = ST_REGISTRY

        btnName = {
            "Save": "SaveAccountButton_Save_%02d",
            "Access": "SaveAccountButton_Access_%02d",
            "Remove": "SaveAccountButton_Remove_%02d",
        }

        accData = {}

        regPath = "SOFTWARE\\Varek2"
        regName = "slot%02d_%s"
        regValueId = "id"
        regValuePwd = "pwd"
        if app.QEL_ENABLE_PIN_SYSTEM:
            regValuePin = "pin"
        fileExt = ".do.not.share.it.txt"


def _Protect(text):
    """The value as stored: protected for the current user; None when it cannot be protected
    (it is then not stored at all)."""
    return app.ProtectUserData(text)


def _Restore(stored, where):
    """A stored value as its text: restored when it is protected, unchanged when an older client
    stored it in plain text (the next save of its slot protects it). A protected value that
    does not open (changed, or sealed under another user's key) gives an empty text with a
    log line: its sealed text is never taken for the value, and a slot holding it asks for the
    secret again."""
    restored = app.UnprotectUserData(stored)
    if restored is not None:
        return restored
    if app.IsProtectedUserData(stored):
        dbg.TraceError("saved user data %s cannot be opened for this user (changed, or protected under another key); "
                       "it is not used" % where)
        return ""
    return stored


def _UserDataFolder():
    """The folder of the slot files: "Varek2" in the user's application-data folder (the
    environment's appdata, without regard to case), else in the configuration folder."""
    for name, value in os.environ.items():
        if name.lower() == "appdata" and os.path.isabs(value):
            return os.path.join(value, "Varek2")
    config = os.environ.get("XDG_CONFIG_HOME", "")
    if not os.path.isabs(config):
        config = os.path.join(os.path.expanduser("~"), ".config")
    return os.path.join(config, "Varek2")


def CreateSABDataFolder(path):
    folder = os.path.dirname(path)
    if not os.path.isdir(folder):
        os.makedirs(folder, mode=0o700)


def IsExistSABDataFile(path):
    return os.path.exists(path)


def GetSABDataFile(slot):
    return os.path.join(_UserDataFolder(), SAB.regName % (slot, SAB.regValueId) + SAB.fileExt)


def DelJsonSABData(slot):
    path = GetSABDataFile(slot)
    if IsExistSABDataFile(path):
        os.remove(path)


def _ReadSABRecord(slot, fieldCount):
    empty = ("",) * fieldCount
    path = GetSABDataFile(slot)
    if not IsExistSABDataFile(path):
        return empty
    # The bootstrap keeps the disk open as old_open; slot files are never in the packs.
    diskOpen = getattr(builtins, "old_open", builtins.open)
    with diskOpen(path, "r", encoding="utf-8") as slotFile:
        try:
            fields = json.load(slotFile)
        except ValueError:
            return empty
    # An array of another length, or a string or object as the whole document, is no record.
    if not isinstance(fields, (list, dict, str)):
        raise TypeError("cannot unpack non-iterable %s object" % type(fields).__name__)
    if not isinstance(fields, list) or len(fields) != fieldCount:
        return empty
    name = os.path.basename(path)
    return tuple(_Restore(field if isinstance(field, str) else str(field), "%s field %d" % (name, index))
                 for index, field in enumerate(fields))


if app.QEL_ENABLE_PIN_SYSTEM:
    def GetJsonSABData(slot):
        return _ReadSABRecord(slot, 3)
else:
    def GetJsonSABData(slot):
        return _ReadSABRecord(slot, 2)


def _WriteWhole(path, text):
    # Written beside the file and renamed over it: the old record stays whole until the new
    # one is, and only the user may read either.
    _py2compat.replace_file(path, text, "%s.%d.tmp" % (path, os.getpid()), 0o600)


def SetJsonSABData(idx, slotData):
    path = GetSABDataFile(idx)
    CreateSABDataFolder(path)
    protected = []
    for field in slotData:
        if not isinstance(field, str):
            field = str(field)
        sealed = _Protect(field)
        if sealed is None:
            raise OSError("the saved account cannot be protected for this user; it is not stored")
        protected.append(sealed)
    _WriteWhole(path, json.dumps(protected, separators=(", ", ":")))


def DelWinRegKeyValue(keyPath, keyName):
    return app.DeleteUserRegistryValue(keyPath, keyName)


def GetWinRegKeyValue(keyPath, keyName):
    stored = app.GetUserRegistryValue(keyPath, keyName)
    if stored is None:
        return None
    return _Restore(stored, "%s\\%s" % (keyPath, keyName))


def SetWinRegKeyValue(keyPath, keyName, keyValue):
    if not isinstance(keyValue, str):
        raise TypeError("registry values are texts, not %s" % type(keyValue).__name__)
    sealed = _Protect(keyValue)
    if sealed is None:
        return False
    return app.SetUserRegistryValue(keyPath, keyName, sealed)


# ---------------------------------------------------------------------------------------------
# General helpers


def minmax(tmin, tmid, tmax):
    if tmid < tmin:
        return tmin
    if tmid > tmax:
        return tmax
    return tmid


def intWithCommas(x, commasign="."):
    if type(x) is not int:
        raise TypeError("Parameter must be an integer.")
    if x < 0:
        return "-" + intWithCommas(-x, commasign)
    result = ""
    while x >= 1000:
        x, r = divmod(x, 1000)
        result = "%s%03d%s" % (commasign, r, result)
    return "%d%s" % (x, result)


def Emoji(path):
    return "|E{}|e".format(path)


def Color(color):
    return "|cff{}|h".format(color)


def TextColor(text, hexString):
    return "|cff{}|h{}|r".format(hexString, text)


CONSOLE_ENABLE = 0

PVPMODE_ENABLE = 1
PVPMODE_TEST_ENABLE = 0
PVPMODE_ACCELKEY_ENABLE = 1
PVPMODE_ACCELKEY_DELAY = 0.5
PVPMODE_PROTECTED_LEVEL = 15

if app.QEL_ENABLE_PVP_TOURNAMENT:
    PvPAffect = 0

# ---------------------------------------------------------------------------------------------
# Option state

FOG_LEVEL0 = 4800.0
FOG_LEVEL1 = 9600.0
FOG_LEVEL2 = 12800.0
FOG_LEVEL = FOG_LEVEL0
FOG_LEVEL_LIST = [FOG_LEVEL0, FOG_LEVEL1, FOG_LEVEL2]

CAMERA_MAX_DISTANCE_SHORT = 2500.0
CAMERA_MAX_DISTANCE_MIDDLE = 3000.0
CAMERA_MAX_DISTANCE_LONG = 3500.0
CAMERA_MAX_DISTANCE_LIST = [CAMERA_MAX_DISTANCE_SHORT, CAMERA_MAX_DISTANCE_MIDDLE, CAMERA_MAX_DISTANCE_LONG]
CAMERA_MAX_DISTANCE = CAMERA_MAX_DISTANCE_LONG

CHRNAME_COLOR_INDEX = 0

ENVIRONMENT_NIGHT = "d:/quor vuva/environment/moonlight04.msenv"

HIGH_PRICE = 500000
MIDDLE_PRICE = 50000
ERROR_VAREK_STONE = 28960

CONVERT_EMPIRE_LANGUAGE_ENABLE = 0
USE_ITEM_WEAPON_TABLE_ATTACK_BONUS = 0
ADD_DEF_BONUS_ENABLE = 0

USE_SKILL_EFFECT_UPGRADE_ENABLE = 1

VIEW_OTHER_EMPIRE_PLAYER_TARGET_BOARD = 1

GUILD_MONEY_PER_GSP = 100
GUILD_WAR_TYPE_SELECT_ENABLE = 1
TWO_HANDED_WEAPON_ATT_SPEED_DECREASE_VALUE = 10

HAIR_COLOR_ENABLE = 1
ARMOR_SPECULAR_ENABLE = 1
WEAPON_SPECULAR_ENABLE = 1
SEQUENCE_PACKET_ENABLE = 1
KEEP_ACCOUNT_CONNETION_ENABLE = 1
MINIMAP_POSITIONINFO_ENABLE = 1

isItemQuestionDialog = 0

_CAMERA_DISTANCE_KEY = "SOFTWARE\\Varek2"
_CAMERA_DISTANCE_NAME = "CameraDistanceIndex"


def GET_ITEM_QUESTION_DIALOG_STATUS():
    return isItemQuestionDialog


def SET_ITEM_QUESTION_DIALOG_STATUS(flag):
    global isItemQuestionDialog
    isItemQuestionDialog = flag


def SET_DEFAULT_FOG_LEVEL():
    app.SetMinFog(FOG_LEVEL)


def SET_FOG_LEVEL_INDEX(index):
    global FOG_LEVEL
    try:
        FOG_LEVEL = FOG_LEVEL_LIST[index]
    except IndexError:
        FOG_LEVEL = FOG_LEVEL_LIST[0]
    app.SetMinFog(FOG_LEVEL)


def GET_FOG_LEVEL_INDEX():
    return FOG_LEVEL_LIST.index(FOG_LEVEL)


def SET_DEFAULT_CAMERA_MAX_DISTANCE():
    saved = GetWinRegKeyValue(_CAMERA_DISTANCE_KEY, _CAMERA_DISTANCE_NAME)
    if saved is not None:
        try:
            SET_CAMERA_MAX_DISTANCE_INDEX(int(saved))
            return
        except Exception:
            pass
    app.SetCameraMaxDistance(CAMERA_MAX_DISTANCE)


def SET_CAMERA_MAX_DISTANCE_INDEX(index):
    global CAMERA_MAX_DISTANCE
    try:
        CAMERA_MAX_DISTANCE = CAMERA_MAX_DISTANCE_LIST[index]
    except Exception:
        CAMERA_MAX_DISTANCE = CAMERA_MAX_DISTANCE_LIST[0]
    app.SetCameraMaxDistance(CAMERA_MAX_DISTANCE)
    SetWinRegKeyValue(_CAMERA_DISTANCE_KEY, _CAMERA_DISTANCE_NAME, str(index))


def GET_CAMERA_MAX_DISTANCE_INDEX():
    return CAMERA_MAX_DISTANCE_LIST.index(CAMERA_MAX_DISTANCE)


def SET_DEFAULT_CHRNAME_COLOR():
    chrmgr.SetEmpireNameMode(CHRNAME_COLOR_INDEX)


def SET_CHRNAME_COLOR_INDEX(index):
    global CHRNAME_COLOR_INDEX
    CHRNAME_COLOR_INDEX = index
    chrmgr.SetEmpireNameMode(index)


def GET_CHRNAME_COLOR_INDEX():
    return CHRNAME_COLOR_INDEX


def SET_VIEW_OTHER_EMPIRE_PLAYER_TARGET_BOARD(index):
    global VIEW_OTHER_EMPIRE_PLAYER_TARGET_BOARD
    VIEW_OTHER_EMPIRE_PLAYER_TARGET_BOARD = index


def GET_VIEW_OTHER_EMPIRE_PLAYER_TARGET_BOARD():
    return VIEW_OTHER_EMPIRE_PLAYER_TARGET_BOARD


def SET_DEFAULT_CONVERT_EMPIRE_LANGUAGE_ENABLE():
    net.SetEmpireLanguageMode(CONVERT_EMPIRE_LANGUAGE_ENABLE)


def SET_DEFAULT_USE_ITEM_WEAPON_TABLE_ATTACK_BONUS():
    player.SetWeaponAttackBonusFlag(USE_ITEM_WEAPON_TABLE_ATTACK_BONUS)


def SET_DEFAULT_USE_SKILL_EFFECT_ENABLE():
    app.SetSkillEffectUpgradeEnable(USE_SKILL_EFFECT_UPGRADE_ENABLE)


def SET_TWO_HANDED_WEAPON_ATT_SPEED_DECREASE_VALUE():
    app.SetTwoHandedWeaponAttSpeedDecreaseValue(TWO_HANDED_WEAPON_ATT_SPEED_DECREASE_VALUE)


# ---------------------------------------------------------------------------------------------
# Accessory materials and item rules

ACCESSORY_MATERIAL_LIST = list(range(50623, 50640))

# Material, bracelet base, necklace base, earring base.
JewelAccessoryInfos = [
    [50634, 14220, 16220, 17220],
    [50634, 14230, 16230, 17230],
    [50634, 14240, 16240, 17240],
    [50634, 14250, 16250, 17250],
    [50634, 14260, 16260, 17260],
    [50635, 14500, 16500, 17500],
    [50636, 14520, 16520, 17520],
    [50637, 14540, 16540, 17540],
    [50638, 14560, 16560, 17560],
    [50639, 14570, 16570, 17570],
]


def GET_ACCESSORY_MATERIAL_VNUM(vnum, subType):
    base = (vnum // 10) * 10
    for material, bracelet, necklace, earring in JewelAccessoryInfos:
        if subType == item.ARMOR_WRIST and bracelet == base:
            return material
        if subType == item.ARMOR_NECK and necklace == base:
            return material
        if subType == item.ARMOR_EAR and earring == base:
            return material

    if 16210 <= vnum <= 16219:
        return 50625

    if subType == item.ARMOR_WRIST:
        vnum -= 14000
    elif subType == item.ARMOR_NECK:
        vnum -= 16000
    elif subType == item.ARMOR_EAR:
        vnum -= 17000

    typeIndex = vnum // 20
    if typeIndex < 0 or typeIndex >= len(ACCESSORY_MATERIAL_LIST):
        typeIndex = (vnum - 170) // 20
        if typeIndex < 0 or typeIndex >= len(ACCESSORY_MATERIAL_LIST):
            return 0

    return ACCESSORY_MATERIAL_LIST[typeIndex]


def GET_BELT_MATERIAL_VNUM(vnum, subType=0):
    return 18900


def IS_AUTO_POTION_HP(itemVnum):
    if 72723 <= itemVnum <= 72726 or 76021 <= itemVnum <= 76022 or itemVnum == 79012:
        return 1
    return 0


def IS_AUTO_POTION_SP(itemVnum):
    if 72727 <= itemVnum <= 72730 or 76004 <= itemVnum <= 76005 or itemVnum == 79013:
        return 1
    return 0


def IS_AUTO_POTION(itemVnum):
    if IS_AUTO_POTION_HP(itemVnum):
        return 1
    return IS_AUTO_POTION_SP(itemVnum)


def IS_PET_SEAL(itemVnum):
    if not app.ENABLE_PET_SYSTEM_EX:
        return False
    item.SelectItem(itemVnum)
    return item.GetItemType() == item.ITEM_TYPE_PET


# ---------------------------------------------------------------------------------------------
# Shared instances

_interface_instance = None
_game_instance = None


def GetGameInstance():
    return _game_instance


_main_wiki_instance = None
_listbox_wiki_instance = None


def SetMainParent(instance):
    global _main_wiki_instance
    _main_wiki_instance = instance


def GetMainParent():
    return _main_wiki_instance


def SetListBox(instance):
    global _listbox_wiki_instance
    _listbox_wiki_instance = instance


def GetListBox():
    return _listbox_wiki_instance


def IS_SET(value, flag):
    return (value & flag) == flag


def GetInterfaceInstance():
    return _interface_instance


def SetInterfaceInstance(instance):
    global _interface_instance
    _interface_instance = instance


def SetGameInstance(instance):
    global _game_instance
    _game_instance = instance


blockMode = 0

if app.QEL_ENABLE_AUTO_HUNT:
    AUTO_LOGIN = False
    # Slot, -, id, password, -, -, time, PIN, hunt distance type, range, -, server board indexes.
    AUTO_LOGIN_DATA = [0, 0, "", "", 0, 0, 0, "", 0, 0, 0, -1, -1, -1]
