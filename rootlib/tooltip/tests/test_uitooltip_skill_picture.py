"""A skill tooltip of a master-grade skill (title, grade line, level limit, description,
conditions, current and next level, requirements below a separator), drawn by the real window
manager on the test device and compared with the picture kept beside this test.

To make the kept picture anew after a deliberate change of the drawing, run this test with
CLIENT_UPDATE_PICTURES=1; it then writes the picture instead of comparing."""
import gc
import os
import unittest

import app
import player
import skill
import controlfixture as fx
import sampletexts
from uifixture import overridden
import picturefixture as pf
from test_uitooltip_skill import StandIn, const, slot

import localeInfo
import uiToolTip
import _uitooltip_skill

sampletexts.install()

WIDTH, HEIGHT = 216, 336
PICTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures", "skill_tooltip.png")
PATTERN = "d:/quor vuva/ui/pattern/"
FOLDER = "skilltippicture/"
SKILL = 221


def setUpModule():
    fx.startDevice(WIDTH, HEIGHT)
    os.makedirs(PATTERN, exist_ok=True)
    for name in ("LeftTop", "LeftBottom", "RightTop", "RightBottom"):
        fx.framedPicture((PATTERN + "ThinBoard_Corner_%s.tga" % name).lower(), 16, 16, fx.BLACK, fx.GREY)
    for name in ("Left", "Right", "Top", "Bottom"):
        fx.halvesPicture((PATTERN + "ThinBoard_Line_%s.tga" % name).lower(), 16, 16, fx.GREY, fx.BLACK)
    os.makedirs(FOLDER, exist_ok=True)
    with open(FOLDER + "strike.txt", "w") as stream:
        stream.write("type\tACTIVE\nname\tStrike\ndescription\t\"Strikes the foe in front with the blade.\"\n"
                     "conditiondata\t\"Needs a sword\"\n"
                     "affectdata\t\"Damage %%.0f\"\tk*100\tk*100\n"
                     "cooltimeformula\t12\nneedspformula\t40\nmaxlevel\t20\niconfilename\tstrike.sub\n"
                     "%dgradedata\tStrike\ta.sub\tStrike+\tb.sub\tStrike++\tc.sub\n" % app.GetDefaultCodePage())
    skill.SetPathName(FOLDER)
    skill.RegisterSkill(SKILL, "strike.txt")


def tearDownModule():
    gc.collect()
    fx.stopDevice()


class SkillToolTipPictureTest(unittest.TestCase):
    def setUp(self):
        skills = dict(GetSkillLevelLimit=const(5), IsSkillRequirement=const(0),
                      GetSkillRequireStatCount=const(2),
                      GetSkillRequireStatData=lambda index, entry: ((player.LEVEL, 20), (player.IQ, 9))[entry])
        players = dict(slot(grade=1, current=0.35, following=0.4),
                       GetStatus=lambda point: {player.LEVEL: 18, player.IQ: 9}.get(point, 0))
        self.contexts = [overridden(localeInfo, IsEUROPE=lambda: True),
                         overridden(_uitooltip_skill, skill=StandIn(skill, **skills),
                                    player=StandIn(player, **players))]
        for context in self.contexts:
            context.__enter__()
        self.tip = uiToolTip.SkillToolTip()
        self.tip.SetFollow(False)
        self.tip.SetSkillNew(0, SKILL, 1, 3)
        self.tip.SetPosition(4, 4)

    def tearDown(self):
        self.tip = None
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)
        gc.collect()

    def picture(self):
        return pf.screenRows(WIDTH, HEIGHT)

    def test_skill_tooltip(self):
        self.assertLessEqual(self.tip.GetHeight() + 4, HEIGHT)
        fx.moveAway()
        fx.frame()
        actual = self.picture()
        pf.assertPicture(self, PICTURE, actual)


if __name__ == "__main__":
    unittest.main()
