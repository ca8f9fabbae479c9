"""The item tooltip of uitooltip: the board that describes one item, its tables, the entry points
of the windows that hold items and the sections of each kind of item.

Imported by uitooltip once its base board exists, and re-exported there; import it through
uitooltip only.
"""
import app
import background
import chr
import constInfo
import dbg
import exchange
import grp
import item
import localeInfo
import nonplayer
import pack
import player
import safebox
import shop
import skill
import ui
import uiScriptLocale

import uitooltip
from _py2compat import div, round_half_away
import _fragment

if app.ENABLE_ZUBSHOP_RENEWAL:
    import zubshop

if app.ENABLE_ACCE_COSTUME_SYSTEM:
    import acce
if app.QEL_ENABLE_RENDER_TARGET_SYSTEM or app.QEL_ENABLE_RENDER_TARGET_TOOLTIP:
    import uirendertarget
if app.QEL_ENABLE_RENDER_TARGET_TOOLTIP:
    import systemSetting

# The fragments reach these names through this module, where tests replace them.
_FRAGMENT_NAMES = (
    background,
    chr,
    exchange,
    nonplayer,
    pack,
    safebox,
    shop,
    skill,
    ui,
    uiScriptLocale,
    round_half_away)
if app.ENABLE_ZUBSHOP_RENEWAL:
    _FRAGMENT_NAMES += (zubshop,)
if app.ENABLE_ACCE_COSTUME_SYSTEM:
    _FRAGMENT_NAMES += (acce,)
if app.QEL_ENABLE_RENDER_TARGET_SYSTEM or app.QEL_ENABLE_RENDER_TARGET_TOOLTIP:
    _FRAGMENT_NAMES += (uirendertarget,)
if app.QEL_ENABLE_RENDER_TARGET_TOOLTIP:
    _FRAGMENT_NAMES += (systemSetting,)

ToolTip = uitooltip.ToolTip

# More time than this left counts as unlimited.
UNLIMITED_SECONDS = 7776000
SECONDS_PER_DAY = 86400

VAREK_SLOT_SILVER_IMAGE = "d:/quor vuva/ui/game/windows/varek_slot_silver.sub"
VAREK_SLOT_GOLD_IMAGE = "d:/quor vuva/ui/game/windows/varek_slot_gold.sub"

EVOLUTION_SUFFIX = " |cff78E878(+%d)"

# How many of an asked exchange item the player holds: enough, or too few.
PRICE_HELD_ENOUGH_COLOR = 0xFF00CE7A
PRICE_HELD_SHORT_COLOR = 0xFFFF4040

# The game master's raw item numbers.
GM_VNUM_COLOR = 0xFFFFFF00
GM_DATA_COLOR = 0xFFCDB79E

# The offline shop's key item, usable more than once.
ZUBSHOP_PRIVATE_KEY_VNUM = 200025

# The items with a tooltip of their own.
MONEY_BAG_VNUM = 50026
SKILL_BOOK_VNUM = 50300
SKILL_FORGET_BOOK_VNUMS = (70037, 70055)

# The items of the passive skills, whose value 1 is their chance of success.
PASSIVE_SKILL_ITEM_FIRST = 88800
PASSIVE_SKILL_ITEM_LAST = 88807

# Hair-style pictures: the old styles' quest pictures and the newer styles' icons.
HAIR_QUEST_IMAGE = "d:/quor vuva/item/quest/"
HAIR_ICON_IMAGE = "icon/hair/%d.sub"
# Number spans, both ends excluded, of the hair styles that have an icon of their own.
PREVIEW_BACKGROUND_IMAGE = "render/preview_back.tga"

NEW_HAIR3_SPANS = ((74012, 74022), (74262, 74272), (74512, 74599), (74762, 74799), (45000, 47000))

# Items that count their uses in socket 0, with how many uses they hold.
COUNTED_USE_ITEMS = {27989: 6, 76006: 6, 50004: 10}

