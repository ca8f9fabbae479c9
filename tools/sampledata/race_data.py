"""The game data registration's part of the sample data set: a placeholder for every effect
script and fly data file the loading steps name, the item sounds, and the playable races: per
race a race definition with both body shapes, the plate armour's look and its collision spheres,
a model per shape (built by character_models on the upright skeleton, in the race's colours and
pictures), and a motion
description for every motion the registration names, each on one of the shared motions of the
upright skeleton, with its footsteps, blows and falls."""
import io
import struct
import wave
import zlib

import character_models
import map_data

# The asset folders of the playable races: the base gender's and the other one's.
PC, PC2 = "d:/quor vuva/pc/", "d:/quor vuva/pc2/"

EFFECT_SCRIPT = "BoundingSphereRadius 10.0\nBoundingSpherePosition 0.0 0.0 0.0\n"
FLY_DATA = "InitialVelocity 600.0\nRange 2000.0\n"

# Effect scripts by folder (names without ".mse"): the common, character, affect, refined-item,
# tag and emoticon effects of both registration paths.
EFFECTS = (
    ("d:/quor vuva/effect/affect/", ("slow",)),
    ("d:/quor vuva/effect/affect/damagevalue/", ("critical", "damage", "damage_1", "miss", "nontarget", "poison",
                                                 "target", "target_miss")),
    ("d:/quor vuva/effect/etc/appear_die/", ("monster_appear", "monster_die")),
    ("d:/quor vuva/effect/etc/boss_eff/", ("boss_icon",)),
    ("d:/quor vuva/effect/etc/buff/", ("buff_item1", "buff_item2", "buff_item3", "buff_item4", "buff_item6",
                                       "buff_item7")),
    ("d:/quor vuva/effect/etc/click/", ("click", "click_glow_select", "click_select")),
    ("d:/quor vuva/effect/etc/direction/", ("direction_land",)),
    ("d:/quor vuva/effect/etc/dust/", ("dust", "running_dust")),
    ("d:/quor vuva/effect/etc/emoticon/", ("!_mix_back", "aha", "angry", "fish", "gloom", "happy", "love_l", "love_s",
                                           "money", "question", "sorry", "sweat")),
    ("d:/quor vuva/effect/etc/empire/", ("empire_a", "empire_b", "empire_c")),
    ("d:/quor vuva/effect/etc/firecracker/", ("newyear_firecracker", "paing_i")),
    ("d:/quor vuva/effect/etc/guild_war_flag/", ("flag_blue", "flag_red", "flag_yellow")),
    ("d:/quor vuva/effect/etc/levelup_1/", ("level_up",)),
    ("d:/quor vuva/effect/etc/ready/", ("ready",)),
    ("d:/quor vuva/effect/etc/recuperation/", ("autodrugup_blue", "autodrugup_red", "drugup_blue", "drugup_green",
                                               "drugup_purple", "drugup_red")),
    ("d:/quor vuva/effect/etc/skillup/", ("skillup_1",)),
    ("d:/quor vuva/effect/etc/stun/", ("stun", "stun_loop")),
    ("d:/quor vuva/effect/hit/", ("critical", "gwantong", "percent_damage1", "percent_damage2", "percent_damage3")),
    ("d:/quor vuva/effect/hit/blow_1/", ("blow_1_low",)),
    ("d:/quor vuva/effect/hit/blow_electric/", ("light_1_blow", "light_1_body", "light_1_weapon")),
    ("d:/quor vuva/effect/hit/blow_flame/", ("flame_3_blow", "flame_3_body", "flame_3_weapon", "flame_loop")),
    ("d:/quor vuva/effect/hit/blow_poison/", ("poison_loop",)),
    ("d:/quor vuva/effect/tag/", ("kick", "kral_lonca", "kral_oyuncu", "revadi_hukumdari", "tiktok_oyuncu", "twitch",
                                  "youtube") + tuple("sira_%d" % n for n in range(23) if n not in (7, 8))),
    ("d:/quor vuva/effect/vuld/varek_loop_effect/", ("queue_effect_purple",)),
    ("d:/quor vuva/item/", ("bow_sv1", "bow_sv2", "bow_sv3", "dagger_sv1", "dagger_sv2", "dagger_sv3", "fan_sv1",
                            "fan_sv2", "fan_sv3", "sword_blue", "sword_green", "sword_orange", "sword_purple",
                            "sword_sv1", "sword_sv2", "sword_sv3", "sword_yellow")),
    (PC + "assassin/effect/", ("gyeonggong_loop",)),
    (PC + "common/effect/armor/", ("acc_01", "armor-4-2-1", "armor-4-2-2", "armor-5-1", "armor_7", "armor_8",
                                   "armor_9")),
    (PC + "common/effect/sword/", tuple("sword_%d%s" % (grade, kind) for grade in (7, 8, 9)
                                        for kind in ("", "_b", "_f", "_s"))),
    (PC + "shaman/effect/", ("10kwaesok_loop", "3hosin_loop", "6gicheon_hand", "boho_loop",
                             "jeungryeok_hand")),
    (PC + "sura/effect/", ("fear_loop", "gwigeom_loop", "heuksin_loop", "jumagap_loop", "muyeong_loop",
                           "pabeop_loop")),
    (PC + "warrior/effect/", ("geom_spear_loop", "geom_sword_loop", "gyeokgongjang_loop")),
    ("auto_hunt/effect/", ("affect",)),
    ("locale/common/effect/", ("gm",)),
    ("season1/effect/", ("paymessage_decide", "paymessage_warning")),
)

