"""Registration of the static game data the engine needs before any character is shown: common
race data and cached effects, sounds, effects, the motion sets of every race, skills, the NPC
list, race heights and guild buildings.

Each registration is a named step run through LoadGameData at most once per process. With
app.QEL_ENABLE_OPTIMIZATION on, the steps that have a native counterpart in cpsm hand their work
to it; the script tables below are what they register with the switch off."""
import chr
import chrmgr
import skill
import net
import item
import player
import effect
import dbg

import constInfo
import localeInfo
import emotion

import app

JOB_WARRIOR = 0
JOB_ASSASSIN = 1
JOB_SURA = 2
JOB_SHAMAN = 3
if app.ENABLE_WOLFMAN_CHARACTER:
    JOB_WOLFMAN = 4

# The race numbers have one source: the player module's.
RACE_WARRIOR_M = player.MAIN_RACE_WARRIOR_M
RACE_ASSASSIN_W = player.MAIN_RACE_ASSASSIN_W
RACE_SURA_M = player.MAIN_RACE_SURA_M
RACE_SHAMAN_W = player.MAIN_RACE_SHAMAN_W
RACE_WARRIOR_W = player.MAIN_RACE_WARRIOR_W
RACE_ASSASSIN_M = player.MAIN_RACE_ASSASSIN_M
RACE_SURA_W = player.MAIN_RACE_SURA_W
RACE_SHAMAN_M = player.MAIN_RACE_SHAMAN_M
if app.ENABLE_WOLFMAN_CHARACTER:
    # Only a build with the wolfman defines its race number.
    RACE_WOLFMAN_M = getattr(player, "MAIN_RACE_WOLFMAN_M", 8)

COMBO_TYPE_1 = 0
COMBO_TYPE_2 = 1
COMBO_TYPE_3 = 2

COMBO_INDEX_1 = 0
COMBO_INDEX_2 = 1
COMBO_INDEX_3 = 2
COMBO_INDEX_4 = 3
COMBO_INDEX_5 = 4
COMBO_INDEX_6 = 5

HORSE_SKILL_WILDATTACK = chr.MOTION_SKILL + 121
HORSE_SKILL_CHARGE = chr.MOTION_SKILL + 122
HORSE_SKILL_SPLASH = chr.MOTION_SKILL + 123

GUILD_SKILL_DRAGONBLOOD = chr.MOTION_SKILL + 101
GUILD_SKILL_DRAGONBLESS = chr.MOTION_SKILL + 102
GUILD_SKILL_BLESSARMOR = chr.MOTION_SKILL + 103
GUILD_SKILL_SPPEDUP = chr.MOTION_SKILL + 104
GUILD_SKILL_DRAGONWRATH = chr.MOTION_SKILL + 105
GUILD_SKILL_MAGICUP = chr.MOTION_SKILL + 106

PASSIVE_GUILD_SKILL_INDEX_LIST = (151,)
ACTIVE_GUILD_SKILL_INDEX_LIST = (152, 153, 154, 155, 156, 157)

NEW_678TH_SKILL_ENABLE = constInfo.NEW_678TH_SKILL_ENABLE

SKILL_INDEX_DICT = {}

FACE_IMAGE_DICT = {
    RACE_WARRIOR_M: "d:/quor vuva/ui/game/windows/face_warrior.sub",
    RACE_ASSASSIN_W: "d:/quor vuva/ui/game/windows/face_assassin.sub",
    RACE_SURA_M: "d:/quor vuva/ui/game/windows/face_sura.sub",
    RACE_SHAMAN_W: "d:/quor vuva/ui/game/windows/face_shaman.sub",
}

isInitData = 0

# The skill sequences are made once; every DefineSkillIndexDict shares them.
_SUPPORT_A = (122, 123, 121, 124, 125, 129, 0, 0, 130, 131, 0, 0)
_SUPPORT_B = (122, 123, 121, 124, 125, 129, 0, 0, 130, 131)
_passive_support = (122, 123, 121, 124, 125, 129, 0, 0, 130, 131, 0, 0, 143, 144, 146, 147, 148, 149)

_SKILL_SET_A = {
    JOB_WARRIOR: ((1, 2, 3, 4, 5, 6, 0, 0, 137, 0, 138, 0, 139, 0),
                  (16, 17, 18, 19, 20, 21, 0, 0, 137, 0, 138, 0, 139, 0)),
    JOB_ASSASSIN: ((31, 32, 33, 34, 35, 36, 0, 0, 137, 0, 138, 0, 139, 0, 140),
                   (46, 47, 48, 49, 50, 51, 0, 0, 137, 0, 138, 0, 139, 0, 140)),
    JOB_SURA: ((61, 62, 63, 64, 65, 66, 0, 0, 137, 0, 138, 0, 139, 0),
               (76, 77, 78, 79, 80, 81, 0, 0, 137, 0, 138, 0, 139, 0)),
    JOB_SHAMAN: ((91, 92, 93, 94, 95, 96, 0, 0, 137, 0, 138, 0, 139, 0),
                 (106, 107, 108, 109, 110, 111, 0, 0, 137, 0, 138, 0, 139, 0)),
}
_SKILL_SET_B = {
    JOB_WARRIOR: ((1, 2, 3, 4, 5, 0, 0, 0, 137, 0, 138, 0, 139, 0),
                  (16, 17, 18, 19, 20, 0, 0, 0, 137, 0, 138, 0, 139, 0)),
    JOB_ASSASSIN: ((31, 32, 33, 34, 35, 0, 0, 0, 137, 0, 138, 0, 139, 0, 140),
                   (46, 47, 48, 49, 50, 0, 0, 0, 137, 0, 138, 0, 139, 0, 140)),
    JOB_SURA: _SKILL_SET_A[JOB_SURA],
    JOB_SHAMAN: _SKILL_SET_A[JOB_SHAMAN],
}
_WOLFMAN_SKILLS = ((170, 171, 172, 173, 174, 175, 0, 0, 137, 0, 138, 0, 139, 0), (0,) * 14)

# Group sequence positions 6 and 7 are never written by RegisterSkill: slots 7 and 8 keep theirs.
_SKIPPED_GROUP_POSITIONS = (6, 7)
_SUPPORT_SLOT_BASE = 101
_LANGUAGE_SLOT_BASE = 107
_PASSIVE_GUILD_SLOT_BASE = 200
_ACTIVE_GUILD_SLOT_BASE = 210


def DefineSkillIndexDict():
    global SKILL_INDEX_DICT

    if NEW_678TH_SKILL_ENABLE:
        skillSet, support = _SKILL_SET_A, _SUPPORT_A
    else:
        skillSet, support = _SKILL_SET_B, _SUPPORT_B

    table = {}
    for job in (JOB_WARRIOR, JOB_ASSASSIN, JOB_SURA, JOB_SHAMAN):
        group1, group2 = skillSet[job]
        table[job] = {1: group1, 2: group2, "SUPPORT": support}

    if app.ENABLE_WOLFMAN_CHARACTER:
        table[JOB_WOLFMAN] = {1: _WOLFMAN_SKILLS[0], 2: _WOLFMAN_SKILLS[1], "SUPPORT": _SUPPORT_B}

    if app.QEL_ENABLE_PASSIVE_SKILL:
        for job in (JOB_WARRIOR, JOB_ASSASSIN, JOB_SURA, JOB_SHAMAN):
            if job in table and "SUPPORT" in table[job]:
                table[job]["SUPPORT"] = _passive_support
        if app.ENABLE_WOLFMAN_CHARACTER and JOB_WOLFMAN in table:
            table[JOB_WOLFMAN]["SUPPORT"] = _passive_support

    SKILL_INDEX_DICT = table


def RegisterSkill(race, group, empire=0):
    DefineSkillIndexDict()
    job = chr.RaceToJob(race)

    row = SKILL_INDEX_DICT.get(job)
    if row is not None and group in row:
        for position, skillIndex in enumerate(row[group]):
            if position in _SKIPPED_GROUP_POSITIONS:
                continue
            player.SetSkill(position + 1, skillIndex)
        for position, skillIndex in enumerate(row["SUPPORT"]):
            player.SetSkill(_SUPPORT_SLOT_BASE + position, skillIndex)

    if empire:
        languages = [player.SKILL_INDEX_LANGUAGE1 + i for i in range(3) if i + 1 != empire]
        for position, skillIndex in enumerate(languages):
            player.SetSkill(_LANGUAGE_SLOT_BASE + position, skillIndex)

    for position, skillIndex in enumerate(PASSIVE_GUILD_SKILL_INDEX_LIST):
        player.SetSkill(_PASSIVE_GUILD_SLOT_BASE + position, skillIndex)
    for position, skillIndex in enumerate(ACTIVE_GUILD_SKILL_INDEX_LIST):
        player.SetSkill(_ACTIVE_GUILD_SLOT_BASE + position, skillIndex)


def RegisterSkillAt(race, group, pos, num):
    DefineSkillIndexDict()
    job = chr.RaceToJob(race)

    sequence = list(SKILL_INDEX_DICT[job][group])
    sequence[pos] = num
    SKILL_INDEX_DICT[job][group] = tuple(sequence)

    player.SetSkill(pos + 1, num)


def _RegisterMotions(mode, rows):
    """Registers (motion, file) and (motion, file, weight) rows, cached, in row order."""
    for row in rows:
        chrmgr.RegisterCacheMotionData(mode, *row)


