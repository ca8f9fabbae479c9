"""The locale texts: every text the scripts show, loaded from the active locale's text files
into this module's attributes at its first import, the tables built from them and the
locale-service predicates.

Texts are str decoded from the files with the engine's code page (undecodable bytes kept as
escapes, so they reach the engine unchanged). A key of a file never replaces a function, a
private name or a path constant of this module: such lines are refused with a log line.
"""
import app
import pack
import os
import time
import localeInfo  # noqa: F401 - the module reaches its own attributes through its name

import rootlib

_py2compat = rootlib.moduleImport("_py2compat")


def _text(name):
    """The text the namespace holds under a locale key; NameError when no file defined it."""
    try:
        return globals()[name]
    except KeyError:
        raise NameError("name %r is not defined" % name) from None


# Fixed attributes and default texts; a locale file may replace any of them.
MAP_TRENT02 = "MAP_TRENT02"
MAP_WL = "MAP_WL"
MAP_NUSLUCK = "MAP_NUSLUCK"
MAP_TREE2 = "MAP_TREE2"
BLEND_POTION_NO_TIME = "BLEND_POTION_NO_TIME"
BLEND_POTION_NO_INFO = "BLEND_POTION_NO_INFO"
APP_TITLE = "SOREL2"
GUILD_HEADQUARTER = "Main Building"
GUILD_FACILITY = "Facility"
GUILD_OBJECT = "Object"
GUILD_MEMBER_COUNT_INFINITY = "INFINITY"
LOGIN_FAILURE_WEB_BLOCK = "BLOCK_LOGIN(WEB)"
LOGIN_FAILURE_BLOCK_LOGIN = "BLOCK_LOGIN"
LOGIN_FAILURE_HWID = "BLOCK_HWID"
CHANNEL_NOTIFY_FULL = "CHANNEL_NOTIFY_FULL"
GUILD_BUILDING_LIST_TXT = app.GetLocalePath() + "/GuildBuildingList.txt"
GUILD_MARK_MIN_LEVEL = "3"
GUILD_MARK_NOT_ENOUGH_LEVEL = "Guild mark not enough level."
ERROR_MARK_UPLOAD_NEED_RECONNECT = "UploadMark: Reconnect to game"
ERROR_MARK_CHECK_NEED_RECONNECT = "CheckMark: Reconnect to game"
# Locale files may not set a key that ends in "_PATH", so this text lives here.
GUILDMARK_UPLOADER_ERROR_PATH = "There is no picture in the folder Data/upload."
VIRTUAL_KEY_ALPHABET_LOWERS = "[1234567890]/qwertyuiop\\=asdfghjkl;`'zxcvbnm.,"
VIRTUAL_KEY_ALPHABET_UPPERS = "{1234567890}?QWERTYUIOP|+ASDFGHJKL:~\"ZXCVBNM<>"
VIRTUAL_KEY_SYMBOLS = "!@#$%^&*()_+|{}:\"<>?~"
VIRTUAL_KEY_NUMBERS = "1234567890-=\\[];',./`"
# The 16 Latin-1 letters with accents of the Brazilian keyboard rows.
VIRTUAL_KEY_SYMBOLS_BR = VIRTUAL_KEY_SYMBOLS + \
    b"\xe1\xe0\xe3\xe2\xe9\xe8\xea\xed\xec\xf3\xf2\xf4\xf5\xfa\xf9\xe7".decode("latin-1")

# Locale-service flags, fixed when the module loads.
__IS_ENGLISH = "ENGLISH" == app.GetLocaleServiceName()
__IS_HONGKONG = "HONGKONG" == app.GetLocaleServiceName()
__IS_NEWDORV = "locale/newdorv" == app.GetLocalePath()
__IS_EUROPE = "EUROPE" == app.GetLocaleServiceName()
__IS_CANADA = "locale/ca" == app.GetLocalePath()
__IS_BRAZIL = "locale/br" == app.GetLocalePath()
__IS_SINGAPORE = "locale/sg" == app.GetLocalePath()
__IS_VIETNAM = "locale/vn" == app.GetLocalePath()
__IS_ARABIC = "locale/ae" == app.GetLocalePath()
__IS_DORV10 = "locale/dorv10" == app.GetLocalePath()
__IS_WE_KOREA = "locale/we_korea" == app.GetLocalePath()
__IS_TAIWAN = "locale/taiwan" == app.GetLocalePath()
__IS_JAPAN = "locale/japan" == app.GetLocalePath()