# The indexed fly data by folder (names without ".msf").
FLIES = (
    (
        "d:/quor vuva/effect/etc/gathering/",
        (
            "ga_piece_blue_big",
            "ga_piece_blue_small",
            "ga_piece_blue_warrior_small",
            "ga_piece_red_big",
            "ga_piece_red_small",
            "ga_piece_red_smallest",
            "ga_piece_yellow_small2",
        ),
    ),
    (
        "d:/quor vuva/effect/etc/firecracker/",
        tuple("firecracker_%s" % n for n in ("1", "2", "3", "4", "5", "6", "xmas")),
    ),
    (PC + "assassin/effect/", ("arrow_02",)),
    (PC + "shaman/effect/", ("pokroe",)),
    (PC + "sura/effect/", ("muyeong_fly",)),
)

# The item use and drop sounds.
SOUNDS = ("sound/ui/drop.wav", "sound/ui/eat_potion.wav", "sound/ui/equip_bow.wav", "sound/ui/equip_metal_armor.wav",
          "sound/ui/equip_metal_weapon.wav", "sound/ui/equip_ring_amulet.wav", "sound/ui/potal_scroll.wav")

# The race definitions of the eight playable races, read by name alone.
RACE_DEFINITIONS = ("#warrior_m.msm", "#warrior_w.msm", "#assassin_w.msm", "#assassin_m.msm", "#sura_m.msm",
                    "#sura_w.msm", "#shaman_w.msm", "#shaman_m.msm")

# Motion descriptions (names without ".msa") of the folders every job has.
DAMAGES = ("damage", "damage_1", "damage_2", "damage_3")
COMBOS = tuple("combo_%02d" % n for n in range(1, 8))
INTRO = ("wait", "selected", "not_selected")
GENERAL = ("wait", "walk", "run") + DAMAGES + (
    "damage_flying",
    "falling_stand",
    "back_damage_flying",
    "back_falling_stand",
    "dead",
    "dig",
    "attack",
    "attack_1",
)
ACTION = ("clap", "cheers_1", "cheers_2") + tuple("dance_%d" % n for n in range(1, 7)) + (
    "congratulation", "forgive", "angry", "attractive", "sad", "shy", "cheerup", "banter", "joy", "slap_hit",
    "slap_hurt") + tuple("%s_with_%s" % (kiss, job) for kiss in ("kiss", "french_kiss")
                         for job in ("warrior", "assassin", "sura", "shaman"))
WEDDING = ("wait", "walk")
FISHING = ("wait", "walk", "run", "throw", "fishing_wait", "fishing_cancel", "fishing_react", "fishing_catch",
           "fishing_fail")
HORSE = ("wait", "wait_1", "wait_2", "walk", "run", "damage", "dead", "skill_charge")
WEAPON = ("wait", "walk", "run") + DAMAGES + COMBOS
RIDING_WEAPON = ("combo_01", "combo_02", "combo_03", "skill_wildattack")
GUILD_SKILLS = ("guild_yongsinuipi", "guild_yongsinuichukbok", "guild_seonghwigap", "guild_gasokhwa",
                "guild_yongsinuibunno", "guild_jumunsul")
GRADE_SUFFIXES = ("", "_2", "_3", "_4")


