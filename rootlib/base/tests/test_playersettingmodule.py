"""The game data registration module: its step table run at most once per process, the skill
slots it fills, the common data, effect, sound and race motion registrations on the script side
and through the native module, the NPC list, race heights and the guild building list."""
import types
import unittest

from configfixture import freshModule, overridden
from uifixture import workingFolder

import app
import chr
import chrmgr
import cpsm
import dbg
import exception
import item
import player

import constInfo
import playersettingmodule

psm = playersettingmodule


def private(module, name):
    """A module function whose name starts with two underscores (a class body would mangle it)."""
    return getattr(module, "__" + name)


class Journal(object):
    """Records the calls a module makes on its engine modules, in one list, in call order."""

    def __init__(self):
        self.calls = []

    def module(self, real, forward=False):
        journal = self

        class Recorder(types.ModuleType):
            def __getattr__(self, name):
                value = getattr(real, name)
                if not callable(value):
                    return value

                def call(*args):
                    journal.calls.append((real.__name__ + "." + name, args))
                    return value(*args) if forward else None

                return call

        return Recorder(real.__name__)

    def names(self):
        return [name for name, args in self.calls]

    def args(self, name):
        return [args for called, args in self.calls if called == name]


def recorded(journal, module=psm, forward=False, **extra):
    """The engine modules of the registration module, recorded into the journal."""
    modules = {name: journal.module(getattr(module, name), forward)
               for name in ("chrmgr", "player", "net", "effect", "item", "skill") if hasattr(module, name)}
    modules["emotion"] = types.SimpleNamespace(RegisterEmotionAnis=lambda path: journal.calls.append(
        ("emotion.RegisterEmotionAnis", (path,))))
    modules.update(extra)
    return overridden(module, **modules)


def nativeLoaders(journal):
    names = ("LoadInitData", "LoadGameEffect", "LoadGameWarrior", "LoadGameAssassin", "LoadGameSura", "LoadGameShaman",
             "LoadGameSound", "LoadGameSkill")
    return overridden(cpsm, **{name: (lambda n: lambda: journal.calls.append(("cpsm." + n, ())))(name)
                               for name in names})


class ModuleBodyTest(unittest.TestCase):
    def test_constants_and_tables(self):
        self.assertEqual([psm.RACE_WARRIOR_M, psm.RACE_ASSASSIN_W, psm.RACE_SURA_M, psm.RACE_SHAMAN_W,
                          psm.RACE_WARRIOR_W, psm.RACE_ASSASSIN_M, psm.RACE_SURA_W, psm.RACE_SHAMAN_M],
                         [player.MAIN_RACE_WARRIOR_M, player.MAIN_RACE_ASSASSIN_W, player.MAIN_RACE_SURA_M,
                          player.MAIN_RACE_SHAMAN_W, player.MAIN_RACE_WARRIOR_W, player.MAIN_RACE_ASSASSIN_M,
                          player.MAIN_RACE_SURA_W, player.MAIN_RACE_SHAMAN_M])
        self.assertEqual(list(range(8)), [psm.RACE_WARRIOR_M, psm.RACE_ASSASSIN_W, psm.RACE_SURA_M, psm.RACE_SHAMAN_W,
                                          psm.RACE_WARRIOR_W, psm.RACE_ASSASSIN_M, psm.RACE_SURA_W, psm.RACE_SHAMAN_M])
        self.assertEqual((psm.HORSE_SKILL_WILDATTACK, psm.HORSE_SKILL_CHARGE, psm.HORSE_SKILL_SPLASH), (171, 172, 173))
        self.assertEqual((psm.GUILD_SKILL_DRAGONBLOOD, psm.GUILD_SKILL_MAGICUP), (151, 156))
        self.assertEqual(psm.ACTIVE_GUILD_SKILL_INDEX_LIST, (152, 153, 154, 155, 156, 157))
        self.assertNotIn(psm.RACE_WARRIOR_W, psm.FACE_IMAGE_DICT)
        self.assertEqual(psm.FACE_IMAGE_DICT[psm.RACE_SHAMAN_W], "d:/quor vuva/ui/game/windows/face_shaman.sub")
        self.assertEqual(list(psm.loadGameDataDict), ["INIT", "SOUND", "EFFECT", "WARRIOR", "ASSASSIN", "SURA",
                                                      "SHAMAN", "SKILL", "ENEMY", "NPC", "RACE_HEIGHT"])

    def test_switches_decide_what_exists(self):
        with freshModule("playersettingmodule", ENABLE_RACE_HEIGHT=0) as module:
            self.assertFalse(hasattr(module, "__LoadRaceHeight"))
            self.assertNotIn("RACE_HEIGHT", module.loadGameDataDict)
            for name in ("RACE_WOLFMAN_M", "JOB_WOLFMAN", "SetNewGeneralMotions", "__LoadGameWolfmanEx"):
                self.assertFalse(hasattr(module, name), name)
        with freshModule("playersettingmodule", ENABLE_WOLFMAN_CHARACTER=1) as module:
            self.assertEqual((module.RACE_WOLFMAN_M, module.JOB_WOLFMAN), (8, 4))
            self.assertEqual(list(module.loadGameDataDict)[-2:], ["WOLFMAN", "RACE_HEIGHT"])

    def test_both_spellings_reach_one_module(self):
        import playerSettingModule
        self.assertIs(playerSettingModule, psm)


