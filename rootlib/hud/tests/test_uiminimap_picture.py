"""The minimap's corner of the game screen: the frame with its zoom, collapse, atlas and feature
buttons, the server, clock and coordinate lines, the map tooltip and two kill-bar notices (the
class and weapon icons come from the packs, which this test does not mount), drawn by the real window manager on the
test device with the
sample data set's pictures and compared with the picture kept beside this test.

To make the kept picture anew after a deliberate change of the drawing, run this test with
CLIENT_UPDATE_PICTURES=1; it then writes the picture instead of comparing."""
import gc
import os
import sys
import unittest

import grp
import net
import checkoutfixture
import controlfixture as fx
import sysdialogfixture as sx
from uifixture import overridden, workingFolder, SCREEN_WIDTH
import picturefixture as pf
from test_uiminimap import Clock, Player, MiniMapEngine

import constInfo
import uiMiniMap

sys.path.insert(0, os.path.join(checkoutfixture.CHECKOUT, "tools", "sampledata"))
import sample_images  # noqa: E402

PICTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures", "minimap.png")
# The corner the minimap, its text lines and the kill bar occupy.
LEFT, TOP, RIGHT, BOTTOM = SCREEN_WIDTH - 200, 0, SCREEN_WIDTH, 340

_folder = []


def setUpModule():
    context = workingFolder()
    context.__enter__()
    _folder.append(context)
    for name, data in sample_images.minimap_pictures("locale/en").items():
        if "/mapname/" in name:
            continue
        os.makedirs(os.path.dirname(name.lower()) or ".", exist_ok=True)
        with open(name.lower(), "wb") as stream:
            stream.write(data)
    sx.startDevice()
    pattern = "d:/quor vuva/ui/pattern/"
    os.makedirs(pattern, exist_ok=True)
    for name in ("LeftTop", "LeftBottom", "RightTop", "RightBottom"):
        fx.framedPicture((pattern + "ThinBoard_Corner_%s.tga" % name).lower(), 16, 16, fx.BLACK, fx.GREY)
    for name in ("Left", "Right", "Top", "Bottom"):
        fx.halvesPicture((pattern + "ThinBoard_Line_%s.tga" % name).lower(), 16, 16, fx.GREY, fx.BLACK)


def tearDownModule():
    sx.stopDevice()
    _folder.pop().__exit__(None, None, None)


# The colour the stand-in engine paints the map area with, where the engine draws the cells'
# minimap pictures.
MAP_COLOUR = 0xFF40C040


class PaintedMiniMap(MiniMapEngine):
    """The engine minimap, whose drawing fills the 128 x 128 map area with one colour."""

    def Render(self, x, y):
        self.calls.append(("Render", (x, y)))
        grp.SetColor(MAP_COLOUR)
        grp.RenderBar(int(x), int(y), 128, 128)


class MiniMapPictureTest(unittest.TestCase):
    def setUp(self):
        self.savedServerInfo = net.GetServerInfo()
        net.SetServerInfo("Alpha, CH1")
        self.engine = PaintedMiniMap(info=(1, "Wolf", 123, 456, 0xFFFF8040))
        self.contexts = [overridden(uiMiniMap, miniMap=self.engine, app=Clock(), player=Player((12345.0, 67890.0, 0.0)),
                                    time=FixedTime()),
                         overridden(constInfo, MINIMAP_POSITIONINFO_ENABLE=1),
                         sx.pictures()]
        for context in self.contexts:
            context.__enter__()
        constInfo.SetInterfaceInstance(None)
        self.window = uiMiniMap.MiniMap()

    def tearDown(self):
        self.window.Destroy()
        self.window = None
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)
        net.SetServerInfo(self.savedServerInfo)
        fx.moveAway()
        gc.collect()

    def picture(self):
        return pf.screenRows(RIGHT - LEFT, BOTTOM - TOP, LEFT, TOP)

    def test_minimap_corner(self):
        window = self.window
        window.Show()
        window.UpdateCurrentChannel(3)
        window.AddKillInfo("Ayla", "Borin", 1, 2, 0)
        window.OnUpdate()
        window.AddKillInfo("Cem", "Dara", 7, 4, 255)
        (x, y) = window.MiniMapWindow.GetGlobalPosition()
        fx.move(x + 100, y + 90)
        for _ in range(12):
            window.OnUpdate()
        fx.frame()
        actual = self.picture()
        pf.assertPicture(self, PICTURE, actual)

    def test_the_map_shows_through_the_frame(self):
        window = self.window
        window.Show()
        window.OnUpdate()
        fx.frame()
        (left, top) = window.MiniMapWindow.GetGlobalPosition()
        centreX, centreY = left + 64, top + 64
        radius = 56
        # Points of the map circle clear of the buttons that lie on the frame.
        for dx, dy in ((0, 0), (0, -radius), (radius, 0), (radius * 0.7, -radius * 0.7),
                       (radius * 0.7, radius * 0.7)):
            with self.subTest(dx=dx, dy=dy):
                colour = fx.pixel(int(centreX + dx), int(centreY + dy))
                self.assertTrue(fx.near(colour, MAP_COLOUR), "%08X" % colour)
        for dx, dy in ((-64, -66), (62, 63)):
            with self.subTest(corner=(dx, dy)):
                colour = fx.pixel(int(centreX + dx), int(centreY + dy))
                self.assertFalse(fx.near(colour, MAP_COLOUR), "%08X" % colour)

    def test_the_feature_buttons_leave_the_round_map_in_view(self):
        # The five feature buttons stand on the rim of the round map: together they hide less
        # than a twentieth of it (square faces big enough for a word hid an eighth).
        window = self.window
        window.Show()
        window.OnUpdate()
        buttons = (window.Button1, window.Button2, window.Button3, window.Button4, window.Button5)
        self.assertTrue(all(button.IsShow() for button in buttons))
        (left, top) = window.MiniMapWindow.GetGlobalPosition()

        def mapShown():
            fx.frame()
            rows = pf.screenRows(128, 128, left, top)
            shown = 0
            for y, row in enumerate(rows):
                for x in range(128):
                    if (x - 63.5) ** 2 + (y - 63.5) ** 2 > 64 * 64:
                        continue
                    r, g, b = row[3 * x], row[3 * x + 1], row[3 * x + 2]
                    shown += fx.near(0xFF000000 | r << 16 | g << 8 | b, MAP_COLOUR)
            return shown

        for button in buttons:
            button.Hide()
        bare = mapShown()
        for button in buttons:
            button.Show()
        self.assertLess(bare - mapShown(), bare / 20)


class FixedTime(object):
    """The clock line's time module, at one fixed moment."""

    def strftime(self, format):
        return "2026.01.02 03:04:05" if format == "%Y.%m.%d %H:%M:%S" else ""


if __name__ == "__main__":
    unittest.main()