def _RegisterCombo(mode, comboType, attacks):
    """Reserves a combo sequence and fills it with the combo attacks numbered in attacks."""
    chrmgr.ReserveComboAttackNew(mode, comboType, len(attacks))
    for slot, attack in enumerate(attacks):
        chrmgr.RegisterComboAttackNew(mode, comboType, COMBO_INDEX_1 + slot, chr.MOTION_COMBO_ATTACK_1 + attack - 1)


def _ComboAttackRows(count, weight=None):
    """Combo attacks 1 to count, each with "combo_0N.msa"."""
    rows = []
    for attack in range(1, count + 1):
        row = (chr.MOTION_COMBO_ATTACK_1 + attack - 1, "combo_%02d.msa" % attack)
        rows.append(row if weight is None else row + (weight,))
    return rows


def _RegisterAttacksAndCombos(mode, attackCount, combos):
    """Combo attacks 1 to attackCount of a weapon mode, then its combo sequences in order."""
    _RegisterMotions(mode, _ComboAttackRows(attackCount))
    for comboType, attacks in combos:
        _RegisterCombo(mode, comboType, attacks)


def _BeginMode(folder, mode):
    chrmgr.SetPathName(folder)
    chrmgr.RegisterMotionMode(mode)


def _GeneralMotions(mode, folder, damage, damageBack, flying, standUp, standUpBack):
    chrmgr.SetPathName(folder)
    chrmgr.RegisterMotionMode(mode)
    _RegisterMotions(mode, (
        (chr.MOTION_WAIT, "wait.msa"),
        (chr.MOTION_WALK, "walk.msa"),
        (chr.MOTION_RUN, "run.msa"),
        (chr.MOTION_DAMAGE, damage[0], 50),
        (chr.MOTION_DAMAGE, damage[1], 50),
        (chr.MOTION_DAMAGE_BACK, damageBack[0], 50),
        (chr.MOTION_DAMAGE_BACK, damageBack[1], 50),
        (chr.MOTION_DAMAGE_FLYING, flying),
        (chr.MOTION_STAND_UP, standUp),
        (chr.MOTION_DAMAGE_FLYING_BACK, "back_damage_flying.msa"),
        (chr.MOTION_STAND_UP_BACK, standUpBack),
        (chr.MOTION_DEAD, "dead.msa"),
        (chr.MOTION_DIG, "dig.msa"),
    ))


def SetGeneralMotions(mode, folder):
    _GeneralMotions(mode, folder, ("damage.msa", "damage_1.msa"), ("damage_2.msa", "damage_3.msa"),
                    "damage_flying.msa", "falling_stand.msa", "back_falling_stand.msa")


if app.ENABLE_WOLFMAN_CHARACTER:
    def SetNewGeneralMotions(mode, folder):
        _GeneralMotions(mode, folder, ("front_damage.msa", "front_damage1.msa"),
                        ("back_damage.msa", "back_damage1.msa"), "front_damage_flying.msa",
                        "front_falling_standup.msa", "back_falling_standup.msa")


def SetIntroMotions(mode, folder):
    chrmgr.SetPathName(folder)
    chrmgr.RegisterMotionMode(mode)
    chrmgr.RegisterCacheMotionData(mode, chr.MOTION_INTRO_WAIT, "wait.msa")
    chrmgr.RegisterCacheMotionData(mode, chr.MOTION_INTRO_SELECTED, "selected.msa")
    chrmgr.RegisterCacheMotionData(mode, chr.MOTION_INTRO_NOT_SELECTED, "not_selected.msa")


# The common cached effects of the "INIT" step: (id, bone, file); the sash rows are switched.
_COMMON_EFFECTS_BEFORE_SASH = (
    (chrmgr.EFFECT_DUST, "", "d:/quor vuva/effect/etc/dust/dust.mse"),
    (chrmgr.EFFECT_HORSE_DUST, "", "d:/quor vuva/effect/etc/dust/running_dust.mse"),
    (chrmgr.EFFECT_HIT, "", "d:/quor vuva/effect/hit/blow_1/blow_1_low.mse"),
    (chrmgr.EFFECT_HPUP_RED, "", "d:/quor vuva/effect/etc/recuperation/drugup_red.mse"),
    (chrmgr.EFFECT_SPUP_BLUE, "", "d:/quor vuva/effect/etc/recuperation/drugup_blue.mse"),
    (chrmgr.EFFECT_SPEEDUP_GREEN, "", "d:/quor vuva/effect/etc/recuperation/drugup_green.mse"),
    (chrmgr.EFFECT_DXUP_PURPLE, "", "d:/quor vuva/effect/etc/recuperation/drugup_purple.mse"),
    (chrmgr.EFFECT_AUTO_HPUP, "", "d:/quor vuva/effect/etc/recuperation/autodrugup_red.mse"),
    (chrmgr.EFFECT_AUTO_SPUP, "", "d:/quor vuva/effect/etc/recuperation/autodrugup_blue.mse"),
    (chrmgr.EFFECT_RAMADAN_RING_EQUIP, "", "d:/quor vuva/effect/etc/buff/buff_item1.mse"),
    (chrmgr.EFFECT_HALLOWEEN_CANDY_EQUIP, "", "d:/quor vuva/effect/etc/buff/buff_item2.mse"),
    (chrmgr.EFFECT_HAPPINESS_RING_EQUIP, "", "d:/quor vuva/effect/etc/buff/buff_item3.mse"),
    (chrmgr.EFFECT_LOVE_PENDANT_EQUIP, "", "d:/quor vuva/effect/etc/buff/buff_item4.mse"),
)
_COMMON_SASH_EFFECTS = (
    (chrmgr.EFFECT_ACCE_SUCESS_ABSORB, "", "d:/quor vuva/effect/etc/buff/buff_item6.mse"),
    (chrmgr.EFFECT_ACCE_EQUIP, "", "d:/quor vuva/effect/etc/buff/buff_item7.mse"),
)
_COMMON_EFFECTS_BEFORE_PICK = (
    (chrmgr.EFFECT_PENETRATE, "Bip01", "d:/quor vuva/effect/hit/gwantong.mse"),
    (chrmgr.EFFECT_FIRECRACKER, "", "d:/quor vuva/effect/etc/firecracker/newyear_firecracker.mse"),
    (chrmgr.EFFECT_SPIN_TOP, "", "d:/quor vuva/effect/etc/firecracker/paing_i.mse"),
    (chrmgr.EFFECT_SELECT, "", "d:/quor vuva/effect/etc/click/click_select.mse"),
    (chrmgr.EFFECT_TARGET, "", "d:/quor vuva/effect/etc/click/click_glow_select.mse"),
    (chrmgr.EFFECT_STUN, "Bip01 Head", "d:/quor vuva/effect/etc/stun/stun.mse"),
    (chrmgr.EFFECT_CRITICAL, "Bip01 R Hand", "d:/quor vuva/effect/hit/critical.mse"),
)
_PICK_EFFECT_FILE = "d:/quor vuva/effect/etc/click/click.mse"
_COMMON_EFFECTS_AFTER_PICK = (
    (chrmgr.EFFECT_DAMAGE_TARGET, "", "d:/quor vuva/effect/affect/damagevalue/target.mse"),
    (chrmgr.EFFECT_DAMAGE_NOT_TARGET, "", "d:/quor vuva/effect/affect/damagevalue/nontarget.mse"),
    (chrmgr.EFFECT_DAMAGE_SELFDAMAGE, "", "d:/quor vuva/effect/affect/damagevalue/damage.mse"),
    (chrmgr.EFFECT_DAMAGE_SELFDAMAGE2, "", "d:/quor vuva/effect/affect/damagevalue/damage_1.mse"),
    (chrmgr.EFFECT_DAMAGE_POISON, "", "d:/quor vuva/effect/affect/damagevalue/poison.mse"),
    (chrmgr.EFFECT_DAMAGE_MISS, "", "d:/quor vuva/effect/affect/damagevalue/miss.mse"),
    (chrmgr.EFFECT_DAMAGE_TARGETMISS, "", "d:/quor vuva/effect/affect/damagevalue/target_miss.mse"),
    (chrmgr.EFFECT_DAMAGE_CRITICAL, "", "d:/quor vuva/effect/affect/damagevalue/critical.mse"),
    (chrmgr.EFFECT_LEVELUP_ON_14_FOR_GERMANY, "", "season1/effect/paymessage_warning.mse"),
    (chrmgr.EFFECT_LEVELUP_UNDER_15_FOR_GERMANY, "", "season1/effect/paymessage_decide.mse"),
    (chrmgr.EFFECT_PERCENT_DAMAGE1, "", "d:/quor vuva/effect/hit/percent_damage1.mse"),
    (chrmgr.EFFECT_PERCENT_DAMAGE2, "", "d:/quor vuva/effect/hit/percent_damage2.mse"),
    (chrmgr.EFFECT_PERCENT_DAMAGE3, "", "d:/quor vuva/effect/hit/percent_damage3.mse"),
)

# The base races by job, both sexes of a job together: (race, race file, intro folder).
_BASE_RACES = (
    (RACE_WARRIOR_M, "#warrior_m.msm", "d:/quor vuva/pc/warrior/intro/"),
    (RACE_WARRIOR_W, "#warrior_w.msm", "d:/quor vuva/pc2/warrior/intro/"),
    (RACE_ASSASSIN_W, "#assassin_w.msm", "d:/quor vuva/pc/assassin/intro/"),
    (RACE_ASSASSIN_M, "#assassin_m.msm", "d:/quor vuva/pc2/assassin/intro/"),
    (RACE_SURA_M, "#sura_m.msm", "d:/quor vuva/pc/sura/intro/"),
    (RACE_SURA_W, "#sura_w.msm", "d:/quor vuva/pc2/sura/intro/"),
    (RACE_SHAMAN_W, "#shaman_w.msm", "d:/quor vuva/pc/shaman/intro/"),
    (RACE_SHAMAN_M, "#shaman_m.msm", "d:/quor vuva/pc2/shaman/intro/"),
)
_WOLFMAN_BASE_RACE_FILE = "#wolfman_m.msm"
_WOLFMAN_INTRO_FOLDER = "d:/quor vuva/pc3/wolfman/intro/"


