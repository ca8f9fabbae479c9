"""One small window holding every basic control kind in its states, drawn by the real window
manager on the test device and compared with the picture kept beside this test.

To make the kept picture anew after a deliberate change of the drawing, run this test with
CLIENT_UPDATE_PICTURES=1; it then writes the picture instead of comparing."""
import gc
import os
import unittest

import controlfixture as fx
import picturefixture as pf
from uifixture import ui, overridden

WIDTH, HEIGHT = 192, 160
PICTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures", "basic_controls.png")


class GuildStandIn:
    def GuildIDToMarkID(self, guildID):
        return 0 if guildID == 1 else -1

    def GetMarkImageFilenameByMarkID(self, markID):
        return "mark_0.tga"

    def GetMarkIndexByMarkID(self, markID):
        return markID


def setUpModule():
    fx.startDevice(WIDTH, HEIGHT)
    fx.framedPicture("up.tga", 36, 16, fx.GREY, fx.WHITE)
    fx.framedPicture("over.tga", 36, 16, fx.CYAN, fx.WHITE)
    fx.framedPicture("down.tga", 36, 16, fx.BLUE, fx.WHITE)
    fx.framedPicture("disable.tga", 36, 16, fx.BLACK, fx.GREY)
    fx.framedPicture("thumb.tga", 12, 8, fx.YELLOW, fx.WHITE)
    fx.halvesPicture("halves.tga", 32, 12, fx.RED, fx.GREEN)
    fx.writePicture("corner.tga", 24, 24, lambda x, y: fx.BLUE if x < 12 and y < 12 else fx.YELLOW)
    fx.plainPicture("frame0.tga", 16, 16, fx.RED)
    fx.writePicture("mark_0.tga", 32, 24, lambda x, y: fx.GREEN if x < 16 and y < 12 else fx.RED)


def tearDownModule():
    fx.stopDevice()


class ControlsPictureTest(unittest.TestCase):
    def setUp(self):
        self.guild = overridden(ui, guild=GuildStandIn())
        self.guild.__enter__()
        self.controls = []
        self.build()

    def tearDown(self):
        self.guild.__exit__(None, None, None)
        fx.moveAway()
        # The test case outlives the device: its windows go now, while the images they hold
        # can still be released.
        del self.controls, self.group, self.board, self.hovered
        gc.collect()

    def add(self, control, x, y):
        control.SetParent(self.board)
        control.SetPosition(x, y)
        control.Show()
        self.controls.append(control)
        return control

    def button(self, cls, x, y, text=None):
        button = cls()
        button.SetUpVisual("up.tga")
        button.SetOverVisual("over.tga")
        button.SetDownVisual("down.tga")
        button.SetDisableVisual("disable.tga")
        if text:
            button.SetText(text)
        return self.add(button, x, y)

    def build(self):
        self.board = ui.Bar()
        self.board.SetSize(WIDTH - 8, HEIGHT - 8)
        self.board.SetPosition(4, 4)
        self.board.SetColor(0xFF202830)
        self.board.Show()
        self.controls.append(self.board)

        # Text lines: plain, coloured with outline, centred, right-aligned.
        plain = self.add(ui.TextLine(), 4, 2)
        plain.SetText("Text")
        coloured = self.add(ui.TextLine(), 50, 2)
        coloured.SetPackedFontColor(fx.YELLOW)
        coloured.SetOutline()
        coloured.SetText("Outline")
        centred = self.add(ui.TextLine(), 130, 2)
        centred.SetHorizontalAlignCenter()
        centred.SetText("Mid")
        right = self.add(ui.TextLine(), 180, 2)
        right.SetHorizontalAlignRight()
        right.SetFontColor(0.0, 1.0, 1.0)
        right.SetText("R")
        self.add(ui.NumberLine(), 4, 18).SetNumber("12")

        # Push buttons: up, pressed from script, disabled; with captions. The hovered one is
        # at the bottom, with its tool tip.
        self.button(ui.Button, 4, 22, "Up")
        self.button(ui.Button, 44, 22, "Dn").Down()
        self.button(ui.Button, 84, 22, "No").Disable()
        listed = self.button(ui.Button, 124, 22)
        listed.SetListText("Li", 4)

        # Toggle pressed, radio group with its second member selected, a clamped drag thumb.
        toggle = self.button(ui.ToggleButton, 4, 42)
        toggle.Down()
        radios = [self.button(ui.RadioButton, 44 + 40 * index, 42) for index in range(3)]
        self.group = ui.RadioButtonGroup.Create([(radio, None, None) for radio in radios])
        self.group.OnClick(1)
        track = self.add(ui.Bar(), 4, 62)
        track.SetSize(100, 8)
        track.SetColor(0xFF404040)
        thumb = ui.DragButton()
        thumb.SetUpVisual("thumb.tga")
        thumb.SetParent(track)
        thumb.SetRestrictMovementArea(0, 0, 60, 8)
        thumb.SetPosition(200, 0)
        thumb.Show()
        self.controls.append(thumb)

        # Image boxes: plain, half transparent, expanded at 60 %, scaled, clipped; animation.
        self.add(ui.ImageBox(), 4, 74).LoadImage("corner.tga")
        faded = self.add(ui.ImageBox(), 32, 74)
        faded.LoadImage("corner.tga")
        faded.SetAlpha(0.5)
        gauge = self.add(ui.ExpandedImageBox(), 60, 74)
        gauge.LoadImage("halves.tga")
        gauge.SetPercentage(6, 10)
        scaled = self.add(ui.ExpandedImageBox(), 96, 74)
        scaled.LoadImage("halves.tga")
        scaled.SetScale(0.5, 2.0)
        clipped = self.add(ui.ExpandedImageBox(), 120, 74)
        clipped.LoadImage("corner.tga")
        left, top = clipped.GetGlobalPosition()
        clipped.SetClipRect(left + 6, top, left + 18, top + 24)
        animation = self.add(ui.AniImageBox(), 152, 74)
        animation.AppendImage("frame0.tga")
        animation.SetSize(16, 16)

        # Shapes, the guild mark and a mini icon.
        box = self.add(ui.Box(), 4, 100)
        box.SetSize(20, 20)
        box.SetColor(fx.WHITE)
        bar = self.add(ui.Bar(), 30, 100)
        bar.SetSize(20, 20)
        bar.SetColor(0xFFFF8000)
        line = self.add(ui.Line(), 56, 100)
        line.SetSize(20, 20)
        line.SetColor(fx.CYAN)
        bar3d = self.add(ui.Bar3D(), 82, 100)
        bar3d.SetSize(20, 20)
        bar3d.SetColor(fx.WHITE, fx.BLUE, fx.GREY)
        circle = self.add(ui.Circle(), 108, 100)
        circle.SetSize(20, 20)
        circle.SetColor(fx.MAGENTA)
        mark = self.add(ui.MarkBox(), 134, 100)
        mark.SetIndex(1)
        mark.SetScale(1.5)
        icon = self.add(ui.MiniIcon(), 162, 100)
        icon.LoadImage("frame0.tga")

        # A hovered button shows its over image and its tool tip above it.
        self.hovered = self.button(ui.Button, 84, 134, "Ov")
        self.hovered.SetToolTipText("Hint", 0, -14)

    def picture(self):
        return pf.screenRows(WIDTH, HEIGHT)

    def test_every_control_kind_in_its_states(self):
        x, y = self.hovered.GetGlobalPosition()
        fx.move(x + 5, y + 5)
        fx.frame()
        actual = self.picture()
        pf.assertPicture(self, PICTURE, actual)


if __name__ == "__main__":
    unittest.main()