# The title items of the title feature.
TITLE_ITEM_FIRST = 200116
TITLE_ITEM_LAST = 200124

# A warp scroll's atlas picture and the way-point mark on it, whose hot spot lies 15 pixels in.
ATLAS_IMAGE = "d:/quor vuva/ui/atlas/{}/atlas.sub"
WAYPOINT_IMAGE = "d:/quor vuva/ui/minimap/mini_waypoint%02d.sub"
WAYPOINT_HOTSPOT = 15
# Global units in one map size unit.
MAP_UNIT = 256 * 100

DRAGON_SOUL_STEP_KEYS = ("DRAGON_SOUL_STEP_LEVEL1", "DRAGON_SOUL_STEP_LEVEL2", "DRAGON_SOUL_STEP_LEVEL3",
                         "DRAGON_SOUL_STEP_LEVEL4", "DRAGON_SOUL_STEP_LEVEL5")

# The items that carry an affect but describe it elsewhere.
AFFECT_ITEMS_WITHOUT_LINES = (71001, 76034)


class _PreviewKind(object):
    """What the model preview of an item shows: a part on the player's own model, or a model
    of its own for mounts and pets."""

    def __init__(self, itemType, itemSubType):
        isCostume = item.ITEM_TYPE_COSTUME == itemType
        self.isArmor = (item.ITEM_TYPE_ARMOR == itemType and item.ARMOR_BODY == itemSubType) \
            or (isCostume and item.COSTUME_TYPE_BODY == itemSubType)
        self.isWeapon = (item.ITEM_TYPE_WEAPON == itemType and item.WEAPON_ARROW != itemSubType) \
            or (isCostume and item.COSTUME_TYPE_WEAPON == itemSubType)
        self.isAcce = isCostume and item.COSTUME_TYPE_ACCE == itemSubType
        self.isHair = isCostume and item.COSTUME_TYPE_HAIR == itemSubType
        self.isMount = isCostume and item.COSTUME_TYPE_MOUNT == itemSubType
        self.isPet = item.ITEM_TYPE_PET == itemType \
            or bool(app.QEL_ENABLE_COSTUME_PET_SYSTEM and isCostume and item.COSTUME_TYPE_PET == itemSubType)
        self.isWing = bool(app.QEL_ENABLE_WING_COSTUME_SYSTEM and isCostume
                           and item.COSTUME_TYPE_WING == itemSubType)


def _RaceAntiFlags():
    antiFlags = {
        player.MAIN_RACE_WARRIOR_M: item.ITEM_ANTIFLAG_WARRIOR,
        player.MAIN_RACE_WARRIOR_W: item.ITEM_ANTIFLAG_WARRIOR,
        player.MAIN_RACE_ASSASSIN_M: item.ITEM_ANTIFLAG_ASSASSIN,
        player.MAIN_RACE_ASSASSIN_W: item.ITEM_ANTIFLAG_ASSASSIN,
        player.MAIN_RACE_SURA_M: item.ITEM_ANTIFLAG_SURA,
        player.MAIN_RACE_SURA_W: item.ITEM_ANTIFLAG_SURA,
        player.MAIN_RACE_SHAMAN_M: item.ITEM_ANTIFLAG_SHAMAN,
        player.MAIN_RACE_SHAMAN_W: item.ITEM_ANTIFLAG_SHAMAN,
    }
    if app.ENABLE_WOLFMAN_CHARACTER:
        # Only a build with the wolfman defines these two names.
        antiFlags[getattr(player, "MAIN_RACE_WOLFMAN_M")] = getattr(item, "ITEM_ANTIFLAG_WOLFMAN")
    return antiFlags


def _IsBarredForRace(race):
    """Whether the selected item's anti-flags bar the class of the race; a race of no known
    class is barred from nothing."""
    antiFlag = _RaceAntiFlags().get(race, 0)
    return 0 != antiFlag and bool(item.IsAntiFlag(antiFlag))


