"""The game data registration's part of the sample data set: a placeholder for every effect
script, fly data file, race definition, motion description and sound the loading steps name, so
that every step completes without a missing file. Each kind is the smallest file its loader
accepts. Every motion description and race definition names one shared model file, which holds a
one-triangle model, which faces the model previews' camera, and a one-second motion of its root
bone."""
import io
import json
import struct
import wave

# The shared model and motion file every race definition and motion description names.
SHARED_MODEL = "d:/quor vuva/pc/common/sample/sample.gr2"

EFFECT_SCRIPT = "BoundingSphereRadius 10.0\nBoundingSpherePosition 0.0 0.0 0.0\n"
FLY_DATA = "InitialVelocity 600.0\nRange 2000.0\n"
MOTION_DESCRIPTION = "MotionFileName \"%s\"\nMotionDuration 1.0\n" % SHARED_MODEL
RACE_DEFINITION = "BaseModelFileName \"%s\"\n" % SHARED_MODEL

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
    ("d:/quor vuva/pc/assassin/effect/", ("gyeonggong_loop",)),
    ("d:/quor vuva/pc/common/effect/armor/", ("acc_01", "armor-4-2-1", "armor-4-2-2", "armor-5-1", "armor_7", "armor_8",
                                              "armor_9")),
    ("d:/quor vuva/pc/common/effect/sword/", tuple("sword_%d%s" % (grade, kind) for grade in (7, 8, 9)
                                                   for kind in ("", "_b", "_f", "_s"))),
    ("d:/quor vuva/pc/shaman/effect/", ("10kwaesok_loop", "3hosin_loop", "6gicheon_hand", "boho_loop",
                                        "jeungryeok_hand")),
    ("d:/quor vuva/pc/sura/effect/", ("fear_loop", "gwigeom_loop", "heuksin_loop", "jumagap_loop", "muyeong_loop",
                                      "pabeop_loop")),
    ("d:/quor vuva/pc/warrior/effect/", ("geom_spear_loop", "geom_sword_loop", "gyeokgongjang_loop")),
    ("auto_hunt/effect/", ("affect",)),
    ("locale/common/effect/", ("gm",)),
    ("season1/effect/", ("paymessage_decide", "paymessage_warning")),
)