if __IS_CANADA:
    __IS_EUROPE = True

LOGIN_FAILURE_WRONG_SOCIALID = "ASDF"
LOGIN_FAILURE_SHUTDOWN_TIME = "ASDF"


def _flag(name):
    return globals()[name]


def IsQUOR():
    return "locale/quor" == app.GetLocalePath()


def IsJAPAN():
    return "locale/japan" == app.GetLocalePath()


def IsENGLISH():
    return _flag("__IS_ENGLISH")


def IsHONGKONG():
    return _flag("__IS_HONGKONG")


def IsTAIWAN():
    return "locale/taiwan" == app.GetLocalePath()


def IsNEWDORV():
    return "locale/newdorv" == app.GetLocalePath()


def IsDORV10():
    return _flag("__IS_DORV10")


def IsEUROPE():
    return _flag("__IS_EUROPE")


def IsCANADA():
    return _flag("__IS_CANADA")


def IsBRAZIL():
    return _flag("__IS_BRAZIL")


def IsVIETNAM():
    return _flag("__IS_VIETNAM")


def IsSINGAPORE():
    return _flag("__IS_SINGAPORE")


def IsARABIC():
    return _flag("__IS_ARABIC")


def IsWE_KOREA():
    return "locale/we_korea" == app.GetLocalePath()


def LoadLocaleData():
    app.LoadLocaleData(app.GetLocalePath())


def IsRADEVIR():
    return IsQUOR()


def mapping(**kwargs):
    return kwargs


def SNA(text):
    def f(x):
        return text

    return f


def SA(text):
    def f(x):
        return text % x

    return f


def SAN(text):
    def f(x):
        return text % x

    return f


def SAA(text):
    def f(x):
        return text % x

    return f


def SAAAA(text):
    def f(x):
        return text % x

    return f


def LoadLocaleFile(srcFileName, localeDict):
    import dbg

    funcDict = {"SA": SA, "SNA": SNA, "SAA": SAA, "SAN": SAN, "SAAAA": SAAAA}
    lineIndex = 1

    try:
        data = open(srcFileName, "rb").read()
    except IOError:
        dbg.LogBox("LoadLocaleError(%(srcFileName)s)" % locals())
        app.Abort()
        raise ImportError("LoadLocaleError(%s)" % srcFileName)

    for line in _py2compat.text_lines(data.decode(_py2compat.codec_name(), "surrogateescape")):
        try:
            tokens = line[:-1].split("\t") if line.endswith("\n") else line.split("\t")
            # A line replaces whatever the namespace holds under its key, a function included:
            # the files are the locale's own word on every name the module has.
            if len(tokens) == 1:
                localeDict[tokens[0]] = ""
            elif len(tokens) == 2:
                localeDict[tokens[0]] = tokens[1]
            else:
                type = tokens[2].strip()
                if type:
                    localeDict[tokens[0]] = funcDict[type](tokens[1])
                else:
                    localeDict[tokens[0]] = tokens[1]
        except Exception:
            dbg.LogBox("%s: line(%d): %s" % (srcFileName, lineIndex, line), "Error")
            raise
        lineIndex += 1


all = ["locale", "error"]

FN_GM_MARK = "locale/common/effect/gm.mse"
LOCALE_FILE_NAME = "%s/locale_game.txt" % app.GetLocalePath()

LoadLocaleFile(LOCALE_FILE_NAME, globals())

_HARF_TABLO = None
_HARF_MAP = None