def _RegisterCacheEffects(rows):
    for effectId, bone, fileName in rows:
        chrmgr.RegisterCacheEffect(effectId, bone, fileName)


def _RegisterBaseRace(race, fileName, introFolder):
    chrmgr.CreateRace(race)
    chrmgr.SelectRace(race)
    chrmgr.LoadLocalRaceData(fileName)
    SetIntroMotions(chr.MOTION_MODE_GENERAL, introFolder)


def __InitData():
    global isInitData

    if isInitData:
        return
    isInitData = 1

    if app.QEL_ENABLE_OPTIMIZATION:
        import cpsm
        cpsm.LoadInitData()
        return

    chrmgr.SetDustGap(250)
    chrmgr.SetHorseDustGap(500)

    _RegisterCacheEffects(_COMMON_EFFECTS_BEFORE_SASH)
    if app.ENABLE_ACCE_COSTUME_SYSTEM:
        _RegisterCacheEffects(_COMMON_SASH_EFFECTS)
    _RegisterCacheEffects(_COMMON_EFFECTS_BEFORE_PICK)
    player.RegisterCacheEffect(player.EFFECT_PICK, _PICK_EFFECT_FILE)
    _RegisterCacheEffects(_COMMON_EFFECTS_AFTER_PICK)

    for race, fileName, introFolder in _BASE_RACES:
        _RegisterBaseRace(race, fileName, introFolder)
    if app.ENABLE_WOLFMAN_CHARACTER:
        _RegisterBaseRace(RACE_WOLFMAN_M, _WOLFMAN_BASE_RACE_FILE, _WOLFMAN_INTRO_FOLDER)


_USE_SOUNDS = (
    (item.USESOUND_DEFAULT, "sound/ui/drop.wav"),
    (item.USESOUND_ACCESSORY, "sound/ui/equip_ring_amulet.wav"),
    (item.USESOUND_ARMOR, "sound/ui/equip_metal_armor.wav"),
    (item.USESOUND_BOW, "sound/ui/equip_bow.wav"),
    (item.USESOUND_WEAPON, "sound/ui/equip_metal_weapon.wav"),
    (item.USESOUND_POTION, "sound/ui/eat_potion.wav"),
    (item.USESOUND_PORTAL, "sound/ui/potal_scroll.wav"),
)
_DROP_SOUNDS = (
    (item.DROPSOUND_DEFAULT, "sound/ui/drop.wav"),
    (item.DROPSOUND_ACCESSORY, "sound/ui/equip_ring_amulet.wav"),
    (item.DROPSOUND_ARMOR, "sound/ui/equip_metal_armor.wav"),
    (item.DROPSOUND_BOW, "sound/ui/equip_bow.wav"),
    (item.DROPSOUND_WEAPON, "sound/ui/equip_metal_weapon.wav"),
)


def __LoadGameSound():
    # The native counterpart registers nothing, so the tables below are registered either way.
    if app.QEL_ENABLE_OPTIMIZATION:
        import cpsm
        cpsm.LoadGameSound()

    for kind, fileName in _USE_SOUNDS:
        item.SetUseSoundFileName(kind, fileName)
    for kind, fileName in _DROP_SOUNDS:
        item.SetDropSoundFileName(kind, fileName)


_EMOTICON_FOLDER = "d:/quor vuva/effect/etc/emoticon/"
# (effect file, chat code): the n-th code makes a character show the n-th effect.
_EMOTICONS = (
    ("sweat.mse", "(saskin)"),
    ("money.mse", "(selam)"),
    ("happy.mse", "(opucuk)"),
    ("love_s.mse", "(kizgin)"),
    ("love_l.mse", "(ask)"),
    ("angry.mse", "(gulus)"),
    ("aha.mse", "(uzgun)"),
    ("gloom.mse", "(utangac)"),
    ("sorry.mse", "(sinir)"),
    ("!_mix_back.mse", "(!)"),
    ("question.mse", "(?)"),
    ("fish.mse", "(fish)"),
)