class LoadGameDataTest(unittest.TestCase):
    def test_a_step_runs_once_and_unknown_names_do_nothing(self):
        with freshModule("playersettingmodule") as module:
            runs = []
            module.loadGameDataDict["INIT"] = lambda: runs.append("INIT")
            for name in ("INIT", "INIT", "init", "WOLFMAN", "NOTHING"):
                module.LoadGameData(name)
            self.assertEqual(runs, ["INIT"])
            module.LoadGameData("ENEMY")
            self.assertEqual(module.loadGameDataDict["ENEMY"], 0)

    def test_a_failing_step_is_traced_and_aborts_once(self):
        with freshModule("playersettingmodule") as module:
            runs, aborts = [], []

            def failing():
                runs.append("SOUND")
                raise ValueError("no sound")

            def abort(title):
                aborts.append(title)
                raise SystemExit(1)

            module.loadGameDataDict["SOUND"] = failing
            with overridden(exception, Abort=abort):
                with self.assertRaises(SystemExit):
                    module.LoadGameData("SOUND")
                module.LoadGameData("SOUND")
            self.assertEqual((runs, aborts), (["SOUND"], ["LoadGameData"]))

    def test_an_abort_that_returns_raises_the_loader_error_again(self):
        with freshModule("playersettingmodule") as module:
            def failing():
                raise KeyError("step")
            module.loadGameDataDict["NPC"] = failing
            with overridden(exception, Abort=lambda title: None):
                with self.assertRaises(KeyError):
                    module.LoadGameData("NPC")


class RegisterSkillTest(unittest.TestCase):
    SENTINEL = 99

    def setUp(self):
        for slot in range(255):
            player.SetSkill(slot, self.SENTINEL)

    def slots(self, first, last):
        return [player.GetSkillIndex(slot) for slot in range(first, last + 1)]

    def test_default_slots_by_job_group_and_empire(self):
        S = self.SENTINEL
        support = [122, 123, 121, 124, 125, 129]
        cases = [
            # race, group, empire, slots 1-15, slots 101-118
            (psm.RACE_WARRIOR_M, 1, 1, [1, 2, 3, 4, 5, 0, S, S, 137, 0, 138, 0, 139, 0, S],
             support + [127, 128, 130, 131, 0, 0, 143, 144, 146, 147, 148, 149]),
            (psm.RACE_WARRIOR_W, 1, 1, [1, 2, 3, 4, 5, 0, S, S, 137, 0, 138, 0, 139, 0, S],
             support + [127, 128, 130, 131, 0, 0, 143, 144, 146, 147, 148, 149]),
            (psm.RACE_ASSASSIN_M, 2, 2, [46, 47, 48, 49, 50, 0, S, S, 137, 0, 138, 0, 139, 0, 140],
             support + [126, 128, 130, 131, 0, 0, 143, 144, 146, 147, 148, 149]),
            (psm.RACE_SURA_M, 2, 0, [76, 77, 78, 79, 80, 81, S, S, 137, 0, 138, 0, 139, 0, S],
             support + [0, 0, 130, 131, 0, 0, 143, 144, 146, 147, 148, 149]),
            (psm.RACE_SHAMAN_W, 1, 4, [91, 92, 93, 94, 95, 96, S, S, 137, 0, 138, 0, 139, 0, S],
             support + [126, 127, 128, 131, 0, 0, 143, 144, 146, 147, 148, 149]),
        ]
        for race, group, empire, groupSlots, supportSlots in cases:
            with self.subTest(race=race, group=group, empire=empire):
                self.setUp()
                psm.RegisterSkill(race, group, empire)
                self.assertEqual(self.slots(1, 15), groupSlots)
                self.assertEqual(self.slots(101, 118), supportSlots)
                self.assertEqual(self.slots(200, 200) + self.slots(210, 215), [151, 152, 153, 154, 155, 156, 157])

    def test_group_zero_writes_only_languages_and_guild_skills(self):
        psm.RegisterSkill(psm.RACE_WARRIOR_M, 0, 3)
        S = self.SENTINEL
        self.assertEqual(self.slots(1, 6), [S] * 6)
        self.assertEqual(self.slots(101, 110), [S] * 6 + [126, 127, S, S])
        self.assertEqual(self.slots(200, 200), [151])

    def test_switches_change_the_table(self):
        S = self.SENTINEL
        with overridden(psm, NEW_678TH_SKILL_ENABLE=True), overridden(app, QEL_ENABLE_PASSIVE_SKILL=0):
            psm.RegisterSkill(psm.RACE_ASSASSIN_W, 1, 1)
            self.assertEqual(self.slots(1, 6), [31, 32, 33, 34, 35, 36])
            self.assertEqual(self.slots(107, 118), [127, 128, 130, 131, 0, 0, S, S, S, S, S, S])
        self.setUp()
        with overridden(app, QEL_ENABLE_PASSIVE_SKILL=0):
            psm.RegisterSkill(psm.RACE_WARRIOR_M, 1, 1)
            self.assertEqual(self.slots(109, 112), [130, 131, S, S])

    def test_register_skill_at_lasts_until_the_next_table(self):
        psm.RegisterSkillAt(psm.RACE_SURA_W, 1, 6, 200)
        psm.RegisterSkillAt(psm.RACE_SURA_W, 1, 2, 201)
        self.assertEqual(self.slots(3, 3) + self.slots(7, 7), [201, 200])
        self.assertEqual(psm.SKILL_INDEX_DICT[psm.JOB_SURA][1][2], 201)
        self.assertEqual(psm.SKILL_INDEX_DICT[psm.JOB_SURA][1][6], 0)
        psm.RegisterSkill(psm.RACE_SURA_W, 1, 1)
        self.assertEqual(self.slots(3, 3) + self.slots(7, 7), [63, 200])

    def test_bad_arguments_reach_the_caller_before_any_slot(self):
        for call, error in ((lambda: psm.RegisterSkillAt(psm.RACE_WARRIOR_M, 3, 0, 1), KeyError),
                            (lambda: psm.RegisterSkillAt(psm.RACE_WARRIOR_M, 1, 40, 1), IndexError)):
            with self.subTest(error=error):
                self.assertRaises(error, call)
        self.assertEqual(self.slots(1, 1), [self.SENTINEL])
        # The engine answers a race that is no number with no job: no group or support slot.
        psm.RegisterSkill("warrior", 1, 1)
        self.assertEqual(self.slots(1, 1) + self.slots(101, 101), [self.SENTINEL] * 2)


