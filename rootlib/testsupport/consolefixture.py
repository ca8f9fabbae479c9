"""Fixtures of the developer console tests: the drawing device, a console window, the lines its
commands print, the trace output they write, and a folder tree in the client folder."""
import contextlib
import io
import os
import sys

import ime
import wndMgr
import wndMgrTest
import controlfixture as fx
from uifixture import ui, overridden

import consoleModule

DEVICE_WIDTH, DEVICE_HEIGHT = 160, 120


def startDevice():
    fx.startDevice(DEVICE_WIDTH, DEVICE_HEIGHT)
    ime.Enable()


def stopDevice():
    ime.Disable()
    fx.stopDevice()


def dropFocus():
    # The window manager hands the focus back to the window that held it before.
    for _ in range(8):
        wndMgr.KillFocus()
    wndMgrTest.Update()


class Output(object):
    """Stands in for the console window as the command object's output: keeps every line."""

    def __init__(self):
        self.lines = []

    def Print(self, text):
        self.lines.append(text)


def shownTexts(window):
    return [line.GetText() for line in window.TextList]


class ConsoleCase(object):
    """A console window whose command object prints into self.output; mixed into test cases."""

    def setUp(self):
        self.window = consoleModule.ConsoleWindow()
        self.console = self.window.Console
        self.output = Output()
        self.console.output = self.output

    def tearDown(self):
        self.window.Close()
        self.window = self.console = None
        dropFocus()

    def runLine(self, line):
        """Runs one confirmed line and returns the lines it printed."""
        start = len(self.output.lines)
        self.window.ProcessCommand(line)
        return self.output.lines[start:]

    def runQuietly(self, line):
        """Runs one line and returns what it printed after its echo."""
        lines = self.runLine(line)
        self.assertEqual(lines[0], ">> " + line)
        return lines[1:]


@contextlib.contextmanager
def tracedLines():
    """What the scripts write to their standard output (the trace output), line by line."""
    stream = io.StringIO()
    saved = sys.stdout
    sys.stdout = stream
    lines = []
    try:
        yield lines
    finally:
        sys.stdout = saved
        lines.extend(stream.getvalue().splitlines())


def makeTree(root, folders=(), files=()):
    """Folders and empty files under root, given as relative names with "/"."""
    for folder in folders:
        os.makedirs(os.path.join(root, folder), exist_ok=True)
    for name in files:
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w"):
            pass


__all__ = ["ui", "overridden"]