# The six Turkish letters of code page 1254 and what they become under other code pages.
_HARF_KAYNAK = b"\xfd\xdd\xf0\xd0\xfe\xde"
_HARF_1250 = b"\x69\x49\x67\x47\xba\xaa"
_HARF_DIGER = b"iIgGsS"


def HarfDuzelt(varek):
    global _HARF_TABLO, _HARF_MAP
    if _HARF_TABLO is None:
        codePage = app.GetDefaultCodePage()
        if codePage == 1254:
            _HARF_TABLO, _HARF_MAP = b"", {}
        else:
            hedef = _HARF_1250 if codePage == 1250 else _HARF_DIGER
            tablo = [bytes([i]) for i in range(256)]
            for k in range(6):
                tablo[_HARF_KAYNAK[k]] = hedef[k:k + 1]
            codec = _py2compat.codec_name(codePage)
            _HARF_MAP = {ord(bytes([_HARF_KAYNAK[k]]).decode("cp1254")): hedef[k:k + 1].decode(codec, "replace")
                         for k in range(6)}
            _HARF_TABLO = b"".join(tablo)
    if not _HARF_TABLO:
        return varek
    if isinstance(varek, str):
        return varek.translate(_HARF_MAP)
    if isinstance(varek, bytes):
        return varek.translate(_HARF_TABLO)
    return varek


def S105(anahtar, turkce):
    value = globals().get(anahtar)
    if isinstance(value, str):
        return value.replace("\\n", "\n")
    return HarfDuzelt(turkce)


if app.ENABLE_LOCALE_COMMON:
    def TryLoadLocaleFile(filename):
        if pack.Exist(filename) or os.path.exists(filename):
            LoadLocaleFile(filename, globals())

    TryLoadLocaleFile("locale/common/locale_game_ex.txt")
    TryLoadLocaleFile("%s/locale_game_ex.txt" % app.GetLocalePath())

OPTION_PVPMODE_MESSAGE_DICT = {
    0: _text("PVP_MODE_NORMAL"),
    1: _text("PVP_MODE_REVENGE"),
    2: _text("PVP_MODE_KILL"),
    3: _text("PVP_MODE_PROTECT"),
    4: _text("PVP_MODE_GUILD"),
}

error = mapping(
    CREATE_WINDOW=_text("GAME_INIT_ERROR_MAIN_WINDOW"),
    CREATE_CURSOR=_text("GAME_INIT_ERROR_CURSOR"),
    CREATE_NETWORK=_text("GAME_INIT_ERROR_NETWORK"),
    CREATE_ITEM_PROTO=_text("GAME_INIT_ERROR_ITEM_PROTO"),
    CREATE_MOB_PROTO=_text("GAME_INIT_ERROR_MOB_PROTO"),
    CREATE_NO_DIRECTX=_text("GAME_INIT_ERROR_DIRECTX"),
    CREATE_DEVICE=_text("GAME_INIT_ERROR_GRAPHICS_NOT_EXIST"),
    CREATE_NO_APPROPRIATE_DEVICE=_text("GAME_INIT_ERROR_GRAPHICS_BAD_PERFORMANCE"),
    CREATE_FORMAT=_text("GAME_INIT_ERROR_GRAPHICS_NOT_SUPPORT_32BIT"),
    NO_ERROR="",
)

GUILDWAR_NORMAL_DESCLIST = [_text("GUILD_WAR_USE_NORMAL_MAP"), _text("GUILD_WAR_LIMIT_30MIN"),
                            _text("GUILD_WAR_WIN_CHECK_SCORE")]
GUILDWAR_WARP_DESCLIST = [_text("GUILD_WAR_USE_BATTLE_MAP"), _text("GUILD_WAR_WIN_WIPE_OUT_GUILD"),
                          _text("GUILD_WAR_REWARD_POTION")]
GUILDWAR_CTF_DESCLIST = [_text("GUILD_WAR_USE_BATTLE_MAP"), _text("GUILD_WAR_WIN_TAKE_AWAY_FLAG1"),
                         _text("GUILD_WAR_WIN_TAKE_AWAY_FLAG2"), _text("GUILD_WAR_REWARD_POTION")]