class CommonDataTest(unittest.TestCase):
    def run_init(self, **appValues):
        journal = Journal()
        with freshModule("playersettingmodule") as module, overridden(app, **appValues):
            with recorded(journal, module), nativeLoaders(journal):
                private(module, "InitData")()
                private(module, "InitData")()
                self.assertEqual(module.isInitData, 1)
        return journal

    def test_the_native_path_makes_one_call(self):
        self.assertEqual(self.run_init(QEL_ENABLE_OPTIMIZATION=1).calls, [("cpsm.LoadInitData", ())])

    def test_the_script_path_registers_effects_then_races(self):
        journal = self.run_init(QEL_ENABLE_OPTIMIZATION=0)
        names = journal.names()
        self.assertEqual(names[:2], ["chrmgr.SetDustGap", "chrmgr.SetHorseDustGap"])
        self.assertEqual(journal.args("chrmgr.SetDustGap") + journal.args("chrmgr.SetHorseDustGap"), [(250,), (500,)])
        effects = journal.args("chrmgr.RegisterCacheEffect")
        self.assertEqual(len(effects), 35)
        self.assertEqual(effects[0], (chrmgr.EFFECT_DUST, "", "d:/quor vuva/effect/etc/dust/dust.mse"))
        self.assertIn((chrmgr.EFFECT_ACCE_EQUIP, "", "d:/quor vuva/effect/etc/buff/buff_item7.mse"), effects)
        pick = names.index("player.RegisterCacheEffect")
        self.assertEqual(journal.calls[pick - 1][1][0], chrmgr.EFFECT_CRITICAL)
        self.assertEqual(journal.calls[pick + 1][1][0], chrmgr.EFFECT_DAMAGE_TARGET)
        self.assertEqual(journal.args("chrmgr.CreateRace"), [(0,), (4,), (1,), (5,), (2,), (6,), (3,), (7,)])
        self.assertEqual(journal.args("chrmgr.LoadLocalRaceData")[-1], ("#shaman_m.msm",))
        self.assertEqual(journal.args("chrmgr.SetPathName")[0], ("d:/quor vuva/pc/warrior/intro/",))
        self.assertEqual(journal.calls[-1], ("chrmgr.RegisterCacheMotionData",
                                             (chr.MOTION_MODE_GENERAL, chr.MOTION_INTRO_NOT_SELECTED,
                                              "not_selected.msa")))

    def test_without_the_sash_two_effects_stay_out(self):
        effects = self.run_init(QEL_ENABLE_OPTIMIZATION=0, ENABLE_ACCE_COSTUME_SYSTEM=0).args(
            "chrmgr.RegisterCacheEffect"
        )
        self.assertEqual(len(effects), 33)
        self.assertFalse({chrmgr.EFFECT_ACCE_SUCESS_ABSORB, chrmgr.EFFECT_ACCE_EQUIP} & {e[0] for e in effects})

    def test_the_flag_stays_set_after_a_failure(self):
        with freshModule("playersettingmodule") as module, overridden(app, QEL_ENABLE_OPTIMIZATION=0):
            failing = types.SimpleNamespace(SetDustGap=lambda gap: 1 / 0)
            with overridden(module, chrmgr=failing):
                self.assertRaises(ZeroDivisionError, private(module, "InitData"))
            self.assertEqual(module.isInitData, 1)


