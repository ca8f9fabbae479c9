"""Fixtures of the control tests: a drawing device, pictures written by the test, mouse input
through the window manager, frames, and a recorder of callback calls."""
import gc
import struct

import grpTestDevice
import wndMgr
import wndMgrTest
from uifixture import ui, SCREEN_WIDTH, SCREEN_HEIGHT

BLACK = 0xFF000000
WHITE = 0xFFFFFFFF
RED = 0xFFFF0000
GREEN = 0xFF00FF00
BLUE = 0xFF0000FF
YELLOW = 0xFFFFFF00
CYAN = 0xFF00FFFF
MAGENTA = 0xFFFF00FF
GREY = 0xFF808080


def startDevice(width, height):
    if not grpTestDevice.Create(width, height):
        raise RuntimeError("no device: the control tests need a display (Xvfb)")
    # The device's own size would reset the window manager's screen; the tests place windows
    # in the screen the ui fixture set.
    wndMgr.SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT)
    wndMgrTest.SetResolution(SCREEN_WIDTH, SCREEN_HEIGHT)


def stopDevice():
    # Windows of finished tests that only a reference cycle still holds go first, while the
    # device and its picture pools they release into are still there.
    gc.collect()
    wndMgrTest.Update()
    grpTestDevice.Destroy()


def writePicture(name, width, height, colourAt):
    """An uncompressed 32-bit picture, rows top-down; colourAt(x, y) gives each ARGB pixel."""
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, width, height, 32, 0x28)
    rows = bytearray()
    for y in range(height):
        for x in range(width):
            colour = colourAt(x, y)
            rows += bytes((colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, (colour >> 24) & 0xFF))
    with open(name, "wb") as stream:
        stream.write(header + bytes(rows))
    return name


def plainPicture(name, width, height, colour):
    return writePicture(name, width, height, lambda x, y: colour)


def halvesPicture(name, width, height, left, right):
    return writePicture(name, width, height, lambda x, y: left if x < width // 2 else right)


def framedPicture(name, width, height, fill, frame):
    """A filled picture with a one-pixel frame: recognisable as a button face."""
    def colourAt(x, y):
        return frame if x in (0, width - 1) or y in (0, height - 1) else fill
    return writePicture(name, width, height, colourAt)


def frame():
    """One frame of the main loop as far as the windows go: update, then draw."""
    grpTestDevice.Clear()
    wndMgrTest.Update()
    wndMgrTest.Render()


def pixel(x, y):
    return grpTestDevice.ReadPixel(x, y)


def near(colour, expected, tolerance=24):
    return all(abs(((colour >> shift) & 0xFF) - ((expected >> shift) & 0xFF)) <= tolerance for shift in (0, 8, 16))


def move(x, y):
    wndMgrTest.MouseMove(x, y)


def click(x, y):
    wndMgrTest.MouseMove(x, y)
    wndMgrTest.LeftButtonDown(x, y)
    wndMgrTest.LeftButtonUp(x, y)


def press(x, y):
    wndMgrTest.MouseMove(x, y)
    wndMgrTest.LeftButtonDown(x, y)


def release(x, y):
    wndMgrTest.LeftButtonUp(x, y)


def moveAway():
    wndMgrTest.MouseMove(SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1)


class Recorder:
    """Callables that record their calls in one list, in order."""

    def __init__(self):
        self.calls = []

    def callback(self, name, result=None):
        def record(*args):
            self.calls.append((name,) + args)
            return result
        return record

    def names(self):
        return [call[0] for call in self.calls]

    def Method(self, value):
        self.calls.append(("Method", value))

    def NoArgument(self):
        self.calls.append(("NoArgument",))


class SoundRecorder:
    """Stands in for the sound module: records the sounds played."""

    def __init__(self):
        self.played = []

    def PlaySound(self, name):
        self.played.append(name)


__all__ = ["ui"]
