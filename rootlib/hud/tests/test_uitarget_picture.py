"""A monster on the target board (label with level and grade, health gauge and numbers, the
information and drop buttons) with its information board open under it, drawn by the real
window manager on the test device and compared with the picture kept beside this test.

To make the kept picture anew after a deliberate change of the drawing, run this test with
CLIENT_UPDATE_PICTURES=1; it then writes the picture instead of comparing."""
import gc
import os
import unittest

import configfixture
import controlfixture as fx
from uifixture import overridden
import picturefixture as pf
from test_uitarget import World, ModuleView

import chr  # noqa: E402
import chrmgr  # noqa: E402
import constInfo  # noqa: E402
import nonplayer  # noqa: E402
import player  # noqa: E402
import wndMgr  # noqa: E402
import uiTarget  # noqa: E402

localeInfo = configfixture.localeInfo

WIDTH, HEIGHT = 480, 150
PICTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures", "target_board.png")
PATTERN = "d:/quor vuva/ui/pattern/"
PUBLIC = "d:/quor vuva/ui/public/"


def setUpModule():
    fx.startDevice(WIDTH, HEIGHT)
    for folder in (PATTERN, PUBLIC, "target_button"):
        os.makedirs(folder, exist_ok=True)
    for name in ("LeftTop", "LeftBottom", "RightTop", "RightBottom"):
        fx.framedPicture((PATTERN + "ThinBoard_Corner_%s.tga" % name).lower(), 16, 16, fx.BLACK, fx.GREY)
    for name in ("Left", "Right", "Top", "Bottom"):
        fx.halvesPicture((PATTERN + "ThinBoard_Line_%s.tga" % name).lower(), 16, 16, fx.GREY, fx.BLACK)
    fx.plainPicture(PATTERN + "gauge_red.tga", 16, 7, 0xFFD02020)
    fx.plainPicture(PATTERN + "gauge_lime.tga", 16, 7, 0xFF80FF00)
    for part in ("left", "center", "right"):
        fx.plainPicture(PATTERN + "gauge_slot_%s.tga" % part, 16, 7, 0xFF101010)
    for state in (1, 2, 3):
        fx.framedPicture(PUBLIC + "close_button_0%d.tga" % state, 16, 16, 0xFFA03030, fx.WHITE)
        fx.framedPicture("target_button/xl_info_1_%d.tga" % state, 16, 16, 0xFF3060C0, fx.WHITE)
        fx.framedPicture("target_button/share_%d.tga" % state, 16, 16, 0xFF30A060, fx.WHITE)
    fx.writePicture("d:/quor vuva/ui/seperator.tga", 300, 20, lambda x, y: 0xFF806040 if y in (17, 18) else 0)


def tearDownModule():
    gc.collect()
    fx.stopDevice()


def _tga(name):
    # The test device draws the kept pictures as ".tga"; the board names some ".sub" and ".png".
    stem = name.rsplit(".", 1)[0]
    return stem + ".tga" if os.path.exists(stem.lower() + ".tga") else name


class TargetBoardPictureTest(unittest.TestCase):
    def setUp(self):
        world = World()
        world.add(500, "Wolf", kind=0, race=101, level=75, grade=nonplayer.BOSS)
        world.mobStats[101] = {("resist", nonplayer.MOB_RESIST_SWORD): 10, "cycle": 5, "percent": 7}
        views = {name: ModuleView(world, module) for name, module in (
            ("player", player), ("nonplayer", nonplayer), ("chrmgr", chrmgr), ("chr", chr))}
        mapped = {name: (lambda function: lambda hWnd, fileName, *rest: function(hWnd, _tga(fileName), *rest))(
            getattr(wndMgr, name)) for name in ("LoadImage", "SetUpVisual", "SetOverVisual", "SetDownVisual")}
        self.contexts = [overridden(uiTarget, **views), overridden(wndMgr, GetScreenWidth=lambda: WIDTH, **mapped),
                         overridden(constInfo, MONSTER_INFO_DATA={}, MobControlInfo={101: [101, 1, 1500, 22500]})]
        for context in self.contexts:
            context.__enter__()
        self.board = uiTarget.TargetBoard()
        self.board.ResetTargetBoard()
        self.board.SetEnemyVID(500)
        self.board.SetHP(37, 12345, 33000)
        self.board.Show()
        self.board.dropButton.CallEvent()

    def tearDown(self):
        self.board.Destroy()
        self.board = None
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)
        gc.collect()

    def picture(self):
        return pf.screenRows(WIDTH, HEIGHT)

    def test_monster_with_its_information_board(self):
        self.assertTrue(self.board.infoButton.showWnd.IsShow())
        # The rolling numbers settle on the value before the picture is taken.
        for _ in range(64):
            self.board.OnUpdate()
        fx.moveAway()
        fx.frame()
        actual = self.picture()
        pf.assertPicture(self, PICTURE, actual)


if __name__ == "__main__":
    unittest.main()
