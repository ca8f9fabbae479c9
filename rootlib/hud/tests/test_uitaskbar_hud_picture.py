"""The game screen's HUD at 800 x 600: the task bar with its gauges and quick slots at the bottom,
the minimap in the top right corner, a monster on the target board at the top centre and a row of
affect icons at the top left, all drawn together by the real window manager on the test device
from the sample data set's pictures and compared with the picture kept beside this test. Every
picture the four windows load is one the sample data set holds.

The sample data set holds no map yet, so the screen behind the windows stays clear and the
minimap's own picture (the engine's map texture) is empty.

To make the kept picture anew after a deliberate change of the drawing, run this test with
CLIENT_UPDATE_PICTURES=1; it then writes the picture instead of comparing."""
import contextlib
import gc
import importlib
import os
import unittest

import configfixture
import controlfixture as fx
import gamefixture as gx
import sysdialogfixture as sx
from bootstrapfixture import SAMPLE
from uifixture import overridden, workingFolder, SCREEN_WIDTH, SCREEN_HEIGHT
import picturefixture as pf
from test_uiminimap import Clock, Player, MiniMapEngine
from test_uiminimap_picture import FixedTime
from test_uitarget import World, ModuleView
from test_uitaskbar import Packs, taskbar_layouts

import chr  # noqa: E402
import chrmgr  # noqa: E402
import constInfo  # noqa: E402
import net  # noqa: E402
import nonplayer  # noqa: E402
import player  # noqa: E402
import wndMgr  # noqa: E402
import wndMgrTest  # noqa: E402

# Imported for its body: it writes the sample data set's locale texts before they load.
_LOADED_FOR_THEIR_BODIES = (configfixture,)

uiAffectShower = importlib.import_module("uiAffectShower")
uiMiniMap = importlib.import_module("uiMiniMap")
uiTarget = importlib.import_module("uiTarget")
uiTaskBar = importlib.import_module("uiTaskBar")

PICTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures", "hud.png")

_contexts = []


def writeSamplePictures():
    for name, data in SAMPLE.sample_pack_files().items():
        name = name.lower()
        if os.path.dirname(name):
            os.makedirs(os.path.dirname(name), exist_ok=True)
        if isinstance(data, str):
            data = data.encode(SAMPLE.CODE_PAGE)
        # Sprite files name their picture with the case of the layouts; the folder here is lower case.
        if name.endswith(".sub"):
            data = data.lower()
        with open(name, "wb") as stream:
            stream.write(data)


@contextlib.contextmanager
def missingPictures():
    """The picture names the windows load that the sample data set does not hold; the resource
    manager reads a back slash as a folder separator and ignores case."""
    missing = set()

    def watched(function):
        def load(hWnd, name, *args):
            if not os.path.exists(name.replace("\\", "/").lower()):
                missing.add(name)
            return function(hWnd, name, *args)
        return load
    with overridden(wndMgr, **{name: watched(getattr(wndMgr, name)) for name in sx.PICTURE_FUNCTIONS}):
        yield missing


def setUpModule():
    _contexts.append(workingFolder())
    _contexts[-1].__enter__()
    os.makedirs("Settings", exist_ok=True)
    writeSamplePictures()
    sx.startDevice()
    utils = importlib.import_module("utils")
    _contexts.append(overridden(utils, pack=Packs(taskbar_layouts.layout_files())))
    _contexts[-1].__enter__()


def tearDownModule():
    gc.collect()
    wndMgrTest.Update()
    sx.stopDevice()
    while _contexts:
        _contexts.pop().__exit__(None, None, None)


class HudPictureTest(unittest.TestCase):
    def enter(self, context):
        value = context.__enter__()
        self.addCleanup(context.__exit__, None, None, None)
        return value

    def setUp(self):
        self.savedServerInfo = net.GetServerInfo()
        net.SetServerInfo("Alpha, CH1")
        self.addCleanup(net.SetServerInfo, self.savedServerInfo)
        self.missing = self.enter(missingPictures())
        self.enter(gx.seededPlayer({player.HP: 40, player.MAX_HP: 100, player.HP_RECOVERY: 30, player.SP: 25,
                                    player.MAX_SP: 50, player.SP_RECOVERY: 0, player.EXP: 870,
                                    player.NEXT_EXP: 1000, player.STAMINA: 80, player.MAX_STAMINA: 100}))
        self.enter(overridden(chr, GetRace=lambda: 2))
        self.enter(overridden(constInfo, MINIMAP_POSITIONINFO_ENABLE=1, MONSTER_INFO_DATA={},
                              MobControlInfo={101: [101, 1, 1500, 22500]}))
        self.enter(overridden(uiMiniMap, miniMap=MiniMapEngine(info=(1, "Wolf", 123, 456, 0xFFFF8040)), app=Clock(),
                              player=Player((12345.0, 67890.0, 0.0)), time=FixedTime()))
        world = World()
        world.add(500, "Wolf", kind=0, race=101, level=75, grade=nonplayer.BOSS)
        self.enter(overridden(uiTarget, **{name: ModuleView(world, module) for name, module in (
            ("player", player), ("nonplayer", nonplayer), ("chrmgr", chrmgr), ("chr", chr))}))
        constInfo.SetInterfaceInstance(None)
        self.windows = []

    def tearDown(self):
        for window in reversed(self.windows):
            window.Hide()
            window.Destroy()
        self.windows = None
        fx.moveAway()
        gc.collect()

    def keep(self, window):
        self.windows.append(window)
        return window

    def test_the_hud_on_the_game_screen(self):
        taskBar = self.keep(uiTaskBar.TaskBar())
        taskBar.LoadWindow()
        taskBar.AntiExpStatus(0)
        taskBar.Show()

        miniMap = self.keep(uiMiniMap.MiniMap())
        miniMap.Show()
        miniMap.UpdateCurrentChannel(3)

        target = self.keep(uiTarget.TargetBoard())
        target.ResetTargetBoard()
        target.SetEnemyVID(500)
        target.SetHP(37, 12345, 33000)
        target.Show()

        affects = self.keep(uiAffectShower.AffectShower())
        for affect, pointIdx in ((chr.NEW_AFFECT_MALL, 119), (726, 0), (534, 0), (2018, 0), (15, 0)):
            affects.BINARY_NEW_AddAffect(affect, pointIdx, 10, 600)
        affects.Show()

        # The rolling health numbers and the minimap's lines settle before the picture is taken.
        for _ in range(64):
            target.OnUpdate()
            miniMap.OnUpdate()
        fx.moveAway()
        fx.frame()
        # The four windows stand apart, each where the game screen puts it.
        (taskLeft, taskTop), (mapLeft, _) = taskBar.GetGlobalPosition(), miniMap.GetGlobalPosition()
        self.assertEqual(taskTop + taskBar.GetHeight(), SCREEN_HEIGHT)
        self.assertEqual(taskLeft, 0)
        self.assertGreater(mapLeft, target.GetGlobalPosition()[0] + target.GetWidth())
        self.assertLess(affects.GetGlobalPosition()[0] + affects.GetWidth(), target.GetGlobalPosition()[0])
        self.assertEqual(sorted(self.missing), [])
        pf.assertPicture(self, PICTURE, pf.screenRows(SCREEN_WIDTH, SCREEN_HEIGHT))


if __name__ == "__main__":
    unittest.main()