class EffectAndSoundTest(unittest.TestCase):
    def run_step(self, step, **appValues):
        journal = Journal()
        with overridden(app, **appValues), recorded(journal), nativeLoaders(journal):
            private(psm, step)()
        return journal

    def test_the_native_effect_path_registers_only_the_chat_codes(self):
        journal = self.run_step("LoadGameEffect", QEL_ENABLE_OPTIMIZATION=1)
        self.assertEqual(journal.names()[0], "cpsm.LoadGameEffect")
        self.assertEqual([args[0] for args in journal.args("net.RegisterEmoticonString")],
                         ["(saskin)", "(selam)", "(opucuk)", "(kizgin)", "(ask)", "(gulus)", "(uzgun)", "(utangac)",
                          "(sinir)", "(!)", "(?)", "(fish)"])
        self.assertEqual(len(journal.calls), 13)

    def test_the_script_effect_path(self):
        journal = self.run_step("LoadGameEffect", QEL_ENABLE_OPTIMIZATION=0)
        effects = journal.args("chrmgr.RegisterEffect")
        self.assertEqual(len(effects), 83 - 9)  # everything but the wolfman's nine
        ids = [e[0] for e in effects]
        self.assertEqual(len(ids), len(set(ids)))
        byId = {e[0]: e for e in effects}
        self.assertEqual(byId[256], (256, "Bip01", "d:/quor vuva/effect/etc/empire/empire_A.mse"))
        self.assertEqual(byId[27], (27, "Bip01", "locale/common/effect/gm.mse"))
        self.assertEqual(byId[43][2], byId[60][2])
        self.assertEqual(byId[282][2], "D:/quor vuva/pc/common/effect/armor/armor-5-1.mse")
        self.assertFalse(set(range(283, 289)) & set(ids))
        self.assertEqual(len(journal.args("effect.RegisterIndexedFlyData")), 17)
        # Each emoticon effect comes just before its chat code.
        names = journal.names()
        sweat = names.index("net.RegisterEmoticonString")
        self.assertEqual(journal.calls[sweat - 1][1], (124, "", "d:/quor vuva/effect/etc/emoticon/sweat.mse"))
        self.assertEqual(journal.calls[-2][1], (135, "", "d:/quor vuva/effect/etc/emoticon/fish.mse"))

    def test_effect_switches(self):
        journal = self.run_step("LoadGameEffect", QEL_ENABLE_OPTIMIZATION=0, ENABLE_LVL115_ARMOR_EFFECT=0,
                                ENABLE_QUIVER_SYSTEM=0, QEL_ENABLE_BOSS_EFFECT_SYSTEM=0)
        ids = [e[0] for e in journal.args("chrmgr.RegisterEffect")]
        self.assertNotIn(282, ids)
        self.assertNotIn(chrmgr.EFFECT_BOSS, ids)
        self.assertEqual(len(journal.args("effect.RegisterIndexedFlyData")), 16)
        self.assertEqual(len(journal.args("net.RegisterEmoticonString")), 12)

    def test_the_newdorv_locale_takes_its_own_empire_marks(self):
        import localeInfo
        with overridden(psm, localeInfo=types.SimpleNamespace(IsNEWDORV=lambda: True,
                                                              FN_GM_MARK=localeInfo.FN_GM_MARK)):
            journal = self.run_step("LoadGameEffect", QEL_ENABLE_OPTIMIZATION=0)
        marks = [e for e in journal.args("chrmgr.RegisterEffect") if 256 <= e[0] <= 258]
        self.assertEqual([e[2] for e in marks], ["locale/newdorv/effect/empire/empire_%s.mse" % c for c in "ABC"])

    def test_sounds_are_registered_on_both_paths(self):
        for optimised in (1, 0):
            with self.subTest(optimised=optimised):
                journal = self.run_step("LoadGameSound", QEL_ENABLE_OPTIMIZATION=optimised)
                self.assertEqual(journal.names()[0] == "cpsm.LoadGameSound", bool(optimised))
                uses = journal.args("item.SetUseSoundFileName")
                drops = journal.args("item.SetDropSoundFileName")
                self.assertEqual(len(uses) + len(drops), 12)
                self.assertEqual(uses[2], (item.USESOUND_ARMOR, "sound/ui/equip_metal_armor.wav"))
                self.assertEqual(drops[2], (item.DROPSOUND_ARMOR, "sound/ui/equip_metal_armor.wav"))

    def test_the_skill_step(self):
        journal = self.run_step("LoadGameSkill", QEL_ENABLE_OPTIMIZATION=1)
        self.assertEqual(journal.calls, [("cpsm.LoadGameSkill", ())])
        aborts = []
        failing = types.SimpleNamespace(LoadSkillData=lambda: 1 / 0)
        with overridden(app, QEL_ENABLE_OPTIMIZATION=0), overridden(psm, skill=failing), \
                overridden(exception, Abort=aborts.append):
            private(psm, "LoadGameSkill")()
        self.assertEqual(aborts, ["__LoadGameSkill"])