def _EvolutionAttackBonus(evolutionLevel):
    data = getattr(constInfo, "QEL_EVOLUTION_DATA", {})
    total = 0
    for level in range(evolutionLevel):
        total += data.get(level, {}).get("atk_bonus", 0)
    return total


def _TitleBonuses():
    """Title type to the bonuses its title gives, in the order they are shown."""
    monster = (item.APPLY_ATTBONUS_MONSTER, 25)
    stone = (item.APPLY_ATTBONUS_STONE, 25)
    boss = (item.APPLY_ATTBONUS_BOSS, 25)
    return {
        1: [monster],
        2: [stone],
        3: [boss],
        4: [monster, stone, boss],
        5: [(item.APPLY_MAX_HP, 2000)],
        6: [(item.APPLY_ATTBONUS_HUMAN, 10)],
        7: [(item.APPLY_CRITICAL_PCT, 15)],
        8: [(item.APPLY_PENETRATE_PCT, 15)],
        9: [(item.APPLY_ATTBONUS_HUMAN, 5)],
    }


def _DurationText(seconds):
    minutes = div(seconds, 60)
    rest = seconds % 60
    text = localeInfo.TOOLTIP_POTION_TIME
    if minutes > 0:
        text += str(minutes) + localeInfo.TOOLTIP_POTION_MIN
    if rest > 0:
        text += " " + str(rest) + localeInfo.TOOLTIP_POTION_SEC
    return text


def _LeftTimeText(seconds):
    if seconds > UNLIMITED_SECONDS:
        return localeInfo.UNLIMITED
    return localeInfo.LEFT_TIME + ": " + localeInfo.SecondToDHM(seconds)


