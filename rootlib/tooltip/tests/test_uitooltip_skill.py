"""The skill tooltip: what the board shows for each kind of skill, read back as its lines (text,
colour) and gaps. The skill table is the real skill module with skills registered from files the
test writes; values the skill files cannot carry (level limits, durations, the second affect
list, requirements) and the main character's skill slots come from stand-ins that otherwise
reach the real modules."""
import contextlib
import os
import types
import unittest

import app
import player
import skill
import controlfixture as fx
import sysdialogfixture as sx
from sysdialogfixture import ui, overridden, localeInfo

import constInfo

import uiToolTip
import _uitooltip_skill

ToolTip = uiToolTip.ToolTip
COLOUR_NAMES = {
    ToolTip.TITLE_COLOR: "title", ToolTip.NORMAL_COLOR: "normal", ToolTip.DISABLE_COLOR: "disable",
    ToolTip.CAN_LEVEL_UP_COLOR: "can", ToolTip.CONDITION_COLOR: "condition", ToolTip.POSITIVE_COLOR: "positive",
}

FOLDER = "skilltip/"
SWORD, GUILD, BLESSING = 201, 202, 203
SKILL_FILES = {
    SWORD: "type\tACTIVE\nname\tPlain\ndescription\tStrikes\n"
           "conditiondata\t\"Needs a sword\"\t\"Not mounted\"\n"
           "affectdata\t\"Damage %.0f\"\tk*100\tk*100\n"
           "{codepage}gradedata\tStrike\ta.sub\tStrikeM\tb.sub\tStrikeG\tc.sub\n"
           "cooltimeformula\t0\nneedspformula\t0\nmaxlevel\t20\niconfilename\tsword.sub\n",
    GUILD: "type\tGUILD\nname\tWarCry\ndescription\tShouts\nconditiondata\t\"Guild war only\"\n"
           "cooltimeformula\tk*70\nneedspformula\tk*700\nmaxlevel\t7\niconfilename\tcry.sub\n",
    BLESSING: "type\tSUPPORT\nname\tBlessing\ndescription\tBlesses\nmaxlevel\t20\niconfilename\tbless.sub\n",
    player.SKILL_INDEX_TONGSOL: "type\tSUPPORT\nname\tLeadership\ndescription\tLeads\niconfilename\tlead.sub\n",
    player.SKILL_INDEX_RIDING: "type\tSUPPORT\nname\tRiding\ndescription\tRides\niconfilename\tride.sub\n",
    player.SKILL_INDEX_SUMMON: "type\tSUPPORT\nname\tSummon\ndescription\tCalls\niconfilename\tcall.sub\n",
    player.SKILL_INDEX_PASSIVE_1: "type\tPASSIVE\nname\tFirstPassive\ndescription\tPassive\n"
                                  "iconfilename\tp1.sub\n",
    player.SKILL_INDEX_PASSIVE_3: "type\tPASSIVE\nname\tRefining\ndescription\tRefines\niconfilename\tp3.sub\n",
}


def setUpModule():
    sx.startDevice()
    os.makedirs(FOLDER, exist_ok=True)
    # Grade names are read under the code page's own key; a skill without them keeps its name
    # at every grade.
    codePage = app.GetDefaultCodePage()
    for index, text in SKILL_FILES.items():
        if "{codepage}" not in text:
            name = text.split("\nname\t")[1].split("\n")[0]
            text += "{codepage}gradedata" + ("\t%s\tx.sub" % name) * 3 + "\n"
        with open(FOLDER + "%d.txt" % index, "w") as stream:
            stream.write(text.replace("{codepage}", str(codePage)))
    skill.SetPathName(FOLDER)
    for index in SKILL_FILES:
        skill.RegisterSkill(index, "%d.txt" % index)


def tearDownModule():
    sx.stopDevice()


def const(value):
    return lambda *args: value


class StandIn(types.ModuleType):
    """An engine module with some functions replaced; everything else is the real module's."""

    def __init__(self, module, **functions):
        super().__init__(module.__name__)
        self.module = module
        self.functions = functions

    def __getattr__(self, name):
        if name in self.functions:
            return self.functions[name]
        return getattr(self.module, name)