_CHARACTER_EFFECTS = (
    (chrmgr.EFFECT_SPAWN_APPEAR, "Bip01", "d:/quor vuva/effect/etc/appear_die/monster_appear.mse"),
    (chrmgr.EFFECT_SPAWN_DISAPPEAR, "Bip01", "d:/quor vuva/effect/etc/appear_die/monster_die.mse"),
    (chrmgr.EFFECT_FLAME_ATTACK, "equip_right_hand", "d:/quor vuva/effect/hit/blow_flame/flame_3_weapon.mse"),
    (chrmgr.EFFECT_FLAME_HIT, "", "d:/quor vuva/effect/hit/blow_flame/flame_3_blow.mse"),
    (chrmgr.EFFECT_FLAME_ATTACH, "", "d:/quor vuva/effect/hit/blow_flame/flame_3_body.mse"),
    (chrmgr.EFFECT_ELECTRIC_ATTACK, "equip_right", "d:/quor vuva/effect/hit/blow_electric/light_1_weapon.mse"),
    (chrmgr.EFFECT_ELECTRIC_HIT, "", "d:/quor vuva/effect/hit/blow_electric/light_1_blow.mse"),
    (chrmgr.EFFECT_ELECTRIC_ATTACH, "", "d:/quor vuva/effect/hit/blow_electric/light_1_body.mse"),
    (chrmgr.EFFECT_LEVELUP, "", "d:/quor vuva/effect/etc/levelup_1/level_up.mse"),
    (chrmgr.EFFECT_SKILLUP, "", "d:/quor vuva/effect/etc/skillup/skillup_1.mse"),
)
_EMPIRE_FILES = ("empire_A.mse", "empire_B.mse", "empire_C.mse")
_WEAPON_EFFECTS = (
    (chrmgr.EFFECT_WEAPON + 1, "equip_right_hand", "d:/quor vuva/pc/warrior/effect/geom_sword_loop.mse"),
    (chrmgr.EFFECT_WEAPON + 2, "equip_right_hand", "d:/quor vuva/pc/warrior/effect/geom_spear_loop.mse"),
)
# (affect, bone, file): the effect id is chrmgr.EFFECT_AFFECT plus the affect. The game master
# mark's file is the locale module's, read when the step runs.
_AFFECT_EFFECTS = (
    (chr.AFFECT_POISON, "Bip01", "d:/quor vuva/effect/hit/blow_poison/poison_loop.mse"),
    (chr.AFFECT_SLOW, "", "d:/quor vuva/effect/affect/slow.mse"),
    (chr.AFFECT_STUN, "Bip01 Head", "d:/quor vuva/effect/etc/stun/stun_loop.mse"),
    (chr.AFFECT_DUNGEON_READY, "", "d:/quor vuva/effect/etc/ready/ready.mse"),
    (chr.AFFECT_CHEONGEUN, "", "d:/quor vuva/pc/warrior/effect/gyeokgongjang_loop.mse"),
    (chr.AFFECT_GYEONGGONG, "", "d:/quor vuva/pc/assassin/effect/gyeonggong_loop.mse"),
    (chr.AFFECT_GWIGEOM, "Bip01 R Finger2", "d:/quor vuva/pc/sura/effect/gwigeom_loop.mse"),
    (chr.AFFECT_GONGPO, "", "d:/quor vuva/pc/sura/effect/fear_loop.mse"),
    (chr.AFFECT_JUMAGAP, "", "d:/quor vuva/pc/sura/effect/jumagap_loop.mse"),
    (chr.AFFECT_HOSIN, "", "d:/quor vuva/pc/shaman/effect/3hosin_loop.mse"),
    (chr.AFFECT_BOHO, "", "d:/quor vuva/pc/shaman/effect/boho_loop.mse"),
    (chr.AFFECT_KWAESOK, "", "d:/quor vuva/pc/shaman/effect/10kwaesok_loop.mse"),
    (chr.AFFECT_HEUKSIN, "", "d:/quor vuva/pc/sura/effect/heuksin_loop.mse"),
    (chr.AFFECT_MUYEONG, "", "d:/quor vuva/pc/sura/effect/muyeong_loop.mse"),
    (chr.AFFECT_FIRE, "Bip01", "d:/quor vuva/effect/hit/blow_flame/flame_loop.mse"),
    (chr.AFFECT_GICHEON, "Bip01 R Hand", "d:/quor vuva/pc/shaman/effect/6gicheon_hand.mse"),
    (chr.AFFECT_JEUNGRYEOK, "Bip01 L Hand", "d:/quor vuva/pc/shaman/effect/jeungryeok_hand.mse"),
    (chr.AFFECT_PABEOP, "Bip01 Head", "d:/quor vuva/pc/sura/effect/pabeop_loop.mse"),
    (chr.AFFECT_FALLEN_CHEONGEUN, "", "d:/quor vuva/pc/warrior/effect/gyeokgongjang_loop.mse"),
    (chr.AFFECT_WAR_FLAG1, "", "d:/quor vuva/effect/etc/guild_war_flag/flag_red.mse"),
    (chr.AFFECT_WAR_FLAG2, "", "d:/quor vuva/effect/etc/guild_war_flag/flag_blue.mse"),
    (chr.AFFECT_WAR_FLAG3, "", "d:/quor vuva/effect/etc/guild_war_flag/flag_yellow.mse"),
)
# Only a build with the wolfman defines these three affects.
_WOLFMAN_AFFECT_EFFECTS = (
    ("AFFECT_BLEEDING", "Bip01", "d:/quor vuva/effect/hit/blow_poison/bleeding_loop.mse"),
    ("AFFECT_RED_POSSESSION", "Bip01", "d:/quor vuva/effect/hit/blow_flame/flame_loop_w.mse"),
    ("AFFECT_BLUE_POSSESSION", "", "d:/quor vuva/pc3/common/effect/gyeokgongjang_loop_w.mse"),
)
_SWORD_FOLDER = "D:/quor vuva/pc/common/effect/sword/"
_ARMOR_FOLDER = "D:/quor vuva/pc/common/effect/armor/"
# (n, bone, file) for the refined-item effect id chrmgr.EFFECT_REFINED + n.
_REFINED_EFFECTS = (
    (1, "PART_WEAPON", _SWORD_FOLDER + "sword_7.mse"),
    (2, "PART_WEAPON", _SWORD_FOLDER + "sword_8.mse"),
    (3, "PART_WEAPON", _SWORD_FOLDER + "sword_9.mse"),
    (4, "PART_WEAPON_LEFT", _SWORD_FOLDER + "sword_7_b.mse"),
    (5, "PART_WEAPON_LEFT", _SWORD_FOLDER + "sword_8_b.mse"),
    (6, "PART_WEAPON_LEFT", _SWORD_FOLDER + "sword_9_b.mse"),
    (7, "PART_WEAPON", _SWORD_FOLDER + "sword_7_f.mse"),
    (8, "PART_WEAPON", _SWORD_FOLDER + "sword_8_f.mse"),
    (9, "PART_WEAPON", _SWORD_FOLDER + "sword_9_f.mse"),
    (10, "PART_WEAPON", _SWORD_FOLDER + "sword_7_s.mse"),
    (11, "PART_WEAPON", _SWORD_FOLDER + "sword_8_s.mse"),
    (12, "PART_WEAPON", _SWORD_FOLDER + "sword_9_s.mse"),
    (13, "PART_WEAPON_LEFT", _SWORD_FOLDER + "sword_7_s.mse"),
    (14, "PART_WEAPON_LEFT", _SWORD_FOLDER + "sword_8_s.mse"),
    (15, "PART_WEAPON_LEFT", _SWORD_FOLDER + "sword_9_s.mse"),
    (16, "Bip01", _ARMOR_FOLDER + "armor_7.mse"),
    (17, "Bip01", _ARMOR_FOLDER + "armor_8.mse"),
    (18, "Bip01", _ARMOR_FOLDER + "armor_9.mse"),
    (19, "Bip01", _ARMOR_FOLDER + "armor-4-2-1.mse"),
    (20, "Bip01", _ARMOR_FOLDER + "armor-4-2-2.mse"),
)
_LVL115_ARMOR_EFFECT = (21, "Bip01", _ARMOR_FOLDER + "armor-5-1.mse")
_WOLFMAN_REFINED_EFFECTS = (
    (22, "PART_WEAPON", _SWORD_FOLDER + "sword_7_w.mse"),
    (23, "PART_WEAPON", _SWORD_FOLDER + "sword_8_w.mse"),
    (24, "PART_WEAPON", _SWORD_FOLDER + "sword_9_w.mse"),
    (25, "PART_WEAPON_LEFT", _SWORD_FOLDER + "sword_7_w.mse"),
    (26, "PART_WEAPON_LEFT", _SWORD_FOLDER + "sword_8_w.mse"),
    (27, "PART_WEAPON_LEFT", _SWORD_FOLDER + "sword_9_w.mse"),
)
_GATHERING_FOLDER = "d:/quor vuva/effect/etc/gathering/"
_FIRECRACKER_FOLDER = "d:/quor vuva/effect/etc/firecracker/"
_FLY_DATA = (
    (effect.FLY_EXP, effect.INDEX_FLY_TYPE_NORMAL, _GATHERING_FOLDER + "ga_piece_yellow_small2.msf"),
    (effect.FLY_HP_MEDIUM, effect.INDEX_FLY_TYPE_NORMAL, _GATHERING_FOLDER + "ga_piece_red_small.msf"),
    (effect.FLY_HP_BIG, effect.INDEX_FLY_TYPE_NORMAL, _GATHERING_FOLDER + "ga_piece_red_big.msf"),
    (effect.FLY_SP_SMALL, effect.INDEX_FLY_TYPE_NORMAL, _GATHERING_FOLDER + "ga_piece_blue_warrior_small.msf"),
    (effect.FLY_SP_MEDIUM, effect.INDEX_FLY_TYPE_NORMAL, _GATHERING_FOLDER + "ga_piece_blue_small.msf"),
    (effect.FLY_SP_BIG, effect.INDEX_FLY_TYPE_NORMAL, _GATHERING_FOLDER + "ga_piece_blue_big.msf"),
    (effect.FLY_FIREWORK1, effect.INDEX_FLY_TYPE_FIRE_CRACKER, _FIRECRACKER_FOLDER + "firecracker_1.msf"),
    (effect.FLY_FIREWORK2, effect.INDEX_FLY_TYPE_FIRE_CRACKER, _FIRECRACKER_FOLDER + "firecracker_2.msf"),
    (effect.FLY_FIREWORK3, effect.INDEX_FLY_TYPE_FIRE_CRACKER, _FIRECRACKER_FOLDER + "firecracker_3.msf"),
    (effect.FLY_FIREWORK4, effect.INDEX_FLY_TYPE_FIRE_CRACKER, _FIRECRACKER_FOLDER + "firecracker_4.msf"),
    (effect.FLY_FIREWORK5, effect.INDEX_FLY_TYPE_FIRE_CRACKER, _FIRECRACKER_FOLDER + "firecracker_5.msf"),
    (effect.FLY_FIREWORK6, effect.INDEX_FLY_TYPE_FIRE_CRACKER, _FIRECRACKER_FOLDER + "firecracker_6.msf"),
    (effect.FLY_FIREWORK_XMAS, effect.INDEX_FLY_TYPE_FIRE_CRACKER, _FIRECRACKER_FOLDER + "firecracker_xmas.msf"),
    (effect.FLY_CHAIN_LIGHTNING, effect.INDEX_FLY_TYPE_NORMAL, "d:/quor vuva/pc/shaman/effect/pokroe.msf"),
    (effect.FLY_HP_SMALL, effect.INDEX_FLY_TYPE_NORMAL, _GATHERING_FOLDER + "ga_piece_red_smallest.msf"),
    (effect.FLY_SKILL_MUYEONG, effect.INDEX_FLY_TYPE_AUTO_FIRE, "d:/quor vuva/pc/sura/effect/muyeong_fly.msf"),
)
_QUIVER_FLY_DATA = (effect.FLY_QUIVER_ATTACK_NORMAL, effect.INDEX_FLY_TYPE_NORMAL,
                    "d:/quor vuva/pc/assassin/effect/arrow_02.msf")


def _RegisterEffects(rows):
    for effectId, bone, fileName in rows:
        chrmgr.RegisterEffect(effectId, bone, fileName)


def _RegisterRefinedEffects(rows):
    for offset, bone, fileName in rows:
        chrmgr.RegisterEffect(chrmgr.EFFECT_REFINED + offset, bone, fileName)


def _RegisterSwitchedEffects():
    if app.ENABLE_ACCE_COSTUME_SYSTEM:
        chrmgr.RegisterEffect(chrmgr.EFFECT_ACCE_BACK, "Bip01", "D:/quor vuva/pc/common/effect/armor/acc_01.mse")
    if app.QEL_ENABLE_BOSS_EFFECT_SYSTEM:
        chrmgr.RegisterEffect(chrmgr.EFFECT_BOSS, "", "d:/quor vuva/effect/etc/boss_eff/boss_icon.mse")
    if app.QEL_ENABLE_AUTO_QUQUE_ATTACK:
        chrmgr.RegisterEffect(chrmgr.EFFECT_STONE_QUQUE, "",
                              "d:/quor vuva/effect/vuld/varek_loop_effect/queue_effect_purple.mse")