class ItemToolTip(ToolTip):
    if app.QEL_ENABLE_SEND_TARGET_INFO:
        isStone = False
        isBook = False
        isBook2 = False

    CHARACTER_NAMES = (
        "|Eemoji/warrior_m|e",
        "|Eemoji/assassin_w|e",
        "|Eemoji/sura_m|e",
        "|Eemoji/shaman_w|e",
    )
    if app.ENABLE_WOLFMAN_CHARACTER:
        CHARACTER_NAMES += ("|Eemoji/wolfman_m|e",)
    CHARACTER_COUNT = len(CHARACTER_NAMES)

    WEAR_NAMES = (
        localeInfo.TOOLTIP_ARMOR,
        localeInfo.TOOLTIP_HELMET,
        localeInfo.TOOLTIP_SHOES,
        localeInfo.TOOLTIP_WRISTLET,
        localeInfo.TOOLTIP_WEAPON,
        localeInfo.TOOLTIP_NECK,
        localeInfo.TOOLTIP_EAR,
        localeInfo.TOOLTIP_UNIQUE,
        localeInfo.TOOLTIP_SHIELD,
        localeInfo.TOOLTIP_ARROW,
    )
    WEAR_COUNT = len(WEAR_NAMES)

    AFFECT_DICT = {
        item.APPLY_MAX_HP: localeInfo.TOOLTIP_MAX_HP,
        item.APPLY_MAX_SP: localeInfo.TOOLTIP_MAX_SP,
        item.APPLY_CON: localeInfo.TOOLTIP_CON,
        item.APPLY_INT: localeInfo.TOOLTIP_INT,
        item.APPLY_STR: localeInfo.TOOLTIP_STR,
        item.APPLY_DEX: localeInfo.TOOLTIP_DEX,
        item.APPLY_ATT_SPEED: localeInfo.TOOLTIP_ATT_SPEED,
        item.APPLY_MOV_SPEED: localeInfo.TOOLTIP_MOV_SPEED,
        item.APPLY_CAST_SPEED: localeInfo.TOOLTIP_CAST_SPEED,
        item.APPLY_HP_REGEN: localeInfo.TOOLTIP_HP_REGEN,
        item.APPLY_SP_REGEN: localeInfo.TOOLTIP_SP_REGEN,
        item.APPLY_POISON_PCT: localeInfo.TOOLTIP_APPLY_POISON_PCT,
        item.APPLY_STUN_PCT: localeInfo.TOOLTIP_APPLY_STUN_PCT,
        item.APPLY_SLOW_PCT: localeInfo.TOOLTIP_APPLY_SLOW_PCT,
        item.APPLY_CRITICAL_PCT: localeInfo.TOOLTIP_APPLY_CRITICAL_PCT,
        item.APPLY_PENETRATE_PCT: localeInfo.TOOLTIP_APPLY_PENETRATE_PCT,
        item.APPLY_ATTBONUS_WARRIOR: localeInfo.TOOLTIP_APPLY_ATTBONUS_WARRIOR,
        item.APPLY_ATTBONUS_ASSASSIN: localeInfo.TOOLTIP_APPLY_ATTBONUS_ASSASSIN,
        item.APPLY_ATTBONUS_SURA: localeInfo.TOOLTIP_APPLY_ATTBONUS_SURA,
        item.APPLY_ATTBONUS_SHAMAN: localeInfo.TOOLTIP_APPLY_ATTBONUS_SHAMAN,
        item.APPLY_ATTBONUS_MONSTER: localeInfo.TOOLTIP_APPLY_ATTBONUS_MONSTER,
        item.APPLY_ATTBONUS_HUMAN: localeInfo.TOOLTIP_APPLY_ATTBONUS_HUMAN,
        item.APPLY_ATTBONUS_ANIMAL: localeInfo.TOOLTIP_APPLY_ATTBONUS_ANIMAL,
        item.APPLY_ATTBONUS_ORC: localeInfo.TOOLTIP_APPLY_ATTBONUS_ORC,
        item.APPLY_ATTBONUS_MILGYO: localeInfo.TOOLTIP_APPLY_ATTBONUS_MILGYO,
        item.APPLY_ATTBONUS_UNDEAD: localeInfo.TOOLTIP_APPLY_ATTBONUS_UNDEAD,
        item.APPLY_ATTBONUS_DEVIL: localeInfo.TOOLTIP_APPLY_ATTBONUS_DEVIL,
        item.APPLY_STEAL_HP: localeInfo.TOOLTIP_APPLY_STEAL_HP,
        item.APPLY_STEAL_SP: localeInfo.TOOLTIP_APPLY_STEAL_SP,
        item.APPLY_MANA_BURN_PCT: localeInfo.TOOLTIP_APPLY_MANA_BURN_PCT,
        item.APPLY_DAMAGE_SP_RECOVER: localeInfo.TOOLTIP_APPLY_DAMAGE_SP_RECOVER,
        item.APPLY_BLOCK: localeInfo.TOOLTIP_APPLY_BLOCK,
        item.APPLY_DODGE: localeInfo.TOOLTIP_APPLY_DODGE,
        item.APPLY_RESIST_SWORD: localeInfo.TOOLTIP_APPLY_RESIST_SWORD,
        item.APPLY_RESIST_TWOHAND: localeInfo.TOOLTIP_APPLY_RESIST_TWOHAND,
        item.APPLY_RESIST_DAGGER: localeInfo.TOOLTIP_APPLY_RESIST_DAGGER,
        item.APPLY_RESIST_BELL: localeInfo.TOOLTIP_APPLY_RESIST_BELL,
        item.APPLY_RESIST_FAN: localeInfo.TOOLTIP_APPLY_RESIST_FAN,
        item.APPLY_RESIST_BOW: localeInfo.TOOLTIP_RESIST_BOW,
        item.APPLY_RESIST_FIRE: localeInfo.TOOLTIP_RESIST_FIRE,
        item.APPLY_RESIST_ELEC: localeInfo.TOOLTIP_RESIST_ELEC,
        item.APPLY_RESIST_MAGIC: localeInfo.TOOLTIP_RESIST_MAGIC,
        item.APPLY_RESIST_WIND: localeInfo.TOOLTIP_APPLY_RESIST_WIND,
        item.APPLY_REFLECT_MELEE: localeInfo.TOOLTIP_APPLY_REFLECT_MELEE,
        item.APPLY_REFLECT_CURSE: localeInfo.TOOLTIP_APPLY_REFLECT_CURSE,
        item.APPLY_POISON_REDUCE: localeInfo.TOOLTIP_APPLY_POISON_REDUCE,
        item.APPLY_KILL_SP_RECOVER: localeInfo.TOOLTIP_APPLY_KILL_SP_RECOVER,
        item.APPLY_EXP_DOUBLE_BONUS: localeInfo.TOOLTIP_APPLY_EXP_DOUBLE_BONUS,
        item.APPLY_GOLD_DOUBLE_BONUS: localeInfo.TOOLTIP_APPLY_GOLD_DOUBLE_BONUS,
        item.APPLY_ITEM_DROP_BONUS: localeInfo.TOOLTIP_APPLY_ITEM_DROP_BONUS,
        item.APPLY_POTION_BONUS: localeInfo.TOOLTIP_APPLY_POTION_BONUS,
        item.APPLY_KILL_HP_RECOVER: localeInfo.TOOLTIP_APPLY_KILL_HP_RECOVER,
        item.APPLY_IMMUNE_STUN: localeInfo.TOOLTIP_APPLY_IMMUNE_STUN,
        item.APPLY_IMMUNE_SLOW: localeInfo.TOOLTIP_APPLY_IMMUNE_SLOW,
        item.APPLY_IMMUNE_FALL: localeInfo.TOOLTIP_APPLY_IMMUNE_FALL,
        item.APPLY_BOW_DISTANCE: localeInfo.TOOLTIP_BOW_DISTANCE,
        item.APPLY_DEF_GRADE_BONUS: localeInfo.TOOLTIP_DEF_GRADE,
        item.APPLY_ATT_GRADE_BONUS: localeInfo.TOOLTIP_ATT_GRADE,
        item.APPLY_MAGIC_ATT_GRADE: localeInfo.TOOLTIP_MAGIC_ATT_GRADE,
        item.APPLY_MAGIC_DEF_GRADE: localeInfo.TOOLTIP_MAGIC_DEF_GRADE,
        item.APPLY_MAX_STAMINA: localeInfo.TOOLTIP_MAX_STAMINA,
        item.APPLY_MALL_ATTBONUS: localeInfo.TOOLTIP_MALL_ATTBONUS,
        item.APPLY_MALL_DEFBONUS: localeInfo.TOOLTIP_MALL_DEFBONUS,
        item.APPLY_MALL_EXPBONUS: localeInfo.TOOLTIP_MALL_EXPBONUS,
        item.APPLY_MALL_ITEMBONUS: localeInfo.TOOLTIP_MALL_ITEMBONUS,
        item.APPLY_MALL_GOLDBONUS: localeInfo.TOOLTIP_MALL_GOLDBONUS,
        item.APPLY_SKILL_DAMAGE_BONUS: localeInfo.TOOLTIP_SKILL_DAMAGE_BONUS,
        item.APPLY_NORMAL_HIT_DAMAGE_BONUS: localeInfo.TOOLTIP_NORMAL_HIT_DAMAGE_BONUS,
        item.APPLY_SKILL_DEFEND_BONUS: localeInfo.TOOLTIP_SKILL_DEFEND_BONUS,
        item.APPLY_NORMAL_HIT_DEFEND_BONUS: localeInfo.TOOLTIP_NORMAL_HIT_DEFEND_BONUS,
        item.APPLY_PC_BANG_EXP_BONUS: localeInfo.TOOLTIP_MALL_EXPBONUS_P_STATIC,
        item.APPLY_PC_BANG_DROP_BONUS: localeInfo.TOOLTIP_MALL_ITEMBONUS_P_STATIC,
        item.APPLY_RESIST_WARRIOR: localeInfo.TOOLTIP_APPLY_RESIST_WARRIOR,
        item.APPLY_RESIST_ASSASSIN: localeInfo.TOOLTIP_APPLY_RESIST_ASSASSIN,
        item.APPLY_RESIST_SURA: localeInfo.TOOLTIP_APPLY_RESIST_SURA,
        item.APPLY_RESIST_SHAMAN: localeInfo.TOOLTIP_APPLY_RESIST_SHAMAN,
        item.APPLY_MAX_HP_PCT: localeInfo.TOOLTIP_APPLY_MAX_HP_PCT,
        item.APPLY_MAX_SP_PCT: localeInfo.TOOLTIP_APPLY_MAX_SP_PCT,
        item.APPLY_ENERGY: localeInfo.TOOLTIP_ENERGY,
        item.APPLY_COSTUME_ATTR_BONUS: localeInfo.TOOLTIP_COSTUME_ATTR_BONUS,
        item.APPLY_MAGIC_ATTBONUS_PER: localeInfo.TOOLTIP_MAGIC_ATTBONUS_PER,
        item.APPLY_MELEE_MAGIC_ATTBONUS_PER: localeInfo.TOOLTIP_MELEE_MAGIC_ATTBONUS_PER,
        item.APPLY_RESIST_ICE: localeInfo.TOOLTIP_RESIST_ICE,
        item.APPLY_RESIST_EARTH: localeInfo.TOOLTIP_RESIST_EARTH,
        item.APPLY_RESIST_DARK: localeInfo.TOOLTIP_RESIST_DARK,
        item.APPLY_ANTI_CRITICAL_PCT: localeInfo.TOOLTIP_ANTI_CRITICAL_PCT,
        item.APPLY_ANTI_PENETRATE_PCT: localeInfo.TOOLTIP_ANTI_PENETRATE_PCT,
        item.APPLY_ATTBONUS_CZ: localeInfo.TOOLTIP_APPLY_ATTBONUS_CZ,
        item.APPLY_ATTBONUS_INSECT: localeInfo.TOOLTIP_APPLY_ATTBONUS_INSECT,
        item.APPLY_ATTBONUS_DESERT: localeInfo.TOOLTIP_APPLY_ATTBONUS_DESERT,
        item.APPLY_ATTBONUS_SWORD: localeInfo.TOOLTIP_APPLY_ATTBONUS_SWORD,
        item.APPLY_ATTBONUS_TWOHAND: localeInfo.TOOLTIP_APPLY_ATTBONUS_TWOHAND,
        item.APPLY_ATTBONUS_DAGGER: localeInfo.TOOLTIP_APPLY_ATTBONUS_DAGGER,
        item.APPLY_ATTBONUS_BELL: localeInfo.TOOLTIP_APPLY_ATTBONUS_BELL,
        item.APPLY_ATTBONUS_FAN: localeInfo.TOOLTIP_APPLY_ATTBONUS_FAN,
        item.APPLY_ATTBONUS_BOW: localeInfo.TOOLTIP_APPLY_ATTBONUS_BOW,
        item.APPLY_RESIST_HUMAN: localeInfo.TOOLTIP_APPLY_RESIST_HUMAN,
        item.APPLY_RESIST_MOUNT_FALL: localeInfo.TOOLTIP_APPLY_RESIST_MOUNT_FALL,
    }
    # The item module has the constants of the fifth class and of magic reduction only in builds
    # that turn these switches on.
    if app.ENABLE_WOLFMAN_CHARACTER:
        AFFECT_DICT.update({
            getattr(item, "APPLY_BLEEDING_PCT"): localeInfo.TOOLTIP_APPLY_BLEEDING_PCT,
            getattr(item, "APPLY_BLEEDING_REDUCE"): localeInfo.TOOLTIP_APPLY_BLEEDING_REDUCE,
            getattr(item, "APPLY_ATTBONUS_WOLFMAN"): localeInfo.TOOLTIP_APPLY_ATTBONUS_WOLFMAN,
            getattr(item, "APPLY_RESIST_CLAW"): localeInfo.TOOLTIP_APPLY_RESIST_CLAW,
            getattr(item, "APPLY_RESIST_WOLFMAN"): localeInfo.TOOLTIP_APPLY_RESIST_WOLFMAN,
            getattr(item, "APPLY_ATTBONUS_CLAW"): localeInfo.TOOLTIP_APPLY_ATTBONUS_CLAW,
        })
    if app.ENABLE_MAGIC_REDUCTION_SYSTEM:
        AFFECT_DICT[getattr(item, "APPLY_RESIST_MAGIC_REDUCTION")] = localeInfo.TOOLTIP_RESIST_MAGIC_REDUCTION
    if app.QEL_ENABLE_BONUS_SYSTEM:
        AFFECT_DICT.update({
            item.APPLY_ATTBONUS_STONE: localeInfo.TOOLTIP_ATTBONUS_STONE,
            item.APPLY_ATTBONUS_BOSS: localeInfo.TOOLTIP_ATTBONUS_BOSS,
            item.APPLY_ATTBONUS_ELEMENTS: localeInfo.TOOLTIP_ATTBONUS_ELEMENTS,
            item.APPLY_ENCHANT_ELEMENTS: localeInfo.TOOLTIP_ENCHANT_ELEMENTS,
            item.APPLY_ATTBONUS_CHARACTERS: localeInfo.TOOLTIP_ATTBONUS_CHARACTERS,
            item.APPLY_ENCHANT_CHARACTERS: localeInfo.TOOLTIP_ENCHANT_CHARACTERS,
            item.APPLY_PVM_DAMAGE: localeInfo.TOOLTIP_PVM_DAMAGE,
        })
    AFFECT_DICT.update({
        item.APPLY_ENCHANT_ELECT: localeInfo.TOOLTIP_APPLY_ENCHANT_ELECT,
        item.APPLY_ENCHANT_FIRE: localeInfo.TOOLTIP_APPLY_ENCHANT_FIRE,
        item.APPLY_ENCHANT_ICE: localeInfo.TOOLTIP_APPLY_ENCHANT_ICE,
        item.APPLY_ENCHANT_WIND: localeInfo.TOOLTIP_APPLY_ENCHANT_WIND,
        item.APPLY_ENCHANT_EARTH: localeInfo.TOOLTIP_APPLY_ENCHANT_EARTH,
        item.APPLY_ENCHANT_DARK: localeInfo.TOOLTIP_APPLY_ENCHANT_DARK,
    })

    POINT_DICT = {item.GetApplyPoint(applyType): function for applyType, function in AFFECT_DICT.items()}

    ATTRIBUTE_NEED_WIDTH = {
        23: 230,
        24: 230,
        25: 230,
        26: 220,
        27: 210,
        35: 210,
        36: 210,
        37: 210,
        38: 210,
        39: 210,
        40: 210,
        41: 210,
        42: 220,
        43: 230,
        45: 230,
    }

    ANTI_FLAG_DICT = {
        0: item.ITEM_ANTIFLAG_WARRIOR,
        1: item.ITEM_ANTIFLAG_ASSASSIN,
        2: item.ITEM_ANTIFLAG_SURA,
        3: item.ITEM_ANTIFLAG_SHAMAN,
    }
    if app.ENABLE_WOLFMAN_CHARACTER:
        ANTI_FLAG_DICT[4] = getattr(item, "ITEM_ANTIFLAG_WOLFMAN")

    FONT_COLOR = grp.GenerateColor(0.7607, 0.7607, 0.7607, 1.0)

    def __init__(self, *args, **kwargs):
        ToolTip.__init__(self, *args, **kwargs)
        self.itemVnum = 0
        self.itemTransmutation = 0
        self.isShopItem = False
        self.IsInventory = False
        self.IsSpecialInventory = False
        if app.QEL_ENABLE_NPC_ITEM_EXCHANGE:
            self.lastSlotIndex = -1
        if app.QEL_ENABLE_CHEST_DROP_INFO:
            self.IsMobDrop = False
        if app.QEL_ENABLE_AUTO_SKILL_READER:
            self.item_skillbooks = False
        if app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
            self.IsRenderTarget = False
        self.bCannotUseItemForceSetDisableColor = True

    def __del__(self):
        ToolTip.__del__(self)