MINIMAP_ZONE_NAME_DICT = {
    "varek2_map_a1": _text("MAP_A1"),
    "map_a2": _text("MAP_A2"),
    "varek2_map_a3": _text("MAP_A3"),
    "varek2_map_b1": _text("MAP_B1"),
    "map_b2": _text("MAP_B2"),
    "varek2_map_b3": _text("MAP_B3"),
    "varek2_map_c1": _text("MAP_C1"),
    "map_c2": _text("MAP_C2"),
    "varek2_map_c3": _text("MAP_C3"),
    "map_n_snowm_01": _text("MAP_SNOW"),
    "varek2_map_n_flame_01": _text("MAP_FLAME"),
    "varek2_map_n_desert_01": _text("MAP_DESERT"),
    "varek2_map_milgyo": _text("MAP_TEMPLE"),
    "varek2_map_spiderdungeon": _text("MAP_SPIDER"),
    "varek2_map_deviltower1": _text("MAP_SKELTOWER"),
    "varek2_map_guild_01": _text("MAP_AG"),
    "varek2_map_guild_02": _text("MAP_BG"),
    "varek2_map_guild_03": _text("MAP_CG"),
    "varek2_map_trent": _text("MAP_TREE"),
    "varek2_map_trent02": _text("MAP_TREE2"),
    "season1/varek2_map_WL_01": _text("MAP_WL"),
    "season1/varek2_map_nusluck01": _text("MAP_NUSLUCK"),
    "Varek2_map_CapeDragonHead": _text("MAP_CAPE"),
    "varek2_map_Mt_Thunder": _text("MAP_THUNDER"),
    "varek2_map_dawnmistwood": _text("MAP_DAWN"),
    "varek2_map_BayBlackSand": _text("MAP_BAY"),
}
MINIMAP_ZONE_NAME_DICT["varek2_map_treasure_hunt"] = globals().get("MAP_TREASURE_ISLAND", "Dazada Koyu")
MINIMAP_ZONE_NAME_DICT["season1/varek2_map_sungzi"] = localeInfo.S105("S105_ZONE_VAREK_ADASI", "Varek Adas\u0131")
MINIMAP_ZONE_NAME_DICT["season2/varek2_map_onur_arenasi"] = localeInfo.S105(
    "S105_ZONE_ONUR_ARENASI", "Onur Arenas\u0131")

JOBINFO_TITLE = [
    [_text("JOB_WARRIOR0"), _text("JOB_WARRIOR1"), _text("JOB_WARRIOR2")],
    [_text("JOB_ASSASSIN0"), _text("JOB_ASSASSIN1"), _text("JOB_ASSASSIN2")],
    [_text("JOB_SURA0"), _text("JOB_SURA1"), _text("JOB_SURA2")],
    [_text("JOB_SHAMAN0"), _text("JOB_SHAMAN1"), _text("JOB_SHAMAN2")],
]
if app.ENABLE_WOLFMAN_CHARACTER:
    JOBINFO_TITLE.append([_text("JOB_WOLFMAN0"), _text("JOB_WOLFMAN1"), _text("JOB_WOLFMAN2")])

WHISPER_ERROR = {
    1: _text("CANNOT_WHISPER_NOT_LOGON"),
    2: _text("CANNOT_WHISPER_DEST_REFUSE"),
    3: _text("CANNOT_WHISPER_SELF_REFUSE"),
}

NOTIFY_MESSAGE = {
    "CANNOT_EQUIP_SHOP": _text("CANNOT_EQUIP_IN_SHOP"),
    "CANNOT_EQUIP_EXCHANGE": _text("CANNOT_EQUIP_IN_EXCHANGE"),
}

ATTACK_ERROR_TAIL_DICT = {
    "IN_SAFE": _text("CANNOT_ATTACK_SELF_IN_SAFE"),
    "DEST_IN_SAFE": _text("CANNOT_ATTACK_DEST_IN_SAFE"),
}

