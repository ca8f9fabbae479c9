"""The five bonus values of each item bonus type, and the rating of a bonus value against the
highest of them."""
import item

# Bonus type to the values of levels 1 to 5.
KADEME = {
    item.APPLY_MAX_HP: [800, 1000, 1000, 1500, 2000],
    item.APPLY_MAX_SP: [10, 50, 50, 50, 80],
    item.APPLY_CON: [6, 8, 8, 10, 12],
    item.APPLY_INT: [6, 8, 8, 10, 12],
    item.APPLY_STR: [6, 8, 8, 10, 12],
    item.APPLY_DEX: [6, 8, 8, 10, 12],
    item.APPLY_ATT_SPEED: [3, 5, 5, 8, 8],
    item.APPLY_MOV_SPEED: [10, 15, 15, 15, 20],
    item.APPLY_CAST_SPEED: [8, 10, 10, 15, 20],
    item.APPLY_HP_REGEN: [10, 20, 20, 20, 30],
    item.APPLY_SP_REGEN: [10, 20, 20, 20, 30],
    item.APPLY_POISON_PCT: [3, 5, 5, 6, 8],
    item.APPLY_STUN_PCT: [3, 5, 5, 5, 8],
    item.APPLY_SLOW_PCT: [3, 5, 5, 5, 8],
    item.APPLY_CRITICAL_PCT: [6, 8, 8, 8, 10],
    item.APPLY_PENETRATE_PCT: [6, 8, 8, 8, 10],
    item.APPLY_ATTBONUS_HUMAN: [4, 6, 6, 8, 10],
    item.APPLY_ATTBONUS_ANIMAL: [10, 15, 15, 20, 20],
    item.APPLY_ATTBONUS_ORC: [10, 15, 15, 20, 20],
    item.APPLY_ATTBONUS_MILGYO: [10, 15, 15, 20, 20],
    item.APPLY_ATTBONUS_UNDEAD: [8, 10, 10, 15, 20],
    item.APPLY_ATTBONUS_DEVIL: [8, 10, 10, 15, 20],
    item.APPLY_STEAL_HP: [6, 8, 8, 10, 10],
    item.APPLY_STEAL_SP: [6, 8, 8, 10, 10],
    item.APPLY_MANA_BURN_PCT: [1, 5, 5, 5, 10],
    item.APPLY_BLOCK: [8, 10, 10, 12, 15],
    item.APPLY_DODGE: [8, 10, 10, 12, 15],
    item.APPLY_RESIST_SWORD: [8, 10, 10, 12, 15],
    item.APPLY_RESIST_TWOHAND: [8, 10, 10, 12, 15],
    item.APPLY_RESIST_DAGGER: [8, 10, 10, 12, 15],
    item.APPLY_RESIST_BELL: [8, 10, 10, 12, 15],
    item.APPLY_RESIST_FAN: [8, 10, 10, 12, 15],
    item.APPLY_RESIST_BOW: [8, 10, 10, 12, 15],
    item.APPLY_RESIST_MAGIC: [8, 10, 10, 12, 15],
    item.APPLY_REFLECT_MELEE: [5, 6, 6, 6, 10],
    item.APPLY_POISON_REDUCE: [3, 6, 6, 6, 8],
    item.APPLY_EXP_DOUBLE_BONUS: [10, 15, 15, 20, 20],
    item.APPLY_GOLD_DOUBLE_BONUS: [6, 10, 10, 15, 20],
    item.APPLY_ITEM_DROP_BONUS: [8, 10, 10, 15, 20],
    item.APPLY_IMMUNE_STUN: [1, 1, 1, 1, 1],
    item.APPLY_IMMUNE_SLOW: [1, 1, 1, 1, 1],
    item.APPLY_ATT_GRADE_BONUS: [10, 20, 20, 30, 46],
    item.APPLY_ATTBONUS_WARRIOR: [10, 10, 10, 10, 10],
    item.APPLY_ATTBONUS_ASSASSIN: [10, 10, 10, 10, 10],
    item.APPLY_ATTBONUS_SURA: [10, 10, 10, 10, 10],
    item.APPLY_ATTBONUS_SHAMAN: [10, 10, 10, 10, 10],
    item.APPLY_ATTBONUS_MONSTER: [10, 10, 10, 10, 10],
    item.APPLY_RESIST_WARRIOR: [5, 5, 5, 5, 5],
    item.APPLY_RESIST_ASSASSIN: [5, 5, 5, 5, 5],
    item.APPLY_RESIST_SURA: [5, 5, 5, 5, 5],
    item.APPLY_RESIST_SHAMAN: [5, 5, 5, 5, 5],
}


def Kademe(applyType, value, maxValue=0):
    """5 for a value at the highest level or above, 4 for 70 per cent of it or more, else 0.
    maxValue is the limit of a bonus type the table lacks."""
    if value <= 0:
        return 0
    levels = KADEME.get(applyType)
    limit = levels[4] if levels else maxValue
    if not limit or limit <= 0:
        return 0
    if value >= limit:
        return 5
    if value * 100 >= limit * 70:
        return 4
    return 0
