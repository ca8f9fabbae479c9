"""The sample packs' files written into the working folder, for the tests that run the game data
registration over them and read what it wrote to the error log. The folder stands in for the
packs, whose names ignore case: the few folders and files the registration names with capitals
are linked to their lower-case names."""
import os
import re
import sys
import unittest

import pack

from bootstrapfixture import SAMPLE
from configfixture import freshModule
from uifixture import overridden, workingFolder

START_FOLDER = os.getcwd()
LINE_TIME = re.compile(r"^\d+ [\d:]+ :: ")
# The loading window's order of the registration steps.
STEPS = ["INIT", "SOUND", "EFFECT", "WARRIOR", "ASSASSIN", "SURA", "SHAMAN", "SKILL", "ENEMY", "NPC", "RACE_HEIGHT"]
CAPITALISED = (
    ("D:", "d:"),
    ("d:/quor vuva/pc/shaman/Bell", "bell"),
    ("d:/quor vuva/pc2/shaman/Bell", "bell"),
    ("d:/quor vuva/effect/etc/empire/empire_A.mse", "empire_a.mse"),
    ("d:/quor vuva/effect/etc/empire/empire_B.mse", "empire_b.mse"),
    ("d:/quor vuva/effect/etc/empire/empire_C.mse", "empire_c.mse"),
)

_contexts = []


def errorLog():
    sys.stderr.flush()
    with open(os.path.join(START_FOLDER, "Temp/syserr.txt"), "rb") as log:
        return log.read()


def newErrorLines(before):
    """The error log's lines after the first before bytes, without their time stamps."""
    text = errorLog()[before:].decode("latin-1")
    lines = (LINE_TIME.sub("", line).strip() for line in text.splitlines())
    return [line for line in lines if line]


def writeFiles(files):
    for name, data in files.items():
        name = name.lower()
        if os.path.dirname(name):
            os.makedirs(os.path.dirname(name), exist_ok=True)
        if isinstance(data, str):
            data = data.encode(SAMPLE.CODE_PAGE)
        with open(name, "wb") as stream:
            stream.write(data)


def enterSampleFolder():
    """For setUpModule: a working folder holding the sample packs' files."""
    _contexts.append(workingFolder())
    _contexts[-1].__enter__()
    writeFiles(SAMPLE.sample_pack_files())
    writeFiles(SAMPLE.loading_data.root_files())
    writeFiles(SAMPLE.race_data.root_files())
    for name, target in CAPITALISED:
        os.symlink(target, name)


def enterSampleFolderWithDevice(contexts):
    """For setUpModule of a game-phase test: the sample folder and the test device, both let go
    when contexts closes."""
    # Imported here: the device fixture loads the locale modules, which the registration tests
    # of this fixture load only once the sample folder is in place.
    import sysdialogfixture as sx
    enterSampleFolder()
    contexts.callback(leaveSampleFolder)
    sx.startDevice()
    contexts.callback(sx.stopDevice)


def registerRaceData():
    """Runs the registration over the sample folder's race data, so a character entering the
    game gets its actor (without which it cannot act and sends no item request)."""
    with freshModule("playersettingmodule", QEL_ENABLE_OPTIMIZATION=1) as settings:
        for step in STEPS:
            settings.LoadGameData(step)


def _folderFile(name):
    with open(name.lower(), "rb") as stream:
        return stream.read()


def packsFromFolder():
    """Within it, the pack module reads the files written into the working folder, for the
    windows that open their layouts through the packs."""
    return overridden(pack, Exist=lambda name: int(os.path.isfile(name.lower())), Get=_folderFile)


def leaveSampleFolder():
    while _contexts:
        _contexts.pop().__exit__(None, None, None)


class RegistrationStepsCase(unittest.TestCase):
    """Runs every step of a fresh registration module once, as a client process does, with the
    optimisation switch at OPTIMISED."""
    OPTIMISED = None

    def runSteps(self):
        logged = {}
        with freshModule("playersettingmodule", QEL_ENABLE_OPTIMIZATION=self.OPTIMISED) as psm:
            self.assertEqual(list(psm.loadGameDataDict), STEPS)
            for step in STEPS:
                before = len(errorLog())
                psm.LoadGameData(step)
                logged[step] = newErrorLines(before)
        return logged

    def assertEveryStepFindsItsFiles(self):
        for step, lines in self.runSteps().items():
            with self.subTest(step=step):
                self.assertEqual(lines, [])