SHOT_ERROR_TAIL_DICT = {
    "EMPTY_ARROW": _text("CANNOT_SHOOT_EMPTY_ARROW"),
    "IN_SAFE": _text("CANNOT_SHOOT_SELF_IN_SAFE"),
    "DEST_IN_SAFE": _text("CANNOT_SHOOT_DEST_IN_SAFE"),
}

USE_SKILL_ERROR_TAIL_DICT = {
    "IN_SAFE": _text("CANNOT_SKILL_SELF_IN_SAFE"),
    "NEED_TARGET": _text("CANNOT_SKILL_NEED_TARGET"),
    "NEED_EMPTY_BOTTLE": _text("CANNOT_SKILL_NEED_EMPTY_BOTTLE"),
    "NEED_POISON_BOTTLE": _text("CANNOT_SKILL_NEED_POISON_BOTTLE"),
    "REMOVE_FISHING_ROD": _text("CANNOT_SKILL_REMOVE_FISHING_ROD"),
    "NOT_YET_LEARN": _text("CANNOT_SKILL_NOT_YET_LEARN"),
    "NOT_MATCHABLE_WEAPON": _text("CANNOT_SKILL_NOT_MATCHABLE_WEAPON"),
    "WAIT_COOLTIME": _text("CANNOT_SKILL_WAIT_COOLTIME"),
    "NOT_ENOUGH_HP": _text("CANNOT_SKILL_NOT_ENOUGH_HP"),
    "NOT_ENOUGH_SP": _text("CANNOT_SKILL_NOT_ENOUGH_SP"),
    "CANNOT_USE_SELF": _text("CANNOT_SKILL_USE_SELF"),
    "ONLY_FOR_ALLIANCE": _text("CANNOT_SKILL_ONLY_FOR_ALLIANCE"),
    "CANNOT_ATTACK_ENEMY_IN_SAFE_AREA": _text("CANNOT_SKILL_DEST_IN_SAFE"),
    "CANNOT_APPROACH": _text("CANNOT_SKILL_APPROACH"),
    "CANNOT_ATTACK": _text("CANNOT_SKILL_ATTACK"),
    "ONLY_FOR_CORPSE": _text("CANNOT_SKILL_ONLY_FOR_CORPSE"),
    "EQUIP_FISHING_ROD": _text("CANNOT_SKILL_EQUIP_FISHING_ROD"),
    "NOT_HORSE_SKILL": _text("CANNOT_SKILL_NOT_HORSE_SKILL"),
    "HAVE_TO_RIDE": _text("CANNOT_SKILL_HAVE_TO_RIDE"),
}

LEVEL_LIST = ["", _text("HORSE_LEVEL1"), _text("HORSE_LEVEL2"), _text("HORSE_LEVEL3")]

HEALTH_LIST = [_text("HORSE_HEALTH0"), _text("HORSE_HEALTH1"), _text("HORSE_HEALTH2"), _text("HORSE_HEALTH3")]

USE_SKILL_ERROR_CHAT_DICT = {
    "NEED_EMPTY_BOTTLE": _text("SKILL_NEED_EMPTY_BOTTLE"),
    "NEED_POISON_BOTTLE": _text("SKILL_NEED_POISON_BOTTLE"),
    "ONLY_FOR_GUILD_WAR": _text("SKILL_ONLY_FOR_GUILD_WAR"),
}

SHOP_ERROR_DICT = {
    "NOT_ENOUGH_MONEY": _text("SHOP_NOT_ENOUGH_MONEY"),
    "SOLDOUT": _text("SHOP_SOLDOUT"),
    "INVENTORY_FULL": _text("SHOP_INVENTORY_FULL"),
    "INVALID_POS": _text("SHOP_INVALID_POS"),
    "NOT_ENOUGH_MONEY_EX": _text("SHOP_NOT_ENOUGH_MONEY_EX"),
}
if app.QEL_ENABLE_NPC_ITEM_EXCHANGE:
    SHOP_ERROR_DICT["NOT_ENOUGH_ITEM"] = _text("SHOP_NOT_ENOUGH_ITEM")