class RaceMotionSetTest(unittest.TestCase):
    def run_set(self, name, race, path, **appValues):
        journal = Journal()
        with overridden(app, **appValues), recorded(journal):
            private(psm, name)(race, path)
        return journal

    def motions(self, journal, mode):
        return [args[1:] for args in journal.args("chrmgr.RegisterCacheMotionData") if args[0] == mode]

    def combos(self, journal, mode):
        sequences = {}
        for name, args in journal.calls:
            if name == "chrmgr.ReserveComboAttackNew" and args[0] == mode:
                sequences[args[1]] = [args[2]]
            elif name == "chrmgr.RegisterComboAttackNew" and args[0] == mode:
                sequences[args[1]].append(args[3] - chr.MOTION_COMBO_ATTACK_1 + 1)
        return sequences

    def skillFiles(self, journal):
        general = self.motions(journal, chr.MOTION_MODE_GENERAL)
        return {index: file for index, file,
                *weight in general if chr.MOTION_SKILL < index < psm.GUILD_SKILL_DRAGONBLOOD}

    def test_warrior(self):
        path = "d:/quor vuva/pc2/warrior/"
        journal = self.run_set("LoadGameWarriorEx", psm.RACE_WARRIOR_W, path)
        self.assertEqual(journal.calls[0], ("chrmgr.SelectRace", (4,)))
        self.assertEqual(journal.calls[1], ("chrmgr.SetPathName", (path + "general/",)))
        self.assertEqual(journal.args("chrmgr.SetMotionRandomWeight"), [
                         (chr.MOTION_MODE_GENERAL, chr.MOTION_WAIT, 0, 70)])
        skills = self.skillFiles(journal)
        self.assertEqual(len(skills), 40)
        self.assertEqual((skills[51], skills[76], skills[126]), ("samyeon.msa", "samyeon_2.msa", "samyeon_4.msa"))
        self.assertFalse({56, 81, 106, 131, 71, 96, 121, 146} & set(skills))
        onehand = self.combos(journal, chr.MOTION_MODE_ONEHAND_SWORD)
        self.assertEqual(onehand, {psm.COMBO_TYPE_1: [4, 1, 2, 3, 4], psm.COMBO_TYPE_2: [5, 1, 2, 3, 5, 7],
                                   psm.COMBO_TYPE_3: [6, 1, 2, 3, 5, 6, 4]})
        horse = self.motions(journal, chr.MOTION_MODE_HORSE)
        self.assertEqual([m for m in horse if m[0] == chr.MOTION_WAIT],
                         [(chr.MOTION_WAIT, "wait.msa", 90), (chr.MOTION_WAIT, "wait_1.msa", 9),
                          (chr.MOTION_WAIT, "wait_2.msa", 1)])
        self.assertNotIn(psm.HORSE_SKILL_SPLASH, [m[0] for m in horse])
        self.assertEqual(journal.args("chrmgr.RegisterAttachingBoneName"),
                         [(chr.PART_WEAPON, "equip_right_hand"), (chr.PART_ACCE, "Bip01 Spine2"),
                          (chr.PART_WING, "Bip01 Spine2")])
        self.assertEqual(journal.args("emotion.RegisterEmotionAnis"), [(path,)])

    def test_the_sixth_skills_follow_their_switch(self):
        with overridden(psm, NEW_678TH_SKILL_ENABLE=True):
            skills = self.skillFiles(self.run_set("LoadGameAssassinEx", 1, "p/"))
        self.assertEqual(len(skills), 48)
        self.assertEqual((skills[56], skills[146]), ("seomjeon.msa", "seomgwang_4.msa"))

    def test_assassin(self):
        journal = self.run_set("LoadGameAssassinEx", psm.RACE_ASSASSIN_W, "p/")
        names = journal.names()
        self.assertLess(names.index("chrmgr.ReserveComboAttackNew"), names.index("chrmgr.SetPathName", 2))
        self.assertEqual(self.combos(journal, chr.MOTION_MODE_DUALHAND_SWORD)[psm.COMBO_TYPE_3], [6, 1, 2, 3, 5, 6, 8])
        self.assertEqual(self.combos(journal, chr.MOTION_MODE_BOW), {psm.COMBO_TYPE_1: [1, 1]})
        folders = [args[0] for args in journal.args("chrmgr.SetPathName")]
        self.assertIn("p/horse_dualhand_sword/", folders)
        self.assertEqual(folders[-1], "p/horse_bow/")
        ridingBow = self.motions(journal, chr.MOTION_MODE_HORSE_BOW)
        self.assertNotIn(chr.MOTION_WALK, [m[0] for m in ridingBow])
        self.assertEqual(journal.args("chrmgr.RegisterAttachingBoneName")[:2],
                         [(chr.PART_WEAPON, "equip_right"), (chr.PART_WEAPON_LEFT, "equip_left")])
        # The riding skills of the armed riding modes come before their sequence.
        riding = [name for name, args in journal.calls if args and args[0] == chr.MOTION_MODE_HORSE_ONEHAND_SWORD]
        self.assertEqual(riding[-1], "chrmgr.RegisterComboAttackNew")
        switched = self.run_set("LoadGameAssassinEx", 5, "p/", QEL_ENABLE_HORSE_ATTACK_ASSASSIN_SHAMAN=1)
        folders = [args[0] for args in switched.args("chrmgr.SetPathName")]
        self.assertNotIn("p/horse_dualhand_sword/", folders)
        self.assertEqual(folders.count("p/horse_onehand_sword/"), 2)

    def test_sura(self):
        journal = self.run_set("LoadGameSuraEx", psm.RACE_SURA_M, "p/")
        sword = self.motions(journal, chr.MOTION_MODE_ONEHAND_SWORD)
        self.assertEqual([m for m in sword if m[0] == chr.MOTION_DAMAGE],
                         [(chr.MOTION_DAMAGE, "damage.msa"), (chr.MOTION_DAMAGE, "damage.msa", 50),
                          (chr.MOTION_DAMAGE, "damage_1.msa", 50)])
        self.assertEqual(len(journal.args("chrmgr.RegisterCacheMotionData")), 107)
        self.assertEqual(max(self.skillFiles(journal)), 146)
        self.assertEqual(self.skillFiles(journal)[146], "mahwan_4.msa")

    def test_shaman(self):
        journal = self.run_set("LoadGameShamanEx", psm.RACE_SHAMAN_W, "p/")
        skills = self.skillFiles(journal)
        self.assertEqual((skills[54], skills[79], skills[129]), ("hosin_target.msa", "hosin_2.msa", "hosin_4.msa"))
        folders = [args[0] for args in journal.args("chrmgr.SetPathName")]
        self.assertIn("p/Bell/", folders)
        self.assertEqual(folders[-2:], ["p/horse_fan/", "p/horse_bell/"])
        with overridden(constInfo, ENABLE_NEW_LEVELSKILL_SYSTEM=True):
            journal = self.run_set("LoadGameShamanEx", psm.RACE_SHAMAN_M, "p/")
        general = self.motions(journal, chr.MOTION_MODE_GENERAL)
        self.assertEqual([m[1] for m in general if m[0] == 151], ["bipabu_5.msa", "guild_yongsinuipi.msa"])

    def test_wolfman(self):
        claw, ridingClaw = 40, 41
        journal = Journal()
        with freshModule("playersettingmodule", ENABLE_WOLFMAN_CHARACTER=1) as module, \
                overridden(chr, MOTION_MODE_CLAW=claw, MOTION_MODE_HORSE_CLAW=ridingClaw), recorded(journal, module):
            private(module, "LoadGameWolfmanEx")(module.RACE_WOLFMAN_M, "p/")
        self.assertEqual(journal.calls[0], ("chrmgr.SelectRace", (8,)))
        general = self.motions(journal, chr.MOTION_MODE_GENERAL)
        self.assertIn((chr.MOTION_DAMAGE, "front_damage.msa", 50), general)
        self.assertEqual(journal.args("chrmgr.SetMotionRandomWeight"), [
                         (chr.MOTION_MODE_GENERAL, chr.MOTION_WAIT, 0, 70)])
        self.assertEqual([m for m in general if m[0] == chr.MOTION_WAIT],
                         [(chr.MOTION_WAIT, "wait.msa"), (chr.MOTION_WAIT, "wait.msa", 30)])
        # The six-step bare-hand sequence is reserved first; the later one-step reservation keeps it.
        self.assertEqual([args[2] for args in journal.args("chrmgr.ReserveComboAttackNew")
                          if args[0] == chr.MOTION_MODE_GENERAL], [6, 1])
        skills = self.skillFiles(journal)
        self.assertEqual(len(skills), 24)
        self.assertEqual((skills[51], skills[76], skills[104], skills[131]),
                         ("split_slash.msa", "split_slash_1.msa", "wreckage_2.msa", "blue_possession_3.msa"))
        self.assertEqual(self.combos(journal, claw), {psm.COMBO_TYPE_1: [4, 1, 2, 3, 4],
                                                      psm.COMBO_TYPE_2: [5, 1, 2, 3, 5, 7],
                                                      psm.COMBO_TYPE_3: [6, 1, 2, 3, 5, 6, 4]})
        self.assertEqual([m for m in self.motions(journal, claw) if m[0] == chr.MOTION_WAIT],
                         [(chr.MOTION_WAIT, "wait.msa", 50), (chr.MOTION_WAIT, "wait1.msa", 30),
                          (chr.MOTION_WAIT, "wait2.msa", 20)])
        riding = [name for name, args in journal.calls if args and args[0] == ridingClaw]
        self.assertEqual(riding[-1], "chrmgr.RegisterComboAttackNew")
        self.assertEqual([args[0] for args in journal.args("chrmgr.SetPathName")][-1], "p/horse_claw/")
        self.assertEqual(journal.args("chrmgr.RegisterAttachingBoneName"),
                         [(chr.PART_WEAPON, "equip_right_weapon"), (chr.PART_WEAPON_LEFT, "equip_left_weapon"),
                          (chr.PART_ACCE, "Bip01 Spine2"), (chr.PART_WING, "Bip01 Spine2")])

    def test_an_engine_without_claw_modes_stops_the_wolfman_set_after_the_emotions(self):
        class WithoutClaws(types.ModuleType):
            def __getattr__(self, name):
                if name in ("MOTION_MODE_CLAW", "MOTION_MODE_HORSE_CLAW"):
                    raise AttributeError(name)
                return getattr(chr, name)

        journal = Journal()
        with freshModule("playersettingmodule", ENABLE_WOLFMAN_CHARACTER=1) as module, recorded(journal, module), \
                overridden(module, chr=WithoutClaws("chr")):
            with self.assertRaises(AttributeError):
                private(module, "LoadGameWolfmanEx")(module.RACE_WOLFMAN_M, "p/")
        self.assertEqual(journal.names()[-1], "emotion.RegisterEmotionAnis")
        self.assertEqual(len(self.skillFiles(journal)), 24)

    def test_per_race_loaders(self):
        cases = [("LoadGameWarrior", "LoadGameWarrior", [(0, "d:/quor "
                                                             "vuva/pc/warrior/"), (4, "d:/quor vuva/pc2/warrior/")]),
                 ("LoadGameAssassin", "LoadGameAssassin", [(1, "d:/quor vuva/pc/assassin/"),
                                                           (5, "d:/quor vuva/pc2/assassin/")]),
                 ("LoadGameSura", "LoadGameSura", [(2, "d:/quor vuva/pc/sura/"), (6, "d:/quor vuva/pc2/sura/")]),
                 ("LoadGameShaman", "LoadGameShaman", [(3, "d:/quor "
                                                           "vuva/pc/shaman/"), (7, "d:/quor vuva/pc2/shaman/")])]
        for loader, native, runs in cases:
            with self.subTest(loader=loader):
                journal = Journal()
                with nativeLoaders(journal), overridden(app, QEL_ENABLE_OPTIMIZATION=1):
                    private(psm, loader)()
                self.assertEqual(journal.calls, [("cpsm." + native, ())])
                sets = []
                with overridden(app, QEL_ENABLE_OPTIMIZATION=0), \
                        overridden(psm, **{"__" + loader + "Ex": lambda race, path: sets.append((race, path))}):
                    private(psm, loader)()
                self.assertEqual(sets, runs)

    def test_intro_and_general_motions(self):
        journal = Journal()
        with recorded(journal):
            psm.SetIntroMotions(chr.MOTION_MODE_GENERAL, "i/")
            psm.SetGeneralMotions(chr.MOTION_MODE_GENERAL, "g/")
        motions = journal.args("chrmgr.RegisterCacheMotionData")
        self.assertEqual([m[2] for m in motions[:3]], ["wait.msa", "selected.msa", "not_selected.msa"])
        self.assertEqual(len(motions), 3 + 13)
        self.assertEqual(motions[-1], (chr.MOTION_MODE_GENERAL, chr.MOTION_DIG, "dig.msa"))

    def test_the_sets_reach_the_real_race_manager(self):
        # One race created and filled through the engine, so every argument kind is accepted.
        chrmgr.CreateRace(psm.RACE_SURA_W)
        journal = Journal()
        with recorded(journal, forward=True):
            private(psm, "LoadGameSuraEx")(psm.RACE_SURA_W, "d:/quor vuva/pc2/sura/")
        self.assertEqual(len(journal.args("chrmgr.RegisterCacheMotionData")), 107)