@contextlib.contextmanager
def engine(skills=None, players=None, gameMaster=False):
    """The skill tooltip's view of the skill, player and chr modules."""
    import chr
    values = dict(skill=StandIn(skill, **(skills or {})), player=StandIn(player, **(players or {})),
                  chr=StandIn(chr, IsGameMaster=const(1 if gameMaster else 0)))
    with overridden(_uitooltip_skill, **values):
        yield


def slot(grade=0, level=0, current=0.0, following=0.0, slotIndex=7):
    """The main character's skill slot as the player module reports it."""
    return dict(GetSkillSlotIndex=const(slotIndex), GetSkillGrade=const(grade), GetSkillLevel=const(level),
                GetSkillCurrentEfficientPercentage=const(current),
                GetSkillNextEfficientPercentage=const(following))


class SkillToolTipTestCase(unittest.TestCase):
    def setUp(self):
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        original = ui.TextLine.SetPackedFontColor

        def remember(line, colour):
            line.colour = colour
            return original(line, colour)

        self.colours = overridden(ui.TextLine, SetPackedFontColor=remember)
        self.colours.__enter__()
        self.western = overridden(localeInfo, IsEUROPE=lambda: True)
        self.western.__enter__()
        self.tip = uiToolTip.SkillToolTip()

    def tearDown(self):
        self.tip.HideToolTip()
        self.tip = None
        self.western.__exit__(None, None, None)
        self.colours.__exit__(None, None, None)
        self.pictures.__exit__(None, None, None)
        fx.moveAway()

    def board(self):
        """The board's rows: (text, colour name) for a line, ("gap", size) for a gap, "---" for a
        separator."""
        rows = []
        expected = 12
        separatorY = None
        for child in self.tip.childrenList:
            y = child.GetLocalPosition()[1]
            if isinstance(child, ui.TextLine):
                if y > expected:
                    rows.append(("gap", y - expected))
                rows.append((child.GetText(), COLOUR_NAMES.get(child.colour, hex(child.colour))))
                expected = y + 17
            elif separatorY != y - 1:
                # A separator is two lines, one pixel apart, 3 below the top of its 11 pixels.
                separatorY = y
                if y - 3 > expected:
                    rows.append(("gap", y - 3 - expected))
                rows.append("---")
                expected = y - 3 + 11
        return rows

    def texts(self):
        return [child.GetText() for child in self.tip.childrenList if isinstance(child, ui.TextLine)]