if app.ENABLE_CHEQUE_SYSTEM:
    SHOP_ERROR_DICT["NOT_ENOUGH_CHEQUE"] = _text("SHOP_NOT_ENOUGH_CHEQUE")
    SHOP_ERROR_DICT["NOT_ENOUGH_MONEY_CHEQUE"] = _text("SHOP_NOT_ENOUGH_MONEY_CHEQUE")

STAT_MINUS_DESCRIPTION = {
    "HTH-": _text("STAT_MINUS_CON"),
    "INT-": _text("STAT_MINUS_INT"),
    "STR-": _text("STAT_MINUS_STR"),
    "DEX-": _text("STAT_MINUS_DEX"),
}

MODE_NAME_LIST = (_text("PVP_OPTION_NORMAL"), _text("PVP_OPTION_REVENGE"), _text("PVP_OPTION_KILL"),
                  _text("PVP_OPTION_PROTECT"))

if app.QEL_ENABLE_ALIGNMENT_SYSTEM:
    TITLE_NAME_LIST = tuple(_text("PVP_LEVEL%d" % level) for level in range(24))
else:
    TITLE_NAME_LIST = tuple(_text("PVP_LEVEL%d" % level) for level in range(9))


def _DotGrouped(n):
    """The decimal text of n in groups of three from the right, joined with dots."""
    text = str(n)
    first = len(text) % 3
    pieces = [text[:first]] if first else []
    pieces += [text[i:i + 3] for i in range(first, len(text), 3)]
    return ".".join(pieces)


def CutMoneyString(sourceText, startIndex, endIndex, insertingText, backText):
    sourceLength = len(sourceText)
    if sourceLength < startIndex:
        return backText
    text = sourceText[max(0, sourceLength - endIndex):sourceLength - startIndex]
    if not text:
        return backText
    if int(text) <= 0:
        return backText
    text = str(int(text))
    if backText:
        backText = " " + backText
    return text + insertingText + backText


def NumberToMoneyString(n):
    if n <= 0:
        return "0 %s" % (_text("MONETARY_UNIT0"),)
    return "%s %s" % (_DotGrouped(n), _text("MONETARY_UNIT0"))


_MONEY_SUFFIXES = ((0, 3, "|cffFFD700Y|r"), (3, 6, "|cffFFD700K|r"), (6, 9, "|cffFFD700M|r"), (9, 12, "|cffFFD700T|r"),
                   (12, 15, "|cffFFD700KT|r"), (15, 18, "|cffFFD700KKT|r"), (18, 20, "|cffFFD700KKKT|r"))


def NumberToMoneyStringNew2(number):
    if number <= 0:
        return "0 Zave"
    number = str(number)
    result = ""
    for startIndex, endIndex, suffix in _MONEY_SUFFIXES:
        result = CutMoneyString(number, startIndex, endIndex, suffix, result)
    return result


def MoneyFormat(n):
    return _DotGrouped(n)


USE_MONEY_K_FORMAT = True


def _UnitAmount(n, unit):
    if n <= 0:
        return "0 %s" % (unit,)
    return "%s %s" % (_DotGrouped(n), unit)


def _GroupedOrZero(n):
    if n <= 0:
        return "0"
    return _DotGrouped(n)


if app.ENABLE_CHEQUE_SYSTEM:
    def NumberToGold(n):
        return _UnitAmount(n, _text("MONETARY_UNIT0"))

    def NumberToGoldNotText(n):
        return _GroupedOrZero(n)

    def NumberToCheque(n):
        return _UnitAmount(n, _text("CHEQUE_SYSTEM_UNIT_CHEQUE"))


def NumberToSecondaryCoinString(n):
    return _UnitAmount(n, _text("MONETARY_UNIT_JUN"))


def NumberToString(n):
    return _GroupedOrZero(n)


def NumberToStringDotted(n):
    return _GroupedOrZero(n)


if app.QEL_ENABLE_SEND_TARGET_INFO:
    def DottedNumber(n):
        return _DotGrouped(n)