class NPCListTest(unittest.TestCase):
    def run_list(self, text):
        journal = Journal()
        boxes, aborts = [], []
        with workingFolder({"npclist.txt": text}), recorded(journal), \
                overridden(psm, dbg=types.SimpleNamespace(LogBox=boxes.append, TraceError=dbg.TraceError)), \
                overridden(app, Abort=lambda: aborts.append(1)):
            private(psm, "LoadGameNPC")()
        return journal, boxes, aborts

    def test_names_source_names_and_bad_lines(self):
        journal, boxes, aborts = self.run_list(
            "20001\talchemist \n\n\tskipped\n0\t  smith \tblacksmith\nabc\tx\n20002\n20001\tother\n   \n0\tonly\n")
        self.assertEqual(journal.args("chrmgr.RegisterRaceName"), [(20001, "alchemist"), (20001, "other")])
        self.assertEqual(journal.args("chrmgr.RegisterRaceSrcName"), [("smith", "blacksmith")])
        self.assertEqual(boxes, ["LoadGameNPC() - ['abc', 'x'] - line #4: abc\tx\n",
                                 "LoadGameNPC() - 20002, ['20002'] - line #5: 20002\n ",
                                 "LoadGameNPC() - ['   '] - line #7:    \n",
                                 "LoadGameNPC() - 0, ['0', 'only'] - line #8: 0\tonly\n "])
        self.assertEqual(len(aborts), 4)

    def test_crlf_lines_read_as_lf_lines(self):
        journal, boxes, aborts = self.run_list("20001\talchemist\r\n20002\tauntie")
        self.assertEqual(journal.args("chrmgr.RegisterRaceName"), [(20001, "alchemist"), (20002, "auntie")])
        self.assertEqual(boxes, [])

    def test_a_missing_list_is_reported_and_fails_the_step(self):
        boxes, aborts = [], []
        with workingFolder(), overridden(psm, dbg=types.SimpleNamespace(LogBox=boxes.append)), \
                overridden(app, Abort=lambda: aborts.append(1)):
            self.assertRaises(OSError, private(psm, "LoadGameNPC"))
        self.assertEqual((boxes, aborts), (["LoadLocaleError(npclist.txt)"], [1]))

    def test_set_up_functions(self):
        journal = Journal()
        with recorded(journal):
            psm.SetWarp(10005)
            psm.SetGuildBuilding(14100, "hq", 3)
        self.assertEqual(journal.calls[:4], [("chrmgr.CreateRace", (10005,)), ("chrmgr.SelectRace", (10005,)),
                                             ("chrmgr.SetPathName", ("d:/quor vuva/npc/warp/",)),
                                             ("chrmgr.LoadRaceData", ("warp.msm",))])
        self.assertEqual(journal.args("chrmgr.LoadRaceData")[-1], ("hq03.msm",))
        self.assertEqual(journal.args("chrmgr.SetPathName")[-1], ("d:/quor vuva/guild/building/hq/",))
        journal = Journal()
        with recorded(journal):
            psm.OLD_SetNPC()
        self.assertEqual(len(journal.args("chrmgr.CreateRace")), 86)
        self.assertEqual(journal.args("chrmgr.CreateRace")[-1], (13001,))