class TitleAndDefaultDataTest(SkillToolTipTestCase):
    def test_the_class_constants(self):
        tip = uiToolTip.SkillToolTip
        self.assertIs(tip, _uitooltip_skill.SkillToolTip)
        self.assertEqual((tip.SKILL_TOOL_TIP_WIDTH, tip.PARTY_SKILL_TOOL_TIP_WIDTH), (205, 340))
        self.assertEqual(sorted(tip.SKILL_GRADE_NAME), [1, 2, 3])
        self.assertEqual(tip.POINT_NAME_DICT, {player.LEVEL: localeInfo.SKILL_TOOLTIP_LEVEL,
                                               player.IQ: localeInfo.SKILL_TOOLTIP_INT})
        self.assertEqual(tip.PARTY_SKILL_ATTACKER_AFFECT_LIST, ((36, 3), (26, 1), (32, 2)))
        self.assertEqual(tip.AFFECT_APPEND_TEXT_DICT, {"DODGE": "%", "RESIST_NORMAL": "%", "REFLECT_MELEE": "%"})
        self.assertEqual(self.tip.toolTipWidth, 205)

    def test_title_grade_line_level_limit_and_description(self):
        cases = [
            # grade, game master, character level, level limit: rows after the description
            (0, False, 5, 0, [("Strike", "title")]),
            (1, True, 5, 0, [("StrikeM (%d)" % SWORD, "title"), ("gap", 5),
                             ("Strike (Master)", "can")]),
            (2, False, 5, 0, [("StrikeG", "title"), ("gap", 5), ("Strike (Grand Master)", "can")]),
            (7, False, 5, 0, [("Plain", "title")]),
            (0, False, 10, 10, [("Strike", "title"), ("gap", 5), ("From level 10", "normal")]),
            (0, False, 9, 10, [("Strike", "title"), ("gap", 5), ("From level 10", "disable")]),
        ]
        for grade, gameMaster, level, limit, rows in cases:
            with self.subTest(grade=grade, level=level, limit=limit):
                skills = dict(GetSkillLevelLimit=const(limit))
                players = dict(GetStatus=lambda point: level if point == player.LEVEL else 0)
                with engine(skills, players, gameMaster):
                    self.tip.AppendDefaultData(SWORD, grade)
                self.assertEqual(self.board(), rows + [("gap", 5), ("Strikes", "normal")])

    def test_has_skill_level_description(self):
        cases = [((1, 0, 0), True), ((0, 3, 0), True), ((0, 0, 4), True), ((0, 0, 0), False),
                 ((0, -1, -1), False)]
        for (affects, coolTime, needSP), result in cases:
            with self.subTest(affects=affects, coolTime=coolTime, needSP=needSP):
                skills = dict(GetSkillAffectDescriptionCount=const(affects), GetSkillCoolTime=const(coolTime),
                              GetSkillNeedSP=const(needSP))
                with engine(skills):
                    self.assertIs(self.tip.HasSkillLevelDescription(SWORD, 3), result)

    def test_conditions_support_data_and_pass_through_lines(self):
        self.tip.AppendSkillConditionData(SWORD)
        self.tip.AppendSkillConditionData(BLESSING)
        self.tip.AppendMasterAffectDescription(4, "master", ToolTip.POSITIVE_COLOR)
        self.tip.AppendNextAffectDescription(4, "next")
        self.assertEqual(self.board(), [("gap", 5), ("Needs a sword", "condition"), ("Not mounted", "condition"),
                                        ("master", "positive"), ("next", "disable")])
        for grade, level, shown in ((3, 2, 40), (1, 5, 24), (2, 1, 30), (0, 7, 7), (9, 7, 7)):
            with self.subTest(grade=grade), engine():
                self.tip.AppendSupportSkillDefaultData(BLESSING, grade, level, 30)
                self.assertEqual(self.board()[-2:], [("gap", 5), ("Level %d of 30" % shown, "normal")])
                self.assertIn("Blesses", self.texts())

    def test_summon_strength(self):
        for level, text in ((0, "10"), (1, "15"), (2, "20"), (5, "50"), (-1, None)):
            with self.subTest(level=level):
                self.tip.ClearToolTip()
                self.tip._SkillToolTip__AppendSummonDescription(level, ToolTip.NORMAL_COLOR)
                expected = [] if text is None else ["Summons " + text]
                self.assertEqual(self.texts(), expected)