def _skills(stems, firstGradeStems=None):
    """Every grade of every stem; firstGradeStems replaces the stems of the first grade."""
    names = [stem + suffix for suffix in GRADE_SUFFIXES[1:] for stem in stems]
    return tuple(firstGradeStems or stems) + tuple(names) + GUILD_SKILLS


_SHAMAN_STEMS = ("bipabu", "yongpa", "paeryong", "hosin", "boho", "gicheon", "noejeon", "byeorak", "pokroe",
                 "jeongeop", "kwaesok", "jeungryeok")
_SHAMAN_TARGETED = ("hosin", "boho", "gicheon", "jeongeop", "kwaesok", "jeungryeok")

# Per job: the folders of its "pc" and "pc2" races, and its motion sub-folders.
JOBS = (
    ((PC + "warrior/", PC2 + "warrior/"), (
        ("general/", GENERAL + ("wait_1",)),
        ("skill/", _skills(("samyeon", "palbang", "jeongwi", "geomgyeong", "tanhwan", "gigongcham", "gyeoksan",
                            "daejin", "cheongeun", "geompung"))),
        ("onehand_sword/", WEAPON + ("wait_1",)),
        ("twohand_sword/", WEAPON + ("wait_1",)),
        ("horse/", HORSE),
        ("horse_onehand_sword/", RIDING_WEAPON + ("skill_splash",)),
        ("horse_twohand_sword/", RIDING_WEAPON + ("skill_splash",)),
    )),
    ((PC + "assassin/", PC2 + "assassin/"), (
        ("general/", GENERAL + ("wait_1",)),
        ("skill/", _skills(("amseup", "gungsin", "charyun", "eunhyeong", "sangong", "yeonsa", "gwangyeok", "hwajo",
                            "gyeonggong", "dokgigung"))),
        ("onehand_sword/", WEAPON + ("wait_1",)),
        ("dualhand_sword/", WEAPON + ("wait_1", "combo_08")),
        ("bow/", ("wait", "wait_1", "walk", "run") + DAMAGES + ("attack",)),
        ("horse/", HORSE),
        ("horse_onehand_sword/", RIDING_WEAPON + ("skill_splash",)),
        ("horse_dualhand_sword/", RIDING_WEAPON + ("skill_splash",)),
        ("horse_bow/", ("wait", "wait_1", "wait_2", "run", "damage", "dead", "attack", "skill_wildattack",
                        "skill_splash")),
    )),
    ((PC + "sura/", PC2 + "sura/"), (
        ("general/", GENERAL),
        ("skill/", _skills(("swaeryeong", "yonggwon", "gwigeom", "gongpo", "jumagap", "pabeop", "maryeong", "hwayeom",
                            "muyeong", "heuksin", "tusok", "mahwan"))),
        ("onehand_sword/", WEAPON),
        ("horse/", HORSE + ("skill_splash",)),
        ("horse_onehand_sword/", RIDING_WEAPON),
    )),
    ((PC + "shaman/", PC2 + "shaman/"), (
        ("general/", GENERAL),
        ("skill/", _skills(_SHAMAN_STEMS, tuple(stem + "_target" if stem in _SHAMAN_TARGETED else stem
                                                for stem in _SHAMAN_STEMS))),
        ("fan/", WEAPON),
        ("bell/", WEAPON),
        ("horse/", HORSE + ("skill_splash",)),
        ("horse_fan/", RIDING_WEAPON),
        ("horse_bell/", RIDING_WEAPON),
    )),
)
# The folders every race has besides its job's own.
COMMON_FOLDERS = (("intro/", INTRO), ("action/", ACTION), ("wedding/", WEDDING), ("fishing/", FISHING))


def motion_names():
    """Every motion description's pack file name."""
    names = []
    for roots, folders in JOBS:
        for root in roots:
            for folder, stems in COMMON_FOLDERS + folders:
                names.extend(root + folder + stem + ".msa" for stem in stems)
    return names