# The entry points of the windows that hold items and the item data they
# fill in of ItemToolTip live in their own fragment.
_uitooltip_item_entry = _fragment.load("_uitooltip_item_entry")
_fragment.adopt(ItemToolTip, _uitooltip_item_entry.ItemToolTip)

# The sections of each kind of item and the item titles of ItemToolTip live in their own fragment.
_uitooltip_item_kind = _fragment.load("_uitooltip_item_kind")
_fragment.adopt(ItemToolTip, _uitooltip_item_kind.ItemToolTip)

# The attributes, affects, wear and anti-flag lines and the prices of ItemToolTip live in their own fragment.
_uitooltip_item_attr = _fragment.load("_uitooltip_item_attr")
_fragment.adopt(ItemToolTip, _uitooltip_item_attr.ItemToolTip)

# The sockets, the varek stones and the potions of ItemToolTip live in their own fragment.
_uitooltip_item_socket = _fragment.load("_uitooltip_item_socket")
_fragment.adopt(ItemToolTip, _uitooltip_item_socket.ItemToolTip)

# The time left, the limits, the attack and defence lines and the tools of ItemToolTip live in their own fragment.
_uitooltip_item_time = _fragment.load("_uitooltip_item_time")
_fragment.adopt(ItemToolTip, _uitooltip_item_time.ItemToolTip)