class LevelDescriptionTest(SkillToolTipTestCase):
    def describe(self, affects=(), duration=0, coolTime=0, needSP=0, continuation=0, useHP=False,
                 descriptions=("described",)):
        skills = dict(GetNewAffectDataCount=const(len(affects)),
                      GetNewAffectData=lambda index, entry, power: affects[entry],
                      GetSkillAffectDescriptionCount=const(len(descriptions)),
                      GetSkillAffectDescription=lambda index, entry, power: descriptions[entry],
                      GetDuration=const(duration), GetSkillCoolTime=const(coolTime), GetSkillNeedSP=const(needSP),
                      GetSkillContinuationSP=const(continuation), IsUseHPSkill=const(1 if useHP else 0))
        self.tip.ClearToolTip()
        with engine(skills):
            self.tip.AppendSkillLevelDescriptionNew(SWORD, 0.5, ToolTip.DISABLE_COLOR)
        return self.texts()

    def test_effect_lines(self):
        power = localeInfo.TOOLTIP_SKILL_AFFECT_ATT_POWER
        heal = localeInfo.TOOLTIP_SKILL_AFFECT_HEAL
        dodge = localeInfo.TOOLTIP_SKILL_AFFECT_DODGE
        cases = [
            ([("HP", -12.7, -15.2)], [power + "12 - 15"]),
            ([("HP", -5.0, 5.0)], [heal + "-5 - 5"]),
            ([("HP", 0.0, 0.0)], [heal + "0"]),
            ([("DODGE", 10.9, 10.2)], [dodge + "10%"]),
            ([("MOV_SPEED", -3.9, 7.0)], [localeInfo.TOOLTIP_SKILL_AFFECT_MOV_SPEED + "-3 - 7"]),
            ([("UNKNOWN", 1.0, 2.0)], []),
            ([("UNKNOWN", 1.0, 2.0), ("RESIST_NORMAL", 4.0, 6.0)],
             [localeInfo.TOOLTIP_SKILL_AFFECT_RESIST_NORMAL + "4 - 6%"]),
            ([], ["described"]),
        ]
        for affects, lines in cases:
            with self.subTest(affects=affects):
                self.assertEqual(self.describe(affects), lines)

    def test_duration_cool_time_and_costs(self):
        cases = [
            (dict(duration=30, coolTime=12), ["Lasts 30", localeInfo.TOOLTIP_SKILL_COOL_TIME + "12"]),
            (dict(needSP=40, continuation=3), ["SP: 40", "SP a second: 3"]),
            (dict(needSP=40, continuation=3, useHP=True), ["HP: 40", "HP a second: 3"]),
            (dict(needSP=-1), [localeInfo.TOOLTIP_NEED_ALL_SP]),
            (dict(needSP=-1, useHP=True), ["HP: -1"]),
            (dict(needSP=0, continuation=5), []),
            (dict(needSP=7, continuation=0), ["SP: 7"]),
        ]
        for values, lines in cases:
            with self.subTest(values=values):
                self.assertEqual(self.describe(descriptions=(), **values), lines)
        self.assertEqual({row[1] for row in self.board()}, {"disable"})


class LevelDataTest(SkillToolTipTestCase):
    def data(self, slotGrade, grade, level, skillIndex=SWORD, hasDescription=lambda power: True):
        skills = dict(GetSkillAffectDescriptionCount=const(0), GetNewAffectDataCount=const(0),
                      GetSkillCoolTime=lambda index, power: 1 if hasDescription(power) else 0,
                      GetSkillNeedSP=const(0), GetDuration=const(0))
        self.tip.ClearToolTip()
        with engine(skills, slot(grade=slotGrade)):
            self.tip.AppendSkillDataNew(7, skillIndex, grade, level, 0.25, 0.75)
        return self.texts()

    def test_current_and_next_blocks(self):
        cool = localeInfo.TOOLTIP_SKILL_COOL_TIME + "1"
        cases = [
            # slot grade, grade, level: lines
            (0, 0, 0, ["Next level: 1 / 20", cool]),
            (0, 0, 5, ["Level 5", cool, "Next level: 6 / 20", cool]),
            (0, 0, 20, ["Master 20", cool]),
            (1, 1, 9, ["Level 9", cool, "Next level: 10 / 10", cool]),
            (1, 1, 10, ["Master 10", cool]),
            (2, 3, 5, [cool]),
        ]
        for slotGrade, grade, level, lines in cases:
            with self.subTest(slotGrade=slotGrade, grade=grade, level=level):
                self.assertEqual(self.data(slotGrade, grade, level), lines)

    def test_blocks_need_something_to_show(self):
        self.assertEqual(self.data(0, 0, 5, hasDescription=lambda power: power != 5), [
            "Next level: 6 / 20", localeInfo.TOOLTIP_SKILL_COOL_TIME + "1"])
        self.assertEqual(self.data(0, 0, 5, hasDescription=lambda power: False), [])

    def test_skills_141_and_142_name_only_the_next_level(self):
        for skillIndex in (141, 142):
            with self.subTest(skillIndex=skillIndex):
                self.assertEqual(self.data(0, 0, 3, skillIndex)[2], localeInfo.TOOLTIP_NEXT_SKILL_LEVEL_3 % 4)

    def test_the_skill_power_of_each_block_and_their_colours(self):
        powers = []
        skills = dict(GetSkillAffectDescriptionCount=const(1), GetNewAffectDataCount=const(0),
                      GetSkillAffectDescription=lambda index, entry, power: powers.append(power) or "at %s" % power,
                      GetSkillCoolTime=const(0), GetSkillNeedSP=const(0), GetDuration=const(0))
        with engine(skills, slot()):
            self.tip.AppendSkillDataNew(7, SWORD, 0, 4, 0.25, 0.75)
        self.assertEqual(self.board(), [("gap", 5), ("Level 4", "normal"), ("at 0.25", "normal"),
                                        ("gap", 5), ("Next level: 5 / 20", "disable"),
                                        ("at 0.75", "disable")])


