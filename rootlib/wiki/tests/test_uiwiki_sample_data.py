"""The encyclopedia as a new player opens it on the sample data set: the window, every category
of every class loaded to its end with each entry's refine rows, over the mounted sample packs;
the engine's error log stays free of a missing picture or item."""
import gc
import os
import re
import sys
import unittest

import controlfixture as fx
import sysdialogfixture as sx
import wikifixture as wf
from uifixture import overridden

import app
import uiwiki

LINE_TIME = re.compile(r"^\d+ [\d:]+ :: ")


def setUpModule():
    sx.startDevice()
    wf.loadTables()


def tearDownModule():
    wf.unloadTables()
    sx.stopDevice()


def errorLog():
    sys.stderr.flush()
    path = "Temp/syserr.txt"
    if not os.path.exists(path):
        return b""
    with open(path, "rb") as log:
        return log.read()


class Clock(object):
    def __init__(self):
        self.now = 100.0

    def GetTime(self):
        return self.now

    def __getattr__(self, name):
        return getattr(app, name)


class EncyclopediaSampleDataTest(unittest.TestCase):
    def test_every_category_and_page_finds_its_pictures_and_items(self):
        before = len(errorLog())
        clock = Clock()
        saved = uiwiki.app
        uiwiki.app = clock
        # The test host's locale module lacks the client's money format, which the refine rows show.
        money = overridden(uiwiki.localeInfo, MoneyFormat=lambda n: "{:,}".format(n).replace(",", "."))
        money.__enter__()
        try:
            window = uiwiki.EncyclopediaofGame()
            window.Open()
            keys = [row[1] for _, _, rows in uiwiki._CategoryTable() for row in rows]
            for key in keys:
                for job in range(4):
                    window.children["characterIndex"] = job
                    window.LoadData(key)
                    for _ in range(200):
                        if window.AIAppendAlgoritm is None:
                            break
                        clock.now += 1.0
                        window.OnUpdate()
            window.Close()
            window.Destroy()
            window = None
            gc.collect()
        finally:
            uiwiki.app = saved
            money.__exit__(None, None, None)
            fx.moveAway()
        text = errorLog()[before:].decode("latin-1")
        # What the pages ask the packs and the item table for; the model previews' races are the
        # client's registration's, which this host does not run.
        lines = [LINE_TIME.sub("", line).strip() for line in text.splitlines()]
        lines = [line for line in lines if not line.startswith(("CRaceManager::", "filename="))]
        self.maxDiff = None
        self.assertEqual(sorted(set(line for line in lines if line)), [])