class HyperlinkItemToolTip(ItemToolTip):
    """The tooltip of an item link clicked in a chat line: placed once at the pointer, hidden by a
    click on it."""

    def __init__(self):
        ItemToolTip.__init__(self, isPickable=True)

    def SetHyperlinkItem(self, tokens):
        minTokenCount = 3 + player.VAREK_SOCKET_MAX_NUM
        if app.QEL_ENABLE_CHANGELOOK_SYSTEM:
            minTokenCount += 1
        maxTokenCount = minTokenCount + 2 * player.ATTRIBUTE_SLOT_MAX_NUM
        if not tokens or not minTokenCount <= len(tokens) <= maxTokenCount:
            return
        # A chat line is anyone's text: a link that does not read as an item is refused whole.
        try:
            (itemVnum, varekSlot, attrSlot, transmutation) = self.__ParseItemLink(tokens)
        except ValueError:
            dbg.TraceError("HyperlinkItemToolTip.SetHyperlinkItem - unreadable item link: %s" % ":".join(tokens))
            return

        self.ClearToolTip()
        self.AddItemData(itemVnum, varekSlot, attrSlot, transmutation=transmutation)
        ToolTip.OnUpdate(self)

    @staticmethod
    def __ParseItemLink(tokens):
        itemVnum = int(tokens[1], 16)
        socketCount = player.VAREK_SOCKET_MAX_NUM if app.QEL_ENABLE_SOCKET_UPDATE else 3
        varekSlot = [int(token, 16) for token in tokens[3:3 + socketCount]]
        attrStart = 3 + socketCount
        transmutation = 0
        if app.QEL_ENABLE_CHANGELOOK_SYSTEM:
            if len(tokens) > attrStart:
                transmutation = int(tokens[attrStart], 16)
            attrStart += 1
        attrTokens = tokens[attrStart:]
        attrSlot = [(int(attrTokens[i], 16), int(attrTokens[i + 1])) for i in range(0, len(attrTokens) - 1, 2)]
        attrSlot += [(0, 0)] * (player.ATTRIBUTE_SLOT_MAX_NUM - len(attrSlot))
        return (itemVnum, varekSlot, attrSlot, transmutation)

    def OnUpdate(self):
        # Placed once when the link is clicked; it does not follow the pointer.
        pass

    def OnMouseLeftButtonDown(self):
        self.Hide()