def __LoadGameEffect():
    if app.QEL_ENABLE_OPTIMIZATION:
        import cpsm
        cpsm.LoadGameEffect()
        for fileName, code in _EMOTICONS:
            net.RegisterEmoticonString(code)
        return

    _RegisterEffects(_CHARACTER_EFFECTS)

    if localeInfo.IsNEWDORV():
        empireFolder = "locale/newdorv/effect/empire/"
    else:
        empireFolder = "d:/quor vuva/effect/etc/empire/"
    for offset, fileName in enumerate(_EMPIRE_FILES, 1):
        chrmgr.RegisterEffect(chrmgr.EFFECT_EMPIRE + offset, "Bip01", empireFolder + fileName)

    _RegisterEffects(_WEAPON_EFFECTS)

    chrmgr.RegisterEffect(chrmgr.EFFECT_AFFECT + chr.AFFECT_QUOR, "Bip01", localeInfo.FN_GM_MARK)
    for affect, bone, fileName in _AFFECT_EFFECTS:
        chrmgr.RegisterEffect(chrmgr.EFFECT_AFFECT + affect, bone, fileName)
    if app.ENABLE_WOLFMAN_CHARACTER:
        for affectName, bone, fileName in _WOLFMAN_AFFECT_EFFECTS:
            chrmgr.RegisterEffect(chrmgr.EFFECT_AFFECT + getattr(chr, affectName), bone, fileName)

    _RegisterRefinedEffects(_REFINED_EFFECTS)
    if app.ENABLE_LVL115_ARMOR_EFFECT:
        _RegisterRefinedEffects((_LVL115_ARMOR_EFFECT,))
    if app.ENABLE_WOLFMAN_CHARACTER:
        _RegisterRefinedEffects(_WOLFMAN_REFINED_EFFECTS)

    _RegisterSwitchedEffects()

    for index, flyType, fileName in _FLY_DATA:
        effect.RegisterIndexedFlyData(index, flyType, fileName)
    if app.ENABLE_QUIVER_SYSTEM:
        effect.RegisterIndexedFlyData(*_QUIVER_FLY_DATA)

    for number, (fileName, code) in enumerate(_EMOTICONS):
        chrmgr.RegisterEffect(chrmgr.EFFECT_EMOTICON + number, "", _EMOTICON_FOLDER + fileName)
        net.RegisterEmoticonString(code)


# The race motion sets. Each runs as one uninterrupted sequence from its race selection on: the
# race manager has one selected race and one path prefix for every caller.

def _RegisterGradedSkills(rows, grades, suffixOf, switchedSlots=()):
    """rows: (slot, stem); for each grade, in order, every row gets chr.MOTION_SKILL +
    grade * skill.SKILL_GRADEGAP + slot with stem + suffixOf(grade) + ".msa"."""
    for grade in grades:
        suffix = suffixOf(grade)
        for slot, stem in rows:
            if slot in switchedSlots and not NEW_678TH_SKILL_ENABLE:
                continue
            chrmgr.RegisterCacheMotionData(
                chr.MOTION_MODE_GENERAL,
                chr.MOTION_SKILL + grade * skill.SKILL_GRADEGAP + slot,
                stem + suffix + ".msa")


def _GradeSuffix(grade):
    # Grade 0 has no suffix; the next grade is "_2", never "_1".
    return "_%d" % (grade + 1) if grade else ""


def _RegisterGuildSkills():
    _RegisterMotions(chr.MOTION_MODE_GENERAL, (
        (GUILD_SKILL_DRAGONBLOOD, "guild_yongsinuipi.msa"),
        (GUILD_SKILL_DRAGONBLESS, "guild_yongsinuichukbok.msa"),
        (GUILD_SKILL_BLESSARMOR, "guild_seonghwigap.msa"),
        (GUILD_SKILL_SPPEDUP, "guild_gasokhwa.msa"),
        (GUILD_SKILL_DRAGONWRATH, "guild_yongsinuibunno.msa"),
        (GUILD_SKILL_MAGICUP, "guild_jumunsul.msa"),
    ))


def _RegisterFishing(path):
    _BeginMode(path + "fishing/", chr.MOTION_MODE_FISHING)
    _RegisterMotions(chr.MOTION_MODE_FISHING, (
        (chr.MOTION_WAIT, "wait.msa"),
        (chr.MOTION_WALK, "walk.msa"),
        (chr.MOTION_RUN, "run.msa"),
        (chr.MOTION_FISHING_THROW, "throw.msa"),
        (chr.MOTION_FISHING_WAIT, "fishing_wait.msa"),
        (chr.MOTION_FISHING_STOP, "fishing_cancel.msa"),
        (chr.MOTION_FISHING_REACT, "fishing_react.msa"),
        (chr.MOTION_FISHING_CATCH, "fishing_catch.msa"),
        (chr.MOTION_FISHING_FAIL, "fishing_fail.msa"),
    ))


def _RegisterHorse(path, withSplash=True):
    _BeginMode(path + "horse/", chr.MOTION_MODE_HORSE)
    rows = [
        (chr.MOTION_WAIT, "wait.msa", 90),
        (chr.MOTION_WAIT, "wait_1.msa", 9),
        (chr.MOTION_WAIT, "wait_2.msa", 1),
        (chr.MOTION_WALK, "walk.msa"),
        (chr.MOTION_RUN, "run.msa"),
        (chr.MOTION_DAMAGE, "damage.msa"),
        (chr.MOTION_DAMAGE_BACK, "damage.msa"),
        (chr.MOTION_DEAD, "dead.msa"),
        (HORSE_SKILL_CHARGE, "skill_charge.msa"),
    ]
    if withSplash:
        rows.append((HORSE_SKILL_SPLASH, "skill_splash.msa"))
    _RegisterMotions(chr.MOTION_MODE_HORSE, rows)


def _RegisterHandWeapon(mode, folder, waits, attackCount, combos):
    """A weapon mode on foot: waits, walk, run, two front and two back hits, the combo attacks
    and then its combo sequences."""
    _BeginMode(folder, mode)
    _RegisterMotions(mode, waits)
    _RegisterMotions(mode, (
        (chr.MOTION_WALK, "walk.msa"),
        (chr.MOTION_RUN, "run.msa"),
        (chr.MOTION_DAMAGE, "damage.msa", 50),
        (chr.MOTION_DAMAGE, "damage_1.msa", 50),
        (chr.MOTION_DAMAGE_BACK, "damage_2.msa", 50),
        (chr.MOTION_DAMAGE_BACK, "damage_3.msa", 50),
    ))
    _RegisterAttacksAndCombos(mode, attackCount, combos)


_SWORD_COMBOS = ((COMBO_TYPE_1, (1, 2, 3, 4)), (COMBO_TYPE_2, (1, 2, 3, 5, 7)), (COMBO_TYPE_3, (1, 2, 3, 5, 6, 4)))
_DUALHAND_COMBOS = ((COMBO_TYPE_1, (1, 2, 3, 4)), (COMBO_TYPE_2, (1, 2, 3, 5, 7)), (COMBO_TYPE_3, (1, 2, 3, 5, 6, 8)))
_RIDING_COMBO = ((COMBO_TYPE_1, (1, 2, 3)),)


def _RegisterGeneralAttack():
    """The bare-hand attack in the general mode, folder still the general one."""
    _RegisterMotions(chr.MOTION_MODE_GENERAL, (
        (chr.MOTION_COMBO_ATTACK_1, "attack.msa", 50),
        (chr.MOTION_COMBO_ATTACK_1, "attack_1.msa", 50),
    ))


def _RegisterGeneralWaitVariant():
    chrmgr.SetMotionRandomWeight(chr.MOTION_MODE_GENERAL, chr.MOTION_WAIT, 0, 70)
    chrmgr.RegisterCacheMotionData(chr.MOTION_MODE_GENERAL, chr.MOTION_WAIT, "wait_1.msa", 30)


def _RegisterBareHandCombo():
    _RegisterCombo(chr.MOTION_MODE_GENERAL, COMBO_TYPE_1, (1,))


def _RegisterCostumeBones():
    if app.ENABLE_ACCE_COSTUME_SYSTEM:
        chrmgr.RegisterAttachingBoneName(chr.PART_ACCE, "Bip01 Spine2")
    if app.QEL_ENABLE_WING_COSTUME_SYSTEM:
        chrmgr.RegisterAttachingBoneName(chr.PART_WING, "Bip01 Spine2")


_WARRIOR_SKILLS = ((1, "samyeon"), (2, "palbang"), (3, "jeongwi"), (4, "geomgyeong"), (5, "tanhwan"),
                   (6, "gihyeol"), (16, "gigongcham"), (17, "gyeoksan"), (18, "daejin"), (19, "cheongeun"),
                   (20, "geompung"), (21, "noegeom"))
_ASSASSIN_SKILLS = ((1, "amseup"), (2, "gungsin"), (3, "charyun"), (4, "eunhyeong"), (5, "sangong"),
                    (6, "seomjeon"), (16, "yeonsa"), (17, "gwangyeok"), (18, "hwajo"), (19, "gyeonggong"),
                    (20, "dokgigung"), (21, "seomgwang"))
_SURA_SKILLS = ((1, "swaeryeong"), (2, "yonggwon"), (3, "gwigeom"), (4, "gongpo"), (5, "jumagap"),
                (6, "pabeop"), (16, "maryeong"), (17, "hwayeom"), (18, "muyeong"), (19, "heuksin"),
                (20, "tusok"), (21, "mahwan"))
# (slot, grade 0 file stem, stem of the higher grades)
_SHAMAN_SKILLS = ((1, "bipabu", "bipabu"), (2, "yongpa", "yongpa"), (3, "paeryong", "paeryong"),
                  (4, "hosin_target", "hosin"), (5, "boho_target", "boho"), (6, "gicheon_target", "gicheon"),
                  (16, "noejeon", "noejeon"), (17, "byeorak", "byeorak"), (18, "pokroe", "pokroe"),
                  (19, "jeongeop_target", "jeongeop"), (20, "kwaesok_target", "kwaesok"),
                  (21, "jeungryeok_target", "jeungryeok"))
# The warrior's and the assassin's sixth skills of both groups exist only with the sixth-skill switch.
_SWITCHED_SKILL_SLOTS = (6, 21)


def _RegisterRidingWeapon(mode, folder, skillsBeforeCombo, skills):
    """A weapon mode on horseback: three combo attacks and their sequence, with the riding skills
    before or after the sequence."""
    _BeginMode(folder, mode)
    _RegisterMotions(mode, _ComboAttackRows(3))
    if skillsBeforeCombo:
        _RegisterMotions(mode, skills)
    for comboType, attacks in _RIDING_COMBO:
        _RegisterCombo(mode, comboType, attacks)
    if not skillsBeforeCombo:
        _RegisterMotions(mode, skills)


