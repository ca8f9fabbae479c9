"""A slot grid with base images and icons beside a scroll bar and a slim scroll bar, drawn by the
real window manager on the test device and compared with the picture kept beside this test.

To make the kept picture anew after a deliberate change of the drawing, run this test with
CLIENT_UPDATE_PICTURES=1; it then writes the picture instead of comparing."""
import gc
import os
import unittest

import skill
import controlfixture as fx
from uifixture import ui
import picturefixture as pf
from test_ui_scrollbars import picture, subPicture, PUBLIC, PATTERN

WIDTH, HEIGHT = 136, 96
PICTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures", "slots_and_scroll_bars.png")


def setUpModule():
    fx.startDevice(WIDTH, HEIGHT)
    for kind in ("up", "down"):
        for state in (1, 2, 3):
            subPicture(PUBLIC + "scrollbar_%s_button_0%d.sub" % (kind, state), 17, 17, fx.GREY)
    for name in ("ScrollBar_Top", "ScrollBar_Bottom", "ScrollBar_Middle"):
        picture(PATTERN + name + ".tga", 10, 4, fx.YELLOW)
    folder = PATTERN + "slimscroll/"
    picture(folder + "ScrollBar_Middle_Top_bottom.tga", 10, 3, fx.WHITE)
    picture(folder + "ScrollBar_Middle_TopScale.tga", 10, 1, fx.YELLOW)
    picture(folder + "ScrollBar_Middle_Middle.tga", 10, 6, fx.RED)
    picture(folder + "SlimScrollBar_Middle.tga", 13, 10, fx.BLUE)
    fx.framedPicture("slotbase.tga", 32, 32, fx.BLACK, fx.GREY)
    os.makedirs("d:/quor vuva/ui/skill", exist_ok=True)
    os.makedirs("skill", exist_ok=True)
    for index, name, colour in ((210, "red", fx.RED), (211, "cyan", fx.CYAN)):
        fx.writePicture("d:/quor vuva/ui/skill/%s.tga" % name, 32, 32,
                        lambda x, y, colour=colour: colour if 4 <= x < 28 and 4 <= y < 28 else fx.MAGENTA)
        with open("skill/%s.txt" % name, "w") as stream:
            stream.write("type\tSUPPORT\nname\t%s\niconfilename\tskill/%s.tga\n" % (name, name))
    skill.SetPathName("skill/")
    skill.RegisterSkill(210, "red.txt")
    skill.RegisterSkill(211, "cyan.txt")


def tearDownModule():
    gc.collect()
    fx.stopDevice()


class SlotsAndScrollBarsPictureTest(unittest.TestCase):
    def setUp(self):
        grid = ui.GridSlotWindow()
        grid.ArrangeSlot(0, 3, 2, 32, 32, 0, 0)
        grid.SetSlotBaseImage("slotbase.tga", 1.0, 1.0, 1.0, 1.0)
        for number in range(6):
            grid.ShowSlotBaseImage(number)
        grid.SetSkillSlot(0, 210, 0)
        grid.SetSkillSlot(4, 211, 0)
        grid.SetPosition(4, 8)
        grid.Show()

        bar = ui.ScrollBar()
        bar.SetScrollBarSize(HEIGHT)
        bar.SetPosition(102, 0)
        bar.SetPos(0.5)
        bar.Show()

        slim = ui.SlimScrollBar()
        slim.SetScrollBarSize(HEIGHT)
        slim.SetMiddleBarSize(0.3)
        slim.SetPosition(121, 0)
        slim.SetPos(1.0)
        slim.Show()
        self.windows = (grid, bar, slim)

    def tearDown(self):
        self.windows = None
        gc.collect()

    def picture(self):
        return pf.screenRows(WIDTH, HEIGHT)

    def test_slots_and_scroll_bars(self):
        fx.moveAway()
        fx.frame()
        actual = self.picture()
        pf.assertPicture(self, PICTURE, actual)


if __name__ == "__main__":
    unittest.main()