# The indexed fly data by folder (names without ".msf").
FLIES = (
    ("d:/quor vuva/effect/etc/gathering/", ("ga_piece_blue_big", "ga_piece_blue_small", "ga_piece_blue_warrior_small",
                                            "ga_piece_red_big", "ga_piece_red_small", "ga_piece_red_smallest",
                                            "ga_piece_yellow_small2")),
    ("d:/quor vuva/effect/etc/firecracker/", tuple("firecracker_%s" % n for n in ("1", "2", "3", "4", "5", "6",
                                                                                   "xmas"))),
    ("d:/quor vuva/pc/assassin/effect/", ("arrow_02",)),
    ("d:/quor vuva/pc/shaman/effect/", ("pokroe",)),
    ("d:/quor vuva/pc/sura/effect/", ("muyeong_fly",)),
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
GENERAL = ("wait", "walk", "run") + DAMAGES + ("damage_flying", "falling_stand", "back_damage_flying",
                                              "back_falling_stand", "dead", "dig", "attack", "attack_1")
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
    (("d:/quor vuva/pc/warrior/", "d:/quor vuva/pc2/warrior/"), (
        ("general/", GENERAL + ("wait_1",)),
        ("skill/", _skills(("samyeon", "palbang", "jeongwi", "geomgyeong", "tanhwan", "gigongcham", "gyeoksan",
                            "daejin", "cheongeun", "geompung"))),
        ("onehand_sword/", WEAPON + ("wait_1",)),
        ("twohand_sword/", WEAPON + ("wait_1",)),
        ("horse/", HORSE),
        ("horse_onehand_sword/", RIDING_WEAPON + ("skill_splash",)),
        ("horse_twohand_sword/", RIDING_WEAPON + ("skill_splash",)),
    )),
    (("d:/quor vuva/pc/assassin/", "d:/quor vuva/pc2/assassin/"), (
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
    (("d:/quor vuva/pc/sura/", "d:/quor vuva/pc2/sura/"), (
        ("general/", GENERAL),
        ("skill/", _skills(("swaeryeong", "yonggwon", "gwigeom", "gongpo", "jumagap", "pabeop", "maryeong", "hwayeom",
                            "muyeong", "heuksin", "tusok", "mahwan"))),
        ("onehand_sword/", WEAPON),
        ("horse/", HORSE + ("skill_splash",)),
        ("horse_onehand_sword/", RIDING_WEAPON),
    )),
    (("d:/quor vuva/pc/shaman/", "d:/quor vuva/pc2/shaman/"), (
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


def _glb(document, binary):
    """A glTF binary container: the JSON chunk padded with blanks, the binary chunk with zeros."""
    text = json.dumps(document, separators=(",", ":")).encode("ascii")
    text += b" " * (-len(text) % 4)
    binary += b"\0" * (-len(binary) % 4)
    total = 12 + 8 + len(text) + 8 + len(binary)
    return (struct.pack("<4sII", b"glTF", 2, total) + struct.pack("<I4s", len(text), b"JSON") + text +
            struct.pack("<I4s", len(binary), b"BIN\0") + binary)


def shared_model():
    """One root bone "Bip01" carrying a rigid triangle, and a one-second motion "motion" that
    lifts the bone and sets it down. The triangle stands upright facing the negative y axis,
    where the model previews put their camera, and is bound to a plain two-sided material: the
    renderer draws a mesh only through its materials."""
    positions = (-20.0, 0.0, 0.0, 20.0, 0.0, 0.0, 0.0, 0.0, 40.0)
    times = (0.0, 0.5, 1.0)
    lifts = (0.0, 0.0, 0.0, 0.0, 0.0, 5.0, 0.0, 0.0, 0.0)
    normals = (0.0, -1.0, 0.0) * 3
    binary = (struct.pack("<9f", *positions) + struct.pack("<3H", 0, 1, 2) + b"\0\0" + struct.pack("<3f", *times) +
              struct.pack("<9f", *lifts) + struct.pack("<9f", *normals))
    views = [(0, 36), (36, 6), (44, 12), (56, 36), (92, 36)]
    document = {
        "asset": {"version": "2.0", "generator": "sample data set"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Bip01", "mesh": 0}],
        "meshes": [{"name": "sample", "primitives": [{"attributes": {"POSITION": 0, "NORMAL": 4}, "indices": 1,
                                                     "material": 0}]}],
        "materials": [{"name": "sample", "doubleSided": True}],
        "animations": [{"name": "motion",
                        "samplers": [{"input": 2, "output": 3, "interpolation": "LINEAR"}],
                        "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}],
        "buffers": [{"byteLength": len(binary)}],
        "bufferViews": [{"buffer": 0, "byteOffset": offset, "byteLength": length} for offset, length in views],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [-20.0, 0.0, 0.0],
             "max": [20.0, 0.0, 40.0]},
            {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"},
            {"bufferView": 2, "componentType": 5126, "count": 3, "type": "SCALAR", "min": [0.0], "max": [1.0]},
            {"bufferView": 3, "componentType": 5126, "count": 3, "type": "VEC3"},
            {"bufferView": 4, "componentType": 5126, "count": 3, "type": "VEC3"},
        ],
    }
    return _glb(document, binary)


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
    """The pack entries with a folder: effects, fly data, motions, the shared model and sounds."""
    entries = {SHARED_MODEL: shared_model()}
    for folder, stems in EFFECTS:
        entries.update((folder + stem + ".mse", EFFECT_SCRIPT) for stem in stems)
    for folder, stems in FLIES:
        entries.update((folder + stem + ".msf", FLY_DATA) for stem in stems)
    entries.update((name, MOTION_DESCRIPTION) for name in motion_names())
    tone = sound()
    entries.update((name, tone) for name in SOUNDS)
    return entries


def root_files():
    """The entries without a folder, which live in the root pack: the race definitions."""
    return {name: RACE_DEFINITION for name in RACE_DEFINITIONS}