# Per playable race: its definition file, its folder, whether it is a woman, and its colours
# (main, trim, cloth, hair) and the pattern of its main material for shapes 0 and 1.
_WARRIOR, _ASSASSIN, _SURA, _SHAMAN = ("bands", "mail"), ("weave", "bands"), ("bands", "mail"), ("weave", "bands")
PLAYERS = (
    ("#warrior_m.msm", PC + "warrior/", False, (0xFF8A2A22, 0xFFB8B8C0, 0xFF4A3A2A, 0xFF2A1A10), _WARRIOR),
    ("#warrior_w.msm", PC2 + "warrior/", True, (0xFFA03A30, 0xFFB8B8C0, 0xFF4A3A2A, 0xFF6A3A1A), _WARRIOR),
    ("#assassin_w.msm", PC + "assassin/", True, (0xFF2A5A34, 0xFF1A1A1A, 0xFF1E2A22, 0xFF101010), _ASSASSIN),
    ("#assassin_m.msm", PC2 + "assassin/", False, (0xFF24502E, 0xFF1A1A1A, 0xFF1E2A22, 0xFF101010), _ASSASSIN),
    ("#sura_m.msm", PC + "sura/", False, (0xFF4A2A6A, 0xFFC09A30, 0xFF2A1A3A, 0xFFE0E0E0), _SURA),
    ("#sura_w.msm", PC2 + "sura/", True, (0xFF5A3078, 0xFFC09A30, 0xFF2A1A3A, 0xFFE0E0E0), _SURA),
    ("#shaman_w.msm", PC + "shaman/", True, (0xFFE4E4F0, 0xFF3A70C0, 0xFF6A80B0, 0xFF202040), _SHAMAN),
    ("#shaman_m.msm", PC2 + "shaman/", False, (0xFFDCDCEA, 0xFF3A70C0, 0xFF6A80B0, 0xFF202040), _SHAMAN),
)
SKIN = 0xFFE0B090
BOOT = 0xFF3A2A1E
# The player's two shapes to choose at creation, and the look of the plate armour (the shape its
# item's value 3 names), which puts it on whatever shape the body had.
PLATE = 2
SHAPES = (0, 1, PLATE)
# A second shape is a darker, armoured version of the first; the plate armour is steel mail.
ARMOUR_SHADE = 0.75
PLATE_STEEL = 0xFF8C949E


def _shade(colour, factor):
    return 0xFF000000 | sum(min(255, int(((colour >> s) & 0xFF) * factor)) << s for s in (16, 8, 0))


def _build(woman):
    """Shoulders, chest and hips."""
    return (20, 15, 14) if woman else (25, 20, 16)


def body_file(folder, shape):
    return "%ssample/body_%d.gr2" % (folder, shape)


def _textures(folder, shape):
    return {material: "%ssample/%s_%d.tga" % (folder, material, shape)
            for material in ("main", "trim", "cloth", "skin", "hair", "boot")}


def texture_files(definition):
    """The pictures of every shape of a race."""
    _, folder, _, (main, trim, cloth, hair), patterns = next(p for p in PLAYERS if p[0] == definition)
    out = {}
    for shape in SHAPES:
        shade = ARMOUR_SHADE if shape else 1.0
        body = (PLATE_STEEL, trim, "mail") if shape == PLATE else (_shade(main, shade), trim, patterns[shape])
        colours = {"main": body, "trim": (trim, trim, "plain"),
                   "cloth": (_shade(cloth, shade), cloth, "weave"), "skin": (SKIN, SKIN, "plain"),
                   "hair": (hair, hair, "plain"), "boot": (BOOT, BOOT, "plain")}
        for material, name in _textures(folder, shape).items():
            colour, trim_colour, pattern = colours[material]
            out[name] = character_models.texture(map_data.tga, colour, trim_colour, pattern)
    return out


def body_model(definition, shape):
    """The model of one shape of a race."""
    _, folder, woman, _, _ = next(p for p in PLAYERS if p[0] == definition)
    shoulders, chest, hips = _build(woman)
    parts = character_models.human_body(_textures(folder, shape), chest, hips, long_hair=woman, skirt=woman,
                                        armour=shape != 0)
    return character_models.model(definition[1:-4], character_models.human_bones(shoulders), parts)


def race_definition(definition):
    """The race definition: the base model, every shape and the collision spheres."""
    _, folder, _, _, _ = next(p for p in PLAYERS if p[0] == definition)
    lines = ["ScriptType RaceDataScript", "", "BaseModelFileName \"%s\"" % body_file(folder, 0), "",
             "Group ShapeData", "{", "    PathName \"%ssample/\"" % folder, "    ShapeDataCount %d" % len(SHAPES)]
    for shape in SHAPES:
        lines += ["    Group ShapeData%02d" % shape, "    {", "        ShapeIndex %d" % shape,
                  "        Model \"body_%d.gr2\"" % shape, "    }"]
    lines += ["}", ""]
    return "\n".join(lines) + character_models.attaching_data(character_models.HUMAN_BODY,
                                                              character_models.HUMAN_DEFENDING)