def __LoadGameWarriorEx(race, path):
    chrmgr.SelectRace(race)
    SetGeneralMotions(chr.MOTION_MODE_GENERAL, path + "general/")
    _RegisterGeneralWaitVariant()
    _RegisterGeneralAttack()

    chrmgr.SetPathName(path + "skill/")
    _RegisterGradedSkills(_WARRIOR_SKILLS, range(skill.SKILL_EFFECT_COUNT), _GradeSuffix, _SWITCHED_SKILL_SLOTS)
    _RegisterGuildSkills()
    _RegisterBareHandCombo()

    emotion.RegisterEmotionAnis(path)

    onehandWaits = ((chr.MOTION_WAIT, "wait.msa", 50), (chr.MOTION_WAIT, "wait_1.msa", 50))
    twohandWaits = ((chr.MOTION_WAIT, "wait.msa", 70), (chr.MOTION_WAIT, "wait_1.msa", 30))
    _RegisterHandWeapon(chr.MOTION_MODE_ONEHAND_SWORD, path + "onehand_sword/", onehandWaits, 7, _SWORD_COMBOS)
    _RegisterHandWeapon(chr.MOTION_MODE_TWOHAND_SWORD, path + "twohand_sword/", twohandWaits, 7, _SWORD_COMBOS)

    _RegisterFishing(path)
    _RegisterHorse(path, withSplash=False)

    ridingSkills = ((HORSE_SKILL_WILDATTACK, "skill_wildattack.msa"), (HORSE_SKILL_SPLASH, "skill_splash.msa"))
    _RegisterRidingWeapon(chr.MOTION_MODE_HORSE_ONEHAND_SWORD, path + "horse_onehand_sword/", False, ridingSkills)
    _RegisterRidingWeapon(chr.MOTION_MODE_HORSE_TWOHAND_SWORD, path + "horse_twohand_sword/", False, ridingSkills)

    chrmgr.RegisterAttachingBoneName(chr.PART_WEAPON, "equip_right_hand")
    _RegisterCostumeBones()


def __LoadGameAssassinEx(race, path):
    chrmgr.SelectRace(race)
    SetGeneralMotions(chr.MOTION_MODE_GENERAL, path + "general/")
    _RegisterGeneralWaitVariant()
    _RegisterGeneralAttack()
    _RegisterBareHandCombo()

    chrmgr.SetPathName(path + "skill/")
    _RegisterGradedSkills(_ASSASSIN_SKILLS, range(skill.SKILL_EFFECT_COUNT), _GradeSuffix, _SWITCHED_SKILL_SLOTS)
    _RegisterGuildSkills()

    emotion.RegisterEmotionAnis(path)

    waits = ((chr.MOTION_WAIT, "wait.msa", 70), (chr.MOTION_WAIT, "wait_1.msa", 30))
    _RegisterHandWeapon(chr.MOTION_MODE_ONEHAND_SWORD, path + "onehand_sword/", waits, 7, _SWORD_COMBOS)
    _RegisterHandWeapon(chr.MOTION_MODE_DUALHAND_SWORD, path + "dualhand_sword/", waits, 8, _DUALHAND_COMBOS)
    _RegisterBow(path, waits)

    _RegisterFishing(path)
    _RegisterHorse(path, withSplash=False)

    ridingSkills = ((HORSE_SKILL_WILDATTACK, "skill_wildattack.msa"), (HORSE_SKILL_SPLASH, "skill_splash.msa"))
    _RegisterRidingWeapon(chr.MOTION_MODE_HORSE_ONEHAND_SWORD, path + "horse_onehand_sword/", True, ridingSkills)
    if app.QEL_ENABLE_HORSE_ATTACK_ASSASSIN_SHAMAN:
        dualhandFolder = path + "horse_onehand_sword/"
    else:
        dualhandFolder = path + "horse_dualhand_sword/"
    _RegisterRidingWeapon(chr.MOTION_MODE_HORSE_DUALHAND_SWORD, dualhandFolder, True, ridingSkills)
    _RegisterRidingBow(path, ridingSkills)

    chrmgr.RegisterAttachingBoneName(chr.PART_WEAPON, "equip_right")
    chrmgr.RegisterAttachingBoneName(chr.PART_WEAPON_LEFT, "equip_left")
    _RegisterCostumeBones()


def _RegisterBow(path, waits):
    mode = chr.MOTION_MODE_BOW
    _BeginMode(path + "bow/", mode)
    _RegisterMotions(mode, waits)
    _RegisterMotions(mode, (
        (chr.MOTION_WALK, "walk.msa"),
        (chr.MOTION_RUN, "run.msa"),
        (chr.MOTION_DAMAGE, "damage.msa", 50),
        (chr.MOTION_DAMAGE, "damage_1.msa", 50),
        (chr.MOTION_DAMAGE_BACK, "damage_2.msa", 50),
        (chr.MOTION_DAMAGE_BACK, "damage_3.msa", 50),
        (chr.MOTION_COMBO_ATTACK_1, "attack.msa"),
    ))
    _RegisterCombo(mode, COMBO_TYPE_1, (1,))


def _RegisterRidingBow(path, ridingSkills):
    mode = chr.MOTION_MODE_HORSE_BOW
    _BeginMode(path + "horse_bow/", mode)
    _RegisterMotions(mode, (
        (chr.MOTION_WAIT, "wait.msa", 90),
        (chr.MOTION_WAIT, "wait_1.msa", 9),
        (chr.MOTION_WAIT, "wait_2.msa", 1),
        (chr.MOTION_RUN, "run.msa"),
        (chr.MOTION_DAMAGE, "damage.msa"),
        (chr.MOTION_DEAD, "dead.msa"),
        (chr.MOTION_COMBO_ATTACK_1, "attack.msa"),
    ))
    _RegisterMotions(mode, ridingSkills)
    _RegisterCombo(mode, COMBO_TYPE_1, (1,))


def __LoadGameSuraEx(race, path):
    chrmgr.SelectRace(race)
    SetGeneralMotions(chr.MOTION_MODE_GENERAL, path + "general/")
    _RegisterGeneralAttack()
    _RegisterBareHandCombo()

    chrmgr.SetPathName(path + "skill/")
    _RegisterGradedSkills(_SURA_SKILLS, range(skill.SKILL_EFFECT_COUNT), _GradeSuffix)
    _RegisterGuildSkills()

    emotion.RegisterEmotionAnis(path)

    mode = chr.MOTION_MODE_ONEHAND_SWORD
    _BeginMode(path + "onehand_sword/", mode)
    _RegisterMotions(mode, (
        (chr.MOTION_WAIT, "wait.msa"),
        (chr.MOTION_WALK, "walk.msa"),
        (chr.MOTION_RUN, "run.msa"),
        (chr.MOTION_DAMAGE, "damage.msa"),
        (chr.MOTION_DAMAGE, "damage.msa", 50),
        (chr.MOTION_DAMAGE, "damage_1.msa", 50),
        (chr.MOTION_DAMAGE_BACK, "damage_2.msa", 50),
        (chr.MOTION_DAMAGE_BACK, "damage_3.msa", 50),
    ))
    _RegisterAttacksAndCombos(mode, 7, _SWORD_COMBOS)

    _RegisterFishing(path)
    _RegisterHorse(path)

    _RegisterRidingWeapon(chr.MOTION_MODE_HORSE_ONEHAND_SWORD, path + "horse_onehand_sword/", False,
                          ((HORSE_SKILL_WILDATTACK, "skill_wildattack.msa"),))

    chrmgr.RegisterAttachingBoneName(chr.PART_WEAPON, "equip_right")
    _RegisterCostumeBones()


def __LoadGameShamanEx(race, path):
    chrmgr.SelectRace(race)
    SetGeneralMotions(chr.MOTION_MODE_GENERAL, path + "general/")
    _RegisterGeneralAttack()
    _RegisterBareHandCombo()

    emotion.RegisterEmotionAnis(path)

    waits = ((chr.MOTION_WAIT, "wait.msa"),)
    _RegisterHandWeapon(chr.MOTION_MODE_FAN, path + "fan/", waits, 7, _SWORD_COMBOS)
    _RegisterHandWeapon(chr.MOTION_MODE_BELL, path + "Bell/", waits, 7, _SWORD_COMBOS)

    chrmgr.SetPathName(path + "skill/")
    for slot, gradeZeroStem, stem in _SHAMAN_SKILLS:
        chrmgr.RegisterCacheMotionData(chr.MOTION_MODE_GENERAL, chr.MOTION_SKILL + slot, gradeZeroStem + ".msa")
    if constInfo.ENABLE_NEW_LEVELSKILL_SYSTEM:
        higherGrades = (1, 2, 3, 4)
    else:
        higherGrades = (1, 2, 3)
    _RegisterGradedSkills([(slot, stem) for slot, gradeZeroStem, stem in _SHAMAN_SKILLS], higherGrades, _GradeSuffix)
    _RegisterGuildSkills()

    _RegisterFishing(path)
    _RegisterHorse(path)

    if app.QEL_ENABLE_HORSE_ATTACK_ASSASSIN_SHAMAN:
        fanFolder = path + "horse_bell/"
    else:
        fanFolder = path + "horse_fan/"
    ridingSkills = ((HORSE_SKILL_WILDATTACK, "skill_wildattack.msa"),)
    _RegisterRidingWeapon(chr.MOTION_MODE_HORSE_FAN, fanFolder, False, ridingSkills)
    _RegisterRidingWeapon(chr.MOTION_MODE_HORSE_BELL, path + "horse_bell/", False, ridingSkills)

    chrmgr.RegisterAttachingBoneName(chr.PART_WEAPON, "equip_right")
    chrmgr.RegisterAttachingBoneName(chr.PART_WEAPON_LEFT, "equip_left")
    _RegisterCostumeBones()