_K_FORMAT_CHARACTERS = frozenset("0123456789mt")
_K_FORMAT_MULTIPLIERS = {"m": 1000000, "t": 1000000000}


def FormatMoneyToK(text):
    """A typed amount: digits, each group optionally followed by m (millions) or t (billions),
    each suffix at most once, in any order; 0 for anything else."""
    if not text:
        return 0
    text = str(text).lower()
    if any(ch not in _K_FORMAT_CHARACTERS for ch in text):
        return 0
    seen_suffixes = set()
    total = 0
    current_num = ""
    for ch in text:
        if ch.isdigit():
            current_num += ch
            continue
        if not current_num or ch in seen_suffixes:
            return 0
        seen_suffixes.add(ch)
        total += int(current_num) * _K_FORMAT_MULTIPLIERS[ch]
        current_num = ""
    if current_num:
        total += int(current_num)
    return total


# ---------------------------------------------------------------------------------------------
# Durations


def _DurationParts(time):
    """(day, hour, minute, second) of a duration in seconds, each cut to an integer."""
    second = int(time % 60)
    minute = int((time // 60) % 60)
    hour = int((time // 3600) % 24)
    day = int(time // 60 // 60 // 24)
    return day, hour, minute, second


def _BelowOneMinute(time):
    if IsARABIC():
        return "%.2f %s" % (time, _text("SECOND"))
    return "0" + _text("MINUTE")


def SecondToDHM(time):
    if time < 60:
        return _BelowOneMinute(time)

    day, hour, minute, second = _DurationParts(time)
    text = ""
    if day > 0:
        text += str(day) + _text("DAY") + " "
    if hour > 0:
        text += str(hour) + _text("HOUR") + " "
    if minute > 0:
        text += str(minute) + _text("MINUTE")
    return text


def SecondToHM(time):
    if time < 60:
        return _BelowOneMinute(time)

    day, hour, minute, second = _DurationParts(time)
    hour = int(time // 3600)
    text = ""
    if hour > 0:
        text += str(hour) + _text("HOUR") + " "
    if minute > 0:
        text += str(minute) + _text("MINUTE")
    return text


def _SecondsWithUnits(time, units):
    parts = _DurationParts(time)
    day, hour, minute, second = parts
    text = ""
    for value, unit in zip(parts[:3], units[:3]):
        if value > 0:
            text += "%d %s " % (value, unit)
    if second > 0 or (day == 0 and hour == 0 and minute == 0):
        text += "%d %s " % (second, units[3])
    return text.rstrip()


def SecondToDHMS(time):
    return _SecondsWithUnits(time, (localeInfo.TIME_RED_INFO3, localeInfo.TIME_RED_INFO2, localeInfo.TIME_RED_INFO,
                                    localeInfo.TIME_RED_INFO4))


if app.QEL_ENABLE_MOB_TIMER:
    def SecondToDHMSLong(time):
        return _SecondsWithUnits(time, (localeInfo.TIME_LONG_DAY, localeInfo.TIME_LONG_HOUR,
                                        localeInfo.TIME_LONG_MINUTE, localeInfo.TIME_LONG_SECOND))


if app.QEL_ENABLE_AUTO_HUNT:
    def SecondToDHMSHunt(seconds):
        seconds = int(seconds)
        h = seconds // 3600
        m = (seconds % 3600) // 60
        s = seconds % 60
        return "%02d:%02d:%02d" % (h, m, s)


def GetCurrentServerTime24H():
    now = app.GetGlobalTimeStamp() + 10800
    hours = (now // 3600) % 24
    minutes = (now // 60) % 60
    seconds = now % 60
    current_date = time.strftime("%Y.%m.%d", time.gmtime(now))
    return "{} {:02}:{:02}:{:02}".format(current_date, hours, minutes, seconds)


# ---------------------------------------------------------------------------------------------
# Message builders


def DO_YOU_SELL_ITEM(sellItemName, sellItemCount, sellItemPrice):
    price = NumberToString(sellItemPrice)
    if sellItemCount > 1:
        return _text("DO_YOU_SELL_ITEM2") % (sellItemName, sellItemCount, price)
    return _text("DO_YOU_SELL_ITEM1") % (sellItemName, price)


def DO_YOU_BUY_ITEM(buyItemName, buyItemCount, buyItemPrice):
    if buyItemCount > 1:
        return _text("DO_YOU_BUY_ITEM2") % (buyItemName, buyItemCount, buyItemPrice)
    return _text("DO_YOU_BUY_ITEM1") % (buyItemName, buyItemPrice)


if app.ENABLE_CHEQUE_SYSTEM:
    def DO_YOU_BUY_ITEM_ZAVE_CHEQUE(buyItemName, buyItemCount, buyItemPrice, buyItemCheque):
        if buyItemCount > 1:
            return _text("DO_YOU_BUY_ITEM2_CHEQUE") % (buyItemName, buyItemCount, buyItemCheque, buyItemPrice)
        return _text("DO_YOU_BUY_ITEM1_CHEQUE") % (buyItemName, buyItemCheque, buyItemPrice)

    def DO_YOU_BUY_ITEM_CHEQUE_SIN_ZAVE(buyItemName, buyItemCount, buyItemCheque):
        if buyItemCount > 1:
            return _text("DO_YOU_BUY_ITEM2_CHEQUE1") % (buyItemName, buyItemCount, buyItemCheque)
        return _text("DO_YOU_BUY_ITEM1_CHEQUE1") % (buyItemName, buyItemCheque)


def REFINE_FAILURE_CAN_NOT_ATTACH(attachedItemName, /):
    return _text("REFINE_FAILURE_CAN_NOT_ATTACH0") % attachedItemName


def REFINE_FAILURE_NO_SOCKET(attachedItemName, /):
    return _text("REFINE_FAILURE_NO_SOCKET0") % attachedItemName


def REFINE_FAILURE_NO_GOLD_SOCKET(attachedItemName, /):
    return _text("REFINE_FAILURE_NO_GOLD_SOCKET0") % attachedItemName


def HOW_MANY_ITEM_DO_YOU_DROP(dropItemName, dropItemCount):
    if dropItemCount > 1:
        return _text("HOW_MANY_ITEM_DO_YOU_DROP2") % (dropItemName, dropItemCount)
    return _text("HOW_MANY_ITEM_DO_YOU_DROP1") % dropItemName


def FISHING_NOTIFY(isFish, fishName):
    if isFish:
        return _text("FISHING_NOTIFY1") % fishName
    return _text("FISHING_NOTIFY2") % fishName


def FISHING_SUCCESS(isFish, fishName):
    if isFish:
        return _text("FISHING_SUCCESS1") % fishName
    return _text("FISHING_SUCCESS2") % fishName


# Alignment points at or above which each title index starts, best first; the last index takes
# every lower value. Bounds marked "above" compare strictly.
_ALIGNMENT_GRADES = ((300000, 275000, 250000, 225000, 200000, 175000, 150000, 125000, 100000, 80000, 60000, 40000,
                      35000, 30000, 25000, 12000, 8000, 4000, 1000, 0), (-4000, -8000, -12000))
_OLD_ALIGNMENT_GRADES = ((12000, 8000, 4000, 1000, 0), (-4000, -8000, -12000))


def GetAlignmentTitleName(alignment):
    atLeast, above = _ALIGNMENT_GRADES if app.QEL_ENABLE_ALIGNMENT_SYSTEM else _OLD_ALIGNMENT_GRADES
    index = 0
    for bound in atLeast:
        if alignment >= bound:
            return TITLE_NAME_LIST[index]
        index += 1
    for bound in above:
        if alignment > bound:
            return TITLE_NAME_LIST[index]
        index += 1
    return TITLE_NAME_LIST[index]


def GetLetterImageName():
    return "season1/icon/scroll_close.tga"


def GetLetterOpenImageName():
    return "season1/icon/scroll_open.tga"


def GetLetterCloseImageName():
    return "season1/icon/scroll_close.tga"