class RaceHeightTest(unittest.TestCase):
    def run_file(self, text):
        journal = Journal()
        files = {} if text is None else {"locale/common/race_height.txt": text}
        with workingFolder(files), recorded(journal):
            private(psm, "LoadRaceHeight")()
        return journal.args("chrmgr.SetRaceHeight")

    def test_entries_comments_and_blank_lines(self):
        self.assertEqual(self.run_file("# heights\n   # indented\n\n1\t2.5\tword\n 2 \t 1e2 \t\n3\t0\n"),
                         [(1, 2.5), (2, 100.0), (3, 0.0)])
        self.assertEqual(self.run_file(None), [])

    def test_a_bad_line_stops_the_step(self):
        journal = Journal()
        with workingFolder({"locale/common/race_height.txt": "1\t2\n4 5\n6\t7\n"}), recorded(journal):
            self.assertRaises((IndexError, ValueError), private(psm, "LoadRaceHeight"))
        self.assertEqual(journal.args("chrmgr.SetRaceHeight"), [(1, 2.0)])


class GuildBuildingListTest(unittest.TestCase):
    HEADER = "VNUM\tTYPE\tNAME\tLOCAL_NAME" + "\tX" * 13

    def row(self, vnum, kind, material, flag, columns=17):
        cells = [str(vnum), kind, "building_%s" % vnum, "Building %s" % vnum, "", "", "", "", "1", "2", "360", "5000",
                 material, "", "", "", str(flag)] + [""] * (columns - 17)
        return "\t".join(cells[:columns])

    def load(self, lines):
        journal = Journal()
        errors = []
        with workingFolder({"guild.txt": "\n".join(lines)}), recorded(journal), \
                overridden(psm.dbg, TraceError=errors.append):
            psm.LoadGuildBuildingList("guild.txt")
        import uiGuild
        return uiGuild.BUILDING_DATA_LIST, journal, errors

    def test_rows_materials_flags_and_registrations(self):
        rows, journal, errors = self.load([
            self.HEADER,
            self.row(14100, "HEADQUARTER", "90010,5/90011,3", 1),
            self.row(14101, "WALL", "\"90010,5/90011,3\"", 2, columns=20),
            self.row(14102, "OBJECT", "", 0),
            self.row(14103, "wall", "90012,1,2/1,4/90010,1/90010,7", 1),
            self.row(14104, "FACILITY", "", 1, columns=16),
            " 14105\tFACILITY",
        ])
        self.assertEqual([r["VNUM"] for r in rows], [14100, 14101, 14103])
        self.assertEqual(rows[0], {"VNUM": 14100, "TYPE": "HEADQUARTER", "NAME": "building_14100",
                                   "LOCAL_NAME": "Building 14100", "X_ROT_LIMIT": 1, "Y_ROT_LIMIT": 2,
                                   "Z_ROT_LIMIT": 360, "PRICE": "5000", "MATERIAL": ["5", "3", "0"], "SHOW": True})
        self.assertEqual((rows[1]["MATERIAL"], rows[1]["SHOW"]), (["5", "3", "0"], False))
        self.assertEqual(rows[2]["MATERIAL"], ["7", "0", "0"])
        self.assertEqual(journal.args("chrmgr.RegisterRaceSrcName"),
                         [("building_14100", "headquarter"), ("building_14101", "fence"), ("building_14103", "")])
        self.assertEqual(journal.args("chrmgr.RegisterRaceName")[1], (14101, "building_14101"))
        self.assertEqual(len(errors), 1)
        self.assertTrue(errors[0].startswith("Strange token count [16/17] [14104\tFACILITY"))

    def test_a_second_load_replaces_the_table_and_a_missing_file_empties_it(self):
        self.load([self.row(14100, "HEADQUARTER", "", 1)])
        rows, journal, errors = self.load([self.row(14200, "OBJECT", "", 1)])
        self.assertEqual([r["VNUM"] for r in rows], [14200])
        with workingFolder():
            psm.LoadGuildBuildingList("missing.txt")
        import uiGuild
        self.assertEqual(uiGuild.BUILDING_DATA_LIST, [])

    def test_bad_numbers_fail_the_load(self):
        for material, flag in (("x,1", 1), ("\"", 1), ("", "yes")):
            with self.subTest(material=material, flag=flag):
                with self.assertRaises(ValueError):
                    self.load([self.row(14100, "HEADQUARTER", material, flag)])