class RequirementTest(SkillToolTipTestCase):
    def require(self, level=3, maxLevel=20, requiredSkill=True, met=True, stats=(), status=None):
        status = status or {}
        skills = dict(GetSkillMaxLevel=const(maxLevel), IsSkillRequirement=const(1 if requiredSkill else 0),
                      GetSkillRequirementData=const(("Strike", 5)),
                      CheckRequirementSueccess=const(1 if met else 0), GetSkillRequireStatCount=const(len(stats)),
                      GetSkillRequireStatData=lambda index, entry: stats[entry])
        players = dict(GetStatus=lambda point: status.get(point, 0))
        self.tip.ClearToolTip()
        with engine(skills, players):
            self.tip.AppendSkillRequirement(SWORD, level)
        return self.board()

    def test_requirements(self):
        skillLine = "Needs Strike at level 5"
        levelLine = "Needs %s of 30" % localeInfo.SKILL_TOOLTIP_LEVEL
        intLine = "Needs %s of 12" % localeInfo.SKILL_TOOLTIP_INT
        stats = ((player.LEVEL, 30), (player.ST, 40), (player.IQ, 12))
        cases = [
            (dict(level=20, stats=stats), []),
            (dict(level=25, stats=stats), []),
            (dict(requiredSkill=False), []),
            (dict(requiredSkill=False, stats=((player.ST, 3), (player.DX, 4))), []),
            (dict(met=False), ["---", (skillLine, "disable")]),
            (dict(stats=stats, status={player.LEVEL: 30, player.IQ: 11}),
             ["---", (skillLine, "can"), (levelLine, "can"), (intLine, "disable")]),
            (dict(requiredSkill=False, stats=stats, status={player.LEVEL: 29, player.IQ: 12}),
             ["---", (levelLine, "disable"), (intLine, "can")]),
        ]
        for values, rows in cases:
            with self.subTest(values=values):
                self.assertEqual(self.require(**values), rows)