# The shared motion each motion description plays, by sub-folder and file stem; a stem not
# listed plays the motion of its folder's default.
_GENERAL_KINDS = {"wait": "stand", "wait_1": "stand", "wait_2": "stand", "walk": "walk", "run": "run",
                  "damage": "damage", "damage_1": "damage_side", "damage_2": "damage_back",
                  "damage_3": "damage_back", "damage_flying": "knockdown", "falling_stand": "standup",
                  "back_damage_flying": "knockdown_back", "back_falling_stand": "standup_back", "dead": "dead",
                  "dig": "dig", "attack": "punch", "attack_1": "punch", "skill_charge": "skill_thrust",
                  "skill_wildattack": "skill_spin", "skill_splash": "skill_overhead"}
_COMBO_KINDS = ("slash", "sweep", "thrust", "overhead", "spin", "slash", "sweep", "overhead")
_ACTION_KINDS = {"clap": "clap", "cheers_1": "cheer", "cheers_2": "cheer", "congratulation": "bow", "forgive": "bow",
                 "angry": "angry", "attractive": "dance_2", "sad": "sad", "shy": "shy", "cheerup": "wave",
                 "banter": "wave", "joy": "joy", "slap_hit": "slap", "slap_hurt": "slapped"}
_FISHING_KINDS = {"throw": "throw", "fishing_wait": "hold", "fishing_cancel": "stand", "fishing_react": "pull",
                  "fishing_catch": "pull", "fishing_fail": "sad"}
_INTRO_KINDS = {"wait": "stand", "selected": "pose", "not_selected": "stand"}
_SKILL_KINDS = ("skill_slash", "skill_sweep", "skill_thrust", "skill_overhead", "skill_spin")


def motion_kind(name):
    """The shared motion a motion description's file plays."""
    folder, stem = name.rsplit("/", 2)[-2:]
    stem = stem[:-4]
    if folder == "intro":
        return _INTRO_KINDS[stem]
    if folder == "action":
        if stem.startswith("dance_"):
            return stem
        return _ACTION_KINDS.get(stem, "kiss")
    if folder == "fishing" and stem in _FISHING_KINDS:
        return _FISHING_KINDS[stem]
    if folder == "skill":
        return _SKILL_KINDS[zlib.crc32(stem.encode("ascii")) % len(_SKILL_KINDS)]
    if stem.startswith("combo_"):
        return _COMBO_KINDS[int(stem[6:]) - 1]
    if folder == "bow" and stem == "attack":
        return "thrust"
    return _GENERAL_KINDS[stem]


def motion_file(kind):
    return character_models.MOTION_FOLDER + kind + ".gr2"


def sound(frames=441, rate=22050):
    """A short, quiet 16-bit mono tone as a wave file."""
    samples = b"".join(struct.pack("<h", 2000 if (n // 25) % 2 else -2000) for n in range(frames))
    stream = io.BytesIO()
    with wave.open(stream, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(samples)
    return stream.getvalue()


def files():
    """The pack entries with a folder: effects, fly data, the playable races' models, pictures,
    motions and motion descriptions, and the sounds."""
    entries = {}
    for folder, stems in EFFECTS:
        entries.update((folder + stem + ".mse", EFFECT_SCRIPT) for stem in stems)
    for folder, stems in FLIES:
        entries.update((folder + stem + ".msf", FLY_DATA) for stem in stems)
    kinds = character_models.human_motions()
    bones = character_models.HUMAN_BONES
    for kind, motion in kinds.items():
        entries[motion_file(kind)] = character_models.motion_file(bones, motion)
    scripts = {kind: character_models.motion_script(motion_file(kind), motion) for kind, motion in kinds.items()}
    entries.update((name, scripts[motion_kind(name)]) for name in motion_names())
    for definition, folder, _, _, _ in PLAYERS:
        for shape in SHAPES:
            entries[body_file(folder, shape)] = body_model(definition, shape)
        entries.update(texture_files(definition))
    tone = sound()
    entries.update((name, tone) for name in SOUNDS)
    entries.update(character_models.sounds())
    return entries


def root_files():
    """The entries without a folder, which live in the root pack: the race definitions."""
    return {name: race_definition(name) for name in RACE_DEFINITIONS}
