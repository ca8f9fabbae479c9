"""The sample set's skills as the client loads them: the skill descriptions of the sample pack,
read through the client's own locale data load, give every skill the registration names an
English name and an icon image for each grade the skill window shows, found in the pack."""
import gc
import unittest

import sysdialogfixture as sx
import wikifixture as wf
from uifixture import workingFolder

import app
import grpImage
import skill

_contexts = []
GAME_PHASE_DATA = wf.SAMPLE.game_phase_data


def setUpModule():
    context = workingFolder()
    context.__enter__()
    _contexts.append(context)
    # The skill descriptions under the locale folder this run reads, where the test host's open
    # finds them; the icons they name come from the mounted sample pack.
    wf.writeFolder(".", {app.GetLocalePath() + "/SkillDesc.txt": GAME_PHASE_DATA.skill_desc()})
    wf.loadTables()
    sx.startDevice()


def tearDownModule():
    gc.collect()
    wf.unloadTables()
    sx.stopDevice()
    _contexts.pop().__exit__(None, None, None)


class SampleSkillTest(unittest.TestCase):
    def test_every_skill_has_its_name_and_an_icon_for_each_grade(self):
        for number, kind, name in GAME_PHASE_DATA.skills():
            with self.subTest(skill=number):
                self.assertEqual(skill.GetSkillName(number, 0), name)
                for grade in range(3):
                    # The icon's picture is read from the pack: an instance of it has its size.
                    instance = skill.GetIconInstanceNew(number, grade)
                    try:
                        size = (grpImage.GetWidth(instance), grpImage.GetHeight(instance))
                    finally:
                        skill.DeleteIconInstance(instance)
                    self.assertEqual(size, (GAME_PHASE_DATA.SKILL_ICON_SIZE,) * 2, grade)


if __name__ == "__main__":
    unittest.main()