class GuildAndPartyTest(SkillToolTipTestCase):
    def guild(self, level):
        powers = []
        skills = dict(GetSkillCoolTime=lambda index, power: powers.append(power) or (30 if power else 0))
        self.tip.ClearToolTip()
        with engine(skills):
            self.tip.AppendGuildSkillData(GUILD, level)
        return self.board(), powers

    def test_guild_skill_blocks(self):
        (rows, powers) = self.guild(3)
        cool = localeInfo.TOOLTIP_SKILL_COOL_TIME + "30"
        self.assertEqual(rows, [("gap", 5), ("Level 3", "normal"), (cool, "normal"),
                                ("Guild SP: %d" % skill.GetSkillNeedSP(GUILD, 3 / 7.0), "normal"),
                                ("gap", 5), ("Next level: 4 / 7", "disable"), (cool, "disable"),
                                ("Guild SP: %d" % skill.GetSkillNeedSP(GUILD, 4 / 7.0), "disable")])
        self.assertEqual(powers, [3, 3 / 7.0, 4, 4 / 7.0])

        (rows, powers) = self.guild(7)
        self.assertEqual(rows[1], ("Master 7", "normal"))
        self.assertEqual(len(rows), 4)

        (rows, powers) = self.guild(0)
        self.assertEqual(rows[:2], [("gap", 5), ("Next level: 1 / 7", "disable")])

        (rows, powers) = self.guild(-1)
        self.assertEqual(rows, [], "level 0 has neither cost nor cool time")
        self.assertRaises(ValueError, self.guild, "x")

    def party(self, grade, level, power=0.5):
        self.tip.ClearToolTip()
        with engine(players=slot(current=power)):
            self.tip.AppendPartySkillData(grade, level)
        return self.texts()

    def test_party_roles_follow_the_party_level(self):
        roles = ["Attacker", "Berserker", "Tanker", "Buffer", "Skill master", "Defender"]
        cases = [((0, 0), None), ((0, 9), 0), ((0, 10), 1), ((1, 1), 3), ((2, 5), 4), ((2, 6), 5), ((3, 0), 6)]
        for (grade, level), count in cases:
            with self.subTest(grade=grade, level=level):
                texts = self.party(grade, level)
                if count is None:
                    self.assertEqual(texts, [])
                    continue
                self.assertTrue(texts[0].startswith("Group skill: "))
                self.assertEqual([text.split(":")[0] for text in texts[1:]], roles[:count])
        self.assertEqual(self.party(3, 1)[0], "Group skill: 40")
        self.assertEqual(self.party(1, 1)[0], "Group skill: 20")

    def test_party_values_and_the_comma_form(self):
        with overridden(localeInfo, PARTY_SKILL_ATTACKER="Attacker %,0f", PARTY_SKILL_BERSERKER="Berserker %.1f"):
            texts = self.party(1, 1, power=0.5)
        # 10 + 60 * 0.5 - 0.5 = 39.5 at one decimal; 1 + 5 * 0.5 - 0.5 = 3.0
        self.assertEqual(texts[1:3], ["Attacker 40", "Berserker 3.0"])
        for child in self.tip.childrenList:
            self.assertEqual(child.GetLocalPosition()[0], self.tip.toolTipWidth // 2)


class EntryPointTest(SkillToolTipTestCase):
    def setUp(self):
        super().setUp()
        self.shown = []
        original = self.tip.ShowToolTip
        self.tip.ShowToolTip = lambda: self.shown.append(True) or original()

    def test_skill_index_0_leaves_the_board_alone(self):
        self.tip.AppendTextLine("kept")
        with engine(players=slot()):
            self.tip.SetSkill(0)
            self.tip.SetSkillNew(1, 0, 1, 1)
            self.tip.SetSkillOnlyName(1, 0, 1)
        self.assertEqual(self.texts(), ["kept"])
        self.assertEqual(self.shown, [])

    def test_set_skill_reads_the_characters_slot_and_uses_the_base_name(self):
        self.tip.toolTipWidth = 340
        with engine(players=slot(grade=2, level=4, current=0.1, following=0.2)):
            self.tip.SetSkill(SWORD, 17)
        texts = self.texts()
        self.assertEqual(texts[:4], ["Strike", "Strikes", "Needs a sword", "Not mounted"])
        self.assertEqual(texts[4], "Level 4")
        self.assertEqual(texts[5], "Damage 10")
        self.assertEqual(texts[6], "Next level: 5 / 10")
        self.assertEqual(texts[7], "Damage 20")
        self.assertEqual((self.tip.GetWidth(), self.shown), (205, [True]))
        self.assertTrue(self.tip.IsShow())

    def test_set_skill_of_a_guild_skill_keeps_the_level_given(self):
        with engine():
            self.tip.SetSkill(GUILD)
        self.assertEqual(self.texts(), ["WarCry", "Shouts", "Guild war only"])
        with engine():
            self.tip.SetSkill(GUILD, 2)
        self.assertEqual(self.texts()[3], "Level 2")
        self.assertTrue(self.texts()[4].startswith(localeInfo.TOOLTIP_SKILL_COOL_TIME))
        self.assertEqual(self.shown, [True, True])

    def test_set_skill_new_uses_the_grade_and_level_given(self):
        with engine(players=slot(grade=0, level=1, current=0.3, following=0.4)):
            self.tip.SetSkillNew(99, SWORD, 1, 3)
        self.assertEqual(self.texts()[:3], ["StrikeM", "Strike (Master)", "Strikes"])
        self.assertIn("Level 3", self.texts())
        self.assertIn("Damage 30", self.texts())

    def test_summon_skill(self):
        with engine():
            self.tip.SetSkillNew(1, player.SKILL_INDEX_SUMMON, 0, 10)
        self.assertEqual(self.board()[-3:], [("gap", 5), ("Master 10", "normal"),
                                             ("Summons 100", "normal")])
        with engine():
            self.tip.SetSkillNew(1, player.SKILL_INDEX_SUMMON, 0, 3)
        self.assertEqual(self.board()[-6:], [
            ("gap", 5), ("Level 3", "normal"), ("Summons 30", "normal"),
            ("gap", 5), ("Level 4", "disable"), ("Summons 40", "disable")])

    def test_riding_and_party_skills_keep_the_width(self):
        self.tip.toolTipWidth = 300
        with engine(players=slot(level=5)):
            self.tip.SetSkillNew(1, player.SKILL_INDEX_RIDING, 1, 2)
        self.assertEqual(self.texts(), ["Riding", "Riding (Master)", "Rides", "Level 21 of 30"])
        self.assertEqual(self.tip.toolTipWidth, 300)
        with engine(players=slot(level=5)):
            self.tip.SetSkillNew(1, player.SKILL_INDEX_TONGSOL, 1, 0)
        self.assertEqual(self.texts()[:3], ["Leadership", "Leads", "Group skill: 24"])
        self.assertGreaterEqual(self.tip.toolTipWidth, 300)

    def test_only_name(self):
        self.tip.toolTipWidth = 340
        with engine(players=slot()):
            self.tip.SetSkillOnlyName(4, SWORD, 2)
        self.assertEqual(self.texts(), ["StrikeG", "Strike (Grand Master)", "Strikes", "Needs a sword",
                                        "Not mounted"])
        self.assertEqual((self.tip.GetWidth(), self.shown), (205, [True]))

    def test_passive_skills(self):
        with overridden(constInfo, REFINEPROB=35), engine(players=slot()):
            self.tip.SetSkillNew(1, player.SKILL_INDEX_PASSIVE_3, 1, 5)
        self.assertEqual(self.board()[-3:], [("Level 24 of 40", "normal"), ("gap", 5),
                                             ("%s +%%35" % localeInfo.TOOLTIP_PASSIVE_PROB, "positive")])

        class ItemToolTip:
            def GetAffectString(self, applyType, applyValue):
                return "bonus %d: %d" % (applyType, applyValue)

        with overridden(uiToolTip, ItemToolTip=ItemToolTip), \
                overridden(constInfo, GetSkillAttack=lambda index, grade: (7.0, 12.9)), engine(players=slot()):
            self.tip.SetSkillNew(1, player.SKILL_INDEX_PASSIVE_1, 2, 5)
        self.assertEqual(self.board()[-1], ("bonus 7: 12", "positive"))

        self.shown.clear()
        with overridden(constInfo, GetSkillAttack=lambda index, grade: (7,)), engine(players=slot()):
            self.assertRaises(ValueError, self.tip.SetSkillNew, 1, player.SKILL_INDEX_PASSIVE_1, 2, 5)
        self.assertEqual(self.shown, [])

        with overridden(app, QEL_ENABLE_PASSIVE_SKILL=0), engine(players=slot()):
            self.tip.SetSkillNew(1, player.SKILL_INDEX_PASSIVE_3, 1, 5)
        self.assertNotIn("Level 24 of 40", self.texts())

    def test_failures_stop_before_the_board_is_shown(self):
        self.assertRaises(Exception, self.tip.SetSkill, 999)
        # The main character holds no slot of this skill.
        self.assertRaises(Exception, self.tip.SetSkill, SWORD)
        self.assertRaises(Exception, self.tip.SetSkillNew, 1, 999, 0, 1)
        with engine(players=dict(GetSkillSlotIndex=lambda index: skill.GetSkillName(999))):
            self.assertRaises(Exception, self.tip.SetSkillOnlyName, 1, SWORD, 0)
        self.assertEqual(self.shown, [])


if __name__ == "__main__":
    unittest.main()