if app.ENABLE_WOLFMAN_CHARACTER:
    _WOLFMAN_SKILLS_BY_OFFSET = ((1, "split_slash"), (2, "wind_death"), (3, "reef_attack"), (4, "wreckage"),
                                 (5, "red_possession"), (6, "blue_possession"))

    def __LoadGameWolfmanEx(race, path):
        chrmgr.SelectRace(race)
        SetNewGeneralMotions(chr.MOTION_MODE_GENERAL, path + "general/")
        chrmgr.SetMotionRandomWeight(chr.MOTION_MODE_GENERAL, chr.MOTION_WAIT, 0, 70)
        _RegisterMotions(chr.MOTION_MODE_GENERAL, (
            (chr.MOTION_WAIT, "wait.msa", 30),
            (chr.MOTION_COMBO_ATTACK_1, "attack1.msa", 50),
            (chr.MOTION_COMBO_ATTACK_1, "attack2.msa", 50),
        ))
        _RegisterCombo(chr.MOTION_MODE_GENERAL, COMBO_TYPE_1, (1,) * 6)

        chrmgr.SetPathName(path + "skill/")
        # The wolfman's grade suffix is the grade itself: _1, _2, _3.
        _RegisterGradedSkills(_WOLFMAN_SKILLS_BY_OFFSET, range(skill.SKILL_EFFECT_COUNT),
                              lambda grade: "_%d" % grade if grade else "")
        _RegisterGuildSkills()
        # A second reservation keeps the six-step sequence; only its first step is set again.
        _RegisterCombo(chr.MOTION_MODE_GENERAL, COMBO_TYPE_1, (1,))

        emotion.RegisterEmotionAnis(path)

        # Only a build with the wolfman defines the claw modes; an engine without them stops the
        # set here, with what came before registered.
        clawMode = getattr(chr, "MOTION_MODE_CLAW")
        _BeginMode(path + "claw/", clawMode)
        _RegisterMotions(clawMode, (
            (chr.MOTION_WAIT, "wait.msa", 50),
            (chr.MOTION_WAIT, "wait1.msa", 30),
            (chr.MOTION_WAIT, "wait2.msa", 20),
            (chr.MOTION_WALK, "walk.msa"),
            (chr.MOTION_RUN, "run.msa"),
            (chr.MOTION_DAMAGE, "front_damage.msa", 50),
            (chr.MOTION_DAMAGE, "front_damage1.msa", 50),
            (chr.MOTION_DAMAGE_BACK, "back_damage.msa", 50),
            (chr.MOTION_DAMAGE_BACK, "back_damage1.msa", 50),
        ))
        _RegisterAttacksAndCombos(clawMode, 7, _SWORD_COMBOS)

        _RegisterFishing(path)

        _BeginMode(path + "horse/", chr.MOTION_MODE_HORSE)
        _RegisterMotions(chr.MOTION_MODE_HORSE, (
            (chr.MOTION_WAIT, "wait.msa", 90),
            (chr.MOTION_WAIT, "wait1.msa", 9),
            (chr.MOTION_WAIT, "wait2.msa", 1),
            (chr.MOTION_WALK, "walk.msa"),
            (chr.MOTION_RUN, "run.msa"),
            (chr.MOTION_DAMAGE, "front_damage.msa"),
            (chr.MOTION_DAMAGE_BACK, "front_damage.msa"),
            (chr.MOTION_DEAD, "dead.msa"),
            (HORSE_SKILL_CHARGE, "skill_charge.msa"),
            (HORSE_SKILL_SPLASH, "skill_splash.msa"),
        ))

        ridingClawMode = getattr(chr, "MOTION_MODE_HORSE_CLAW")
        _RegisterRidingWeapon(ridingClawMode, path + "horse_claw/", True,
                              ((HORSE_SKILL_WILDATTACK, "skill_wildattack.msa"),))

        chrmgr.RegisterAttachingBoneName(chr.PART_WEAPON, "equip_right_weapon")
        chrmgr.RegisterAttachingBoneName(chr.PART_WEAPON_LEFT, "equip_left_weapon")
        _RegisterCostumeBones()


def _LoadRace(nativeLoaderName, raceSet, runs):
    """A per-race loader: the native registration with the optimisation switch on, else the
    script race set once per (race, folder) run, in order."""
    if app.QEL_ENABLE_OPTIMIZATION:
        import cpsm
        getattr(cpsm, nativeLoaderName)()
        return
    for race, path in runs:
        raceSet(race, path)


def __LoadGameWarrior():
    _LoadRace("LoadGameWarrior", __LoadGameWarriorEx,
              ((RACE_WARRIOR_M, "d:/quor vuva/pc/warrior/"), (RACE_WARRIOR_W, "d:/quor vuva/pc2/warrior/")))


def __LoadGameAssassin():
    _LoadRace("LoadGameAssassin", __LoadGameAssassinEx,
              ((RACE_ASSASSIN_W, "d:/quor vuva/pc/assassin/"), (RACE_ASSASSIN_M, "d:/quor vuva/pc2/assassin/")))


def __LoadGameSura():
    _LoadRace("LoadGameSura", __LoadGameSuraEx,
              ((RACE_SURA_M, "d:/quor vuva/pc/sura/"), (RACE_SURA_W, "d:/quor vuva/pc2/sura/")))


def __LoadGameShaman():
    _LoadRace("LoadGameShaman", __LoadGameShamanEx,
              ((RACE_SHAMAN_W, "d:/quor vuva/pc/shaman/"), (RACE_SHAMAN_M, "d:/quor vuva/pc2/shaman/")))


if app.ENABLE_WOLFMAN_CHARACTER:
    def __LoadGameWolfman():
        # The native module has no wolfman loader: the script set registers it either way.
        __LoadGameWolfmanEx(RACE_WOLFMAN_M, "d:/quor vuva/pc3/wolfman/")


def __LoadGameSkill():
    if app.QEL_ENABLE_OPTIMIZATION:
        import cpsm
        cpsm.LoadGameSkill()
        return
    try:
        skill.LoadSkillData()
    except Exception:
        import exception
        exception.Abort("__LoadGameSkill")


def __LoadGameEnemy():
    pass


NPC_LIST_FILE_NAME = "npclist.txt"


def _ReportNPCLine(text):
    dbg.LogBox(text)
    app.Abort()


def __LoadGameNPC():
    try:
        with open(NPC_LIST_FILE_NAME, "r") as npcList:
            lines = npcList.readlines()
    except OSError:
        dbg.LogBox("LoadLocaleError(%(srcFileName)s)" % {"srcFileName": NPC_LIST_FILE_NAME})
        app.Abort()
        raise

    for line in lines:
        tokens = (line[:-1] if line.endswith("\n") else line).split("\t")
        if not tokens[0]:
            continue
        try:
            vnum = int(tokens[0])
        except ValueError:
            _ReportNPCLine("LoadGameNPC() - %s - line #%d: %s" % (tokens, lines.index(line), line))
            continue

        if vnum and len(tokens) >= 2:
            chrmgr.RegisterRaceName(vnum, tokens[1].strip())
        elif not vnum and len(tokens) >= 3:
            chrmgr.RegisterRaceSrcName(tokens[1].strip(), tokens[2].strip())
        else:
            _ReportNPCLine("LoadGameNPC() - %d, %s - line #%d: %s " % (vnum, tokens, lines.index(line), line))


LIMIT_TOKEN_COUNT = 17
_BUILDING_SOURCE_FOLDERS = (("HEADQUARTER", "headquarter"), ("FACILITY", "facility"), ("OBJECT", "object"),
                            ("WALL", "fence"))


def _BuildingSourceFolder(buildingType):
    for typeName, folder in _BUILDING_SOURCE_FOLDERS:
        if buildingType == typeName:
            return folder
    return ""


def _BuildingMaterials(uiGuild, material):
    materials = ["0", "0", "0"]
    if not material:
        return materials
    if material[0] == "\"":
        material = material[1:]
    if not material:
        raise ValueError("a building's MATERIAL column is a lone double quote")
    if material[-1] == "\"":
        material = material[:-1]
    slotOfId = {
        uiGuild.MATERIAL_STONE_ID: uiGuild.MATERIAL_STONE_INDEX,
        uiGuild.MATERIAL_LOG_ID: uiGuild.MATERIAL_LOG_INDEX,
        uiGuild.MATERIAL_PLYWOOD_ID: uiGuild.MATERIAL_PLYWOOD_INDEX,
    }
    for materialItem in material.split("/"):
        parts = materialItem.split(",")
        if len(parts) != 2:
            continue
        slot = slotOfId.get(int(parts[0]))
        if slot is not None:
            materials[slot] = parts[1]
    return materials


def _IsDigits(text):
    # Column 0 must be a run of ASCII digits; str.isdigit also takes other scripts' digits.
    return bool(text) and all("0" <= character <= "9" for character in text)


