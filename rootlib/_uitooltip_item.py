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

if app.ENABLE_ZUBSHOP_RENEWAL:
    import zubshop

if app.ENABLE_ACCE_COSTUME_SYSTEM:
    import acce
if app.QEL_ENABLE_RENDER_TARGET_SYSTEM or app.QEL_ENABLE_RENDER_TARGET_TOOLTIP:
    import uirendertarget
if app.QEL_ENABLE_RENDER_TARGET_TOOLTIP:
    import systemSetting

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

    def ClearToolTip(self):
        self.isShopItem = False
        self.toolTipWidth = self.TOOL_TIP_WIDTH
        ToolTip.ClearToolTip(self)

    def SetCannotUseItemForceSetDisableColor(self, enable):
        self.bCannotUseItemForceSetDisableColor = enable

    def CanEquip(self):
        # Before the first item there is nothing to grey, and the item table knows no item 0:
        # asking it would fail every line a window appends ahead of the item data.
        if 0 == self.itemVnum:
            return True
        if not item.IsEquipmentVID(self.itemVnum):
            return True

        race = player.GetRace()
        job = chr.RaceToJob(race)
        if job not in self.ANTI_FLAG_DICT:
            return False
        if item.IsAntiFlag(self.ANTI_FLAG_DICT[job]):
            return False

        isMale = chr.RaceToSex(race)
        if isMale and item.IsAntiFlag(item.ITEM_ANTIFLAG_MALE):
            return False
        if not isMale and item.IsAntiFlag(item.ITEM_ANTIFLAG_FEMALE):
            return False

        for i in range(item.LIMIT_MAX_NUM):
            (limitType, limitValue) = item.GetLimit(i)
            if item.LIMIT_LEVEL == limitType and limitValue > player.GetStatus(player.LEVEL):
                return False
        return True

    def AppendTextLine(self, text, color=FONT_COLOR, centerAlign=True):
        if not self.CanEquip() and self.bCannotUseItemForceSetDisableColor:
            color = self.DISABLE_COLOR
        return ToolTip.AppendTextLine(self, text, color, centerAlign)

    # -----------------------------------------------------------------------------------------
    # Entry points of the windows that hold items

    def __ReadSlots(self, varekAt, attributeAt):
        varekSlot = [varekAt(i) for i in range(player.VAREK_SOCKET_MAX_NUM)]
        attrSlot = [attributeAt(i) for i in range(player.ATTRIBUTE_SLOT_MAX_NUM)]
        return (varekSlot, attrSlot)

    def __ReadPlayerSlots(self, window_type, slotIndex):
        return self.__ReadSlots(lambda i: player.GetItemVarekSocket(window_type, slotIndex, i),
                                lambda i: player.GetItemAttribute(window_type, slotIndex, i))

    def SetInventoryItem(self, slotIndex, window_type=player.INVENTORY):
        itemVnum = player.GetItemIndex(window_type, slotIndex)
        if 0 == itemVnum:
            self.HideToolTip()
            return

        self.ClearToolTip()
        if shop.IsOpen() and not shop.IsPrivateShop():
            item.SelectItem(itemVnum)
            if app.ENABLE_CHEQUE_SYSTEM:
                self.AppendTextLine(localeInfo.CHEQUE_SYSTEM_SELL_PRICE, grp.GenerateColor(1.0, 0.9686, 0.3098, 1.0))
            self.AppendSellingPrice(player.GetISellItemPrice(window_type, slotIndex))

        (varekSlot, attrSlot) = self.__ReadPlayerSlots(window_type, slotIndex)
        if app.QEL_ENABLE_ITEMSHOP_FLAG:
            flags = player.GetItemFlags(window_type, slotIndex)
            antiFlags = player.GetItemAntiFlags(window_type, slotIndex)
            self.AddItemData(itemVnum, varekSlot, attrSlot, 0, 0, window_type, slotIndex, flags, antiFlags)
        else:
            self.AddItemData(itemVnum, varekSlot, attrSlot, 0, 0, window_type, slotIndex)

    def SetShopItem(self, slotIndex):
        if app.QEL_ENABLE_NPC_ITEM_EXCHANGE:
            self.lastSlotIndex = slotIndex

        itemVnum = shop.GetItemID(slotIndex)
        if itemVnum <= 0:
            return

        price = shop.GetItemPrice(slotIndex)
        if app.ENABLE_CHEQUE_SYSTEM:
            # The shop module prices slots in cheques only in builds with the cheque switch on.
            cheque = getattr(shop, "GetItemCheque")(slotIndex)

        self.ClearToolTip()
        self.isShopItem = True

        (varekSlot, attrSlot) = self.__ReadSlots(lambda i: shop.GetItemVarekSocket(slotIndex, i),
                                                 lambda i: shop.GetItemAttribute(slotIndex, i))
        self.AddItemData(itemVnum, varekSlot, attrSlot)

        if app.ENABLE_CHEQUE_SYSTEM:
            self.AppendSpace(5)
            self.AppendTextLine(localeInfo.CHEQUE_SYSTEM_SELL_PRICE, grp.GenerateColor(1.0, 0.9686, 0.3098, 1.0))
            self.AppendCheque(cheque)
            self.AppendPrice(price)
        else:
            self.AppendPrice(price)

        if app.QEL_ENABLE_NPC_ITEM_EXCHANGE:
            self.AppendSpace(5)
            for i in range(10):
                (priceVnum, count) = shop.GetBuyWithItem(slotIndex, i)
                if priceVnum > 0:
                    self.AppendPriceTextLine(count, priceVnum)

    if app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
        def SetDeleteItem(self, invenType, invenPos, index):
            itemVnum = player.GetItemIndex(invenType, invenPos)
            if 0 == itemVnum:
                return

            self.ClearToolTip()
            (varekSlot, attrSlot) = self.__ReadPlayerSlots(invenType, invenPos)
            self.AddItemData(itemVnum, varekSlot, attrSlot)

    def SetShopItemBySecondaryCoin(self, slotIndex):
        itemVnum = shop.GetItemID(slotIndex)
        if 0 == itemVnum:
            return

        price = shop.GetItemPrice(slotIndex)
        self.ClearToolTip()
        self.isShopItem = True
        (varekSlot, attrSlot) = self.__ReadSlots(lambda i: shop.GetItemVarekSocket(slotIndex, i),
                                                 lambda i: shop.GetItemAttribute(slotIndex, i))
        self.AddItemData(itemVnum, varekSlot, attrSlot)
        self.AppendPriceBySecondaryCoin(price)

    def __SetExchangeItem(self, slotIndex, vnumOf, varekOf, attributeOf, side):
        itemVnum = vnumOf(slotIndex)
        if 0 == itemVnum:
            return

        self.ClearToolTip()
        (varekSlot, attrSlot) = self.__ReadSlots(lambda i: varekOf(slotIndex, i), lambda i: attributeOf(slotIndex, i))
        if app.QEL_ENABLE_CHANGELOOK_SYSTEM:
            self.AddItemData(itemVnum, varekSlot, attrSlot,
                             transmutation=exchange.GetItemTransmutation(slotIndex, side))
        else:
            self.AddItemData(itemVnum, varekSlot, attrSlot)

    def SetExchangeOwnerItem(self, slotIndex):
        self.__SetExchangeItem(slotIndex, exchange.GetItemVnumFromSelf, exchange.GetItemVarekSocketFromSelf,
                               exchange.GetItemAttributeFromSelf, 1)

    def SetExchangeTargetItem(self, slotIndex):
        self.__SetExchangeItem(slotIndex, exchange.GetItemVnumFromTarget, exchange.GetItemVarekSocketFromTarget,
                               exchange.GetItemAttributeFromTarget, 0)

    def SetPrivateShopBuilderItem(self, invenType, invenPos, privateShopSlotIndex):
        itemVnum = player.GetItemIndex(invenType, invenPos)
        if 0 == itemVnum:
            return

        item.SelectItem(itemVnum)
        self.ClearToolTip()
        if app.ENABLE_CHEQUE_SYSTEM:
            self.AppendTextLine(localeInfo.CHEQUE_SYSTEM_SELL_PRICE, grp.GenerateColor(1.0, 0.9686, 0.3098, 1.0))
            # The shop module keeps cheque amounts only in builds with the cheque switch on.
            self.AppendSellingCheque(getattr(shop, "GetPrivateShopItemCheque")(invenType, invenPos))
        self.AppendSellingPrice(shop.GetPrivateShopItemPrice(invenType, invenPos))

        (varekSlot, attrSlot) = self.__ReadPlayerSlots(invenType, invenPos)
        self.AddItemData(itemVnum, varekSlot, attrSlot)

    def __AppendStorageNotes(self, checkoutText):
        if app.QEL_ENABLE_CHECKINOUT:
            self.AppendSpace(8)
            self.AppendTextLine(checkoutText)
        if app.ENABLE_ZUBSHOP_RENEWAL:
            self.AppendSpace(5)
            self.AppendTextLine(localeInfo.ZUBRAK_INFO)

    def SetSafeBoxItem(self, slotIndex):
        itemVnum = safebox.GetItemID(slotIndex)
        if 0 == itemVnum:
            return

        self.ClearToolTip()
        (varekSlot, attrSlot) = self.__ReadSlots(lambda i: safebox.GetItemVarekSocket(slotIndex, i),
                                                 lambda i: safebox.GetItemAttribute(slotIndex, i))
        flags = safebox.GetItemFlags(slotIndex)
        if app.QEL_ENABLE_CHANGELOOK_SYSTEM:
            self.AddItemData(itemVnum, varekSlot, attrSlot, flags,
                             transmutation=safebox.GetItemTransmutation(slotIndex))
        else:
            self.AddItemData(itemVnum, varekSlot, attrSlot, flags)
        self.__AppendStorageNotes(localeInfo.TOOLTIP_SAFEBOX_CHECKOUT)

    def SetMallItem(self, slotIndex):
        itemVnum = safebox.GetMallItemID(slotIndex)
        if 0 == itemVnum:
            return

        self.ClearToolTip()
        (varekSlot, attrSlot) = self.__ReadSlots(lambda i: safebox.GetMallItemVarekSocket(slotIndex, i),
                                                 lambda i: safebox.GetMallItemAttribute(slotIndex, i))
        if app.QEL_ENABLE_CHANGELOOK_SYSTEM:
            self.AddItemData(itemVnum, varekSlot, attrSlot,
                             transmutation=safebox.GetMallItemTransmutation(slotIndex))
        else:
            self.AddItemData(itemVnum, varekSlot, attrSlot)
        self.__AppendStorageNotes(localeInfo.TOOLTIP_MALL_CHECKOUT)

    def SetItemToolTip(self, itemVnum):
        self.ClearToolTip()
        varekSlot = [0] * player.VAREK_SOCKET_MAX_NUM
        attrSlot = [(0, 0)] * player.ATTRIBUTE_SLOT_MAX_NUM
        self.AddItemData(itemVnum, varekSlot, attrSlot)

    def SetSwitchBotItem(self, vnum):
        """The prototype of the item the switchbot works on; the caller clears and shows the board."""
        self.itemVnum = vnum
        item.SelectItem(vnum)
        itemName = item.GetItemName()
        itemType = item.GetItemType()
        itemSubType = item.GetItemSubType()
        weaponData = None
        armorData = None
        if item.ITEM_TYPE_WEAPON == itemType:
            weaponData = (item.GetValue(3), item.GetValue(4), item.GetValue(5), item.GetValue(1), item.GetValue(2),
                          itemSubType)
        elif item.ITEM_TYPE_ARMOR == itemType:
            armorData = (item.GetValue(1), item.GetValue(5) * 2, item.GetValue(0))
        applies = self.__SwitchBotApplies()

        self.AppendTextLine(itemName, self.SPECIAL_TITLE_COLOR)
        self.AppendSpace(5)
        if weaponData is not None:
            self.__AppendSwitchBotWeaponLines(*weaponData)
        elif armorData is not None:
            self.__AppendSwitchBotArmourLines(*armorData)
        for (affectString, color) in applies:
            self.AppendTextLine(affectString, color)
        self.AppendSpace(5)
        self.AppendDescription(localeInfo.SWITCHBOT_ACTIVE, 26, self.POSITIVE_COLOR)

    def __SwitchBotApplies(self):
        applies = []
        for i in range(item.ITEM_APPLY_MAX_NUM):
            (affectType, affectValue) = item.GetAffect(i)
            if 0 == affectType or 0 == affectValue:
                continue
            if app.ENABLE_ACCE_COSTUME_SYSTEM and item.APPLY_ACCEDRAIN_RATE == affectType:
                continue
            if app.ENABLE_MOUNT_COSTUME_SYSTEM and item.APPLY_MOUNT == affectType:
                continue
            affectString = self.__GetAffectString(affectType, affectValue)
            if affectString:
                applies.append((affectString, self.GetChangeTextLineColor(affectValue)))
        return applies

    def __AppendSwitchBotWeaponLines(self, minPower, maxPower, addPower, minMagic, maxMagic, subType):
        attackLines = []
        if maxPower > minPower:
            attackLines.append(localeInfo.TOOLTIP_ITEM_ATT_POWER % (minPower + addPower, maxPower + addPower))
        elif minPower > 0:
            attackLines.append(localeInfo.TOOLTIP_ITEM_ATT_POWER_ONE_ARG % (minPower + addPower))
        magicLines = []
        if minMagic > 0 or maxMagic > 0:
            if maxMagic > minMagic:
                magicLines.append(localeInfo.TOOLTIP_ITEM_MAGIC_ATT_POWER % (minMagic + addPower, maxMagic + addPower))
            else:
                magicLines.append(localeInfo.TOOLTIP_ITEM_MAGIC_ATT_POWER_ONE_ARG % (minMagic + addPower))
        ordered = magicLines + attackLines if item.WEAPON_FAN == subType else attackLines + magicLines
        for text in ordered:
            self.AppendTextLine(text, self.POSITIVE_COLOR)

    def __AppendSwitchBotArmourLines(self, defGrade, defBonus, magicDef):
        if defGrade > 0:
            self.AppendTextLine(localeInfo.TOOLTIP_ITEM_DEF_GRADE % (defGrade + defBonus),
                                self.GetChangeTextLineColor(defGrade))
        if magicDef > 0:
            self.AppendTextLine(localeInfo.TOOLTIP_ITEM_MAGIC_DEF_POWER % magicDef, self.GetChangeTextLineColor(magicDef))

    def SetItemToolTipWiki(self, itemVnum):
        self.itemVnum = itemVnum
        item.SelectItem(itemVnum)
        varekSlot = [0] * player.VAREK_SOCKET_MAX_NUM
        attrSlot = [(0, 0)] * player.ATTRIBUTE_SLOT_MAX_NUM

        # A fresh item of the encyclopedia: its time counted from now.
        for i in range(item.LIMIT_MAX_NUM):
            (limitType, limitValue) = item.GetLimit(i)
            if item.LIMIT_TIMER_BASED_ON_WEAR == limitType:
                varekSlot[0] = limitValue
            elif limitType in (item.LIMIT_REAL_TIME, item.LIMIT_REAL_TIME_START_FIRST_USE):
                varekSlot[0] = app.GetGlobalTimeStamp() + limitValue

        self.SetTitle(item.GetItemName())
        self.AppendDescription(item.GetItemDescription(), 26)
        self.AppendDescription(item.GetItemSummary(), 26, self.CONDITION_COLOR)
        self.__AppendAffectInformation()
        self.__AppendAttributeInformation(attrSlot)
        self.AppendWearableInformation()

        for i in range(item.LIMIT_MAX_NUM):
            (limitType, limitValue) = item.GetLimit(i)
            if item.LIMIT_REAL_TIME == limitType:
                if varekSlot[0] > 0:
                    self.AppendMallItemLastTime(varekSlot[0])
                break
        self.ShowToolTip()

    if app.QEL_ENABLE_SEND_TARGET_INFO:
        def SetItemToolTipStone(self, itemVnum, srvAntiFlag=0):
            self.itemVnum = itemVnum
            item.SelectItem(itemVnum)
            itemType = item.GetItemType()
            itemDesc = item.GetItemDescription()
            itemSummary = item.GetItemSummary()
            varekSlot = [0, 0]

            self.__AdjustMaxWidth(0, itemDesc)
            # Every grade of one stone kind gets the same title: the name before its grade.
            realName = item.GetItemName().split("+", 1)[0]
            self.SetTitle(realName + " +0 - +4")
            self.AppendDescription(itemDesc, 26)
            self.AppendDescription(itemSummary, 26, self.CONDITION_COLOR)

            if item.ITEM_TYPE_VAREK == itemType:
                self.AppendVarekInformation()
                self.AppendVarekWearInformation()

            for i in range(item.LIMIT_MAX_NUM):
                (limitType, limitValue) = item.GetLimit(i)
                if item.LIMIT_REAL_TIME_START_FIRST_USE == limitType:
                    self.AppendRealTimeStartFirstUseLastTime(item, varekSlot, i)
                elif item.LIMIT_TIMER_BASED_ON_WEAR == limitType:
                    self.AppendTimerBasedOnWearLastTime(varekSlot)

            if app.QEL_ENABLE_ITEMSHOP_FLAG:
                self.AppendAntiFlagInformation(srvAntiFlag)
            else:
                self.AppendAntiFlagInformation()
            self.ShowToolTip()

    if app.QEL_ENABLE_NPC_ITEM_EXCHANGE:
        def AppendPriceTextLine(self, price, priceVnum):
            if priceVnum <= 0:
                return

            item.SelectItem(priceVnum)
            heldCount = player.GetItemCountByVnum(priceVnum)
            countText = "%sx " % localeInfo.NumberToStringDotted(price)
            nameText = item.GetItemName()
            heldText = " (%s)" % localeInfo.NumberToStringDotted(heldCount)

            measure = ui.TextLine()
            measure.SetFontName(self.defFontName)
            widths = []
            for text in (countText, nameText, heldText):
                measure.SetText(text)
                widths.append(measure.GetTextSize()[0])
            (w1, w2, w3) = widths
            totalWidth = w1 + 5 + 32 + 5 + w2 + w3

            row = ui.Window()
            row.SetParent(self)
            row.SetPosition((self.toolTipWidth - totalWidth) // 2, self.toolTipHeight)
            row.SetSize(totalWidth, 40)
            row.Show()

            countLine = self.__NewPriceTextLine(row, countText, 0)
            countLine.SetPackedFontColor(self.FONT_COLOR)
            countLine.Show()

            icon = ui.ImageBox()
            icon.SetParent(row)
            icon.LoadImage(item.GetIconImageFileName())
            icon.SetPosition(w1 + 5, 4)
            icon.Show()

            nameLine = self.__NewPriceTextLine(row, nameText, w1 + 5 + 32 + 5)
            nameLine.SetPackedFontColor(self.FONT_COLOR)
            nameLine.Show()

            heldLine = self.__NewPriceTextLine(row, heldText, w1 + 5 + 32 + 5 + w2)
            heldLine.SetPackedFontColor(PRICE_HELD_ENOUGH_COLOR if heldCount >= price else PRICE_HELD_SHORT_COLOR)
            heldLine.Show()

            self.toolTipHeight += 35
            self.childrenList.extend((row, icon, countLine, nameLine, heldLine))
            self.ResizeToolTip()
            self.AppendSpace(2)

        def __NewPriceTextLine(self, row, text, x):
            textLine = ui.TextLine()
            textLine.SetParent(row)
            textLine.SetFontName(self.defFontName)
            textLine.SetOutline()
            textLine.SetPosition(x, 10)
            textLine.SetText(text)
            return textLine

    if app.ENABLE_ACCE_COSTUME_SYSTEM:
        def SetAcceResultItem(self, slotIndex, window_type=player.INVENTORY):
            (itemVnum, minAbs, maxAbs) = acce.GetResultItem()
            if not itemVnum:
                return

            self.ClearToolTip()
            (varekSlot, attrSlot) = self.__ReadPlayerSlots(window_type, slotIndex)

            item.SelectItem(itemVnum)
            itemType = item.GetItemType()
            itemSubType = item.GetItemSubType()
            if itemType != item.ITEM_TYPE_COSTUME and itemSubType != item.COSTUME_TYPE_ACCE:
                return

            absChance = maxAbs
            itemDesc = item.GetItemDescription()
            self.__AdjustMaxWidth(attrSlot, itemDesc)
            self.__SetItemTitle(itemVnum, varekSlot, attrSlot)
            self.AppendDescription(itemDesc, 35)
            self.AppendDescription(item.GetItemSummary(), 35, self.CONDITION_COLOR)
            self.__AppendLimitInformation()

            if minAbs == maxAbs:
                self.AppendTextLine(localeInfo.ACCE_ABSORB_CHANCE % minAbs, self.CONDITION_COLOR)
            else:
                self.AppendTextLine(localeInfo.ACCE_ABSORB_CHANCE2 % (minAbs, maxAbs), self.CONDITION_COLOR)

            absorbedVnum = int(varekSlot[acce.ABSORBED_SOCKET])
            if absorbedVnum != 0:
                self.__AppendAbsorbedItem(absorbedVnum, absChance)

            item.SelectItem(itemVnum)
            self.__AppendAttributeInformation(attrSlot, absChance)
            self.AppendWearableInformation()
            self.ShowToolTip()

        def __AppendAbsorbedItem(self, absorbedVnum, absChance):
            item.SelectItem(absorbedVnum)
            absorbedType = item.GetItemType()
            if item.ITEM_TYPE_WEAPON == absorbedType:
                if item.WEAPON_FAN == item.GetItemSubType():
                    self.__AppendMagicAttackInfo(absChance)
                    item.SelectItem(absorbedVnum)
                    self.__AppendAttackPowerInfo(absChance)
                else:
                    self.__AppendAttackPowerInfo(absChance)
                    item.SelectItem(absorbedVnum)
                    self.__AppendMagicAttackInfo(absChance)
            elif item.ITEM_TYPE_ARMOR == absorbedType:
                defGrade = self.CalcAcceValue(item.GetValue(1), absChance)
                defBonus = self.CalcAcceValue(item.GetValue(5) * 2, absChance)
                if defGrade > 0:
                    self.AppendSpace(5)
                    self.AppendTextLine(localeInfo.TOOLTIP_ITEM_DEF_GRADE % (defGrade + defBonus),
                                        self.GetChangeTextLineColor(defGrade))
                item.SelectItem(absorbedVnum)
                self.__AppendMagicDefenceInfo(absChance)

            item.SelectItem(absorbedVnum)
            for i in range(item.ITEM_APPLY_MAX_NUM):
                (affectType, affectValue) = item.GetAffect(i)
                affectValue = self.CalcAcceValue(affectValue, absChance)
                affectString = self.__GetAffectString(affectType, affectValue)
                if self.__AcceBonusShown(affectString, affectValue):
                    self.AppendTextLine(affectString, self.GetChangeTextLineColor(affectValue))
                item.SelectItem(absorbedVnum)

        def SetAcceResultAbsItem(self, slotIndex1, slotIndex2, window_type=player.INVENTORY):
            itemVnumAcce = player.GetItemIndex(window_type, slotIndex1)
            itemVnumTarget = player.GetItemIndex(window_type, slotIndex2)
            if not itemVnumAcce or not itemVnumTarget:
                return

            self.ClearToolTip()
            item.SelectItem(itemVnumAcce)
            itemType = item.GetItemType()
            itemSubType = item.GetItemSubType()
            if itemType != item.ITEM_TYPE_COSTUME and itemSubType != item.COSTUME_TYPE_ACCE:
                return

            varekSlot = [player.GetItemVarekSocket(window_type, slotIndex1, i)
                         for i in range(player.VAREK_SOCKET_MAX_NUM)]
            attrSlot = [player.GetItemAttribute(window_type, slotIndex2, i)
                        for i in range(player.ATTRIBUTE_SLOT_MAX_NUM)]

            itemDesc = item.GetItemDescription()
            self.__AdjustMaxWidth(attrSlot, itemDesc)
            self.__SetItemTitle(itemVnumAcce, varekSlot, attrSlot)
            self.AppendDescription(itemDesc, 35)
            self.AppendDescription(item.GetItemSummary(), 35, self.CONDITION_COLOR)
            item.SelectItem(itemVnumAcce)
            self.__AppendLimitInformation()

            absChance = varekSlot[acce.ABSORPTION_SOCKET]
            self.AppendTextLine(localeInfo.ACCE_ABSORB_CHANCE % absChance, self.CONDITION_COLOR)

            self.__AppendAbsorbedItem(itemVnumTarget, absChance)

            item.SelectItem(itemVnumTarget)
            for i in range(player.ATTRIBUTE_SLOT_MAX_NUM):
                (affectType, affectValue) = attrSlot[i]
                if 0 == affectValue:
                    continue
                affectValue = self.CalcAcceValue(affectValue, absChance)
                affectString = self.__GetAffectString(affectType, affectValue)
                if self.__AcceBonusShown(affectString, affectValue):
                    self.AppendTextLine(affectString, self.__GetAttributeColor(i, affectValue))
                item.SelectItem(itemVnumTarget)

            item.SelectItem(itemVnumAcce)
            self.AppendSpace(5)
            self.AppendTextLine(localeInfo.TOOLTIP_ITEM_WEARABLE_JOB, self.NORMAL_COLOR)

            item.SelectItem(itemVnumAcce)
            flags = [item.ITEM_ANTIFLAG_WARRIOR, item.ITEM_ANTIFLAG_ASSASSIN, item.ITEM_ANTIFLAG_SURA,
                     item.ITEM_ANTIFLAG_SHAMAN]
            if app.ENABLE_WOLFMAN_CHARACTER:
                flags.append(getattr(item, "ITEM_ANTIFLAG_WOLFMAN"))
            flagList = [not item.IsAntiFlag(flag) for flag in flags]
            characterNames = ""
            for i in range(self.CHARACTER_COUNT):
                if flagList[i]:
                    characterNames += " " + self.CHARACTER_NAMES[i]
            self.AppendTextLine(characterNames, self.NORMAL_COLOR, True).SetFeather()

            item.SelectItem(itemVnumAcce)
            if item.IsAntiFlag(item.ITEM_ANTIFLAG_MALE):
                self.AppendTextLine(localeInfo.FOR_FEMALE, self.NORMAL_COLOR, True).SetFeather()
            if item.IsAntiFlag(item.ITEM_ANTIFLAG_FEMALE):
                self.AppendTextLine(localeInfo.FOR_MALE, self.NORMAL_COLOR, True).SetFeather()
            self.ShowToolTip()

        def __AcceBonusShown(self, affectString, affectValue):
            if not affectString:
                return False
            if app.USE_ACCE_ABSORB_WITH_NO_NEGATIVE_BONUS:
                return affectValue > 0
            return affectValue != 0

        def CalcAcceValue(self, value, abs):
            if not value:
                return 0
            share = round_half_away(value * abs) / 100.0 - 0.5
            result = int(share) + 1 if share > 0 else int(share)
            if result <= 0 and value > 0:
                result = 1
            return result

    # -----------------------------------------------------------------------------------------
    # The item data of one item

    def AddItemData(self, itemVnum, varekSlot, attrSlot=0, flags=0, unbindTime=0, window_type=player.INVENTORY,
                    slotIndex=-1, srv_flag=0, srv_antiflag=0, transmutation=0):
        self.itemVnum = itemVnum
        self.itemTransmutation = transmutation
        if 0 == itemVnum:
            return

        item.SelectItem(itemVnum)
        itemType = item.GetItemType()
        itemSubType = item.GetItemSubType()
        if self.__AppendSpecialItem(itemVnum, varekSlot, window_type, slotIndex, srv_flag, srv_antiflag):
            return
        itemDesc = item.GetItemDescription()
        itemSummary = item.GetItemSummary()

        isCostumeItem = bool(app.ENABLE_COSTUME_SYSTEM and item.ITEM_TYPE_COSTUME == itemType)
        self.__AdjustMaxWidth(attrSlot, itemDesc)
        self.__SetItemTitle(itemVnum, varekSlot, attrSlot)
        showedRTPreview = False
        if app.QEL_ENABLE_RENDER_TARGET_TOOLTIP and self.followFlag and systemSetting.GetRenderTargetPreview() \
                and uirendertarget.IsCanShowItems(itemVnum):
            self.AppendRenderTargetPreview(itemVnum)
            # Also when the class may not use the item: the hair picture stays away either way.
            showedRTPreview = True
        if not showedRTPreview and self.__IsHair(itemVnum):
            self.__AppendHairIcon(itemVnum)
        self.AppendDescription(itemDesc, 35)
        self.AppendDescription(itemSummary, 35, self.CONDITION_COLOR)
        self.__AppendHeadHints(itemVnum, window_type, slotIndex)

        self.__AppendItemKind(itemVnum, itemType, itemSubType, varekSlot, attrSlot, isCostumeItem, window_type,
                              slotIndex)

        # The socket lines leave the last stone or material selected; the limit timers below
        # describe the item itself.
        item.SelectItem(itemVnum)
        for i in range(item.LIMIT_MAX_NUM):
            (limitType, limitValue) = item.GetLimit(i)
            if item.LIMIT_REAL_TIME_START_FIRST_USE == limitType:
                self.AppendRealTimeStartFirstUseLastTime(item, varekSlot, i)
            elif item.LIMIT_TIMER_BASED_ON_WEAR == limitType:
                self.AppendTimerBasedOnWearLastTime(varekSlot)

        self.__CloseItemData(window_type, itemVnum, varekSlot, slotIndex, srv_flag, srv_antiflag)

    def AddItemData_Offline(self, itemVnum, itemDesc, itemSummary, varekSlot, attrSlot):
        """The short tooltip of an item the player holds no record of: its title, the given
        description and summary, and a hair item's picture."""
        self.itemVnum = itemVnum
        if 0 == itemVnum:
            return
        item.SelectItem(itemVnum)
        self.__SetItemTitle(itemVnum, varekSlot, attrSlot)
        if self.__IsHair(itemVnum):
            self.__AppendHairIcon(itemVnum)
        self.AppendDescription(itemDesc, 35)
        self.AppendDescription(itemSummary, 35, self.CONDITION_COLOR)

    def __AppendHeadHints(self, itemVnum, window_type, slotIndex):
        if app.QEL_ENABLE_PASSIVE_SKILL and PASSIVE_SKILL_ITEM_FIRST <= itemVnum <= PASSIVE_SKILL_ITEM_LAST:
            self.AppendSpace(5)
            successChance = item.GetValue(1)
            self.AppendTextLine(localeInfo.TOOLTIP_PASSIVE_SUCCESS_CHANCE % successChance, self.CONDITION_COLOR)
        if app.QEL_ENABLE_ALIGNMENT_SYSTEM and constInfo.IsFastAlignmentItem(itemVnum) \
                and player.INVENTORY == window_type and slotIndex >= 0:
            self.AppendSpace(8)
            self.AppendTextLine(localeInfo.FAST_ALIGNMENT_TEXT)

    # -----------------------------------------------------------------------------------------
    # Hair styles

    def __IsOldHair(self, itemVnum):
        return 73000 < itemVnum < 74000

    def __IsNewHair(self, itemVnum):
        return 74000 < itemVnum < 75000

    def __IsNewHair2(self, itemVnum):
        return 75000 < itemVnum < 76000

    def __IsNewHair3(self, itemVnum):
        return any(low < itemVnum < high for (low, high) in NEW_HAIR3_SPANS)

    def __IsHair(self, itemVnum):
        return self.__IsOldHair(itemVnum) or self.__IsNewHair(itemVnum) or self.__IsNewHair2(itemVnum) \
            or self.__IsNewHair3(itemVnum)

    def __HairIconFile(self, itemVnum):
        if self.__IsOldHair(itemVnum):
            return HAIR_QUEST_IMAGE + str(itemVnum) + ".tga"
        if self.__IsNewHair3(itemVnum):
            return HAIR_ICON_IMAGE % itemVnum
        # The first new hair styles reuse the pictures of the old ones, 1000 numbers lower.
        if self.__IsNewHair(itemVnum):
            return HAIR_QUEST_IMAGE + str(itemVnum - 1000) + ".tga"
        if self.__IsNewHair2(itemVnum):
            return HAIR_ICON_IMAGE % itemVnum
        return None

    def __AppendHairIcon(self, itemVnum):
        itemImage = ui.ImageBox()
        itemImage.SetParent(self)
        itemImage.Show()
        fileName = self.__HairIconFile(itemVnum)
        if fileName is not None:
            itemImage.LoadImage(fileName)
        itemImage.SetPosition(itemImage.GetWidth() // 2, self.toolTipHeight)
        self.toolTipHeight += itemImage.GetHeight()
        self.childrenList.append(itemImage)
        self.ResizeToolTip()

    def __CloseItemData(self, window_type, itemVnum, varekSlot, slotIndex, srv_flag, srv_antiflag, sealed=True):
        if sealed:
            self.__AppendSealInformation(window_type, slotIndex)
        if app.QEL_ENABLE_ITEMSHOP_FLAG:
            self.AdditionalTips(window_type, itemVnum, varekSlot, slotIndex, srv_flag, srv_antiflag)
        else:
            self.AdditionalTips(window_type, itemVnum, varekSlot, slotIndex)
        self.ShowToolTip()

    def __AppendSpecialItem(self, itemVnum, varekSlot, window_type, slotIndex, srv_flag, srv_antiflag):
        """The items whose tooltip is complete in itself; True once one has been shown."""
        firstSocket = varekSlot[0] if varekSlot else 0
        if app.QEL_ENABLE_AFFECT_POTION \
                and uitooltip.QEL_AFFECT_EXTRA_BONUSES_TOOLTIP.get(item.GetValue(0)) is not None:
            self.__AppendAffectPotion(uitooltip.QEL_AFFECT_EXTRA_BONUSES_TOOLTIP[item.GetValue(0)])
            self.__CloseItemData(window_type, itemVnum, varekSlot, slotIndex, srv_flag, srv_antiflag, sealed=False)
            return True

        if MONEY_BAG_VNUM == itemVnum:
            name = item.GetItemName()
            if firstSocket > 0:
                name += " " + localeInfo.NumberToMoneyString(firstSocket)
            self.SetTitle(name)
        elif SKILL_BOOK_VNUM == itemVnum:
            self.__SetSpecialBookTitle(firstSocket, localeInfo.TOOLTIP_SKILLBOOK_NAME, 1)
        elif itemVnum in SKILL_FORGET_BOOK_VNUMS:
            self.__SetSpecialBookTitle(firstSocket, localeInfo.TOOLTIP_SKILL_FORGET_BOOK_NAME, 0)
            self.AppendDescription(item.GetItemDescription(), 35)
            self.AppendDescription(item.GetItemSummary(), 35, self.CONDITION_COLOR)
        else:
            return False
        self.__CloseItemData(window_type, itemVnum, varekSlot, slotIndex, srv_flag, srv_antiflag)
        return True

    def __SetSpecialBookTitle(self, skillIndex, bookName, skillGrade):
        if 0 != skillIndex:
            self.__SetSkillBookToolTip(skillIndex, bookName, skillGrade)
        else:
            self.SetTitle(item.GetItemName())

    def __AppendAffectPotion(self, extraBonuses):
        aff1 = item.GetValue(1)
        aff_v1 = item.GetValue(2)
        time = item.GetValue(3)
        self.SetTitle(item.GetItemName())
        self.AppendSpace(1)
        self.AppendDescription(item.GetItemDescription(), 26)
        self.AppendDescription(item.GetItemSummary(), 26)
        self.AppendSpace(5)
        # A bonus type 0 has no text: it gets no line rather than an empty one.
        for (affType, affVal) in ((aff1, aff_v1),) + tuple(extraBonuses):
            affectString = self.__GetAffectString(affType, affVal)
            if affectString is not None:
                self.AppendTextLine(affectString, self.POSITIVE_COLOR)
        if time > 0:
            if time > UNLIMITED_SECONDS:
                self.AppendTextLine(localeInfo.UNLIMITED_AFFECT)
            else:
                self.AppendTextLine(_DurationText(time))

    def AdditionalTips(self, window_type, itemVnum, varekSlot, slotIndex, srv_flag=0, srv_antiflag=0):
        if 0 == itemVnum:
            return

        item.SelectItem(itemVnum)
        itemType = item.GetItemType()
        itemSubType = item.GetItemSubType()
        interface = constInfo.GetInterfaceInstance()
        specialWindows = (player.UPGRADE_INVENTORY, player.BOOK_INVENTORY, player.STONE_INVENTORY,
                          player.CHANGE_INVENTORY, player.GIFTBOX_INVENTORY)
        inventoryWindows = (player.INVENTORY,) + (specialWindows if app.QEL_ENABLE_SPECIAL_STORAGE else ())
        playersItem = self.IsInventory or self.IsSpecialInventory
        ownSlot = not self.isShopItem and playersItem and slotIndex >= 0

        if app.ENABLE_EMOJI_SYSTEM and item.IsFlag(item.ITEM_FLAG_STACKABLE) and window_type in inventoryWindows \
                and player.GetItemCount(window_type, slotIndex) > 1:
            self.AppendSpace(8)
            self.AppendTextLine(localeInfo.TOOLTIP_TIPS_SPLIT_ITEM.format(constInfo.Emoji("icon\\emoji\\key_shift.png"),
                                                                          constInfo.Emoji("icon\\emoji\\key_lclick.png")))
        if app.QEL_ENABLE_CHEST_DROP_INFO and ownSlot:
            self.AppendChestDropInfo(itemVnum)
        if app.QEL_ENABLE_MULTI_CHEST and item.ITEM_TYPE_GIFTBOX == itemType and ownSlot:
            self.AppendSpace(8)
            self.AppendTextLine(localeInfo.MULTI_CHEST_HINT, self.NORMAL_COLOR)
        if app.QEL_ENABLE_RENDER_TARGET_SYSTEM and playersItem:
            self.AppendRenderTargetInfo(itemVnum)
        if playersItem:
            self.__AppendInventoryHints(window_type, itemVnum, interface, specialWindows)

        if app.QEL_ENABLE_ITEMSHOP_FLAG:
            self.AppendAntiFlagInformation(srv_antiflag)
        else:
            self.AppendAntiFlagInformation()

        if app.ENABLE_ZUBSHOP_RENEWAL and playersItem and not exchange.isTrading() and self.__ZubshopSells(itemVnum):
            self.AppendSpace(5)
            self.AppendTextLine(localeInfo.ZUBSHOP_BUSINESS_SELL_ITEM_TOOLTIP)

        if chr.IsGameMaster(player.GetMainCharacterIndex()):
            self.AppendSpace(7)
            self.AppendTextLine("Vnum: {}".format(itemVnum), GM_VNUM_COLOR)
            self.AppendSpace(2)
            self.AppendTextLine("Type: {} SubType: {}".format(itemType, itemSubType), GM_DATA_COLOR)
            if varekSlot:
                self.AppendSpace(2)
                self.AppendTextLine("Socket: {}".format(",".join(str(value) for value in varekSlot)), GM_DATA_COLOR)

    def __AppendInventoryHints(self, window_type, itemVnum, interface, specialWindows):
        if app.ENABLE_ZUBSHOP_RENEWAL and app.EXTEND_ZUBSHOP_ULTIMATE and ZUBSHOP_PRIVATE_KEY_VNUM == itemVnum:
            self.AppendSpace(8)
            self.AppendTextLine(localeInfo.ZUBSHOP_ULTIMATE_SHOP_PRIVATE_KEY_MULTIUSE_TOOLTIP)
        if app.ENABLE_ZUBSHOP_RENEWAL:
            self.AppendSpace(8)
            self.AppendTextLine(localeInfo.ZUBRAK_INFO)
        if app.QEL_ENABLE_SPECIAL_STORAGE and interface and interface.SpecialInventoryIsShow() \
                and not exchange.isTrading():
            page = interface.SpecialInventoryPage()
            category = constInfo.SpecialInventoryItem(itemVnum)
            if category is not False and window_type in specialWindows:
                self.AppendSpace(8)
                self.AppendTextLine(localeInfo.MOVE_SPECIAL_STORAGE_TO_INVENTORY)
            elif category is not False and player.INVENTORY == window_type and not page:
                self.AppendSpace(8)
                self.AppendTextLine(localeInfo.MOVE_INVENTORY_TO_SPECIAL_STORAGE)
        if app.QEL_ENABLE_CHECKINOUT:
            if exchange.isTrading():
                if window_type == player.INVENTORY or window_type in specialWindows:
                    self.AppendSpace(8)
                    self.AppendTextLine(localeInfo.MOVE_EXCHANGE_WINDOW)
            elif interface and interface.SafeboxIsShow():
                self.AppendSpace(8)
                self.AppendTextLine(localeInfo.TOOLTIP_SAFEBOX_CHECKIN)

    def __ZubshopSells(self, itemVnum):
        board = zubshop.GetBusinessBoard()
        if not board or not (board.IsShow() or board.IsCreatingAuction()):
            return False
        item.SelectItem(itemVnum)
        return not item.IsAntiFlag(item.ANTIFLAG_GIVE) and not item.IsAntiFlag(item.ANTIFLAG_MYSHOP)

    def AddRefineItemData(self, itemVnum, varekSlot, attrSlot=0):
        # The stone that carries no bonus shows as the open socket it leaves after refining.
        for i in range(player.VAREK_SOCKET_MAX_NUM):
            if self.GetVarekItemIndex(varekSlot[i]) == constInfo.ERROR_VAREK_STONE:
                varekSlot[i] = player.VAREK_SOCKET_TYPE_SILVER
        self.AddItemData(itemVnum, varekSlot, attrSlot)

    if app.QEL_ENABLE_CHEST_DROP_INFO:
        def AppendChestDropInfo(self, itemVnum):
            if item.HasDropInfo(itemVnum, True):
                self.AppendSpace(8)
                self.AppendTextLine(localeInfo.CHEST_DROP_INFO, self.NORMAL_COLOR)
            if item.HasDropInfo(itemVnum, False):
                self.AppendSpace(8)
                self.AppendTextLine(localeInfo.CHEST_BASE_DROP_INFO, self.NORMAL_COLOR)

    if app.QEL_ENABLE_RENDER_TARGET_TOOLTIP:
        PREVIEW_WIDTH = 160
        PREVIEW_HEIGHT = 205
        PREVIEW_PADDING = 6

        def AppendRenderTargetPreview(self, itemVnum):
            item.SelectItem(itemVnum)
            itemType = item.GetItemType()
            itemSubType = item.GetItemSubType()
            kind = _PreviewKind(itemType, itemSubType)
            if not (kind.isMount or kind.isPet) and _IsBarredForRace(player.GetRace()):
                return

            (uiRT, previewFrame) = self.__PreviewWidgets()
            if kind.isMount:
                uiRT.SetModel(item.GetValue(4))
            elif kind.isPet:
                uiRT.SetModel(item.GetValue(0))
            else:
                uiRT.SetModel(player.GetRace())
                if kind.isWeapon:
                    uiRT.SetWeaponModel(itemVnum)
                elif kind.isArmor:
                    uiRT.SetModelForm(itemVnum)
                elif kind.isHair:
                    uiRT.SetModelHair(itemVnum)
                elif kind.isAcce:
                    uiRT.SetModelAcce(itemVnum)
                elif kind.isWing:
                    uiRT.SetModelWing(itemVnum)

            self.isRenderTargetShow = True
            uiRT.Show()
            previewFrame.Show()

        def __PreviewWidgets(self):
            """The framed model view left of the tooltip, made on the first preview and kept, with
            its render target, for every later one."""
            if self.renderTargetPreview is not None:
                return (self.renderTargetPreview, self.renderTargetPreviewFrame)
            frameWidth = self.PREVIEW_WIDTH + 2 * self.PREVIEW_PADDING
            frameHeight = self.PREVIEW_HEIGHT + 2 * self.PREVIEW_PADDING
            previewFrame = ui.ThinBoard()
            previewFrame.SetParent(self)
            previewFrame.AddFlag("not_pick")
            previewFrame.SetSize(frameWidth, frameHeight)
            previewFrame.SetPosition(-(frameWidth + uitooltip.PREVIEW_GAP), 0)

            uiRT = uirendertarget.RenderTargetPreview(self.PREVIEW_WIDTH, self.PREVIEW_HEIGHT)
            uiRT.SetParent(previewFrame)
            uiRT.AddFlag("not_pick")
            uiRT.SetPosition(self.PREVIEW_PADDING, self.PREVIEW_PADDING)
            uiRT.SetAutoRotate(True)
            uiRT.SetBackground(PREVIEW_BACKGROUND_IMAGE)

            self.renderTargetPreview = uiRT
            self.renderTargetPreviewFrame = previewFrame
            return (uiRT, previewFrame)

    if app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
        def AppendRenderTargetInfo(self, itemVnum):
            if not uirendertarget.IsCanShowItems(itemVnum):
                return
            self.AppendSpace(8)
            if self.IsRenderTarget:
                self.AppendTextLine(localeInfo.TOOLTIP_RENDER_TARGET, self.NORMAL_COLOR)

    def __AppendItemKind(self, itemVnum, itemType, itemSubType, varekSlot, attrSlot, isCostumeItem, window_type,
                         slotIndex):
        if item.ITEM_TYPE_WEAPON == itemType:
            self.__AppendWeaponSection(itemSubType, varekSlot, attrSlot, window_type, slotIndex)
        elif item.ITEM_TYPE_ARMOR == itemType:
            self.__AppendArmourSection(itemVnum, itemSubType, varekSlot, attrSlot, window_type, slotIndex)
        elif item.ITEM_TYPE_RING == itemType:
            self.__AppendLimitInformation()
            self.__AppendAffectInformation()
            self.__AppendAttributeInformation(attrSlot)
            self.AppendLastTimeInformation(varekSlot)
        elif item.ITEM_PVM_SHIELD == itemType and app.ENABLE_PVM_SHIELD:
            self.AppendLastTimeInformation(varekSlot)
        elif item.ITEM_TYPE_BELT == itemType:
            self.__AppendLimitInformation()
            self.__AppendAffectInformation()
            self.__AppendAttributeInformation(attrSlot)
            self.__AppendAccessoryVarekSlotInfo(varekSlot, constInfo.GET_BELT_MATERIAL_VNUM(itemVnum))
        elif app.ENABLE_PET_SYSTEM_EX and item.ITEM_TYPE_PET == itemType:
            self.__AppendLimitInformation()
            self.__AppendAffectInformation()
            self.__AppendAttributeInformation(attrSlot)
            self.AppendWearableInformation()
            self.AppendLastTimeInformation(varekSlot)
        elif isCostumeItem:
            self.__AppendLimitInformation()
            self.__AppendAffectInformation()
            self.__AppendCostumeSection(itemVnum, itemSubType, varekSlot, attrSlot, window_type, slotIndex)
        elif item.ITEM_TYPE_ROD == itemType:
            if varekSlot != 0:
                self.__AppendLimitInformation()
                self.__AppendRodInformation(div(item.GetValue(0), 10), varekSlot[0], item.GetValue(2))
        elif item.ITEM_TYPE_PICK == itemType:
            if varekSlot != 0:
                self.__AppendLimitInformation()
                self.__AppendPickInformation(div(item.GetValue(0), 10), varekSlot[0], item.GetValue(2))
        elif item.ITEM_TYPE_LOTTERY == itemType:
            self.__AppendLotteryInformation(varekSlot)
        elif item.ITEM_TYPE_VAREK == itemType:
            self.AppendVarekInformation()
            self.AppendVarekWearInformation()
        elif item.ITEM_TYPE_FISH == itemType:
            if varekSlot != 0:
                self.__AppendFishInfo(varekSlot[0])
        elif item.ITEM_TYPE_BLEND == itemType:
            self.__AppendBlendInformation(varekSlot)
        elif item.ITEM_TYPE_UNIQUE == itemType:
            self.__AppendUniqueInformation(varekSlot, attrSlot)
        elif item.ITEM_TYPE_USE == itemType:
            self.__AppendUseItem(itemVnum, itemSubType, varekSlot)
        elif item.ITEM_TYPE_QUEST == itemType:
            self.__AppendQuestItem(itemVnum, varekSlot)
        elif item.ITEM_TYPE_DS == itemType:
            self.AppendTextLine(self.__DragonSoulInfoString(itemVnum))
            self.__AppendAttributeInformation(attrSlot)
        else:
            self.__AppendLimitInformation()

    def __AppendLotteryInformation(self, varekSlot):
        if varekSlot == 0:
            return
        ticketNumber = int(varekSlot[0])
        stepNumber = int(varekSlot[1])
        self.AppendSpace(5)
        self.AppendTextLine(localeInfo.TOOLTIP_LOTTERY_STEP_NUMBER % stepNumber, self.NORMAL_COLOR)
        self.AppendTextLine(localeInfo.TOOLTIP_LOTTO_NUMBER % ticketNumber, self.NORMAL_COLOR)

    def __AppendBlendInformation(self, varekSlot):
        self.__AppendLimitInformation()
        if not varekSlot:
            self.AppendTextLine("BLEND_POTION_NO_INFO")
            return
        affectType = varekSlot[0]
        affectValue = varekSlot[1]
        time = varekSlot[2]
        self.AppendSpace(5)
        affectText = self.__GetAffectString(affectType, affectValue)
        if affectText is not None:
            self.AppendTextLine(affectText, self.NORMAL_COLOR)
        if time > 0:
            self.AppendTextLine(_DurationText(time))
        else:
            self.AppendTextLine(localeInfo.BLEND_POTION_NO_TIME)

    def __AppendUniqueInformation(self, varekSlot, attrSlot):
        self.__AppendLimitInformation()
        self.__AppendAffectInformation()
        self.__AppendAttributeInformation(attrSlot)
        if varekSlot == 0:
            return
        if self.AppendLastTimeInformation(varekSlot):
            return
        time = varekSlot[player.VAREK_SOCKET_MAX_NUM - 1]
        if 1 == item.GetValue(2):
            self.AppendMallItemLastTime(time)
        else:
            self.AppendUniqueItemLastTime(time)

    def __AppendPowerLines(self, itemSubType, attrSlot):
        evolutionLevel = 0
        if app.QEL_ENABLE_EVOLUTION_SYSTEM and attrSlot != 0 and item.APPLY_EVOLUTION == attrSlot[6][0]:
            evolutionLevel = attrSlot[6][1]
        if item.WEAPON_FAN == itemSubType:
            self.__AppendMagicAttackInfo(0, evolutionLevel)
            self.__AppendAttackPowerInfo(0, evolutionLevel)
        else:
            self.__AppendAttackPowerInfo(0, evolutionLevel)
            self.__AppendMagicAttackInfo(0, evolutionLevel)

    def __AppendWeaponSection(self, itemSubType, varekSlot, attrSlot, window_type, slotIndex):
        self.__AppendLimitInformation()
        self.AppendSpace(5)
        self.__AppendPowerLines(itemSubType, attrSlot)
        self.__AppendAffectInformation()
        self.__AppendAttributeInformation(attrSlot)
        if app.QEL_ENABLE_CHANGELOOK_SYSTEM:
            self.AppendTransmutation(window_type, slotIndex)
        self.AppendWearableInformation()
        if app.ENABLE_QUIVER_SYSTEM and item.WEAPON_QUIVER == itemSubType:
            self.AppendLastTimeInformation(varekSlot)
        else:
            self.__AppendVarekSlotInfo(varekSlot)

    def __AppendArmourSection(self, itemVnum, itemSubType, varekSlot, attrSlot, window_type, slotIndex):
        self.__AppendLimitInformation()
        defGrade = item.GetValue(1)
        defBonus = item.GetValue(5) * 2
        if defGrade > 0:
            self.AppendSpace(5)
            self.AppendTextLine(localeInfo.TOOLTIP_ITEM_DEF_GRADE % (defGrade + defBonus),
                                self.GetChangeTextLineColor(defGrade))
        self.__AppendMagicDefenceInfo()
        self.__AppendAffectInformation()
        self.__AppendAttributeInformation(attrSlot)
        if app.QEL_ENABLE_CHANGELOOK_SYSTEM:
            self.AppendTransmutation(window_type, slotIndex)
        self.AppendWearableInformation()
        if itemSubType in (item.ARMOR_WRIST, item.ARMOR_NECK, item.ARMOR_EAR):
            self.__AppendAccessoryVarekSlotInfo(varekSlot, self.__AccessoryMaterial(itemVnum, itemSubType, varekSlot))
        else:
            self.__AppendVarekSlotInfo(varekSlot)

    def __AppendCostumeSection(self, itemVnum, itemSubType, varekSlot, attrSlot, window_type, slotIndex):
        if app.ENABLE_ACCE_COSTUME_SYSTEM and item.COSTUME_TYPE_ACCE == itemSubType:
            absChance = varekSlot[acce.ABSORPTION_SOCKET]
            self.AppendTextLine(localeInfo.ACCE_ABSORB_CHANCE % int(absChance), self.CONDITION_COLOR)
            itemAbsorbedVnum = int(varekSlot[acce.ABSORBED_SOCKET])
            if 0 == itemAbsorbedVnum:
                self.__AppendAttributeInformation(attrSlot)
            else:
                self.__AppendAbsorbedItem(itemAbsorbedVnum, absChance)
                item.SelectItem(itemVnum)
                self.__AppendAttributeInformation(attrSlot, absChance)
        else:
            self.__AppendAttributeInformation(attrSlot)

        if app.QEL_ENABLE_CHANGELOOK_SYSTEM:
            self.AppendTransmutation(window_type, slotIndex)
        self.AppendWearableInformation()
        self.AppendLastTimeInformation(varekSlot)

    def __AccessoryMaterial(self, itemVnum, itemSubType, varekSlot):
        mtrlVnum = constInfo.GET_ACCESSORY_MATERIAL_VNUM(itemVnum, itemSubType)
        if app.QEL_ENABLE_ACCESSORY_ORE_UPDATE and len(varekSlot) >= 4 and 1 == varekSlot[3]:
            mtrlVnum += 1000
        return mtrlVnum

    def __AppendUseItem(self, itemVnum, itemSubType, varekSlot):
        self.__AppendLimitInformation()
        if itemSubType in (item.USE_POTION, item.USE_POTION_NODELAY):
            self.__AppendPotionInformation()
        elif item.USE_ABILITY_UP == itemSubType:
            self.__AppendAbilityPotionInformation()
        if app.QEL_ENABLE_AFFECT_POTION and item.USE_AFFECT == itemSubType \
                and itemVnum not in AFFECT_ITEMS_WITHOUT_LINES:
            self.__AppendAbilityPotionInformation_USE()
        self.__AppendUseItemByNumber(itemVnum, varekSlot)
        self.__AppendUseItemTime(itemSubType, varekSlot)

    def __AppendUseItemByNumber(self, itemVnum, varekSlot):
        usableCount = COUNTED_USE_ITEMS.get(itemVnum)
        if usableCount is not None:
            if varekSlot != 0:
                self.AppendSpace(5)
                self.AppendTextLine(localeInfo.TOOLTIP_REST_USABLE_COUNT % (usableCount - int(varekSlot[0])),
                                    self.NORMAL_COLOR)
        elif constInfo.IS_AUTO_POTION(itemVnum):
            if varekSlot != 0:
                self.AppendSpace(5)
                if 0 != int(varekSlot[0]):
                    self.AppendTextLine("(%s)" % localeInfo.TOOLTIP_AUTO_POTION_USING, self.SPECIAL_POSITIVE_COLOR)
        elif itemVnum in uitooltip.WARP_SCROLLS:
            self.__AppendMemorizedPosition(varekSlot)

    def __AppendMemorizedPosition(self, varekSlot):
        if varekSlot == 0:
            return
        xPos = int(varekSlot[0])
        yPos = int(varekSlot[1])
        if 0 == xPos or 0 == yPos:
            return
        (mapName, xBase, yBase) = background.GlobalPositionToMapInfo(xPos, yPos)
        localeMapName = localeInfo.MINIMAP_ZONE_NAME_DICT.get(mapName, "")
        self.AppendSpace(5)
        if localeMapName:
            self.AppendTextLine(localeInfo.TOOLTIP_MEMORIZED_POSITION % (localeMapName, div(xPos - xBase, 100),
                                                                         div(yPos - yBase, 100)), self.NORMAL_COLOR)
        else:
            self.AppendTextLine(localeInfo.TOOLTIP_MEMORIZED_POSITION_ERROR % (div(xPos, 100), div(yPos, 100)),
                                self.NORMAL_COLOR)
            dbg.TraceError("NOT_EXIST_IN_MINIMAP_ZONE_NAME_DICT: %s" % mapName)
        if app.ENABLE_ATLAS_MARK_ON_WARP_SCROLLS:
            self.AppendMapImage(mapName, (xPos, yPos), (xBase, yBase))

    def __AppendUseItemTime(self, itemSubType, varekSlot):
        if item.USE_SPECIAL == itemSubType:
            if self.AppendLastTimeInformation(varekSlot):
                return
            if varekSlot != 0 and 1 == item.GetValue(2):
                self.AppendMallItemLastTime(varekSlot[player.VAREK_SOCKET_MAX_NUM - 1])
        elif itemSubType in (item.USE_TIME_CHARGE_PER, item.USE_TIME_CHARGE_FIX):
            charger = localeInfo.TOOLTIP_TIME_CHARGER_PER if item.USE_TIME_CHARGE_PER == itemSubType \
                else localeInfo.TOOLTIP_TIME_CHARGER_FIX
            charge = varekSlot[2] if 0 != varekSlot[2] else item.GetValue(0)
            self.AppendTextLine(charger(charge))
            self.AppendLastTimeInformation(varekSlot)

    def __AppendQuestItem(self, itemVnum, varekSlot):
        if app.QEL_ENABLE_TITLE_SYSTEM and TITLE_ITEM_FIRST <= itemVnum <= TITLE_ITEM_LAST:
            self.__AppendTitleItem()
        for i in range(item.LIMIT_MAX_NUM):
            (limitType, limitValue) = item.GetLimit(i)
            if item.LIMIT_REAL_TIME == limitType:
                self.AppendMallItemLastTime(varekSlot[0])

    def __AppendTitleItem(self):
        bonuses = _TitleBonuses().get(item.GetValue(0))
        if bonuses is not None:
            self.AppendSpace(5)
            for (affectType, affectValue) in bonuses:
                affectString = self.__GetAffectString(affectType, affectValue)
                if affectString:
                    self.AppendTextLine(affectString, self.GetChangeTextLineColor(affectValue))
        titleDays = item.GetValue(3)
        self.AppendSpace(5)
        if 0 == titleDays:
            self.AppendTextLine(localeInfo.UNLIMITED, self.NORMAL_COLOR)
        elif titleDays > 0:
            self.AppendTextLine(localeInfo.TITLE_SYSTEM_DURATION % titleDays, self.NORMAL_COLOR)

    def AppendMapImage(self, mapName, pos, base):
        atlasFile = ATLAS_IMAGE.format(mapName)
        if not pack.Exist(atlasFile):
            return
        (x, y) = pos
        (xBase, yBase) = base
        localX = int(x - xBase) // 100
        localY = int(y - yBase) // 100
        (mapName, mapWidth, mapHeight) = background.GlobalPositionToSizeInfo(x, y)

        atlas = ui.ExpandedImageBox()
        atlas.SetParent(self)
        atlas.LoadImage(ATLAS_IMAGE.format(mapName))
        imageWidth = atlas.GetWidth()
        imageHeight = atlas.GetHeight()
        scale = 1.0
        if imageWidth > self.toolTipWidth:
            scale = float(self.toolTipWidth) / imageWidth
            atlas.SetScale(scale, scale)
        atlas.SetWindowHorizontalAlignCenter()
        atlas.SetPosition(0, self.toolTipHeight)
        atlas.Show()
        self.toolTipHeight += imageHeight
        self.childrenList.append(atlas)

        # A position the world map does not know has no size to place the mark against.
        if mapWidth > 0 and mapHeight > 0 and imageWidth > 0 and imageHeight > 0:
            markX = float(localX) / (scale * mapWidth * MAP_UNIT) * (scale * imageWidth) * 100 - WAYPOINT_HOTSPOT
            markY = float(localY) / (scale * mapHeight * MAP_UNIT) * (scale * imageHeight) * 100 - WAYPOINT_HOTSPOT
            mark = ui.AniImageBox()
            mark.SetParent(atlas)
            mark.SetDelay(6)
            for frame in range(1, 8):
                mark.AppendImage(WAYPOINT_IMAGE % frame)
            mark.SetPosition(markX, markY)
            mark.Show()
            self.childrenList.append(mark)
        self.ResizeToolTip()

    def __DragonSoulInfoString(self, dwVnum):
        step = div(dwVnum, 100) % 10
        strength = div(dwVnum, 10) % 10
        if step >= len(DRAGON_SOUL_STEP_KEYS):
            return ""
        return getattr(localeInfo, DRAGON_SOUL_STEP_KEYS[step]) + " " + localeInfo.DRAGON_SOUL_STRENGTH(strength)

    def __SetItemTitle(self, itemVnum, varekSlot, attrSlot):
        if localeInfo.IsCANADA() and itemVnum in (72726, 72730):
            self.AppendTextLine(item.GetItemName(), grp.GenerateColor(1.0, 0.7843, 0.0, 1.0))
        elif self.__IsPolymorphItem(itemVnum):
            # Without socket data there is no monster to name: the item's own name stands.
            if varekSlot:
                self.__SetPolymorphItemTitle(varekSlot[0])
            else:
                self.__SetNormalItemTitle()
        elif app.QEL_ENABLE_EVOLUTION_SYSTEM and not isinstance(attrSlot, int) \
                and item.APPLY_EVOLUTION == attrSlot[6][0]:
            evo = attrSlot[6][1]
            EVOLUTION_RARITY_MAP = {
                1: (localeInfo.EVOLUTION_RARITY_1, self.LIGHT_BLUE_COLOR),
                2: (localeInfo.EVOLUTION_RARITY_2, self.ORANGE_COLOR),
                3: (localeInfo.EVOLUTION_RARITY_3, self.YELLOW_COLOR),
                4: (localeInfo.EVOLUTION_RARITY_4, self.GREEN_COLOR),
                5: (localeInfo.EVOLUTION_RARITY_5, self.BLUE_COLOR),
                6: (localeInfo.EVOLUTION_RARITY_6, self.PURPLE_COLOR),
                7: (localeInfo.EVOLUTION_RARITY_7, self.RED_COLOR),
            }
            if evo in EVOLUTION_RARITY_MAP:
                (rarityName, rarityColor) = EVOLUTION_RARITY_MAP[evo]
                self.AppendTextLine(rarityName + " " + item.GetItemName(), rarityColor)
        elif self.__IsAttr(attrSlot):
            self.__SetSpecialItemTitle()
        else:
            self.__SetNormalItemTitle()

    def __IsPolymorphItem(self, itemVnum):
        return 1 if 70103 <= itemVnum <= 70107 else 0

    def __SetPolymorphItemTitle(self, monsterVnum):
        if localeInfo.IsVIETNAM():
            itemName = item.GetItemName() + " " + nonplayer.GetMonsterName(monsterVnum)
        else:
            itemName = nonplayer.GetMonsterName(monsterVnum) + " " + item.GetItemName()
        self.SetTitle(itemName)

    def __SetNormalItemTitle(self):
        if app.QEL_ENABLE_SEND_TARGET_INFO and self.isStone:
            self.SetTitle(item.GetItemName().split("+", 1)[0] + " +0 - +4")
        else:
            self.SetTitle(item.GetItemName())

    def __SetSpecialItemTitle(self):
        self.AppendTextLine(item.GetItemName(), self.SPECIAL_TITLE_COLOR)

    if app.ENABLE_ZUBSHOP_RENEWAL:
        def AppendAttributes(self, attrs):
            attrSlot = list(attrs)
            while len(attrSlot) < player.ATTRIBUTE_SLOT_MAX_NUM:
                attrSlot.append((0, 0))
            self.__AppendAttributeInformation(attrSlot)

    def __AppendAttributeInformation(self, attrSlot, itemAbsChance=0):
        if 0 == attrSlot:
            return
        for i in range(player.ATTRIBUTE_SLOT_MAX_NUM):
            (affectType, affectValue) = (attrSlot[i][0], attrSlot[i][1])
            if 0 == affectValue:
                continue
            if app.QEL_ENABLE_EVOLUTION_SYSTEM and item.APPLY_EVOLUTION == affectType:
                continue
            affectString = self.__GetAffectString(affectType, affectValue)
            if app.ENABLE_ACCE_COSTUME_SYSTEM and item.GetItemType() == item.ITEM_TYPE_COSTUME \
                    and item.GetItemSubType() == item.COSTUME_TYPE_ACCE and itemAbsChance:
                affectValue = self.CalcAcceValue(affectValue, itemAbsChance)
                affectString = self.__GetAffectString(affectType, affectValue)
            if affectString:
                self.AppendTextLine(affectString, self.__GetAttributeColor(i, affectValue, affectType))

    def __GetAttributeColor(self, index, value, type=-1):
        if value > 0:
            if app.QEL_ENABLE_BONUS_SYSTEM and item.APPLY_PVM_DAMAGE == type:
                return self.PVM_DAMAGE_COLOR
            if player.ATTRIBUTE_SLOT_RARE_START <= index < player.ATTRIBUTE_SLOT_RARE_END:
                return self.SPECIAL_POSITIVE_COLOR2
            return self.SPECIAL_POSITIVE_COLOR
        if 0 == value:
            return self.NORMAL_COLOR
        return self.NEGATIVE_COLOR

    def __IsAttr(self, attrSlot):
        if not attrSlot:
            return False
        return any(attrSlot[i][0] != 0 for i in range(player.ATTRIBUTE_SLOT_MAX_NUM))

    # -----------------------------------------------------------------------------------------
    # Width fitting

    def __AdjustMaxWidth(self, attrSlot, desc):
        newToolTipWidth = max(self.toolTipWidth, self.__AdjustAttrMaxWidth(attrSlot), self.__AdjustDescMaxWidth(desc))
        if newToolTipWidth > self.toolTipWidth:
            self.toolTipWidth = newToolTipWidth
            self.ResizeToolTip()

    def __AdjustAttrMaxWidth(self, attrSlot):
        if 0 == attrSlot:
            return self.toolTipWidth

        width = self.toolTipWidth
        for i in range(player.ATTRIBUTE_SLOT_MAX_NUM):
            (affectType, affectValue) = (attrSlot[i][0], attrSlot[i][1])
            if affectType in self.ATTRIBUTE_NEED_WIDTH and affectValue > 0:
                width = max(width, self.ATTRIBUTE_NEED_WIDTH[affectType])
        return width

    def __AdjustDescMaxWidth(self, desc):
        if len(desc) < uitooltip.DESC_DEFAULT_MAX_COLS:
            return self.toolTipWidth
        return uitooltip.DESC_WESTERN_MAX_WIDTH

    # -----------------------------------------------------------------------------------------
    # Bonus texts

    def __GetAffectString(self, affectType, affectValue):
        if 0 == affectType:
            return None

        function = self.AFFECT_DICT.get(affectType)
        if function is None:
            return "UNKNOWN_TYPE[%s] %s" % (affectType, affectValue)
        try:
            return function(affectValue)
        except TypeError:
            return "UNKNOWN_VALUE[%s] %s" % (affectType, affectValue)

    def GetAffectString(self, affectType, affectValue):
        return self.__GetAffectString(affectType, affectValue)

    def __AppendAffectInformation(self):
        for i in range(item.ITEM_APPLY_MAX_NUM):
            (affectType, affectValue) = item.GetAffect(i)
            if app.ENABLE_ACCE_COSTUME_SYSTEM and item.APPLY_ACCEDRAIN_RATE == affectType:
                continue
            if app.ENABLE_MOUNT_COSTUME_SYSTEM and item.APPLY_MOUNT == affectType:
                continue
            if 0 != affectType and 0 == affectValue:
                continue
            affectString = self.__GetAffectString(affectType, affectValue)
            if affectString:
                self.AppendTextLine(affectString, self.GetChangeTextLineColor(affectValue))

    # -----------------------------------------------------------------------------------------
    # Who may wear the item and what may not be done with it

    def AppendWearableInformation(self):
        if item.IsAntiFlag(item.ITEM_ANTIFLAG_MALE):
            self.AppendSpace(5)
            line = self.AppendTextLine("|Eemoji/female|e")
            self.AppendSpace(3)
            line.SetFeather()
        if item.IsAntiFlag(item.ITEM_ANTIFLAG_FEMALE):
            self.AppendSpace(5)
            line = self.AppendTextLine("|Eemoji/male|e")
            self.AppendSpace(3)
            line.SetFeather()

        self.AppendSpace(5)
        self.AppendTextLine(localeInfo.TOOLTIP_ITEM_WEARABLE_JOB, self.NORMAL_COLOR)
        self.AppendSpace(5)

        flags = [item.ITEM_ANTIFLAG_WARRIOR, item.ITEM_ANTIFLAG_ASSASSIN, item.ITEM_ANTIFLAG_SURA,
                 item.ITEM_ANTIFLAG_SHAMAN]
        if app.ENABLE_WOLFMAN_CHARACTER:
            flags.append(getattr(item, "ITEM_ANTIFLAG_WOLFMAN"))

        characterNames = ""
        for i in range(self.CHARACTER_COUNT):
            if not item.IsAntiFlag(flags[i]):
                characterNames += " " + self.CHARACTER_NAMES[i]

        line = self.AppendTextLine(characterNames, self.NORMAL_COLOR, True)
        line.SetFeather()

    def AppendAntiFlagInformation(self, srv_antiflag=0):
        antiFlagDict = {
            localeInfo.TOOLTIP_ANTIFLAG_DROP: item.ITEM_ANTIFLAG_DROP,
            localeInfo.TOOLTIP_ANTIFLAG_SELL: item.ITEM_ANTIFLAG_SELL,
            localeInfo.TOOLTIP_ANTIFLAG_GIVE: item.ITEM_ANTIFLAG_GIVE,
            localeInfo.TOOLTIP_ANTIFLAG_STACK: item.ITEM_ANTIFLAG_STACK,
            localeInfo.TOOLTIP_ANTIFLAG_MYSHOP: item.ITEM_ANTIFLAG_MYSHOP,
            localeInfo.TOOLTIP_ANTIFLAG_SAFEBOX: item.ITEM_ANTIFLAG_SAFEBOX,
        }
        antiFlagNames = [name for name, flag in antiFlagDict.items() if item.IsAntiFlag(flag) or srv_antiflag & flag]
        if not antiFlagNames:
            return

        self.AppendSpace(5)
        line = self.AppendTextLine(localeInfo.NOT_POSSIBLE, self.DISABLE_COLOR)
        line.SetFeather()
        self.AppendSpace(5)
        line = self.AppendTextLine(" ".join(antiFlagNames), self.DISABLE_COLOR)
        line.SetFeather()

    # -----------------------------------------------------------------------------------------
    # Prices

    def GetPriceColor(self, price):
        if price >= constInfo.HIGH_PRICE:
            return self.HIGH_PRICE_COLOR
        if price >= constInfo.MIDDLE_PRICE:
            return self.MIDDLE_PRICE_COLOR
        return self.LOW_PRICE_COLOR

    def __HasExchangeGoods(self):
        if not app.QEL_ENABLE_NPC_ITEM_EXCHANGE or self.lastSlotIndex < 0:
            return False
        for i in range(10):
            (priceVnum, count) = shop.GetBuyWithItem(self.lastSlotIndex, i)
            if priceVnum > 0:
                return True
        return False

    def AppendPrice(self, price):
        if price < 1 and self.__HasExchangeGoods():
            return

        if price < 1:
            self.AppendSpace(5)
            self.AppendTextLine(localeInfo.UCRETSIZ)
        elif app.ENABLE_CHEQUE_SYSTEM:
            self.AppendTextLine(localeInfo.CHEQUE_SYSTEM_ZAVE % localeInfo.NumberToMoneyString(price),
                                self.GetPriceColor(price))
            self.AppendSpace(5)
        else:
            self.AppendSpace(5)
            self.AppendTextLine(localeInfo.TOOLTIP_BUYPRICE % localeInfo.NumberToMoneyString(price),
                                self.GetPriceColor(price))

    def AppendPriceBySecondaryCoin(self, price):
        self.AppendSpace(5)
        self.AppendTextLine(localeInfo.TOOLTIP_BUYPRICE % localeInfo.NumberToSecondaryCoinString(price),
                            self.GetPriceColor(price))

    def AppendSellingPrice(self, price):
        if item.IsAntiFlag(item.ITEM_ANTIFLAG_SELL):
            self.AppendTextLine(localeInfo.TOOLTIP_ANTI_SELL, self.DISABLE_COLOR)
        elif app.ENABLE_CHEQUE_SYSTEM:
            self.AppendTextLine(localeInfo.CHEQUE_SYSTEM_ZAVE % localeInfo.NumberToGold(price),
                                self.GetPriceColor(price))
        else:
            self.AppendTextLine(localeInfo.TOOLTIP_SELLPRICE % localeInfo.NumberToMoneyString(price),
                                self.GetPriceColor(price))
        self.AppendSpace(5)

    if app.ENABLE_CHEQUE_SYSTEM:
        def AppendCheque(self, price):
            if price <= 0:
                return
            self.AppendTextLine(localeInfo.CHEQUE_SYSTEM_WON % localeInfo.NumberToCheque(price),
                                grp.GenerateColor(0.0, 0.847, 1.0, 1.0))

        def AppendSellingCheque(self, price):
            self.AppendCheque(price)

        def AppendSellingCheque2(self, price):
            if price <= 0:
                return
            self.AppendTextLine(localeInfo.CHEQUE_SYSTEM_SELL_PRICE, grp.GenerateColor(1.0, 0.9686, 0.3098, 1.0))
            self.AppendCheque(price)

    # -----------------------------------------------------------------------------------------
    # Socket stones and sockets

    def AppendVarekInformation(self):
        if not constInfo.ENABLE_FULLSTONE_DETAILS:
            return
        for i in range(item.ITEM_APPLY_MAX_NUM):
            (affectType, affectValue) = item.GetAffect(i)
            affectString = self.__GetAffectString(affectType, affectValue)
            if not affectString:
                continue
            self.AppendSpace(5)
            self.AppendTextLine(affectString, self.GetChangeTextLineColor(affectValue))

    def AppendVarekWearInformation(self):
        self.AppendSpace(5)
        self.AppendTextLine(localeInfo.TOOLTIP_SOCKET_REFINABLE_ITEM, self.NORMAL_COLOR)

        flagList = (item.WEARABLE_BODY, item.WEARABLE_HEAD, item.WEARABLE_FOOTS, item.WEARABLE_WRIST,
                    item.WEARABLE_WEAPON, item.WEARABLE_NECK, item.WEARABLE_EAR, item.WEARABLE_UNIQUE,
                    item.WEARABLE_SHIELD, item.WEARABLE_ARROW)
        wearNames = ""
        for i in range(self.WEAR_COUNT):
            if item.IsWearableFlag(flagList[i]):
                wearNames += "  " + self.WEAR_NAMES[i]

        textLine = ui.TextLine()
        textLine.SetParent(self)
        textLine.SetFontName(self.defFontName)
        textLine.SetPosition(self.toolTipWidth // 2, self.toolTipHeight)
        textLine.SetHorizontalAlignCenter()
        textLine.SetPackedFontColor(self.NORMAL_COLOR)
        textLine.SetText(wearNames)
        textLine.Show()
        self.childrenList.append(textLine)

        self.toolTipHeight += self.TEXT_LINE_HEIGHT
        self.ResizeToolTip()

    def GetVarekSocketType(self, number):
        if number in (player.VAREK_SOCKET_TYPE_NONE, player.VAREK_SOCKET_TYPE_SILVER, player.VAREK_SOCKET_TYPE_GOLD):
            return number

        item.SelectItem(number)
        subType = item.GetItemSubType()
        if item.VAREK_NORMAL == subType:
            return player.VAREK_SOCKET_TYPE_SILVER
        if item.VAREK_GOLD == subType:
            return player.VAREK_SOCKET_TYPE_GOLD

        useType = item.GetUseType(number)
        if useType in ("USE_PUT_INTO_ACCESSORY_SOCKET", "USE_PUT_INTO_RING_SOCKET", "USE_PUT_INTO_BELT_SOCKET"):
            return player.VAREK_SOCKET_TYPE_SILVER
        return player.VAREK_SOCKET_TYPE_NONE

    def GetVarekItemIndex(self, number):
        if number in (player.VAREK_SOCKET_TYPE_SILVER, player.VAREK_SOCKET_TYPE_GOLD):
            return 0
        return number

    def __AppendVarekSlotInfo(self, varekSlot):
        if self.__AppendVarekSlotInfo_IsEmptySlotList(varekSlot):
            return
        for i in range(player.VAREK_SOCKET_MAX_NUM):
            self.__AppendVarekSlotInfo_AppendVarekSocketData(i, varekSlot[i])

    def __AppendVarekSlotInfo_IsEmptySlotList(self, varekSlot):
        if 0 == varekSlot:
            return 1
        for i in range(player.VAREK_SOCKET_MAX_NUM):
            varekSlotData = varekSlot[i]
            if 0 != self.GetVarekSocketType(varekSlotData) and 0 != self.GetVarekItemIndex(varekSlotData):
                return 0
        return 1

    def __NewSocketTextLine(self, color):
        textLine = ui.TextLine()
        textLine.SetParent(self)
        textLine.SetFontName(self.defFontName)
        textLine.SetPackedFontColor(color)
        textLine.SetOutline()
        textLine.SetFeather()
        textLine.Show()
        return textLine

    def __AppendSocketExtraLine(self, text, color, yOffset):
        textLine = self.__NewSocketTextLine(color)
        textLine.SetPosition(50, self.toolTipHeight + yOffset)
        textLine.SetText(text)
        self.childrenList.append(textLine)
        self.toolTipHeight += 18

    def __AppendVarekSlotInfo_AppendVarekSocketData(self, index, varekSlotData, custumAffectString="",
                                                    custumAffectString2="", custumAffectString3="", leftTime=0,
                                                    accessoryMtrlVnum=0):
        slotType = self.GetVarekSocketType(varekSlotData)
        itemIndex = self.GetVarekItemIndex(varekSlotData)
        if 0 == slotType:
            return

        self.AppendSpace(5)
        arabic = localeInfo.IsARABIC()

        slotImage = ui.ImageBox()
        slotImage.SetParent(self)
        slotImage.Show()

        nameTextLine = self.__NewSocketTextLine(self.NORMAL_COLOR)
        self.childrenList.append(nameTextLine)

        if player.VAREK_SOCKET_TYPE_SILVER == slotType:
            slotImage.LoadImage(VAREK_SLOT_SILVER_IMAGE)
        elif player.VAREK_SOCKET_TYPE_GOLD == slotType:
            slotImage.LoadImage(VAREK_SLOT_GOLD_IMAGE)
        self.childrenList.append(slotImage)

        if arabic:
            slotImage.SetPosition(self.toolTipWidth - slotImage.GetWidth() - 9, self.toolTipHeight - 1)
            nameTextLine.SetPosition(self.toolTipWidth - 50, self.toolTipHeight + 2)
        else:
            slotImage.SetPosition(9, self.toolTipHeight - 1)
            nameTextLine.SetPosition(50, self.toolTipHeight + 2)

        varekImage = ui.ImageBox()
        varekImage.SetParent(self)
        varekImage.Show()
        self.childrenList.append(varekImage)

        if itemIndex:
            self.__AppendFilledSocket(itemIndex, varekImage, nameTextLine, arabic,
                                      (custumAffectString, custumAffectString2, custumAffectString3), leftTime)
        else:
            nameTextLine.SetText(localeInfo.TOOLTIP_SOCKET_EMPTY)
            if app.QEL_ENABLE_ACCESSORY_ORE_UPDATE and accessoryMtrlVnum > 0:
                item.SelectItem(accessoryMtrlVnum)
                gemName = item.GetItemName()
                if gemName:
                    self.__AppendSocketExtraLine("|cffFFC800" + gemName + "|r " + localeInfo.ACCESSORY_SOCKET_AVAILABLE,
                                                 self.NORMAL_COLOR, 17)

        self.toolTipHeight += 35
        self.ResizeToolTip()

    def __AppendFilledSocket(self, itemIndex, varekImage, nameTextLine, arabic, customTexts, leftTime):
        item.SelectItem(itemIndex)
        try:
            varekImage.LoadImage(item.GetIconImageFileName())
        except Exception:
            dbg.TraceError("ItemToolTip.__AppendVarekSocketData() - Failed to find image file %d:%s"
                           % (itemIndex, item.GetIconImageFileName()))

        nameTextLine.SetText(item.GetItemName())

        affectTextLine = self.__NewSocketTextLine(self.POSITIVE_COLOR)
        if arabic:
            varekImage.SetPosition(self.toolTipWidth - varekImage.GetWidth() - 10, self.toolTipHeight)
            affectTextLine.SetPosition(self.toolTipWidth - 50, self.toolTipHeight + 18)
        else:
            varekImage.SetPosition(10, self.toolTipHeight)
            affectTextLine.SetPosition(50, self.toolTipHeight + 18)

        isErrorStone = itemIndex == constInfo.ERROR_VAREK_STONE
        if customTexts[0]:
            affectTextLine.SetText(customTexts[0])
        elif not isErrorStone:
            affectString = self.__GetAffectString(*item.GetAffect(0))
            if affectString:
                affectTextLine.SetText(affectString)
        else:
            affectTextLine.SetText(localeInfo.TOOLTIP_APPLY_NOAFFECT)
        self.childrenList.append(affectTextLine)

        for position in (1, 2):
            text = customTexts[position]
            if constInfo.ENABLE_FULLSTONE_DETAILS and not text and not isErrorStone:
                text = self.__GetAffectString(*item.GetAffect(position))
            if text:
                self.__AppendSocketExtraLine(text, self.POSITIVE_COLOR, 36)

        if leftTime:
            self.__AppendSocketExtraLine(localeInfo.LEFT_TIME + ": " + localeInfo.SecondToDHM(leftTime),
                                         self.POSITIVE_COLOR, 36)

    def __AppendAccessoryVarekSlotInfo(self, varekSlot, mtrlVnum):
        oreUpdate = app.QEL_ENABLE_ACCESSORY_ORE_UPDATE
        ACCESSORY_SOCKET_MAX_SIZE = 4 if oreUpdate else 3

        cur = min(varekSlot[0], ACCESSORY_SOCKET_MAX_SIZE)
        end = min(varekSlot[1], ACCESSORY_SOCKET_MAX_SIZE)

        affects = [item.GetAffect(i) for i in range(3)]
        affectLists = [self.__AccessoryAffectList(affectValue, oreUpdate) for (affectType, affectValue) in affects]

        noTime = oreUpdate and len(varekSlot) > 3 and 1 == varekSlot[3]
        mtrlList = [mtrlVnum] * max(cur, 0) + [player.VAREK_SOCKET_TYPE_SILVER] * max(end - cur, 0)
        for mtrlPos, mtrl in enumerate(mtrlList):
            affectStrings = []
            for (affectType, affectValue), affectList in zip(affects, affectLists):
                increment = affectList[mtrlPos + 1] - affectList[mtrlPos]
                affectStrings.append(self.__GetAffectString(affectType, increment))

            leftTime = 0
            if cur == mtrlPos + 1 and not noTime:
                leftTime = varekSlot[2]

            self.__AppendVarekSlotInfo_AppendVarekSocketData(mtrlPos, mtrl, affectStrings[0], affectStrings[1],
                                                             affectStrings[2], leftTime, mtrlVnum)

    @staticmethod
    def __AccessoryAffectList(value, oreUpdate):
        shares = (10, 20, 30, 50) if oreUpdate else (10, 20, 40)
        return [0] + [max(div(value * share, 100), minimum) for minimum, share in enumerate(shares, 1)]

    # -----------------------------------------------------------------------------------------
    # Potions and affect items

    def __AppendPotionInformation(self):
        self.AppendSpace(5)
        (healHP, healSP, cure, healHPPercent, healSPPercent) = [item.GetValue(i) for i in range(5)]
        if healHP > 0:
            self.AppendTextLine(localeInfo.TOOLTIP_POTION_PLUS_HP_POINT % healHP, self.GetChangeTextLineColor(healHP))
        if healSP > 0:
            self.AppendTextLine(localeInfo.TOOLTIP_POTION_PLUS_SP_POINT % healSP, self.GetChangeTextLineColor(healSP))
        if cure != 0:
            self.AppendTextLine(localeInfo.TOOLTIP_POTION_CURE)
        if healHPPercent > 0:
            self.AppendTextLine(localeInfo.TOOLTIP_POTION_PLUS_HP_PERCENT % healHPPercent,
                                self.GetChangeTextLineColor(healHPPercent))
        if healSPPercent > 0:
            self.AppendTextLine(localeInfo.TOOLTIP_POTION_PLUS_SP_PERCENT % healSPPercent,
                                self.GetChangeTextLineColor(healSPPercent))

    def __AppendAbilityPotionInformation(self):
        self.AppendSpace(5)
        abilityType = item.GetValue(0)
        time = item.GetValue(1)
        point = item.GetValue(2)

        if item.APPLY_ATT_SPEED == abilityType:
            self.AppendTextLine(localeInfo.TOOLTIP_POTION_PLUS_ATTACK_SPEED % point, self.GetChangeTextLineColor(point))
        elif item.APPLY_MOV_SPEED == abilityType:
            self.AppendTextLine(localeInfo.TOOLTIP_POTION_PLUS_MOVING_SPEED % point, self.GetChangeTextLineColor(point))

        if time > 0:
            self.AppendTextLine(_DurationText(time))

    if app.QEL_ENABLE_AFFECT_POTION:
        def __AppendAbilityPotionInformation_USE(self):
            self.AppendSpace(5)
            affectType = item.GetValue(1)
            time = item.GetValue(3)
            affectValue = item.GetValue(2)

            affectString = self.__GetAffectString(affectType, affectValue)
            if affectString:
                self.AppendSpace(5)
                self.AppendTextLine(affectString, self.POSITIVE_COLOR)

            for (extraType, extraValue) in uitooltip.QEL_AFFECT_EXTRA_BONUSES_TOOLTIP.get(item.GetValue(0), ()):
                extraString = self.__GetAffectString(extraType, extraValue)
                if extraString:
                    self.AppendTextLine(extraString, self.POSITIVE_COLOR)

            if time > 0:
                if time > UNLIMITED_SECONDS:
                    self.AppendTextLine(localeInfo.UNLIMITED_AFFECT)
                else:
                    self.AppendTextLine(_DurationText(time))

    # -----------------------------------------------------------------------------------------
    # Time limits

    def __AppendLeftTimeLine(self, seconds):
        self.AppendSpace(5)
        self.AppendTextLine(_LeftTimeText(seconds), self.NORMAL_COLOR)

    def AppendMallItemLastTime(self, endTime):
        if endTime > 0:
            now = app.GetGlobalTimeStamp()
            if endTime >= now:
                self.__AppendLeftTimeLine(endTime - now)
            else:
                self.__AppendLeftTimeLine(endTime)
            return

        for i in range(item.LIMIT_MAX_NUM):
            (limitType, limitValue) = item.GetLimit(i)
            if item.LIMIT_REAL_TIME != limitType or limitValue <= 0:
                continue
            self.AppendSpace(5)
            if 0 == limitValue % SECONDS_PER_DAY:
                text = localeInfo.TITLE_SYSTEM_DURATION % div(limitValue, SECONDS_PER_DAY)
            else:
                text = localeInfo.LEFT_TIME + ": " + localeInfo.SecondToDHM(limitValue)
            self.AppendTextLine(text, self.NORMAL_COLOR)
            return

    def AppendUniqueItemLastTime(self, restMin):
        if restMin > 0:
            self.__AppendLeftTimeLine(restMin * 60)

    def AppendLastTimeInformation(self, varekSlot):
        bHasRealtimeFlag = False
        for i in range(item.LIMIT_MAX_NUM):
            (limitType, limitValue) = item.GetLimit(i)
            if item.LIMIT_REAL_TIME == limitType:
                bHasRealtimeFlag = True
        if bHasRealtimeFlag:
            self.AppendMallItemLastTime(varekSlot[0])
        return bHasRealtimeFlag

    def AppendTimerBasedOnWearLastTime(self, varekSlot):
        if 0 == varekSlot[0]:
            self.AppendSpace(5)
            self.AppendTextLine(localeInfo.CANNOT_USE, self.DISABLE_COLOR)
        else:
            self.AppendMallItemLastTime(app.GetGlobalTimeStamp() + varekSlot[0])

    def AppendRealTimeStartFirstUseLastTime(self, item, varekSlot, limitIndex):
        useCount = varekSlot[1]
        endTime = varekSlot[0]
        if 0 == useCount:
            if 0 == endTime:
                (limitType, limitValue) = item.GetLimit(limitIndex)
                endTime = limitValue
            endTime += app.GetGlobalTimeStamp()
        self.AppendMallItemLastTime(endTime)

    def __AppendLimitInformation(self):
        appendSpace = False
        for i in range(item.LIMIT_MAX_NUM):
            (limitType, limitValue) = item.GetLimit(i)
            if limitValue <= 0:
                continue
            if not appendSpace:
                self.AppendSpace(5)
                appendSpace = True
            if item.LIMIT_LEVEL == limitType:
                color = self.GetLimitTextLineColor(player.GetStatus(player.LEVEL), limitValue)
                self.AppendTextLine(localeInfo.TOOLTIP_ITEM_LIMIT_LEVEL % limitValue, color)

    # -----------------------------------------------------------------------------------------
    # Attack and defence lines

    def __AcceScaled(self, values, itemAbsChance):
        if app.ENABLE_ACCE_COSTUME_SYSTEM and itemAbsChance:
            return [self.CalcAcceValue(value, itemAbsChance) for value in values]
        return values

    def __AppendAttackPowerInfo(self, itemAbsChance=0, evolutionLevel=0):
        (minPower, maxPower, addPower) = self.__AcceScaled([item.GetValue(3), item.GetValue(4), item.GetValue(5)],
                                                          itemAbsChance)
        if maxPower > minPower:
            text = localeInfo.TOOLTIP_ITEM_ATT_POWER % (minPower + addPower, maxPower + addPower)
        else:
            text = localeInfo.TOOLTIP_ITEM_ATT_POWER_ONE_ARG % (minPower + addPower)
        if evolutionLevel > 0:
            text += EVOLUTION_SUFFIX % _EvolutionAttackBonus(evolutionLevel)
        self.AppendTextLine(text, self.POSITIVE_COLOR)

    def __AppendMagicAttackInfo(self, itemAbsChance=0, evolutionLevel=0):
        (minMagic, maxMagic, addPower) = self.__AcceScaled([item.GetValue(1), item.GetValue(2), item.GetValue(5)],
                                                          itemAbsChance)
        if not (minMagic > 0 or maxMagic > 0):
            return
        if maxMagic > minMagic:
            text = localeInfo.TOOLTIP_ITEM_MAGIC_ATT_POWER % (minMagic + addPower, maxMagic + addPower)
        else:
            text = localeInfo.TOOLTIP_ITEM_MAGIC_ATT_POWER_ONE_ARG % (minMagic + addPower)
        if evolutionLevel > 0:
            text += EVOLUTION_SUFFIX % _EvolutionAttackBonus(evolutionLevel)
        self.AppendTextLine(text, self.POSITIVE_COLOR)

    def __AppendMagicDefenceInfo(self, itemAbsChance=0):
        (magicDefence,) = self.__AcceScaled([item.GetValue(0)], itemAbsChance)
        if magicDefence > 0:
            self.AppendTextLine(localeInfo.TOOLTIP_ITEM_MAGIC_DEF_POWER % magicDefence,
                                self.GetChangeTextLineColor(magicDefence))

    def __AppendAttackSpeedInfo(self, item):
        speed = item.GetValue(0)
        if speed < 80:
            word = localeInfo.TOOLTIP_ITEM_VERY_FAST
        elif speed <= 95:
            word = localeInfo.TOOLTIP_ITEM_FAST
        elif speed <= 105:
            word = localeInfo.TOOLTIP_ITEM_NORMAL
        elif speed <= 120:
            word = localeInfo.TOOLTIP_ITEM_SLOW
        else:
            word = localeInfo.TOOLTIP_ITEM_VERY_SLOW
        self.AppendTextLine(localeInfo.TOOLTIP_ITEM_ATT_SPEED % word, self.NORMAL_COLOR)

    def __AppendAttackGradeInfo(self):
        grade = item.GetValue(1)
        self.AppendTextLine(localeInfo.TOOLTIP_ITEM_ATT_GRADE % grade, self.GetChangeTextLineColor(grade))

    # -----------------------------------------------------------------------------------------
    # Tools, books, seals and looks

    def __SetSkillBookToolTip(self, skillIndex, bookName, skillGrade):
        if 0 == skillIndex:
            return
        skillName = skill.GetSkillName(skillIndex)
        if not skillName:
            return
        if localeInfo.IsVIETNAM():
            itemName = bookName + " " + skillName
        else:
            itemName = skillName + " " + bookName
        self.SetTitle(itemName)

    def __AppendToolInformation(self, keys, curLevel, curEXP, maxEXP):
        (levelKey, expKey, upgradeKeys) = keys
        self.AppendSpace(5)
        self.AppendTextLine(getattr(localeInfo, levelKey) % curLevel, self.NORMAL_COLOR)
        self.AppendTextLine(getattr(localeInfo, expKey) % (curEXP, maxEXP), self.NORMAL_COLOR)
        if curEXP == maxEXP:
            self.AppendSpace(5)
            for key in upgradeKeys:
                self.AppendTextLine(getattr(localeInfo, key), self.NORMAL_COLOR)

    def __AppendPickInformation(self, curLevel, curEXP, maxEXP):
        self.__AppendToolInformation(("TOOLTIP_PICK_LEVEL", "TOOLTIP_PICK_EXP",
                                      ("TOOLTIP_PICK_UPGRADE1", "TOOLTIP_PICK_UPGRADE2", "TOOLTIP_PICK_UPGRADE3")),
                                     curLevel, curEXP, maxEXP)

    def __AppendRodInformation(self, curLevel, curEXP, maxEXP):
        self.__AppendToolInformation(("TOOLTIP_FISHINGROD_LEVEL", "TOOLTIP_FISHINGROD_EXP",
                                      ("TOOLTIP_FISHINGROD_UPGRADE1", "TOOLTIP_FISHINGROD_UPGRADE2",
                                       "TOOLTIP_FISHINGROD_UPGRADE3")),
                                     curLevel, curEXP, maxEXP)

    def __AppendFishInfo(self, size):
        if size > 0:
            self.AppendSpace(5)
            self.AppendTextLine(localeInfo.TOOLTIP_FISH_LEN % (float(size) / 100.0), self.NORMAL_COLOR)

    def __AppendSealInformation(self, window_type, slotIndex):
        if not app.ENABLE_SOULBIND_SYSTEM:
            return
        # The seal queries exist only in builds that turn the seal switch on.
        itemSealDate = getattr(player, "GetItemSealDate")(window_type, slotIndex)
        if itemSealDate == getattr(item, "GetDefaultSealDate")():
            return
        if itemSealDate == getattr(item, "GetUnlimitedSealDate")():
            self.AppendSpace(5)
            self.AppendTextLine(localeInfo.TOOLTIP_SEALED, self.NEGATIVE_COLOR)
        elif itemSealDate > 0:
            self.AppendSpace(5)
            (hours, minutes) = getattr(player, "GetItemUnSealLeftTime")(window_type, slotIndex)
            self.AppendTextLine(localeInfo.TOOLTIP_UNSEAL_LEFT_TIME % (hours, minutes), self.NEGATIVE_COLOR)

    if app.QEL_ENABLE_CHANGELOOK_SYSTEM:
        def AppendTransmutation(self, window_type, slotIndex):
            itemVnum = self.itemTransmutation
            if 0 == itemVnum and player.INVENTORY == window_type and slotIndex >= 0:
                itemVnum = player.GetItemTransmutation(window_type, slotIndex)
            if 0 == itemVnum:
                return

            item.SelectItem(itemVnum)
            itemName = item.GetItemName()
            if not itemName:
                return

            self.AppendSpace(5)
            self.AppendTextLine("[ " + uiScriptLocale.CHANGELOOK_TRANSMUTATION_TITLE + " ]",
                                self.CHANGELOOK_TITLE_COLOR)
            textLine = self.AppendTextLine(itemName, self.CHANGELOOK_ITEMNAME_COLOR, True)
            textLine.SetFeather()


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