def LoadGuildBuildingList(filename):
    import uiGuild
    uiGuild.BUILDING_DATA_LIST = []

    handle = app.OpenTextFile(filename)
    try:
        for index in range(app.GetTextFileLineCount(handle)):
            line = app.GetTextFileLine(handle, index)
            tokens = line.split("\t")
            if not _IsDigits(tokens[0]):
                continue
            if len(tokens) < LIMIT_TOKEN_COUNT:
                dbg.TraceError("Strange token count [%d/%d] [%s]" % (len(tokens), LIMIT_TOKEN_COUNT, line))
                continue

            enableFlag = int(tokens[16])
            if enableFlag == 0:
                continue

            vnum = int(tokens[0])
            buildingType = tokens[1]
            name = tokens[2]
            localName = tokens[3]
            xRotLimit = int(tokens[8])
            yRotLimit = int(tokens[9])
            zRotLimit = int(tokens[10])
            price = tokens[11]
            material = tokens[12]

            folderName = _BuildingSourceFolder(buildingType)
            materialList = _BuildingMaterials(uiGuild, material)

            chrmgr.RegisterRaceSrcName(name, folderName)
            chrmgr.RegisterRaceName(vnum, name)

            uiGuild.BUILDING_DATA_LIST.append({
                "VNUM": vnum,
                "TYPE": buildingType,
                "NAME": name,
                "LOCAL_NAME": localName,
                "X_ROT_LIMIT": xRotLimit,
                "Y_ROT_LIMIT": yRotLimit,
                "Z_ROT_LIMIT": zRotLimit,
                "PRICE": price,
                "MATERIAL": materialList,
                "SHOW": enableFlag != 2,
            })
    finally:
        app.CloseTextFile(handle)


def LoadGameData(name):
    loader = loadGameDataDict.get(name, 0)
    if not loader:
        return
    # Marked done before it runs, so a failing loader is never run again.
    loadGameDataDict[name] = 0
    try:
        loader()
    except Exception:
        print(name)
        import exception
        exception.Abort("LoadGameData")
        raise


RACE_HEIGHT_FILE_NAME = "locale/common/race_height.txt"

if app.ENABLE_RACE_HEIGHT:
    def __LoadRaceHeight():
        try:
            with open(RACE_HEIGHT_FILE_NAME, "r") as heights:
                lines = heights.readlines()
        except OSError:
            return

        for line in lines:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            tokens = line.split("\t")
            if not tokens or not tokens[0]:
                continue
            chrmgr.SetRaceHeight(int(tokens[0]), float(tokens[1]))


def _NPCFolder(name):
    return "d:/quor vuva/npc/" + name + "/"


def _RegisterGeneralMotions(rows):
    for row in rows:
        chrmgr.RegisterMotionData(chr.MOTION_MODE_GENERAL, *row)


def SetMovingNPC(race, name):
    chrmgr.CreateRace(race)
    chrmgr.SelectRace(race)
    chrmgr.SetPathName(_NPCFolder(name))
    chrmgr.RegisterMotionMode(chr.MOTION_MODE_GENERAL)
    _RegisterGeneralMotions((
        (chr.MOTION_WAIT, "wait.msa"),
        (chr.MOTION_WALK, "walk.msa"),
        (chr.MOTION_RUN, "run.msa"),
        (chr.MOTION_DEAD, "die.msa"),
    ))
    chrmgr.LoadRaceData(name + ".msm")


def SetOneNPC(race, name):
    chrmgr.CreateRace(race)
    chrmgr.SelectRace(race)
    chrmgr.SetPathName(_NPCFolder(name))
    chrmgr.RegisterMotionMode(chr.MOTION_MODE_GENERAL)
    _RegisterGeneralMotions(((chr.MOTION_WAIT, "wait.msa"),))
    chrmgr.LoadRaceData(name + ".msm")


def SetGuard(race, name):
    chrmgr.CreateRace(race)
    chrmgr.SelectRace(race)
    chrmgr.SetPathName(_NPCFolder(name))
    chrmgr.LoadRaceData(name + ".msm")
    chrmgr.RegisterMotionMode(chr.MOTION_MODE_GENERAL)
    _RegisterGeneralMotions((
        (chr.MOTION_SPAWN, "00.msa"),
        (chr.MOTION_WAIT, "00.msa"),
        (chr.MOTION_RUN, "03.msa"),
        (chr.MOTION_DAMAGE, "30.msa", 50),
        (chr.MOTION_DAMAGE, "30_1.msa", 50),
        (chr.MOTION_DAMAGE_BACK, "34.msa", 50),
        (chr.MOTION_DAMAGE_BACK, "34_1.msa", 50),
        (chr.MOTION_DAMAGE_FLYING, "32.msa"),
        (chr.MOTION_STAND_UP, "33.msa"),
        (chr.MOTION_DAMAGE_FLYING_BACK, "35.msa"),
        (chr.MOTION_STAND_UP_BACK, "36.msa"),
        (chr.MOTION_DEAD, "31.msa"),
        (chr.MOTION_DEAD_BACK, "37.msa"),
        (chr.MOTION_NORMAL_ATTACK, "20.msa"),
    ))
    chrmgr.RegisterNormalAttack(chr.MOTION_MODE_GENERAL, chr.MOTION_NORMAL_ATTACK)


def SetWarp(race):
    chrmgr.CreateRace(race)
    chrmgr.SelectRace(race)
    chrmgr.SetPathName("d:/quor vuva/npc/warp/")
    chrmgr.LoadRaceData("warp.msm")
    chrmgr.RegisterMotionMode(chr.MOTION_MODE_GENERAL)
    _RegisterGeneralMotions(((chr.MOTION_WAIT, "wait.msa"),))


def SetDoor(race, name):
    chrmgr.CreateRace(race)
    chrmgr.SelectRace(race)
    chrmgr.SetPathName(_NPCFolder(name))
    chrmgr.LoadRaceData(name + ".msm")
    chrmgr.RegisterMotionMode(chr.MOTION_MODE_GENERAL)
    _RegisterGeneralMotions(((chr.MOTION_WAIT, "close_wait.msa"), (chr.MOTION_DEAD, "open.msa")))


def SetGuildBuilding(race, name, grade):
    chrmgr.CreateRace(race)
    chrmgr.SelectRace(race)
    chrmgr.SetPathName("d:/quor vuva/guild/building/%s/" % name)
    chrmgr.LoadRaceData("%s%02d.msm" % (name, grade))
    chrmgr.RegisterMotionMode(chr.MOTION_MODE_GENERAL)


_OLD_ONE_NPCS = ((9001, "arms"), (9002, "defence"), (9003, "goods"), (9004, "bank"), (9005, "hotel_grandfa"),
                 (9006, "hotel_grandma"), (9007, "arms"), (9008, "defence"), (9009, "sailor"))
_OLD_MOVING_NPCS = ((20001, "alchemist"), (20002, "auntie"), (20003, "baby_and_mom"), (20004, "beggar"),
                    (20005, "ceramist"), (20006, "girl_lost_elder_brother"), (20007, "hotel_grandfa"),
                    (20008, "mr_restaurant"), (20009, "oldster"), (20010, "peddler"), (20011, "plant_researcher"),
                    (20012, "rice_cake_seller"), (20013, "sailor"), (20014, "timid_boy"), (20015, "woodcutter"),
                    (20016, "blacksmith"), (20017, "musician"), (20018, "doctor"), (20019, "hunter"),
                    (20020, "old_pirate"), (20021, "widow"), (20022, "young_merchant"), (20023, "bookworm"),
                    (20024, "yu_hwa_rang"), (20041, "beggar"), (20042, "peddler"))
_OLD_PATROLS = ((20300, "red_patrol_spear"), (20320, "yellow_patrol_spear"), (20340, "blue_patrol_spear"))
_OLD_GUARDS = ((11000, "yellow_patrol_spear"), (11001, "yellow_patrol_bow"), (11002, "blue_patrol_spear"),
               (11003, "blue_patrol_bow"), (11004, "red_patrol_spear"), (11005, "red_patrol_bow"))
_OLD_DOORS = ((13000, "wooden_door"), (13001, "stone_door"))


def OLD_SetNPC():
    for race, name in _OLD_ONE_NPCS:
        SetOneNPC(race, name)
    for race, name in _OLD_MOVING_NPCS:
        SetMovingNPC(race, name)
    for firstRace, name in _OLD_PATROLS:
        for race in range(firstRace, firstRace + 8):
            SetGuard(race, name)
    for counter in range(18):
        SetWarp(10001 + counter)
    for race, name in _OLD_GUARDS:
        SetGuard(race, name)

    chrmgr.CreateRace(12000)
    chrmgr.SelectRace(12000)
    chrmgr.SetPathName("d:/quor Vuva/npc/campfire/")
    chrmgr.LoadRaceData("campfire.msm")

    for race, name in _OLD_DOORS:
        SetDoor(race, name)


loadGameDataDict = {
    "INIT": __InitData,
    "SOUND": __LoadGameSound,
    "EFFECT": __LoadGameEffect,
    "WARRIOR": __LoadGameWarrior,
    "ASSASSIN": __LoadGameAssassin,
    "SURA": __LoadGameSura,
    "SHAMAN": __LoadGameShaman,
    "SKILL": __LoadGameSkill,
    "ENEMY": __LoadGameEnemy,
    "NPC": __LoadGameNPC,
}
if app.ENABLE_WOLFMAN_CHARACTER:
    loadGameDataDict["WOLFMAN"] = __LoadGameWolfman
if app.ENABLE_RACE_HEIGHT:
    loadGameDataDict["RACE_HEIGHT"] = __LoadRaceHeight
